#include "shell/Output.h"

#include "console/Console.h"
#include "world/WorldTables.h"

#include <cstring>

void WriteCentred(std::string_view text) {
    int blanks = 40 - static_cast<int>(text.size()) / 2;
    for (int i = 0; i < blanks; ++i) Write(" ");
    WriteLine(text);
}

bool ReadYesNo() {
    ReadLine(InputLine, InputLength);
    return std::strcmp(InputLine, "y") == 0 || std::strcmp(InputLine, "yes") == 0;
}

void ShowHelp() {}
