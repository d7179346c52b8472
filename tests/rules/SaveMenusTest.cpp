// The save and restore menus with real files: which file each key reads or writes, when the
// table of names is rewritten, and in which order the two files are written.
#include "tests/support/Harness.h"

#include "shell/FileSaveStore.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <pthread.h>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

class SaveMenusTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlaceWhatTheSavesHold();
        Score = -3;
    }

    // Saves the tables as they stand as position k's file, under a name in the table.
    void SaveAs(int k, const char* name) {
        directory.Write("voidmoth.00" + std::to_string(k), StateFileText());
        CopyText(SaveNames[k], SaveNameLength, name);
        if (SaveCount < k) SaveCount = static_cast<int16_t>(k);
    }

    // Writes a table of names as a hand would, with bare line feeds, so that any rewrite
    // by the game (which ends its lines with CR LF) shows.
    void WriteTable(const std::string& text) { directory.Write("voidmoth.tbl", text); }

    static Lines Menu() {
        return {"", "s) save new game", "r) replace existing game", "c) cancel", ""};
    }

    TempDirectory directory;
};

TEST_F(SaveMenusTest, RestoreLoadsThePositionsFileAndShowsTheRoom) {
    SetRoom(Rooms::Chapel, "Galley", {"Pans everywhere."});
    SaveAs(1, "first");
    SaveAs(2, "");
    CurrentRoom = Rooms::Chapel;
    Score = -120;
    ObjectLocation[Taxis] = Carried;
    SaveAs(3, "third");
    CurrentRoom = Rooms::DeadCrewDeck;
    Score = 7;
    ObjectLocation[Taxis] = Rooms::DeadCrewDeck;

    Verbose = false;
    EXPECT_EQ(Say("restore", {"3"}), (Lines{"", "1) first", "2) ", "3) third", "", "c) cancel", "",
                                            "Restore from which position? 3", "", "  Galley"}));
    EXPECT_STREQ(StateFileName, "voidmoth.003");
    EXPECT_EQ(CurrentRoom, Rooms::Chapel);
    EXPECT_EQ(Score, -120);
    EXPECT_EQ(ObjectLocation[Taxis], Carried);
    EXPECT_EQ(ObjectLocation[Pillow], -PopTopCan);
    EXPECT_FALSE(Verbose);
    EXPECT_TRUE(Playing);

    Verbose = true;
    EXPECT_EQ(Say("restore", {"1"}).back(), "    There is a taxis here.");
    EXPECT_EQ(CurrentRoom, Rooms::DeadCrewDeck);
    EXPECT_EQ(Score, -3);
}

TEST_F(SaveMenusTest, RestoringAFileThatHasGoneMissingKeepsTheGame) {
    SaveCount = 2;
    CopyText(SaveNames[1], SaveNameLength, "one");
    CopyText(SaveNames[2], SaveNameLength, "two");
    Lines output = Say("restore", {"2"});
    const Lines tail(output.end() - 5, output.end());
    EXPECT_EQ(tail, (Lines{"Restore from which position? 2", "File \"voidmoth.002\" is missing.", "",
                           std::string(37, ' ') + "Room 12", "    There is a taxis here."}));
    EXPECT_EQ(CurrentRoom, Rooms::DeadCrewDeck);
    EXPECT_EQ(Score, -3);
}

TEST_F(SaveMenusTest, ANewSaveTakesTheNextPositionAndRewritesTheTable) {
    SaveAs(1, "one");
    SaveAs(2, "two");
    WriteTable("2\none\ntwo\n");
    Score = -40;
    EXPECT_EQ(Say("save", {"s", "by the airlock"}),
              Joined({Menu(), {"Which would you like? s", "",
                               "Enter a name for this game> by the airlock"}}));
    EXPECT_EQ(SaveCount, 3);
    EXPECT_STREQ(SaveNames[3], "by the airlock");
    EXPECT_EQ(directory.Read("voidmoth.003"), StateFileText());
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "3\r\none\r\ntwo\r\nby the airlock\r\n");
    EXPECT_EQ(Score, -40);

    // Names are cut to 30 characters; an empty name is a name.
    Say("save", {"s", "abcdefghijklmnopqrstuvwxyz0123456789"});
    EXPECT_STREQ(SaveNames[4], "abcdefghijklmnopqrstuvwxyz0123");
    Say("save", {"s", ""});
    EXPECT_EQ(directory.Read("voidmoth.tbl"),
              "5\r\none\r\ntwo\r\nby the airlock\r\nabcdefghijklmnopqrstuvwxyz0123\r\n\r\n");
    EXPECT_TRUE(directory.Exists("voidmoth.005"));
    EXPECT_EQ(Say("restore", {"c"})[5], "5) ");
}

TEST_F(SaveMenusTest, TheFirstSaveCreatesTheTable) {
    Say("save", {"s", "start"});
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "1\r\nstart\r\n");
    EXPECT_EQ(directory.Read("voidmoth.001"), StateFileText());
    EXPECT_FALSE(directory.Exists("voidmoth.000"));
}

TEST_F(SaveMenusTest, ReplacingWithoutRenamingRewritesOnlyTheFile) {
    SaveAs(1, "one");
    SaveAs(2, "two");
    const std::string oldFirst = directory.Read("voidmoth.001");
    WriteTable("2\none\ntwo\n");
    ObjectLocation[Taxis] = Carried;
    Score = -212;
    EXPECT_EQ(Say("save", {"r", "2", "no"}),
              Joined({Menu(), {"Which would you like? r", "", "1) one", "2) two", "", "c) cancel",
                               "", "Save over which file? 2", "", "Change name of file? no"}}));
    EXPECT_EQ(directory.Read("voidmoth.002"), StateFileText());
    EXPECT_EQ(directory.Read("voidmoth.001"), oldFirst);
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "2\none\ntwo\n");
    EXPECT_STREQ(SaveNames[2], "two");
    EXPECT_EQ(SaveCount, 2);
}

TEST_F(SaveMenusTest, ReplacingWithARenameRewritesTheTableAndTheFile) {
    SaveAs(1, "one");
    SaveAs(2, "two");
    WriteTable("2\none\ntwo\n");
    ObjectLocation[Taxis] = Carried;
    const Lines output = Say("save", {"r", "2", "yes", "renamed"});
    const Lines tail(output.end() - 5, output.end());
    EXPECT_EQ(tail, (Lines{"Save over which file? 2", "", "Change name of file? yes", "",
                           "Enter a name for this game> renamed"}));
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "2\r\none\r\nrenamed\r\n");
    EXPECT_EQ(directory.Read("voidmoth.002"), StateFileText());
    EXPECT_EQ(SaveCount, 2);
}

TEST_F(SaveMenusTest, ReplaceRefusesPositionsNotInUse) {
    SaveAs(1, "one");
    SaveAs(2, "two");
    WriteTable("2\none\ntwo\n");
    for (const char* key : {"3", "0", "C", ""}) {
        SCOPED_TRACE(key);
        Lines output = Say("save", {"r", key});
        EXPECT_EQ(output.back(), "Illegal save value.");
        EXPECT_EQ(console.NextInput, console.Input.size());
    }
    EXPECT_EQ(Say("save", {"r", "c"}).back(), "Save over which file? c");
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "2\none\ntwo\n");
    EXPECT_FALSE(directory.Exists("voidmoth.003"));
}

// Index of the first line that mentions text, or the number of lines.
size_t LineMentioning(const Lines& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return lines.size();
}

TEST_F(SaveMenusTest, ASaveTakesItsPositionAndNameOnlyWhenEveryFileOfItWasWritten) {
    // Directories standing where the files or their temporary files belong make a write fail:
    // while the state file is written, while the table is, or when the table's new file is
    // renamed into place after the state file's. Whichever fails, the save takes no position,
    // renames no game, and every file is as it was, an unlisted file of the position included.
    SaveAs(1, "one");
    WriteTable("1\none\n");
    struct Obstacle {
        const char* what;
        const char* directory;              // made where a file of the save belongs
        std::vector<std::string> answers;
        const char* failed;                 // the file the game says it could not write
        const char* leftover = nullptr;     // a file of no position, there before
    };
    const Obstacle cases[] = {
        {"a new save's file", "voidmoth.002", {"s", "two"}, "voidmoth.002"},
        {"a new save's table being written", "voidmoth.tbl.tmp", {"s", "two"}, "voidmoth.tbl", "voidmoth.002"},
        {"a new save's table put in place", "voidmoth.tbl", {"s", "two"}, "voidmoth.tbl"},
        {"a new save's table put in place over an unlisted file", "voidmoth.tbl", {"s", "two"}, "voidmoth.tbl",
         "voidmoth.002"},
        {"a renaming's file", "voidmoth.001.tmp", {"r", "1", "y", "first"}, "voidmoth.001"},
        {"a renaming's table being written", "voidmoth.tbl.tmp", {"r", "1", "y", "first"}, "voidmoth.tbl"},
        {"a renaming's table put in place", "voidmoth.tbl", {"r", "1", "y", "first"}, "voidmoth.tbl"},
    };
    Score = -40;
    for (const Obstacle& obstacle : cases) {
        SCOPED_TRACE(obstacle.what);
        if (obstacle.leftover != nullptr) directory.Write(obstacle.leftover, "a game of no position\r\n");
        if (std::string(obstacle.directory) == "voidmoth.tbl") std::filesystem::remove(directory.File("voidmoth.tbl"));
        std::filesystem::create_directory(directory.File(obstacle.directory));
        const auto before = directory.Contents();
        Lines output = Say("save", obstacle.answers);
        EXPECT_EQ(output.back(), std::string("Could not write \"") + obstacle.failed + "\".");
        EXPECT_EQ(LineMentioning(output, "Could not"), output.size() - 1);
        EXPECT_EQ(directory.Contents(), before);
        EXPECT_EQ(SaveCount, 1);
        EXPECT_STREQ(SaveNames[1], "one");
        EXPECT_STREQ(SaveNames[2], "");
        std::filesystem::remove(directory.File(obstacle.directory));
        if (obstacle.leftover != nullptr) std::filesystem::remove(directory.File(obstacle.leftover));
        WriteTable("1\none\n");
    }
    EXPECT_EQ(Say("restore", {"c"}), (Lines{"", "1) one", "", "c) cancel", "", "Restore from which position? c"}));

    // With nothing in the way the same saves are written whole.
    Say("save", {"r", "1", "y", "first"});
    Say("save", {"s", "two"});
    EXPECT_EQ(directory.Contents(), (std::map<std::string, std::string>{{"voidmoth.001", StateFileText()},
                                                                        {"voidmoth.002", StateFileText()},
                                                                        {"voidmoth.tbl", "2\r\nfirst\r\ntwo\r\n"}}));
}

// The store of a save directory that other games share, installed for one test.
class SharedDirectory {
public:
    explicit SharedDirectory(int patience = 10000) : store(patience) { UseSaveStore(store); }
    ~SharedDirectory() { UseSaveStore(before); }
    SharedDirectory(const SharedDirectory&) = delete;
    SharedDirectory& operator=(const SharedDirectory&) = delete;

private:
    SaveStore& before = Saves();
    FileSaveStore store;
};

TEST_F(SaveMenusTest, ASharedDirectoryIsReadAfreshWhenAMenuOpens) {
    SharedDirectory shared;
    SaveAs(1, "mine");
    WriteTable("1\nmine\n");
    // Another game renames the first position and adds a second.
    SaveAs(2, "theirs");
    WriteTable("2\nrenamed\ntheirs\n");
    SaveCount = 1;
    EXPECT_EQ(Say("restore", {"c"}), (Lines{"", "1) renamed", "2) theirs", "", "c) cancel", "",
                                            "Restore from which position? c"}));
    Say("save", {"s", "third"});
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "3\r\nrenamed\r\ntheirs\r\nthird\r\n");
    EXPECT_EQ(directory.Read("voidmoth.003"), StateFileText());
}

TEST_F(SaveMenusTest, ASaveThatCannotLockTheDirectoryWritesNothing) {
    SharedDirectory shared;
    directory.Write("elsewhere", "");
    std::filesystem::create_symlink(directory.File("elsewhere"), directory.File("voidmoth.lck"));
    EXPECT_EQ(Say("save", {"s", "first"}).back(), "Could not lock \"voidmoth.lck\".");
    EXPECT_EQ(Say("save", {"r", "c"}).back(), "Save over which file? c");
    EXPECT_FALSE(directory.Exists("voidmoth.001"));
    EXPECT_FALSE(directory.Exists("voidmoth.tbl"));
    EXPECT_EQ(SaveCount, 0);

    // The lock file is the game's own once nothing else stands under its name.
    std::filesystem::remove(directory.File("voidmoth.lck"));
    Say("save", {"s", "first"});
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "1\r\nfirst\r\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(directory.File("voidmoth.lck")));
    EXPECT_EQ(directory.Read("elsewhere"), "");
}

TEST_F(SaveMenusTest, ASaveWhileAnotherGameHoldsTheLockSaysSoAndWritesNothing) {
    SharedDirectory shared(20);
    int held = open(directory.File("voidmoth.lck").c_str(), O_RDWR | O_CREAT, 0666);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    EXPECT_EQ(Say("save", {"s", "first"}).back(),
              "Could not lock \"voidmoth.lck\": another game (process " + std::to_string(getpid()) +
                  ") is saving; try again.");
    EXPECT_FALSE(directory.Exists("voidmoth.001"));
    EXPECT_FALSE(directory.Exists("voidmoth.tbl"));
    close(held);
    Say("save", {"s", "first"});
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "1\r\nfirst\r\n");
}

TEST_F(SaveMenusTest, ASaveSweepsAwayTheTemporaryFilesOfGamesThatHaveEnded) {
    SharedDirectory shared;
    pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const std::string endedGame = std::to_string(ended), runningGame = std::to_string(getpid());
    const std::string partial = "Void Moth Version 2.1\r\n3\r\n";
    struct Planted {
        std::string name;
        bool kept;
        bool old = false;       // last written long before this game began
    };
    const Planted planted[] = {
        {"voidmoth.003." + endedGame + ".tmp", false},
        {"voidmoth.tbl." + endedGame + ".tmp", false},
        {"voidmoth.001.old." + endedGame + ".tmp", false},
        {"voidmoth.002." + runningGame + ".tmp", false, true},     // its number taken by a later game
        {"voidmoth.002." + runningGame + ".tmp.", true},
        {"voidmoth.001." + runningGame + ".tmp", true},
        {"voidmoth.005.tmp", true},
        {"voidmoth." + endedGame + ".tmp", true},
        {"precious." + endedGame + ".tmp", true},
    };
    for (const Planted& file : planted) {
        directory.Write(file.name, partial);
        if (file.old)
            std::filesystem::last_write_time(directory.File(file.name),
                                             std::filesystem::last_write_time(directory.File(file.name)) -
                                                 std::chrono::hours(24 * 365 * 30));
    }
    std::filesystem::create_directory(directory.File("voidmoth.004." + endedGame + ".tmp"));
    Say("save", {"s", "first"});
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "1\r\nfirst\r\n");
    for (const Planted& file : planted) EXPECT_EQ(directory.Exists(file.name), file.kept) << file.name;
    EXPECT_TRUE(directory.Exists("voidmoth.004." + endedGame + ".tmp"));
}

// Whether the save had taken its position when the hang-up was let in: -1 while none came.
volatile sig_atomic_t SavedWhenHungUp = -1;

void NoteTheSaveAtHangUp(int) {
    struct stat found;
    SavedWhenHungUp = stat("voidmoth.001", &found) == 0 && lstat("voidmoth.tbl", &found) == 0 && S_ISREG(found.st_mode);
}

// The call the thread numbered game is in the middle of, as the system shows it (its number,
// then its arguments); empty when it cannot be told.
std::string CallOf(pid_t game) {
    char name[64], call[32] = "";
    std::snprintf(name, sizeof name, "/proc/self/task/%d/syscall", static_cast<int>(game));
    int file = open(name, O_RDONLY);
    ssize_t length = file < 0 ? -1 : read(file, call, sizeof call - 1);
    if (file >= 0) close(file);
    return length > 0 ? std::string(call, static_cast<size_t>(length)) : "";
}

// Whether the thread numbered game sleeps in a reading, with nothing left in the pipe that
// leads to it.
bool WaitsInARead(pid_t game, int pipe) {
    int left = -1;
    if (ioctl(pipe, FIONREAD, &left) != 0 || left != 0) return false;
    char name[64], status[512] = "";
    std::snprintf(name, sizeof name, "/proc/self/task/%d/stat", static_cast<int>(game));
    int file = open(name, O_RDONLY);
    ssize_t length = file < 0 ? -1 : read(file, status, sizeof status - 1);
    if (file >= 0) close(file);
    const char* state = length > 0 ? std::strrchr(status, ')') : nullptr;
    return state != nullptr && state[1] == ' ' && state[2] == 'S' &&
           CallOf(game).starts_with(std::to_string(SYS_read) + " ");
}

TEST_F(SaveMenusTest, AHangUpThatComesDuringASaveWaitsUntilTheSaveIsWhole) {
    if (CallOf(gettid()).empty()) GTEST_SKIP() << "the system does not show a thread's call";
    SharedDirectory shared;
    // The table is a pipe here, so that the save waits at its second reading of the table, the
    // one under the lock; the hang-up comes then.
    ASSERT_EQ(mkfifo("voidmoth.tbl", 0666), 0);
    struct sigaction noting = {}, before = {};
    noting.sa_handler = NoteTheSaveAtHangUp;
    sigaction(SIGHUP, &noting, &before);
    SavedWhenHungUp = -1;
    const pthread_t game = pthread_self();
    const pid_t gameThread = gettid();
    const std::string table = directory.File("voidmoth.tbl");
    std::thread hangingUp([&] {
        // One pipe serves both readings: the game takes the first one's line and lets go of
        // it; once it waits in the second, the hang-up comes, then that one's line.
        int pipe = open(table.c_str(), O_WRONLY);       // once the game opens it to read
        if (pipe < 0 || write(pipe, "0\n", 2) != 2) std::abort();
        while (!WaitsInARead(gameThread, pipe)) std::this_thread::yield();
        pthread_kill(game, SIGHUP);
        if (write(pipe, "0\n", 2) != 2) std::abort();
        close(pipe);
    });
    Lines said = Say("save", {"s", "first"});
    hangingUp.join();
    sigaction(SIGHUP, &before, nullptr);
    EXPECT_EQ(said.back(), "Enter a name for this game> first");
    EXPECT_EQ(SavedWhenHungUp, 1);
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "1\r\nfirst\r\n");
}

TEST_F(SaveMenusTest, WithNinePositionsInUseANameTypedAheadIsNoCommand) {
    for (int k = 1; k <= SaveSlots; ++k) SaveAs(k, "slot");
    const std::string ninth = directory.Read("voidmoth.009");
    // The name meant for a new save answers the replace's question, as a key; nothing is
    // written and nothing of it reaches the command line.
    Lines output = Say("save", {"s", "final flight"});
    const Lines tail(output.end() - 3, output.end());
    EXPECT_EQ(tail, (Lines{"", "Save over which file? f", "Illegal save value."}));
    EXPECT_EQ(console.NextInput, console.Input.size());
    EXPECT_FALSE(directory.Exists("voidmoth.tbl"));

    Score = -77;
    Say("save", {"s", "9", "yes", "final flight"});
    EXPECT_STREQ(SaveNames[9], "final flight");
    EXPECT_EQ(directory.Read("voidmoth.009"), StateFileText());
    EXPECT_NE(directory.Read("voidmoth.009"), ninth);
}

}  // namespace
