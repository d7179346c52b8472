/*
 * Runs the loading and saving of the world text, the game state and the list of saved games
 * against real files, and checks the tables, the console messages and the files left behind. A
 * test typically takes the text of a known state as lines numbered from 1, changes a few, joins
 * them again and hands them to Load or LoadVoyage. The tables are globals, so a loop that changes
 * them has to restore or clear them before its next pass. The save tests also put obstacles in the
 * directory and check that the old file outlives a failed write.
 */
#include "tests/support/Harness.h"

#include "world/StateFiles.h"
#include "world/WorldFile.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/resource.h>

namespace {

// ---------------------------------------------------------------------------------------
// Helpers: file texts line by line, and the changeable state taken as a whole.

// Lines of a file, numbered from 1 as the formats number them (element 0 is unused).
using FileLines = std::vector<std::string>;

// The empty element put in front makes lines[n] line n of the file. A final CR LF adds no empty
// line: a state file of 864 lines gives 865 elements.
FileLines NumberedLines(const std::string& text) {
    FileLines lines = SplitLines(text, "\r\n");
    lines.insert(lines.begin(), "");
    return lines;
}

// Skips element 0 and ends every line, the last one included. A vector of one element or none
// gives "", which is how the empty state file is made.
std::string JoinLines(const FileLines& lines, const std::string& end = "\r\n") {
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
// Slots edited in the same file must be different objects, or one change would overwrite another
// and its check would fail.
constexpr int LongLinesSlot = BlissFreak, PaddedSlot = Taxis, NamelessSlot = RoadFurtherOn;
constexpr int PlacedSlot = Recruiter;       // the object whose location is tried

size_t NameLine(size_t id) { return 3 * id + 1; }
size_t LocationLine(size_t id) { return 3 * id + 2; }
size_t TypeLine(size_t id) { return 3 * id + 3; }
size_t ExitLine(size_t room, size_t direction) { return 668 + 4 * room + direction; }

// The first entry in which the tables differ from state, or "" when every entry agrees.
std::string FirstDifference(const GameState& state) {
    if (CurrentRoom != state.room) return "CurrentRoom " + std::to_string(CurrentRoom);
    if (Score != state.score) return "Score " + std::to_string(Score);
    // Entry 0 is not compared, as objects and rooms count from 1. The text returned gives the
    // value found in the table, not the one expected.
    for (int i = 1; i <= ObjectCount; ++i) {
        std::string id = " of object " + std::to_string(i);
        if (std::strcmp(ObjectName[i], state.names[i]) != 0)
            return "name" + id + " \"" + ObjectName[i] + "\"";
        if (ObjectLocation[i] != state.locations[i])
            return "location" + id + " " + std::to_string(ObjectLocation[i]);
        if (ObjectType[i] != state.types[i]) return "type" + id + " " + std::to_string(ObjectType[i]);
    }
    for (int r = 1; r <= RoomCount; ++r)
        for (int d = North; d <= West; ++d)
            if (RoomExits[r][d] != state.exits[r][d])
                return "exit " + std::to_string(d) + " of room " + std::to_string(r) + " " +
                       std::to_string(RoomExits[r][d]);
    return "";
}

// The names of the files in the directory, in order.
std::vector<std::string> FilesIn(const TempDirectory& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path()))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted to be compared with a
    // fixed list. Directories and links are listed as well as plain files.
    std::sort(names.begin(), names.end());
    return names;
}

// While it lives, files cannot grow beyond bytes (0: no limit is set), and a write that
// would make one grow fails instead of raising a signal.
class FileSizeLimit {
public:
    // With 0 the object does nothing, so a loop can create one in every pass, whether or not that
    // pass needs a limit.
    explicit FileSizeLimit(rlim_t bytes) : active(bytes > 0) {
        if (!active) return;
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges could not raise it again afterwards.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
        // By default SIGXFSZ ends the process. Once it is ignored, the write that is too large
        // returns an error, which is the failure the tests want to see.
        previousAction = std::signal(SIGXFSZ, SIG_IGN);
    }
    // The limit holds for the whole process, the tests' own writes included, so the object should
    // live only around the call under test. The limit is lifted before the signal gets its old
    // action back.
    ~FileSizeLimit() {
        if (!active) return;
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousAction);
    }
    // A copy would restore the settings a second time, perhaps while the first object still needs
    // its limit.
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
    // The code under test is given bare file names, while the tests write through this object;
    // both must mean the same directory.
    TempDirectory directory;
};

// A voyage well under way: every entry differs from the base world's, and the awkward
// values are all there (negative score, locations inside objects, worn, used up, out of
// play, every type letter, names of ten characters, with blanks, and empty).
void FilesTest::MakeVoyageState() {
    // Locations run over all the rooms and never reach 0: object 47 goes to room 48 and object 48
    // to room 1. The longest name, "Thing 223", still fits in ten characters.
    for (int i = 1; i <= ObjectCount; ++i) {
        std::string name = "Thing " + std::to_string(i);
        Place(i, name.c_str(), i % RoomCount + 1, static_cast<uint8_t>(i % TypeCount));
    }
    // The special places come after the loop, which would otherwise overwrite them with ordinary
    // ones.
    Place(InsideSlot, "Mug Lager", -CanSlot, TypeOpenContainer);
    Place(WornSlot, "TenLetters", Worn, TypeThing);
    Place(GoneSlot, "", OutOfPlay, TypeHidden);
    Place(UsedSlot, " odd  gap ", UsedUp, TypePerson);
    Place(CarriedSlot, "Qu\"ote", Carried, TypeLockedDoor);
    // The remainder by 49 keeps each exit between 0 and 48, the values a load accepts. Room 1 gets
    // 16 to the north and (5 + 44) % 49 = 0 to the west.
    for (int r = 1; r <= RoomCount; ++r)
        for (int d = North; d <= West; ++d) RoomExits[r][d] = static_cast<int16_t>((r * 5 + d * 11) % 49);
    CurrentRoom = Rooms::CatsWardrobe;
    Score = -45;
}

class StateFileTest : public FilesTest {
protected:
    // The order matters. The base state is copied before the voyage overwrites the tables, the
    // voyage's lines are taken while the tables still hold it, and the base state is put back
    // last, so each test starts from it.
    void SetUp() override {
        GameTest::SetUp();
        Score = 12;
        // Gives the seat a known type in the base state, which a load with a damaged letter has to
        // keep.
        ObjectType[SeatSlot] = TypeSeat;
        baseState = PlayState;
        MakeVoyageState();
        voyageState = PlayState;
        voyageLines = NumberedLines(StateFileText());
        PlayState = baseState;
    }

    // Writes the voyage, changed as the test needs, as voidmoth.000 and loads it.
    Lines LoadVoyage(const FileLines& lines, const char* end = "\r\n") {
        // The file is written anew on every call, so changes made for an earlier case do not carry
        // over. The tables are not reset here; a caller that needs the base state assigns
        // PlayState first.
        directory.Write("voidmoth.000", JoinLines(lines, end));
        console.ForgetOutput();
        LoadGameState("voidmoth.000");
        return console.OutputLines();
    }

    // Whole copies of PlayState. Assigning one back resets the room, score, objects and exits in
    // one step, and comparing with one tells whether a load took effect.
    GameState baseState;
    GameState voyageState;
    FileLines voyageLines;
};

// ---------------------------------------------------------------------------------------
// voidmoth.dat

class WorldFileTest : public FilesTest {
protected:
    // LoadWorldFile takes no file name, so the text must lie under this one name before the call.
    // The return value holds only messages; the text itself ends up in RoomText and TextBlock.
    Lines Load(const std::string& text) {
        directory.Write("voidmoth.dat", text);
        console.ForgetOutput();
        LoadWorldFile();
        return console.OutputLines();
    }
};

// Each room and block carries its own number, so text stored under the wrong one is noticed. The
// empty and the indented line are there because a reader that trims or skips lines would lose
// them.
void FilesTest::FillWorldText() {
    for (int r = 1; r <= RoomCount; ++r) {
        SetRoom(r, ("Deck " + std::to_string(r)).c_str(),
                          {"    A grey corridor.", "", ("Mark " + std::to_string(r)).c_str()});
    }
    for (int n = 1; n <= TextBlockCount; ++n)
        SetBlock(n, {("    Passage " + std::to_string(n)).c_str(), "", "  indented"});
}

TEST_F(WorldFileTest, EveryRoomLineAndBlockLineIsReadInOrderWithEitherLineEnd) {
    FillWorldText();
    CopyText(RoomText[RoomCount][7], LineLength, "last room line");
    CopyText(TextBlock[TextBlockCount][10], LineLength, "last block line");
    char rooms[RoomCount + 1][RoomLines][LineLength + 1];
    char blocks[TextBlockCount + 1][BlockLines + 1][LineLength + 1];
    std::memcpy(rooms, RoomText, sizeof rooms);
    std::memcpy(blocks, TextBlock, sizeof blocks);
    // Lines after the 625th are no part of the world.
    std::string text = WorldFileText() + "trailing notes\r\n";

    for (const char* end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        // Both tables are cleared in each pass; otherwise the second pass could succeed on text
        // left by the first.
        std::memset(RoomText, 0, sizeof RoomText);
        std::memset(TextBlock, 0, sizeof TextBlock);
        std::string file = JoinLines(NumberedLines(text), end);
        EXPECT_EQ(Load(file), Lines{});
        EXPECT_TRUE(Playing);
        EXPECT_EQ(std::memcmp(rooms, RoomText, sizeof rooms), 0);
        EXPECT_EQ(std::memcmp(blocks, TextBlock, sizeof blocks), 0);
        EXPECT_STREQ(RoomText[RoomCount][7], "last room line");
        EXPECT_STREQ(TextBlock[TextBlockCount][10], "last block line");
    }
}

TEST_F(WorldFileTest, AFileWithoutTheExactHeaderIsRefused) {
    FillWorldText();
    FileLines lines = NumberedLines(WorldFileText());
    for (const char* header : {"Void Moth Version 2.1 ", " Void Moth Version 2.1", "void moth version 2.1",
                               "Void Moth Version 2.0", "Void Moth Version 2.1\r", ""}) {
        SCOPED_TRACE(header);
        std::memset(RoomText, 0, sizeof RoomText);
        Playing = true;
        lines[1] = header;
        EXPECT_EQ(Load(JoinLines(lines)),
                  Lines{"The file \"voidmoth.dat\" is corrupted or incompatable."});
        EXPECT_FALSE(Playing);
        EXPECT_STREQ(RoomText[Rooms::Store][0], "");
    }
}

// The missing file has to be tried first, while the directory is still empty. The two failures
// have different messages, but both end with Playing false.
TEST_F(WorldFileTest, AMissingOrUnreadableFileIsReportedAndNoGameIsPlayed) {
    Playing = true;
    LoadWorldFile();
    EXPECT_EQ(console.OutputLines(), Lines{"The file \"voidmoth.dat\" is missing."});
    EXPECT_FALSE(Playing);

    // A directory where the file should be opens but cannot be read.
    console.ForgetOutput();
    std::filesystem::create_directory(directory.File("voidmoth.dat"));
    LoadWorldFile();
    EXPECT_EQ(console.OutputLines(), Lines{"The file \"voidmoth.dat\" is corrupted or incompatable."});
    EXPECT_FALSE(Playing);
}

TEST_F(WorldFileTest, LongLinesAreCutAtEightyCharactersAndReadingGoesOnWithTheNextLine) {
    FillWorldText();
    FileLines lines = NumberedLines(WorldFileText());
    std::string longest(100, 'a');
    for (int k = 0; k < 100; ++k) longest[static_cast<size_t>(k)] = static_cast<char>('0' + k % 10);
    lines[2] = longest;                           // the first room's title
    lines[3] = std::string(80, 'b');              // exactly the limit
    lines[4] = std::string(81, 'c');              // one over
    lines[5] = std::string(79, 'd');
    lines[625] = std::string(200, 'e');           // the last line of the last block
    for (const char* end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        EXPECT_EQ(Load(JoinLines(lines, end)), Lines{});
        EXPECT_TRUE(Playing);
        EXPECT_EQ(RoomText[Rooms::Store][0], longest.substr(0, 80));
        EXPECT_EQ(RoomText[Rooms::Store][1], std::string(80, 'b'));
        EXPECT_EQ(RoomText[Rooms::Store][2], std::string(80, 'c'));
        EXPECT_EQ(RoomText[Rooms::Store][3], std::string(79, 'd'));
        EXPECT_STREQ(RoomText[Rooms::Store][4], ".");
        EXPECT_STREQ(RoomText[Rooms::Street][0], "Deck 2");
        EXPECT_STREQ(TextBlock[TextBlockCount][9], ".");
        EXPECT_EQ(TextBlock[TextBlockCount][10], std::string(80, 'e'));
    }
}

// The second file ends without a line end, yet its last line counts in full. A short world file is
// accepted, unlike a short state file, which is refused.
TEST_F(WorldFileTest, AFileThatEndsEarlyLeavesTheMissingLinesEmptyAndIsStillPlayed) {
    struct Short {
        const char* text;
        const char* title;
        const char* firstLine;
    };
    const Short cases[] = {
        {"Void Moth Version 2.1\r\nBridge\r\n    Dials.\r\n", "Bridge", "    Dials."},
        {"Void Moth Version 2.1\r\nBridge\r\n    Dials.", "Bridge", "    Dials."},
        {"Void Moth Version 2.1\n", "", ""},
    };
    for (const Short& file : cases) {
        SCOPED_TRACE(file.text);
        // The tables hold older text, which the missing lines must not leave behind.
        FillWorldText();
        EXPECT_EQ(Load(file.text), Lines{});
        EXPECT_TRUE(Playing);
        EXPECT_STREQ(RoomText[Rooms::Store][0], file.title);
        EXPECT_STREQ(RoomText[Rooms::Store][1], file.firstLine);
        EXPECT_STREQ(RoomText[Rooms::Store][2], "");
        EXPECT_STREQ(RoomText[RoomCount][7], "");
        EXPECT_STREQ(TextBlock[Blocks::Opening][1], "");
        EXPECT_STREQ(TextBlock[TextBlockCount][10], "");
    }
}

// Lines are printed as they stand, with their leading blanks. The dot marks an unused slot, so a
// block with fewer than ten lines leaves no gap at its end.
TEST_F(WorldFileTest, TextBlocksSkipDotLinesAndKeepEmptyOnes) {
    SetBlock(Blocks::ArrivalAboard, {"    One.", "Two.", "Three.", "Four.", "Five."});
    PrintTextBlock(Blocks::ArrivalAboard);
    EXPECT_EQ(console.OutputLines(), (Lines{"    One.", "Two.", "Three.", "Four.", "Five."}));

    // Only a line that is exactly "." is an empty slot; a really empty line is a blank line.
    SetBlock(Blocks::MabelsWelcome, {"    First.", "", "", ".", " .", "..", ".", "    Last."});
    CopyText(TextBlock[Blocks::MabelsWelcome][10], LineLength, "End");
    console.ForgetOutput();
    PrintTextBlock(Blocks::MabelsWelcome);
    EXPECT_EQ(console.OutputLines(), (Lines{"    First.", "", "", " .", "..", "    Last.", "End"}));

    console.ForgetOutput();
    PrintTextBlock(Blocks::CatEatsCereal);
    EXPECT_EQ(console.OutputLines(), Lines{});
}

// ---------------------------------------------------------------------------------------
// State files

TEST_F(StateFileTest, LoadingReproducesEveryEntryWithEitherLineEnd) {
    for (const char* end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        // Back to the base state, so that every value of the voyage must come from the file just
        // written and not from the pass before.
        PlayState = baseState;
        EXPECT_EQ(LoadVoyage(voyageLines, end), Lines{});
        EXPECT_EQ(FirstDifference(voyageState), "");
        EXPECT_EQ(ObjectLocation[InsideSlot], -CanSlot);
        EXPECT_EQ(Score, -45);
        // A successful load also records which file the game came from.
        EXPECT_STREQ(StateFileName, "voidmoth.000");
    }
}

// Names are cut to ten characters, a type is the first character alone, and a number may have
// blanks before it and words after it. None of these departures causes a message.
TEST_F(StateFileTest, LinesAreReadByTheirFirstCharactersAndLeadingNumber) {
    FileLines lines = voyageLines;
    lines[NameLine(LongLinesSlot)] = "Fourteen chars";          // the first ten count
    lines[LocationLine(LongLinesSlot)] = "-212";
    lines[TypeLine(LongLinesSlot)] = "xyz";                     // only the first letter counts
    lines[LocationLine(PaddedSlot)] = "   -8 worn by the player"; // spaces before, words after
    lines[2] = "  17";
    lines[3] = "-300 points";
    // Read as decimal, this is 45 in spite of the zeros; read as octal it would be 37, another
    // room.
    lines[ExitLine(RoomCount, West)] = "0045";
    lines[NameLine(NamelessSlot)] = "";
    EXPECT_EQ(LoadVoyage(lines), Lines{});
    EXPECT_STREQ(ObjectName[LongLinesSlot], "Fourteen c");
    EXPECT_EQ(ObjectLocation[LongLinesSlot], -CanSlot);
    EXPECT_EQ(ObjectType[LongLinesSlot], TypeClosedDoor);
    EXPECT_STREQ(ObjectName[PaddedSlot], "Thing 21");
    EXPECT_EQ(ObjectLocation[PaddedSlot], Worn);
    EXPECT_STREQ(ObjectName[NamelessSlot], "");
    EXPECT_EQ(CurrentRoom, Rooms::DriveRoom);
    EXPECT_EQ(Score, -300);
    EXPECT_EQ(RoomExits[RoomCount][West], Rooms::PawnShop);
    // The exit just before those changed must keep the voyage's value, which shows that the lines
    // did not shift.
    EXPECT_EQ(RoomExits[RoomCount][South], voyageState.exits[RoomCount][South]);
}

TEST_F(StateFileTest, ABadTypeLetterIsReportedAndTheObjectKeepsItsTypeWhileTheRestLoads) {
    // Capitals are refused, and so is a letter after a blank: a type line is not trimmed in front
    // as a number line is.
    for (const char* letter : {"q", "X", "", " x", "T"}) {
        SCOPED_TRACE(letter);
        PlayState = baseState;
        FileLines lines = voyageLines;
        lines[TypeLine(SeatSlot)] = letter;
        EXPECT_EQ(LoadVoyage(lines), Lines{"Error in otype #57 in file voidmoth.000"});
        EXPECT_EQ(ObjectType[SeatSlot], TypeSeat);
        // The expected result is the voyage with one entry from the base state, so the comparison
        // covers the kept type and all the other values at once.
        GameState expected = voyageState;
        expected.types[SeatSlot] = TypeSeat;
        EXPECT_EQ(FirstDifference(expected), "");
    }

    // Every bad object is named, in order: here the first and the last.
    PlayState = baseState;
    FileLines lines = voyageLines;
    // North is used here only for its value 1, the number of the first object.
    lines[TypeLine(North)] = "?";
    lines[TypeLine(ObjectCount)] = "Z";
    EXPECT_EQ(LoadVoyage(lines),
              (Lines{"Error in otype #1 in file voidmoth.000", "Error in otype #223 in file voidmoth.000"}));
    EXPECT_EQ(ObjectType[North], baseState.types[North]);
    EXPECT_EQ(ObjectType[ObjectCount], baseState.types[ObjectCount]);
}

// Unlike a missing world file, a missing state file does not end play; it gives a message and the
// game goes on with the tables it has.
TEST_F(StateFileTest, AMissingFileIsReportedAndChangesNothing) {
    LoadGameState("voidmoth.004");
    EXPECT_EQ(console.OutputLines(), Lines{"File \"voidmoth.004\" is missing."});
    EXPECT_EQ(FirstDifference(baseState), "");
}

// One unreadable number or one missing line is enough to refuse the file, even if it is the very
// last. The values read before it must not reach the tables.
TEST_F(StateFileTest, AForeignOrDamagedFileIsRefusedWholeAndChangesNothing) {
    struct Damage {
        const char* what;
        size_t line;           // the line replaced, or the number of lines kept when cut
        const char* text;      // nullptr: the file is cut after line - 1
    };
    const Damage cases[] = {
        {"header with a trailing space", 1, "Void Moth Version 2.1 "},
        {"older header", 1, "Void Moth Version 2.0"},
        {"room without a number", 2, "bridge"},
        {"empty score line", 3, ""},
        {"location of blanks", LocationLine(LiftSign), "    "},
        {"a lone minus sign", ExitLine(RoomCount, West), "-"},
        {"number too large for the tables", LocationLine(AllWord), "40000"},
        {"number far too large", ExitLine(Rooms::Store, North), "123456789012345"},
        {"ends before its last line", ExitLine(RoomCount, West), nullptr},
        {"ends among the objects", LocationLine(CardboardHeart), nullptr},
        {"ends on a name line", NameLine(ObjectCount), nullptr},
        {"ends after the header", 2, nullptr},
        {"empty file", 1, nullptr},
    };
    // PlayState is not reset between cases, as each must leave the base state. A case that changed
    // something fails its own check at once.
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        FileLines lines = voyageLines;
        if (damage.text != nullptr)
            lines[damage.line] = damage.text;
        else
            lines.resize(damage.line);
        EXPECT_EQ(LoadVoyage(lines), Lines{"File \"voidmoth.000\" is corrupted or incompatable."});
        EXPECT_EQ(FirstDifference(baseState), "");
    }
}

// These numbers can be read but may point nowhere. The room must be 1 to 48, an exit 0 to 48, and
// a location a room, one of the special codes or minus the number of another object: 48 and 98 are
// valid, 49, 97 and 100 are not.
TEST_F(StateFileTest, AFileWhoseValuesWouldBreakTheWorldIsRefusedWhole) {
    struct Value {
        const char* what;
        size_t line;
        const char* text;
        bool taken;
    };
    const Value cases[] = {
        {"room far beyond the rooms", 2, "32767", false},
        {"negative room", 2, "-160", false},
        {"room just past the last", 2, "49", false},
        {"no room", 2, "0", false},
        {"the first room", 2, "1", true},
        {"the last room", 2, "48", true},
        {"location that is no encoding", LocationLine(PlacedSlot), "-490", false},
        {"location between the rooms and used up", LocationLine(PlacedSlot), "97", false},
        {"location just past the rooms", LocationLine(PlacedSlot), "49", false},
        {"location past out of play", LocationLine(PlacedSlot), "100", false},
        {"inside an object that does not exist", LocationLine(PlacedSlot), "-224", false},
        {"inside the last object", LocationLine(PlacedSlot), "-223", true},
        {"an object inside itself", LocationLine(PlacedSlot), "-30", false},
        {"used up", LocationLine(PlacedSlot), "98", true},
        {"exit beyond the rooms", ExitLine(Rooms::Street, North), "32767", false},
        {"exit just past the last room", ExitLine(Rooms::Street, North), "49", false},
        {"negative exit", ExitLine(RoomCount, West), "-1", false},
        {"exit to the last room", ExitLine(RoomCount, West), "48", true},
    };
    for (const Value& value : cases) {
        SCOPED_TRACE(value.what);
        PlayState = baseState;
        FileLines lines = voyageLines;
        lines[value.line] = value.text;
        Lines output = LoadVoyage(lines);
        if (value.taken) {
            EXPECT_EQ(output, Lines{});
            // The accepted values differ from the voyage's own, so a difference proves that the
            // changed line was really used.
            EXPECT_NE(FirstDifference(voyageState), "");
        } else {
            EXPECT_EQ(output, Lines{"File \"voidmoth.000\" is corrupted or incompatable."});
            // Compares the whole state, while FirstDifference, which skips entry 0, only supplies
            // the text for the failure message.
            EXPECT_TRUE(PlayState == baseState) << FirstDifference(baseState);
        }
    }

    // Holders that hold each other, two or many in a ring.
    for (int ring : {2, 3, ObjectCount}) {
        SCOPED_TRACE(ring);
        PlayState = baseState;
        FileLines lines = voyageLines;
        // Object k lies in object k % ring + 1. For a ring of 3 the locations are -2, -3 and -1,
        // so the last object closes the ring; for all 223 objects the last one holds the first in
        // the same way.
        for (int k = 1; k <= ring; ++k) lines[LocationLine(static_cast<size_t>(k))] = std::to_string(-(k % ring + 1));
        EXPECT_EQ(LoadVoyage(lines), Lines{"File \"voidmoth.000\" is corrupted or incompatable."});
        EXPECT_TRUE(PlayState == baseState) << FirstDifference(baseState);
    }
    // A long chain that ends is no ring.
    FileLines lines = voyageLines;
    // The same links as in the largest ring, except that the last object lies in room 5. A check
    // that gave up after some fixed depth would wrongly refuse this file.
    for (int k = 1; k < ObjectCount; ++k) lines[LocationLine(static_cast<size_t>(k))] = std::to_string(-(k + 1));
    lines[LocationLine(ObjectCount)] = "5";
    EXPECT_EQ(LoadVoyage(lines), Lines{});
    EXPECT_EQ(ObjectLocation[North], -East);    // the first object lies in the second
}

TEST_F(StateFileTest, ABadTypeLetterInAFileThatTurnsOutDamagedIsReportedAndNothingChanges) {
    FileLines lines = voyageLines;
    lines[TypeLine(SeatSlot)] = "q";
    lines[ExitLine(Rooms::HangarControl, East)] = "east";
    EXPECT_EQ(LoadVoyage(lines), (Lines{"Error in otype #57 in file voidmoth.000",
                                        "File \"voidmoth.000\" is corrupted or incompatable."}));
    EXPECT_EQ(FirstDifference(baseState), "");

    // A directory in place of the file cannot be read at all.
    std::filesystem::create_directory(directory.File("voidmoth.005"));
    console.ForgetOutput();
    LoadGameState("voidmoth.005");
    EXPECT_EQ(console.OutputLines(), Lines{"File \"voidmoth.005\" is corrupted or incompatable."});
    EXPECT_EQ(FirstDifference(baseState), "");
}

// Saving and loading are checked against each other and also against voyageLines, because an error
// made the same way in both directions would cancel out.
TEST_F(StateFileTest, SavingThenLoadingReproducesEveryEntryExactly) {
    PlayState = voyageState;
    SaveGameState("voidmoth.001");
    EXPECT_EQ(console.OutputLines(), Lines{});
    EXPECT_STREQ(StateFileName, "voidmoth.001");
    // One value a line, every line ended by CR LF, 864 lines in all.
    EXPECT_EQ(directory.Read("voidmoth.001"), JoinLines(voyageLines));
    // Element 0 is no line of the file, hence one more than 864.
    EXPECT_EQ(voyageLines.size(), 865u);
    EXPECT_EQ(voyageLines[LocationLine(InsideSlot)], "-212");
    EXPECT_EQ(voyageLines[3], "-45");

    PlayState = baseState;
    LoadGameState("voidmoth.001");
    EXPECT_EQ(console.OutputLines(), Lines{});
    EXPECT_EQ(FirstDifference(voyageState), "");

    // Saving again replaces the file whole and leaves nothing else beside it.
    PlayState = baseState;
    SaveGameState("voidmoth.001");
    PlayState = voyageState;
    LoadGameState("voidmoth.001");
    EXPECT_EQ(FirstDifference(baseState), "");
    EXPECT_EQ(FilesIn(directory), std::vector<std::string>{"voidmoth.001"});
}

// A save goes to the name with ".tmp" added and takes the old file's place only when it is
// complete. Each obstacle stops it at a different point, and the older game must stay readable in
// all of them.
TEST_F(StateFileTest, AFailedSaveIsReportedAndLeavesTheOldFileAsItWas) {
    struct Obstacle {
        const char* what;
        const char* fileName;
        void (*place)(const TempDirectory&);
        std::vector<std::string> filesAfter;
        bool limited = false;
    };
    const Obstacle cases[] = {
        {"the directory does not exist", "nodir/voidmoth.001", [](const TempDirectory&) {}, {"voidmoth.001"}},
        {"a directory in place of the new file", "voidmoth.001",
         [](const TempDirectory& d) { std::filesystem::create_directory(d.File("voidmoth.001.tmp")); },
         {"voidmoth.001", "voidmoth.001.tmp"}},
        {"the disk is full (played by a file-size limit)", "voidmoth.001", [](const TempDirectory&) {},
         {"voidmoth.001"}, true},
    };
    const std::string oldGame = "an older voyage\r\n";
    for (const Obstacle& obstacle : cases) {
        SCOPED_TRACE(obstacle.what);
        // The directory placed by one case would also block the next, so it is removed first;
        // remove_all does not mind if nothing is there.
        std::filesystem::remove_all(directory.File("voidmoth.001.tmp"));
        directory.Write("voidmoth.001", oldGame);
        obstacle.place(directory);
        console.ForgetOutput();
        {
            // Each of the 864 lines takes at least its CR LF, so the file needs 1728 bytes or more
            // and the write fails partway. The inner block lifts the limit again before the
            // results are checked and the next old file is written.
            FileSizeLimit limit(obstacle.limited ? 1000 : 0);
            EXPECT_FALSE(SaveGameState(obstacle.fileName));
        }
        EXPECT_EQ(console.OutputLines(), Lines{std::string("Could not write \"") + obstacle.fileName + "\"."});
        EXPECT_EQ(directory.Read("voidmoth.001"), oldGame);
        // When the write breaks off, the half-written temporary file must be gone, but a directory
        // that was there before the save is left alone.
        EXPECT_EQ(FilesIn(directory), obstacle.filesAfter);
        EXPECT_EQ(FirstDifference(baseState), "");
    }

    // A directory standing under the file's own name is never replaced; the new file is
    // cleared away.
    std::filesystem::remove_all(directory.File("voidmoth.001"));
    std::filesystem::create_directory(directory.File("voidmoth.001"));
    // Here the writing itself succeeds and only the last step, putting the new file in place,
    // fails. That is why the temporary file has to be cleared away in this case too.
    console.ForgetOutput();
    SaveGameState("voidmoth.001");
    EXPECT_EQ(console.OutputLines(), Lines{"Could not write \"voidmoth.001\"."});
    EXPECT_TRUE(std::filesystem::is_directory(directory.File("voidmoth.001")));
    EXPECT_EQ(FilesIn(directory), std::vector<std::string>{"voidmoth.001"});
}

// The file "precious" stands for something that a link leads to and a save must not touch. An
// ordinary leftover under the temporary name may be overwritten, but a link there stops the save,
// even one that leads nowhere, as writing through it would create "nowhere".
TEST_F(StateFileTest, NoSaveIsWrittenThroughALink) {
    struct Planted {
        const char* what;
        void (*place)(const TempDirectory&);
        bool written;
        std::vector<std::string> filesAfter;
    };
    const Planted cases[] = {
        {"a temporary file left by a write that was cut short is replaced",
         [](const TempDirectory& d) { d.Write("voidmoth.001.tmp", "Void Moth Version 2.1\r\n3\r\n"); }, true,
         {"precious", "voidmoth.001"}},
        {"a link under the temporary name stops the save",
         [](const TempDirectory& d) { std::filesystem::create_symlink(d.File("precious"), d.File("voidmoth.001.tmp")); },
         false, {"precious", "voidmoth.001", "voidmoth.001.tmp"}},
        {"a link to nowhere under the temporary name stops the save",
         [](const TempDirectory& d) { std::filesystem::create_symlink(d.File("nowhere"), d.File("voidmoth.001.tmp")); },
         false, {"precious", "voidmoth.001", "voidmoth.001.tmp"}},
        {"a link under the save's own name is replaced, not written through",
         [](const TempDirectory& d) {
             // The old save has to go first, since a link cannot be created under a name already
             // in use. Replacing the name afterwards swaps the link itself and leaves its target
             // alone.
             std::filesystem::remove(d.File("voidmoth.001"));
             std::filesystem::create_symlink(d.File("precious"), d.File("voidmoth.001"));
         },
         true, {"precious", "voidmoth.001"}},
    };
    const std::string oldGame = "an older voyage\r\n";
    PlayState = voyageState;
    for (const Planted& planted : cases) {
        SCOPED_TRACE(planted.what);
        // FilesIn returns a finished list, so removing files does not disturb the loop. For a
        // link, remove deletes the link and not the file it leads to.
        for (const std::string& name : FilesIn(directory)) std::filesystem::remove(directory.File(name));
        directory.Write("precious", "not a saved game\n");
        directory.Write("voidmoth.001", oldGame);
        planted.place(directory);
        console.ForgetOutput();
        EXPECT_EQ(SaveGameState("voidmoth.001"), planted.written);
        EXPECT_EQ(console.OutputLines(), planted.written ? Lines{} : Lines{"Could not write \"voidmoth.001\"."});
        EXPECT_EQ(directory.Read("voidmoth.001"), planted.written ? JoinLines(voyageLines) : oldGame);
        // is_symlink looks at the entry itself without following it. Reading the file alone would
        // not show whether a link still stands there.
        EXPECT_FALSE(std::filesystem::is_symlink(directory.File("voidmoth.001")));
        EXPECT_EQ(directory.Read("precious"), "not a saved game\n");
        EXPECT_EQ(FilesIn(directory), planted.filesAfter);
    }
}

// ---------------------------------------------------------------------------------------
// voidmoth.tbl

using SaveNamesTest = FilesTest;

// The first line gives the count and each further line a name. A count below 0 or without a number
// becomes 0 and one above 9 becomes 9, with no message, so the count always fits the table.
TEST_F(SaveNamesTest, TheTableIsReadWithItsCountKeptWithinTheNineSlots) {
    struct Table {
        const char* what;
        std::string text;
        int count;
        std::vector<std::string> names;
    };
    // Holds ten names on purpose: with a count of 12 only the first nine may be read, and "n10"
    // must find no slot.
    const std::string nine = "n1\r\nn2\r\nn3\r\nn4\r\nn5\r\nn6\r\nn7\r\nn8\r\nn9\r\nn10\r\n";
    const std::vector<std::string> nineNames{"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9"};
    const Table cases[] = {
        {"two games", "2\r\nFirst voyage\r\n  Second, spaced \r\n", 2, {"First voyage", "  Second, spaced "}},
        {"line feeds only", "2\nA\nB\n", 2, {"A", "B"}},
        {"no games", "0\r\n", 0, {}},
        {"count with blanks and words", "  1 game\r\nOnly\r\n", 1, {"Only"}},
        {"long name cut to thirty", "1\r\n" + std::string(35, 'z') + "\r\n", 1, {std::string(30, 'z')}},
        {"missing name lines are empty", "3\r\nA", 3, {"A", "", ""}},
        {"negative count", "-3\r\nA\r\n", 0, {}},
        {"count above nine", "12\r\n" + nine, 9, nineNames},
        {"huge count", "99999999999\r\n" + nine, 9, nineNames},
        {"count without a number", "many\r\nA\r\n", 0, {}},
        {"empty file", "", 0, {}},
    };
    for (const Table& table : cases) {
        SCOPED_TRACE(table.what);
        directory.Write("voidmoth.tbl", table.text);
        std::memset(SaveNames, 0, sizeof SaveNames);
        // A count that no case expects, so a read that leaves SaveCount alone is noticed even when
        // the right answer is 0.
        SaveCount = 4;
        ReadSaveNames();
        EXPECT_EQ(SaveCount, table.count);
        // Slots count from 1 and the expected names from 0. A name whose line is missing must read
        // as "".
        for (size_t k = 0; k < table.names.size(); ++k) EXPECT_EQ(SaveNames[k + 1], table.names[k]);
    }
    EXPECT_EQ(console.OutputLines(), Lines{});
}

// Before the first save there is no table, so its absence is normal: the count becomes 0 and
// nothing is printed.
TEST_F(SaveNamesTest, NoTableMeansNoSavedGames) {
    SaveCount = 4;
    ReadSaveNames();
    EXPECT_EQ(SaveCount, 0);
    EXPECT_EQ(console.OutputLines(), Lines{});
}

TEST_F(SaveNamesTest, TheFirstSaveCreatesTheTableAndItReadsBackUnchanged) {
    ReadSaveNames();
    EXPECT_EQ(SaveCount, 0);
    SaveCount = 1;
    CopyText(SaveNames[1], SaveNameLength, "First voyage");
    WriteSaveNames();
    EXPECT_EQ(console.OutputLines(), Lines{});
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "1\r\nFirst voyage\r\n");

    // The names are chosen for what reading or writing could spoil: an empty one, blanks at both
    // ends, exactly thirty characters, and quotation marks. Together they also fill all nine
    // slots.
    const char* names[SaveSlots] = {"A", "", "  blanks  ", "123456789012345678901234567890", "Odile's \"gift\"",
                                    "six", "seven", "eight", "nine"};
    SaveCount = SaveSlots;
    for (int k = 1; k <= SaveSlots; ++k) CopyText(SaveNames[k], SaveNameLength, names[k - 1]);
    WriteSaveNames();
    // The table and the count are cleared so that the names compared below can come only from the
    // file.
    std::memset(SaveNames, 0, sizeof SaveNames);
    SaveCount = 0;
    ReadSaveNames();
    EXPECT_EQ(SaveCount, SaveSlots);
    for (int k = 1; k <= SaveSlots; ++k) EXPECT_STREQ(SaveNames[k], names[k - 1]);
    EXPECT_EQ(FilesIn(directory), std::vector<std::string>{"voidmoth.tbl"});
    EXPECT_EQ(console.OutputLines(), Lines{});
}

// The table is written by the same route as a saved game, through a ".tmp" file, so the same two
// obstacles stop it and the old table must survive both.
TEST_F(SaveNamesTest, AFailedWriteIsReportedAndLeavesTheOldTableAsItWas) {
    const std::string oldTable = "1\r\nFirst voyage\r\n";
    SaveCount = 2;
    CopyText(SaveNames[1], SaveNameLength, "First voyage");
    CopyText(SaveNames[2], SaveNameLength, "Second voyage");
    for (bool limited : {false, true}) {
        SCOPED_TRACE(limited ? "a file-size limit" : "a directory in place of the new table");
        std::filesystem::remove_all(directory.File("voidmoth.tbl.tmp"));
        directory.Write("voidmoth.tbl", oldTable);
        if (!limited) std::filesystem::create_directory(directory.File("voidmoth.tbl.tmp"));
        console.ForgetOutput();
        {
            // The new table would take 3 + 14 + 15 = 32 bytes, so a limit of 10 stops it in the
            // middle of the first name.
            FileSizeLimit limit(limited ? 10 : 0);
            EXPECT_FALSE(WriteSaveNames());
        }
        EXPECT_EQ(console.OutputLines(), Lines{"Could not write \"voidmoth.tbl\"."});
        EXPECT_EQ(directory.Read("voidmoth.tbl"), oldTable);
        // The failed write does not take back the count, so the tables in memory are then ahead of
        // the file on disk.
        EXPECT_EQ(SaveCount, 2);
    }
}

}  // namespace
