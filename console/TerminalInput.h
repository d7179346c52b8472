// The terminal console's input: standard input byte by byte through a fixed buffer, a key
// press decoded whole from the bytes a terminal sends for it, and plain lines as a file or a
// terminal in its line mode gives them.
#pragma once

namespace terminal {

// Standard input is a terminal.
extern bool InputIsTerminal;

// One byte straight from the terminal, waiting at most milliseconds (forever when
// negative); -1 when none came or input ended.
int TerminalByte(int milliseconds);

// One key press from a terminal in single-key mode: its first byte, -1 at end of input.
int ReadKeyPress();

bool IsEnter(int key);

// Where the whole of a line read is shown: echoed on the screen (and so in the transcript),
// in the transcript alone (the terminal showed it), or nowhere (a key's line).
enum class Shown { Echoed, InTranscript, Nowhere };

// Reads one input line: its first limit characters into buffer, the rest dropped; the line
// end (LF, and a CR just before it) is no part of it. The whole line is shown as asked, then
// a line end, and goes to the record. False at end of input before any character of a line.
// With enterDropped an empty line is an Enter that is dropped: it is echoed on the screen,
// but neither the record nor the transcript holds it, as a replay of the record never reads
// it.
bool ReadInputLine(char* buffer, int limit, Shown shown, bool enterDropped = false);

// Drops every byte typed at the terminal and not read yet.
void DropTypedInput();

}  // namespace terminal
