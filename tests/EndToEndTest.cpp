// The game program itself, run from a script in a directory of its own: what it says when its
// files are missing or damaged, quitting, and saved games that survive a restore and a
// restart, checked on screen and in the files it writes.
#include "tests/Harness.h"

#include <string>

namespace {

Lines SplitLines(const std::string& text) {
    Lines lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

class EndToEndTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetBlock(1, {"    Toby Fenwick signs on."});
        SetRoom(12, "Hangar", {"A wide hangar."});
        SetRoom(14, "Galley", {"Pans everywhere."});
        Place(21, "fish", 12, TypeThing);
        Place(41, "pebble", -212, TypeThing);
        Place(212, "can", 12, TypeOpenContainer);
        CurrentRoom = 12;
        Score = -5;
    }

    std::string Run(const std::string& script) {
        std::string output = RunProgram(directory.Path(), script, status);
        lines = SplitLines(output);
        return output;
    }

    // Colours white on black and the title screen's key, as every scripted game begins.
    static std::string Start() { return "1\n16\n\n"; }

    TempDirectory directory;
    int status = -1;
    Lines lines;
};

TEST_F(EndToEndTest, MissingOrDamagedStartUpFilesEndTheProgramAfterTheirMessages) {
    const std::string world = WorldFileText();
    const std::string state = StateFileText();
    std::string foreignWorld = world;
    foreignWorld.insert(foreignWorld.find("\r\n"), " ");      // the header with a blank after it
    std::string foreignState = state;
    foreignState.replace(0, 21, "Void Moth Version 2.0");

    const std::string worldMissing = "The file \"voidmoth.dat\" is missing.\n";
    const std::string worldDamaged = "The file \"voidmoth.dat\" is corrupted or incompatable.\n";
    const std::string stateMissing = "File \"voidmoth.000\" is missing.\n";
    const std::string stateDamaged = "File \"voidmoth.000\" is corrupted or incompatable.\n";
    struct Case {
        const char* name;
        const std::string* world;   // nullptr: no file
        const std::string* state;
        std::string output;
    };
    const Case cases[] = {
        {"neither file", nullptr, nullptr, worldMissing + stateMissing},
        {"no world file", nullptr, &state, worldMissing},
        {"a foreign world file", &foreignWorld, &state, worldDamaged},
        {"a foreign world file and no state", &foreignWorld, nullptr, worldDamaged + stateMissing},
        {"no initial state", &world, nullptr, stateMissing},
        {"a foreign initial state", &world, &foreignState, stateDamaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(directory.File("voidmoth.dat").c_str());
        std::remove(directory.File("voidmoth.000").c_str());
        if (c.world != nullptr) directory.Write("voidmoth.dat", *c.world);
        if (c.state != nullptr) directory.Write("voidmoth.000", *c.state);
        EXPECT_EQ(Run(Start() + "quit\ny\nn\n"), c.output);
        EXPECT_EQ(status, 0);
    }
}

TEST_F(EndToEndTest, QuittingOrTheEndOfTheScriptEndsTheProgram) {
    WriteFixtureFiles(directory);
    std::string output = Run(Start() + "quit\ny\nn\n");
    EXPECT_EQ(status, 0);
    const std::string ending =
        "\n>quit\n\nDo you really want to quit the game?y\n\nGame Over.\n\nYou have -5 points.\n"
        "Wait until you have evolved further before playing this game again.\n\n"
        "Do you want to restart?n\n\n";
    ASSERT_GE(output.size(), ending.size());
    EXPECT_EQ(output.substr(output.size() - ending.size()), ending);

    // The end of the input, wherever the program waits, ends it quietly.
    const char* const scripts[] = {"", "1\n16\n", "1\n16\n\nwait\n", "1\n16\n\nquit\n",
                                   "1\n16\n\nsave\n", "1\n16\n\nsave\ns\n"};
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        Run(script);
        EXPECT_EQ(status, 0);
    }
    Run(Start() + "wait\n");
    EXPECT_EQ(lines.back(), ">");
    EXPECT_FALSE(directory.Exists("voidmoth.tbl"));
}

}  // namespace
