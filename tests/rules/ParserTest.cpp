#include "tests/support/Harness.h"

#include "parser/ParseCommand.h"

#include <cstring>

namespace {

// The parser knows objects by their names alone: any slots will do.
constexpr int FishSlot = BlissFreak, PailSlot = Taxis, BoxSlot = RoadFurtherOn,
              ShelfSlot = PedestrianFurtherOn, CatSlot = OfficeEntrance, KeySlot = Sidewalk,
              LongSlot = Gutter;

class ParserTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Place(FishSlot, "fish", Carried, TypeThing);
        Place(PailSlot, "pail", Rooms::Store, TypeOpenContainer);
        Place(BoxSlot, "box", Rooms::Store, TypeOpenContainer);
        Place(ShelfSlot, "shelf", Rooms::Store, TypeSeat);
        Place(CatSlot, "Cat", Rooms::Store, TypePerson);
        Place(KeySlot, "key", Rooms::Street, TypeThing);         // in another room
        Place(LongSlot, "abcdefghij", Carried, TypeThing);
    }

    bool Parse(const char* line) {
        console.ForgetOutput();
        CopyText(InputLine, InputLength, line);
        return ParseCommand();
    }

    struct ParseCase {
        const char* line;
        const char* verb;
        int preposition, indirect, direct;
        bool result;
    };

    // Parses the case's line and checks every value the parser leaves.
    void ExpectParse(const ParseCase& c) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Parse(c.line), c.result);
        EXPECT_STREQ(Verb, c.verb);
        EXPECT_EQ(Preposition, c.preposition);
        EXPECT_EQ(IndirectObject, c.indirect);
        EXPECT_EQ(DirectObject, c.direct);
    }
};

TEST_F(ParserTest, SplitsVerbPrepositionAndNouns) {
    const ParseCase cases[] = {
        {"", "", 0, 0, 0, true},
        {"inventory", "inventory", 0, 0, 0, true},
        {"abcdefghijkl", "abcdefghij", 0, 0, 0, true},
        {"take fish", "take", 0, 0, FishSlot, true},
        {"pick up fish", "pick", 0, 0, FishSlot, true},
        {"put fish in pail", "put", PrepIn, FishSlot, PailSlot, true},
        {"talk to Cat", "talk", PrepTo, 0, CatSlot, true},
        {"look behind box on shelf", "look", PrepBehind, BoxSlot, ShelfSlot, true},
        {"put fish in pail in box", "put", PrepIn, FishSlot, BoxSlot, true},
        {"take abcdefghijXYZ", "take", 0, 0, LongSlot, true},
        {"take Fish", "take", 0, 0, -1, false},
        {"take key", "take", 0, 0, -1, false},
        {"go into pail", "go", PrepInto, 0, PailSlot, true},
        // Blanks around the command and one full stop at its end are dropped.
        {" look", "look", 0, 0, 0, true},
        {"  take fish  ", "take", 0, 0, FishSlot, true},
        {"take ", "take", 0, 0, 0, true},
        {"   ", "", 0, 0, 0, true},
        {"look at pail.", "look", 0, 0, PailSlot, true},
        {"put fish in pail .", "put", PrepIn, FishSlot, PailSlot, true},
        {" take fish. ", "take", 0, 0, FishSlot, true},
        {"look.", "look", 0, 0, 0, true},
        {".", "", 0, 0, 0, true},
        {"take fish..", "take", 0, 0, -1, false},
    };
    for (const ParseCase& c : cases) ExpectParse(c);
}

TEST_F(ParserTest, NotFoundMessagesFollowTheEmptyLine) {
    EXPECT_FALSE(Parse("put Fish in pale"));
    EXPECT_EQ(console.OutputLines(), (Lines{"", "There is no \"Fish\" here at the moment.",
                                            "You do not see a \"pale\" in the room."}));
    EXPECT_FALSE(Parse("take fish.."));
    EXPECT_EQ(console.OutputLines(), (Lines{"", "You do not see a \"fish.\" in the room."}));
}

TEST_F(ParserTest, ItNamesThePreviousDirectObject) {
    Parse("put fish in pail");
    EXPECT_TRUE(Parse("take it"));
    EXPECT_EQ(DirectObject, PailSlot);
    EXPECT_EQ(console.OutputLines(), (Lines{"(the pail)", ""}));
    Parse("inventory");
    EXPECT_FALSE(Parse("take it"));
    EXPECT_EQ(console.OutputLines(), (Lines{"Which \"it\" do you mean?  I don't read minds!", "",
                                            "You do not see a \"it\" in the room."}));
}

// "it" is a noun like any other: what it names must be in sight. The key is in the street
// while the player stands in the store; the fish he carries is in sight everywhere.
TEST_F(ParserTest, ItNamesNothingThatIsOutOfSight) {
    struct Case {
        const char* what;
        int previous;
        bool result;
        Lines output;
    };
    const Case cases[] = {
        {"a thing in another room", KeySlot, false, {"", "You do not see a \"it\" in the room."}},
        {"a thing gone out of play", Cereal, false, {"", "You do not see a \"it\" in the room."}},
        {"a thing carried", FishSlot, true, {"(the fish)", ""}},
        {"a thing in the room", PailSlot, true, {"(the pail)", ""}},
    };
    ObjectLocation[Cereal] = OutOfPlay;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DirectObject = static_cast<int16_t>(c.previous);
        EXPECT_EQ(Parse("take it"), c.result);
        EXPECT_EQ(console.OutputLines(), c.output);
        // Before the preposition too: "put it in pail".
        DirectObject = static_cast<int16_t>(c.previous);
        EXPECT_EQ(Parse("put it in pail"), c.result);
        EXPECT_EQ(IndirectObject, c.result ? c.previous : -1);
    }
}

// The words players type by reflex stand for the words they are short for, wherever the
// verb goes next (and "again" repeats the full word). A departure from the game as first
// designed, which knew none of them.
TEST_F(ParserTest, ReflexAbbreviationsStandForTheirWords) {
    const ParseCase cases[] = {
        {"x pail", "examine", 0, 0, PailSlot, true},
        {"x", "examine", 0, 0, 0, true},
        {"z", "wait", 0, 0, 0, true},
        {"X pail", "X", 0, 0, PailSlot, true},     // the parser is case-sensitive
        {"xx pail", "xx", 0, 0, PailSlot, true},
        {"take x", "take", 0, 0, -1, false},       // only the verb is short for anything
        {"g pail", "again", 0, 0, PailSlot, true}, // as "again pail": no repeat
    };
    for (const ParseCase& c : cases) ExpectParse(c);
    Parse("put fish in box");
    EXPECT_TRUE(Parse("g"));
    EXPECT_STREQ(Verb, "put");
    EXPECT_EQ(IndirectObject, FishSlot);
    EXPECT_EQ(DirectObject, BoxSlot);
    Parse("x pail");
    EXPECT_TRUE(Parse("again"));
    EXPECT_STREQ(Verb, "examine");
    EXPECT_EQ(DirectObject, PailSlot);
    EXPECT_TRUE(Parse("x on shelf"));     // the preposition straight after the short verb
    EXPECT_EQ(IndirectObject, 0);
    EXPECT_EQ(DirectObject, ShelfSlot);
}

TEST_F(ParserTest, AgainRepeatsTheVerbWithTheObjectsAsLeft) {
    Parse("put fish in pail");
    ObjectLocation[FishSlot] = Rooms::Dream;     // gone out of sight since: still used
    EXPECT_TRUE(Parse("again"));
    EXPECT_STREQ(Verb, "put");
    EXPECT_EQ(IndirectObject, FishSlot);
    EXPECT_EQ(DirectObject, PailSlot);
    EXPECT_EQ(Preposition, PrepIn);
    EXPECT_EQ(console.OutputLines(), (Lines{""}));
    EXPECT_FALSE(Parse("again please"));
    EXPECT_STREQ(Verb, "again");
}

TEST_F(ParserTest, TheHighestNumberedPresentObjectWins) {
    // Three shipped doors share their word; the oak door is in another room.
    PlaceShipped(CaptainsOfficeDoor, Carried);
    PlaceShipped(DarkroomDoor, Rooms::Store);
    PlaceShipped(OakDoor, Rooms::StreetFurtherOn);
    EXPECT_TRUE(Parse("take door"));
    EXPECT_EQ(DirectObject, DarkroomDoor);
}

}  // namespace

