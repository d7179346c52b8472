// The terminal console's modes and signals: the terminal's modes as the game found them, the
// modes it reads keys and waits in, and the terminal put back however the program ends.
#pragma once

namespace terminal {

// Notes the modes of the terminal on standard input, as found.
void NoteFoundModes();
// Whether the modes were found: standard input is a terminal that can be put back.

// Keys one at a time, without echo.
void UseSingleKeys();
// The found modes without echo: nothing typed during a pause is shown over the game's text.
void UseQuietModes();
// The modes as found. Safe in a signal handler.
void PutTerminalBack();

// Puts the terminal back at exit and on the signals that end the program; Ctrl-Z stops the
// game with the terminal put back and resumes it in the modes it was using.
void InstallExitHandling();

// Whether the line editor is reading a line: after Ctrl-Z it draws the prompt and the line
// again itself (TakeResumed), where any other read has the prompt drawn again at once.
void NoteEditorReading(bool reading);
// Whether the game was brought back after Ctrl-Z since this was last asked.
bool TakeResumed();

// Ends the program at end of input, with status 0.
[[noreturn]] void EndOfInput();

}  // namespace terminal
