// Splits the command line into Verb, Preposition and at most two nouns, and resolves each
// noun to an object the player can see.
#pragma once

#include "parser/Command.h"

enum : int {
    PrepAbout = 1,
    PrepOn,
    PrepIn,
    PrepAnd,
    PrepBut,
    PrepTo,
    PrepWith,
    PrepUnder,
    PrepBehind,
    PrepInto,
};
constexpr int PrepositionCount = 10;

// " about ", " on ", ... " into ", entries 1..10; filled once at start-up.
extern char Prepositions[PrepositionCount + 1][9];
void FillPrepositions();

// Takes the blanks around InputLine and one full stop at its end away, as from a command.
void TrimCommand();

// Parses InputLine; writes exactly one empty line; false when a noun named nothing present.
bool ParseCommand();

// The object a word names (the highest-numbered present one), "it" for the previous
// DirectObject while it is present, or -1.
int ResolveNoun(const char* word);
