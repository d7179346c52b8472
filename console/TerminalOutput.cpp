#include "console/TerminalOutput.h"

#include "console/AnsiEscapes.h"
#include "console/Screen.h"
#include "console/TerminalFlow.h"
#include "console/TerminalModes.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sys/ioctl.h>
#include <unistd.h>

namespace terminal {

bool OutputIsTerminal = false;
bool SendEscapes = false;
bool SendColours = false;
bool PlayerAtScreen = false;
bool PlainLines = false;
bool PlainPause = false;

Copy Record;
Copy Transcript;

namespace {

// Standard output writes through this buffer (a buffer of the library's own would be
// allocated on the first write).
char OutputBuffer[1 << 14];

// ---- The line being written -------------------------------------------------------------
// What the game has written since the last line end is the prompt that the line editor
// redraws. Only the newest characters are kept; Column counts them all.

constexpr int LineCapacity = 1024;
char CurrentLine[LineCapacity];
int LineLength = 0;
long Column = 0;
char Prompt[LineCapacity + 1];

void NoteCharacter(char c) {
    if (c == '\n' || c == '\r') {
        LineLength = 0;
        Column = 0;
        return;
    }
    if (LineLength == LineCapacity) {
        std::memmove(CurrentLine, CurrentLine + LineCapacity / 2, LineCapacity / 2);
        LineLength = LineCapacity / 2;
    }
    CurrentLine[LineLength++] = c;
    ++Column;
}

// The same for a whole text at once: what follows its last line end is added to the line.
void NoteText(std::string_view text) {
    const void* lastFeed = memrchr(text.data(), '\n', text.size());
    const void* lastReturn = memrchr(text.data(), '\r', text.size());
    const char* last = static_cast<const char*>(std::max(lastFeed, lastReturn, std::less<>()));
    if (last != nullptr) {
        LineLength = 0;
        Column = 0;
        text.remove_prefix(static_cast<size_t>(last - text.data()) + 1);
    }
    Column += static_cast<long>(text.size());
    while (!text.empty()) {
        if (LineLength == LineCapacity) {
            std::memmove(CurrentLine, CurrentLine + LineCapacity / 2, LineCapacity / 2);
            LineLength = LineCapacity / 2;
        }
        size_t n = std::min(text.size(), static_cast<size_t>(LineCapacity - LineLength));
        std::memcpy(CurrentLine + LineLength, text.data(), n);
        LineLength += static_cast<int>(n);
        text.remove_prefix(n);
    }
}

// How wide a row of the game is on this terminal: 80 columns, or fewer where it wraps sooner.
long RowColumns() {
    long width = TerminalColumns();
    return width < ScreenWidth ? width : ScreenWidth;
}

// The part of the line being written that stands on the cursor's row.
std::string_view RowSoFar() {
    long length = Column % RowColumns();
    if (length > LineLength) length = LineLength;
    return {CurrentLine + LineLength - length, static_cast<size_t>(length)};
}

// Output that cannot be written (a full disk, a device that refuses it) ends the program with
// one line on standard error and exit status 1, rather than playing on unseen.
void CheckOutput() {
    if (ferror_unlocked(stdout) == 0) return;
    PutTerminalBack();
    std::fputs("voidmoth: the game's output could not be written\n", stderr);
    std::_Exit(1);
}

// The game writes standard output from one thread alone: the stream is not locked for every
// piece of text.
void Put(std::string_view text) { fwrite_unlocked(text.data(), 1, text.size(), stdout); }

// ---- Colours ----------------------------------------------------------------------------
// The escapes are the page's too (console/AnsiEscapes.h).

// The escapes that bring back the colours in force, for a game resumed after Ctrl-Z.
char ColourEscapes[24] = "";
size_t ColourEscapesLength = 0;
int TextEscape = 0;                 // the SGR numbers in force; 0 while none was set
int BackgroundEscape = 0;

void WriteColourEscape(int number) {
    const SgrEscape escape(number);
    std::fwrite(escape.text, 1, escape.length, stdout);
}

void NoteColours() {
    ColourEscapesLength = 0;
    for (int number : {TextEscape, BackgroundEscape}) {
        if (number == 0) continue;
        const SgrEscape escape(number);
        std::memcpy(ColourEscapes + ColourEscapesLength, escape.text, escape.length);
        ColourEscapesLength += escape.length;
    }
}

// ---- The pause sign ---------------------------------------------------------------------

constexpr std::string_view PauseSign = "<press a key>";
constexpr std::string_view PlainPauseSign = "[Press Enter to go on]";
bool PauseSignShown = false;

}  // namespace

namespace {

// The terminal's width, asked for again once it may have changed (SIGWINCH).
volatile sig_atomic_t WidthChanged = 1;
long Width = ScreenWidth;

// Whether the game's text flows to a terminal narrower than the game (console/TerminalFlow.h),
// and whether it did at the last text written.
bool Flows() { return PlayerAtScreen && !PlainLines && TerminalColumns() < ScreenWidth; }
bool FlowedLast = false;

// Shows what a flowed row holds so far, where the text flows.
void ShowFlowedSoFar() {
    if (Flows()) FlowRowSoFar(TerminalColumns());
}

}  // namespace

long TerminalColumns() {
    if (WidthChanged != 0) {
        WidthChanged = 0;
        winsize window = {};
        Width = ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) == 0 && window.ws_col > 0 ? window.ws_col : ScreenWidth;
    }
    return Width;
}

void NoteWidthChangedRaw() { WidthChanged = 1; }

void StartOutput() {
    std::setvbuf(stdout, OutputBuffer, OutputIsTerminal ? _IOLBF : _IOFBF, sizeof OutputBuffer);
}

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

void WriteOut(std::string_view text) {
    WriteToScreen(text);
    WriteCopy(Transcript, text);
}

namespace {

// Plain lines (a departure, for screen readers and braille displays: the game as first
// designed had only its 80-column screen): a row that fills 80 columns is ended there with a
// line end, and the blanks at a row's end, which only pad it, are held back until something
// follows them on the row, so that no row ends in blanks.
int HeldBlanks = 0;

void PutHeldBlanks() {
    WriteBlanksWith(HeldBlanks, Put);
    HeldBlanks = 0;
}

void WritePlainLines(std::string_view text) {
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            HeldBlanks = 0;
            Put(std::string_view(&c, 1));
        } else {
            if (Column > 0 && Column % ScreenWidth == 0) {
                HeldBlanks = 0;
                Put("\n");
                Column = 0;
                LineLength = 0;
            }
            if (c == ' ') {
                ++HeldBlanks;
            } else {
                PutHeldBlanks();
                Put(std::string_view(&c, 1));
            }
        }
        NoteCharacter(c);
    }
}

}  // namespace

// A terminal wider than the game would run a row that fills all 80 columns (the colour
// menus' bars, which have no line end) into the next; such a row is ended where an 80-column
// console would have wrapped it. A narrower terminal wraps by itself.
void WriteToScreen(std::string_view text) {
    if (!PlayerAtScreen) {
        Put(text);
        // The row written is read back only on a terminal (the line left unended at the
        // exit, the row drawn again after Ctrl-Z); into a file or a pipe nothing is noted.
        if (OutputIsTerminal) NoteText(text);
        CheckOutput();
        return;
    }
    if (PlainLines) {
        WritePlainLines(text);
        CheckOutput();
        return;
    }
    // A departure: on a narrower terminal the game's paragraphs flow to its width. A row
    // flowed when the terminal grew to 80 columns again is shown as it stands first.
    bool flows = Flows();
    if (flows || FlowedLast) {
        if (!flows) {
            FlowRowSoFar(TerminalColumns());
            if (AtLineStart()) FlowLineEnded();
        }
        FlowedLast = flows;
    }
    if (flows) {
        NoteText(text);
        FlowText(text, TerminalColumns());
        CheckOutput();
        return;
    }
    size_t start = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        char c = text[k];
        bool rowFull = c != '\n' && c != '\r' && Column > 0 && Column % ScreenWidth == 0;
        if (rowFull && PlayerAtScreen && TerminalColumns() > ScreenWidth) {
            Put(text.substr(start, k - start));
            Put("\r\n");
            start = k;
        }
        NoteCharacter(c);
    }
    Put(text.substr(start));
    CheckOutput();
}

void NoteWritten(std::string_view text) {
    NoteText(text);
    if (AtLineStart()) FlowLineEnded();
}

void PutOnScreen(std::string_view text) { Put(text); }

bool WriteCentringOwnWay(int blanks) {
    if (!PlainLines && !Flows()) return false;
    WriteBlanksWith(blanks, [](std::string_view row) { WriteCopy(Transcript, row); });
    if (!PlainLines) {
        WriteBlanksWith(blanks, NoteText);
        FlowCentredRow();
    }
    return true;
}

bool AtLineStart() { return Column == 0; }

const char* PromptOnScreen() {
    if (Flows()) return FlowRowOnScreen();
    std::string_view row = RowSoFar();
    std::memcpy(Prompt, row.data(), row.size());
    Prompt[row.size()] = '\0';
    return Prompt;
}

void FlushOutput() {
    // The blanks at the end of a prompt are the prompt's own, and so is a flowed row's end.
    PutHeldBlanks();
    ShowFlowedSoFar();
    std::fflush(stdout);
    CheckOutput();
}

void WriteRaw(const char* text, size_t length) {
    ssize_t written = write(STDOUT_FILENO, text, length);
    static_cast<void>(written);
}

void RedrawRowRaw() {
    if (!OutputIsTerminal) return;
    WriteRaw("\r", 1);
    std::string_view row = Flows() ? std::string_view(FlowRowOnScreen()) : RowSoFar();
    WriteRaw(row.data(), row.size());
    // A pause's sign stands after the row, where it is taken away again once the key comes.
    if (PauseSignShown) WriteRaw(PauseSign.data(), PauseSign.size());
}

void SetTextEscape(int colour) {
    ShowFlowedSoFar();
    TextEscape = TextColourSgr(colour);
    WriteColourEscape(TextEscape);
    NoteColours();
}

void SetBackgroundEscape(int colour) {
    ShowFlowedSoFar();
    BackgroundEscape = BackgroundSgr(colour);
    WriteColourEscape(BackgroundEscape);
    NoteColours();
}

void ResetColoursRaw() {
    if (SendColours) WriteRaw(ResetColoursEscape.data(), ResetColoursEscape.size());
}

void BringBackColoursRaw() {
    if (SendColours) WriteRaw(ColourEscapes, ColourEscapesLength);
}

// The sign goes where the cursor stands, on the screen alone, and is taken away by stepping
// back over it; where it would not fit on the row it is left out, as it could not be erased.
void ShowPauseSign(bool shown) {
    if (!PlayerAtScreen) return;
    // Plain lines: the sign is a line of its own that stays, and the pause reads a line.
    if (PlainLines) {
        PlainPause = shown;
        if (!shown) return;
        if (!AtLineStart()) WriteToScreen("\n");
        WriteToScreen(PlainPauseSign);
        FlushOutput();
        return;
    }
    constexpr size_t length = PauseSign.size();
    if (shown) {
        ShowFlowedSoFar();
        bool flows = Flows();
        long row = flows ? TerminalColumns() : RowColumns();
        long at = flows ? FlowColumn() : Column % row;
        if ((!flows && Column > 0 && at == 0) || at + static_cast<long>(length) >= row) return;
        Put(PauseSign);
        PauseSignShown = true;
    } else if (PauseSignShown) {
        char erase[3 * length];
        std::memset(erase, '\b', length);
        std::memset(erase + length, ' ', length);
        std::memset(erase + 2 * length, '\b', length);
        Put(std::string_view(erase, sizeof erase));
        PauseSignShown = false;
    }
    FlushOutput();
}

}  // namespace terminal
