// The command as the parser left it: its verb, its two objects and its preposition. It lasts
// until the next command line is parsed; "again" and "it" read what the last one left.
#pragma once

#include <cstdint>
#include <cstring>

constexpr int VerbLength = 10;

struct Command {
    char verb[VerbLength + 1];
    int16_t directObject;     // the object of the last word; 0 none
    int16_t indirectObject;   // the object of the word before the preposition; 0 none
    int16_t preposition;      // 1..10, 0 none
};

extern Command TheCommand;

// The names the rules use for the command's parts.
inline char (&Verb)[VerbLength + 1] = TheCommand.verb;
inline int16_t& DirectObject = TheCommand.directObject;
inline int16_t& IndirectObject = TheCommand.indirectObject;
inline int16_t& Preposition = TheCommand.preposition;

// Makes word the command's verb, cut to the verb's length.
void SetVerb(const char* word);

// Whether the verb reads exactly word. The rules ask it dozens of times a command, nearly
// always of a verb with another first letter.
inline bool VerbIs(const char* word) { return TheCommand.verb[0] == word[0] && std::strcmp(TheCommand.verb, word) == 0; }
