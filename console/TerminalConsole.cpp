// The game's console on standard input and output: plain lines when either is no terminal,
// escapes, single keys and line editing when they are. Everything lives in fixed buffers, so
// the game's own calls never allocate (the line editor allocates for itself).
#include "console/TerminalConsole.h"

#include "console/Screen.h"
#include "console/TerminalKind.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#if defined(VOIDMOTH_HAVE_READLINE)
#include <readline/history.h>
#include <readline/readline.h>
#endif

namespace {

// ---- What the console runs on -----------------------------------------------------------

bool InputIsTerminal = false;
bool OutputIsTerminal = false;
// A player's terminal is sent no escapes at all when TERM is unset or dumb or names a terminal
// without colours, and no colour escapes when NO_COLOR is set (an addition around the game).
bool SendEscapes = false;
bool SendColours = false;
#if defined(VOIDMOTH_HAVE_READLINE)
bool EditLines = false;             // lines are read with the line editor
#endif
termios FoundModes;                 // the terminal's modes when the game started
bool HaveFoundModes = false;

// Standard output writes through this buffer (a buffer of the library's own would be
// allocated on the first write).
char OutputBuffer[1 << 14];

// ---- The record and the transcript ------------------------------------------------------
// Written straight to their files as the game goes, so an interrupted game keeps them whole
// up to that moment.

struct Copy {
    int file = -1;
    const char* name = "";
};
Copy Record;
Copy Transcript;

// A copy that cannot be written ends the game, rather than leave a record that stops short
// unseen.
void WriteCopy(const Copy& copy, std::string_view text) {
    if (copy.file < 0) return;
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(copy.file, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::fprintf(stderr, "voidmoth: writing %s failed: %s\n", copy.name,
                         n < 0 ? std::strerror(errno) : "nothing written");
            std::exit(1);
        }
        done += static_cast<size_t>(n);
    }
}

// ---- The line being written -------------------------------------------------------------
// What the game has written since the last line end is the prompt that the line editor
// redraws. Only the newest characters are kept; Column counts them all.

constexpr int LineCapacity = 1024;
char CurrentLine[LineCapacity];
int LineLength = 0;
long Column = 0;

void NoteWritten(std::string_view text) {
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            LineLength = 0;
            Column = 0;
            continue;
        }
        if (LineLength == LineCapacity) {
            std::memmove(CurrentLine, CurrentLine + LineCapacity / 2, LineCapacity / 2);
            LineLength = LineCapacity / 2;
        }
        CurrentLine[LineLength++] = c;
        ++Column;
    }
}

void PutTerminalBack();

// Output that cannot be written (a full disk, a device that refuses it) ends the program with
// one line on standard error and exit status 1, rather than playing on unseen.
void CheckOutput() {
    if (std::ferror(stdout) == 0) return;
    PutTerminalBack();
    std::fputs("voidmoth: the game's output could not be written\n", stderr);
    std::_Exit(1);
}

void FlushOutput() {
    std::fflush(stdout);
    CheckOutput();
}

void WriteOut(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    CheckOutput();
    NoteWritten(text);
    WriteCopy(Transcript, text);
}

// ---- Colours ----------------------------------------------------------------------------
// The PC palette's first eight colours in ANSI order: PC blue (1) is ANSI blue (4), PC red
// (4) is ANSI red (1), and so on; PC colours 8 to 15 are the bright ANSI colours.

constexpr int AnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The escapes that bring back the colours in force, for a game resumed after Ctrl-Z.
char ColourEscapes[24] = "";
int TextEscape = 0;                 // the SGR numbers in force; 0 while none was set
int BackgroundEscape = 0;

void WriteColourEscape(int number) {
    char escape[12];
    int n = std::snprintf(escape, sizeof escape, "\x1b[%dm", number);
    std::fwrite(escape, 1, static_cast<size_t>(n), stdout);
}

void NoteColours() {
    int n = 0;
    if (TextEscape != 0) n = std::snprintf(ColourEscapes, sizeof ColourEscapes, "\x1b[%dm", TextEscape);
    if (BackgroundEscape != 0)
        std::snprintf(ColourEscapes + n, sizeof ColourEscapes - static_cast<size_t>(n), "\x1b[%dm",
                      BackgroundEscape);
}

// ---- Leaving the terminal as it was found -----------------------------------------------

const char ResetColours[] = "\x1b[0m";

void WriteRaw(const char* text, size_t length) {
    ssize_t written = write(STDOUT_FILENO, text, length);
    static_cast<void>(written);
}

void PutTerminalBack() {
    if (HaveFoundModes) tcsetattr(STDIN_FILENO, TCSANOW, &FoundModes);
}

void RestoreAtExit() {
    FlushOutput();
    if (OutputIsTerminal) {
        // The player's shell prompt starts on a line of its own, in its own colours.
        if (Column != 0) WriteRaw("\n", 1);
        if (SendColours) WriteRaw(ResetColours, sizeof ResetColours - 1);
    }
    PutTerminalBack();
}

// Ctrl-C, a hang-up, a termination: the terminal is put back, then the signal takes its
// default course. Only calls that are safe in a signal handler are made here.
void LeaveOnSignal(int signalNumber) {
    PutTerminalBack();
    if (OutputIsTerminal) {
        if (SendColours) WriteRaw(ResetColours, sizeof ResetColours - 1);
        WriteRaw("\n", 1);
    }
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);       // delivered, with its default action, once this returns
}

// Ctrl-Z: the shell gets the terminal as it was found; when the game is brought back, the
// modes and colours it was using return with it.
void SuspendOnSignal(int) {
    int savedErrno = errno;
    termios inUse;
    bool haveInUse = tcgetattr(STDIN_FILENO, &inUse) == 0;
    PutTerminalBack();
    if (SendColours) WriteRaw(ResetColours, sizeof ResetColours - 1);

    std::signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    std::raise(SIGTSTP);            // the game stops here until it is continued

    struct sigaction again = {};
    again.sa_handler = SuspendOnSignal;
    sigemptyset(&again.sa_mask);
    sigaction(SIGTSTP, &again, nullptr);
    if (haveInUse) tcsetattr(STDIN_FILENO, TCSANOW, &inUse);
    if (SendColours) WriteRaw(ColourEscapes, std::strlen(ColourEscapes));
    errno = savedErrno;
}

// Installs handler for signalNumber unless the signal was set to be ignored when the game
// started (as under nohup).
void Catch(int signalNumber, void (*handler)(int)) {
    struct sigaction previous = {};
    sigaction(signalNumber, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) return;
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}

[[noreturn]] void EndOfInput() {
    FlushOutput();
    std::exit(0);
}

// ---- Reading ----------------------------------------------------------------------------

char InputBuffer[4096];
int InputStart = 0;
int InputEnd = 0;

// The next byte of standard input, or -1 at its end.
int NextInputByte() {
    if (InputStart == InputEnd) {
        ssize_t n;
        do {
            n = read(STDIN_FILENO, InputBuffer, sizeof InputBuffer);
        } while (n < 0 && errno == EINTR);
        if (n <= 0) return -1;
        InputStart = 0;
        InputEnd = static_cast<int>(n);
    }
    return static_cast<unsigned char>(InputBuffer[InputStart++]);
}

// One byte straight from the terminal, waiting at most milliseconds (forever when
// negative); -1 when none came or input ended.
int TerminalByte(int milliseconds) {
    if (InputStart != InputEnd) return static_cast<unsigned char>(InputBuffer[InputStart++]);
    if (milliseconds >= 0) {
        pollfd input = {STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, milliseconds) <= 0) return -1;
    }
    unsigned char byte;
    ssize_t n;
    do {
        n = read(STDIN_FILENO, &byte, 1);
    } while (n < 0 && errno == EINTR);
    return n == 1 ? byte : -1;
}

// Where the whole of a line read is shown: echoed on the screen (and so in the transcript),
// in the transcript alone (the terminal showed it), or nowhere (a key's line).
enum class Shown { Echoed, InTranscript, Nowhere };

// Reads one input line: its first limit characters into buffer, the rest dropped; the line
// end (LF, and a CR just before it) is no part of it. The whole line is shown as asked, then
// a line end, and goes to the record. False at end of input before any character of a line.
// With enterAfterKey an empty line is the Enter that followed a menu key: it is echoed, but
// neither the record nor the transcript holds it, as a replay of the record never reads it.
bool ReadInputLine(char* buffer, int limit, Shown shown, bool enterAfterKey = false) {
    int stored = 0;
    bool any = false;
    bool carriageReturn = false;    // a CR held back until it is known not to end the line
    auto keep = [&](char c) {
        if (stored < limit) buffer[stored++] = c;
        std::string_view typed(&c, 1);
        if (shown == Shown::Echoed) WriteOut(typed);
        if (shown == Shown::InTranscript) WriteCopy(Transcript, typed);
        WriteCopy(Record, typed);
    };
    for (;;) {
        int c = NextInputByte();
        if (c < 0) break;
        any = true;
        if (c == '\n') break;
        if (carriageReturn) keep('\r');
        carriageReturn = c == '\r';
        if (!carriageReturn) keep(static_cast<char>(c));
    }
    buffer[stored] = '\0';
    if (!any) return false;
    if (enterAfterKey && stored == 0) {
        if (shown == Shown::Echoed) {
            std::fwrite("\n", 1, 1, stdout);
            NoteWritten("\n");
        }
        return true;
    }
    if (shown == Shown::Echoed) WriteOut("\n");
    if (shown == Shown::InTranscript) WriteCopy(Transcript, "\n");
    WriteCopy(Record, "\n");
    return true;
}

// Keys typed ahead during a pause are dropped before the next read, so that none of them
// lands in the answer to the next question.
bool DropTypedAhead = false;

void DropKeysTypedAhead() {
    if (!DropTypedAhead) return;
    DropTypedAhead = false;
    tcflush(STDIN_FILENO, TCIFLUSH);
    InputStart = InputEnd;
}

// One key press from a terminal in single-key mode. The arrow and function keys send an
// escape and more, Alt and a key an escape and the key, a non-ASCII letter several bytes:
// all of it counts as one key, so nothing of it spills into the next read. The bytes are
// read one at a time so that none is kept from the line editor.
int ReadKeyPress() {
    constexpr int Moment = 40;      // the rest of one key press arrives at once
    int key = TerminalByte(-1);
    if (key == 0x1b) {
        int next = TerminalByte(Moment);
        if (next == '[') {
            int c;
            while ((c = TerminalByte(Moment)) >= 0 && !(c >= 0x40 && c <= 0x7e)) {}
        } else if (next == 'O') {
            TerminalByte(Moment);
        }
    } else if (key >= 0xc0) {
        int more = key >= 0xf0 ? 3 : key >= 0xe0 ? 2 : 1;
        while (more-- > 0 && TerminalByte(Moment) >= 0) {}
    }
    return key;
}

// ---- A menu key and its Enter -----------------------------------------------------------
// Every other answer ends with Enter, so a player often types a menu key and then Enter too.
// That Enter belongs to the key: it is not the answer to the next question.

bool KeyJustRead = false;           // the last read was a key other than Enter

bool IsEnter(int key) { return key == '\n' || key == '\r'; }

// Keys one at a time, without echo.
void UseSingleKeys() {
    if (!HaveFoundModes) return;
    termios single = FoundModes;
    single.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    single.c_cc[VMIN] = 1;
    single.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &single);
}

#if defined(VOIDMOTH_HAVE_READLINE)
char Prompt[LineCapacity + 1];
constexpr int HistoryLimit = 500;   // commands kept, in the game and in its history file
char HistoryFile[4096] = "";

// The part of the current line that stands on the cursor's screen row: a line that filled
// whole rows (the colour dialog's bars) wrapped before it.
const char* PromptOnScreen() {
    winsize window = {};
    long width = ScreenWidth;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) == 0 && window.ws_col > 0) width = window.ws_col;
    int length = static_cast<int>(Column % width);
    if (length > LineLength) length = LineLength;
    std::memcpy(Prompt, CurrentLine + LineLength - length, static_cast<size_t>(length));
    Prompt[length] = '\0';
    return Prompt;
}

void PrepareLineEditor() {
    rl_readline_name = "voidmoth";
    // The game's own handlers put the terminal back on Ctrl-C; the editor's would only
    // hand the signal on.
    rl_catch_signals = 0;
    rl_initialize();
    // The terminal's modes are all the editor changes, so they are all there is to undo.
    rl_variable_bind("enable-bracketed-paste", "off");
    rl_variable_bind("enable-meta-key", "off");
    rl_inhibit_completion = 1;      // Tab completes no file names in the game
    stifle_history(HistoryLimit);
}

void RememberCommand(const char* line) {
    add_history(line);
    if (HistoryFile[0] == '\0') return;
    // Appended as it is typed, so an interrupted game keeps its commands too.
    if (append_history(1, HistoryFile) != 0) write_history(HistoryFile);
    history_truncate_file(HistoryFile, HistoryLimit);
}

// Right after a menu key, waits for the first key of the line: an Enter is dropped, any
// other key is handed to the editor as typed.
void DropEnterAfterKey() {
    UseSingleKeys();
    int key = TerminalByte(-1);
    PutTerminalBack();
    if (key < 0) EndOfInput();
    if (!IsEnter(key)) rl_stuff_char(key);
}

void EditLine(char* buffer, int limit, bool keepInHistory) {
    rl_already_prompted = 1;
    char* line = readline(PromptOnScreen());
    if (line == nullptr) EndOfInput();
    int n = 0;
    while (n < limit && line[n] != '\0') {
        buffer[n] = line[n];
        ++n;
    }
    buffer[n] = '\0';
    if (keepInHistory && line[0] != '\0') RememberCommand(line);
    WriteCopy(Transcript, line);
    WriteCopy(Transcript, "\n");
    WriteCopy(Record, line);
    WriteCopy(Record, "\n");
    std::free(line);
    // The editor ended the line on the screen.
    NoteWritten("\n");
}
#endif

}  // namespace

TerminalConsole::TerminalConsole() {
    InputIsTerminal = isatty(STDIN_FILENO) == 1;
    OutputIsTerminal = isatty(STDOUT_FILENO) == 1;
    std::setvbuf(stdout, OutputBuffer, OutputIsTerminal ? _IOLBF : _IOFBF, sizeof OutputBuffer);
    if (InputIsTerminal) HaveFoundModes = tcgetattr(STDIN_FILENO, &FoundModes) == 0;
#if defined(VOIDMOTH_HAVE_READLINE)
    // The editor draws on the screen: only when both ends are the terminal.
    EditLines = InputIsTerminal && OutputIsTerminal;
    if (EditLines) PrepareLineEditor();
#endif
    // Output to a terminal is sent the escapes; only a game played at the terminal, both
    // ends of it, heeds what the environment says about them, so a script played to the
    // screen shows the same whatever the environment.
    SendEscapes = SendColours = OutputIsTerminal;
    if (OutputIsTerminal && InputIsTerminal) {
        const char* term = std::getenv("TERM");
        SendEscapes = term != nullptr && term[0] != '\0' && std::strcmp(term, "dumb") != 0 &&
                      !TerminalHasNoColours(term);
        const char* noColour = std::getenv("NO_COLOR");
        SendColours = SendEscapes && (noColour == nullptr || noColour[0] == '\0');
        // An addition: said once, outside the game's own text (a transcript does not show it).
        winsize window = {};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) == 0 && window.ws_col > 0 && window.ws_col < ScreenWidth)
            std::printf("Void Moth is laid out for %d columns; this terminal has %d.\n", ScreenWidth,
                        window.ws_col);
    }
}

bool TerminalConsole::EditsLines() const {
#if defined(VOIDMOTH_HAVE_READLINE)
    return EditLines;
#else
    return false;
#endif
}

void TerminalConsole::KeepHistoryIn(const char* file) {
#if defined(VOIDMOTH_HAVE_READLINE)
    if (!EditLines || std::strlen(file) >= sizeof HistoryFile) return;
    std::strcpy(HistoryFile, file);
    read_history(HistoryFile);
    history_truncate_file(HistoryFile, HistoryLimit);
#else
    static_cast<void>(file);
#endif
}

void TerminalConsole::RecordTo(int file, const char* name) { Record = {file, name}; }
void TerminalConsole::TranscribeTo(int file, const char* name) { Transcript = {file, name}; }

void TerminalConsole::InstallExitHandling() {
    std::atexit(RestoreAtExit);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
        Catch(signalNumber, LeaveOnSignal);
    if (HaveFoundModes) Catch(SIGTSTP, SuspendOnSignal);
}

void TerminalConsole::Clear() {
    if (!SendEscapes) return;
    std::fwrite("\x1b[2J\x1b[H", 1, 7, stdout);
    NoteWritten("\n");
}

void TerminalConsole::SetTextColour(int colour) {
    if (!SendColours) return;
    colour &= 15;
    TextEscape = (colour < 8 ? 30 : 90) + AnsiOrder[colour & 7];
    WriteColourEscape(TextEscape);
    NoteColours();
}

void TerminalConsole::SetBackground(int colour) {
    if (!SendColours) return;
    BackgroundEscape = 40 + AnsiOrder[colour & 7];
    WriteColourEscape(BackgroundEscape);
    NoteColours();
}

void TerminalConsole::Write(std::string_view text) { WriteOut(text); }

void TerminalConsole::ReadLine(char* buffer, int limit, bool keepInHistory) {
    FlushOutput();
    DropKeysTypedAhead();
    bool afterKey = KeyJustRead;
    KeyJustRead = false;
#if defined(VOIDMOTH_HAVE_READLINE)
    if (EditLines) {
        if (afterKey) DropEnterAfterKey();
        EditLine(buffer, limit, keepInHistory);
        return;
    }
#endif
    static_cast<void>(keepInHistory);
    // A terminal echoes what is typed on it itself, in its own line mode; a terminal's line
    // read into a file or a pipe is echoed there too, so the record shows the whole game.
    bool echo = !InputIsTerminal || !OutputIsTerminal;
    Shown shown = echo ? Shown::Echoed : Shown::InTranscript;
    if (!ReadInputLine(buffer, limit, shown, afterKey)) EndOfInput();
    // Right after a menu key, an empty line is that key's Enter.
    if (afterKey && buffer[0] == '\0' && !ReadInputLine(buffer, limit, shown)) EndOfInput();
    if (!echo) NoteWritten("\n");
}

char TerminalConsole::ReadKey() {
    if (!InputIsTerminal) {
        char line[2];
        FlushOutput();
        if (!ReadInputLine(line, 1, Shown::Nowhere)) EndOfInput();
        return line[0] == '\0' ? '\r' : line[0];
    }
    UseSingleKeys();
    FlushOutput();
    DropKeysTypedAhead();
    int key = ReadKeyPress();
    if (KeyJustRead && IsEnter(key)) key = ReadKeyPress();
    PutTerminalBack();
    if (key < 0) EndOfInput();
    KeyJustRead = !IsEnter(key);
    if (IsEnter(key)) key = '\r';
    // The record holds a key as a line of its own, Enter as an empty line.
    const char recorded[2] = {static_cast<char>(key), '\n'};
    WriteCopy(Record, key == '\r' ? std::string_view("\n") : std::string_view(recorded, 2));
    return static_cast<char>(key);
}

void TerminalConsole::Wait(int milliseconds) {
    if (!OutputIsTerminal || milliseconds <= 0) return;
    FlushOutput();
    // A key pressed during the pause is not echoed over the credits; it is dropped before
    // the next read.
    if (HaveFoundModes) {
        termios quiet = FoundModes;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    timespec left = {milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {}
    PutTerminalBack();
    DropTypedAhead = InputIsTerminal;
}
