// The answers to the game's questions that are not commands: yes or no, a whole number.
#pragma once

// Reads a whole answer line into InputLine; only "y" and "yes" are yes.
bool ReadYesNo();

// Reads a line holding a whole number in the signed 16-bit range (blanks around it allowed);
// false when the line holds anything else. With restIgnored, whatever follows the number on
// the line is discarded instead.
bool ReadWholeNumber(int& value, bool restIgnored = false);
