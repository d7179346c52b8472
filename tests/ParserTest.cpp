/*
 * Feeds raw command lines to ParseCommand and checks its return value, the globals it fills (Verb,
 * Preposition, IndirectObject, DirectObject) and the lines it prints. Parse copies a line into
 * InputLine and runs the parser on it, without carrying the command out. The parser's globals
 * survive from one Parse to the next within a test; the tests of "it" and "again" depend on that,
 * so the order of their calls matters.
 */
#include "tests/Harness.h"

#include "parser/ParseCommand.h"

#include <cstring>

namespace {

class ParserTest : public GameTest {
protected:
    // The constants serve only as object numbers here, whatever they are called: the fish is 20,
    // the pail 21, the box 22, the shelf 23, Cat 24 and the ten-letter name 26, the numbers that
    // the tests expect.
    void SetUp() override {
        GameTest::SetUp();
        Place(BlissFreak, "fish", Carried, TypeThing);
        Place(Taxis, "pail", Rooms::Store, TypeOpenContainer);
        Place(RoadFurtherOn, "box", Rooms::Store, TypeOpenContainer);
        Place(PedestrianFurtherOn, "shelf", Rooms::Store, TypeSeat);
        Place(OfficeEntrance, "Cat", Rooms::Store, TypePerson);
        Place(Sidewalk, "key", Rooms::Street, TypeThing);         // in another room
        Place(Gutter, "abcdefghij", Carried, TypeThing);
    }

    // Drops earlier output so that a check sees this line's output alone, but leaves the parser's
    // globals as they were.
    bool Parse(const char* line) {
        console.ForgetOutput();
        CopyText(InputLine, InputLength, line);
        return ParseCommand();
    }
};

struct ParseCase {
    const char* line;
    const char* verb;
    int preposition, indirect, direct;
    bool result;
};

TEST_F(ParserTest, SplitsVerbPrepositionAndNouns) {
    // With two nouns the first becomes the indirect object and the last the direct one, so "put
    // fish in pail in box" gives 20 and 22 and loses the pail. Words are cut to ten letters, and a
    // noun not found gives -1 and false.
    const ParseCase cases[] = {
        {"", "", 0, 0, 0, true},
        {"inventory", "inventory", 0, 0, 0, true},
        {"abcdefghijkl", "abcdefghij", 0, 0, 0, true},
        {"take fish", "take", 0, 0, 20, true},
        {"pick up fish", "pick", 0, 0, 20, true},
        {"put fish in pail", "put", PrepIn, 20, 21, true},
        {"talk to Cat", "talk", PrepTo, 0, 24, true},
        {"look behind box on shelf", "look", PrepBehind, 22, 23, true},
        {"put fish in pail in box", "put", PrepIn, 20, 22, true},
        {"take abcdefghijXYZ", "take", 0, 0, 26, true},
        {"take Fish", "take", 0, 0, -1, false},
        {"take key", "take", 0, 0, -1, false},
        {" fish", "", 0, 0, 20, true},
        {"go into pail", "go", PrepInto, 0, 21, true},
    };
    // The cases share the globals, so they also show that old values are cleared: "talk to Cat"
    // must give indirect 0, not the 20 left by the line before.
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Parse(c.line), c.result);
        EXPECT_STREQ(Verb, c.verb);
        EXPECT_EQ(Preposition, c.preposition);
        EXPECT_EQ(IndirectObject, c.indirect);
        EXPECT_EQ(DirectObject, c.direct);
    }
}

TEST_F(ParserTest, NotFoundMessagesFollowTheEmptyLine) {
    // Both nouns are looked up even though the first fails, and a capitalised name gets its own
    // wording.
    EXPECT_FALSE(Parse("put Fish in pale"));
    EXPECT_EQ(console.OutputLines(), (Lines{"", "There is no \"Fish\" here at the moment.",
                                            "You do not see a \"pale\" in the room."}));
    EXPECT_FALSE(Parse("take fish "));
    EXPECT_EQ(console.OutputLines(), (Lines{"", "You do not see a \"fish \" in the room."}));
    EXPECT_FALSE(Parse("take "));
    EXPECT_EQ(console.OutputLines(), (Lines{"", "You do not see a \"take\" in the room."}));
}

TEST_F(ParserTest, ItNamesThePreviousDirectObject) {
    Parse("put fish in pail");
    EXPECT_TRUE(Parse("take it"));
    EXPECT_EQ(DirectObject, 21);
    EXPECT_EQ(console.OutputLines(), (Lines{"(the pail)", ""}));
    // A command without a noun sets the direct object to 0, so the next "it" refers to nothing and
    // is then looked up as an ordinary name.
    Parse("inventory");
    EXPECT_FALSE(Parse("take it"));
    EXPECT_EQ(console.OutputLines(), (Lines{"Which \"it\" do you mean?  I don't read minds!", "",
                                            "You do not see a \"it\" in the room."}));
}

TEST_F(ParserTest, AgainRepeatsTheVerbWithTheObjectsAsLeft) {
    Parse("put fish in pail");
    ObjectLocation[BlissFreak] = Rooms::Dream;     // gone out of sight since: still used
    EXPECT_TRUE(Parse("again"));
    EXPECT_STREQ(Verb, "put");
    EXPECT_EQ(IndirectObject, 20);
    EXPECT_EQ(DirectObject, 21);
    EXPECT_EQ(Preposition, PrepIn);
    EXPECT_EQ(console.OutputLines(), (Lines{""}));
    // Only the bare word repeats; with more words after it, "again" is parsed as a verb.
    EXPECT_FALSE(Parse("again please"));
    EXPECT_STREQ(Verb, "again");
}

TEST_F(ParserTest, TheHighestNumberedPresentObjectWins) {
    Place(Recruiter, "fish", Rooms::Store, TypeThing);
    // This fish lies in another room and must not be chosen; of the two in reach, 30 beats the
    // carried 20.
    Place(BusinessComputer, "fish", Rooms::StreetFurtherOn, TypeThing);
    EXPECT_TRUE(Parse("take fish"));
    EXPECT_EQ(DirectObject, 30);
}

}  // namespace
