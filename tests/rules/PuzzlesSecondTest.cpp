// Painting, paying, pouring, the airlock's doors and the deaths in it, pushing, and the
// green button.
#include "tests/support/Harness.h"
#include "tests/support/TableSnapshot.h"

#include "parser/ParseCommand.h"

#include <string>
#include <vector>

namespace {

// Checks puzzle commands by comparing their output and the exact list of table changes they cause.
// RunCommands takes rows of a label, the verb, its objects and preposition, the expected lines,
// the expected changes and, where needed, a function that arranges the world for that row. Each
// row starts from the same world, so rows do not build on one another. Longer scenarios use
// TableSnapshot directly: take one after arranging the world, give the command, then ask for the
// changes since. The one-point cost of a command is part of any listed score change, but a row
// that only gets an answer lists no change.
class PuzzlesSecondTest : public GameTest {
protected:
    // The placements suit the airlock and pouring tests: the spacesuit is worn, so pulling the
    // lever is survivable unless a test takes it off, and the tray is carried, so it is not yet on
    // a surface.
    void SetUp() override {
        GameTest::SetUp();
        PlaceShipped(Salesman, Rooms::Store);
        PlaceShipped(HelmetAddict, Rooms::Store, TypePerson);
        PlaceShipped(BlissFreak, Rooms::Store, TypePerson);
        PlaceShipped(Recruiter, Rooms::Store);
        PlaceShipped(Spacesuit, Worn);
        PlaceShipped(InnerDoorButton, Rooms::Airlock);
        PlaceShipped(AirlockLever, Rooms::Airlock);
        PlaceShipped(PaintRoller, Carried);
        PlaceShipped(HugeThing, Rooms::OutsideCaptainsOffice);
        PlaceShipped(Quell, Rooms::Quarters);
        PlaceShipped(Odile, Rooms::OdilesMeetingPlace);
        PlaceShipped(CaptainsDesk, Rooms::Store);
        PlaceShipped(Key, Carried);
        PlaceShipped(Lager, Carried);
        PlaceShipped(GreenButton, Rooms::DriveRoom);
        PlaceShipped(DevelopingTray, Carried);
        PlaceShipped(Cat, Rooms::CatsQuarters);
        PlaceShipped(Coin, Rooms::Store);
        PlaceShipped(Film, Carried);
        PlaceShipped(Chemical, Carried);
        PlaceShipped(Shopkeeper, Rooms::Store);
        PlaceShipped(Mug, Rooms::Store, TypeOpenContainer);
        // The quarters' west exit tells the game which state the ship is in. The airlock button
        // copies this destination when it opens the inner doors, so the exit has to be set for the
        // first button row to lead anywhere.
        RoomExits[Rooms::Quarters][West] = Rooms::CrewDeck;
    }
};

// Painting opens the west exit to the captain's office and earns 10 - 1 = 9. That same exit is the
// record that the job is done: when it already leads there, a second attempt is refused. The
// roller has to be carried, since one lying in the same room does not count. With "with roller" in
// the command, the roller becomes the direct object and the thing to paint the indirect one, and
// both forms must give the same result.
TEST_F(PuzzlesSecondTest, PaintingTheHugeThing) {
    SetBlock(Blocks::Painting, {"    You slap paint on the corridor until it looks like a door.",
                                "It is one."});
    const Lines painted = {"    You slap paint on the corridor until it looks like a door.",
                           "It is one."};
    RunCommands({
        {"paint corridor", "paint", HugeThing, 0, 0, painted,
         {"exit OutsideCaptainsOffice/west: none -> CaptainsOffice", "score: 0 -> 9"}},
        {"paint corridor with roller", "paint", PaintRoller, HugeThing, PrepWith, painted,
         {"exit OutsideCaptainsOffice/west: none -> CaptainsOffice", "score: 0 -> 9"}},
        {"paint key", "paint", Key, 0, 0, {"It doesn't need to be painted."}, {}},
        {"paint key with roller", "paint", PaintRoller, Key, PrepWith,
         {"It doesn't need to be painted."},
         {}},
        {"paint corridor without the roller", "paint", HugeThing, 0, 0,
         {"You have nothing to paint with."},
         {}, [] { ObjectLocation[PaintRoller] = Rooms::OutsideCaptainsOffice; }},
        {"paint corridor once painted", "paint", HugeThing, 0, 0, {"You?  Fenwick?  Working?"},
         {},
         [] { RoomExits[Rooms::OutsideCaptainsOffice][West] = Rooms::CaptainsOffice; }},
    });
}

// Pay is rewritten into giving the coin to the named person. The test runs both commands from the
// same starting state and requires the same output and the same final tables.
TEST_F(PuzzlesSecondTest, PayingIsGivingTheCoin) {
    EXPECT_EQ(Dispatch("pay", Shopkeeper), (Lines{"You have no money."}));
    EXPECT_EQ(Score, -1);

    ObjectLocation[Coin] = Carried;
    TableSnapshot start = TableSnapshot::Take();
    Lines paid = Dispatch("pay", Shopkeeper);
    TableSnapshot afterPaying = TableSnapshot::Take();
    // These are checked before the second command, because Dispatch("give") sets the same three
    // values itself and would hide a pay that never rewrote them.
    EXPECT_TRUE(VerbIs("give"));
    EXPECT_EQ(IndirectObject, Coin);
    EXPECT_EQ(Preposition, PrepTo);

    // Puts the coin and the score back as they were, so the give starts where the pay did.
    start.Restore();
    Lines given = Dispatch("give", Shopkeeper, Coin, PrepTo);
    EXPECT_EQ(paid, given);
    // Guards the comparison above, which would also hold if both commands printed nothing.
    EXPECT_FALSE(paid.empty());
    // Compares the tables after giving with those recorded after paying; an empty list means that
    // the two commands ended in the same state.
    EXPECT_EQ(afterPaying.ChangesSince(), Changes{});
}

// The lager goes only into the mug, and the chemical only into the tray once that stands on
// something. Carrying the tray or leaving it on the floor is refused; on the desk it accepts the
// chemical and its type becomes an open container, so the chemical can lie in it. Pouring lager
// that is already in the mug is allowed and pays again: the location does not change, but the
// score still goes from 0 to 15 - 1 = 14.
TEST_F(PuzzlesSecondTest, PouringTheLagerAndTheChemical) {
    RunCommands({
        {"pour lager", "pour", Lager, 0, 0, {"Where do you want to pour the lager?"},
         {}},
        {"pour lager on mug", "pour", Mug, Lager, PrepOn, {"I am afraid that doesn't make sense."},
         {}},
        {"pour lager with mug", "pour", Mug, Lager, PrepWith,
         {"I am afraid that doesn't make sense."}, {}},
        {"pour lager in mug", "pour", Mug, Lager, PrepIn,
         {"You carefully pour the lager into the mug."},
         {"location Lager: Carried -> in Mug", "score: 0 -> 14"}},
        {"pour lager into mug a second time", "pour", Mug, Lager, PrepInto,
         {"You carefully pour the lager into the mug."}, {"score: 0 -> 14"},
         [] { ObjectLocation[Lager] = -Mug; }},
        {"pour lager in tray", "pour", DevelopingTray, Lager, PrepIn,
         {"You would never waste precious lager!"},
         {}},
        {"pour key in mug", "pour", Mug, Key, PrepIn,
         {"The word pour is generally associated with liquids."}, {}},
        {"pour chemical into film", "pour", Film, Chemical, PrepInto,
         {"You need to put the chemical in something first."}, {}},
        {"pour chemical in mug", "pour", Mug, Chemical, PrepIn,
         {"That would be a waste of a perfectly good chemical."}, {}},
        {"pour chemical in a carried tray", "pour", DevelopingTray, Chemical, PrepIn,
         {"You need to put the tray on a flat surface first."}, {}},
        {"pour chemical in a tray on the floor", "pour", DevelopingTray, Chemical, PrepIn,
         {"You need to put the tray on a flat surface first."}, {},
         [] { ObjectLocation[DevelopingTray] = Rooms::Store; }},
        {"pour chemical in a tray on the desk", "pour", DevelopingTray, Chemical, PrepIn,
         {"You pour the chemical into the tray."},
         {"type DevelopingTray: 0 -> 2", "location Chemical: Carried -> in DevelopingTray", "score: 0 -> 14"},
         [] { ObjectLocation[DevelopingTray] = -CaptainsDesk; }},
    });
}

// Plays the same rule as typed commands, which proves that an ordinary "put" gives the tray the
// location that the pouring rule looks for.
TEST_F(PuzzlesSecondTest, TheTrayPutOnTheDeskTakesTheChemical) {
    EXPECT_EQ(Say("pour chemical in tray"),
              (Lines{"", "You need to put the tray on a flat surface first."}));
    EXPECT_EQ(Say("put tray on desk"), (Lines{"", "Done."}));
    EXPECT_EQ(Say("pour chemical in tray"), (Lines{"", "You pour the chemical into the tray."}));
    EXPECT_EQ(ObjectLocation[Chemical], -DevelopingTray);
    EXPECT_EQ(ObjectType[DevelopingTray], TypeOpenContainer);
    // Three commands at one point each, plus the 15 for the successful pour, make 12. The refusal
    // and the put earn nothing.
    EXPECT_EQ(Score, -3 + 15);
}

// The airlock: the inner doors on RoomExits[Rooms::Airlock][north], the outer ones on [10][south].
TEST_F(PuzzlesSecondTest, TheAirlockDoors) {
    RunCommands({
        {"push button, all shut", "push", InnerDoorButton, 0, 0, {"The inner doors slide open."},
         {"exit Airlock/north: none -> CrewDeck"}},
        {"press button after the stasis", "press", InnerDoorButton, 0, 0,
         {"The inner doors slide open."},
         {"exit Airlock/north: none -> DeadCrewDeck"},
         [] { RoomExits[Rooms::Quarters][West] = Rooms::DeadCrewDeck; }},
        {"push button, inner open", "push", InnerDoorButton, 0, 0,
         {"The inner doors close and seal tightly."},
         {"exit Airlock/north: CrewDeck -> none"},
         [] { RoomExits[Rooms::Airlock][North] = Rooms::CrewDeck; }},
        {"push button, both open", "push", InnerDoorButton, 0, 0,
         {"The inner doors close and seal tightly."},
         {"exit Airlock/north: DeadCrewDeck -> none"},
         [] {
             // With both exits open, the button must still close the inner doors and leave the
             // south exit as it is.
             RoomExits[Rooms::Airlock][North] = Rooms::DeadCrewDeck;
             RoomExits[Rooms::Airlock][South] = Rooms::OpenSpace;
         }},
        {"push button, outer open", "push", InnerDoorButton, 0, 0, {"Nothing happens."},
         {},
         [] { RoomExits[Rooms::Airlock][South] = Rooms::OpenSpace; }},
        {"pull lever, outer open", "pull", AirlockLever, 0, 0,
         {"The outer doors clang shut, and the room slowly repressurizes."},
         {"exit Airlock/south: OpenSpace -> none"},
         [] { RoomExits[Rooms::Airlock][South] = Rooms::OpenSpace; }},
        {"pull lever, suited and alone", "pull", AirlockLever, 0, 0,
         {"The outer doors burst open, and air rushes out into space..."},
         {"exit Airlock/south: none -> OpenSpace"}},
        {"pull lever, inner open onto the dead deck", "pull", AirlockLever, 0, 0,
         {"The outer doors burst open, and air rushes out into space..."},
         {"exit Airlock/south: none -> OpenSpace"},
         [] { RoomExits[Rooms::Airlock][North] = Rooms::DeadCrewDeck; }},
        {"pull lever with Cat along", "pull", AirlockLever, 0, 0,
         {"The outer doors burst open, and air rushes out into space...",
          "Cat, who is not wearing a spacesuit, bursts into pieces."},
         {"location Cat: Carried -> OutOfPlay", "exit Airlock/south: none -> OpenSpace", "score: 0 -> -51"},
         [] { ObjectLocation[Cat] = Carried; }},
        {"pull lever with Odile along", "pull", AirlockLever, 0, 0,
         {"The outer doors burst open, and air rushes out into space...",
          "Your darling Odile, who is not wearing a spacesuit, explodes."},
         {"location Odile: Carried -> UsedUp", "exit Airlock/south: none -> OpenSpace", "score: 0 -> -51"},
         [] { ObjectLocation[Odile] = Carried; }},
        {"pull key", "pull", Key, 0, 0, {"It has no effect whatsoever."}, {}},
        {"push lever", "push", AirlockLever, 0, 0, {"No no no!  You pull a lever!"},
         {}},
        {"push key", "push", Key, 0, 0, {"It has no effect whatsoever."}, {}},
    });
}

// Push and press share the answer for people, so four people and two verbs make eight commands and
// a score of -8.
TEST_F(PuzzlesSecondTest, PushingPeopleAround) {
    for (int person : {Salesman, HelmetAddict, BlissFreak, Recruiter}) {
        EXPECT_EQ(Dispatch("push", person), (Lines{"Wait 'till push comes to shove."})) << person;
        EXPECT_EQ(Dispatch("press", person), (Lines{"Wait 'till push comes to shove."})) << person;
    }
    EXPECT_EQ(Score, -8);
}

// The consequences add up, and the first death does not cut the rest short. The total is 1 for the
// command, 50 for the missing suit, 60 for the crew, 50 for Cat and 50 for Odile: 211 points lost.
TEST_F(PuzzlesSecondTest, OnePullKillsEveryoneAtOnce) {
    ObjectLocation[Spacesuit] = Carried;
    ObjectLocation[Cat] = Carried;
    ObjectLocation[Odile] = Carried;
    RoomExits[Rooms::Airlock][North] = Rooms::CrewDeck;
    TableSnapshot before = TableSnapshot::Take();
    Lines output = Dispatch("pull", AirlockLever);
    // Seven lines: one for the doors, two passages of two lines each, then one line each for Cat
    // and Odile. The size is asserted so that the indexing below cannot run past the end.
    ASSERT_EQ(output.size(), 7u);
    EXPECT_EQ(output[0], "The outer doors burst open, and air rushes out into space...");
    ExpectPassage(output, 1, 2);
    ExpectPassage(output, 3, 2);
    EXPECT_NE((output[3] + output[4]).find(" 52 "), std::string::npos) << output[3];
    EXPECT_EQ(output[5], "Cat, who is not wearing a spacesuit, bursts into pieces.");
    EXPECT_EQ(output[6], "Your darling Odile, who is not wearing a spacesuit, explodes.");
    EXPECT_EQ(before.ChangesSince(),
              (Changes{"location Odile: Carried -> UsedUp", "location Cat: Carried -> OutOfPlay",
                       "exit Airlock/south: none -> OpenSpace",
                       "score: 0 -> -211", "playing: 1 -> 0"}));
}

// Separates the two passages that the combined test prints together, and pins each one's cost: 50
// + 1 without the suit, 60 + 1 for the crew's deck. Either one alone ends the game.
TEST_F(PuzzlesSecondTest, EachAirlockDeathAlone) {
    // No suit, inner doors shut.
    ObjectLocation[Spacesuit] = Carried;
    Lines output = Dispatch("pull", AirlockLever);
    ASSERT_EQ(output.size(), 3u);
    ExpectPassage(output, 1, 2);
    EXPECT_EQ(Score, -51);
    EXPECT_FALSE(Playing);

    // Suited, inner doors open onto the crew's deck.
    Score = 0;
    Playing = true;
    ObjectLocation[Spacesuit] = Worn;
    // The first pull left the outer doors open. Without this line the second pull would only close
    // them, and nobody would die.
    RoomExits[Rooms::Airlock][South] = 0;
    RoomExits[Rooms::Airlock][North] = Rooms::CrewDeck;
    Lines deck = Dispatch("pull", AirlockLever);
    ASSERT_EQ(deck.size(), 3u);
    ExpectPassage(deck, 1, 2);
    // The two deaths must be told in different words, so one passage cannot be printed for both.
    EXPECT_NE(deck[1] + deck[2], output[1] + output[2]);
    EXPECT_EQ(Score, -61);
    EXPECT_FALSE(Playing);
}

// The button sends Quell to the same room from wherever he is, and it pays 10 - 1 = 9 on each
// press. The second round starts him in another room and uses the other verb to show that neither
// matters.
TEST_F(PuzzlesSecondTest, TheGreenButtonSendsQuellToRoomThirtyTwo) {
    for (int press = 1; press <= 2; ++press) {
        ObjectLocation[Quell] = static_cast<int16_t>(press == 1 ? Rooms::Quarters : Rooms::Shuttle);
        // Taken after Quell is placed, so the only location change listed is the one the button
        // causes.
        TableSnapshot before = TableSnapshot::Take();
        Lines output = Dispatch(press == 1 ? "press" : "push", GreenButton);
        ASSERT_EQ(output.size(), 4u);
        ExpectPassage(output, 0, 4);
        std::string passage = output[0] + output[1] + output[2] + output[3];
        // The first and last quotation marks are at different positions only if the passage holds
        // at least two, so this also fails when there is just one.
        EXPECT_NE(passage.find('"'), passage.rfind('"')) << "Mabel speaks in quotation marks";
        std::string from = press == 1 ? "Quarters" : "Shuttle";
        std::string score = press == 1 ? "0 -> 9" : "9 -> 18";
        EXPECT_EQ(before.ChangesSince(),
                  (Changes{"location Quell: " + from + " -> CatNappingPlace", "score: " + score}));
    }
}

}  // namespace

