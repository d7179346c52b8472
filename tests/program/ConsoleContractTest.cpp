// The game played from a file: every line read is echoed as typed, a key is the first
// character of a whole line, long lines are cut without spilling into the next read, and the
// end of the input ends the game quietly wherever it waits.
#include "tests/support/Harness.h"

#include <string>

namespace {

// The start of every scripted game: black background, white text, a key for the title.
const std::string Start = "1\n16\n\n";

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class ConsoleContractTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetRoom(Rooms::Store, "Bilge Deck", {"    Damp crates are stacked against the hull."});
        SetBlock(Blocks::Opening, {"    The opening of the test world."});
    }

    std::string Play(const std::string& input, int& status) {
        WriteFixtureFiles(directory);
        return RunProgram(directory.Path(), input, status);
    }

    TempDirectory directory;
};

TEST_F(ConsoleContractTest, LinesReadAreEchoedAndKeysAreNot) {
    int status = -1;
    // The title screen's key comes as a whole line of its own; the last line has no line end.
    std::string output = Play("1\n16\nanykey\nwait\nwait", status);

    EXPECT_EQ(status, 0);
    EXPECT_NE(output.find("Select a background color>1\n"), std::string::npos);
    EXPECT_NE(output.find("\nSelect a text color>16\n"), std::string::npos);
    EXPECT_EQ(output.find("anykey"), std::string::npos);
    EXPECT_TRUE(EndsWith(output, "\n>wait\n\nNothing happens.\n\n>wait\n\nNothing happens.\n\n>"))
        << output;
    // Colours were set and the screen cleared, but nothing of that reaches a file.
    EXPECT_EQ(output.find('\x1b'), std::string::npos);
    EXPECT_NE(output.find("    The opening of the test world.\n"), std::string::npos);
}

TEST_F(ConsoleContractTest, CarriageReturnsBeforeLineEndsAreNoPartOfTheLine) {
    const std::string script = Start + "wait\nquit\ny\nn\n";
    std::string withCrLf;
    for (char c : script) {
        if (c == '\n') withCrLf += '\r';
        withCrLf += c;
    }
    int lfStatus = -1;
    int crLfStatus = -1;
    std::string fromLf = Play(script, lfStatus);
    std::string fromCrLf = Play(withCrLf, crLfStatus);

    EXPECT_EQ(crLfStatus, 0);
    EXPECT_EQ(fromCrLf, fromLf);
    // "y" followed by CR is still yes, and the CR of the key line leaves it the Enter key.
    EXPECT_NE(fromCrLf.find("\nGame Over.\n"), std::string::npos);
    EXPECT_TRUE(EndsWith(fromCrLf, "Do you want to restart?n\n\n"));
    EXPECT_EQ(fromCrLf.find('\r'), std::string::npos);
}

TEST_F(ConsoleContractTest, LinesBeyondTheLimitAreCutAndTheRestIsDropped) {
    // A colour answer cut after 90 characters loses the junk beyond: the answer is 16.
    const std::string colour = "16" + std::string(88, ' ') + "junk";
    // A save name is cut after 30 characters; the rest, longer than any buffer, is dropped.
    const std::string name = std::string(30, 'N') + std::string(5000, 'T');
    int status = -1;
    std::string output = Play("1\n" + colour + "\n\nsave\ns\n" + name + "\nwait\n", status);

    EXPECT_EQ(status, 0);
    EXPECT_NE(output.find("Select a text color>" + colour + "\n\n"), std::string::npos);
    EXPECT_EQ(output.find("Select a text color>", output.find("Select a text color>") + 1),
              std::string::npos);
    // The whole line is echoed as it was typed, and the next read takes the next line.
    EXPECT_NE(output.find("Enter a name for this game> " + name + "\n"), std::string::npos);
    EXPECT_TRUE(EndsWith(output, "\n>wait\n\nNothing happens.\n\n>")) << output.substr(output.size() - 200);
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "1\r\n" + std::string(30, 'N') + "\r\n");
}

TEST_F(ConsoleContractTest, AKeyIsTheFirstCharacterOfAWholeLine) {
    struct Case {
        const char* line;
        const char* menuLine;   // the menu writes the key itself; Enter writes nothing
    };
    const Case cases[] = {
        {"cancel, please", "Which would you like? c\n"},
        {"", "Which would you like? \n"},
        {"\r", "Which would you like? \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        int status = -1;
        std::string output = Play(Start + "save\n" + c.line + "\nwait\n", status);
        EXPECT_EQ(status, 0);
        EXPECT_NE(output.find(c.menuLine), std::string::npos);
        EXPECT_EQ(output.find("please"), std::string::npos);
        // Nothing of the key's line is left for the next read.
        EXPECT_TRUE(EndsWith(output, "\n\n>wait\n\nNothing happens.\n\n>"));
    }
}

TEST_F(ConsoleContractTest, EndOfInputEndsTheGameAtOnceWhereverItWaits) {
    struct Case {
        const char* wait;
        std::string input;
        std::string ending;     // the last thing written: nothing follows it
    };
    const Case cases[] = {
        {"the background colour", "", "Select a background color>"},
        {"the text colour", "1\n", "\nSelect a text color>"},
        {"a command", Start, "crates are stacked against the hull.\n\n>"},
        {"a yes/no question", Start + "quit\n", ">quit\n\nDo you really want to quit the game?"},
        {"a menu key", Start + "save\n", ">save\n\ns) save new game\nr) replace existing game\nc) cancel\n\n"
                                         "Which would you like? "},
        {"a save name", Start + "save\ns\n", "Which would you like? s\n\nEnter a name for this game> "},
        {"the question after the game", Start + "quit\ny\n", "\nDo you want to restart?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        int status = -1;
        std::string output = Play(c.input, status);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(EndsWith(output, c.ending)) << output.substr(output.size() > 300 ? output.size() - 300 : 0);
    }

    // At the title screen's key the title is the last thing shown; the opening never comes.
    int status = -1;
    std::string output = Play("1\n16\n", status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(output.find("Version 2.11"), std::string::npos);
    EXPECT_TRUE(EndsWith(output, "\n"));
    EXPECT_EQ(output.find("The opening of the test world."), std::string::npos);
}

}  // namespace
