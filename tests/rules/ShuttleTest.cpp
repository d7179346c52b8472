// The shuttle's flights: out and back, to the strange world with both companions, home with
// or without Odile, and the winning ending in the order it happens.
#include "tests/support/Harness.h"
#include "tests/support/TableSnapshot.h"

#include "actions/Verbs.h"

#include <string>
#include <vector>

namespace {

// Every flight begins with this line, whatever comes of it.
const char* const Operate = "    You operate the controls, and clumsily Nightjar responds...";
const char* const Drifting = "    You are drifting through empty space.";

// The shuttle's south exit doubles as its position: the docking bay when docked, 0 while drifting
// in space, and the Earthly landscape after a landing. The tests set that exit to start a flight
// from the place they need.
class ShuttleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlaceShipped(Quell, Rooms::Quarters);
        PlaceShipped(Odile, Rooms::OdilesMeetingPlace);
        PlaceShipped(Key, Carried);
        PlaceShipped(GreenButton, Rooms::DriveRoom);
        PlaceShipped(InstrumentPanel, Rooms::Shuttle);
        PlaceShipped(Windscreen, Rooms::Shuttle);
        PlaceShipped(Cat, Rooms::CatsQuarters);
        CurrentRoom = Rooms::Shuttle;
        RoomExits[Rooms::Shuttle][South] = Rooms::DockingBay;
        SetBlock(Blocks::Landing, {"    Through the hole you glide, and land in a meadow.",
                                   "Cows stare."});
    }
};

TEST_F(ShuttleTest, OutAndBackWithoutTheCompanions) {
    TableSnapshot start = TableSnapshot::Take();
    Lines out = Dispatch("use", InstrumentPanel);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], Operate);
    ExpectPassage(out, 1, 2);
    EXPECT_EQ(out[3], Drifting);
    // Comparing the whole list of changes also proves that nothing else moved. WithThePoint adds
    // the one point a command costs.
    EXPECT_EQ(start.ChangesSince(), WithThePoint(start, {"exit Shuttle/south: DockingBay -> none"}));
    EXPECT_EQ(Dispatch("look", Windscreen),
              (Lines{"Through the windscreen you see the blackness of space."}));

    Lines back = Dispatch("operate", InstrumentPanel);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0], Operate);
    ExpectPassage(back, 1, 2);
    // The exit is back at the docking bay and so drops out of the comparison with the start,
    // leaving one point each for "use", "look" and "operate".
    EXPECT_EQ(start.ChangesSince(), (Changes{"score: 0 -> -3"}));
}

// Both companions must be carried. Having them stand in the shuttle does not count, and neither
// does carrying just one.
TEST_F(ShuttleTest, OnlyBothCompanionsTogetherReachTheStrangeWorld) {
    struct CompanionCase {
        int cat, quell;
        bool lands;
    };
    const CompanionCase cases[] = {
        {Carried, Carried, true},
        {Carried, Rooms::Quarters, false},
        {Rooms::CatsQuarters, Carried, false},
        {Rooms::Shuttle, Rooms::Shuttle, false}};
    TableSnapshot start = TableSnapshot::Take();
    for (const CompanionCase& c : cases) {
        start.Restore();
        ObjectLocation[Cat] = static_cast<int16_t>(c.cat);
        ObjectLocation[Quell] = static_cast<int16_t>(c.quell);
        // Taken after the companions are placed, so their placing is not reported as a change made
        // by the flight.
        TableSnapshot before = TableSnapshot::Take();
        Lines output = Dispatch("use", InstrumentPanel);
        ASSERT_EQ(output.size(), c.lands ? 5u : 4u) << c.cat << " " << c.quell;
        EXPECT_EQ(output[0], Operate);
        ExpectPassage(output, 1, 2);
        if (c.lands) {
            EXPECT_EQ(Lines(output.begin() + 3, output.end()),
                      (Lines{"    Through the hole you glide, and land in a meadow.", "Cows stare."}));
            // Landing puts Quell down in the shuttle, while Cat is missing from the list and so
            // stays carried.
            EXPECT_EQ(before.ChangesSince(),
                      WithThePoint(before,
                                   {"location Quell: Carried -> Shuttle", "exit Shuttle/south: DockingBay -> EarthlyLandscape"}));
            EXPECT_EQ(Dispatch("look", Windscreen),
                      (Lines{"Through the windscreen you see an inviting, Earthly landscape."}));
        } else {
            EXPECT_EQ(output[3], Drifting) << c.cat << " " << c.quell;
            EXPECT_EQ(before.ChangesSince(), WithThePoint(before, {"exit Shuttle/south: DockingBay -> none"}));
        }
    }
}

// Take-off sends Cat to the napping place from wherever Cat is, here from the quarters, and leaves
// the shuttle drifting.
TEST_F(ShuttleTest, LeavingTheStrangeWorldSendsCatToNap) {
    RoomExits[Rooms::Shuttle][South] = Rooms::EarthlyLandscape;
    TableSnapshot before = TableSnapshot::Take();
    Lines output = Dispatch("use", InstrumentPanel);
    ASSERT_EQ(output.size(), 5u);
    EXPECT_EQ(output[0], Operate);
    ExpectPassage(output, 1, 4);
    EXPECT_EQ(before.ChangesSince(),
              WithThePoint(before, {"location Cat: CatsQuarters -> CatNappingPlace", "exit Shuttle/south: EarthlyLandscape -> none"}));
}

// An exit that is none of the three known positions stays unchanged, though the command still
// costs its point.
TEST_F(ShuttleTest, AnUnknownPositionOnlyHumsAlong) {
    RoomExits[Rooms::Shuttle][South] = Rooms::DeadCrewDeck;
    TableSnapshot before = TableSnapshot::Take();
    EXPECT_EQ(Dispatch("use", InstrumentPanel), (Lines{Operate}));
    EXPECT_EQ(before.ChangesSince(), WithThePoint(before, {}));
}

// Pressing the button moves Quell to the napping place, and the flight home depends on that. It
// starts only from the docking bay, so the first two flights are the ordinary lift-off and return,
// and the game goes on.
TEST_F(ShuttleTest, TheGreenButtonCountsOnlyOnceDocked) {
    RoomExits[Rooms::Shuttle][South] = Rooms::EarthlyLandscape;
    ObjectLocation[Odile] = Carried;
    Dispatch("press", GreenButton);
    EXPECT_EQ(ObjectLocation[Quell], Rooms::CatNappingPlace);
    Lines lifted = Dispatch("use", InstrumentPanel);
    EXPECT_EQ(lifted.size(), 5u);
    EXPECT_EQ(RoomExits[Rooms::Shuttle][South], 0);
    Lines returned = Dispatch("use", InstrumentPanel);
    EXPECT_EQ(returned.size(), 3u);
    EXPECT_EQ(RoomExits[Rooms::Shuttle][South], Rooms::DockingBay);
    EXPECT_TRUE(Playing);
}

TEST_F(ShuttleTest, FlyingHomeWithoutOdileIsLonely) {
    ObjectLocation[Quell] = Rooms::CatNappingPlace;
    // Odile must be carried to count as coming along; standing in the shuttle is not enough.
    for (int odile : {int{UsedUp}, Rooms::OdilesMeetingPlace, Rooms::Shuttle}) {
        ObjectLocation[Odile] = static_cast<int16_t>(odile);
        // Each pass ends the game and lowers the score, so both are set back before the snapshot.
        Score = 0;
        Playing = true;
        TableSnapshot before = TableSnapshot::Take();
        Lines output = Dispatch("use", InstrumentPanel);
        ASSERT_EQ(output.size(), 5u) << odile;
        EXPECT_EQ(output[0], Operate);
        ExpectPassage(output, 1, 2);
        ExpectPassage(output, 3, 2);
        EXPECT_NE((output[3] + output[4]).find(" 57"), std::string::npos) << output[3];
        // One of the 26 points is the command's usual cost, and the lonely ending takes the other
        // 25.
        EXPECT_EQ(before.ChangesSince(), (Changes{"score: 0 -> -26", "playing: 1 -> 0"}));
        EXPECT_TRUE(console.Waits.empty());
    }
}

// Records what the tables held whenever the ending stopped for the player.
class WatchingConsole : public ScriptedConsole {
public:
    using ScriptedConsole::ScriptedConsole;
    // The state is copied before the base class answers, so it is what held at the prompt, and the
    // output kept ends before the typed line is echoed.
    void ReadLine(char* buffer, int limit, bool keepInHistory) override {
        lineRoom = CurrentRoom;
        linePlaying = Playing;
        lineCat = ObjectLocation[Cat];
        lineScore = Score;
        outputBeforeLine = Output;
        ScriptedConsole::ReadLine(buffer, limit, keepInHistory);
    }
    char ReadKey() override {
        keyScore = Score;
        outputBeforeKey = Output;
        return ScriptedConsole::ReadKey();
    }
    int lineRoom = 0, lineCat = 0, lineScore = 0, keyScore = 0;
    // Starts as true so that the expected false can only come from a ReadLine that really took
    // place.
    bool linePlaying = true;
    std::string outputBeforeLine, outputBeforeKey;
};

TEST_F(ShuttleTest, TheWinningEndingInItsOrder) {
    WatchingConsole watching({"take key", "k"});
    UseConsole(watching);
    SetRoom(Rooms::Dream, "Home", {"    Green hills roll away under a real sky.", ".",
                                   "Birds argue."});
    SetBlock(Blocks::Homecoming, {"    And they lived happily ever after.", ".", "Mostly."});
    // These three lines meet the conditions for the winning flight, together with the docked
    // position from SetUp. Cat is left elsewhere to show that the ending itself brings Cat along.
    ObjectLocation[Quell] = Rooms::CatNappingPlace;
    ObjectLocation[Odile] = Carried;
    ObjectLocation[Cat] = Rooms::CatNappingPlace;
    TableSnapshot before = TableSnapshot::Take();

    // Called directly and not through Dispatch, so no command point is charged and the final 100
    // is the ending's alone.
    UseInstrumentPanel();

    Lines output = watching.OutputLines();
    // The passage and the ending fill the first 18 lines, so at least three more must follow for
    // the credits.
    ASSERT_GE(output.size(), 21u);
    EXPECT_EQ(output[0], Operate);
    ExpectPassage(output, 1, 2);
    const Lines ending = {
        "",
        Centred("Home"),
        "    Green hills roll away under a real sky.",
        "Birds argue.",
        "    Odile is standing here.",
        "    Cat is standing here.",
        "",
        ">take key",
        "",
        "    And they lived happily ever after.",
        "Mostly.",
        "",
        Centred("The End"),
        "",
        Centred("--------------------------------------------"),
    };
    EXPECT_EQ(Lines(output.begin() + 3, output.begin() + 3 + static_cast<long>(ending.size())),
              ending);

    // The line typed at the prompt did nothing; the key was not shown; the points came
    // only after the key; the credits followed.
    EXPECT_EQ(watching.lineRoom, Rooms::Dream);
    // The game is already over when the prompt appears, so "take key" is read and shown but not
    // carried out.
    EXPECT_FALSE(watching.linePlaying);
    EXPECT_EQ(watching.lineCat, Carried);
    EXPECT_EQ(watching.lineScore, 0);
    EXPECT_EQ(watching.outputBeforeLine.substr(watching.outputBeforeLine.size() - 2), "\n>");
    EXPECT_EQ(watching.keyScore, 0);
    // "The End" and its line end are eight characters; the rule of dashes is written after the
    // key.
    EXPECT_EQ(watching.outputBeforeKey.substr(watching.outputBeforeKey.size() - 8), "The End\n");
    EXPECT_EQ(watching.Waits.size(), 19u);
    EXPECT_EQ(before.ChangesSince(), (Changes{"location Cat: CatNappingPlace -> Carried", "room: Shuttle -> Dream",
                                              "score: 0 -> 100", "playing: 1 -> 0"}));
    // The watching console ends with this test, so the fixture's own console is put back before it
    // goes.
    UseConsole(console);
}

}  // namespace
