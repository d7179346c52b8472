// The program's options: help and version answer and exit, anything else is a usage error,
// and none of them starts a game.
#include "tests/Harness.h"

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with arguments (shell words) in directory, no input.
Ran RunWith(const TempDirectory& directory, const std::string& arguments) {
    std::string command = "cd '" + directory.Path() + "' && XDG_DATA_HOME=/nowhere/data XDG_STATE_HOME=/nowhere/state '" +
                          VOIDMOTH_BINARY "' " + arguments + " </dev/null >.out 2>.err";
    int raw = std::system(command.c_str());
    Ran ran;
    ran.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    ran.out = directory.Read(".out");
    ran.err = directory.Read(".err");
    return ran;
}

TEST(OptionsTest, HelpAndVersionAnswerAndABadArgumentIsAUsageError) {
    TempDirectory directory;
    WriteFixtureFiles(directory);
    struct Case {
        const char* arguments;
        int status;
        std::vector<const char*> out;   // each shown on standard output
        const char* err;                // shown on standard error; nullptr: nothing is
    };
    const Case cases[] = {
        {"--help", 0, {"Usage: voidmoth", "--record FILE", "--transcript FILE", "current directory", "share/voidmoth",
                       "/nowhere/data/voidmoth",
                       "/nowhere/state/voidmoth/history"}, nullptr},
        {"--version", 0, {"voidmoth 1.1.0", "GPL version 3 or later"}, nullptr},
        {"--help --bogus", 0, {"Usage: voidmoth"}, nullptr},
        {"--bogus", 2, {}, "unrecognized option '--bogus'"},
        {"-x", 2, {}, "invalid option"},
        {"extra", 2, {}, "unexpected argument 'extra'"},
        {"--record", 2, {}, "requires an argument"},
        {"--record game.record stray", 2, {}, "unexpected argument 'stray'"},
        {"--record /nowhere/game.record", 1, {}, "cannot write /nowhere/game.record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        Ran ran = RunWith(directory, c.arguments);
        EXPECT_EQ(ran.status, c.status);
        for (const char* text : c.out) EXPECT_NE(ran.out.find(text), std::string::npos) << ran.out;
        if (c.out.empty()) {
            EXPECT_EQ(ran.out, "");
        }
        if (c.err == nullptr) {
            EXPECT_EQ(ran.err, "");
        } else {
            EXPECT_NE(ran.err.find(c.err), std::string::npos) << ran.err;
        }
        if (c.status == 2) {
            EXPECT_NE(ran.err.find("Try 'voidmoth --help'"), std::string::npos) << ran.err;
        }
        // No game begins, and no file is left behind.
        EXPECT_EQ(ran.out.find("Select a background color"), std::string::npos);
        EXPECT_FALSE(directory.Exists("game.record"));
    }
}

}  // namespace
