// The game played at a terminal (a pseudo-terminal the test types on): colours come as
// escapes, a key needs no Enter, the up arrow recalls the last command, and the terminal's
// modes are as they were found after the game, whether it was quit or interrupted. Around
// that: NO_COLOR, terminals without colours or unknown to the machine, a narrow terminal and
// a wide one, the sign of a pause for a key, the history kept between runs, and the record
// and transcript of a game.
#include "tests/support/Harness.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <vector>
#include <chrono>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

namespace {

#if defined(VOIDMOTH_HAVE_READLINE)
constexpr bool LineEditing = true;
#else
constexpr bool LineEditing = false;
#endif
#if defined(VOIDMOTH_HAVE_TERMINFO)
constexpr bool Terminfo = true;
#else
constexpr bool Terminfo = false;
#endif

using Clock = std::chrono::steady_clock;
// Every wait is bounded, so a broken game fails the test instead of hanging it.
constexpr auto Patience = std::chrono::seconds(10);

bool SameModes(const termios& a, const termios& b) {
    for (int i = 0; i < NCCS; ++i)
        if (a.c_cc[i] != b.c_cc[i]) return false;
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && cfgetispeed(&a) == cfgetispeed(&b) &&
           cfgetospeed(&a) == cfgetospeed(&b);
}

// How the game is started: its arguments, the environment's changes and the terminal's width.
struct Launch {
    std::vector<std::string> arguments;
    std::vector<std::pair<const char*, const char*>> environment;   // nullptr: unset
    unsigned short columns = 80;
    std::string input = {};        // a file to read instead of the keyboard; empty: none
};

// The game running on a pseudo-terminal of 80 by 24, with the test at the keyboard. The
// command history goes to the directory's "state".
class TerminalSession {
public:
    explicit TerminalSession(const std::string& directory, const Launch& launch = {}) {
        winsize window = {24, launch.columns, 0, 0};
        if (openpty(&keyboard, &terminal, nullptr, nullptr, &window) != 0) std::abort();
        tcgetattr(terminal, &found);
        game = fork();
        if (game == 0) {
            close(keyboard);
            login_tty(terminal);
            if (!launch.input.empty()) {
                int file = open(launch.input.c_str(), O_RDONLY);
                if (file < 0 || dup2(file, STDIN_FILENO) < 0) _exit(126);
            }
            for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGPIPE}) std::signal(s, SIG_DFL);
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            setenv("TERM", "xterm", 1);
            setenv("INPUTRC", "/dev/null", 1);
            unsetenv("NO_COLOR");
            setenv("XDG_STATE_HOME", (directory + "/state").c_str(), 1);
            for (const auto& [name, value] : launch.environment) {
                if (value != nullptr)
                    setenv(name, value, 1);
                else
                    unsetenv(name);
            }
            std::vector<char*> argv = {const_cast<char*>("voidmoth")};
            for (const std::string& argument : launch.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            if (chdir(directory.c_str()) == 0) execv(ProgramUnderTest(), argv.data());
            _exit(127);
        }
    }

    ~TerminalSession() {
        if (game > 0) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
        }
        close(keyboard);
        close(terminal);
    }

    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    void Type(std::string_view keys) {
        ssize_t written = write(keyboard, keys.data(), keys.size());
        EXPECT_EQ(written, static_cast<ssize_t>(keys.size()));
    }

    // Reads the screen's output until text appears after what was already waited for.
    bool WaitFor(std::string_view text) {
        auto deadline = Clock::now() + Patience;
        for (;;) {
            size_t at = screen.find(text, seen);
            if (at != std::string::npos) {
                seen = at + text.size();
                return true;
            }
            if (!ReadScreen(deadline)) {
                ADD_FAILURE() << "never saw \"" << text << "\" after:\n" << screen.substr(seen);
                return false;
            }
        }
    }

    // Waits until the game has the terminal out of its line mode: reading a key, or a line
    // with the line editor.
    bool WaitForSingleKeys() {
        auto deadline = Clock::now() + Patience;
        for (;;) {
            termios now;
            tcgetattr(terminal, &now);
            if ((now.c_lflag & ICANON) == 0) return true;
            if (!ReadScreen(std::min(deadline, Clock::now() + std::chrono::milliseconds(10))) &&
                Clock::now() >= deadline) {
                ADD_FAILURE() << "the terminal never left its line mode";
                return false;
            }
        }
    }

    // Waits until the game reads a line: with the editor it has the terminal in its own mode;
    // without it the terminal reads the line in the mode it was found in.
    bool WaitForLineRead() { return !LineEditing || WaitForSingleKeys(); }

    // Waits for the game to end; the raw status as waitpid gives it, -1 if it never ends.
    int WaitForEnd() {
        auto deadline = Clock::now() + Patience;
        for (;;) {
            int status = 0;
            if (waitpid(game, &status, WNOHANG) == game) {
                game = -1;
                while (ReadScreen(Clock::now() + std::chrono::milliseconds(50))) {}
                return status;
            }
            if (Clock::now() >= deadline) {
                ADD_FAILURE() << "the game never ended";
                return -1;
            }
            ReadScreen(std::min(deadline, Clock::now() + std::chrono::milliseconds(20)));
        }
    }

    void Signal(int signalNumber) { kill(game, signalNumber); }

    // Gives the terminal a new width, as a window resized does (the game gets SIGWINCH).
    void Resize(unsigned short columns) {
        winsize window = {24, columns, 0, 0};
        ioctl(keyboard, TIOCSWINSZ, &window);
    }

    bool ModesAsFound() const {
        termios now;
        tcgetattr(terminal, &now);
        return SameModes(now, found);
    }

    std::string screen;     // everything the game wrote to the terminal
    size_t seen = 0;

private:
    // Adds what the game writes before deadline to screen; false if it wrote nothing.
    bool ReadScreen(Clock::time_point deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() < 0) return false;
        pollfd output = {keyboard, POLLIN, 0};
        if (poll(&output, 1, static_cast<int>(left.count())) <= 0) return false;
        char chunk[4096];
        ssize_t n = read(keyboard, chunk, sizeof chunk);
        if (n <= 0) return false;
        screen.append(chunk, static_cast<size_t>(n));
        return true;
    }

    int keyboard = -1;      // the test's end of the pseudo-terminal
    int terminal = -1;      // the game's end, held open to look at its modes
    termios found;
    pid_t game = -1;
};

// The rows a terminal of the given width shows for what the game wrote: printable bytes fill
// the row and wrap at its end (once the next one comes, as terminals do), a line end or a
// carriage return moves as on a terminal, a backspace steps back, escapes show nothing. A
// clearing of the screen shows as a row "<clear>". Trailing blanks are no part of a row.
Lines Rows(const std::string& screen, size_t width) {
    Lines rows(1);
    size_t row = 0, column = 0;
    bool wrapPending = false;
    auto put = [&](char c) {
        if (wrapPending) {
            wrapPending = false;
            column = 0;
            if (++row == rows.size()) rows.emplace_back();
        }
        std::string& text = rows[row];
        if (text.size() <= column) text.resize(column + 1, ' ');
        text[column] = c;
        if (column + 1 == width)
            wrapPending = true;
        else
            ++column;
    };
    for (size_t k = 0; k < screen.size(); ++k) {
        char c = screen[k];
        if (c == '\x1b') {
            if (screen.compare(k, 4, "\x1b[2J") == 0) {
                rows.push_back("<clear>");
                rows.emplace_back();
                row = rows.size() - 1;
                column = 0;
                wrapPending = false;
            }
            // ESC [ parameters and a final letter, or ESC and one more byte.
            if (k + 1 < screen.size() && screen[k + 1] == '[') {
                k += 2;
                while (k < screen.size() && !(screen[k] >= 0x40 && screen[k] <= 0x7e)) ++k;
            } else {
                ++k;
            }
        } else if (c == '\n') {
            wrapPending = false;
            if (++row == rows.size()) rows.emplace_back();
        } else if (c == '\r') {
            wrapPending = false;
            column = 0;
        } else if (c == '\b') {
            wrapPending = false;
            if (column > 0) --column;
        } else if (static_cast<unsigned char>(c) >= 32) {
            put(c);
        }
    }
    for (std::string& text : rows) text.erase(text.find_last_not_of(' ') + 1);
    return rows;
}

// Whether text holds a colour escape: ESC [, digits and semicolons, m.
bool HasColourEscape(const std::string& text) {
    for (size_t at = text.find("\x1b["); at != std::string::npos; at = text.find("\x1b[", at + 1)) {
        size_t end = text.find_first_not_of("0123456789;", at + 2);
        if (end != std::string::npos && text[end] == 'm') return true;
    }
    return false;
}

class TerminalTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetRoom(Rooms::Store, "Bilge Deck", {"    Damp crates are stacked against the hull."});
        SetBlock(Blocks::Opening, {"    The opening of the test world."});
        WriteFixtureFiles(directory);
    }

    // Types a line once the game reads one.
    static void TypeLine(TerminalSession& session, std::string_view line) {
        ASSERT_TRUE(session.WaitForLineRead());
        session.Type(line);
        session.Type("\r");
    }

    // Quits from the command prompt, answers no to a restart and waits for the end.
    static void QuitTheGame(TerminalSession& session) {
        TypeLine(session, "quit");
        ASSERT_TRUE(session.WaitFor("Do you really want to quit the game?"));
        TypeLine(session, "y");
        ASSERT_TRUE(session.WaitFor("Do you want to restart?"));
        TypeLine(session, "n");
        int status = session.WaitForEnd();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_TRUE(session.ModesAsFound());
    }

    // Plays up to the title screen's key, in white on black.
    static void ToTheTitle(TerminalSession& session) {
        ASSERT_TRUE(session.WaitFor("Select a background color>"));
        ASSERT_TRUE(session.WaitForLineRead());
        session.Type("1\r");
        ASSERT_TRUE(session.WaitFor("Select a text color>"));
        ASSERT_TRUE(session.WaitForLineRead());
        session.Type("16\r");
        ASSERT_TRUE(session.WaitFor("Version 2.11"));
        ASSERT_TRUE(session.WaitForSingleKeys());
    }

    // One turn that changes nothing.
    static void PassATurn(TerminalSession& session) {
        TypeLine(session, "wait");
        ASSERT_TRUE(session.WaitFor("Nothing happens."));
    }

    // Saves as a new game under name, typing keys at the save menu.
    static void SaveNewGame(TerminalSession& session, std::string_view keys, std::string_view name) {
        TypeLine(session, "save");
        ASSERT_TRUE(session.WaitFor("Which would you like? "));
        ASSERT_TRUE(session.WaitForSingleKeys());
        session.Type(keys);
        ASSERT_TRUE(session.WaitFor("Enter a name for this game> "));
        TypeLine(session, name);
        ASSERT_TRUE(session.WaitFor("\n>"));
    }

    // Plays on to the first command prompt.
    static void ToTheFirstCommand(TerminalSession& session) {
        ToTheTitle(session);
        session.Type("\r");
        ASSERT_TRUE(session.WaitFor("Bilge Deck"));
        ASSERT_TRUE(session.WaitFor("\n>"));
        ASSERT_TRUE(session.WaitForLineRead());
    }

    TempDirectory directory;
};

TEST_F(TerminalTest, AtATerminalColoursAreEscapesKeysNeedNoEnterAndCommandsCanBeRecalled) {
    TerminalSession session(directory.Path());

    // The background bars, each in its colour (the PC colours in ANSI order), labels in white.
    ASSERT_TRUE(session.WaitFor("\x1b[97m"));
    for (const char* bar : {"\x1b[40m1) Black", "\x1b[44m2) Blue", "\x1b[42m3) Green", "\x1b[46m4) Cyan",
                            "\x1b[41m5) Red", "\x1b[45m6) Magenta", "\x1b[43m7) Brown", "\x1b[47m8) Gray"})
        ASSERT_TRUE(session.WaitFor(bar));
    ASSERT_TRUE(session.WaitFor("Select a background color>"));
    ASSERT_TRUE(session.WaitForLineRead());
    session.Type("2\r");

    // Blue is the background; the text table shows each colour and its bright twin.
    ASSERT_TRUE(session.WaitFor("\x1b[44m"));
    const char* const texts[][2] = {
        {"\x1b[30m1) Black", "\x1b[90m 9) Dark Gray"},   {"\x1b[34m2) Blue", "\x1b[94m10) Bright Blue"},
        {"\x1b[32m3) Green", "\x1b[92m11) Bright Green"}, {"\x1b[36m4) Cyan", "\x1b[96m12) Bright Cyan"},
        {"\x1b[31m5) Red", "\x1b[91m13) Bright Red"},     {"\x1b[35m6) Magenta", "\x1b[95m14) Bright Magenta"},
        {"\x1b[33m7) Brown", "\x1b[93m15) Yellow"},       {"\x1b[37m8) Gray", "\x1b[97m16) White"},
    };
    for (const auto& line : texts) {
        ASSERT_TRUE(session.WaitFor(line[0]));
        ASSERT_TRUE(session.WaitFor(line[1]));
    }
    ASSERT_TRUE(session.WaitFor("Select a text color>"));
    ASSERT_TRUE(session.WaitForLineRead());
    session.Type("13\r");   // light red

    // The title screen comes in light red on a cleared screen and waits for one key.
    ASSERT_TRUE(session.WaitFor("\x1b[91m"));
    ASSERT_TRUE(session.WaitFor("\x1b[2J"));
    ASSERT_TRUE(session.WaitFor("Version 2.11"));
    ASSERT_TRUE(session.WaitForSingleKeys());
    session.Type(" ");      // no Enter
    ASSERT_TRUE(session.WaitFor("\x1b[2J"));
    ASSERT_TRUE(session.WaitFor("The opening of the test world."));
    ASSERT_TRUE(session.WaitFor("\n>"));

    PassATurn(session);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(session.WaitFor("\n>"));
    if (LineEditing) {
        ASSERT_TRUE(session.WaitForLineRead());
        session.Type("\x1b[A");
        ASSERT_TRUE(session.WaitFor("wait"));
        session.Type("\r");
        ASSERT_TRUE(session.WaitFor("Nothing happens."));
        ASSERT_TRUE(session.WaitFor("\n>"));
        EXPECT_EQ(session.screen.find("I beg your pardon?"), std::string::npos);
    }

    QuitTheGame(session);
    ASSERT_FALSE(HasFatalFailure());

    // The colours go back to the terminal's own at the end.
    std::string last = session.screen.substr(session.seen);
    EXPECT_TRUE(last.size() >= 4 && last.compare(last.size() - 4, 4, "\x1b[0m") == 0) << last;
}

TEST_F(TerminalTest, AnInterruptedGameLeavesTheTerminalAsItWasFound) {
    struct Case {
        const char* where;
        bool atCommand;         // else at the title screen's key
        const char* keys;       // typed to interrupt; none when a signal is sent instead
        int signalNumber;
    };
    const Case cases[] = {
        {"Ctrl-C at the title screen's key", false, "\x03", SIGINT},
        {"Ctrl-C halfway through a command", true, "wa\x03", SIGINT},
        {"termination at the title screen's key", false, nullptr, SIGTERM},
        {"hang-up at a command", true, nullptr, SIGHUP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TerminalSession session(directory.Path());
        if (c.atCommand)
            ToTheFirstCommand(session);
        else
            ToTheTitle(session);
        ASSERT_FALSE(HasFatalFailure());
        // A key, or a line with the editor, is read in a mode of the game's own.
        if (LineEditing || !c.atCommand) {
            ASSERT_FALSE(session.ModesAsFound());
        }
        size_t before = session.screen.size();

        if (c.keys != nullptr) {
            session.Type(c.keys);
        } else {
            session.Signal(c.signalNumber);
        }

        int status = session.WaitForEnd();
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), c.signalNumber);
        EXPECT_TRUE(session.ModesAsFound());
        EXPECT_NE(session.screen.find("\x1b[0m", before), std::string::npos);
    }
}

}  // namespace

TEST_F(TerminalTest, AnEnterTypedRightAfterAMenuKeyIsNotTheNextAnswer) {
    TerminalSession session(directory.Path());
    ToTheFirstCommand(session);
    ASSERT_FALSE(HasFatalFailure());

    // "s" and Enter at once, as for every other answer: the Enter is not an empty name.
    SaveNewGame(session, "s\r", "bilge");
    ASSERT_FALSE(HasFatalFailure());

    // The key's Enter may also come late, once the next question waits.
    ASSERT_TRUE(session.WaitForLineRead());
    session.Type("restore\r");
    ASSERT_TRUE(session.WaitFor("Restore from which position? "));
    ASSERT_TRUE(session.WaitForSingleKeys());
    session.Type("1");
    ASSERT_TRUE(session.WaitFor("Bilge Deck"));
    ASSERT_TRUE(session.WaitFor("\n>"));
    ASSERT_TRUE(session.WaitForLineRead());
    session.Type("\r");
    session.Type("wait\r");
    ASSERT_TRUE(session.WaitFor("Nothing happens."));
    ASSERT_TRUE(session.WaitFor("\n>"));
    EXPECT_EQ(session.screen.find("I beg your pardon?"), std::string::npos);

    // An Enter that is the answer itself still counts: here, an empty command.
    ASSERT_TRUE(session.WaitForLineRead());
    session.Type("\r");
    ASSERT_TRUE(session.WaitFor("I beg your pardon?"));

    EXPECT_EQ(directory.Read("voidmoth.tbl"), "1\r\nbilge\r\n");
}

namespace {

TEST_F(TerminalTest, TheEnvironmentDecidesWhichEscapesATerminalIsSent) {
    const std::string narrowLine = "Void Moth is laid out for 80 columns; this terminal has 60.";
    struct Case {
        const char* name;
        Launch launch;
        bool colours;
        bool clearing;
        bool anyEscape;         // the line editor may still move the cursor of a terminal that can
        bool narrowLine;
    };
    const Case cases[] = {
        {"an xterm", {{}, {}, 80}, true, true, true, false},
        {"NO_COLOR set", {{}, {{"NO_COLOR", "1"}}, 80}, false, true, true, false},
        {"NO_COLOR empty", {{}, {{"NO_COLOR", ""}}, 80}, true, true, true, false},
        {"TERM dumb", {{}, {{"TERM", "dumb"}}, 80}, false, false, false, false},
        {"TERM unset", {{}, {{"TERM", nullptr}}, 80}, false, false, false, false},
        // Known as such only from its terminfo entry.
        {"a terminal without colours", {{}, {{"TERM", "vt100"}}, 80}, !Terminfo, !Terminfo, LineEditing || !Terminfo,
         false},
        // A terminal the machine has no entry for may not understand escapes at all.
        {"a terminal unknown to the machine", {{}, {{"TERM", "moth-glass-9"}}, 80}, !Terminfo, !Terminfo,
         !Terminfo, false},
        {"60 columns", {{}, {}, 60}, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TerminalSession session(directory.Path(), c.launch);
        ToTheFirstCommand(session);
        ASSERT_FALSE(HasFatalFailure());
        QuitTheGame(session);
        ASSERT_FALSE(HasFatalFailure());
        const std::string& screen = session.screen;
        EXPECT_EQ(HasColourEscape(screen), c.colours);
        EXPECT_EQ(screen.find("\x1b[2J") != std::string::npos, c.clearing);
        EXPECT_EQ(screen.find('\x1b') != std::string::npos, c.anyEscape);
        size_t narrow = screen.find(narrowLine);
        EXPECT_EQ(narrow != std::string::npos, c.narrowLine);
        if (c.narrowLine) {
            EXPECT_LT(narrow, screen.find("Select a background color>"));
        }
    }
}

TEST_F(TerminalTest, AScriptPlayedToTheScreenIsTheSameWhateverTheEnvironment) {
    directory.Write("moves.txt", "1\n16\n\nwait\nquit\ny\nn\n");
    std::string screens[2];
    const Launch launches[2] = {
        {{}, {}, 80, directory.File("moves.txt")},
        {{}, {{"NO_COLOR", "1"}, {"TERM", "dumb"}, {"VOIDMOTH_PLAIN", "1"}}, 60, directory.File("moves.txt")},
    };
    for (int i = 0; i < 2; ++i) {
        TerminalSession session(directory.Path(), launches[i]);
        int status = session.WaitForEnd();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        screens[i] = session.screen;
    }
    EXPECT_NE(screens[0].find("\x1b[2J"), std::string::npos);
    EXPECT_EQ(screens[0], screens[1]);
}

TEST_F(TerminalTest, CommandsAreRememberedFromOneRunToTheNextAndNothingElseIs) {
    if (!LineEditing) GTEST_SKIP() << "built without the line editor";
    {
        TerminalSession session(directory.Path());
        ToTheFirstCommand(session);
        ASSERT_FALSE(HasFatalFailure());
        PassATurn(session);
        ASSERT_FALSE(HasFatalFailure());
        SaveNewGame(session, "s", "secret name");
        ASSERT_FALSE(HasFatalFailure());
        QuitTheGame(session);
        ASSERT_FALSE(HasFatalFailure());
    }
    // Only the command lines, not the save's name nor the answers.
    EXPECT_EQ(directory.Read("state/voidmoth/history"), "wait\nsave\nquit\n");

    // The next run recalls the last command of this one.
    TerminalSession session(directory.Path());
    ToTheFirstCommand(session);
    ASSERT_FALSE(HasFatalFailure());
    session.Type("\x1b[A\x1b[A");
    ASSERT_TRUE(session.WaitFor("save"));
    session.Type("\r");
    ASSERT_TRUE(session.WaitFor("Which would you like? "));
}

TEST_F(TerminalTest, ARecordPlayedBackPrintsTheTranscriptByteForByte) {
    const std::string record = directory.File("game.record");
    const std::string transcript = directory.File("game.transcript");
    {
        TerminalSession session(directory.Path(), {{"--record", record, "--transcript", transcript}, {}, 80});
        ToTheFirstCommand(session);
        ASSERT_FALSE(HasFatalFailure());
        PassATurn(session);
        ASSERT_FALSE(HasFatalFailure());
        TypeLine(session, "help");
        ASSERT_TRUE(session.WaitFor("<press a key>"));
        ASSERT_TRUE(session.WaitForSingleKeys());
        // The key begins the next command, which is recorded whole after the key's own line.
        session.Type("l");
        ASSERT_TRUE(session.WaitFor("don't, tough."));
        TypeLine(session, "ook");
        ASSERT_TRUE(session.WaitFor("Damp crates"));
        SaveNewGame(session, "s\r", "first");   // the Enter after the key is no part of the record
        ASSERT_FALSE(HasFatalFailure());
        QuitTheGame(session);
        ASSERT_FALSE(HasFatalFailure());
    }
    const std::string typed = directory.Read("game.record");
    EXPECT_EQ(typed, "1\n16\n\nwait\nhelp\nl\nlook\nsave\ns\nfirst\nquit\ny\nn\n");
    const std::string shown = directory.Read("game.transcript");
    EXPECT_EQ(shown.find('\x1b'), std::string::npos);

    // Played again from the record, where the game has no saves yet.
    TempDirectory again;
    WriteFixtureFiles(again);
    int status = -1;
    EXPECT_EQ(RunProgram(again.Path(), typed, status), shown);
    EXPECT_EQ(status, 0);
}

}  // namespace

namespace {

TEST_F(TerminalTest, AnInterruptedGameKeepsItsRecordAndTranscriptUpToTheInterruption) {
    const std::string record = directory.File("game.record");
    const std::string transcript = directory.File("game.transcript");
    TerminalSession session(directory.Path(), {{"--record", record, "--transcript", transcript}, {}, 80});
    ToTheFirstCommand(session);
    ASSERT_FALSE(HasFatalFailure());
    PassATurn(session);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(session.WaitFor("\n>"));
    ASSERT_TRUE(session.WaitForLineRead());
    session.Type("lo\x03");
    int status = session.WaitForEnd();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(directory.Read("game.record"), "1\n16\n\nwait\n");
    const std::string shown = directory.Read("game.transcript");
    const std::string end = "wait\n\nNothing happens.\n\n>";
    EXPECT_TRUE(shown.size() > end.size() && shown.compare(shown.size() - end.size(), end.size(), end) == 0) << shown;
}

}  // namespace

namespace {

TEST_F(TerminalTest, AWiderTerminalShowsTheGameAsAnEightyColumnOneWould) {
    // The colour menus' bars fill whole rows without a line end; the rest is ordinary text.
    Lines rows[2];
    const unsigned short widths[2] = {80, 120};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(widths[i]);
        TerminalSession session(directory.Path(), {{}, {}, widths[i]});
        ToTheFirstCommand(session);
        ASSERT_FALSE(HasFatalFailure());
        PassATurn(session);
        ASSERT_FALSE(HasFatalFailure());
        QuitTheGame(session);
        ASSERT_FALSE(HasFatalFailure());
        rows[i] = Rows(session.screen, widths[i]);
    }
    EXPECT_EQ(rows[1], rows[0]);
    // Each bar of the background menu is a row of its own, as at 80 columns.
    auto bar = std::find_if(rows[1].begin(), rows[1].end(),
                            [](const std::string& row) { return row.find("2) Blue") != std::string::npos; });
    ASSERT_NE(bar, rows[1].end());
    EXPECT_EQ(bar->find("3) Green"), std::string::npos) << *bar;

    // A script played to a wide screen is not broken: it shows what it shows at 80 columns.
    directory.Write("moves.txt", "1\n16\n\nwait\nquit\ny\nn\n");
    std::string screens[2];
    for (int i = 0; i < 2; ++i) {
        TerminalSession session(directory.Path(), {{}, {}, widths[i], directory.File("moves.txt")});
        session.WaitForEnd();
        screens[i] = session.screen;
    }
    EXPECT_EQ(screens[1], screens[0]);
}

TEST_F(TerminalTest, ASignShowsWhileTheGameWaitsForAKeyToGoOnAndGoesWhenTheKeyComes) {
    const std::string sign = "<press a key>";
    const std::string erase = std::string(sign.size(), '\b') + std::string(sign.size(), ' ') +
                              std::string(sign.size(), '\b');
    const std::string transcript = directory.File("game.transcript");
    {
        TerminalSession session(directory.Path(), {{"--transcript", transcript}, {}, 80});
        // The title screen's key is a pause with its sign.
        ToTheTitle(session);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(session.WaitFor("\n" + sign));
        session.Type("\r");
        ASSERT_TRUE(session.WaitFor(erase));
        ASSERT_TRUE(session.WaitFor("\n>"));
        // A confirmed restart ends this game and waits for a key before the next.
        TypeLine(session, "restart");
        ASSERT_TRUE(session.WaitFor("Do you really want to restart?"));
        TypeLine(session, "y");
        ASSERT_TRUE(session.WaitFor("Game Over."));
        ASSERT_TRUE(session.WaitFor("\n" + sign));
        ASSERT_TRUE(session.WaitForSingleKeys());
        size_t shown = session.seen;
        // A letter ends the pause and begins the next command; a space ends the title's alone.
        session.Type("l");
        ASSERT_TRUE(session.WaitFor(erase));
        EXPECT_EQ(session.seen, shown + erase.size());
        ASSERT_TRUE(session.WaitFor("Version 2.11"));
        ASSERT_TRUE(session.WaitFor("\n" + sign));
        ASSERT_TRUE(session.WaitForSingleKeys());
        session.Type(" ");
        ASSERT_TRUE(session.WaitFor(erase));
        ASSERT_TRUE(session.WaitFor("\n>l"));
        TypeLine(session, "ook");
        ASSERT_TRUE(session.WaitFor("Damp crates"));
        // A command typed at once, as a paste sends it, is read whole. The help screen's
        // pause has its sign in its text.
        TypeLine(session, "help");
        ASSERT_TRUE(session.WaitFor("<press a key>"));
        ASSERT_TRUE(session.WaitForSingleKeys());
        EXPECT_EQ(session.screen.find(sign, session.seen), std::string::npos);
        session.Type("wait\r");
        ASSERT_TRUE(session.WaitFor("Nothing happens."));
        QuitTheGame(session);
        ASSERT_FALSE(HasFatalFailure());
        Lines rows = Rows(session.screen, 80);
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                                [&](const std::string& row) { return row.find(sign) != std::string::npos; }),
                  1);   // the help screen's own
    }
    const std::string shown = directory.Read("game.transcript");
    EXPECT_EQ(shown.find(erase), std::string::npos);
    EXPECT_NE(shown.find("\n>look\n"), std::string::npos);
    EXPECT_NE(shown.find("\n>wait\n"), std::string::npos);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '<'), 1) << shown;

    // Played from a file to the screen, the game shows no sign.
    directory.Write("moves.txt", "1\n16\n\nrestart\ny\n\n\nquit\ny\nn\n");
    TerminalSession session(directory.Path(), {{}, {}, 80, directory.File("moves.txt")});
    session.WaitForEnd();
    EXPECT_NE(session.screen.find("Game Over."), std::string::npos);
    EXPECT_EQ(session.screen.find(sign), std::string::npos);
}

}  // namespace

namespace {

// Ctrl-Z, then fg: the shell leaves the cursor on a fresh row, where the game draws the
// question again, and with the line editor the line typed so far. (The test's game leads a
// session of its own, whose stop the system skips: it is brought back at once.)
TEST_F(TerminalTest, AGameBroughtBackAfterCtrlZDrawsItsPromptAndTheLineTypedAgain) {
    TerminalSession session(directory.Path());
    ToTheFirstCommand(session);
    ASSERT_FALSE(HasFatalFailure());
    session.Type("wa");
    ASSERT_TRUE(session.WaitFor("wa"));
    session.Signal(SIGTSTP);
    ASSERT_TRUE(session.WaitFor(LineEditing ? ">wa" : "\r>"));
    session.Type("it\r");
    ASSERT_TRUE(session.WaitFor("Nothing happens."));

    // A question answered by a key is drawn again too.
    TypeLine(session, "save");
    ASSERT_TRUE(session.WaitFor("Which would you like? "));
    ASSERT_TRUE(session.WaitForSingleKeys());
    session.Signal(SIGTSTP);
    ASSERT_TRUE(session.WaitFor("\rWhich would you like? "));
    session.Type("c");
    ASSERT_TRUE(session.WaitFor("\n>"));

    // And a pause's sign, after the row it stands on.
    TypeLine(session, "restart");
    ASSERT_TRUE(session.WaitFor("Do you really want to restart?"));
    TypeLine(session, "y");
    ASSERT_TRUE(session.WaitFor("Game Over."));
    ASSERT_TRUE(session.WaitFor("\n<press a key>"));
    ASSERT_TRUE(session.WaitForSingleKeys());
    session.Signal(SIGTSTP);
    ASSERT_TRUE(session.WaitFor("\r<press a key>"));
    session.Type("\r");
    ASSERT_TRUE(session.WaitFor("Version 2.11"));
    ASSERT_TRUE(session.WaitFor("\n<press a key>"));
    ASSERT_TRUE(session.WaitForSingleKeys());
    session.Type("\r");
    ASSERT_TRUE(session.WaitFor("\n>"));
    QuitTheGame(session);
}

}  // namespace

namespace {

// The rows of a plain game as a screen reader gets them: the terminal's line ends (CR LF) as
// line ends, and a line typed shown as the terminal echoes it.
Lines PlainRows(const std::string& screen) {
    std::string text;
    for (char c : screen)
        if (c != '\r') text += c;
    return SplitLines(text);
}

// Plain lines, asked for by the option or the variable: every row ended, no padding, no
// centring, no clearing, no colours, no colour questions, and a pause that asks for Enter.
TEST_F(TerminalTest, PlainLinesEndEveryRowAndLeaveOutPaddingCentringClearingAndColours) {
    const std::string transcript = directory.File("game.transcript");
    const std::string record = directory.File("game.record");
    const Launch launches[] = {
        {{"--plain", "--transcript", transcript, "--record", record}, {}, 80},
        {{"--transcript", transcript, "--record", record}, {{"VOIDMOTH_PLAIN", "1"}}, 120},
    };
    for (const Launch& launch : launches) {
        SCOPED_TRACE(launch.arguments[0]);
        TerminalSession session(directory.Path(), launch);
        // The first screen: the title, each line whole and at the row's start, and its pause.
        ASSERT_TRUE(session.WaitFor("Read the licence in the file LICENSE.\r\n[Press Enter to go on]"));
        session.Type("\r");
        ASSERT_TRUE(session.WaitFor("\n>"));
        // A menu.
        TypeLine(session, "save");
        ASSERT_TRUE(session.WaitFor("Which would you like? "));
        ASSERT_TRUE(session.WaitForSingleKeys());
        session.Type("c");
        ASSERT_TRUE(session.WaitFor("\n>"));
        // The colours stay the terminal's own.
        TypeLine(session, "colors");
        ASSERT_TRUE(session.WaitFor("The colours are the terminal's own.\r\n"));
        // The help screen's pause, whose own words ask for a key, says so too and reads a line.
        TypeLine(session, "help");
        ASSERT_TRUE(session.WaitFor("<press a key>\r\n[Press Enter to go on]"));
        session.Type("\r");
        ASSERT_TRUE(session.WaitFor("don't, tough."));
        ASSERT_TRUE(session.WaitFor("\n>"));
        // A pause: a line says so and the pause reads a line.
        TypeLine(session, "restart");
        ASSERT_TRUE(session.WaitFor("Do you really want to restart?"));
        TypeLine(session, "y");
        ASSERT_TRUE(session.WaitFor("[Press Enter to go on]"));
        ASSERT_TRUE(session.WaitFor(""));
        session.Type("\r");
        // A command typed at a pause is the beginning of the next line, all of it.
        ASSERT_TRUE(session.WaitFor("Read the licence in the file LICENSE.\r\n[Press Enter to go on]"));
        session.Type("look\r");
        ASSERT_TRUE(session.WaitFor("\n>look"));
        session.Type("\r");
        ASSERT_TRUE(session.WaitFor("Damp crates"));
        QuitTheGame(session);
        ASSERT_FALSE(HasFatalFailure());

        // No escape of the game's (the line editor still moves the cursor as it edits).
        EXPECT_FALSE(HasColourEscape(session.screen));
        EXPECT_EQ(session.screen.find("\x1b[2J"), std::string::npos);
        Lines rows = PlainRows(session.screen);
        const Lines title = {
            "",
            "",
            "Tinfoil Heron Software proudly presents",
            "---------------------------------",
            "Void Moth",
            "Eternity Favours Patient Pilots",
            "---------------------------------",
            "Version 2.11",
            "Copyright (C) 1996 Oswin Quarrendale",
            "",
            "written by",
            "Oswin Quarrendale and Petra Hollowmere",
            "",
            "created by",
            "Juno Vashenko, Tamsin Orrelby and Dov Castellane",
            "",
            "special thanks to",
            "Binky Abernathy-Slupe and Ferdinand Quoll",
            "(for no particular reason)",
            "",
            "Void Moth is free software under the GNU General Public License,",
            "version 3 or (at your option) any later version.",
            "It comes with ABSOLUTELY NO WARRANTY.",
            "Read the licence in the file LICENSE.",
            "[Press Enter to go on]",
            "",
            "",
            "    The opening of the test world.",
            "",
            "Bilge Deck",
            "    Damp crates are stacked against the hull.",
            "",
            ">save",
        };
        ASSERT_GE(rows.size(), title.size());
        EXPECT_EQ(Lines(rows.begin(), rows.begin() + static_cast<long>(title.size())), title);
        // Each part as it follows the line that leads to it.
        auto following = [&](const std::string& first, size_t count) {
            auto at = std::find(rows.begin(), rows.end(), first);
            return at == rows.end() || rows.end() - at < static_cast<long>(count) ? Lines{}
                                                                                  : Lines(at, at + static_cast<long>(count));
        };
        EXPECT_EQ(following(">save", 7), (Lines{">save", "", "s) save new game", "r) replace existing game",
                                                 "c) cancel", "", "Which would you like? c"}));
        EXPECT_EQ(following("Game Over.", 9),
                  (Lines{"Game Over.", "", "You have 0 points.",
                         "Wait until you have evolved further before playing this game again.", "",
                         "[Press Enter to go on]", "", "", "Tinfoil Heron Software proudly presents"}));
        for (const std::string& row : rows) EXPECT_TRUE(row.empty() || row.back() != ' ') << row;

        // The transcript is a scripted run's, but for the colour questions; the record
        // answers them as a script does, so that it plays the same game again.
        EXPECT_EQ(directory.Read("game.record"),
                  "1\n16\n\nsave\nc\ncolors\n1\n16\nhelp\n\nrestart\ny\n\nlook\nlook\nquit\ny\nn\n");
        const std::string shown = directory.Read("game.transcript");
        EXPECT_NE(shown.find(std::string(36, ' ') + "Void Moth\n"), std::string::npos);
        EXPECT_EQ(shown.find("[Press Enter to go on]"), std::string::npos);
        EXPECT_EQ(shown.find("Select a background color>"), std::string::npos);
    }
}

}  // namespace

namespace {

// A game a person plays at a terminal is kept after every command in a resume state of its own
// beside the saves, offered at the next start and removed once the game is over; a game read
// from a script or a pipe neither reads nor writes one. (A departure: as first designed, a game
// left without saving was lost.)
class ResumeStateTest : public TerminalTest {
protected:
    // Starts the game and answers the title screen's key: the question of the game left comes.
    static void ToTheQuestion(TerminalSession& session, std::string_view titleKey = "\r") {
        ToTheTitle(session);
        session.Type(titleKey);
        ASSERT_TRUE(session.WaitFor("Go on with the game you left in Bilge Deck, "));
        ASSERT_TRUE(session.WaitFor(" points? (y/n)"));
    }

    // A command that costs a point, and so changes the game.
    static void Look(TerminalSession& session) {
        TypeLine(session, "look");
        ASSERT_TRUE(session.WaitFor("Damp crates"));
        ASSERT_TRUE(session.WaitFor("\n>"));
    }

    static void HangUp(TerminalSession& session, int signalNumber = SIGHUP) {
        session.Signal(signalNumber);
        int status = session.WaitForEnd();
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signalNumber);
    }
};

TEST_F(ResumeStateTest, AGameHungUpOnGoesOnAtTheNextStartAsASaveMadeBeforeWouldRestoreIt) {
    {
        TerminalSession session(directory.Path());
        ToTheFirstCommand(session);
        ASSERT_FALSE(HasFatalFailure());
        Look(session);
        ASSERT_FALSE(HasFatalFailure());
        SaveNewGame(session, "s", "before");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(session.WaitForLineRead());
        HangUp(session);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(directory.Read("voidmoth.rs1"), directory.Read("voidmoth.001"));

    TerminalSession session(directory.Path());
    // A command typed on at once at the title's key is no answer to the question.
    ToTheQuestion(session, "look");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(session.screen.find("Bilge Deck, -1 points? (y/n)"), std::string::npos);
    TypeLine(session, "y");
    ASSERT_TRUE(session.WaitFor("Bilge Deck"));
    EXPECT_EQ(session.screen.find("The opening of the test world.", session.seen), std::string::npos);
    TypeLine(session, "score");
    ASSERT_TRUE(session.WaitFor("You have -1 points."));
    // Nothing from before the start can be taken back.
    TypeLine(session, "undo");
    ASSERT_TRUE(session.WaitFor("There is nothing to take back."));
    SaveNewGame(session, "s", "after");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(directory.Read("voidmoth.002"), directory.Read("voidmoth.001"));
    // A game over leaves nothing to go on with.
    QuitTheGame(session);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(directory.Exists("voidmoth.rs1"));
}

TEST_F(ResumeStateTest, AKilledGameIsOfferedAsItsLastCommandLeftItAndNoDropsItAtTheFirstCommand) {
    {
        TerminalSession session(directory.Path());
        ToTheFirstCommand(session);
        ASSERT_FALSE(HasFatalFailure());
        Look(session);
        ASSERT_FALSE(HasFatalFailure());
        // Killed while it reads the next command, half typed.
        ASSERT_TRUE(session.WaitForLineRead());
        session.Type("lo");
        HangUp(session, SIGKILL);
        ASSERT_FALSE(HasFatalFailure());
    }
    const std::string left = directory.Read("voidmoth.rs1");
    EXPECT_EQ(SplitLines(left, "\r\n")[2], "-1");

    TerminalSession session(directory.Path());
    ToTheQuestion(session);
    ASSERT_FALSE(HasFatalFailure());
    TypeLine(session, "n");
    ASSERT_TRUE(session.WaitFor("The opening of the test world."));
    ASSERT_TRUE(session.WaitFor("\n>"));
    EXPECT_EQ(directory.Read("voidmoth.rs1"), left);
    PassATurn(session);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(session.WaitFor("\n>"));
    EXPECT_EQ(directory.Read("voidmoth.rs1"), directory.Read("voidmoth.000"));
}

TEST_F(ResumeStateTest, TwoGamesAtOnceKeepTheirOwnAndNeitherIsOfferedTheOther) {
    TerminalSession first(directory.Path());
    ToTheFirstCommand(first);
    ASSERT_FALSE(HasFatalFailure());
    Look(first);
    ASSERT_FALSE(HasFatalFailure());
    {
        // Started while the first one runs: a new game, nothing asked.
        TerminalSession second(directory.Path());
        ToTheFirstCommand(second);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(second.screen.find("Go on with"), std::string::npos);
        for (TerminalSession* game : {&second, &second, &first, &first}) {
            Look(*game);
            ASSERT_FALSE(HasFatalFailure());
        }
        EXPECT_EQ(SplitLines(directory.Read("voidmoth.rs1"), "\r\n")[2], "-3");
        EXPECT_EQ(SplitLines(directory.Read("voidmoth.rs2"), "\r\n")[2], "-2");
        HangUp(second);
        ASSERT_FALSE(HasFatalFailure());
    }
    // The second is gone: the next start is offered its game, not the running one's.
    TerminalSession third(directory.Path());
    ToTheQuestion(third);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(third.screen.find("Bilge Deck, -2 points? (y/n)"), std::string::npos);
    HangUp(first);
}

TEST_F(ResumeStateTest, ADamagedResumeStateIsRefusedInOneLineAndTheNewGameTakesItsPlace) {
    directory.Write("voidmoth.rs1", "Void Moth Version 2.1\r\n1\r\n");
    TerminalSession session(directory.Path());
    ToTheTitle(session);
    ASSERT_FALSE(HasFatalFailure());
    session.Type("\r");
    ASSERT_TRUE(session.WaitFor("File \"voidmoth.rs1\" is corrupted or incompatable.\r\n\r\n"));
    ASSERT_TRUE(session.WaitFor("The opening of the test world."));
    EXPECT_EQ(session.screen.find("Go on with"), std::string::npos);
    PassATurn(session);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(session.WaitFor("\n>"));
    EXPECT_EQ(directory.Read("voidmoth.rs1"), directory.Read("voidmoth.000"));
}

TEST_F(ResumeStateTest, AScriptNeitherReadsNorWritesOneAndARecordedGameIsNotOfferedOne) {
    const std::string moves = Start + "look\nsave\ns\nkept\nlook\nquit\ny\nn\n";
    int status = -1;
    const std::string alone = RunProgram(directory.Path(), moves, status);
    directory.Write("voidmoth.tbl", "0\r\n");

    const std::string left = directory.Read("voidmoth.000");
    directory.Write("voidmoth.rs1", left);
    EXPECT_EQ(RunProgram(directory.Path(), moves, status), alone);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(directory.Read("voidmoth.rs1"), left);
    for (const char* name : {"voidmoth.rs2", "voidmoth.run"}) EXPECT_FALSE(directory.Exists(name)) << name;

    // At the terminal with a record, the game left is not offered (the record would not play
    // the same game again) and stays for a later start; the recorded game keeps one of its own.
    TerminalSession session(directory.Path(), {{"--record", directory.File("game.record")}, {}, 80});
    ToTheFirstCommand(session);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(session.screen.find("Go on with"), std::string::npos);
    Look(session);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(directory.Read("voidmoth.rs1"), left);
    EXPECT_TRUE(directory.Exists("voidmoth.rs2"));
}

}  // namespace

namespace {

// A terminal narrower than the game: the paragraphs flow to its width, broken between words,
// while the menus, the centred titles and blank rows keep their layout; a resize takes effect
// from the next text written.
class NarrowTerminalTest : public TerminalTest {
protected:
    void SetUp() override {
        TerminalTest::SetUp();
        SetBlock(Blocks::Opening, {
            "    You wake on the floor of a crowded cargo hold, with a crowd of crates about",
            "you and the hum of the engines in your teeth; somewhere above, a hatch bangs,",
            "    and nobody answers.",
        });
        WriteFixtureFiles(directory);
    }

    // The rows of the screen from the row that begins with first up to the next blank one.
    static Lines Paragraph(const Lines& rows, const std::string& first) {
        auto at = std::find_if(rows.begin(), rows.end(),
                               [&](const std::string& row) { return row.rfind(first, 0) == 0; });
        auto end = std::find(at, rows.end(), "");
        return Lines(at, end);
    }
};

TEST_F(NarrowTerminalTest, ParagraphsFlowBetweenWordsWhileMenusAndTitlesKeepTheirLayout) {
    const std::string words = "    You wake on the floor of a crowded cargo hold, with a crowd of crates about you and "
                              "the hum of the engines in your teeth; somewhere above, a hatch bangs,     and nobody "
                              "answers.";
    const unsigned short widths[] = {40, 60, 79};
    for (unsigned short width : widths) {
        SCOPED_TRACE(width);
        const std::string transcript = directory.File("game.transcript");
        TerminalSession session(directory.Path(), {{"--transcript", transcript}, {}, width});
        ToTheFirstCommand(session);
        ASSERT_FALSE(HasFatalFailure());
        TypeLine(session, "save");
        ASSERT_TRUE(session.WaitFor("Which would you like? "));
        ASSERT_TRUE(session.WaitForSingleKeys());
        session.Type("c");
        ASSERT_TRUE(session.WaitFor("\n>"));
        QuitTheGame(session);
        ASSERT_FALSE(HasFatalFailure());
        Lines rows = Rows(session.screen, width);

        // The line that says the terminal is narrow is broken between its words too.
        const std::string narrow = "Void Moth is laid out for 80 columns; this terminal has " + std::to_string(width) + ".";
        const Lines said = width == 40 ? Lines{"Void Moth is laid out for 80 columns;", "this terminal has 40."} : Lines{narrow};
        EXPECT_EQ(Lines(rows.begin(), rows.begin() + static_cast<long>(std::min(rows.size(), said.size()))), said);

        // The paragraphs: every row within the width, no word broken, the words as written.
        Lines paragraph = Paragraph(rows, "    You wake");
        ASSERT_FALSE(paragraph.empty());
        std::string joined;
        for (const std::string& row : paragraph) {
            EXPECT_LE(row.size(), width) << row;
            joined += (joined.empty() ? "" : " ") + row;
        }
        EXPECT_EQ(joined, words);
        if (width == 40) {
            EXPECT_EQ(paragraph, (Lines{"    You wake on the floor of a crowded",
                                        "cargo hold, with a crowd of crates about",
                                        "you and the hum of the engines in your",
                                        "teeth; somewhere above, a hatch bangs,",
                                        "    and nobody answers."}));
        }
        // An indented row begins a paragraph of its own, after a long one too.
        EXPECT_EQ(paragraph.back(), "    and nobody answers.");
        // A centred title, on the terminal's width; the menu as the game lays it out.
        std::string title(static_cast<size_t>(width / 2 - 10 / 2), ' ');
        EXPECT_NE(std::find(rows.begin(), rows.end(), title + "Bilge Deck"), rows.end());
        EXPECT_EQ(Paragraph(rows, "s) save new game"), (Lines{"s) save new game", "r) replace existing game", "c) cancel"}));
        // The transcript is the game's own, laid out for 80 columns.
        const std::string shown = directory.Read("game.transcript");
        EXPECT_NE(shown.find("\n    You wake on the floor of a crowded cargo hold, with a crowd of crates about\n"),
                  std::string::npos);
        EXPECT_NE(shown.find(std::string(35, ' ') + "Bilge Deck\n"), std::string::npos);
    }
}

TEST_F(NarrowTerminalTest, AResizeTakesEffectFromTheNextTextWritten) {
    SetRoom(Rooms::Store, "Bilge Deck",
            {"    Damp crates are stacked against the hull, and a ladder climbs up to the",
             "hatch above."});
    WriteFixtureFiles(directory);
    TerminalSession session(directory.Path(), {{}, {}, 80});
    ToTheFirstCommand(session);
    ASSERT_FALSE(HasFatalFailure());
    const Lines atEighty = {"    Damp crates are stacked against the hull, and a ladder climbs up to the",
                            "hatch above."};
    const Lines atForty = {"    Damp crates are stacked against the", "hull, and a ladder climbs up to the",
                           "hatch above."};
    const struct {
        unsigned short columns;
        const Lines& rows;
    } steps[] = {{40, atForty}, {80, atEighty}, {40, atForty}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.columns);
        session.Resize(step.columns);
        size_t from = session.screen.size();
        TypeLine(session, "look");
        ASSERT_TRUE(session.WaitFor("hatch above.\r\n"));
        ASSERT_TRUE(session.WaitFor("\n>"));
        Lines rows = Rows(session.screen.substr(from), step.columns);
        EXPECT_EQ(Paragraph(rows, "    Damp"), step.rows);
    }
    QuitTheGame(session);
}

}  // namespace
