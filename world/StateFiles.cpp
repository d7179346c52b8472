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
// The game's own part of every temporary name (".4711"); empty until one is given. (A
// departure, so that games sharing a save directory never write one temporary file.)
char GameTag[24] = "";

// Reads a number line: one signed decimal integer after any spaces, the rest of the line
// ignored. False when the file has no line left or the line holds no number.
bool ReadNumberLine(TextFile& file, long& value) {
    char line[InputLength + 1];
    if (!ReadFileLine(file, line)) return false;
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
    if (!ReadFileLine(file, line) || std::strcmp(line, StateFileHeader) != 0) return false;
    if (!ReadNumberLine(file, state.room) || !ReadNumberLine(file, state.score)) return false;
    for (int i = 1; i <= ObjectCount; ++i) {
        // Cleared first, so that no part of the name it replaces stays behind its end.
        std::memset(state.names[i], 0, sizeof state.names[i]);
        if (!ReadFileLine(file, state.names[i])) return false;
        if (!ReadNumberLine(file, state.locations[i])) return false;
        if (!ReadFileLine(file, line)) return false;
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

// The files of a save are written together. Each one's new text goes to a temporary file made
// afresh beside it (never opened through a link or over a file that is not its own) and is
// flushed to the disk; only once every one of them is whole do they take the old files' places,
// so a failed write, or a power cut, never destroys or changes what was there. (A departure:
// the game as first designed wrote a save's file and its table one after the other, in place.)
struct Replacement {
    const char* name;
    char temporaryName[256];
    // While the later files of a save are renamed into place, the old file stays under this
    // name too, so that a rename that fails can put it back.
    char keptName[256];
    bool made;              // the temporary file is there
    bool kept;              // keptName holds the old file
    bool placed;            // the new file has taken the old one's place
    bool wasThere;          // a file stood under the name before
};
Replacement Files[MostFilesTogether];

// The file being written: its text is gathered here and written out whenever it fills.
struct Writing {
    int file = -1;
    bool failed = false;
    char pending[4096];
    size_t used = 0;
};
Writing Out;

// name, the game's tag and what follows it, into field; false when it does not fit.
template <size_t Size>
bool NameBeside(char (&field)[Size], const char* name, const char* middle) {
    size_t length = 0;
    for (const char* part : {name, middle, static_cast<const char*>(GameTag), ReplacementSuffix}) {
        size_t n = std::strlen(part);
        if (length + n >= Size) return false;
        std::memcpy(field + length, part, n);
        length += n;
    }
    field[length] = '\0';
    return true;
}

// A file of this game's left under name by an earlier write that was cut short is taken away
// (one of another game's, under its own name, is never touched). Anything else under the name
// (a link, a directory) is no file of the game's: it stays as it is, and what would be made
// there fails.
void ClearAway(const char* name) {
    struct stat found;
    if (lstat(name, &found) == 0 && S_ISREG(found.st_mode)) unlink(name);
}

void WritePending() {
    size_t done = 0;
    while (!Out.failed && done < Out.used) {
        ssize_t n = write(Out.file, Out.pending + done, Out.used - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            Out.failed = true;
        else
            done += static_cast<size_t>(n);
    }
    Out.used = 0;
}

void PutText(const char* text) {
    for (; !Out.failed && *text != '\0'; ++text) {
        if (Out.used == sizeof Out.pending) WritePending();
        Out.pending[Out.used++] = *text;
    }
}

// Writes the new text of file to its temporary name and flushes it to the disk; false when any
// of that fails.
bool WriteTemporary(Replacement& out, const FileToWrite& file) {
    out = Replacement{};
    out.name = file.name;
    if (!NameBeside(out.temporaryName, out.name, "") || !NameBeside(out.keptName, out.name, ".old")) return false;
    ClearAway(out.temporaryName);
    Out.file = open(out.temporaryName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (Out.file < 0) return false;
    out.made = true;
    Out.failed = false;
    Out.used = 0;
    file.write();
    WritePending();
    if (!Out.failed && fsync(Out.file) != 0) Out.failed = true;
    if (close(Out.file) != 0) Out.failed = true;
    Out.file = -1;
    return !Out.failed;
}

// A file system that has no second names for a file (a memory card's, the page's) keeps no
// copy of the old file; the save goes on without one.
bool NoSecondNames(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK || error == EXDEV;
}

// Puts the new file in the old one's place; keepOld keeps the old one under its second name
// first, for a save whose later files might still fail. False when the file could not be placed.
bool Place(Replacement& out, bool keepOld) {
    struct stat found;
    out.wasThere = lstat(out.name, &found) == 0;
    if (keepOld && out.wasThere && !S_ISDIR(found.st_mode)) {
        ClearAway(out.keptName);
        if (link(out.name, out.keptName) == 0)
            out.kept = true;
        else if (!NoSecondNames(errno))
            return false;
    }
    if (std::rename(out.temporaryName, out.name) != 0) return false;
    out.made = false;
    out.placed = true;
    return true;
}

// After a failure: every file of the save back as it was, and nothing of the save's left over.
void TakeBack(int count) {
    for (int i = count - 1; i >= 0; --i) {
        Replacement& out = Files[i];
        if (out.placed && out.kept) {
            if (std::rename(out.keptName, out.name) == 0) out.kept = false;
        } else if (out.placed && !out.wasThere) {
            unlink(out.name);
        }
        if (out.made) unlink(out.temporaryName);
        // A kept old file that could not be put back stays where it is: it is the one copy.
        if (out.kept && !out.placed) unlink(out.keptName);
    }
}

// Makes the renames in the directory of path last through a power cut. Not every file system
// can flush a directory; the files themselves are safe on the disk either way.
void FlushDirectoryOf(const char* path) {
    char directory[sizeof Files[0].temporaryName] = ".";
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

// Whether two paths name files of the same directory by the letters before their last slash.
bool SameDirectory(const char* a, const char* b) {
    const char* endA = std::strrchr(a, '/');
    const char* endB = std::strrchr(b, '/');
    size_t lengthA = endA == nullptr ? 0 : static_cast<size_t>(endA - a);
    size_t lengthB = endB == nullptr ? 0 : static_cast<size_t>(endB - b);
    return lengthA == lengthB && std::strncmp(a, b, lengthA) == 0;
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

bool LoadGameState(const char* fileName) {
    CopyText(StateFileName, fileName);
    static TextFile file;
    if (!OpenTextFile(file, DataFilePath(fileName))) {
        ReportStateFile(fileName, "is missing.");
        return false;
    }
    // A damaged file, or one whose values would break the world (a room that does not exist,
    // an object inside itself; an addition to the game as first designed), is refused whole,
    // like a foreign one, rather than half loaded.
    if (!ReadIncoming(file, fileName)) {
        ReportStateFile(fileName, "is corrupted or incompatable.");
        return false;
    }
    PlayState = Incoming;
    return true;
}

const GameState* WholeStateFile(const char* fileName) {
    static TextFile file;
    return OpenTextFile(file, DataFilePath(fileName)) && ReadIncoming(file, fileName) ? &Incoming : nullptr;
}

bool TakeInStateFile(const char* fileName) {
    const GameState* taken = WholeStateFile(fileName);
    if (taken == nullptr) return false;
    // Written from the tables, as a save writes them, and the game as it was put back.
    static GameState playing;
    playing = PlayState;
    PlayState = *taken;
    bool written = KeepGameState(fileName);
    PlayState = playing;
    return written;
}

void PutFileLine(const char* text) {
    PutText(text);
    PutText(FileLineEnd);
}

void PutFileNumber(long number) {
    char text[NumberTextSize];
    NumberText(number, text);
    PutFileLine(text);
}

void PutGameState() {
    PutFileLine(StateFileHeader);
    PutFileNumber(CurrentRoom);
    PutFileNumber(Score);
    for (int i = 1; i <= ObjectCount; ++i) {
        PutFileLine(ObjectName[i]);
        PutFileNumber(ObjectLocation[i]);
        const char letter[2] = {ObjectType[i] < TypeCount ? TypeLetters[ObjectType[i]] : '?', '\0'};
        PutFileLine(letter);
    }
    for (int r = 1; r <= RoomCount; ++r)
        for (int d = North; d <= West; ++d) PutFileNumber(RoomExits[r][d]);
}

void PutSaveNames() {
    int count = PositionsFor(SaveCount);
    PutFileNumber(count);
    for (int k = 1; k <= count; ++k) PutFileLine(SaveNames[k]);
}

namespace {

// ReplaceFiles, the failure said or not.
bool Replace(const FileToWrite* files, int count, bool reported) {
    if (count > MostFilesTogether) count = MostFilesTogether;
    int failed = -1;
    int begun = 0;
    for (; begun < count && failed < 0; ++begun)
        if (!WriteTemporary(Files[begun], files[begun])) failed = begun;
    for (int i = 0; i < count && failed < 0; ++i)
        if (!Place(Files[i], i + 1 < count)) failed = i;
    if (failed >= 0) {
        TakeBack(begun);
        if (reported) ReportUnwritten(files[failed].name);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (Files[i].kept) unlink(Files[i].keptName);
        if (i == 0 || !SameDirectory(files[i].name, files[0].name)) FlushDirectoryOf(files[i].name);
    }
    return true;
}

}  // namespace

bool ReplaceFiles(const FileToWrite* files, int count) { return Replace(files, count, true); }

void ReportUnwritten(const char* fileName) { WriteLine("Could not write \"", fileName, "\"."); }

bool SaveGameState(const char* fileName) {
    CopyText(StateFileName, fileName);
    const FileToWrite file = {fileName, PutGameState};
    return ReplaceFiles(&file, 1);
}

bool KeepGameState(const char* fileName) {
    const FileToWrite file = {fileName, PutGameState};
    return Replace(&file, 1, false);
}

bool SaveGameAndNames(const char* fileName) {
    CopyText(StateFileName, fileName);
    const FileToWrite files[] = {{fileName, PutGameState}, {SaveTableFileName, PutSaveNames}};
    return ReplaceFiles(files, 2);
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
    SaveCount = static_cast<int16_t>(PositionsFor(count));
    // A name line the table lacks reads as an empty name.
    for (int k = 1; k <= SaveCount; ++k) ReadFileLine(file, SaveNames[k]);
    CloseTextFile(file);
}

bool WriteSaveNames() {
    const FileToWrite file = {SaveTableFileName, PutSaveNames};
    return ReplaceFiles(&file, 1);
}

void NameTemporaryFilesFor(long game) {
    static_assert(sizeof GameTag > NumberTextSize);
    GameTag[0] = '.';
    char digits[NumberTextSize];
    NumberText(game, digits);
    std::memcpy(GameTag + 1, digits, sizeof digits);
}

long TemporaryFileGame(const char* name) {
    constexpr char Prefix[] = "voidmoth.";
    constexpr size_t PrefixLength = sizeof Prefix - 1, SuffixLength = sizeof ReplacementSuffix - 1;
    size_t length = std::strlen(name);
    if (length <= PrefixLength + SuffixLength || std::strncmp(name, Prefix, PrefixLength) != 0 ||
        std::strcmp(name + length - SuffixLength, ReplacementSuffix) != 0)
        return 0;
    size_t end = length - SuffixLength, start = end;
    while (start > PrefixLength && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    // The game's number, after a dot that follows the file's own name; at most nine digits.
    if (start == end || end - start > 9 || start - 1 <= PrefixLength || name[start - 1] != '.') return 0;
    long game = 0;
    for (size_t k = start; k < end; ++k) game = game * 10 + (name[k] - '0');
    return game;
}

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
