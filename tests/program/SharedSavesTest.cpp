// Several games sharing one save directory, as they do once the game is installed: two games
// whose menus and saves interleave step by step, and a crowd of games saving at once. Whatever
// the order, no saved game is lost, and none is replaced that its player did not choose.
#include "tests/support/Harness.h"

#include "world/StateFiles.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What the saved games hold: the taxis, which game A picks up and no other game does.
// The score of the games saved before a case begins.
constexpr int SetUpScore = 99;

// The game program started in a directory, fed its input a piece at a time.
class RunningGame {
public:
    explicit RunningGame(const std::string& directory) {
        int input[2], shown[2];
        if (pipe(input) != 0 || pipe(shown) != 0) std::abort();
        process = fork();
        if (process < 0) std::abort();
        if (process == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(shown[1], STDOUT_FILENO);
            dup2(shown[1], STDERR_FILENO);
            close(input[0]), close(input[1]), close(shown[0]), close(shown[1]);
            if (chdir(directory.c_str()) == 0) execl(ProgramUnderTest(), ProgramUnderTest(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(input[0]);
        close(shown[1]);
        toGame = input[1];
        fromGame = shown[0];
    }
    ~RunningGame() {
        if (process > 0) {
            kill(process, SIGKILL);
            Finish();
        }
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    void Send(const std::string& lines) {
        if (write(toGame, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) std::abort();
    }

    // Reads what the game shows until text appears after what was waited for before; false
    // when it does not within a few seconds (the game then waits for something else).
    bool WaitFor(const std::string& text) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            size_t found = output.find(text, seen);
            if (found != std::string::npos) {
                seen = found + text.size();
                return true;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready = {fromGame, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0 || !ReadSome()) return false;
        }
    }

    // Ends the input, reads the rest of what the game shows and returns its exit status.
    int Finish() {
        if (toGame >= 0) close(toGame);
        toGame = -1;
        while (ReadSome()) {}
        close(fromGame);
        int raw = 0;
        waitpid(process, &raw, 0);
        process = -1;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    std::string output;

private:
    bool ReadSome() {
        char chunk[4096];
        ssize_t n = read(fromGame, chunk, sizeof chunk);
        if (n <= 0) return false;
        output.append(chunk, static_cast<size_t>(n));
        return true;
    }

    pid_t process = -1;
    int toGame = -1, fromGame = -1;
    size_t seen = 0;
};

// The files' lines, numbered from 1.
std::string FileLine(const std::string& text, size_t number) {
    size_t start = 0;
    for (size_t line = 1; line < number && start != std::string::npos; ++line) {
        start = text.find("\r\n", start);
        if (start != std::string::npos) start += 2;
    }
    if (start == std::string::npos) return "";
    return text.substr(start, text.find("\r\n", start) - start);
}

class SharedSavesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetRoom(Rooms::DeadCrewDeck, "Hangar", {"A wide hangar."});
        PlaceShipped(Taxis, Rooms::DeadCrewDeck, TypeThing);
        CurrentRoom = Rooms::DeadCrewDeck;
        Score = -5;
        WriteFixtureFiles(directory);
    }

    // Saved games already there when the games start, as the game itself writes them.
    void SaveBefore(const std::vector<std::string>& names) {
        if (names.empty()) return;
        const int16_t score = Score;
        Score = SetUpScore;
        std::string table = std::to_string(names.size()) + "\r\n";
        for (size_t k = 1; k <= names.size(); ++k) {
            directory.Write("voidmoth.00" + std::to_string(k), StateFileText());
            table += names[k - 1] + "\r\n";
        }
        directory.Write("voidmoth.tbl", table);
        Score = score;
    }

    // Whose game each position's file holds, a letter a position: A (it carries the taxis), B,
    // or S (saved before the case began); "-" for a position without a file.
    std::string Owners() const {
        std::string owners;
        for (int k = 1; k <= SaveSlots; ++k) {
            std::string name = "voidmoth.00" + std::to_string(k);
            if (!directory.Exists(name)) break;
            std::string text = directory.Read(name);
            bool carried = FileLine(text, 3 * Taxis + 2) == std::to_string(Carried);
            owners += carried ? 'A' : FileLine(text, 3) == std::to_string(SetUpScore) ? 'S' : 'B';
        }
        return owners;
    }

    // No temporary file is left behind.
    void ExpectNoTemporaryFiles() const {
        for (const auto& entry : fs::directory_iterator(directory.Path()))
            EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
    }

    TempDirectory directory;
};

TEST_F(SharedSavesTest, TwoGamesWhoseSavesInterleaveLoseNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> before;    // the saved games there at the start
        std::string first;                  // what game A is given first
        std::string waitsAt;                // the question game A then waits at
        std::string other;                  // the whole of game B, run meanwhile
        std::string rest;                   // what game A is given then
        std::vector<std::string> shown;     // what game A shows after that, in order
        std::string table;                  // voidmoth.tbl at the end
        std::string owners;                 // whose game each position holds
    };
    const std::string eight = "9\r\ns1\r\ns2\r\ns3\r\ns4\r\ns5\r\ns6\r\ns7\r\ns8\r\n";
    const Case cases[] = {
        {"new save / new save", {}, "save\ns\n", "Enter a name for this game> ", "save\ns\nbeta\n",
         "alpha\nrestore\nc\n", {"> alpha\n", "1) beta\n2) alpha\n"}, "2\r\nbeta\r\nalpha\r\n", "BA"},
        {"new save / rename", {"old"}, "save\ns\n", "Enter a name for this game> ", "save\nr\n1\nyes\nrenamed\n",
         "alpha\n", {}, "2\r\nrenamed\r\nalpha\r\n", "BA"},
        {"rename / new save", {"old"}, "save\nr\n1\nyes\n", "Enter a name for this game> ", "save\ns\nbeta\n",
         "renamed\nrestore\nc\n", {"1) renamed\n2) beta\n"}, "2\r\nrenamed\r\nbeta\r\n", "AB"},
        {"restore menu opened before the other's save", {"old"}, "restore\n", "Restore from which position? ",
         "save\ns\nbeta\n", "2\nrestore\n2\n",
         {"Restore from which position? 2\nIllegal load value.\n", "1) old\n2) beta\n",
          "Restore from which position? 2\n\n"},
         "2\r\nold\r\nbeta\r\n", "SB"},
        {"replace / replace of the same position", {"old"}, "save\nr\n1\n", "Change name of file? ",
         "save\nr\n1\nno\n", "no\n1\nno\n",
         {"Change name of file? no\nAnother game has just saved over position 1; choose again.\n\n1) old\n",
          "Save over which file? 1\n\nChange name of file? no\n"},
         "1\r\nold\r\n", "A"},
        {"replace / rename of the same position", {"old", "other"}, "save\nr\n2\n", "Change name of file? ",
         "save\nr\n2\nyes\ntheirs\n", "yes\nmine\n2\nno\n",
         {"Another game has just saved over position 2; choose again.\n\n1) old\n2) theirs\n"},
         "2\r\nold\r\ntheirs\r\n", "SA"},
        {"replace / a new save elsewhere", {"old"}, "save\nr\n1\n", "Change name of file? ", "save\ns\nbeta\n",
         "yes\nmine\n", {}, "2\r\nmine\r\nbeta\r\n", "AB"},
        {"all nine in use", {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8"}, "save\ns\n",
         "Enter a name for this game> ", "save\ns\nninth\n", "alpha\n1\nno\n",
         {"> alpha\nAll nine positions are in use: replace one of them instead.\n\n1) s1\n", "9) ninth\n",
          "Save over which file? 1\n\nChange name of file? no\n"},
         eight + "ninth\r\n", "ASSSSSSSB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 1; k <= SaveSlots; ++k) fs::remove(directory.File("voidmoth.00" + std::to_string(k)));
        fs::remove(directory.File("voidmoth.tbl"));
        SaveBefore(c.before);

        RunningGame a(directory.Path());
        a.Send(Start + "take taxis\n" + c.first);
        ASSERT_TRUE(a.WaitFor(c.waitsAt)) << a.output;
        int status = -1;
        std::string other = RunProgram(directory.Path(), Start + c.other, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(other.find("Could not"), std::string::npos) << other;
        a.Send(c.rest);
        EXPECT_EQ(a.Finish(), 0);
        size_t at = 0;
        for (const std::string& text : c.shown) {
            at = a.output.find(text, at);
            ASSERT_NE(at, std::string::npos) << text << "\nin\n" << a.output;
        }
        EXPECT_EQ(a.output.find("Could not"), std::string::npos) << a.output;
        EXPECT_EQ(directory.Read("voidmoth.tbl"), c.table);
        EXPECT_EQ(Owners(), c.owners);
        ExpectNoTemporaryFiles();
    }
}

TEST_F(SharedSavesTest, ACrowdOfGamesSavingAtOnceKeepsEveryNewSaveOrSaysWhyNot) {
    // More games than positions, each making one new save and then replacing the first
    // position over and over, all at once. Nine of the new saves take the nine positions;
    // every other game is told that all nine are in use.
    constexpr int Games = 11, Replacements = 6, Rounds = 3;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        for (const auto& entry : fs::directory_iterator(directory.Path()))
            if (entry.path().filename().string().starts_with("voidmoth.") &&
                entry.path().filename() != "voidmoth.dat" && entry.path().filename() != "voidmoth.000")
                fs::remove(entry.path());
        std::vector<pid_t> games;
        for (int g = 0; g < Games; ++g) {
            std::string script = Start + "save\ns\ngame " + std::to_string(g) + "\n";
            for (int r = 0; r < Replacements; ++r) script += "save\nr\n1\nno\n";
            directory.Write("in" + std::to_string(g), script);
        }
        for (int g = 0; g < Games; ++g) {
            pid_t game = fork();
            ASSERT_GE(game, 0);
            if (game == 0) {
                std::string in = directory.File("in" + std::to_string(g)), out = directory.File("out" + std::to_string(g));
                int input = open(in.c_str(), O_RDONLY), output = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                if (input < 0 || output < 0) _exit(127);
                dup2(input, STDIN_FILENO);
                dup2(output, STDOUT_FILENO);
                dup2(output, STDERR_FILENO);
                execl(ProgramUnderTest(), ProgramUnderTest(), static_cast<char*>(nullptr));
                _exit(127);
            }
            games.push_back(game);
        }
        for (pid_t game : games) {
            int raw = 0;
            waitpid(game, &raw, 0);
            EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
        }

        ReadSaveNames();
        ASSERT_EQ(SaveCount, SaveSlots);
        std::set<std::string> kept;
        for (int k = 1; k <= SaveCount; ++k) kept.insert(SaveNames[k]);
        EXPECT_EQ(kept.size(), static_cast<size_t>(SaveSlots));
        int refused = 0;
        for (int g = 0; g < Games; ++g) {
            std::string name = "game " + std::to_string(g);
            std::string output = directory.Read("out" + std::to_string(g));
            bool full = output.find("> " + name + "\nAll nine positions are in use") != std::string::npos;
            EXPECT_NE(kept.count(name) == 1, full) << name;
            refused += full;
            EXPECT_EQ(output.find("Could not"), std::string::npos) << output;
        }
        EXPECT_EQ(refused, Games - SaveSlots);
        for (int k = 1; k <= SaveSlots; ++k) {
            std::string file = directory.Read("voidmoth.00" + std::to_string(k));
            EXPECT_EQ(FileLine(file, 1), "Void Moth Version 2.1");
            size_t lines = 0;
            for (size_t at = file.find("\r\n"); at != std::string::npos; at = file.find("\r\n", at + 2)) ++lines;
            EXPECT_EQ(lines, StateFileLines) << k;
        }
        ExpectNoTemporaryFiles();
    }
}

}  // namespace
