// The game program against an unfriendly world: damaged saved games, values that would break
// the world, saves that cannot be written (a read-only directory, a file-size limit, names taken
// by directories or links) and output that cannot be written. A damaged file is refused whole;
// a failed save leaves every file as it was and takes no position.
#include "tests/support/Harness.h"

#include "world/StateFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    std::string output;     // standard output
    std::string errors;     // standard error
    int status = -1;
};

// Runs build/voidmoth in directory with input on its standard input. before is shell text put
// in front of the program (a limit, a change of privileges); output redirects its standard
// output (empty: it is captured).
Outcome RunGame(const std::string& directory, const std::string& input, const std::string& before = "",
                const std::string& output = "") {
    char inputName[] = "/tmp/voidmoth-input-XXXXXX";
    char errorName[] = "/tmp/voidmoth-errors-XXXXXX";
    int inputFile = mkstemp(inputName);
    int errorFile = mkstemp(errorName);
    if (inputFile < 0 || errorFile < 0) std::abort();
    if (write(inputFile, input.data(), input.size()) != static_cast<ssize_t>(input.size())) std::abort();
    close(inputFile);
    close(errorFile);
    std::string command = "cd '" + directory + "' && " + before + " '" + ProgramUnderTest() + "' < '" + inputName +
                          "' 2> '" + errorName + "'" + (output.empty() ? "" : " > " + output);
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) outcome.output.append(chunk, n);
    int raw = pclose(pipe);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (FILE* errors = std::fopen(errorName, "rb")) {
        while ((n = std::fread(chunk, 1, sizeof chunk, errors)) > 0) outcome.errors.append(chunk, n);
        std::fclose(errors);
    }
    std::remove(inputName);
    std::remove(errorName);
    return outcome;
}

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class SaveFaultsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetRoom(Rooms::DeadCrewDeck, "Hangar", {"A wide hangar."});
        PlaceWhatTheSavesHold();
        RoomExits[Rooms::DeadCrewDeck][North] = Rooms::Chapel;
        Score = -5;
        WriteFixtureFiles(directory);
    }

    // A game saved by the program itself as position 1, named "first".
    void SaveFirstGame() {
        Outcome made = RunGame(directory.Path(), Start + "take taxis\nsave\ns\nfirst\n");
        ASSERT_EQ(made.status, 0);
        ASSERT_EQ(directory.Read("voidmoth.tbl"), "1\r\nfirst\r\n");
        ASSERT_TRUE(directory.Exists("voidmoth.001"));
    }

    TempDirectory directory;
};

TEST_F(SaveFaultsTest, EveryTruncationOfARealSaveIsRefusedWhole) {
    SaveFirstGame();
    const std::string save = directory.Read("voidmoth.001");
    const GameState before = PlayState;
    LoadGameState("voidmoth.001");
    const GameState saved = PlayState;
    ASSERT_FALSE(saved == before);
    // Only a cut within the line end of the last line leaves the whole file.
    const size_t lastLineEnd = save.size() - 2;
    for (size_t length = 0; length < save.size(); ++length) {
        SCOPED_TRACE(length);
        directory.Write("voidmoth.002", save.substr(0, length));
        PlayState = before;
        console.ForgetOutput();
        LoadGameState("voidmoth.002");
        if (length >= lastLineEnd) {
            ASSERT_EQ(console.OutputLines(), Lines{});
            ASSERT_TRUE(PlayState == saved);
        } else {
            ASSERT_EQ(console.OutputLines(), Lines{"File \"voidmoth.002\" is corrupted or incompatable."});
            ASSERT_TRUE(PlayState == before);
        }
    }

    // The program itself, cut in the middle of the objects: restore refuses it and the game
    // goes on as it was.
    directory.Write("voidmoth.001", save.substr(0, save.size() / 2));
    Outcome run = RunGame(directory.Path(), Start + "score\nrestore\n1\nscore\n");
    EXPECT_TRUE(Mentions(run.output, "Restore from which position? 1\nFile \"voidmoth.001\" is corrupted or "
                                     "incompatable.\n\n" + std::string(37, ' ') + "Hangar\n"));
    EXPECT_EQ(Count(run.output, "You have -5 points."), 2u);
}

TEST_F(SaveFaultsTest, ValuesThatWouldBreakTheWorldAreRefusedAtRestoreAndAtStartUp) {
    struct Value {
        const char* what;
        size_t line;
        std::string text;
    };
    const Value cases[] = {
        {"room far beyond the rooms", 2, "32767"},
        {"negative room", 2, "-160"},
        {"the room after the last", 2, std::to_string(RoomCount + 1)},
        {"an exit beyond the rooms", ExitLine(Rooms::DeadCrewDeck, North), "32767"},
        {"a location that is no encoding", LocationLine(Taxis), "-490"},
        {"an object inside itself", LocationLine(PopTopCan), std::to_string(-PopTopCan)},
    };
    const std::string state = StateFileText();
    for (const Value& value : cases) {
        SCOPED_TRACE(value.what);
        // The file's lines, numbered from 1.
        std::string damaged;
        size_t start = 0;
        for (size_t line = 1; start < state.size(); ++line) {
            size_t end = state.find("\r\n", start);
            damaged += (line == value.line ? value.text : state.substr(start, end - start)) + "\r\n";
            start = end + 2;
        }
        ASSERT_NE(damaged, state);

        directory.Write("voidmoth.001", damaged);
        directory.Write("voidmoth.tbl", "1\r\ndamaged\r\n");
        Outcome run = RunGame(directory.Path(), Start + "restore\n1\nn\nscore\nsave\nr\n1\nno\n");
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(Mentions(run.output, "Restore from which position? 1\nFile \"voidmoth.001\" is corrupted or "
                                         "incompatable.\n\n" + std::string(37, ' ') + "Hangar\n"));
        EXPECT_TRUE(Mentions(run.output, ">n\n\n" + std::string(37, ' ') + "Room 14\n"));
        EXPECT_TRUE(Mentions(run.output, ">score\n\nYou have -5 points."));
        // What is saved next is the game as it was played, which keeps the world whole.
        PlayState = GameState{};
        console.ForgetOutput();
        LoadGameState("voidmoth.001");
        EXPECT_EQ(console.OutputLines(), Lines{});
        EXPECT_EQ(CurrentRoom, Rooms::Chapel);

        directory.Write("voidmoth.000", damaged);
        run = RunGame(directory.Path(), Start + "score\n");
        EXPECT_EQ(run.output, "File \"voidmoth.000\" is corrupted or incompatable.\n");
        EXPECT_EQ(run.status, 0);
        directory.Write("voidmoth.000", state);
    }
}

TEST_F(SaveFaultsTest, ASaveThatCannotBeWrittenLeavesEveryFileAsItWasAndTakesNoPosition) {
    SaveFirstGame();
    // Run as the super-user, the game is kept from writing to a read-only directory by taking
    // away its power to override permissions.
    const std::string unprivileged = geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search --" : "";
    struct Obstacle {
        const char* what;
        std::string before;                                 // shell text before the program
        void (*place)(const TempDirectory&);
    };
    // The game writes its temporary files under names of its own, "voidmoth.001.<its process
    // number>.tmp"; the shell that starts it plants things there before it becomes the game.
    const Obstacle cases[] = {
        {"a read-only directory", unprivileged,
         [](const TempDirectory& d) { fs::permissions(d.Path(), fs::perms::owner_write, fs::perm_options::remove); }},
        {"a file-size limit", "ulimit -f 1;", [](const TempDirectory&) {}},
        {"names taken by directories", "mkdir voidmoth.001.$$.tmp && exec",
         [](const TempDirectory& d) { fs::create_directory(d.File("voidmoth.002")); }},
        {"links planted under the temporary names",
         "ln -s precious voidmoth.002.$$.tmp && ln -s precious voidmoth.001.$$.tmp && exec",
         [](const TempDirectory& d) { d.Write("precious", "not a saved game\n"); }},
    };
    const std::string save = directory.Read("voidmoth.001");
    for (const Obstacle& obstacle : cases) {
        SCOPED_TRACE(obstacle.what);
        obstacle.place(directory);
        auto before = directory.Contents();
        Outcome run = RunGame(directory.Path(), Start + "drop taxis\nsave\ns\nsecond\nsave\nr\n1\nno\nrestore\nc\n",
                              obstacle.before);
        fs::permissions(directory.Path(), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(Mentions(run.output, "Enter a name for this game> second\nCould not write \"voidmoth.002\".\n"));
        EXPECT_TRUE(Mentions(run.output, "Change name of file? no\nCould not write \"voidmoth.001\".\n"));
        EXPECT_TRUE(Mentions(run.output, ">restore\n\n1) first\n\nc) cancel\n"));
        // Nothing changed but what the shell planted.
        auto after = directory.Contents();
        for (auto planted = after.begin(); planted != after.end();) {
            bool temporary = planted->first.ends_with(".tmp");
            if (temporary) fs::remove(directory.File(planted->first));
            planted = temporary ? after.erase(planted) : std::next(planted);
        }
        EXPECT_EQ(after, before);
        EXPECT_EQ(directory.Read("voidmoth.001"), save);

        for (const char* name : {"precious", "voidmoth.002"}) fs::remove(directory.File(name));
    }
}

TEST_F(SaveFaultsTest, AnotherGamesTemporaryFilesAreLeftAlone) {
    SaveFirstGame();
    // What two other games are in the middle of writing: one of this edition, one of an
    // edition that named its temporary files after the file alone.
    const std::string partial = "Void Moth Version 2.1\r\n3\r\n";
    for (const char* name : {"voidmoth.001.tmp", "voidmoth.001.1.tmp", "voidmoth.002.tmp", "voidmoth.tbl.tmp"})
        directory.Write(name, partial);
    Outcome run = RunGame(directory.Path(), Start + "save\nr\n1\nyes\nagain\nsave\ns\nsecond\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(Mentions(run.output, "Could not"));
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "2\r\nagain\r\nsecond\r\n");
    EXPECT_EQ(directory.Read("voidmoth.002"), StateFileText());
    for (const char* name : {"voidmoth.001.tmp", "voidmoth.001.1.tmp", "voidmoth.002.tmp", "voidmoth.tbl.tmp"})
        EXPECT_EQ(directory.Read(name), partial) << name;
}

TEST_F(SaveFaultsTest, OutputThatCannotBeWrittenEndsTheGameWithStatusOne) {
    ASSERT_TRUE(fs::exists("/dev/full"));
    for (const char* script : {"look\nquit\ny\nn\n", "look\n"}) {
        SCOPED_TRACE(script);
        Outcome run = RunGame(directory.Path(), Start + script, "", "/dev/full");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, "voidmoth: the game's output could not be written\n");
    }
    // The end of the input on output that is written keeps status 0.
    EXPECT_EQ(RunGame(directory.Path(), Start + "look\n", "", "/dev/null").status, 0);
}

}  // namespace
