// The escapes that both screens read, the terminal's and the page's (which draws them as its
// own text): the game's colours as SGR numbers, the reset of the colours and the clear.
#pragma once

#include <cstddef>
#include <string_view>

// Clears the screen and puts the cursor at its top left.
constexpr std::string_view ClearEscape = "\x1b[2J\x1b[H";
// Gives the screen its own colours back.
constexpr std::string_view ResetColoursEscape = "\x1b[0m";

// The PC palette's first eight colours in ANSI order: PC blue (1) is ANSI blue (4), PC red
// (4) is ANSI red (1), and so on; PC colours 8 to 15 are the bright ANSI colours.
constexpr int AnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The SGR number of a PC text colour (0..15) and of a PC background colour (0..7).
constexpr int TextColourSgr(int colour) {
    colour &= 15;
    return (colour < 8 ? 30 : 90) + AnsiOrder[colour & 7];
}
constexpr int BackgroundSgr(int colour) { return 40 + AnsiOrder[colour & 7]; }

// The escape that sets an SGR number (0 to 99, as every number above is): "\x1b[" number "m".
struct SgrEscape {
    char text[8] = {};
    std::size_t length = 0;

    constexpr explicit SgrEscape(int number) {
        text[length++] = '\x1b';
        text[length++] = '[';
        if (number >= 10) text[length++] = static_cast<char>('0' + number / 10 % 10);
        text[length++] = static_cast<char>('0' + number % 10);
        text[length++] = 'm';
    }
    constexpr std::string_view View() const { return {text, length}; }
};
