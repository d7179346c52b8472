// The game played from a file: every line read is echoed as typed, a key is the first
// character of a whole line, long lines are cut without spilling into the next read, and the
// end of the input ends the game quietly wherever it waits. Then the rules of the console
// seam for a console typed by hand (an Enter after a key, keys typed during a pause, the sign
// of a pause for a key, a key at a pause that begins the next command), played in-process on
// the scripted console, and the console that is in use when no other is.
#include "actions/Credits.h"
#include "tests/support/Harness.h"

#include <string>
#include <vector>

namespace {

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

// ---- The seam's rules, in-process --------------------------------------------------------

// One read of the game: a key (a menu's), a pause for a key to go on, or a line.
enum class Read { Key, Pause, Line };
constexpr Read Key = Read::Key, Pause = Read::Pause, Line = Read::Line;

class ConsoleRulesTest : public GameTest {
protected:
    // What the reads give: a key as itself in brackets (Enter as "<Enter>"), a line as it is.
    static std::vector<std::string> ReadAll(std::initializer_list<Read> reads) {
        std::vector<std::string> got;
        for (Read read : reads) {
            if (read != Line) {
                char key = read == Key ? ReadKey() : PauseForKey();
                got.push_back(key == '\r' ? "<Enter>" : "<" + std::string(1, key) + ">");
            } else {
                char line[40];
                ReadLine(line);
                got.push_back(line);
            }
        }
        return got;
    }
    // Reads a case's input typed by hand and from a script, expects what each way reads, then
    // hands the console and the way to check for the rest of the case.
    template <class Case, class Check>
    static void ReadEachWay(const Case& c, Check check) {
        for (bool byHand : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (byHand ? ", typed by hand" : ", from a script"));
            ScriptedConsole typed(c.input);
            typed.ByHand = byHand;
            UseConsole(typed);
            EXPECT_EQ(ReadAll(c.reads), byHand ? c.byHand : c.scripted);
            check(typed, byHand);
        }
    }
};

TEST_F(ConsoleRulesTest, AnEnterTypedRightAfterAKeyGoesWithTheKeyOnlyWhenTypedByHand) {
    struct Case {
        const char* what;
        std::vector<std::string> input;
        std::initializer_list<Read> reads;
        std::vector<std::string> byHand;      // what is read when typed by hand
        std::vector<std::string> scripted;    // and from a script
    };
    const Case cases[] = {
        {"a menu key, its Enter, then the name", {"s", "", "bilge"}, {Key, Line},
         {"<s>", "bilge"}, {"<s>", ""}},
        {"a key, its Enter, then the next key", {"a", "", "b"}, {Key, Key}, {"<a>", "<b>"}, {"<a>", "<Enter>"}},
        {"the line after a key typed at once", {"s", "bilge"}, {Key, Line}, {"<s>", "bilge"}, {"<s>", "bilge"}},
        {"Enter as the key itself", {"", ""}, {Key, Line}, {"<Enter>", ""}, {"<Enter>", ""}},
        {"an empty answer one read later", {"y", "wait", ""}, {Key, Line, Line},
         {"<y>", "wait", ""}, {"<y>", "wait", ""}},
    };
    for (const Case& c : cases) {
        ReadEachWay(c, [&c](const ScriptedConsole& typed, bool byHand) {
            // A dropped Enter is not echoed: only the lines read are.
            std::string echoed;
            for (const std::string& got : byHand ? c.byHand : c.scripted)
                if (got.empty() || got[0] != '<') echoed += got + "\n";
            EXPECT_EQ(typed.Output, echoed);
            // A script never loses a line: what is not read is still there.
            EXPECT_EQ(typed.Dropped.size(), byHand ? c.input.size() - c.reads.size() : 0);
        });
    }
    UseConsole(console);
}

TEST_F(ConsoleRulesTest, AKeyThatEndsAPauseBeginsTheNextLineUnlessItIsEnterOrASpace) {
    struct Case {
        const char* what;
        std::vector<std::string> input;     // by hand, a line is what was typed before an Enter
        std::initializer_list<Read> reads;
        std::vector<std::string> byHand;    // what is read when typed by hand
        std::string echoed;                 // and the line shown as it is read
        std::vector<std::string> scripted;  // what is read from a script
    };
    const std::string u60(60, 'u');
    const Case cases[] = {
        {"a letter, then the rest of the command", {"l", "ook"}, {Pause, Line},
         {"<l>", "look"}, "look", {"<l>", "ook"}},
        {"a whole word at once, as a phone sends it, then Enter", {"look", ""}, {Pause, Line},
         {"<l>", "look"}, "look", {"<l>", ""}},
        {"a letter at each of two pauses", {"l", "o", "ok"}, {Pause, Pause, Line},
         {"<l>", "<o>", "look"}, "look", {"<l>", "<o>", "ok"}},
        {"Enter ends the pause alone", {"", "look"}, {Pause, Line}, {"<Enter>", "look"}, "look",
         {"<Enter>", "look"}},
        {"a space ends it alone, and its Enter goes with it", {" ", "", "look"}, {Pause, Line},
         {"< >", "look"}, "look", {"< >", ""}},
        {"a menu's key is the answer alone", {"s", "bilge"}, {Key, Line}, {"<s>", "bilge"}, "bilge",
         {"<s>", "bilge"}},
        {"a key read meanwhile does not take the kept letter", {"l", "x", "ook"}, {Pause, Key, Line},
         {"<l>", "<x>", "look"}, "look", {"<l>", "<x>", "ook"}},
        {"the kept letter and the line are cut together", {"q", u60}, {Pause, Line},
         {"<q>", "q" + u60.substr(0, 38)}, "q" + u60, {"<q>", u60.substr(0, 39)}},
    };
    for (const Case& c : cases) {
        ReadEachWay(c, [&c](const ScriptedConsole& typed, bool byHand) {
            EXPECT_EQ(typed.Output, (byHand ? c.echoed : c.input[c.reads.size() - 1]) + "\n");
        });
    }
    // Keys typed during the credits' pauses are dropped, and a letter kept before them too.
    ScriptedConsole typed({"l", "wait"});
    typed.ByHand = true;
    UseConsole(typed);
    PauseForKey();
    Wait(100);
    char line[40];
    ReadLine(line);
    EXPECT_STREQ(line, "wait");
    UseConsole(console);
}

TEST_F(ConsoleRulesTest, AnEnterAfterTheSaveMenusKeyIsNotAnEmptyName) {
    TempDirectory directory;
    for (bool byHand : {true, false}) {
        SCOPED_TRACE(byHand ? "typed by hand" : "from a script");
        SaveCount = 0;
        console.ByHand = byHand;
        Lines said = Say("save", {"s", "", "bilge"});
        EXPECT_EQ(said.back(), byHand ? "Enter a name for this game> bilge" : "Enter a name for this game> ");
        EXPECT_STREQ(SaveNames[1], byHand ? "bilge" : "");
        // From a script the line after the key's line is the name, and "bilge" is left over.
        EXPECT_EQ(console.NextInput, console.Input.size() - (byHand ? 0 : 1));
        console.Input.resize(console.NextInput);
    }
}

TEST_F(ConsoleRulesTest, KeysTypedDuringThePausesOfTheCreditsAreDroppedBeforeTheNextRead) {
    for (bool byHand : {true, false}) {
        SCOPED_TRACE(byHand ? "typed by hand" : "from a script");
        ScriptedConsole typed({"look"});
        typed.ByHand = byHand;
        typed.TypeDuringNextWait({"x", "", "examine"});
        UseConsole(typed);
        ShowCredits();
        ASSERT_FALSE(typed.Waits.empty());
        typed.TypeDuringNextWait({"y"});    // after the last pause: never typed
        char line[40];
        ReadLine(line);
        EXPECT_STREQ(line, byHand ? "look" : "x");
        EXPECT_EQ(typed.Dropped, byHand ? (std::vector<std::string>{"x", "", "examine"}) : std::vector<std::string>{});
        // Only what was typed during a pause goes: the next read takes the next line.
        if (byHand) {
            EXPECT_THROW(ReadLine(line), ScriptEnded);
        }
    }
    // A wait of no time is no pause.
    ScriptedConsole typed({"look"});
    typed.ByHand = true;
    typed.TypeDuringNextWait({"x"});
    UseConsole(typed);
    Wait(0);
    char line[40];
    ReadLine(line);
    EXPECT_STREQ(line, "x");
    UseConsole(console);
}

TEST_F(ConsoleRulesTest, ThePauseSignShowsWhileMabelWaitsForAKeyAndNeverInAScript) {
    SetRoom(Rooms::Quarters, "Quarters", {"Two bunks."});
    SetBlock(Blocks::MabelsWelcome, {"    Welcome aboard."});
    PlaceShipped(ViewscreenArrivals, Rooms::ShipArrival, TypeSeat);
    const Lines scene = {"    You clear your throat to begin.", "    Welcome aboard.", "    You walk to your room...", "",
                         Centred("Quarters"), "Two bunks."};
    const std::string beforeSign =
        "    You clear your throat to begin.\n    Welcome aboard.\n    You walk to your room...\n\n";
    for (bool byHand : {true, false}) {
        SCOPED_TRACE(byHand ? "typed by hand" : "from a script");
        console.ByHand = byHand;
        CurrentRoom = Rooms::ShipArrival;
        // Enter ends the pause; nothing of it is shown.
        EXPECT_EQ(Dispatch("talk", ViewscreenArrivals, 0, 0, {""}), scene);
        EXPECT_EQ(console.PauseSignPositions, byHand ? std::vector<size_t>{beforeSign.size()} : std::vector<size_t>{});
        EXPECT_EQ(console.Output.substr(0, beforeSign.size()), beforeSign);
        EXPECT_EQ(console.KeysReadUnderPauseSign, byHand ? 1 : 0);
        EXPECT_FALSE(console.PauseSignShown);
        console.PauseSignPositions.clear();
        console.KeysReadUnderPauseSign = 0;
    }
}

TEST_F(ConsoleRulesTest, TheHelpScreensPauseHasItsSignInItsTextAndKeepsALetterToo) {
    console.ByHand = true;
    // The help screen shows its own "<press a key>", and the console adds none.
    Say("help", {"l"});
    EXPECT_TRUE(console.PauseSignPositions.empty());
    EXPECT_EQ(console.NextInput, console.Input.size());
    EXPECT_EQ(console.KeptForNextLine, "l");
}

TEST_F(ConsoleRulesTest, WhenTheConsoleInUseIsGoneTheGameWritesToNone) {
    {
        ScriptedConsole brief;
        UseConsole(brief);
        WriteLine("to the brief console");
        EXPECT_EQ(brief.Output, "to the brief console\n");
    }
    // Nothing is shown, and nothing reaches a console that no longer exists.
    WriteLine("to no console");
    ClearScreen();
    SetTextColour(3);
    Wait(100);
    UseConsole(console);
    WriteLine("back");
    EXPECT_EQ(console.Output, "back\n");
}

}  // namespace
