// The program's options and its places: help and version answer and exit, anything else is a
// usage error, a copy may not write over the other copy or over one of the game's own files,
// and the save, state and data directories follow the environment (or say why they cannot).
#include "tests/support/Harness.h"

#include "shell/Options.h"
#include "shell/Paths.h"
#include "world/DataFiles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <linux/capability.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// ---- The program itself ------------------------------------------------------------------

struct Ran {
    // No program exits with a negative status, so -1 fails every status the cases expect. It
    // stands for a run that did not end by itself.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with arguments (shell words) in directory, no input; its output goes to
// output (a file of the directory is read back).
Ran RunWith(const TempDirectory& directory, const std::string& arguments, const std::string& output = ".out") {
    // The shell splits arguments into words, so a case can give several options in one string. The
    // redirections belong to the program, after the cd, so .out and .err land in directory. The
    // two XDG directories are fixed so that the places --help prints do not depend on who runs the
    // tests.
    std::string command = "cd '" + directory.Path() + "' && XDG_DATA_HOME=/nowhere/data XDG_STATE_HOME=/nowhere/state '" +
                          ProgramUnderTest() + "' " + arguments + " </dev/null >" + output + " 2>.err";
    int raw = std::system(command.c_str());
    Ran ran;
    // std::system returns a wait status, not an exit status: on Linux an exit with 2 comes back as
    // 512. WEXITSTATUS means something only once WIFEXITED has said the shell exited normally.
    ran.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // With output sent elsewhere, such as /dev/full, a .out left by an earlier run may still be
    // there. Reading it would credit this run with old text, so out is left empty.
    ran.out = output == ".out" ? directory.Read(".out") : "";
    ran.err = directory.Read(".err");
    return ran;
}

// One directory serves all the cases, so each must leave it as it found it. The checks at the end
// of the loop hold every case to that.
TEST(OptionsTest, HelpAndVersionAnswerAndABadArgumentIsAUsageError) {
    TempDirectory directory;
    WriteFixtureFiles(directory);
    const std::string world = directory.Read("voidmoth.dat");
    // Position 1 holds a saved game and position 2 has no file. Both must be refused as a copy,
    // the second before there is anything to lose.
    directory.Write("voidmoth.001", "a saved game\r\n");
    // Links to files not there yet: each is the file it leads to only once that is made.
    fs::create_symlink("game.record", directory.File("dangling"));
    // The link leads to a save position that is still free. A check that asked only whether the
    // target exists would let it through.
    fs::create_symlink("voidmoth.002", directory.File("future"));
    struct Case {
        const char* arguments;
        int status;
        std::vector<const char*> out;   // each shown on standard output
        // A text ending in a newline is the whole of standard error; one without is a fragment to
        // look for.
        const char* err;                // shown on standard error; nullptr: nothing is
        const char* output = ".out";    // where standard output goes
    };
    // Status 0 is an answer, 2 a usage error and 1 an output that cannot be written. The dangling
    // link is given once as the record and once as the transcript, so the comparison must work in
    // both directions; the message names the transcript's file either way.
    const Case cases[] = {
        {"--help", 0, {"Usage: voidmoth", "--record FILE", "--transcript FILE", "current directory", "share/voidmoth",
                       "/nowhere/data/voidmoth",
                       "/nowhere/state/voidmoth/history"}, nullptr},
        {"--version", 0, {"voidmoth " VOIDMOTH_VERSION "\nCopyright (C) 2026 The Void Moth makers\n", "GPL version 3 or later"}, nullptr},
        {"--help --bogus", 0, {"Usage: voidmoth"}, nullptr},
        {"--bogus", 2, {}, "unrecognized option '--bogus'"},
        {"-x", 2, {}, "invalid option '-x'"},
        {"extra", 2, {}, "unexpected argument 'extra'"},
        {"--record", 2, {}, "requires an argument"},
        {"--record game.record stray", 2, {}, "unexpected argument 'stray'"},
        {"--record /nowhere/game.record", 1, {}, "cannot write /nowhere/game.record"},
        {"--record game.record --transcript game.record", 2, {},
         "voidmoth: --record and --transcript name the same file 'game.record'\n"},
        {"--record game.record --transcript ./game.record", 2, {},
         "voidmoth: --record and --transcript name the same file './game.record'\n"},
        {"--record game.record --transcript dangling", 2, {},
         "voidmoth: --record and --transcript name the same file 'dangling'\n"},
        {"--record dangling --transcript game.record", 2, {},
         "voidmoth: --record and --transcript name the same file 'game.record'\n"},
        {"--transcript future", 2, {}, "voidmoth: --transcript 'future' would write over one of the game's own files\n"},
        {"--record voidmoth.dat", 2, {}, "voidmoth: --record 'voidmoth.dat' would write over one of the game's own files\n"},
        {"--transcript voidmoth.001", 2, {},
         "voidmoth: --transcript 'voidmoth.001' would write over one of the game's own files\n"},
        {"--help", 1, {}, "voidmoth: the game's output could not be written\n", "/dev/full"},
        {"--version", 1, {}, "voidmoth: the game's output could not be written\n", "/dev/full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        Ran ran = RunWith(directory, c.arguments, c.output);
        EXPECT_EQ(ran.status, c.status);
        for (const char* text : c.out) EXPECT_NE(ran.out.find(text), std::string::npos) << ran.out;
        // An empty list is a demand for silence, not a case left unchecked.
        if (c.out.empty()) {
            EXPECT_EQ(ran.out, "");
        }
        if (c.err == nullptr) {
            EXPECT_EQ(ran.err, "");
        } else if (c.err[std::strlen(c.err) - 1] == '\n') {
            EXPECT_EQ(ran.err, c.err);
        } else {
            EXPECT_NE(ran.err.find(c.err), std::string::npos) << ran.err;
            // Only errors given as fragments get this far. The refusals over the two copies also
            // exit with 2, but they are compared whole and so may not carry the hint about --help.
            if (c.status == 2) {
                EXPECT_NE(ran.err.find("Try 'voidmoth --help'"), std::string::npos) << ran.err;
            }
        }
        // The places named are resolved; no game begins, and no file is written.
        EXPECT_EQ(ran.out.find("/../"), std::string::npos) << ran.out;
        EXPECT_EQ(ran.out.find("Select a background color"), std::string::npos);
        // Later cases lean on this as well: once game.record was made, the dangling link would no
        // longer dangle and its cases would test something else.
        EXPECT_FALSE(directory.Exists("game.record"));
        EXPECT_FALSE(directory.Exists("voidmoth.002"));
        EXPECT_EQ(directory.Read("voidmoth.dat"), world);
        EXPECT_EQ(directory.Read("voidmoth.001"), "a saved game\r\n");
    }
}

// ---- The options, read in-process -----------------------------------------------------------

// A stream whose text can be read back.
class Captured {
public:
    // A file from tmpfile has no name to clean up and goes away when it is closed, so a test
    // leaves nothing behind.
    Captured() : file(std::tmpfile()) {}
    ~Captured() { std::fclose(file); }
    // A copy would share the stream, and the second destructor would close it again.
    Captured(const Captured&) = delete;
    Captured& operator=(const Captured&) = delete;
    // Reads from the start and ends at the end of the stream, so it can be called again and later
    // writes still go after the text. The character is held in an int because a char could not
    // tell the byte 0xFF from EOF.
    std::string Text() const {
        std::fflush(file);
        std::rewind(file);
        std::string text;
        for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        return text;
    }
    // The stream is lent to the functions under test and closed here, so they must not close it.
    std::FILE* const file;
};

// The places of a player whose home is home, with an installed game beside it.
GamePaths PathsIn(const std::string& home) {
    // Environment holds bare pointers into these strings. Being static, they outlive the call, but
    // the next call changes them, so a pointer taken from one call is good only until then.
    static std::string program, homeText;
    program = home + "/game/bin/voidmoth";
    homeText = home;
    // The XDG directories are not set, so the saves go to .local/share/voidmoth under home and the
    // state to .local/state/voidmoth.
    Environment environment;
    environment.home = homeText.c_str();
    environment.program = program.c_str();
    // Counted from the program's directory: home/game/bin with ../share/voidmoth gives
    // home/game/share/voidmoth.
    environment.dataFromProgram = "../share/voidmoth";
    GamePaths paths;
    FindPaths(environment, paths);
    return paths;
}

TEST(OptionsTest, TheOptionsAreReadAndTheCopiesMayNotWriteOverTheGamesFiles) {
    TempDirectory directory;
    const std::string home = directory.Path();
    const GamePaths paths = PathsIn(home);
    // Made where FindPaths says. The world and the saved game written below use spelled-out names
    // that must lead to these same two directories.
    fs::create_directories(paths.installedData);
    fs::create_directories(paths.saves.path);
    const std::string installed = paths.installedData, saves = paths.saves.path;
    directory.Write("game/share/voidmoth/voidmoth.dat", "the world\r\n");
    directory.Write(".local/share/voidmoth/voidmoth.001", "a saved game\r\n");
    directory.Write("copy", "");
    // A real directory, so that sub/../game can be followed to game, which does not exist itself.
    fs::create_directory(directory.File("sub"));
    fs::create_symlink("copy", directory.File("link"));
    // A hard link has a path of its own and nothing to follow, so comparing resolved names cannot
    // show that it is the same file as copy. Only the file's identity can.
    fs::create_hard_link(directory.File("copy"), directory.File("hard"));

    const std::string same = "voidmoth: --record and --transcript name the same file ";
    // Starts with the closing quote: each case ends its own piece with the bare file name.
    const std::string own = "' would write over one of the game's own files\n";
    const std::string tryHelp = "Try 'voidmoth --help' for more information.\n";
    struct Case {
        std::vector<std::string> arguments;
        // Negative means the options were accepted and the program goes on; otherwise it is the
        // status to exit with.
        int status;
        std::string err;
        const char* record = nullptr;       // what the options then hold
        const char* transcript = nullptr;
    };
    // Relative names count from the current directory, which must be the temporary one for
    // home//game and game to be the same file. The game's own names are matched whole:
    // voidmoth.001 is refused but voidmoth.0010 is accepted. They are refused in the current
    // directory, in the installed data and among the saves, whether or not the file exists. After
    // a bare -- the word --help is an ordinary argument, and so an unexpected one.
    const Case cases[] = {
        {{"--record", "game.rec", "--transcript", "game.txt"}, -1, "", "game.rec", "game.txt"},
        {{"--rec=game.rec"}, -1, "", "game.rec"},
        {{"--transcript", "voidmoth.0010"}, -1, "", nullptr, "voidmoth.0010"},
        {{"--record", "game", "--transcript", "game"}, 2, same + "'game'\n"},
        {{"--record", "game", "--transcript", "./game"}, 2, same + "'./game'\n"},
        {{"--record", "sub/../game", "--transcript", "game"}, 2, same + "'game'\n"},
        {{"--record", home + "//game", "--transcript", "game"}, 2, same + "'game'\n"},
        {{"--record", "copy", "--transcript", "link"}, 2, same + "'link'\n"},
        {{"--record", "copy", "--transcript", "hard"}, 2, same + "'hard'\n"},
        {{"--record", "voidmoth.dat"}, 2, "voidmoth: --record 'voidmoth.dat" + own},
        {{"--transcript", "./sub/../voidmoth.tbl"}, 2, "voidmoth: --transcript './sub/../voidmoth.tbl" + own},
        {{"--record", installed + "/voidmoth.dat"}, 2, "voidmoth: --record '" + installed + "/voidmoth.dat" + own},
        {{"--record", installed + "/voidmoth.000"}, 2, "voidmoth: --record '" + installed + "/voidmoth.000" + own},
        {{"--transcript", saves + "/voidmoth.001"}, 2, "voidmoth: --transcript '" + saves + "/voidmoth.001" + own},
        {{"--transcript", saves + "/voidmoth.009"}, 2, "voidmoth: --transcript '" + saves + "/voidmoth.009" + own},
        {{"--record", "voidmoth.rs1"}, 2, "voidmoth: --record 'voidmoth.rs1" + own},
        {{"--transcript", saves + "/voidmoth.rs9"}, 2, "voidmoth: --transcript '" + saves + "/voidmoth.rs9" + own},
        {{"--transcript", "voidmoth.run"}, 2, "voidmoth: --transcript 'voidmoth.run" + own},
        {{"--record", home + "/.local/state/voidmoth/history"}, 2,
         "voidmoth: --record '" + home + "/.local/state/voidmoth/history" + own},
        {{"--bogus"}, 2, "voidmoth: unrecognized option '--bogus'\n" + tryHelp},
        {{"-x"}, 2, "voidmoth: invalid option '-x'\n" + tryHelp},
        {{"-h"}, 2, "voidmoth: invalid option '-h'\n" + tryHelp},
        {{"--record"}, 2, "voidmoth: option requires an argument: '--record'\n" + tryHelp},
        {{"--help=me"}, 2, "voidmoth: option takes no argument: '--help=me'\n" + tryHelp},
        {{"--", "--help"}, 2, "voidmoth: unexpected argument '--help'\n" + tryHelp},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words{"voidmoth"};
        words.insert(words.end(), c.arguments.begin(), c.arguments.end());
        // argv points into the strings of words, so words must not grow once this is filled. The
        // closing null is not counted in the argument count passed on.
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        Captured out, err;
        // New for each case, so that a name held from one case cannot pass for the result of the
        // next. ReadOptions runs many times in this one process and must start from the first
        // argument every time.
        Options options;
        EXPECT_EQ(ReadOptions(static_cast<int>(words.size()), argv.data(), paths, "9.8.7", options, out.file, err.file),
                  c.status);
        // Holds for accepted and refused arguments alike, since no case here asks for an answer.
        EXPECT_EQ(out.Text(), "");
        EXPECT_EQ(err.Text(), c.err);
        if (c.status < 0) {
            // An option not given is null; it is turned into an empty string on both sides so that
            // the two can be compared as text.
            EXPECT_STREQ(options.record != nullptr ? options.record : "", c.record != nullptr ? c.record : "");
            EXPECT_STREQ(options.transcript != nullptr ? options.transcript : "", c.transcript != nullptr ? c.transcript : "");
        }
    }
    // Accepted cases named this file, yet reading the options only keeps the name and opens
    // nothing.
    EXPECT_FALSE(directory.Exists("game.rec"));
}

TEST(OptionsTest, HelpNamesThePlacesAndVersionTheMakersAndAnswersThatCannotBeWrittenFail) {
    TempDirectory directory;
    // The player directory is not made by this test, so the .. has to be taken out of a path that
    // does not exist.
    const GamePaths paths = PathsIn(directory.Path() + "/player/../player");
    // Arrays rather than literals, because argv takes pointers to writable characters.
    char help[] = "--help", version[] = "--version", program[] = "voidmoth";
    for (char* option : {help, version}) {
        SCOPED_TRACE(option);
        char* argv[] = {program, option, nullptr};
        Options options;
        Captured out, err;
        EXPECT_EQ(ReadOptions(2, argv, paths, "9.8.7", options, out.file, err.file), 0);
        EXPECT_EQ(err.Text(), "");
        // Compares addresses, not text: option points at one of the two arrays above.
        if (option == version) {
            EXPECT_EQ(out.Text(), "voidmoth 9.8.7\nCopyright (C) 2026 The Void Moth makers\n"
                                  "License GPLv3+: GNU GPL version 3 or later.\n"
                                  "This is free software: you are free to change and redistribute it.\n"
                                  "There is NO WARRANTY, to the extent permitted by law.\n");
        } else {
            const std::string text = out.Text();
            // The newlines and the indent are part of the search, so the place must fill its line.
            // A longer path that merely contains it would not match.
            for (const std::string& place : {"\n  " + directory.Path() + "/player/game/share/voidmoth\n",
                                             "\n  " + directory.Path() + "/player/.local/share/voidmoth\n",
                                             "\n  " + directory.Path() + "/player/.local/state/voidmoth/history\n"})
                EXPECT_NE(text.find(place), std::string::npos) << place << " in\n" << text;
        }

        // /dev/full can be opened, but writing to it fails for want of space. Short text may sit
        // in the stream's buffer until it is flushed, so ReadOptions has to flush before it can
        // return 1.
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        Captured failed;
        EXPECT_EQ(ReadOptions(2, argv, paths, "9.8.7", options, full, failed.file), 1);
        EXPECT_EQ(failed.Text(), "voidmoth: the game's output could not be written\n");
        std::fclose(full);
    }
}

// ---- The places ---------------------------------------------------------------------------

TEST(PathsTest, TheDirectoriesFollowTheEnvironment) {
    // 5,001 characters with the slash, beyond the 4,096 that Linux allows a path.
    const std::string tooLong = "/" + std::string(5000, 'x');
    const char* const none = nullptr;
    struct Case {
        const char* what;
        const char* home;
        const char* dataHome;
        const char* stateHome;
        // Counts only where HOME is no use: /etc/ann loses to /home/ann, while /var/ann is taken
        // when HOME is the relative "ann".
        const char* userHome;
        std::string saves;      // the directory, or "(" and the problem ")"
        std::string state;
    };
    // A relative or empty XDG directory is passed over in favour of the home, but one that is too
    // long is reported, even with a good HOME to fall back on. Saves and state are settled
    // separately: with no home, XDG_DATA_HOME still gives a place for saves while the state has a
    // problem.
    const Case cases[] = {
        {"HOME", "/home/ann", none, none, "/etc/ann", "/home/ann/.local/share/voidmoth", "/home/ann/.local/state/voidmoth"},
        {"XDG_DATA_HOME and XDG_STATE_HOME", "/home/ann", "/data", "/state", none, "/data/voidmoth", "/state/voidmoth"},
        {"relative or empty XDG directories are passed over", "/home/ann", "data", "", none,
         "/home/ann/.local/share/voidmoth", "/home/ann/.local/state/voidmoth"},
        {"a relative HOME gives way to the user database", "ann", none, none, "/var/ann",
         "/var/ann/.local/share/voidmoth", "/var/ann/.local/state/voidmoth"},
        {"no home at all", none, none, none, none, "(no home directory)", "(no home directory)"},
        {"no home, but XDG_DATA_HOME", "", "/data", none, none, "/data/voidmoth", "(no home directory)"},
        {"a 5,000-character XDG_DATA_HOME", "/home/ann", tooLong.c_str(), none, none,
         "(the name in XDG_DATA_HOME is too long)", "/home/ann/.local/state/voidmoth"},
        {"a 5,000-character XDG_STATE_HOME", "/home/ann", none, tooLong.c_str(), none, "/home/ann/.local/share/voidmoth",
         "(the name in XDG_STATE_HOME is too long)"},
        {"a 5,000-character HOME", tooLong.c_str(), none, none, none, "(the name in HOME is too long)",
         "(the name in HOME is too long)"},
        {"a 5,000-character home in the user database", none, none, none, tooLong.c_str(),
         "(the home directory's name is too long)", "(the home directory's name is too long)"},
    };
    // A path found here starts with a slash, so the bracket keeps a problem from being taken for a
    // path.
    auto shown = [](const GameDirectory& directory) {
        return directory.problem != nullptr ? "(" + std::string(directory.problem) + ")" : std::string(directory.path);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Environment environment;
        environment.home = c.home;
        environment.dataHome = c.dataHome;
        environment.stateHome = c.stateHome;
        environment.userHome = c.userHome;
        GamePaths paths;
        FindPaths(environment, paths);
        EXPECT_EQ(shown(paths.saves), c.saves);
        EXPECT_EQ(shown(paths.state), c.state);
        // No program and no configured directory were given, so there is nothing to name the
        // installed data from.
        EXPECT_STREQ(paths.installedData, "");
    }
}

TEST(PathsTest, TheInstalledDataIsNamedFromTheProgramWithoutDotDot) {
    TempDirectory directory;
    fs::create_directories(directory.File("real/share/voidmoth"));
    fs::create_directories(directory.File("real/bin"));
    // Two ways to the same tree. The expected names go through real, so links have to be followed
    // and not just the dots removed.
    fs::create_directory_symlink(directory.File("real"), directory.File("linked"));
    // The directory the build was configured with counts only where the program is unknown
    // (a system without /proc).
    const std::string configured = directory.File("linked/share/./voidmoth");
    struct Case {
        std::string program;
        const char* fromProgram;
        std::string configured;
        std::string installed;
    };
    // From /usr/games, ../.. reaches the root and usr/share/games/voidmoth follows. For /voidmoth
    // the directory is already the root, where .. stays put, giving /share/voidmoth. The build
    // directory does not exist, yet its .. is still removed, and the configured directory is
    // ignored because the program is known. A relative configured directory gives nothing.
    const Case cases[] = {
        {directory.File("linked/bin/voidmoth"), "../share/voidmoth", configured, directory.File("real/share/voidmoth")},
        {directory.File("build/voidmoth"), "../share/voidmoth", configured, directory.File("share/voidmoth")},
        {"/opt/void/./games/voidmoth", "../share/games/voidmoth", "", "/opt/void/share/games/voidmoth"},
        {"/usr/games/voidmoth", "../../usr/share/games/voidmoth", "", "/usr/share/games/voidmoth"},
        {"/voidmoth", "../share/voidmoth", "", "/share/voidmoth"},
        {"", "../share/voidmoth", "", ""},
        {"", "../share/voidmoth", configured, directory.File("real/share/voidmoth")},
        {"", "../share/voidmoth", "share/voidmoth", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program + " configured " + c.configured);
        Environment environment;
        environment.program = c.program.c_str();
        environment.dataFromProgram = c.fromProgram;
        environment.configuredData = c.configured.c_str();
        GamePaths paths;
        FindPaths(environment, paths);
        EXPECT_EQ(std::string(paths.installedData), c.installed);
        // Depends on the program alone: it stays true even when the configured directory supplied
        // a place.
        EXPECT_EQ(paths.programUnknown, c.program.empty());
    }
}

// Run as the super-user, a test takes away its power to override permissions for a while, so
// that a directory without write permission is one the game cannot write.
class WithoutOverridingPermissions {
public:
    // The present sets are saved first, since the destructor restores from them. For an ordinary
    // user there is nothing to take away, and permissions hold anyway.
    WithoutOverridingPermissions() {
        syscall(SYS_capget, &header, saved);
        // Version 3 of the interface spreads 64 capability bits over two 32-bit entries, so the
        // kernel fills and reads two.
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        // Both capabilities are numbered below 32 and so lie in the first entry. Only the
        // effective set is cut; the permitted set keeps them, which is what lets the destructor
        // raise them again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header, reduced);
    }
    ~WithoutOverridingPermissions() { syscall(SYS_capset, &header, saved); }
    WithoutOverridingPermissions(const WithoutOverridingPermissions&) = delete;
    WithoutOverridingPermissions& operator=(const WithoutOverridingPermissions&) = delete;

private:
    // Process 0 means the calling thread.
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2] = {};
};

TEST(PathsTest, TheGamesFilesAreChosenAndWhatStandsInTheWayIsSaid) {
    TempDirectory directory;
    const std::string top = directory.Path();
    fs::create_directories(directory.File("installed"));
    directory.Write("installed/voidmoth.dat", "the world\r\n");
    directory.Write("a-file", "");
    fs::create_directory(directory.File("filed"));
    directory.Write("filed/voidmoth", "");
    fs::create_directories(directory.File("locked/voidmoth"));
    // The game may list and enter this directory but not make a file in it, so being able to
    // change into it is not enough to accept it.
    fs::permissions(directory.File("locked/voidmoth"), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string tooLong = "/" + std::string(5000, 'x');
    struct Case {
        const char* what;
        const char* world;              // where voidmoth.dat is: "here", "installed" or ""
        std::string dataHome;           // XDG_DATA_HOME
        GameFiles files;
        std::string err;
        std::string playsIn;            // the current directory afterwards
    };
    const std::string saving = "; saving here.\n";
    // The order matters: the second case makes data/voidmoth and the third needs to find it
    // already there. The last leaves no world in either place, which the checks after the loop
    // rely on.
    const Case cases[] = {
        {"the world here", "here", top + "/data", GameFiles::Here, "", top},
        {"installed, the save directory made", "installed", top + "/data", GameFiles::Installed, "",
         top + "/data/voidmoth"},
        {"installed, the save directory there", "installed", top + "/data", GameFiles::Installed, "",
         top + "/data/voidmoth"},
        {"a file in the save directory's place", "installed", top + "/filed", GameFiles::Installed,
         "voidmoth: cannot use the save directory " + top + "/filed/voidmoth: Not a directory" + saving, top},
        {"a file above the save directory", "installed", top + "/a-file", GameFiles::Installed,
         "voidmoth: cannot use the save directory " + top + "/a-file/voidmoth: Not a directory" + saving, top},
        {"a save directory the game cannot write", "installed", top + "/locked", GameFiles::Installed,
         "voidmoth: cannot use the save directory " + top + "/locked/voidmoth: Permission denied" + saving, top},
        {"a 5,000-character XDG_DATA_HOME", "installed", tooLong, GameFiles::Installed,
         "voidmoth: cannot use the save directory: the name in XDG_DATA_HOME is too long" + saving, top},
        {"no world anywhere", "", top + "/data", GameFiles::Missing,
         "voidmoth: looked for voidmoth.dat in " + top + " and in " + top + "/installed\n", top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have moved into its save directory. Going back comes first because
        // the game looks for its world in the current directory.
        fs::current_path(top);
        fs::remove(directory.File("voidmoth.dat"));
        if (std::string(c.world) == "here") directory.Write("voidmoth.dat", "the world\r\n");
        fs::remove(directory.File("installed/voidmoth.dat"));
        if (std::string(c.world) == "installed") directory.Write("installed/voidmoth.dat", "the world\r\n");
        Environment environment;
        environment.home = "/nowhere";
        environment.dataHome = c.dataHome.c_str();
        GamePaths paths;
        FindPaths(environment, paths);
        // With no program in the environment FindPaths leaves this empty, so the test fills in the
        // installed directory itself.
        std::strcpy(paths.installedData, directory.File("installed").c_str());
        paths.programUnknown = false;   // as found from the program's place
        Captured err;
        {
            // The block ends the restriction right after the call, so the checks and the next
            // case's set-up run with the usual powers.
            WithoutOverridingPermissions unprivileged;
            EXPECT_EQ(UseTheGameFiles(paths, err.file), c.files);
        }
        EXPECT_EQ(err.Text(), c.err);
        // Saving in a directory means playing in it: the current directory moves there on success
        // and stays put when the save directory cannot be used.
        EXPECT_EQ(fs::current_path().string(), c.playsIn);
        // The current directory may no longer be where the world is, so its path must be a full
        // one into the installed data.
        if (c.files == GameFiles::Installed) {
            EXPECT_EQ(std::string(DataFilePath("voidmoth.dat")), top + "/installed/voidmoth.dat");
        }
        // Such a directory was made by the game and must be open to its owner alone, mode 0700.
        // The mask drops bits beyond the ordinary permissions before comparing.
        if (c.playsIn != top) {
            EXPECT_EQ(fs::status(c.playsIn).permissions() & fs::perms::all, fs::perms::owner_all);
        }
        // The chosen data directory outlasts the call, as DataFilePath above shows, so it is
        // cleared before the next case.
        SetDataDirectory(nullptr);
    }

    // Where the game does not know where it is installed, it says where it looked.
    fs::current_path(top);
    GamePaths paths = PathsIn(top);
    // An empty name means no installed directory is known, so the message ends after the current
    // directory with no "and in".
    paths.installedData[0] = '\0';
    Captured err;
    EXPECT_EQ(UseTheGameFiles(paths, err.file), GameFiles::Missing);
    EXPECT_EQ(err.Text(), "voidmoth: looked for voidmoth.dat in " + top + "\n");

    // Where it does not know where it is (no /proc), it says what to do as well.
    paths.programUnknown = true;
    // This directory does not exist. It is still named in the message, followed by the advice that
    // only an unknown program brings.
    std::strcpy(paths.installedData, directory.File("nowhere").c_str());
    // A second stream, because Text gives everything written so far and err already holds the
    // first message.
    Captured unknown;
    EXPECT_EQ(UseTheGameFiles(paths, unknown.file), GameFiles::Missing);
    EXPECT_EQ(unknown.Text(), "voidmoth: looked for voidmoth.dat in " + top + " and in " + directory.File("nowhere") +
                                  "\nvoidmoth: without /proc the game cannot tell where it is: mount /proc, or start "
                                  "it in the directory that holds its voidmoth.dat (share/voidmoth beside its bin)\n");
    // Gives the owner back the write permission taken away at the start.
    fs::permissions(directory.File("locked/voidmoth"), fs::perms::owner_all);
}

}  // namespace
