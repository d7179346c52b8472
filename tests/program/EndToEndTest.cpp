// The game program itself, run from a script in a directory of its own: what it says when its
// files are missing or damaged, quitting, and saved games that survive a restore and a
// restart, checked on screen and in the files it writes.
#include "tests/support/Harness.h"

#include <string>

namespace {

// Whether lines holds expected as one run of consecutive lines.
bool HasRun(const Lines& lines, const Lines& expected) {
    // An empty expected matches at the first position, even in empty lines, because the inner loop
    // then leaves all true.
    if (expected.size() > lines.size()) return false;
    for (size_t i = 0; i + expected.size() <= lines.size(); ++i) {
        bool all = true;
        // The scan of a start position stops at its first mismatch; i + k stays in range because
        // the outer loop only starts where the whole of expected still fits.
        for (size_t k = 0; all && k < expected.size(); ++k) all = lines[i + k] == expected[k];
        if (all) return true;
    }
    return false;
}

// SetUp builds the test world in the globals only. A test must put files into directory itself
// before it calls Run, and it can derive the expected file texts from the same globals through
// StateFileText.
class EndToEndTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetBlock(Blocks::Opening, {"    Toby Fenwick signs on."});
        SetRoom(Rooms::DeadCrewDeck, "Hangar", {"A wide hangar."});
        SetRoom(Rooms::Chapel, "Galley", {"Pans everywhere."});
        PlaceWhatTheSavesHold();
        // A negative starting score makes every saved or shown score in these tests exercise the
        // minus sign, and -5 marks a game that has just begun.
        Score = -5;
    }

    // Returns the raw output for exact comparisons and leaves the same text, split, in lines for
    // HasRun. Each call overwrites status and lines, so check them before the next run.
    std::string Run(const std::string& script) {
        std::string output = RunProgram(directory.Path(), script, status);
        lines = SplitLines(output);
        return output;
    }

    TempDirectory directory;
    // Starts at -1 so that a check for 0 cannot pass unless a run has set it.
    int status = -1;
    Lines lines;
};

TEST_F(EndToEndTest, MissingOrDamagedStartUpFilesEndTheProgramAfterTheirMessages) {
    const std::string world = WorldFileText();
    const std::string state = StateFileText();
    std::string foreignWorld = world;
    foreignWorld.insert(foreignWorld.find("\r\n"), " ");      // the header with a blank after it
    std::string foreignState = state;
    // The replacement is also 21 characters long, so only the version text differs and everything
    // behind it keeps its place.
    foreignState.replace(0, 21, "Void Moth Version 2.0");

    const std::string worldMissing = "The file \"voidmoth.dat\" is missing.\n";
    const std::string worldDamaged = "The file \"voidmoth.dat\" is corrupted or incompatable.\n";
    const std::string stateMissing = "File \"voidmoth.000\" is missing.\n";
    const std::string stateDamaged = "File \"voidmoth.000\" is corrupted or incompatable.\n";
    struct Case {
        const char* name;
        const std::string* world;   // nullptr: no file
        const std::string* state;
        std::string output;
    };
    // The two files are judged independently: a bad world file does not hide the message about the
    // state file, and the world's message comes first.
    const Case cases[] = {
        {"neither file", nullptr, nullptr, worldMissing + stateMissing},
        {"no world file", nullptr, &state, worldMissing},
        {"a foreign world file", &foreignWorld, &state, worldDamaged},
        {"a foreign world file and no state", &foreignWorld, nullptr, worldDamaged + stateMissing},
        {"no initial state", &world, nullptr, stateMissing},
        {"a foreign initial state", &world, &foreignState, stateDamaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one directory, so whatever the previous case wrote has to go first;
        // removing a file that is not there does no harm.
        std::remove(directory.File("voidmoth.dat").c_str());
        std::remove(directory.File("voidmoth.000").c_str());
        if (c.world != nullptr) directory.Write("voidmoth.dat", *c.world);
        if (c.state != nullptr) directory.Write("voidmoth.000", *c.state);
        // The script holds a full game, yet the output must be the messages alone, which shows
        // that the game never started. The exit status is 0 even then.
        std::string output = Run(Start + "quit\ny\nn\n");
        EXPECT_EQ(status, 0);
        // Without a world file, a line on standard error says where the game looked for it.
        if (c.world == nullptr) {
            const std::string looked = "voidmoth: looked for voidmoth.dat in " + directory.Path() + " and in /";
            EXPECT_EQ(output.substr(0, looked.size()), looked);
            EXPECT_EQ(output.find(".."), std::string::npos) << output;
            // Drops the extra line through its line end so that the rest can be compared exactly.
            // Without a line end, npos + 1 wraps to 0, nothing is erased and the comparison shows
            // the whole output.
            output.erase(0, output.find('\n') + 1);
        }
        EXPECT_EQ(output, c.output);
    }
}

TEST_F(EndToEndTest, QuittingOrTheEndOfTheScriptEndsTheProgram) {
    WriteFixtureFiles(directory);
    std::string output = Run(Start + "quit\ny\nn\n");
    EXPECT_EQ(status, 0);
    const std::string ending =
        "\n>quit\n\nDo you really want to quit the game?y\n\nGame Over.\n\nYou have -5 points.\n"
        "Wait until you have evolved further before playing this game again.\n\n"
        "Do you want to restart?n\n\n";
    // Must stop the test here if the output is too short: the subtraction below would wrap around
    // and substr would throw.
    ASSERT_GE(output.size(), ending.size());
    EXPECT_EQ(output.substr(output.size() - ending.size()), ending);

    // The end of the input, wherever the program waits, ends it quietly.
    const char* const scripts[] = {"", "1\n16\n", "1\n16\n\nwait\n", "1\n16\n\nquit\n",
                                   "1\n16\n\nsave\n", "1\n16\n\nsave\ns\n"};
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        Run(script);
        EXPECT_EQ(status, 0);
    }
    Run(Start + "wait\n");
    EXPECT_EQ(lines.back(), ">");
    // Two of the scripts above broke off inside the save menu, one of them at the name, and
    // neither may leave a table of saved games behind.
    EXPECT_FALSE(directory.Exists("voidmoth.tbl"));
}

TEST_F(EndToEndTest, SavedGamesKeepNegativeNumbersThroughRestoreAndRestart) {
    WriteFixtureFiles(directory);
    const std::string initial = StateFileText();
    // The score tells the states apart: -5 at the start, -6 in the saved file, -7 after the drop,
    // -6 again after the restore, -7 when the restart ends that game, and -5 in the new one.
    Run(Start + "take taxis\nsave\ns\nfirst try\ndrop taxis\nscore\nrestore\n1\nscore\n"
                  "inventory\nrestart\ny\n\n\nscore\ninventory\n");
    EXPECT_EQ(status, 0);

    // The file holds the game as it was saved: taxis carried, the pillow in the can.
    ObjectLocation[Taxis] = Carried;
    // Brings the test's own globals to the moment of the save, so that StateFileText yields the
    // file the program should have written.
    Score = -6;
    EXPECT_EQ(directory.Read("voidmoth.001"), StateFileText());
    // Checks a negative number as literal text, independently of StateFileText, which supplies the
    // expected side of the comparison above.
    EXPECT_NE(directory.Read("voidmoth.001").find("\r\n-212\r\n"), std::string::npos);
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "1\r\nfirst try\r\n");
    EXPECT_EQ(directory.Read("voidmoth.000"), initial);

    const std::string verdict = "Wait until you have evolved further before playing this game again.";
    EXPECT_TRUE(HasRun(lines, {">take taxis", "", "Ok.", "", ">save", "", "s) save new game",
                               "r) replace existing game", "c) cancel", "", "Which would you like? s",
                               "", "Enter a name for this game> first try", "", ">drop taxis"}));
    EXPECT_TRUE(HasRun(lines, {">score", "", "You have -7 points.", verdict}));
    // The restored room is shown at once. Its six-letter name stands after 37 blanks, which
    // centres it in 80 columns: 37 + 6 + 37.
    EXPECT_TRUE(HasRun(lines, {">restore", "", "1) first try", "", "c) cancel", "",
                               "Restore from which position? 1", "",
                               std::string(37, ' ') + "Hangar", "A wide hangar.", "", ">score", "",
                               "You have -6 points.", verdict, "", ">inventory", "",
                               "You are carrying:", "     taxis", "You are wearing:"}));
    // The ended game's score, then the new game's.
    EXPECT_TRUE(HasRun(lines, {">restart", "", "Do you really want to restart?y", "", "Game Over.",
                               "", "You have -7 points.", verdict, ""}));
    EXPECT_TRUE(HasRun(lines, {">score", "", "You have -5 points.", verdict, "", ">inventory", "",
                               "You are carrying:", "You are wearing:", "", ">"}));
}

TEST_F(EndToEndTest, TheMenusRefuseWhatIsNotListedAndNameTheFilesByPosition) {
    WriteFixtureFiles(directory);
    // Three saves that differ: -5 in the first, 77 in the second, and the Chapel with -1000 in the
    // third. The globals stay as the third save has them, which the comparisons at the end rely
    // on.
    directory.Write("voidmoth.001", StateFileText());
    Score = 77;
    directory.Write("voidmoth.002", StateFileText());
    CurrentRoom = Rooms::Chapel;
    Score = -1000;
    directory.Write("voidmoth.003", StateFileText());
    // The second name is empty and the lines end in a bare LF; the menu must still list three
    // positions, with the empty name as "2) ".
    directory.Write("voidmoth.tbl", "3\nalpha\n\ngamma\n");
    const std::string second = directory.Read("voidmoth.002");

    // Position 4 is refused because only three games are listed at that point; "delta" takes that
    // position later. The last two saves both follow the restore of position 3, so both hold that
    // game.
    Run(Start + "restore\n4\nrestore\n0\nrestore\nc\nsave\nS\nsave\nr\n2\nno\n"
                  "restore\n3\nscore\nsave\ns\ndelta\nsave\nr\n2\nyes\nbeta\n");
    EXPECT_EQ(status, 0);
    const Lines list{"1) alpha", "2) ", "3) gamma", "", "c) cancel", ""};
    Lines refused = list;
    refused.push_back("Restore from which position? 4");
    refused.push_back("Illegal load value.");
    EXPECT_TRUE(HasRun(lines, refused));
    // The list fills indexes 0 to 5, so index 6 is the line with the answer.
    refused[6] = "Restore from which position? 0";
    EXPECT_TRUE(HasRun(lines, refused));
    Lines cancelled = list;
    cancelled.push_back("Restore from which position? c");
    cancelled.push_back("");
    cancelled.push_back(">save");
    EXPECT_TRUE(HasRun(lines, cancelled));
    // The menu's keys are case-sensitive: a capital S saves nothing and leads back to the prompt.
    EXPECT_TRUE(HasRun(lines, {"Which would you like? S", "", "", ">save"}));
    EXPECT_TRUE(HasRun(lines, {"Save over which file? 2", "", "Change name of file? no", "",
                               ">restore"}));
    EXPECT_TRUE(HasRun(lines, {"Restore from which position? 3", "",
                               std::string(37, ' ') + "Galley", "Pans everywhere.", "", ">score",
                               "", "You have -1000 points.",
                               "Wait until you have evolved further before playing this game again."}));

    // "no" left the table alone; the new save and the renaming rewrote it.
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "4\r\nalpha\r\nbeta\r\ngamma\r\ndelta\r\n");
    EXPECT_EQ(directory.Read("voidmoth.004"), StateFileText());
    // Position 2 was overwritten with the game restored from position 3, so it now equals the new
    // fourth file and no longer the text kept in second.
    EXPECT_EQ(directory.Read("voidmoth.002"), StateFileText());
    EXPECT_NE(directory.Read("voidmoth.002"), second);
}

}  // namespace
