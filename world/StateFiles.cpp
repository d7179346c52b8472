#include "world/StateFiles.h"

#include "console/Console.h"
#include "world/DataFiles.h"
#include "world/FileNames.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char ReplacementSuffix[] = ".tmp";
// The game's own part of every temporary name (".4711"); empty until one is given.
char GameTag[24] = "";

// A line of the file into a field, cut to the field's capacity.
template <size_t Size>
bool ReadLineInto(TextFile& file, char (&field)[Size]) {
    return ReadFileLine(file, field, static_cast<int>(Size) - 1);
}

// Reads a number line: one signed decimal integer after any spaces, the rest of the line
// ignored. False when the file has no line left or the line holds no number.
bool ReadNumberLine(TextFile& file, long& value) {
    char line[InputLength + 1];
    if (!ReadLineInto(file, line)) return false;
    const char* c = line;
    while (*c == ' ' || *c == '\t') ++c;
    return ParseDecimal(c, value);
}

// A number line that must fit a signed 16-bit entry.
bool ReadNumberLine(TextFile& file, int16_t& number) {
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
bool ReadStateFile(TextFile& file, const char* fileName, GameState& state) {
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
            WriteLine("Error in otype #", i, " in file ", fileName);
        } else {
            state.types[i] = static_cast<uint8_t>(type);
        }
    }
    for (int r = 1; r <= RoomCount; ++r)
        for (int d = North; d <= West; ++d)
            if (!ReadNumberLine(file, state.exits[r][d])) return false;
    return !file.failed;
}

void ReportStateFile(const char* fileName, const char* problem) {
    WriteLine("File \"", fileName, "\" ", problem);
}

// A file being replaced: the new text goes to a temporary file made afresh beside the old one
// (never opened through a link or over a file that is not its own), is flushed to the disk and
// only then renamed over the old one, so a failed write, or a power cut, never destroys what
// was there.
struct Replacement {
    const char* name;
    char temporaryName[256];
    int file;
    bool failed;
    char pending[4096];     // written out whenever it fills, and at the end
    size_t used;
};
Replacement Out;

void BeginReplacement(Replacement& out, const char* name) {
    out.name = name;
    out.file = -1;
    out.used = 0;
    int length = std::snprintf(out.temporaryName, sizeof out.temporaryName, "%s%s%s", name, GameTag,
                               ReplacementSuffix);
    out.failed = length < 0 || length >= static_cast<int>(sizeof out.temporaryName);
    if (out.failed) return;
    // A temporary file left by an earlier write of this name that was cut short is taken away
    // (one of another game's, under its own name, is never touched). Anything
    // else under its name (a link, a directory) is no file of the game's: it stays as it is,
    // and the exclusive creation below fails.
    struct stat found;
    if (lstat(out.temporaryName, &found) == 0 && S_ISREG(found.st_mode)) unlink(out.temporaryName);
    out.file = open(out.temporaryName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out.file < 0) out.failed = true;
}

void WritePending(Replacement& out) {
    size_t done = 0;
    while (!out.failed && done < out.used) {
        ssize_t n = write(out.file, out.pending + done, out.used - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            out.failed = true;
        else
            done += static_cast<size_t>(n);
    }
    out.used = 0;
}

void PutText(Replacement& out, const char* text) {
    for (; !out.failed && *text != '\0'; ++text) {
        if (out.used == sizeof out.pending) WritePending(out);
        out.pending[out.used++] = *text;
    }
}

void PutLine(Replacement& out, const char* text) {
    PutText(out, text);
    PutText(out, FileLineEnd);
}

void PutNumber(Replacement& out, long number) {
    char text[24];
    std::snprintf(text, sizeof text, "%ld", number);
    PutLine(out, text);
}

// Makes the rename of a file in the directory of path last through a power cut. Not every
// file system can flush a directory; the file itself is safe on the disk either way.
void FlushDirectoryOf(const char* path) {
    char directory[sizeof Out.temporaryName] = ".";
    if (const char* slash = std::strrchr(path, '/')) {
        size_t length = static_cast<size_t>(slash - path);
        if (length == 0) length = 1;    // the root
        if (length < sizeof directory) {
            std::memcpy(directory, path, length);
            directory[length] = '\0';
        }
    }
    int handle = open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

// True when the new file has taken the old one's place; otherwise says so in one line, and
// the temporary file this write made is gone.
bool FinishReplacement(Replacement& out) {
    if (out.file >= 0) {
        WritePending(out);
        if (!out.failed && fsync(out.file) != 0) out.failed = true;
        if (close(out.file) != 0) out.failed = true;
        if (!out.failed && std::rename(out.temporaryName, out.name) != 0) out.failed = true;
        if (out.failed)
            unlink(out.temporaryName);
        else
            FlushDirectoryOf(out.name);
        out.file = -1;
    }
    if (out.failed) {
        WriteLine("Could not write \"", out.name, "\".");
    }
    return !out.failed;
}

// Reads the open file into Incoming and closes it: true when it is whole and keeps the
// world's invariants.
bool ReadIncoming(TextFile& file, const char* fileName) {
    Incoming = PlayState;
    bool whole = ReadStateFile(file, fileName, Incoming);
    CloseTextFile(file);
    return whole && KeepsInvariants(Incoming);
}

}  // namespace

void LoadGameState(const char* fileName) {
    CopyText(StateFileName, fileName);
    static TextFile file;
    if (!OpenTextFile(file, DataFilePath(fileName))) {
        ReportStateFile(fileName, "is missing.");
        return;
    }
    // A damaged file, or one whose values would break the world (a room that does not exist,
    // an object inside itself; an addition to the game as first designed), is refused whole,
    // like a foreign one, rather than half loaded.
    if (!ReadIncoming(file, fileName)) {
        ReportStateFile(fileName, "is corrupted or incompatable.");
        return;
    }
    PlayState = Incoming;
}

bool StateFileIsWhole(const char* fileName) {
    static TextFile file;
    return OpenTextFile(file, DataFilePath(fileName)) && ReadIncoming(file, fileName);
}

bool SaveGameState(const char* fileName) {
    CopyText(StateFileName, fileName);
    Replacement& out = Out;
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
    return FinishReplacement(out);
}

void ReadSaveNames() {
    static TextFile file;
    if (!OpenTextFile(file, SaveTableFileName)) {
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
    CloseTextFile(file);
}

bool WriteSaveNames() {
    int count = SaveCount < 0 ? 0 : SaveCount > SaveSlots ? SaveSlots : SaveCount;
    Replacement& out = Out;
    BeginReplacement(out, SaveTableFileName);
    PutNumber(out, count);
    for (int k = 1; k <= count; ++k) PutLine(out, SaveNames[k]);
    return FinishReplacement(out);
}

void NameTemporaryFilesFor(long game) { std::snprintf(GameTag, sizeof GameTag, ".%ld", game); }

uint64_t FileFingerprint(const char* fileName) {
    int file = open(fileName, O_RDONLY | O_CLOEXEC);
    if (file < 0) return 0;
    // FNV-1a over the bytes, read through a fixed buffer.
    uint64_t hash = 14695981039346656037u;
    static char chunk[4096];
    ssize_t n;
    while ((n = read(file, chunk, sizeof chunk)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (ssize_t i = 0; i < n; ++i) hash = (hash ^ static_cast<unsigned char>(chunk[i])) * 1099511628211u;
    }
    close(file);
    return hash == 0 ? 1 : hash;
}
