#include "tests/support/Harness.h"

namespace {

// Presence follows holders and types alone, never ids: any slots will do.
constexpr int BoxSlot = BlissFreak, KeySlot = Taxis, OuterSlot = RoadFurtherOn,
              InnerSlot = PedestrianFurtherOn, CoinSlot = OfficeEntrance, SeatSlot = Sidewalk,
              CupSlot = Gutter, RingSlot = PetCat, DoorSlot = CreditCard, NoteSlot = AnimalNotice,
              GoneSlot = Recruiter, UsedSlot = BusinessComputer, CatSlot = RecruitersDesk;
constexpr int ASlot = BlissFreak, BSlot = Taxis, SelfSlot = RoadFurtherOn;

class PresenceTest : public GameTest {};

TEST_F(PresenceTest, HoldersDecideWhatCanBeSeen) {
    Place(BoxSlot, "box", Carried, TypeClosedContainer);
    Place(KeySlot, "key", -BoxSlot, TypeThing);
    EXPECT_FALSE(IsPresent(KeySlot));
    ObjectType[BoxSlot] = TypeOpenContainer;
    EXPECT_TRUE(IsPresent(KeySlot));

    Place(OuterSlot, "outer", Rooms::Store, TypeClosedContainer);
    Place(InnerSlot, "inner", -OuterSlot, TypeOpenContainer);
    Place(CoinSlot, "coin", -InnerSlot, TypeThing);
    EXPECT_FALSE(IsPresent(CoinSlot));

    Place(SeatSlot, "seat", Rooms::Store, TypeSeat);
    Place(CupSlot, "cup", -SeatSlot, TypeThing);
    EXPECT_TRUE(IsPresent(CupSlot));
    ObjectLocation[SeatSlot] = Rooms::Street;
    EXPECT_FALSE(IsPresent(CupSlot));

    Place(RingSlot, "ring", Worn, TypeThing);
    CurrentRoom = Rooms::DriveRoom;
    EXPECT_TRUE(IsPresent(RingSlot));
    Place(DoorSlot, "door", Rooms::DriveRoom, TypeClosedDoor);
    Place(NoteSlot, "note", -DoorSlot, TypeThing);
    EXPECT_TRUE(IsPresent(NoteSlot));
    Place(GoneSlot, "gone", OutOfPlay, TypeThing);
    Place(UsedSlot, "used", UsedUp, TypePerson);
    EXPECT_FALSE(IsPresent(GoneSlot));
    EXPECT_FALSE(IsPresent(UsedSlot));
    Place(CatSlot, "cat", Carried, TypeHidden);
    EXPECT_TRUE(IsPresent(CatSlot));
}

TEST_F(PresenceTest, AHolderLoopNeverHangs) {
    Place(ASlot, "a", -BSlot, TypeOpenContainer);
    Place(BSlot, "b", -ASlot, TypeOpenContainer);
    Place(SelfSlot, "self", -SelfSlot, TypeOpenContainer);
    EXPECT_FALSE(IsPresent(ASlot));
    EXPECT_FALSE(IsPresent(SelfSlot));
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
