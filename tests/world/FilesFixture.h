// What the tests of the game's files share: a directory of their own, a file's lines as
// the formats number them, a voyage well under way to save and load, and a file-size limit.
#pragma once

#include "tests/support/Harness.h"
#include "tests/support/WorldNames.h"

#include "world/StateFiles.h"
#include "world/WorldFile.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/resource.h>

// ---------------------------------------------------------------------------------------
// Helpers: file texts line by line, and the changeable state taken as a whole.

// Lines of a file, numbered from 1 as the formats number them (element 0 is unused).
using FileLines = std::vector<std::string>;

inline FileLines NumberedLines(const std::string& text) {
    FileLines lines{""};
    for (std::string& line : SplitLines(text, "\r\n")) lines.push_back(std::move(line));
    return lines;
}

inline std::string JoinLines(const FileLines& lines, const std::string& end = "\r\n") {
    std::string text;
    for (size_t n = 1; n < lines.size(); ++n) text += lines[n] + end;
    return text;
}

// The files hold every object alike, so any slots will do; these play the parts the tests
// give them. The voyage's awkward locations: one thing inside another, one worn, one out of
// play, one used up, one carried. A file's own text, and the game's messages about it, give
// the ids as numbers ("-212" for inside the can).
constexpr int InsideSlot = Toaster, CanSlot = PopTopCan, WornSlot = Rat, GoneSlot = Salesman,
              UsedSlot = Goods, CarriedSlot = StoreFront;
constexpr int SeatSlot = Spacesuit;         // a seat in the base world, whose type letter is damaged
constexpr int LongLinesSlot = BlissFreak, PaddedSlot = Taxis, NamelessSlot = RoadFurtherOn;
constexpr int PlacedSlot = Recruiter;       // the object whose location is tried


// The first entry in which the tables differ from state, or "" when every entry agrees.
inline std::string FirstDifference(const GameState& state) {
    if (CurrentRoom != state.room) return "CurrentRoom " + std::to_string(CurrentRoom);
    if (Score != state.score) return "Score " + std::to_string(Score);
    for (int i = 1; i <= ObjectCount; ++i) {
        std::string id = " of " + ObjectIdName(i);
        if (std::strcmp(ObjectName[i], state.names[i]) != 0)
            return "name" + id + " \"" + ObjectName[i] + "\"";
        if (ObjectLocation[i] != state.locations[i])
            return "location" + id + " " + std::to_string(ObjectLocation[i]);
        if (ObjectType[i] != state.types[i]) return "type" + id + " " + std::to_string(ObjectType[i]);
    }
    for (int r = 1; r <= RoomCount; ++r)
        for (int d = North; d <= West; ++d)
            if (RoomExits[r][d] != state.exits[r][d])
                return "exit " + std::to_string(d) + " of " + RoomIdName(r) + " " +
                       std::to_string(RoomExits[r][d]);
    return "";
}

// The names of the files in the directory, in order.
inline std::vector<std::string> FilesIn(const TempDirectory& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// While it lives, files cannot grow beyond bytes (0: no limit is set), and a write that
// would make one grow fails instead of raising a signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : active(bytes > 0) {
        if (!active) return;
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
        previousAction = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        if (!active) return;
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousAction);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    bool active;
    rlimit previous{};
    void (*previousAction)(int) = SIG_DFL;
};

// Every test runs in a directory of its own, where it writes the files it needs.
class FilesTest : public GameTest {
protected:
    static void MakeVoyageState();
    static void FillWorldText();
    TempDirectory directory;
};

// A voyage well under way: every entry differs from the base world's, and the awkward
// values are all there (negative score, locations inside objects, worn, used up, out of
// play, every type letter, names of ten characters, with blanks, and empty).
inline void FilesTest::MakeVoyageState() {
    for (int i = 1; i <= ObjectCount; ++i) {
        std::string name = "Thing " + std::to_string(i);
        Place(i, name.c_str(), i % RoomCount + 1, static_cast<uint8_t>(i % TypeCount));
    }
    Place(InsideSlot, "Mug Lager", -CanSlot, TypeOpenContainer);
    Place(WornSlot, "TenLetters", Worn, TypeThing);
    Place(GoneSlot, "", OutOfPlay, TypeHidden);
    Place(UsedSlot, " odd  gap ", UsedUp, TypePerson);
    Place(CarriedSlot, "Qu\"ote", Carried, TypeLockedDoor);
    for (int r = 1; r <= RoomCount; ++r)
        for (int d = North; d <= West; ++d)
            RoomExits[r][d] = static_cast<int16_t>((r * 5 + d * 11) % (RoomCount + 1));
    CurrentRoom = Rooms::CatsWardrobe;
    Score = -45;
}


inline void FilesTest::FillWorldText() {
    for (int r = 1; r <= RoomCount; ++r) {
        SetRoom(r, ("Deck " + std::to_string(r)).c_str(),
                          {"    A grey corridor.", "", ("Mark " + std::to_string(r)).c_str()});
    }
    for (int n = 1; n <= TextBlockCount; ++n)
        SetBlock(n, {("    Passage " + std::to_string(n)).c_str(), "", "  indented"});
}
