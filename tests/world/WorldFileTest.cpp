// The world file (voidmoth.dat): its room texts and text blocks, read line by line.
#include "tests/world/FilesFixture.h"

namespace {

// Writes world files, whole, cut short or with a wrong header, has LoadWorldFile read them, and
// checks the console lines, the Playing flag and the tables RoomText and TextBlock. Load returns
// only what its own load printed, so an empty list means the file was taken without a message. The
// tables outlive a load, so the loops that compare whole tables or look for empty lines clear or
// refill them first. The last test reads no file: it sets blocks directly and checks how they
// print.
class WorldFileTest : public FilesTest {
protected:
    Lines Load(const std::string& text) {
        directory.Write("voidmoth.dat", text);
        console.ForgetOutput();
        LoadWorldFile();
        return console.OutputLines();
    }
};

TEST_F(WorldFileTest, EveryRoomLineAndBlockLineIsReadInOrderWithEitherLineEnd) {
    FillWorldText();
    // Rooms and blocks count from 1, a room's lines from 0 and a block's from 1, so these two are
    // the final entries of their tables. A reader that stopped one line early would miss them.
    CopyText(RoomText[RoomCount][7], LineLength, "last room line");
    CopyText(TextBlock[TextBlockCount][10], LineLength, "last block line");
    char rooms[RoomCount + 1][RoomLines][LineLength + 1];
    char blocks[TextBlockCount + 1][BlockLines + 1][LineLength + 1];
    // Whole tables are kept, not just strings: memcmp later also compares the bytes after each
    // terminator, so stray characters behind a shorter line fail the test.
    std::memcpy(rooms, RoomText, sizeof rooms);
    std::memcpy(blocks, TextBlock, sizeof blocks);
    // Lines after the last block's are no part of the world.
    std::string text = WorldFileText() + "trailing notes\r\n";

    for (const char* end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        // Without this, the LF pass could succeed on what the CR LF pass had read.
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
    // The match is exact in spaces, case and version. The entry ending in \r gains a line end of
    // its own when joined, so only one carriage return counts as line end and a second is header
    // text.
    for (const char* header : {"Void Moth Version 2.1 ", " Void Moth Version 2.1", "void moth version 2.1",
                               "Void Moth Version 2.0", "Void Moth Version 2.1\r", ""}) {
        SCOPED_TRACE(header);
        std::memset(RoomText, 0, sizeof RoomText);
        // Set beforehand, so that the false expected below can only come from the refused load.
        Playing = true;
        lines[1] = header;
        EXPECT_EQ(Load(JoinLines(lines)),
                  Lines{"The file \"voidmoth.dat\" is corrupted or incompatable."});
        EXPECT_FALSE(Playing);
        // The room text after the header is intact, so an empty title shows that nothing was
        // stored before the refusal.
        EXPECT_STREQ(RoomText[Rooms::Store][0], "");
    }
}

TEST_F(WorldFileTest, AMissingOrUnreadableFileIsReportedAndNoGameIsPlayed) {
    Playing = true;
    // Called directly because Load would first create the file.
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
    lines[WorldFileLines] = std::string(200, 'e');    // the last line of the last block
    for (const char* end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        EXPECT_EQ(Load(JoinLines(lines, end)), Lines{});
        EXPECT_TRUE(Playing);
        EXPECT_EQ(RoomText[Rooms::Store][0], longest.substr(0, 80));
        EXPECT_EQ(RoomText[Rooms::Store][1], std::string(80, 'b'));
        EXPECT_EQ(RoomText[Rooms::Store][2], std::string(80, 'c'));
        EXPECT_EQ(RoomText[Rooms::Store][3], std::string(79, 'd'));
        // This line and the next room's title still hold the filled-in text, so the long lines
        // before them shifted nothing.
        EXPECT_STREQ(RoomText[Rooms::Store][4], ".");
        EXPECT_STREQ(RoomText[Rooms::Street][0], "Deck 2");
        EXPECT_STREQ(TextBlock[TextBlockCount][9], ".");
        EXPECT_EQ(TextBlock[TextBlockCount][10], std::string(80, 'e'));
    }
}

TEST_F(WorldFileTest, AFileThatEndsEarlyLeavesTheMissingLinesEmptyAndIsStillPlayed) {
    struct Short {
        const char* text;
        const char* title;
        const char* firstLine;
    };
    // The second case has no line end after its last line, which must still be read whole. The
    // third has the header alone, so even the first title comes out empty.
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

TEST_F(WorldFileTest, TextBlocksSkipDotLinesAndKeepEmptyOnes) {
    SetBlock(Blocks::ArrivalAboard, {"    One.", "Two.", "Three.", "Four.", "Five."});
    PrintTextBlock(Blocks::ArrivalAboard);
    EXPECT_EQ(console.OutputLines(), (Lines{"    One.", "Two.", "Three.", "Four.", "Five."}));

    // Only a line that is exactly "." is an empty slot; a really empty line is a blank line.
    SetBlock(Blocks::MabelsWelcome, {"    First.", "", "", ".", " .", "..", ".", "    Last."});
    // Slot 9 was given no text and must not print, yet slot 10 must: printing passes over gaps and
    // goes on to the block's end.
    CopyText(TextBlock[Blocks::MabelsWelcome][10], LineLength, "End");
    console.ForgetOutput();
    PrintTextBlock(Blocks::MabelsWelcome);
    EXPECT_EQ(console.OutputLines(), (Lines{"    First.", "", "", " .", "..", "    Last.", "End"}));

    console.ForgetOutput();
    // A block given no text here prints nothing, not even blank lines.
    PrintTextBlock(Blocks::CatEatsCereal);
    EXPECT_EQ(console.OutputLines(), Lines{});
}

}  // namespace
