// Output conventions shared by every part of the game, and the help screens.
#pragma once

#include <string_view>

// Writes text centred on the 80-column screen and ends the line.
void WriteCentred(std::string_view text);

// Reads a whole answer line into InputLine; only "y" and "yes" are yes.
bool ReadYesNo();

// Reads a line holding a whole number in the signed 16-bit range (blanks around it allowed);
// false when the line holds anything else. With restIgnored, whatever follows the number on
// the line is discarded instead.
bool ReadWholeNumber(int& value, bool restIgnored = false);

// The two help screens of "help" and "?".
void ShowHelp();
