#include "parser/ParseCommand.h"

#include "console/Console.h"
#include "world/WorldTables.h"

#include <cstddef>
#include <cstring>

char Prepositions[PrepositionCount + 1][9];

void FillPrepositions() {
    static const char* const Texts[PrepositionCount + 1] = {
        "", " about ", " on ", " in ", " and ", " but ", " to ", " with ", " under ", " behind ", " into "};
    for (int k = 0; k <= PrepositionCount; ++k)
        CopyText(Prepositions[k], static_cast<int>(sizeof Prepositions[k]) - 1, Texts[k]);
}

namespace {

// The most recent word extracted: a slice of InputLine, whole (it is cut only when copied).
struct Slice {
    int start = 0;   // 0-based index into InputLine
    int length = 0;
};

// Copies the word into a fixed field, cut to what the field holds.
template <std::size_t N>
void CopySlice(char (&field)[N], Slice word) {
    constexpr int capacity = static_cast<int>(N) - 1;
    int n = word.length < capacity ? word.length : capacity;
    std::memcpy(field, InputLine + word.start, static_cast<size_t>(n));
    field[n] = '\0';
}

// The word that ends just before 1-based position a of InputLine; false when there is none.
bool WordBefore(int a, Slice& word) {
    for (int j = a - 2; j >= 1; --j) {
        if (InputLine[j - 1] == ' ') {
            word.start = j;                 // 1-based j + 1 is 0-based j
            word.length = (a - 1) - j;
            return true;
        }
    }
    return false;
}

// The words players of games like this one type by reflex, and the verbs they stand for.
// (A departure from the game as first designed, which knew none of them.)
struct Abbreviation {
    const char* word;
    const char* verb;
};
const Abbreviation Abbreviations[] = {
    {"x", "examine"},
    {"z", "wait"},
    {"g", "again"},
};

// Makes the verb the word it is short for, if it is one of them.
void ExpandAbbreviation() {
    for (const Abbreviation& a : Abbreviations) {
        if (VerbIs(a.word)) {
            SetVerb(a.verb);
            return;
        }
    }
}

}  // namespace

// Blanks around a command and one full stop at its end are no part of it: the blank often
// comes from the key that left a help page or a pause, the full stop from writing a sentence.
// (The parser would otherwise take a leading blank for an empty verb and a trailing blank or
// full stop for part of the last noun.)
void TrimCommand() {
    int length = static_cast<int>(std::strlen(InputLine));
    while (length > 0 && InputLine[length - 1] == ' ') --length;
    if (length > 0 && InputLine[length - 1] == '.') --length;
    while (length > 0 && InputLine[length - 1] == ' ') --length;
    int start = 0;
    while (start < length && InputLine[start] == ' ') ++start;
    std::memmove(InputLine, InputLine + start, static_cast<size_t>(length - start));
    InputLine[length - start] = '\0';
}

int ResolveNoun(const char* word) {
    if (std::strcmp(word, "it") == 0) {
        // "it" names the last thing named only while that thing is in sight, like any other
        // noun: the panel of a shuttle left behind is not flown from Gullet Street. (A
        // departure: the game as first designed let "it" reach things out of sight.)
        if (DirectObject < 1) {
            WriteLine("Which \"it\" do you mean?  I don't read minds!");
            return -1;
        }
        if (!IsPresent(DirectObject)) return -1;    // refused as any noun out of sight is
        WriteLine("(the ", ObjectName[DirectObject], ")");
        return DirectObject;
    }
    int found = -1;
    for (int i = 1; i <= ObjectCount; ++i) {
        if (ObjectName[i][0] == word[0] && std::strcmp(ObjectName[i], word) == 0 && IsPresent(i)) found = i;
    }
    return found;
}

bool ParseCommand() {
    const Command previous = TheCommand;
    Verb[0] = '\0';
    char firstNoun[NameLength + 1] = "";
    char secondNoun[NameLength + 1] = "";
    TrimCommand();

    const char* blank = std::strchr(InputLine, ' ');
    if (blank == nullptr) {
        SetVerb(InputLine);
        ExpandAbbreviation();
        if (!VerbIs("again")) {
            IndirectObject = 0;
            Preposition = 0;
            DirectObject = 0;
        } else {
            SetVerb(previous.verb);
        }
        WriteLine();
    } else {
        int p = static_cast<int>(blank - InputLine) + 1;   // 1-based position of the blank
        Preposition = 0;
        Slice scratch{0, p - 1};
        CopySlice(Verb, scratch);
        for (int k = 1; k <= PrepositionCount; ++k) {
            const char* at = std::strstr(InputLine, Prepositions[k]);
            if (at == nullptr) continue;
            Slice word;
            if (WordBefore(static_cast<int>(at - InputLine) + 1, word)) scratch = word;
            CopySlice(firstNoun, scratch);
            Preposition = static_cast<int16_t>(k);
        }
        if (std::strcmp(firstNoun, Verb) == 0) firstNoun[0] = '\0';
        ExpandAbbreviation();
        IndirectObject = firstNoun[0] != '\0' ? static_cast<int16_t>(ResolveNoun(firstNoun)) : 0;
        Slice word;
        if (WordBefore(static_cast<int>(std::strlen(InputLine)) + 1, word)) scratch = word;
        CopySlice(secondNoun, scratch);
        DirectObject = static_cast<int16_t>(ResolveNoun(secondNoun));
        WriteLine();
        if (IndirectObject == -1) {
            WriteLine("There is no \"", firstNoun, "\" here at the moment.");
        }
        if (DirectObject == -1) {
            WriteLine("You do not see a \"", secondNoun, "\" in the room.");
        }
    }
    return IndirectObject >= 0 && DirectObject >= 0;
}
