#include "world/StateFiles.h"

#include "console/Console.h"
#include "world/DataFiles.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int NumberLineLength = 90;
constexpr char SaveTableName[] = "voidmoth.tbl";
constexpr char ReplacementSuffix[] = ".tmp";

// Reads a number line: one signed decimal integer after any spaces, the rest of the line
// ignored. False when the line holds no number. A number too long for any table saturates
// far beyond every range the files use, so that callers can still tell it is out of range.
bool ParseNumber(const char* line, long& value) {
    int i = 0;
    while (line[i] == ' ' || line[i] == '\t') ++i;
    bool negative = false;
    if (line[i] == '-' || line[i] == '+') negative = line[i++] == '-';
    if (line[i] < '0' || line[i] > '9') return false;
    long magnitude = 0;
    for (; line[i] >= '0' && line[i] <= '9'; ++i)
        if (magnitude <= 1000000) magnitude = magnitude * 10 + (line[i] - '0');
    value = negative ? -magnitude : magnitude;
    return true;
}

// Reads the next line as a signed 16-bit number; false if the file has no line left or the
// line holds no number that fits.
bool ReadNumberLine(std::FILE* file, int16_t& number) {
    char line[NumberLineLength + 1];
    long value = 0;
    if (!ReadFileLine(file, line, NumberLineLength) || !ParseNumber(line, value)) return false;
    if (value < INT16_MIN || value > INT16_MAX) return false;
    number = static_cast<int16_t>(value);
    return true;
}

// The type value of a type letter, or -1 for any other character.
int TypeOfLetter(char letter) {
    for (int type = 0; type < TypeCount; ++type)
        if (TypeLetters[type] == letter) return type;
    return -1;
}

// The changeable state as a state file describes it. A load fills this copy first and hands
// it to the tables only once the whole file has been read, so a damaged file changes nothing.
struct GameState {
    int16_t room;
    int16_t score;
    char names[ObjectCount + 1][NameLength + 1];
    int16_t locations[ObjectCount + 1];
    uint8_t types[ObjectCount + 1];
    int16_t exits[RoomCount + 1][5];
};
GameState Incoming;

void TakeCurrentState(GameState& state) {
    state.room = CurrentRoom;
    state.score = Score;
    std::memcpy(state.names, ObjectName, sizeof ObjectName);
    std::memcpy(state.locations, ObjectLocation, sizeof ObjectLocation);
    std::memcpy(state.types, ObjectType, sizeof ObjectType);
    std::memcpy(state.exits, RoomExits, sizeof RoomExits);
}

void PutStateInPlay(const GameState& state) {
    CurrentRoom = state.room;
    Score = state.score;
    std::memcpy(ObjectName, state.names, sizeof ObjectName);
    std::memcpy(ObjectLocation, state.locations, sizeof ObjectLocation);
    std::memcpy(ObjectType, state.types, sizeof ObjectType);
    std::memcpy(RoomExits, state.exits, sizeof RoomExits);
}

// Reads a whole state file into state, which starts as the current state so that an object
// with a bad type letter keeps the type it had. False when the file is foreign or damaged:
// a wrong header, a number line without a number, a file that ends before its last line.
bool ReadStateFile(std::FILE* file, const char* fileName, GameState& state) {
    char line[NumberLineLength + 1];
    if (!ReadFileLine(file, line, InputLength) || std::strcmp(line, StateFileHeader) != 0)
        return false;
    if (!ReadNumberLine(file, state.room) || !ReadNumberLine(file, state.score)) return false;
    for (int i = 1; i <= ObjectCount; ++i) {
        if (!ReadFileLine(file, state.names[i], NameLength)) return false;
        if (!ReadNumberLine(file, state.locations[i])) return false;
        if (!ReadFileLine(file, line, NumberLineLength)) return false;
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
    CopyText(StateFileName, FileNameLength, fileName);
    std::FILE* file = std::fopen(DataFilePath(fileName), "rb");
    if (file == nullptr) {
        ReportStateFile(fileName, "is missing.");
        return;
    }
    TakeCurrentState(Incoming);
    bool whole = ReadStateFile(file, fileName, Incoming);
    std::fclose(file);
    if (!whole) {
        // A damaged file is refused whole, like a foreign one, rather than half loaded.
        ReportStateFile(fileName, "is corrupted or incompatable.");
        return;
    }
    PutStateInPlay(Incoming);
}

void SaveGameState(const char* fileName) {
    CopyText(StateFileName, FileNameLength, fileName);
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
    char line[NumberLineLength + 1];
    long count = 0;
    // A count line without a number is a damaged table: it is read as no saved games.
    if (!ReadFileLine(file, line, NumberLineLength) || !ParseNumber(line, count)) count = 0;
    // Only an edited table holds a count outside 0..9; it is taken as the nearest of them.
    if (count < 0) count = 0;
    if (count > SaveSlots) count = SaveSlots;
    SaveCount = static_cast<int16_t>(count);
    // A name line the table lacks reads as an empty name.
    for (int k = 1; k <= SaveCount; ++k) ReadFileLine(file, SaveNames[k], SaveNameLength);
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
