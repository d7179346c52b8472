#include "tests/Harness.h"

namespace {

class PresenceTest : public GameTest {};

TEST_F(PresenceTest, HoldersDecideWhatCanBeSeen) {
    Place(20, "box", Carried, TypeClosedContainer);
    Place(21, "key", -20, TypeThing);
    EXPECT_FALSE(IsPresent(21));
    ObjectType[20] = TypeOpenContainer;
    EXPECT_TRUE(IsPresent(21));

    Place(22, "outer", 1, TypeClosedContainer);
    Place(23, "inner", -22, TypeOpenContainer);
    Place(24, "coin", -23, TypeThing);
    EXPECT_FALSE(IsPresent(24));

    Place(25, "seat", 1, TypeSeat);
    Place(26, "cup", -25, TypeThing);
    EXPECT_TRUE(IsPresent(26));
    ObjectLocation[25] = 2;
    EXPECT_FALSE(IsPresent(26));

    Place(27, "ring", Worn, TypeThing);
    CurrentRoom = 17;
    EXPECT_TRUE(IsPresent(27));
    Place(28, "door", 17, TypeClosedDoor);
    Place(29, "note", -28, TypeThing);
    EXPECT_TRUE(IsPresent(29));
    Place(30, "gone", OutOfPlay, TypeThing);
    Place(31, "used", UsedUp, TypePerson);
    EXPECT_FALSE(IsPresent(30));
    EXPECT_FALSE(IsPresent(31));
    Place(32, "cat", Carried, TypeHidden);
    EXPECT_TRUE(IsPresent(32));
}

TEST_F(PresenceTest, AHolderLoopNeverHangs) {
    Place(20, "a", -21, TypeOpenContainer);
    Place(21, "b", -20, TypeOpenContainer);
    Place(22, "self", -22, TypeOpenContainer);
    EXPECT_FALSE(IsPresent(20));
    EXPECT_FALSE(IsPresent(22));
}

TEST_F(PresenceTest, TheScoreNeverWraps) {
    Score = 32760;
    AddScore(100);
    EXPECT_EQ(Score, 32767);
    Score = -32760;
    AddScore(-150);
    EXPECT_EQ(Score, -32768);
}

}  // namespace
