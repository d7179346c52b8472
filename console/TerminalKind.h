// What the terminal named by TERM can show, from its terminfo entry.
#pragma once

// True when TERM names a terminal whose terminfo entry says it has no colours; false for one
// with colours, and for a terminal the machine has no entry for (it is sent the usual escapes).
bool TerminalHasNoColours(const char* term);
