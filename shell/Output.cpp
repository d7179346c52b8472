/*
 * Yes/no answers are read into the shared InputLine, replacing what it held, while numbers are
 * parsed from a local buffer that leaves it alone.
 */
#include "shell/Output.h"

#include "console/Console.h"
#include "world/WorldTables.h"

#include <cstdint>
#include <cstring>

void WriteCentred(std::string_view text) {
    // An 11-character text gets 40 - 5 = 35 blanks; from 80 characters on, none.
    int blanks = 40 - static_cast<int>(text.size()) / 2;
    for (int i = 0; i < blanks; ++i) Write(" ");
    WriteLine(text);
}

bool ReadYesNo() {
    ReadLine(InputLine, InputLength);
    return std::strcmp(InputLine, "y") == 0 || std::strcmp(InputLine, "yes") == 0;
}

bool ReadWholeNumber(int& value) {
    char line[InputLength + 1];
    ReadLine(line, InputLength);
    const char* c = line;
    while (*c == ' ') ++c;
    bool negative = *c == '-';
    if (*c == '-' || *c == '+') ++c;
    if (*c < '0' || *c > '9') return false;
    long number = 0;
    while (*c >= '0' && *c <= '9') {
        number = number * 10 + (*c - '0');
        // Keeps long digit strings from overflowing, yet lets 32768 through because "-32768" is
        // valid and the sign is applied later.
        if (number > 32768) return false;
        ++c;
    }
    while (*c == ' ') ++c;
    if (*c != '\0') return false;
    if (negative) number = -number;
    if (number < INT16_MIN || number > INT16_MAX) return false;
    value = static_cast<int>(number);
    return true;
}

void ShowHelp() {}
