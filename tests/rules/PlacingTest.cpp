// Putting things on, in and under others, wearing and taking them off: the redirects, the
// refusals, the cat under the jacket or in the vent, the film in the darkroom, the spacesuit.
#include "tests/support/Harness.h"
#include "tests/support/TableSnapshot.h"

#include "parser/ParseCommand.h"

#include <string>
#include <vector>

namespace {

// Checks the rules for putting, wearing and removing things by running commands and comparing both
// the answer text and the exact table changes. SetUp lays out one shared scene, and the tests
// either run rows of commands through RunCommands or loop over their own cases between snapshots.
// Dispatch hands object numbers straight to a verb, while Say sends a typed sentence through the
// parser as well. A location is a room, a state such as Carried, Worn or OutOfPlay, or the negated
// number of the holder. A command costs one point, so expected scores are the award or penalty
// less one.
class PlacingTest : public GameTest {
protected:
    // The base SetUp has to run first, since the placements below write into the tables it
    // prepares. Tests rely on these starting places: a row expecting "Carried -> Worn" fails if
    // its object starts elsewhere. The player starts in Store, which is why things that fall off a
    // surface land there.
    void SetUp() override {
        GameTest::SetUp();
        PlaceShipped(Toaster, Carried);
        PlaceShipped(PetCat, Carried);
        PlaceShipped(Jacket, Carried);
        // The third argument, where given, fixes the object's type for these tests; without it the
        // type is not stated here.
        PlaceShipped(Table, Rooms::Store, TypeSeat);
        PlaceShipped(FishTank, Rooms::Store);
        PlaceShipped(Bunk, Rooms::Store);
        PlaceShipped(AirVent, Rooms::Store);
        PlaceShipped(GreenUniform, Rooms::Store);
        PlaceShipped(Locker, Rooms::Store);
        PlaceShipped(Spacesuit, Carried);
        // Starts out of play because putting the cat in the vent is what brings the roller into
        // the player's hands. Quell is held back for the same reason.
        PlaceShipped(PaintRoller, OutOfPlay);
        PlaceShipped(Quell, OutOfPlay);
        PlaceShipped(Sock, Carried);
        PlaceShipped(Ashes, Rooms::Store);
        // Out of play until the film is developed, when it appears in the developing tray.
        PlaceShipped(Slide, OutOfPlay);
        PlaceShipped(CaptainsDesk, Rooms::Store);
        PlaceShipped(Key, Carried);
        PlaceShipped(HalvardsClothes, Rooms::Store);
        PlaceShipped(Lager, Carried);
        PlaceShipped(SteelCabinet, Rooms::Store, TypeOpenContainer);
        // A negative location means held by that object, so the tray sits on the desk. The same
        // form serves for "in" and "on"; change lists print both as "in CaptainsDesk".
        PlaceShipped(DevelopingTray, -CaptainsDesk);
        PlaceShipped(DarkroomDoor, Rooms::Darkroom);
        PlaceShipped(DreamHelmet, Rooms::Store, TypeThing);
        PlaceShipped(CardboardHeart, Carried);
        // Starts inside the cabinet rather than carried, so the tests can show that it may be worn
        // or moved directly from there.
        PlaceShipped(Necklace, -SteelCabinet);
        PlaceShipped(CatsSuits, Rooms::Store);
        PlaceShipped(CatsRobes, Rooms::Store);
        PlaceShipped(Bucket, Rooms::Store);
        PlaceShipped(CaptainsClothes, Rooms::Store);
        PlaceShipped(Film, Carried);
        PlaceShipped(Chemical, Carried);
        // Grave and Hole work as a pair: the player names the grave, but a thing put into it ends
        // up located in Hole, which is the open container.
        PlaceShipped(Grave, Rooms::Store);
        PlaceShipped(Hole, Rooms::Store, TypeOpenContainer);
        PlaceShipped(Mug, Rooms::Store, TypeOpenContainer);
    }
};

// ---------------------------------------------------------------- put

TEST_F(PlacingTest, PutRedirectsToWearingAndPouring) {
    // A row gives a label, the verb, the receiver, the thing moved, the preposition, the answer,
    // the changes and an optional setup step that runs before the command. Without a second
    // object, the first is itself the thing handled, as in "put on jacket". Rows do not build on
    // each other: the jacket starts as Carried in both of the first two. Pouring the lager earns
    // 15 and the command costs 1, hence "0 -> 14".
    RunCommands({
        {"put on jacket", "put", Jacket, 0, PrepOn, {"You are now wearing the jacket."},
         {"location Jacket: Carried -> Worn"}},
        {"set on jacket", "set", Jacket, 0, PrepOn, {"You are now wearing the jacket."},
         {"location Jacket: Carried -> Worn"}},
        {"place on a worn sock", "place", Sock, 0, PrepOn, {"You are already wearing it."},
         {}, [] { ObjectLocation[Sock] = Worn; }},
        {"put necklace on body", "put", Body, Necklace, PrepOn,
         {"You are now wearing the necklace."},
         {"location Necklace: in SteelCabinet -> Worn"}},
        {"put necklace on neck", "put", Neck, Necklace, PrepOn,
         {"You are now wearing the necklace."},
         {"location Necklace: in SteelCabinet -> Worn"}},
        {"put heart on head", "put", Head, CardboardHeart, PrepOn,
         {"You are now wearing the heart."},
         {"location CardboardHeart: Carried -> Worn"}},
        {"put key on head", "put", Head, Key, PrepOn,
         {"Trying to make some sort of fashion statement?"}, {}},
        {"put jacket on neck", "put", Neck, Jacket, PrepOn, {"You are never without your jacket!"},
         {}},
        {"put lager in mug", "put", Mug, Lager, PrepIn,
         {"You carefully pour the lager into the mug."},
         {"location Lager: Carried -> in Mug", "score: 0 -> 14"}},
        {"put lager on mug", "put", Mug, Lager, PrepOn, {"I am afraid that doesn't make sense."},
         {}},
        {"put chemical into tray", "put", DevelopingTray, Chemical, PrepInto,
         {"You pour the chemical into the tray."},
         {"type DevelopingTray: 0 -> 2", "location Chemical: Carried -> in DevelopingTray", "score: 0 -> 14"}},
    });
}

// The empty change lists matter as much as the answers: a refusal must not move or retype
// anything.
TEST_F(PlacingTest, PutRefusalsChangeNothing) {
    // Several rows pin the order of the checks. The table gets "You can't move the table." even
    // with "under", so movability is tested before the preposition. The jacket under the desk gets
    // "That won't help you.", so the preposition is tested before the jacket's own refusal.
    // "Under" the jacket is handled apart from "under" the desk, because that is how the cat gets
    // hidden. The desk takes things on it but not in it.
    RunCommands({
        {"put key", "put", Key, 0, 0, {"Where do you want to put the key?"}, {}},
        {"put grave", "put", Grave, 0, 0, {"Where do you want to put the hole?"}, {}},
        {"put table in cabinet", "put", SteelCabinet, Table, PrepIn, {"You can't move the table."},
         {}},
        {"put table on desk", "put", CaptainsDesk, Table, PrepOn, {"You can't move the table."},
         {}},
        {"put table under desk", "put", CaptainsDesk, Table, PrepUnder,
         {"You can't move the table."},
         {}},
        {"put key under desk", "put", CaptainsDesk, Key, PrepUnder, {"That won't help you."},
         {}},
        {"put key behind desk", "put", CaptainsDesk, Key, PrepBehind, {"That won't help you."},
         {}},
        {"put key behind jacket", "put", Jacket, Key, PrepBehind, {"That won't help you."},
         {}},
        {"put key under jacket", "put", Jacket, Key, PrepUnder, {"That cannot be done."},
         {}},
        {"put jacket in cabinet", "put", SteelCabinet, Jacket, PrepIn,
         {"You are never without your jacket!"},
         {}},
        {"put jacket under desk", "put", CaptainsDesk, Jacket, PrepUnder, {"That won't help you."},
         {}},
        {"put key with cabinet", "put", SteelCabinet, Key, PrepWith,
         {"I'm afraid I don't understand what you mean."}, {}},
        {"put key to cabinet", "put", SteelCabinet, Key, PrepTo,
         {"I'm afraid I don't understand what you mean."}, {}},
        {"put key about cabinet", "put", SteelCabinet, Key, PrepAbout,
         {"I'm afraid I don't understand what you mean."}, {}},
        {"put key in bucket", "put", Bucket, Key, PrepIn, {"There's no reason to."},
         {}},
        {"put key in toaster", "put", Toaster, Key, PrepIn, {"That would not make good toast."},
         {}},
        {"put key in desk", "put", CaptainsDesk, Key, PrepIn, {"That cannot be done."},
         {}},
        {"put key in a closed cabinet", "put", SteelCabinet, Key, PrepInto,
         {"That cannot be done."},
         {}, [] { ObjectType[SteelCabinet] = TypeClosedContainer; }},
        {"put cat in a closed vent", "put", AirVent, PetCat, PrepIn, {"That cannot be done."},
         {}, [] { ObjectType[AirVent] = TypeClosedContainer; }},
        {"put cat in bunk", "put", Bunk, PetCat, PrepIn,
         {"Your roommate would surely find it there!"},
         {}},
        {"put cat into locker", "put", Locker, PetCat, PrepInto,
         {"Your roommate would surely find it there!"}, {}},
        {"put cat in tank", "put", FishTank, PetCat, PrepIn,
         {"Assuming the cat can swim, she's too big to be mistaken for a catfish."},
         {}},
        {"put film in tray before the chemical", "put", DevelopingTray, Film, PrepIn,
         {"There is no reason to."}, {}},
    });
}

// Covers the moves that succeed, including those where the thing ends up somewhere other than the
// named receiver.
TEST_F(PlacingTest, PutLaysThingsOnSurfacesAndInContainers) {
    // Things put on the floor land in the current room, shown by moving the player to Quarters
    // first. The tank and the player let the key fall into the room, the player even when typed as
    // a seat. The bucket accepts the powder although it refuses the key among the refusals above.
    // A thing need not be carried first: the powder comes from the room and the necklace from the
    // cabinet.
    RunCommands({
        {"put key on desk", "put", CaptainsDesk, Key, PrepOn, {"Done."},
         {"location Key: Carried -> in CaptainsDesk"}},
        {"put key on floor", "put", Floor, Key, PrepOn, {"Done."},
         {"location Key: Carried -> Quarters"}, [] { CurrentRoom = Rooms::Quarters; }},
        {"put key on tank", "put", FishTank, Key, PrepOn, {"It falls off."},
         {"location Key: Carried -> Store"}},
        {"put key on me", "put", Player, Key, PrepOn, {"It falls off."},
         {"location Key: Carried -> Store"}, [] { ObjectType[Player] = TypeSeat; }},
        {"put key in cabinet", "put", SteelCabinet, Key, PrepIn, {"Done."},
         {"location Key: Carried -> in SteelCabinet"}},
        {"put key into cabinet", "put", SteelCabinet, Key, PrepInto, {"Done."},
         {"location Key: Carried -> in SteelCabinet"}},
        {"put powder lying in the room into cabinet", "put", SteelCabinet, Ashes, PrepInto,
         {"Done."},
         {"location Ashes: Store -> in SteelCabinet"}},
        {"put powder in bucket that is no container", "put", Bucket, Ashes, PrepIn, {"Done."},
         {"location Ashes: Store -> in Bucket"}},
        {"put key in grave", "put", Grave, Key, PrepIn, {"Done."},
         {"location Key: Carried -> in Hole"}},
        {"put necklace from the cabinet on desk", "put", CaptainsDesk, Necklace, PrepOn, {"Done."},
         {"location Necklace: in SteelCabinet -> in CaptainsDesk"}},
    });
}

// Repeats three moves as typed sentences, to show that the parser supplies the same objects and
// prepositions the tables pass by hand. These commands share one state and run in sequence.
TEST_F(PlacingTest, PutThroughTheCommandLine) {
    // Say returns an empty line ahead of the answer, which Dispatch does not, so the expected
    // lines differ between the two.
    EXPECT_EQ(Say("put key in cabinet"), (Lines{"", "Done."}));
    EXPECT_EQ(ObjectLocation[Key], -SteelCabinet);
    EXPECT_EQ(Say("put on jacket"), (Lines{"", "You are now wearing the jacket."}));
    EXPECT_EQ(ObjectLocation[Jacket], Worn);
    EXPECT_EQ(Say("put lager in mug"), (Lines{"", "You carefully pour the lager into the mug."}));
    // Three typed commands cost a point each and pouring the lager earns 15, leaving 12.
    EXPECT_EQ(Score, -3 + 15);
}

// Hiding the cat depends on the room: Store and both street rooms accept it, while the recruiting
// office and Quarters each refuse in their own words. "In", "into" and "under" lead to the same
// hiding place.
TEST_F(PlacingTest, TheCatGoesUnderTheJacketOnlyInTheStreet) {
    struct RoomCase {
        int room;
        int preposition;
        const char* answer;
        Changes changes;
    };
    // Hiding the cat changes its type but not its location, so it stays Carried. The award is 40,
    // less the command's point, giving 39. Rows that name no score change leave that point to
    // WithThePoint.
    const RoomCase cases[] = {
        {Rooms::Store, PrepIn,
         "You shove the cat under your jacket and hope it doesn't scratch you.",
         {"type PetCat: 0 -> 10", "score: 0 -> 39"}},
        {Rooms::StreetFurtherOn, PrepUnder,
         "You shove the cat under your jacket and hope it doesn't scratch you.",
         {"type PetCat: 0 -> 10", "score: 0 -> 39"}},
        {Rooms::Street, PrepInto,
         "You shove the cat under your jacket and hope it doesn't scratch you.",
         {"type PetCat: 0 -> 10", "score: 0 -> 39"}},
        {Rooms::RecruitingOffice, PrepIn, "I think the recruiter might notice...",
         {}},
        {Rooms::RecruitingOffice, PrepUnder, "I think the recruiter might notice...",
         {}},
        {Rooms::Quarters, PrepIn, "The cat refuses.", {}},
    };
    // Taken once before the loop so each row can start from the same tables. Without it the cat
    // would stay hidden after the first row and the later rows would get the "can't move" answer.
    TableSnapshot start = TableSnapshot::Take();
    for (const RoomCase& c : cases) {
        start.Restore();
        CurrentRoom = static_cast<int16_t>(c.room);
        // Taken after the room is set, so that the test's own move does not show up among the
        // command's changes.
        TableSnapshot before = TableSnapshot::Take();
        // The receiver comes before the thing moved: the jacket first, then the cat.
        EXPECT_EQ(Dispatch("put", Jacket, PetCat, c.preposition), (Lines{c.answer})) << c.room;
        EXPECT_EQ(before.ChangesSince(), WithThePoint(before, c.changes)) << c.room;
    }

    // Once hidden, the cat is no longer a thing that can be moved: no second award.
    start.Restore();
    // The first call only hides the cat; its answer is already checked in the loop above.
    Dispatch("put", Jacket, PetCat, PrepIn);
    EXPECT_EQ(Dispatch("put", Jacket, PetCat, PrepIn), (Lines{"You can't move the cat."}));
    // One award of 40 less a point for each of the two commands. A second award would make it 78.
    EXPECT_EQ(Score, 38);
    EXPECT_EQ(ObjectLocation[PetCat], Carried);
}

TEST_F(PlacingTest, TheCatInTheVentBringsQuellAndTheRoller) {
    // The test plants its own text for this block, so the expected answer does not depend on the
    // game's wording.
    SetBlock(Blocks::CatInVent, {"    The cat sniffs the vent and slips inside.",
                                 "The grille clicks shut."});
    CurrentRoom = Rooms::Quarters;
    // SetUp leaves the vent in Store, so it is brought to the player's room before the snapshot is
    // taken and stays out of the change list.
    ObjectLocation[AirVent] = Rooms::Quarters;
    TableSnapshot before = TableSnapshot::Take();
    EXPECT_EQ(Dispatch("put", AirVent, PetCat, PrepInto),
              (Lines{"    The cat sniffs the vent and slips inside.", "The grille clicks shut."}));
    // One command has five effects: the cat leaves for the street, the vent's type changes, the
    // roller arrives in the player's hands, Quell appears in Quarters, and the score rises by 40
    // less the command's point.
    EXPECT_EQ(before.ChangesSince(),
              (Changes{"location PetCat: Carried -> StreetFurtherOn", "type AirVent: 2 -> 1",
                       "location PaintRoller: OutOfPlay -> Carried",
                       "location Quell: OutOfPlay -> Quarters", "score: 0 -> 39"}));
    // The cat is gone to the street: there is no cat left to hide.
    EXPECT_EQ(Say("put cat in vent"), (Lines{"", "There is no \"cat\" here at the moment."}));
}

// Developing needs both conditions at once: the player in the darkroom and its door closed.
// Failing either one ruins the film, and in both outcomes the film leaves play.
TEST_F(PlacingTest, DevelopingTheFilmNeedsTheShutDarkroom) {
    struct FilmCase {
        const char* what;
        int room;
        uint8_t doorType;
        int receiver;
        bool developed;
    };
    // The first two rows show that the tray and the chemical are equally good receivers. The last
    // two each break one condition: the door is open, or the door is shut but the player stands
    // outside.
    const FilmCase cases[] = {
        {"in the tray in the shut darkroom", Rooms::Darkroom, TypeClosedDoor, DevelopingTray, true},
        {"in the chemical in the shut darkroom", Rooms::Darkroom, TypeClosedDoor, Chemical, true},
        {"with the darkroom door open", Rooms::Darkroom, TypeOpenDoor, DevelopingTray, false},
        {"outside the darkroom", Rooms::WestOfDarkroom, TypeClosedDoor, Chemical, false},
    };
    TableSnapshot start = TableSnapshot::Take();
    for (const FilmCase& c : cases) {
        start.Restore();
        // This line and the next set up what pouring the chemical leaves behind: an open tray with
        // the chemical in it. Without that, putting the film in the tray is refused with "There is
        // no reason to."
        ObjectType[DevelopingTray] = TypeOpenContainer;
        ObjectLocation[Chemical] = -DevelopingTray;
        CurrentRoom = static_cast<int16_t>(c.room);
        ObjectType[DarkroomDoor] = c.doorType;
        TableSnapshot before = TableSnapshot::Take();
        // The tray is still on the desk in Store while the player is elsewhere, and the command
        // works all the same. Dispatch skips the parser's search for the named things, so these
        // rows test the film rule alone.
        Lines output = Dispatch("put", c.receiver, Film, PrepIn);
        // Success and failure open with the same two-line passage; only what follows tells them
        // apart.
        ExpectPassage(output, 0, 2);
        if (c.developed) {
            // Two shared lines plus three for success. ASSERT leaves the test at once on a wrong
            // count, so the lines after it are not read from a shorter answer.
            ASSERT_EQ(output.size(), 5u) << c.what;
            ExpectPassage(output, 2, 3);
            // Developing earns 50, less the command's point, giving 49. The slide appears in the
            // tray whichever receiver was named.
            EXPECT_EQ(before.ChangesSince(),
                      (Changes{"location Slide: OutOfPlay -> in DevelopingTray", "location Film: Carried -> OutOfPlay",
                               "score: 0 -> 49"}))
                << c.what;
        } else {
            // Two shared lines plus the one about the light; the count must hold before output[2]
            // is read.
            ASSERT_EQ(output.size(), 3u) << c.what;
            EXPECT_EQ(output[2], "    As there is light in the room, all the film is ruined.");
            // Ruining the film costs 25 plus the command's point, giving -26. The slide is absent
            // from the list because it stays out of play.
            EXPECT_EQ(before.ChangesSince(), (Changes{"location Film: Carried -> OutOfPlay", "score: 0 -> -26"}))
                << c.what;
        }
    }

    // The film is gone either way: the parser no longer finds it.
    CurrentRoom = Rooms::Store;
    // Runs on the state left by the last row, with no restore, so the film is already out of play.
    // The player is back in Store because the tray is there.
    EXPECT_EQ(Say("put film in tray"), (Lines{"", "There is no \"film\" here at the moment."}));
}

// ---------------------------------------------------------------- wear and remove

TEST_F(PlacingTest, WearingGarmentsAndEverythingElse) {
    // The necklace goes straight from the cabinet to Worn without being picked up first. A worn
    // helmet only gets "already wearing it", so that check comes before the helmet's own ending.
    // Other people's clothes share one refusal, the uniform has its own, and the key gets the same
    // answer as when it is put on the head.
    RunCommands({
        {"wear jacket", "wear", Jacket, 0, 0, {"You are now wearing the jacket."},
         {"location Jacket: Carried -> Worn"}},
        {"don spacesuit", "don", Spacesuit, 0, 0, {"You are now wearing the spacesuit."},
         {"location Spacesuit: Carried -> Worn"}},
        {"wear sock", "wear", Sock, 0, 0, {"You are now wearing the sock."},
         {"location Sock: Carried -> Worn"}},
        {"wear heart", "wear", CardboardHeart, 0, 0, {"You are now wearing the heart."},
         {"location CardboardHeart: Carried -> Worn"}},
        {"wear necklace lying in the cabinet", "wear", Necklace, 0, 0,
         {"You are now wearing the necklace."}, {"location Necklace: in SteelCabinet -> Worn"}},
        {"wear a worn sock", "wear", Sock, 0, 0, {"You are already wearing it."},
         {}, [] { ObjectLocation[Sock] = Worn; }},
        {"wear a worn helmet", "wear", DreamHelmet, 0, 0, {"You are already wearing it."},
         {}, [] { ObjectLocation[DreamHelmet] = Worn; }},
        {"wear uniform", "wear", GreenUniform, 0, 0,
         {"You are either color blind or have no fashion sense whatsoever."}, {}},
        {"wear clothes", "wear", HalvardsClothes, 0, 0,
         {"Wearing someone else's clothing would detract from your staunch individualism."},
         {}},
        {"wear suits", "wear", CatsSuits, 0, 0,
         {"Wearing someone else's clothing would detract from your staunch individualism."},
         {}},
        {"wear robes", "wear", CatsRobes, 0, 0,
         {"Wearing someone else's clothing would detract from your staunch individualism."},
         {}},
        {"wear the captain's suit", "wear", CaptainsClothes, 0, 0,
         {"Wearing someone else's clothing would detract from your staunch individualism."},
         {}},
        {"wear key", "wear", Key, 0, 0, {"Trying to make some sort of fashion statement?"},
         {}},
    });
}

// Here the helmet is not yet worn, so wearing it runs its ending instead of the "already wearing"
// answer.
TEST_F(PlacingTest, TheDreamHelmetEndsTheGame) {
    TableSnapshot before = TableSnapshot::Take();
    Lines output = Dispatch("wear", DreamHelmet);
    ASSERT_EQ(output.size(), 4u);
    ExpectPassage(output, 0, 4);
    // The ending costs 25 plus the command's point and clears the playing flag. The helmet's
    // location is not in the list, so it is never marked as Worn.
    EXPECT_EQ(before.ChangesSince(), (Changes{"score: 0 -> -26", "playing: 1 -> 0"}));
}

// Removing applies to worn things only. The sock starts Carried, so the first row has to put it on
// beforehand. The key row shows that "remove" does not take a thing out of a container, even an
// open one.
TEST_F(PlacingTest, RemovingTakesOffWornThingsOnly) {
    RunCommands({
        {"remove sock", "remove", Sock, 0, 0, {"You are no longer wearing the sock."},
         {"location Sock: Worn -> Carried"}, [] { ObjectLocation[Sock] = Worn; }},
        {"remove a carried sock", "remove", Sock, 0, 0, {"Please say that some other way."},
         {}},
        {"remove key from cabinet", "remove", Key, 0, 0, {"Please say that some other way."},
         {}, [] { ObjectLocation[Key] = -SteelCabinet; }},
    });
}

// The suit comes off in each case; what differs is whether the player survives. Death follows in
// open space, or in the airlock while its outer doors are open.
TEST_F(PlacingTest, TheSpacesuitComesOffSafelyOnlyIndoors) {
    const Lines off = {"You are no longer wearing the spacesuit."};
    const Lines dead = {"You are no longer wearing the spacesuit.",
                        "Since you insist, you are now dead.",
                        "(Why on Earth, or even off it, would you do something so idiotic?)"};
    // The output member is a reference to one of the two lists above, so those lists must outlive
    // the table.
    struct SuitCase {
        const char* what;
        int room;
        int outerDoors;
        const Lines& output;
        Changes changes;
    };
    // The last row separates place from doors: the outer doors are open, but the player is beside
    // the airlock and survives. In open space the player dies even with the doors shut. Death
    // costs 150 plus the command's point, giving -151.
    const SuitCase cases[] = {
        {"in the airlock, outer doors shut", Rooms::Airlock, 0, off,
         {"location Spacesuit: Worn -> Carried"}},
        {"in the airlock, outer doors open", Rooms::Airlock, Rooms::OpenSpace, dead,
         {"location Spacesuit: Worn -> Carried", "score: 0 -> -151", "playing: 1 -> 0"}},
        {"in open space", Rooms::OpenSpace, 0, dead,
         {"location Spacesuit: Worn -> Carried", "score: 0 -> -151", "playing: 1 -> 0"}},
        {"beside the airlock, its outer doors open", Rooms::DeadCrewDeck, Rooms::OpenSpace, off,
         {"location Spacesuit: Worn -> Carried"}},
    };
    TableSnapshot start = TableSnapshot::Take();
    for (const SuitCase& c : cases) {
        // A fatal row ends play and leaves a large negative score, so the next row needs the
        // starting tables back to begin from 0 with the game running.
        start.Restore();
        ObjectLocation[Spacesuit] = Worn;
        CurrentRoom = static_cast<int16_t>(c.room);
        // The airlock's south exit stands for its outer doors: 0 means shut, and OpenSpace as the
        // destination means open. It is written for each row, including those where the player is
        // not in the airlock.
        RoomExits[Rooms::Airlock][South] = static_cast<int16_t>(c.outerDoors);
        // Taken only after the suit, room and doors are set, so the change list holds nothing but
        // the effects of removing the suit.
        TableSnapshot before = TableSnapshot::Take();
        EXPECT_EQ(Dispatch("remove", Spacesuit), c.output) << c.what;
        EXPECT_EQ(before.ChangesSince(), WithThePoint(before, c.changes)) << c.what;
    }
}

}  // namespace

