// Output conventions shared by every part of the game, and the help screens.
#pragma once

#include <string_view>

// Writes text centred on the 80-column screen and ends the line.
void WriteCentred(std::string_view text);

// Reads a whole answer line into InputLine; only "y" and "yes" are yes.
bool ReadYesNo();

// The two help screens of "help" and "?".
void ShowHelp();
