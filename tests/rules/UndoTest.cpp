// "undo": what it takes back and how far, and, through every walkthrough, that each command
// it takes back leaves the game exactly as a save would have written it before that command.
#include "tests/support/Harness.h"

#include "shell/Game.h"
#include "shell/Undo.h"
#include "world/StateFiles.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// ---- Undo in the command loop -------------------------------------------------------------

class UndoTest : public ThingsInTheStoreTest {
protected:
    void SetUp() override {
        ThingsInTheStoreTest::SetUp();
        SetRoom(Rooms::Store, "Galley", {"    A narrow galley."});
        SetRoom(Rooms::Street, "Corridor", {"    A corridor."});
        RoomExits[Rooms::Store][West] = Rooms::Street;
    }
};

struct UndoCase {
    const char* what;
    std::vector<const char*> commands;     // typed one after another, then "undo"
    Lines answer;                           // what "undo" writes
    int taxisAt, room, score;               // and where it leaves the taxis, the player, the score
};

TEST_F(UndoTest, TakesBackTheLastCommandThatChangedTheGame) {
    const char* const nothing = "There is nothing to take back.";
    const UndoCase cases[] = {
        {"nothing yet", {}, {"", nothing}, Rooms::Store, Rooms::Store, 10},
        {"a take, its point included", {"take taxis"}, {"", "You take back \"take taxis\"."},
         Rooms::Store, Rooms::Store, 10},
        {"a look costs a point, and is taken back", {"take taxis", "look"},
         {"", "You take back \"look\"."}, Carried, Rooms::Store, 9},
        {"a move, as typed", {"take taxis", " w "}, {"", "You take back \"w\"."}, Carried,
         Rooms::Store, 9},
        {"what changed nothing is passed over",
         {"take taxis", "wait", "score", "take rock", "z", "brief", "verbose"},
         {"", "You take back \"take taxis\"."}, Rooms::Store, Rooms::Store, 10},
        {"each object of an \"all\" at once", {"take all"}, {"", "You take back \"take all\"."},
         Rooms::Store, Rooms::Store, 10},
        {"again", {"take taxis", "drop taxis", "g"}, {"", "You take back \"g\"."}, Rooms::Store,
         Rooms::Store, 8},
        {"an undo is never itself taken back", {"take taxis", "undo"}, {"", nothing}, Rooms::Store,
         Rooms::Store, 10},
        {"undo after undo goes further back (a noun after it changes nothing)",
         {"take taxis", "w", "undo taxis"}, {"", "You take back \"take taxis\"."}, Rooms::Store,
         Rooms::Store, 10},
    };
    const GameState start = PlayState;
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayState = start;
        ForgetUndo();
        for (const char* command : c.commands) Say(command);
        EXPECT_EQ(Say("undo"), c.answer);
        EXPECT_EQ(ObjectLocation[Taxis], c.taxisAt);
        EXPECT_EQ(CurrentRoom, c.room);
        EXPECT_EQ(Score, c.score);
    }
}

TEST_F(UndoTest, ReachesBackAFixedDepthAndNoFurther) {
    // Twice the depth of commands that each cost a point: only the last ones come back.
    for (int k = 0; k < 2 * UndoDepth; ++k) Say("look");
    ASSERT_EQ(Score, 10 - 2 * UndoDepth);
    for (int k = 1; k <= UndoDepth; ++k) {
        EXPECT_EQ(Say("undo"), (Lines{"", "You take back \"look\"."}));
        EXPECT_EQ(Score, 10 - 2 * UndoDepth + k);
    }
    EXPECT_GE(UndoDepth, 20);
    EXPECT_EQ(Say("undo"), (Lines{"", "There is nothing to take back."}));
    EXPECT_EQ(Score, 10 - UndoDepth);
}

TEST_F(UndoTest, TheLiftsFloorComesBackWithTheRest) {
    LiftFloor = 16;
    Say("take taxis");
    LiftFloor = 37;     // as a seat in the lift would leave it
    Say("undo");
    EXPECT_EQ(LiftFloor, 16);
}

// ---- Undo across games and saved games ----------------------------------------------------

class UndoGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetBlock(Blocks::Opening, {"    Toby Fenwick signs on."});
        SetRoom(Rooms::Store, "Galley", {"    A narrow galley."});
        SetRoom(Rooms::Street, "Street", {"    A busy street."});
        PlaceShipped(Taxis, Rooms::Store, TypeThing);
        PlaceShipped(Player, Carried);
        CurrentRoom = Rooms::Store;
        Score = 5;
    }

    // Plays the script from the fixture files and returns the lines after the last "undo".
    Lines AfterLastUndo(std::vector<std::string> script) {
        WriteFixtureFiles(directory);
        console.Feed(std::move(script));
        try {
            StartVoidMoth();
        } catch (ScriptEnded&) {
        }
        Lines lines = console.OutputLines();
        size_t at = lines.size();
        for (size_t k = 0; k < lines.size(); ++k)
            if (lines[k] == ">undo") at = k;
        return at + 3 <= lines.size() ? Lines(lines.begin() + static_cast<long>(at + 1),
                                              lines.begin() + static_cast<long>(at + 3))
                                      : Lines{};
    }

    TempDirectory directory;
};

TEST_F(UndoGameTest, NothingIsTakenBackAcrossARestoreARestartOrAnEnding) {
    const Lines nothing{"", "There is nothing to take back."};
    struct Case {
        const char* what;
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {"a restore", {"save", "s", "voyage", "take taxis", "restore", "1"}},
        {"a restore of the game as it stands", {"take taxis", "save", "s", "voyage", "restore", "1"}},
        {"a restart", {"take taxis", "restart", "y", "", ""}},
        {"an ending a verb brings about", {"take taxis", "kill me", "y", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        console.ForgetOutput();
        std::vector<std::string> script = {"1", "16", ""};
        script.insert(script.end(), c.commands.begin(), c.commands.end());
        script.emplace_back("undo");
        EXPECT_EQ(AfterLastUndo(script), nothing);
        std::remove("voidmoth.001");
        std::remove("voidmoth.tbl");
    }
    // A saved game itself is no command: what came before it can still be taken back, and
    // the saved file is as it would be without undo.
    console.ForgetOutput();
    EXPECT_EQ(AfterLastUndo({"1", "16", "", "take taxis", "save", "s", "voyage", "undo"}),
              (Lines{"", "You take back \"take taxis\"."}));
    PlayState = {};
    LoadGameState("voidmoth.001");
    EXPECT_EQ(ObjectLocation[Taxis], Carried);
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "1\r\nvoyage\r\n");
}

// ---- Every command of the walkthroughs -----------------------------------------------------

// The game as a save writes it. The game's own save flushes every file to the disk, too
// slowly for hundreds of commands, so the test writes the same text itself; the walkthrough
// test checks once, at its end, that the two agree.
std::string SavedGame() { return StateFileText(); }

std::string SavedByTheGame() {
    char name[FileNameLength + 1];
    std::memcpy(name, StateFileName, sizeof name);
    SaveGameState("voidmoth.undo");
    std::memcpy(StateFileName, name, sizeof name);
    std::string text;
    if (std::FILE* file = std::fopen("voidmoth.undo", "rb")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

// Plays a walkthrough and, after each of its commands that changed the game, types "undo",
// checks that the game is back where it stood before the command, and types the command
// again (with whatever answers it read) so that the walkthrough goes on as written.
class UndoEveryCommand : public ScriptedConsole {
public:
    using ScriptedConsole::ScriptedConsole;

    void ReadLine(char* buffer, int limit, bool keepInHistory) override {
        if (!keepInHistory) {
            ScriptedConsole::ReadLine(buffer, limit, false);
            return;
        }
        std::string now = SavedGame();
        if (phase == Ran) {
            bool ended = Output.find("Game Over.", outputAt) != std::string::npos;
            bool restored = Input[commandAt].rfind("restore", 0) == 0;
            if (!ended && !restored && now != before) {
                undoAt = Output.size();
                Write("undo\n");
                CopyText(buffer, limit, "undo");
                phase = Undone;
                return;
            }
        } else if (phase == Undone) {
            EXPECT_EQ(now, before) << "undo after \"" << Input[commandAt] << "\"";
            EXPECT_EQ(Output.substr(undoAt), "undo\n\nYou take back \"" + Input[commandAt] +
                                                 "\".\n\n>")
                << Input[commandAt];
            ++undone;
            NextInput = commandAt;
            phase = Replayed;
            ScriptedConsole::ReadLine(buffer, limit, true);
            return;
        }
        before = now;
        commandAt = NextInput;
        outputAt = Output.size();
        phase = Ran;
        ScriptedConsole::ReadLine(buffer, limit, true);
    }

    int undone = 0;

private:
    enum { Ready, Ran, Undone, Replayed } phase = Ready;
    std::string before;         // the game before the command, as a save writes it
    size_t commandAt = 0;       // the command's line of the script
    size_t outputAt = 0;        // where its output begins
    size_t undoAt = 0;          // where the undo's echo begins
};

struct Walk {
    const char* name;
    bool takesBack;     // false: its one command ends the game, and no undo can follow it
};
void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

class UndoWalkthroughTest : public ::testing::TestWithParam<Walk> {};

TEST_P(UndoWalkthroughTest, EachUndoneCommandLeavesTheGameAsASaveBeforeItWouldHold) {
    const std::string name = GetParam().name;
    std::string script = SourceFile("tests/walkthroughs/" + name + ".in");
    std::vector<std::string> lines;
    for (size_t start = script.find('\n') + 1; start < script.size();) {
        size_t end = script.find('\n', start);
        lines.push_back(script.substr(start, end - start));
        start = end == std::string::npos ? script.size() : end + 1;
    }
    TempDirectory directory;
    directory.Write("voidmoth.dat", SourceFile("data/voidmoth.dat"));
    directory.Write("voidmoth.000", SourceFile("data/voidmoth.000"));
    ClearWorld();
    UndoEveryCommand game(lines);
    game.Output.reserve(1 << 22);
    UseConsole(game);
    try {
        StartVoidMoth();
    } catch (const ScriptEnded&) {
    }
    EXPECT_EQ(SavedGame(), SavedByTheGame());
    ScriptedConsole quiet;
    UseConsole(quiet);
    EXPECT_EQ(game.undone > 0, GetParam().takesBack);
    // Played on after every undo, the game still ends as the walkthrough does, score and all.
    Lines played = SplitLines(game.Output);
    Lines expected = SplitLines(SourceFile("tests/walkthroughs/" + name + ".out"));
    ASSERT_GE(played.size(), 7u);
    ASSERT_GE(expected.size(), 7u);
    EXPECT_EQ(Lines(played.end() - 7, played.end()), Lines(expected.end() - 7, expected.end()));
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, UndoWalkthroughTest,
                         ::testing::Values(Walk{"winning", true}, Walk{"lonely", true},
                                           Walk{"dream-helmet", true},
                                           Walk{"spacesuit-removed", true},
                                           Walk{"spacesuit-taken", true},
                                           Walk{"no-spacesuit", true}, Walk{"crew-deck", true},
                                           Walk{"poison", true}, Walk{"suicide", false},
                                           Walk{"arrest", false}, Walk{"taxi", false},
                                           Walk{"cat-betrayed", true}),
                         [](const ::testing::TestParamInfo<Walk>& param) {
                             return WalkthroughTestName(param.param.name);
                         });

}  // namespace
