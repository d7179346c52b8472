// What the player can see and reach: things in holders, open or shut, a loop of holders,
// and the score's bounds.
#include "tests/support/Harness.h"

namespace {

// Presence follows holders and types alone, never ids or words: any objects will do.
class PresenceTest : public GameTest {};

TEST_F(PresenceTest, HoldersDecideWhatCanBeSeen) {
    // Inside a carried container, seen once it is open.
    PlaceShipped(BlissFreak, Carried, TypeClosedContainer);
    PlaceShipped(Taxis, -BlissFreak, TypeThing);
    EXPECT_FALSE(IsPresent(Taxis));
    ObjectType[BlissFreak] = TypeOpenContainer;
    EXPECT_TRUE(IsPresent(Taxis));

    // Inside an open container inside a closed one.
    PlaceShipped(RoadFurtherOn, Rooms::Store, TypeClosedContainer);
    PlaceShipped(PedestrianFurtherOn, -RoadFurtherOn, TypeOpenContainer);
    PlaceShipped(OfficeEntrance, -PedestrianFurtherOn, TypeThing);
    EXPECT_FALSE(IsPresent(OfficeEntrance));

    // On a seat, in the room or not.
    PlaceShipped(Sidewalk, Rooms::Store, TypeSeat);
    PlaceShipped(Gutter, -Sidewalk, TypeThing);
    EXPECT_TRUE(IsPresent(Gutter));
    ObjectLocation[Sidewalk] = Rooms::Street;
    EXPECT_FALSE(IsPresent(Gutter));

    // Worn; behind a closed door; out of play; used up; carried though hidden.
    PlaceShipped(PetCat, Worn, TypeThing);
    CurrentRoom = Rooms::DriveRoom;
    EXPECT_TRUE(IsPresent(PetCat));
    PlaceShipped(CreditCard, Rooms::DriveRoom, TypeClosedDoor);
    PlaceShipped(AnimalNotice, -CreditCard, TypeThing);
    EXPECT_TRUE(IsPresent(AnimalNotice));
    PlaceShipped(Recruiter, OutOfPlay, TypeThing);
    PlaceShipped(BusinessComputer, UsedUp, TypePerson);
    EXPECT_FALSE(IsPresent(Recruiter));
    EXPECT_FALSE(IsPresent(BusinessComputer));
    PlaceShipped(RecruitersDesk, Carried, TypeHidden);
    EXPECT_TRUE(IsPresent(RecruitersDesk));
}

TEST_F(PresenceTest, AHolderLoopNeverHangs) {
    PlaceShipped(BlissFreak, -Taxis, TypeOpenContainer);
    PlaceShipped(Taxis, -BlissFreak, TypeOpenContainer);
    PlaceShipped(RoadFurtherOn, -RoadFurtherOn, TypeOpenContainer);     // inside itself
    EXPECT_FALSE(IsPresent(BlissFreak));
    EXPECT_FALSE(IsPresent(RoadFurtherOn));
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
