/*
 * Turns one typed line into a yes or a number; value is written only on success, so callers can
 * ask again.
 */
#include "parser/ReadAnswer.h"

#include "console/Console.h"
#include "world/WorldTables.h"

#include <cstdint>
#include <cstring>

bool ReadYesNo() {
    ReadLine(InputLine);
    return std::strcmp(InputLine, "y") == 0 || std::strcmp(InputLine, "yes") == 0;
}

bool ReadWholeNumber(int& value, bool restIgnored) {
    char line[InputLength + 1];
    ReadLine(line);
    const char* c = line;
    while (*c == ' ') ++c;
    long number = 0;
    if (!ParseDecimal(c, number)) return false;
    while (*c == ' ') ++c;
    // After "7 up", c stands at the u: refused unless restIgnored.
    if (*c != '\0' && !restIgnored) return false;
    if (number < INT16_MIN || number > INT16_MAX) return false;
    value = static_cast<int>(number);
    return true;
}
