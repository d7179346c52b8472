// The state files (voidmoth.000 and the saved games): loading, refusing damaged files whole,
// and saving without losing the old file.
#include "tests/world/FilesFixture.h"

#include <cstring>
#include <limits>
#include <utility>

namespace {

// Checks that a state file is taken in or refused as a whole, damaged type letters aside, and that
// a save either replaces the old file or leaves it alone. The fixture keeps two differing states:
// baseState, which starts in the tables, and voyageState, whose file text is in voyageLines. A
// loading test typically copies voyageLines, alters lines by number, sends them through LoadVoyage
// and compares messages and tables. The later tests save or rewrite files among obstacles placed
// in the directory, and a last one, outside the fixture, covers the digits of numbers.
class StateFileTest : public FilesTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The base score differs from the voyage's -45, so a load that skipped the score would be
        // noticed. The seat's type is set by hand because the type letter tests expect exactly
        // this type to survive a damaged letter.
        Score = 12;
        ObjectType[SeatSlot] = TypeSeat;
        // This copy has to be taken before MakeVoyageState overwrites the tables.
        baseState = PlayState;
        MakeVoyageState();
        voyageState = PlayState;
        // StateFileText writes the tables as they stand, so it must run while the voyage is still
        // in them. Element 0 stays unused, which makes index n the file's line n: 1 is the header,
        // 2 the room, 3 the score.
        voyageLines = NumberedLines(StateFileText());
        // With the base world back in place, voyage values found after a load must have come from
        // the file.
        PlayState = baseState;
    }

    // Writes the voyage, changed as the test needs, as voidmoth.000 and loads it.
    Lines LoadVoyage(const FileLines& lines, const char* end = "\r\n") {
        directory.Write("voidmoth.000", JoinLines(lines, end));
        // Earlier messages are dropped so that the returned lines belong to this load alone. The
        // tables are not reset here: a test that loads more than once puts baseState back itself.
        console.ForgetOutput();
        LoadGameState("voidmoth.000");
        return console.OutputLines();
    }

    GameState baseState;
    GameState voyageState;
    FileLines voyageLines;
};


TEST_F(StateFileTest, LoadingReproducesEveryEntryWithEitherLineEnd) {
    for (const char* end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        // Otherwise the second round would start with the voyage already loaded by the first, and
        // would pass even if files with bare line feeds changed nothing.
        PlayState = baseState;
        EXPECT_EQ(LoadVoyage(voyageLines, end), Lines{});
        EXPECT_EQ(FirstDifference(voyageState), "");
        EXPECT_EQ(ObjectLocation[InsideSlot], -CanSlot);
        EXPECT_EQ(Score, -45);
        // A successful load also makes the file the current one by name.
        EXPECT_STREQ(StateFileName, "voidmoth.000");
    }
}

TEST_F(StateFileTest, LinesAreReadByTheirFirstCharactersAndLeadingNumber) {
    FileLines lines = voyageLines;
    lines[NameLine(LongLinesSlot)] = "Fourteen chars";          // the first ten count
    lines[LocationLine(LongLinesSlot)] = "-212";
    lines[TypeLine(LongLinesSlot)] = "xyz";                     // only the first letter counts
    lines[LocationLine(PaddedSlot)] = "   -8 worn by the player"; // spaces before, words after
    lines[2] = "  17";
    lines[3] = "-300 points";
    // Leading zeros do not make a number octal: this is room 45, not 37.
    lines[ExitLine(RoomCount, West)] = "0045";
    // An empty line is a valid name, whereas an empty number line gets the whole file refused, as
    // the next tests show for the score.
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
    // The neighbouring exit keeps the voyage's value, so the odd line beside it has not shifted
    // the reading.
    EXPECT_EQ(RoomExits[RoomCount][South], voyageState.exits[RoomCount][South]);
}

TEST_F(StateFileTest, ABadTypeLetterIsReportedAndTheObjectKeepsItsTypeWhileTheRestLoads) {
    // The letter must come first and in lower case. "X" and " x" fail although "xyz" is read as a
    // closed door, so blanks are not skipped here as they are before a number.
    for (const char* letter : {"q", "X", "", " x", "T"}) {
        SCOPED_TRACE(letter);
        PlayState = baseState;
        FileLines lines = voyageLines;
        lines[TypeLine(SeatSlot)] = letter;
        EXPECT_EQ(LoadVoyage(lines), Lines{"Error in otype #57 in file voidmoth.000"});
        EXPECT_EQ(ObjectType[SeatSlot], TypeSeat);
        // The expected state is the voyage with one entry kept from the base, which proves that
        // the lines after the bad letter were still read.
        GameState expected = voyageState;
        expected.types[SeatSlot] = TypeSeat;
        EXPECT_EQ(FirstDifference(expected), "");
    }

    // Every bad object is named, in order: here the first and the last.
    PlayState = baseState;
    FileLines lines = voyageLines;
    // North serves here as object number 1, the id the first message names.
    lines[TypeLine(North)] = "?";
    lines[TypeLine(ObjectCount)] = "Z";
    EXPECT_EQ(LoadVoyage(lines),
              (Lines{"Error in otype #1 in file voidmoth.000",
                     "Error in otype #" + std::to_string(ObjectCount) + " in file voidmoth.000"}));
    EXPECT_EQ(ObjectType[North], baseState.types[North]);
    EXPECT_EQ(ObjectType[ObjectCount], baseState.types[ObjectCount]);
}

TEST_F(StateFileTest, AMissingFileIsReportedAndChangesNothing) {
    // This calls the loader directly, since LoadVoyage would first write a file. Nothing has
    // created voidmoth.004 in the test's directory.
    LoadGameState("voidmoth.004");
    EXPECT_EQ(console.OutputLines(), Lines{"File \"voidmoth.004\" is missing."});
    EXPECT_EQ(FirstDifference(baseState), "");
}

TEST_F(StateFileTest, AForeignOrDamagedFileIsRefusedWholeAndChangesNothing) {
    struct Damage {
        const char* what;
        size_t line;           // the line replaced, or the number of lines kept when cut
        const char* text;      // nullptr: the file is cut after line - 1
    };
    // 40000 lies beyond 32767, the largest signed 16-bit number, and the fifteen digits lie beyond
    // 32 bits. Narrowing either one before checking it could turn it into a different number.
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
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        FileLines lines = voyageLines;
        // Cutting keeps elements 0 to line - 1, and element 0 is never written. So 2 leaves only
        // the header, and 1 leaves an empty file.
        if (damage.text != nullptr)
            lines[damage.line] = damage.text;
        else
            lines.resize(damage.line);
        EXPECT_EQ(LoadVoyage(lines), Lines{"File \"voidmoth.000\" is corrupted or incompatable."});
        EXPECT_EQ(FirstDifference(baseState), "");
    }
}

TEST_F(StateFileTest, AFileWhoseValuesWouldBreakTheWorldIsRefusedWhole) {
    struct Value {
        const char* what;
        size_t line;
        std::string text;
        bool taken;
    };
    // The edges follow the table sizes, so they stay edges if the world grows. The literals in the
    // table do not: 97 must stay above RoomCount, -490 beyond the last object, and -30 must be
    // PlacedSlot's own id.
    const std::string lastRoom = std::to_string(RoomCount), pastTheRooms = std::to_string(RoomCount + 1);
    const std::string lastObject = std::to_string(-ObjectCount), noObject = std::to_string(-ObjectCount - 1);
    const Value cases[] = {
        {"room far beyond the rooms", 2, "32767", false},
        {"negative room", 2, "-160", false},
        {"room just past the last", 2, pastTheRooms, false},
        {"no room", 2, "0", false},
        {"the first room", 2, "1", true},
        {"the last room", 2, lastRoom, true},
        {"location that is no encoding", LocationLine(PlacedSlot), "-490", false},
        {"location between the rooms and used up", LocationLine(PlacedSlot), "97", false},
        {"location just past the rooms", LocationLine(PlacedSlot), pastTheRooms, false},
        {"location past out of play", LocationLine(PlacedSlot), "100", false},
        {"inside an object that does not exist", LocationLine(PlacedSlot), noObject, false},
        {"inside the last object", LocationLine(PlacedSlot), lastObject, true},
        {"an object inside itself", LocationLine(PlacedSlot), "-30", false},
        {"used up", LocationLine(PlacedSlot), "98", true},
        {"exit beyond the rooms", ExitLine(Rooms::Street, North), "32767", false},
        {"exit just past the last room", ExitLine(Rooms::Street, North), pastTheRooms, false},
        {"negative exit", ExitLine(RoomCount, West), "-1", false},
        {"exit to the last room", ExitLine(RoomCount, West), lastRoom, true},
    };
    for (const Value& value : cases) {
        SCOPED_TRACE(value.what);
        PlayState = baseState;
        FileLines lines = voyageLines;
        lines[value.line] = value.text;
        Lines output = LoadVoyage(lines);
        if (value.taken) {
            EXPECT_EQ(output, Lines{});
            // An accepted value must really change the voyage, so each one has to differ from the
            // voyage's own. The last exit, for example, holds (RoomCount * 5 + 44) % (RoomCount +
            // 1), which is 39 for any RoomCount from 39 up, and not the last room unless RoomCount
            // is 39.
            EXPECT_NE(FirstDifference(voyageState), "");
        } else {
            EXPECT_EQ(output, Lines{"File \"voidmoth.000\" is corrupted or incompatable."});
            // The whole state is compared; FirstDifference only names the entry if that fails.
            EXPECT_TRUE(PlayState == baseState) << FirstDifference(baseState);
        }
    }

    // Holders that hold each other, two or many in a ring.
    for (int ring : {2, 3, ObjectCount}) {
        SCOPED_TRACE(ring);
        PlayState = baseState;
        FileLines lines = voyageLines;
        // Object k lies in the next one and the last lies in the first: a ring of 3 gives -2, -3,
        // -1. In the longest ring object 7 gets -8, the number that also means Worn, so the
        // expected refusal needs that link followed to object 8 like the others.
        for (int k = 1; k <= ring; ++k) lines[LocationLine(static_cast<size_t>(k))] = std::to_string(-(k % ring + 1));
        EXPECT_EQ(LoadVoyage(lines), Lines{"File \"voidmoth.000\" is corrupted or incompatable."});
        EXPECT_TRUE(PlayState == baseState) << FirstDifference(baseState);
    }
    // A long chain that ends is no ring.
    FileLines lines = voyageLines;
    // The same links as the longest ring, except that the last object lies in room 5. The check
    // must therefore look for a return to an earlier object and not merely limit the depth.
    for (int k = 1; k < ObjectCount; ++k) lines[LocationLine(static_cast<size_t>(k))] = std::to_string(-(k + 1));
    lines[LocationLine(ObjectCount)] = "5";
    EXPECT_EQ(LoadVoyage(lines), Lines{});
    EXPECT_EQ(ObjectLocation[North], -East);    // the first object lies in the second
}

TEST_F(StateFileTest, ABadTypeLetterInAFileThatTurnsOutDamagedIsReportedAndNothingChanges) {
    FileLines lines = voyageLines;
    lines[TypeLine(SeatSlot)] = "q";
    // The word has no leading number, so the file is refused. The type message still comes first,
    // although by then nothing from the file may reach the tables.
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

TEST_F(StateFileTest, SavingThenLoadingReproducesEveryEntryExactly) {
    PlayState = voyageState;
    SaveGameState("voidmoth.001");
    EXPECT_EQ(console.OutputLines(), Lines{});
    EXPECT_STREQ(StateFileName, "voidmoth.001");
    // One value a line, every line ended by CR LF.
    EXPECT_EQ(directory.Read("voidmoth.001"), JoinLines(voyageLines));
    // The extra element is the unused 0.
    EXPECT_EQ(voyageLines.size(), StateFileLines + 1);
    EXPECT_EQ(voyageLines[LocationLine(InsideSlot)], "-212");
    EXPECT_EQ(voyageLines[3], "-45");

    // The tables must leave the voyage before the load, or the comparison would hold without the
    // file being read.
    PlayState = baseState;
    LoadGameState("voidmoth.001");
    EXPECT_EQ(console.OutputLines(), Lines{});
    EXPECT_EQ(FirstDifference(voyageState), "");

    // Saving again replaces the file whole and leaves nothing else beside it.
    PlayState = baseState;
    SaveGameState("voidmoth.001");
    // Here the roles are swapped: the file should now hold the base world, so the tables are given
    // the voyage first.
    PlayState = voyageState;
    LoadGameState("voidmoth.001");
    EXPECT_EQ(FirstDifference(baseState), "");
    // The temporary file used while saving, voidmoth.001.tmp, must be gone as well.
    EXPECT_EQ(FilesIn(directory), std::vector<std::string>{"voidmoth.001"});
}

TEST_F(StateFileTest, AFileTakenInIsWrittenAgainAsTheGameWouldSaveItAndTheGameGoesOn) {
    // What a save's lines hold, read as a load reads them: the file written again is the one a
    // save of that game writes, whatever followed the last line.
    FileLines loose = voyageLines;
    loose[NameLine(LongLinesSlot)] = "Fourteen chars";
    loose[TypeLine(LongLinesSlot)] = "xyz";
    loose[2] = "  17";
    loose[3] = "-300 points";
    // Builds by hand the state that the loose lines stand for, so that asSaved is what an ordinary
    // save of it would write: ten characters of name, the closed door's type, room 17 and score
    // -300.
    PlayState = voyageState;
    CopyText(ObjectName[LongLinesSlot], "Fourteen c");
    ObjectType[LongLinesSlot] = TypeClosedDoor;
    CurrentRoom = 17;
    Score = -300;
    const std::string asSaved = StateFileText();
    PlayState = baseState;
    // A name that no case uses, to show that TakeInStateFile, unlike a load, leaves the current
    // file name alone.
    CopyText(StateFileName, "voidmoth.003");
    // The tail is long and holds a second header, so neither its length nor its contents may
    // affect the save in front of it.
    const std::string after = std::string(200000, 'x') + "\r\nVoid Moth Version 2.1\r\n5\r\n";
    struct Case {
        const char* what;
        std::string text;
        std::string taken;      // the file afterwards; empty: refused, and left as it was
    };
    const Case cases[] = {
        {"a save as the game wrote it", JoinLines(voyageLines), JoinLines(voyageLines)},
        {"a save followed by more", JoinLines(voyageLines) + after, JoinLines(voyageLines)},
        {"a save written loosely, with bare line feeds", JoinLines(loose, "\n"), asSaved},
        {"a save cut short", JoinLines(voyageLines).substr(0, 3000), ""},
        {"no save at all", "hello\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        directory.Write("voidmoth.chk", c.text);
        console.ForgetOutput();
        EXPECT_EQ(TakeInStateFile("voidmoth.chk"), !c.taken.empty());
        // A refusal is told by the return value only; no message appears, unlike with
        // LoadGameState.
        EXPECT_EQ(console.OutputLines(), Lines{});
        EXPECT_EQ(directory.Read("voidmoth.chk"), c.taken.empty() ? c.text : c.taken);
        EXPECT_EQ(FirstDifference(baseState), "");
        EXPECT_STREQ(StateFileName, "voidmoth.003");
        EXPECT_EQ(FilesIn(directory), std::vector<std::string>{"voidmoth.chk"});
    }
}

TEST_F(StateFileTest, AFailedSaveIsReportedAndLeavesTheOldFileAsItWas) {
    struct Obstacle {
        const char* what;
        const char* fileName;
        // A plain function pointer is enough because the lambdas capture nothing; each receives
        // the directory as its argument.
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
        // Clears the directory that the second case puts under the temporary name; left there, it
        // would make the third case fail for the wrong reason.
        std::filesystem::remove_all(directory.File("voidmoth.001.tmp"));
        directory.Write("voidmoth.001", oldGame);
        obstacle.place(directory);
        console.ForgetOutput();
        {
            // 1000 bytes is less than a save needs, so writing stops partway, while 0 sets no
            // limit. The inner block ends the limit before the checks and before the next case
            // writes its files.
            FileSizeLimit limit(obstacle.limited ? 1000 : 0);
            EXPECT_FALSE(SaveGameState(obstacle.fileName));
        }
        EXPECT_EQ(console.OutputLines(), Lines{std::string("Could not write \"") + obstacle.fileName + "\"."});
        EXPECT_EQ(directory.Read("voidmoth.001"), oldGame);
        // After the partial write no temporary file may remain, but a directory found under that
        // name is left standing.
        EXPECT_EQ(FilesIn(directory), obstacle.filesAfter);
        EXPECT_EQ(FirstDifference(baseState), "");
    }

    // A directory standing under the file's own name is never replaced; the new file is
    // cleared away.
    std::filesystem::remove_all(directory.File("voidmoth.001"));
    std::filesystem::create_directory(directory.File("voidmoth.001"));
    console.ForgetOutput();
    SaveGameState("voidmoth.001");
    EXPECT_EQ(console.OutputLines(), Lines{"Could not write \"voidmoth.001\"."});
    EXPECT_TRUE(std::filesystem::is_directory(directory.File("voidmoth.001")));
    EXPECT_EQ(FilesIn(directory), std::vector<std::string>{"voidmoth.001"});
}

TEST_F(StateFileTest, NoSaveIsWrittenThroughALink) {
    struct Planted {
        const char* what;
        void (*place)(const TempDirectory&);
        // Whether the save should succeed. If not, the old game must still be there and the
        // failure reported.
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
             std::filesystem::remove(d.File("voidmoth.001"));
             std::filesystem::create_symlink(d.File("precious"), d.File("voidmoth.001"));
         },
         true, {"precious", "voidmoth.001"}},
    };
    const std::string oldGame = "an older voyage\r\n";
    PlayState = voyageState;
    for (const Planted& planted : cases) {
        SCOPED_TRACE(planted.what);
        // Removing a link deletes the link and not its target, so each case starts from an empty
        // directory whatever the one before left.
        for (const std::string& name : FilesIn(directory)) std::filesystem::remove(directory.File(name));
        directory.Write("precious", "not a saved game\n");
        directory.Write("voidmoth.001", oldGame);
        planted.place(directory);
        console.ForgetOutput();
        EXPECT_EQ(SaveGameState("voidmoth.001"), planted.written);
        EXPECT_EQ(console.OutputLines(), planted.written ? Lines{} : Lines{"Could not write \"voidmoth.001\"."});
        EXPECT_EQ(directory.Read("voidmoth.001"), planted.written ? JoinLines(voyageLines) : oldGame);
        // Holds in every case: a refused save leaves the old regular file, and a successful one
        // puts a regular file in the link's place.
        EXPECT_FALSE(std::filesystem::is_symlink(directory.File("voidmoth.001")));
        EXPECT_EQ(directory.Read("precious"), "not a saved game\n");
        // The list also shows that the link to nowhere was not followed, since no file called
        // "nowhere" appears.
        EXPECT_EQ(FilesIn(directory), planted.filesAfter);
    }
}

}  // namespace

// The numbers of a state file and of the screen are written by the game's own digits, the
// longest and most negative numbers included.
TEST(NumberTextTest, WritesEveryLongInDecimal) {
    // The smallest long has no positive counterpart, so negating it before taking its digits would
    // overflow. The two limits are spelled out for a 64-bit long.
    const std::pair<long, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {-1, "-1"}, {1000, "1000"}, {-230, "-230"},
        {std::numeric_limits<long>::max(), "9223372036854775807"},
        {std::numeric_limits<long>::min(), "-9223372036854775808"}};
    for (const auto& [number, digits] : cases) {
        // The longest text here is 20 characters, a minus sign and 19 digits, so the buffer needs
        // at least 21 with the terminator.
        char text[NumberTextSize];
        // The returned length counts the sign but not the terminator: 4 for "-230".
        EXPECT_EQ(NumberText(number, text), static_cast<int>(std::strlen(digits))) << digits;
        EXPECT_STREQ(text, digits);
    }
}
