// The game's console on standard input and output: plain lines when either is no terminal,
// escapes, single keys and line editing when they are. Its parts live beside it: the output
// (TerminalOutput) and its flow on a narrow terminal (TerminalFlow), the modes and signals
// (TerminalModes), the keys and plain lines (TerminalInput) and the line editor (LineEditor). Everything lives in fixed buffers, so the
// game's own calls never allocate (the line editor allocates for itself).
#include "console/TerminalConsole.h"

#include "console/AnsiEscapes.h"
#include "console/LineEditor.h"
#include "console/Screen.h"
#include "console/TerminalInput.h"
#include "console/TerminalKind.h"
#include "console/TerminalModes.h"
#include "console/TerminalOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

using namespace terminal;

namespace {

bool EditLines = false;             // lines are read with the line editor
bool SkipEnter = false;             // an Enter typed next is dropped
// The keys kept to begin the next line read; what was typed with them is still to be read.
char LineStart[128] = "";
int LineStartLength = 0;
// The whole line a pause at plain lines read, its first character the key; empty when the
// last key came alone.
char KeysLine[sizeof LineStart] = "";

}  // namespace

TerminalConsole::TerminalConsole() {
    InputIsTerminal = isatty(STDIN_FILENO) == 1;
    OutputIsTerminal = isatty(STDOUT_FILENO) == 1;
    PlayerAtScreen = InputIsTerminal && OutputIsTerminal;
    StartOutput();
    if (InputIsTerminal) NoteFoundModes();
    EditLines = StartLineEditor();
    // Output to a terminal is sent the escapes; only a game played at the terminal, both
    // ends of it, heeds what the environment says about them, so a script played to the
    // screen shows the same whatever the environment. A terminal the machine knows nothing
    // of gets no escapes, as it may not understand them.
    SendEscapes = SendColours = OutputIsTerminal;
    if (PlayerAtScreen) {
        const char* term = std::getenv("TERM");
        SendEscapes = term != nullptr && term[0] != '\0' && std::strcmp(term, "dumb") != 0 &&
                      TerminalHasColours(term);
        const char* noColour = std::getenv("NO_COLOR");
        SendColours = SendEscapes && (noColour == nullptr || noColour[0] == '\0');
        // An addition: said once, outside the game's own text (a transcript does not show it),
        // and broken between its words as the game's paragraphs are on such a terminal.
        long columns = TerminalColumns();
        if (columns < ScreenWidth) {
            char line[96];
            int length = std::snprintf(line, sizeof line, "Void Moth is laid out for %d columns; this terminal has %ld.\n",
                                       ScreenWidth, columns);
            WriteToScreen(std::string_view(line, static_cast<size_t>(length)));
        }
    }
}

// A departure, for screen readers and braille displays (the game as first designed knew only
// its 80-column screen): plain lines, asked for by the option or VOIDMOTH_PLAIN set and not
// empty, and only for a player at the terminal, so a script shows the same either way.
void TerminalConsole::UsePlainLines(bool asked) {
    const char* variable = std::getenv("VOIDMOTH_PLAIN");
    PlainLines = PlayerAtScreen && (asked || (variable != nullptr && variable[0] != '\0'));
    if (PlainLines) SendEscapes = SendColours = false;
}

bool TerminalConsole::EditsLines() const { return EditLines; }

void TerminalConsole::KeepHistoryIn(const char* file) { terminal::KeepHistoryIn(file); }

void TerminalConsole::RecordTo(int file, const char* name) { Record = {file, name}; }
void TerminalConsole::TranscribeTo(int file, const char* name) { Transcript = {file, name}; }

void TerminalConsole::InstallExitHandling() { terminal::InstallExitHandling(); }

void TerminalConsole::Clear() {
    // What a narrow terminal's row holds goes out before the clearing.
    if (PlayerAtScreen) FlushOutput();
    // Plain lines: the screen is never cleared; an empty line stands for it.
    if (PlainLines) {
        WriteToScreen(AtLineStart() ? "\n" : "\n\n");
        return;
    }
    if (!SendEscapes) return;
    std::fwrite(ClearEscape.data(), 1, ClearEscape.size(), stdout);
    NoteWritten("\n");
}

void TerminalConsole::SetTextColour(int colour) {
    if (SendColours) SetTextEscape(colour);
}

void TerminalConsole::SetBackground(int colour) {
    if (SendColours) SetBackgroundEscape(colour);
}

void TerminalConsole::Write(std::string_view text) { WriteOut(text); }

void TerminalConsole::ReadLine(char* buffer, int limit, bool keepInHistory) {
    bool skipEnter = SkipEnter;
    SkipEnter = false;
    int kept = LineStartLength < limit ? LineStartLength : limit;
    LineStartLength = 0;
    LineStart[kept] = '\0';
    if (EditLines) {
        FlushOutput();
        if (skipEnter) DropEnterTypedFirst();
        EditLine(buffer, limit, keepInHistory, LineStart);
        return;
    }
    // A terminal echoes what is typed on it itself, in its own line mode; a terminal's line
    // read into a file or a pipe is echoed there too, so the record shows the whole game.
    // The keys kept for the line were read without echo: they are shown as it begins.
    bool echo = !PlayerAtScreen;
    Shown shown = echo ? Shown::Echoed : Shown::InTranscript;
    if (kept > 0) {
        std::string_view start(LineStart, static_cast<size_t>(kept));
        WriteOut(start);
        FlushOutput();
        WriteCopy(Record, start);
    }
    for (int k = 0; k < kept; ++k) buffer[k] = LineStart[k];
    char* rest = buffer + kept;
    if (!ReadInputLine(rest, limit - kept, shown, skipEnter)) EndOfInput();
    // An empty line was the Enter dropped: the line is the next one.
    if (skipEnter && rest[0] == '\0' && !ReadInputLine(rest, limit - kept, shown)) EndOfInput();
    if (!echo) NoteWritten("\n");
}

char TerminalConsole::ReadKey() {
    // A key from a file, or a pause at plain lines: the first character of a whole line, an
    // empty line being Enter (one dropped after a key's Enter, the line being the next).
    KeysLine[0] = '\0';
    if (!InputIsTerminal || PlainPause) {
        char* line = KeysLine;
        int limit = InputIsTerminal ? static_cast<int>(sizeof KeysLine) - 1 : 1;
        bool skipEnter = SkipEnter && InputIsTerminal;
        SkipEnter = false;
        if (!ReadInputLine(line, limit, Shown::Nowhere, skipEnter)) EndOfInput();
        if (skipEnter && line[0] == '\0' && !ReadInputLine(line, limit, Shown::Nowhere)) EndOfInput();
        // The terminal showed the line and its end.
        if (InputIsTerminal) NoteWritten("\n");
        char key = line[0] == '\0' ? '\r' : line[0];
        if (!InputIsTerminal) KeysLine[0] = '\0';
        return key;
    }
    UseSingleKeys();
    FlushOutput();
    int key = ReadKeyPress();
    if (SkipEnter && IsEnter(key)) key = ReadKeyPress();
    SkipEnter = false;
    PutTerminalBack();
    if (key < 0) EndOfInput();
    if (IsEnter(key)) key = '\r';
    // The record holds a key as a line of its own, Enter as an empty line.
    const char recorded[2] = {static_cast<char>(key), '\n'};
    WriteCopy(Record, key == '\r' ? std::string_view("\n") : std::string_view(recorded, 2));
    return static_cast<char>(key);
}

bool TerminalConsole::Wait(int milliseconds) {
    if (!OutputIsTerminal || milliseconds <= 0) return false;
    FlushOutput();
    // A key pressed during the pause is not echoed over the credits.
    UseQuietModes();
    timespec left = {milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {}
    PutTerminalBack();
    return true;
}

bool TerminalConsole::TypedByHand() const { return InputIsTerminal; }
void TerminalConsole::SkipEnterTypedNext() { SkipEnter = true; }
void TerminalConsole::DropTypedAhead() {
    DropTypedInput();
    LineStartLength = 0;
}
void TerminalConsole::ShowPauseSign(bool shown) { terminal::ShowPauseSign(shown); }
bool TerminalConsole::SignsEveryPause() const { return PlainLines; }

// A key read from a whole line (a pause at plain lines) came with the rest of that line.
void TerminalConsole::KeepKeyForNextLine(char key) {
    char alone[2] = {key, '\0'};
    for (const char* c = KeysLine[0] == key ? KeysLine : alone; *c != '\0'; ++c) {
        if (LineStartLength + 1 < static_cast<int>(sizeof LineStart)) LineStart[LineStartLength++] = *c;
    }
}

void TerminalConsole::WriteCentring(int blanks) {
    if (!WriteCentringOwnWay(blanks)) Console::WriteCentring(blanks);
}

// Plain lines keep the terminal's colours: the record gets the answers a script gives for
// black and white, and the colours command says that nothing changes.
bool TerminalConsole::SkipColourQuestions() {
    if (!PlainLines) return false;
    static bool askedBefore = false;
    WriteCopy(Record, "1\n16\n");
    if (askedBefore) WriteToScreen("The colours are the terminal's own.\n");
    askedBefore = true;
    return true;
}
