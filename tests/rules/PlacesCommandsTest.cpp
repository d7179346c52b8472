// The places rules as the player reaches them, typed at the prompt.
#include "tests/support/Harness.h"

namespace {

// Types commands at the prompt through Say and compares the whole answer, whose first line is the
// empty one that precedes the reply. SetUp lays the map the tests share: north from the store to
// the street, and both ways between the street and the corridor, with no exit laid from the street
// back to the store.
class PlacesCommandsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Verbose = false;
        SetRoom(Rooms::StreetFurtherOn, "Street", {"Cars everywhere."});
        SetRoom(Rooms::OutsideCaptainsOffice, "Corridor", {"Grey walls."});
        RoomExits[Rooms::Store][North] = Rooms::StreetFurtherOn;
        RoomExits[Rooms::StreetFurtherOn][East] = Rooms::OutsideCaptainsOffice;
        RoomExits[Rooms::OutsideCaptainsOffice][West] = Rooms::StreetFurtherOn;
    }
};

// A bare "examine" shows the room in the brief form, while a verb beginning with a small l forces
// the full one. The 37 blanks centre six letters in 80 columns.
TEST_F(PlacesCommandsTest, StepsShowTheRoomBrieflyAndLookShowsItInFull) {
    const Lines brief = {"", "  Street"};
    const Lines full = {"", std::string(37, ' ') + "Street", "Cars everywhere."};
    EXPECT_EQ(Say("n"), brief);
    EXPECT_EQ(Say("examine"), brief);
    EXPECT_EQ(Say("l"), full);
    EXPECT_EQ(Say("look"), full);
    EXPECT_EQ(Say("go east"), (Lines{"", "  Corridor"}));
    EXPECT_EQ(Say("w"), brief);
}

TEST_F(PlacesCommandsTest, SitTakesOnOrInOrNoPrepositionAndRefusesTheRest) {
    Place(PaintRoller, "sofa", Rooms::Store, TypeSeat);
    struct Case {
        const char* line;
        const char* answer;
    };
    const Case cases[] = {
        {"sit sofa", "You take a seat on the sofa."},
        {"sit on sofa", "You take a seat on the sofa."},
        {"sit in sofa", "You take a seat on the sofa."},
        {"sit under sofa", "I don't get your meaning."},
        {"sit down", "Upon what do you wish to sit?"},
        {"sit", "Upon what do you wish to sit?"},
    };
    for (const Case& c : cases) EXPECT_EQ(Say(c.line), (Lines{"", c.answer})) << c.line;
}

TEST_F(PlacesCommandsTest, GoingIntoSomethingIsEnteringIt) {
    // The hidden type does not stop the parser from finding the shop. Entering it is a step east,
    // so the player is put back in the street before the next line is tried.
    Place(StoreFront, "shop", Rooms::StreetFurtherOn, TypeHidden);
    for (const char* line : {"enter shop", "go into shop", "walk in shop"}) {
        CurrentRoom = Rooms::StreetFurtherOn;
        Score = 20;
        EXPECT_EQ(Say(line), (Lines{"", "  Corridor"})) << line;
        EXPECT_EQ(CurrentRoom, Rooms::OutsideCaptainsOffice);
        EXPECT_EQ(Score, 20);
    }
}

TEST_F(PlacesCommandsTest, ExaminingTheProjectorDescribesItAndThenItsSwitch) {
    PlaceShipped(Projector, Rooms::Store);
    const char* looks = "On top of the projector is a carousel, which holds the slides.";
    EXPECT_EQ(Say("examine projector"), (Lines{"", looks, "It is off."}));
    // The switch line follows the object's type, so changing the type is enough to turn "off" into
    // "on".
    ObjectType[Projector] = TypeDeviceOn;
    EXPECT_EQ(Say("look at projector"), (Lines{"", looks, "It is on."}));
}

}  // namespace
