#include "world/StateFiles.h"

#include "console/Console.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr char SaveTableName[] = "voidmoth.tbl";
constexpr char ReplacementSuffix[] = ".tmp";

// A line of the file into a field, cut to the field's capacity.
template <size_t Size>
bool ReadLineInto(std::FILE* file, char (&field)[Size]) {
    return ReadFileLine(file, field, static_cast<int>(Size) - 1);
}

// Reads a number line: one signed decimal integer after any spaces, the rest of the line
// ignored. False when the file has no line left or the line holds no number.
bool ReadNumberLine(std::FILE* file, long& value) {
    char line[InputLength + 1];
    if (!ReadLineInto(file, line)) return false;
    const char* c = line;
    while (*c == ' ' || *c == '\t') ++c;
    return ParseDecimal(c, value);
}

// A number line that must fit a signed 16-bit entry.
bool ReadNumberLine(std::FILE* file, int16_t& number) {
    long value = 0;
    if (!ReadNumberLine(file, value) || value < INT16_MIN || value > INT16_MAX) return false;
    number = static_cast<int16_t>(value);
    return true;
}

// The type value of a type letter, or -1 for any other character.
int TypeOfLetter(char letter) {
    for (int type = 0; type < TypeCount; ++type)
        if (TypeLetters[type] == letter) return type;
    return -1;
}

// A load fills this copy first and hands it to the tables only once the whole file has been
// read and found to keep the world's invariants, so a damaged file changes nothing.
GameState Incoming;

// Reads a whole state file into state, which starts as the current state so that an object
// with a bad type letter keeps the type it had. False when the file is foreign or damaged:
// a wrong header, a number line without a number, a file that ends before its last line.
bool ReadStateFile(std::FILE* file, const char* fileName, GameState& state) {
    char line[InputLength + 1];
    if (!ReadLineInto(file, line) || std::strcmp(line, StateFileHeader) != 0) return false;
    if (!ReadNumberLine(file, state.room) || !ReadNumberLine(file, state.score)) return false;
    for (int i = 1; i <= ObjectCount; ++i) {
        // Cleared first, so that no part of the name it replaces stays behind its end.
        std::memset(state.names[i], 0, sizeof state.names[i]);
        if (!ReadLineInto(file, state.names[i])) return false;
        if (!ReadNumberLine(file, state.locations[i])) return false;
        if (!ReadLineInto(file, line)) return false;
        int type = TypeOfLetter(line[0]);
        if (type < 0) {
            Write("Error in otype #");
            WriteNumber(i);
            Write(" in file ");
            WriteLine(fileName);
        } else {
            state.types[i] = static_cast<uint8_t>(type);
        }
    }
    for (int r = 1; r <= RoomCount; ++r)
        for (int d = North; d <= West; ++d)
            if (!ReadNumberLine(file, state.exits[r][d])) return false;
    return std::ferror(file) == 0;
}

void ReportStateFile(const char* fileName, const char* problem) {
    Write("File \"");
    Write(fileName);
    Write("\" ");
    WriteLine(problem);
}

// A file being replaced: the new text goes to a temporary file beside the old one, which is
// renamed over it only when every line has been written, so a failed write never destroys
// what was there.
struct Replacement {
    const char* name;
    char temporaryName[256];
    std::FILE* file;
    bool failed;
};

void BeginReplacement(Replacement& out, const char* name) {
    out.name = name;
    out.file = nullptr;
    int length = std::snprintf(out.temporaryName, sizeof out.temporaryName, "%s%s", name,
                               ReplacementSuffix);
    out.failed = length < 0 || length >= static_cast<int>(sizeof out.temporaryName);
    if (!out.failed) out.file = std::fopen(out.temporaryName, "wb");
    if (out.file == nullptr) out.failed = true;
}

void PutLine(Replacement& out, const char* text) {
    if (out.failed) return;
    if (std::fputs(text, out.file) == EOF || std::fputs("\r\n", out.file) == EOF)
        out.failed = true;
}

void PutNumber(Replacement& out, long number) {
    char text[24];
    std::snprintf(text, sizeof text, "%ld", number);
    PutLine(out, text);
}

void FinishReplacement(Replacement& out) {
    if (out.file != nullptr) {
        if (std::fclose(out.file) != 0) out.failed = true;
        if (!out.failed && std::rename(out.temporaryName, out.name) != 0) out.failed = true;
        // Only a temporary file this write made is removed; whatever else may stand under
        // its name is left alone.
        if (out.failed) std::remove(out.temporaryName);
    }
    if (out.failed) {
        Write("Could not write \"");
        Write(out.name);
        WriteLine("\".");
    }
}

}  // namespace

void LoadGameState(const char* fileName) {
    CopyText(StateFileName, fileName);
    std::FILE* file = std::fopen(fileName, "rb");
    if (file == nullptr) {
        ReportStateFile(fileName, "is missing.");
        return;
    }
    Incoming = PlayState;
    bool whole = ReadStateFile(file, fileName, Incoming);
    std::fclose(file);
    // A damaged file, or one whose values would break the world (a room that does not exist,
    // an object inside itself), is refused whole, like a foreign one, rather than half loaded.
    if (!whole || !KeepsInvariants(Incoming)) {
        ReportStateFile(fileName, "is corrupted or incompatable.");
        return;
    }
    PlayState = Incoming;
}

void SaveGameState(const char* fileName) {
    CopyText(StateFileName, fileName);
    Replacement out;
    BeginReplacement(out, fileName);
    PutLine(out, StateFileHeader);
    PutNumber(out, CurrentRoom);
    PutNumber(out, Score);
    for (int i = 1; i <= ObjectCount; ++i) {
        PutLine(out, ObjectName[i]);
        PutNumber(out, ObjectLocation[i]);
        const char letter[2] = {ObjectType[i] < TypeCount ? TypeLetters[ObjectType[i]] : '?', '\0'};
        PutLine(out, letter);
    }
    for (int r = 1; r <= RoomCount; ++r)
        for (int d = North; d <= West; ++d) PutNumber(out, RoomExits[r][d]);
    FinishReplacement(out);
}

void ReadSaveNames() {
    std::FILE* file = std::fopen(SaveTableName, "rb");
    if (file == nullptr) {
        SaveCount = 0;
        return;
    }
    long count = 0;
    // A count line without a number is a damaged table: it is read as no saved games.
    if (!ReadNumberLine(file, count)) count = 0;
    // Only an edited table holds a count outside 0..9; it is taken as the nearest of them.
    if (count < 0) count = 0;
    if (count > SaveSlots) count = SaveSlots;
    SaveCount = static_cast<int16_t>(count);
    // A name line the table lacks reads as an empty name.
    for (int k = 1; k <= SaveCount; ++k) ReadLineInto(file, SaveNames[k]);
    std::fclose(file);
}

void WriteSaveNames() {
    int count = SaveCount < 0 ? 0 : SaveCount > SaveSlots ? SaveSlots : SaveCount;
    Replacement out;
    BeginReplacement(out, SaveTableName);
    PutNumber(out, count);
    for (int k = 1; k <= count; ++k) PutLine(out, SaveNames[k]);
    FinishReplacement(out);
}
