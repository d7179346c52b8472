// The screen the game is laid out for: every text is written for a console this wide.
#pragma once

#include <cstddef>
#include <string_view>

constexpr int ScreenWidth = 80;

// Hands count blanks to write, in as few pieces as a row of them allows (none when count is
// not above zero).
template <typename Write>
void WriteBlanksWith(long count, Write write) {
    constexpr std::string_view Row = "                                                                                ";
    static_assert(Row.size() == ScreenWidth);
    while (count > 0) {
        long n = count < static_cast<long>(Row.size()) ? count : static_cast<long>(Row.size());
        write(Row.substr(0, static_cast<std::size_t>(n)));
        count -= n;
    }
}
