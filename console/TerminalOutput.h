// The terminal console's output: standard output through a fixed buffer, the line being
// written (the prompt the line editor redraws), the record and the transcript of a game, the
// colour escapes, rows kept to 80 columns on a wider terminal, and the pause sign.
#pragma once

#include <cstddef>
#include <string_view>

namespace terminal {

// Standard output is a terminal; and whether it is sent escapes at all, and colours.
extern bool OutputIsTerminal;
extern bool SendEscapes;
extern bool SendColours;
// A person plays at the screen (both ends are the terminal): rows are broken at 80 columns
// when the terminal is wider, and the pause sign is shown.
extern bool PlayerAtScreen;
// Plain lines for a player at the screen (--plain): every row ended with a line end, no
// padding and no centring on the screen, no clearing and no escapes; a pause shows a line
// saying so (PlainPause while it waits) and reads a line.
extern bool PlainLines;
extern bool PlainPause;

// The terminal's width in columns, 80 when it cannot be told; asked for again after
// NoteWidthChangedRaw (safe in a signal handler: SIGWINCH).
long TerminalColumns();
void NoteWidthChangedRaw();

// Gives standard output its fixed buffer: by line to a terminal, whole otherwise.
void StartOutput();

// A file that receives a copy of the game as it goes; -1 when there is none.
struct Copy {
    int file = -1;
    const char* name = "";
};
extern Copy Record;        // every line and key read
extern Copy Transcript;    // what a scripted run of the same game prints

// Writes text to the copy; a copy that cannot be written ends the game.
void WriteCopy(const Copy& copy, std::string_view text);

// The game's text: to the screen and the transcript.
void WriteOut(std::string_view text);
// Text on the screen alone (what the terminal shows but a scripted run would not print).
void WriteToScreen(std::string_view text);
// Notes text that reached the screen another way (the line editor's, a clearing).
void NoteWritten(std::string_view text);
// Puts text on the screen as it stands, noting nothing (the flowed rows' own output).
void PutOnScreen(std::string_view text);
// The blanks that centre the next row, where plain lines or a narrow terminal lay it out
// their own way (the transcript gets them all the same); false where they are written as
// they stand.
bool WriteCentringOwnWay(int blanks);
// Whether the cursor stands at the start of a row.
bool AtLineStart();
// The part of the line being written that stands on the cursor's row: the prompt that the
// line editor redraws.
const char* PromptOnScreen();

void FlushOutput();
// Writes straight to the terminal, past the buffer: safe in a signal handler.
void WriteRaw(const char* text, std::size_t length);
// Draws the part of the line being written that stands on the cursor's row again, from the
// row's start, with the pause sign where it shows, straight to the terminal: safe in a
// signal handler.
void RedrawRowRaw();

// The colour escapes, and those that bring back the colours in force (after Ctrl-Z).
void SetTextEscape(int colour);
void SetBackgroundEscape(int colour);
void ResetColoursRaw();
void BringBackColoursRaw();

// Shows the pause sign where the cursor stands, or takes it away again.
void ShowPauseSign(bool shown);

}  // namespace terminal
