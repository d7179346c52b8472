// The places rules as the player reaches them, typed at the prompt.
#include "tests/Harness.h"

namespace {

class PlacesCommandsTest : public GameTest {
protected:
    // Verbose is off so that a step prints just the title. The exits form a path from room 1 north
    // to 3 and east to 9, with a way back from 9 to 3.
    void SetUp() override {
        GameTest::SetUp();
        Verbose = false;
        SetRoom(3, "Street", {"Cars everywhere."});
        SetRoom(9, "Corridor", {"Grey walls."});
        RoomExits[1][North] = 3;
        RoomExits[3][East] = 9;
        RoomExits[9][West] = 3;
    }
};

TEST_F(PlacesCommandsTest, StepsShowTheRoomBrieflyAndLookShowsItInFull) {
    const Lines brief = {"", "  Street"};
    // The full view centres the title on 80 columns: "Street" has 6 letters, and (80 - 6) / 2
    // gives 37 spaces. The brief one indents it by two.
    const Lines full = {"", std::string(37, ' ') + "Street", "Cars everywhere."};
    EXPECT_EQ(Say("n"), brief);
    EXPECT_EQ(Say("examine"), brief);
    EXPECT_EQ(Say("l"), full);
    EXPECT_EQ(Say("look"), full);
    EXPECT_EQ(Say("go east"), (Lines{"", "  Corridor"}));
    EXPECT_EQ(Say("w"), brief);
}

TEST_F(PlacesCommandsTest, SitTakesOnOrInOrNoPrepositionAndRefusesTheRest) {
    Place(61, "sofa", 1, TypeSeat);
    struct Case {
        const char* line;
        const char* answer;
    };
    // "down" counts as no object at all, so "sit down" asks the same question as "sit".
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
    Place(13, "shop", 3, TypeHidden);
    for (const char* line : {"enter shop", "go into shop", "walk in shop"}) {
        // Each line moves the player to room 9 through room 3's east exit, so he is put back
        // before the next; the score is set to a known 20 to show that entering leaves it alone.
        CurrentRoom = 3;
        Score = 20;
        EXPECT_EQ(Say(line), (Lines{"", "  Corridor"})) << line;
        EXPECT_EQ(CurrentRoom, 9);
        EXPECT_EQ(Score, 20);
    }
}

TEST_F(PlacesCommandsTest, ExaminingTheProjectorDescribesItAndThenItsSwitch) {
    Place(116, "projector", 1, TypeDeviceOff);
    const char* looks = "On top of the projector is a carousel, which holds the slides.";
    EXPECT_EQ(Say("examine projector"), (Lines{"", looks, "It is off."}));
    // The switch line follows the object's type, so changing the type alone turns "off" into "on"
    // while the description stays the same.
    ObjectType[116] = TypeDeviceOn;
    EXPECT_EQ(Say("look at projector"), (Lines{"", looks, "It is on."}));
}

}  // namespace
