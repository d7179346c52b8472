// What the terminal named by TERM can show, from its terminfo entry.
#pragma once

// Whether TERM's entry says the terminal has colours; a terminal the machine has no entry for
// has none. Built without the terminfo library, every terminal counts as one with colours.
bool TerminalHasColours(const char* term);
