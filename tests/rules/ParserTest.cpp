// The parser: a command split into its verb, preposition and nouns, "it", the reflex
// abbreviations, "again" and the not-found messages.
#include "tests/support/Harness.h"

#include "parser/ParseCommand.h"

#include <cstring>

namespace {

// The parser knows objects by their words alone, whatever rules they have elsewhere.
class ParserTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlaceShipped(MechanicalFish, Carried, TypeThing);
        PlaceShipped(Bucket, Rooms::Store, TypeOpenContainer);
        PlaceShipped(Urn, Rooms::Store, TypeOpenContainer);
        PlaceShipped(BridgeChair, Rooms::Store, TypeSeat);
        PlaceShipped(Cat, Rooms::Store, TypePerson);
        PlaceShipped(Key, Rooms::Street, TypeThing);          // in another room
        PlaceShipped(Windscreen, Carried, TypeThing);         // a word as long as a word can be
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
        {"take fish", "take", 0, 0, MechanicalFish, true},
        {"pick up fish", "pick", 0, 0, MechanicalFish, true},
        {"put fish in bucket", "put", PrepIn, MechanicalFish, Bucket, true},
        {"talk to Cat", "talk", PrepTo, 0, Cat, true},
        {"look behind urn on chair", "look", PrepBehind, Urn, BridgeChair, true},
        {"put fish in bucket in urn", "put", PrepIn, MechanicalFish, Urn, true},
        {"take windscreenXYZ", "take", 0, 0, Windscreen, true},
        {"take Fish", "take", 0, 0, -1, false},
        {"take key", "take", 0, 0, -1, false},
        {"go into bucket", "go", PrepInto, 0, Bucket, true},
        // Blanks around the command and one full stop at its end are dropped.
        {" look", "look", 0, 0, 0, true},
        {"  take fish  ", "take", 0, 0, MechanicalFish, true},
        {"take ", "take", 0, 0, 0, true},
        {"   ", "", 0, 0, 0, true},
        {"look at bucket.", "look", 0, 0, Bucket, true},
        {"put fish in bucket .", "put", PrepIn, MechanicalFish, Bucket, true},
        {" take fish. ", "take", 0, 0, MechanicalFish, true},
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
    Parse("put fish in bucket");
    EXPECT_TRUE(Parse("take it"));
    EXPECT_EQ(DirectObject, Bucket);
    EXPECT_EQ(console.OutputLines(), (Lines{"(the bucket)", ""}));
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
        {"a thing in another room", Key, false, {"", "You do not see a \"it\" in the room."}},
        {"a thing gone out of play", Cereal, false, {"", "You do not see a \"it\" in the room."}},
        {"a thing carried", MechanicalFish, true, {"(the fish)", ""}},
        {"a thing in the room", Bucket, true, {"(the bucket)", ""}},
    };
    ObjectLocation[Cereal] = OutOfPlay;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DirectObject = static_cast<int16_t>(c.previous);
        EXPECT_EQ(Parse("take it"), c.result);
        EXPECT_EQ(console.OutputLines(), c.output);
        // Before the preposition too: "put it in bucket".
        DirectObject = static_cast<int16_t>(c.previous);
        EXPECT_EQ(Parse("put it in bucket"), c.result);
        EXPECT_EQ(IndirectObject, c.result ? c.previous : -1);
    }
}

// The words players type by reflex stand for the words they are short for, wherever the
// verb goes next (and "again" repeats the full word). A departure from the game as first
// designed, which knew none of them.
TEST_F(ParserTest, ReflexAbbreviationsStandForTheirWords) {
    const ParseCase cases[] = {
        {"x bucket", "examine", 0, 0, Bucket, true},
        {"x", "examine", 0, 0, 0, true},
        {"z", "wait", 0, 0, 0, true},
        {"X bucket", "X", 0, 0, Bucket, true},     // the parser is case-sensitive
        {"xx bucket", "xx", 0, 0, Bucket, true},
        {"take x", "take", 0, 0, -1, false},       // only the verb is short for anything
        {"g bucket", "again", 0, 0, Bucket, true}, // as "again bucket": no repeat
    };
    for (const ParseCase& c : cases) ExpectParse(c);
    Parse("put fish in urn");
    EXPECT_TRUE(Parse("g"));
    EXPECT_STREQ(Verb, "put");
    EXPECT_EQ(IndirectObject, MechanicalFish);
    EXPECT_EQ(DirectObject, Urn);
    Parse("x bucket");
    EXPECT_TRUE(Parse("again"));
    EXPECT_STREQ(Verb, "examine");
    EXPECT_EQ(DirectObject, Bucket);
    EXPECT_TRUE(Parse("x on chair"));     // the preposition straight after the short verb
    EXPECT_EQ(IndirectObject, 0);
    EXPECT_EQ(DirectObject, BridgeChair);
}

TEST_F(ParserTest, AgainRepeatsTheVerbWithTheObjectsAsLeft) {
    Parse("put fish in bucket");
    ObjectLocation[MechanicalFish] = Rooms::Dream;     // gone out of sight since: still used
    EXPECT_TRUE(Parse("again"));
    EXPECT_STREQ(Verb, "put");
    EXPECT_EQ(IndirectObject, MechanicalFish);
    EXPECT_EQ(DirectObject, Bucket);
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

