// What the terminal named by TERM can show, from its terminfo entry.
#pragma once

enum class TerminalColours {
    Some,       // the entry has colours
    None,       // the entry says the terminal has none
    Unknown,    // the machine has no entry for the terminal
};

// What TERM's entry says of colours. Built without the terminfo library, every terminal
// counts as one with colours.
TerminalColours ColoursOfTerminal(const char* term);
