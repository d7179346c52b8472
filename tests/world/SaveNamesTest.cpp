// The table of saved games' names (voidmoth.tbl): read, created and rewritten.
#include "tests/world/FilesFixture.h"

namespace {

using SaveNamesTest = FilesTest;

TEST_F(SaveNamesTest, TheTableIsReadWithItsCountKeptWithinTheNineSlots) {
    struct Table {
        const char* what;
        std::string text;
        int count;
        std::vector<std::string> names;
    };
    // Ten names for nine slots: with a count of 12 the count must stop at 9 and n10 stay out of
    // it.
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
        // A stale count, so that the cases expecting 0 show that reading sets it rather than
        // leaves it.
        SaveCount = 4;
        ReadSaveNames();
        EXPECT_EQ(SaveCount, table.count);
        // Slots start at 1, so names[0] belongs in SaveNames[1]. For "3\r\nA" the three slots must
        // hold "A", "" and "".
        for (size_t k = 0; k < table.names.size(); ++k) EXPECT_EQ(SaveNames[k + 1], table.names[k]);
    }
    EXPECT_EQ(console.OutputLines(), Lines{});
}

TEST_F(SaveNamesTest, NoTableMeansNoSavedGames) {
    // No file has been written here, so a missing table must silently bring the count from 4 to 0.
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

    // Names that a line format could easily spoil: empty, blanks at both ends, quotes, and one of
    // exactly thirty characters, the longest that reading keeps.
    const char* names[SaveSlots] = {"A", "", "  blanks  ", "123456789012345678901234567890", "Odile's \"gift\"",
                                    "six", "seven", "eight", "nine"};
    SaveCount = SaveSlots;
    for (int k = 1; k <= SaveSlots; ++k) CopyText(SaveNames[k], SaveNameLength, names[k - 1]);
    WriteSaveNames();
    // Memory is cleared so that whatever is found afterwards came from the file.
    std::memset(SaveNames, 0, sizeof SaveNames);
    SaveCount = 0;
    ReadSaveNames();
    EXPECT_EQ(SaveCount, SaveSlots);
    for (int k = 1; k <= SaveSlots; ++k) EXPECT_STREQ(SaveNames[k], names[k - 1]);
    EXPECT_EQ(FilesIn(directory), std::vector<std::string>{"voidmoth.tbl"});
    EXPECT_EQ(console.OutputLines(), Lines{});
}

TEST_F(SaveNamesTest, AFailedWriteIsReportedAndLeavesTheOldTableAsItWas) {
    const std::string oldTable = "1\r\nFirst voyage\r\n";
    SaveCount = 2;
    CopyText(SaveNames[1], SaveNameLength, "First voyage");
    CopyText(SaveNames[2], SaveNameLength, "Second voyage");
    for (bool limited : {false, true}) {
        SCOPED_TRACE(limited ? "a file-size limit" : "a directory in place of the new table");
        // The first round leaves a directory under the temporary name; unless it goes, the second
        // would fail for that reason and not for the limit.
        std::filesystem::remove_all(directory.File("voidmoth.tbl.tmp"));
        directory.Write("voidmoth.tbl", oldTable);
        if (!limited) std::filesystem::create_directory(directory.File("voidmoth.tbl.tmp"));
        console.ForgetOutput();
        {
            // The new table takes 3 + 14 + 15 = 32 bytes, so a limit of 10 stops it part way. The
            // block ends before the checks, so the limit covers the write alone.
            FileSizeLimit limit(limited ? 10 : 0);
            EXPECT_FALSE(WriteSaveNames());
        }
        EXPECT_EQ(console.OutputLines(), Lines{"Could not write \"voidmoth.tbl\"."});
        EXPECT_EQ(directory.Read("voidmoth.tbl"), oldTable);
        EXPECT_EQ(SaveCount, 2);
    }
}

}  // namespace
