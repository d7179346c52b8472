/*
 * Checks two rules on world tables filled by hand: whether an object counts as present, which
 * depends on its whole chain of holders, and how the score behaves at the ends of its range.
 */
#include "tests/Harness.h"

namespace {

class PresenceTest : public GameTest {};

TEST_F(PresenceTest, HoldersDecideWhatCanBeSeen) {
    Place(BlissFreak, "box", Carried, TypeClosedContainer);
    // A negative location names the holder, so the key lies inside BlissFreak, and below only the
    // type of that holder changes.
    Place(Taxis, "key", -BlissFreak, TypeThing);
    EXPECT_FALSE(IsPresent(Taxis));
    ObjectType[BlissFreak] = TypeOpenContainer;
    EXPECT_TRUE(IsPresent(Taxis));

    Place(RoadFurtherOn, "outer", Rooms::Store, TypeClosedContainer);
    Place(PedestrianFurtherOn, "inner", -RoadFurtherOn, TypeOpenContainer);
    Place(OfficeEntrance, "coin", -PedestrianFurtherOn, TypeThing);
    EXPECT_FALSE(IsPresent(OfficeEntrance));

    Place(Sidewalk, "seat", Rooms::Store, TypeSeat);
    Place(Gutter, "cup", -Sidewalk, TypeThing);
    EXPECT_TRUE(IsPresent(Gutter));
    ObjectLocation[Sidewalk] = Rooms::Street;
    EXPECT_FALSE(IsPresent(Gutter));

    Place(PetCat, "ring", Worn, TypeThing);
    CurrentRoom = Rooms::DriveRoom;
    EXPECT_TRUE(IsPresent(PetCat));
    Place(CreditCard, "door", Rooms::DriveRoom, TypeClosedDoor);
    Place(AnimalNotice, "note", -CreditCard, TypeThing);
    EXPECT_TRUE(IsPresent(AnimalNotice));
    Place(Recruiter, "gone", OutOfPlay, TypeThing);
    Place(BusinessComputer, "used", UsedUp, TypePerson);
    EXPECT_FALSE(IsPresent(Recruiter));
    EXPECT_FALSE(IsPresent(BusinessComputer));
    Place(RecruitersDesk, "cat", Carried, TypeHidden);
    EXPECT_TRUE(IsPresent(RecruitersDesk));
}

TEST_F(PresenceTest, AHolderLoopNeverHangs) {
    // a and b hold each other and self holds itself, so no chain ends in a room: the answer has to
    // be false, not an endless walk.
    Place(BlissFreak, "a", -Taxis, TypeOpenContainer);
    Place(Taxis, "b", -BlissFreak, TypeOpenContainer);
    Place(RoadFurtherOn, "self", -RoadFurtherOn, TypeOpenContainer);
    EXPECT_FALSE(IsPresent(BlissFreak));
    EXPECT_FALSE(IsPresent(RoadFurtherOn));
}

TEST_F(PresenceTest, TheScoreNeverWraps) {
    // 32760 + 100 would be 32860, beyond 16 bits, so it stops at 32767; -32760 - 150 stops at
    // -32768.
    Score = 32760;
    AddScore(100);
    EXPECT_EQ(Score, 32767);
    Score = -32760;
    AddScore(-150);
    EXPECT_EQ(Score, -32768);
}

}  // namespace
