#include "tests/Harness.h"

#include "parser/ParseCommand.h"

#include <cstring>

namespace {

class ParserTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Place(20, "fish", Carried, TypeThing);
        Place(21, "pail", 1, TypeOpenContainer);
        Place(22, "box", 1, TypeOpenContainer);
        Place(23, "shelf", 1, TypeSeat);
        Place(24, "Cat", 1, TypePerson);
        Place(25, "key", 2, TypeThing);         // in another room
        Place(26, "abcdefghij", Carried, TypeThing);
    }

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
        {"go into pail", "go", PrepInto, 0, 21, true},
        // Blanks around the command and one full stop at its end are dropped.
        {" look", "look", 0, 0, 0, true},
        {"  take fish  ", "take", 0, 0, 20, true},
        {"take ", "take", 0, 0, 0, true},
        {"   ", "", 0, 0, 0, true},
        {"look at pail.", "look", 0, 0, 21, true},
        {"put fish in pail .", "put", PrepIn, 20, 21, true},
        {" take fish. ", "take", 0, 0, 20, true},
        {"look.", "look", 0, 0, 0, true},
        {".", "", 0, 0, 0, true},
        {"take fish..", "take", 0, 0, -1, false},
    };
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
    EXPECT_FALSE(Parse("put Fish in pale"));
    EXPECT_EQ(console.OutputLines(), (Lines{"", "There is no \"Fish\" here at the moment.",
                                            "You do not see a \"pale\" in the room."}));
    EXPECT_FALSE(Parse("take fish.."));
    EXPECT_EQ(console.OutputLines(), (Lines{"", "You do not see a \"fish.\" in the room."}));
}

TEST_F(ParserTest, ItNamesThePreviousDirectObject) {
    Parse("put fish in pail");
    EXPECT_TRUE(Parse("take it"));
    EXPECT_EQ(DirectObject, 21);
    EXPECT_EQ(console.OutputLines(), (Lines{"(the pail)", ""}));
    Parse("inventory");
    EXPECT_FALSE(Parse("take it"));
    EXPECT_EQ(console.OutputLines(), (Lines{"Which \"it\" do you mean?  I don't read minds!", "",
                                            "You do not see a \"it\" in the room."}));
}

TEST_F(ParserTest, AgainRepeatsTheVerbWithTheObjectsAsLeft) {
    Parse("put fish in pail");
    ObjectLocation[20] = 5;     // gone out of sight since: still used
    EXPECT_TRUE(Parse("again"));
    EXPECT_STREQ(Verb, "put");
    EXPECT_EQ(IndirectObject, 20);
    EXPECT_EQ(DirectObject, 21);
    EXPECT_EQ(Preposition, PrepIn);
    EXPECT_EQ(console.OutputLines(), (Lines{""}));
    EXPECT_FALSE(Parse("again please"));
    EXPECT_STREQ(Verb, "again");
}

TEST_F(ParserTest, TheHighestNumberedPresentObjectWins) {
    Place(30, "fish", 1, TypeThing);
    Place(31, "fish", 3, TypeThing);
    EXPECT_TRUE(Parse("take fish"));
    EXPECT_EQ(DirectObject, 30);
}

}  // namespace
