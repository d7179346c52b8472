// Shared test fixture: a small world set up in the tables, a scripted console, and a way to
// carry out one command line and read back exactly what it printed.
#pragma once

#include "console/ScriptedConsole.h"
#include "parser/Command.h"
#include "tests/support/TableSnapshot.h"
#include "world/ObjectIds.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;
using Changes = std::vector<std::string>;   // as TableSnapshot::ChangesSince describes them

// A slot that no rule names, for a test's plain thing.
constexpr int Widget = ArrivalDoors;

// One command given straight to the dispatcher, what it writes and every table entry it
// changes (the command's point included, unless RunCommands implies it); prepare, when given,
// sets the scene first.
struct CommandCase {
    const char* what;
    const char* verb;
    int direct, indirect, preposition;
    Lines output;
    Changes changes;
    void (*prepare)() = nullptr;
};

// What a case lists among its changes when its command costs nothing at all.
inline const std::string CostsNothing = "score: unchanged";

// The changes a command made since before, as listed, with the point every command costs
// ("score: 0 -> -1") added where the change list puts the score, unless they list a score
// change of their own or CostsNothing.
Changes WithThePoint(const TableSnapshot& before, Changes listed);

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Gives object id a name, a location and a type.
    static void Place(int id, const char* name, int location, uint8_t type);
    // Places a shipped object under its shipped word, with its shipped type unless the test
    // gives one of its own (a door left open, a cabinet shut).
    static void PlaceShipped(int id, int location);
    static void PlaceShipped(int id, int location, uint8_t type);
    // What the saved games of the program's tests hold, on the later crew deck where the player
    // stands: the taxis, which are picked up, and the pillow in the pop-top can.
    static void PlaceWhatTheSavesHold();
    // Sets room r's title and description lines ("." for the empty slots).
    static void SetRoom(int r, const char* title, std::initializer_list<const char*> lines = {});
    // Sets text block n's lines; the rest read ".".
    static void SetBlock(int n, std::initializer_list<const char*> lines);

    // Carries out one command line as the command loop does and returns what it printed
    // (the parser's empty line included). lines are the answers to any questions it asks.
    Lines Say(const char* line, std::vector<std::string> answers = {});
    // Calls the dispatcher with Verb and the objects as given (no parsing); returns the output.
    Lines Dispatch(const char* verb, int direct, int indirect = 0, int preposition = 0,
                   std::vector<std::string> answers = {});
    // Runs each case from the tables as they stand now: its preparation, its command, its
    // exact lines and every entry it changed. The tables are left as the last case left them.
    void RunCases(const std::vector<CommandCase>& cases);
    // The same with the command's point implied: a case's changes are read by WithThePoint.
    void RunCommands(const std::vector<CommandCase>& cases);

    ScriptedConsole console;

private:
    void RunEachCase(const std::vector<CommandCase>& cases, bool pointImplied);
};

// The store with three plain things lying in it: the taxis, the sidewalk and the gutter, an
// open container. Ten points and nothing to take back: the ground the command loop's tests
// stand on.
class ThingsInTheStoreTest : public GameTest {
protected:
    void SetUp() override;
};

// A temporary directory that the test runs in; removed with everything in it afterwards.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }
    void Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    // Everything in it, by name: each plain file's text, each link's "-> " and target, and
    // "<directory>" for a directory.
    std::map<std::string, std::string> Contents() const;

private:
    std::string path;
    std::string previous;
};

// Colours white on black and the title screen's key, as every scripted game begins.
inline const std::string Start = "1\n16\n\n";

// The program that the program tests and the walkthroughs play: the one VOIDMOTH_PROGRAM names
// in the environment (another edition's, say), or else build/voidmoth.
//
//     VOIDMOTH_PROGRAM=/path/to/program ctest --test-dir build -R 'WalkthroughTest|EndToEndTest'
const char* ProgramUnderTest();

// Runs the program under test in directory with input as its standard input; returns its
// standard output and sets status to its exit status.
std::string RunProgram(const std::string& directory, const std::string& input, int& status);

// Runs a shell command; returns what it wrote to standard output and sets status to its exit
// status.
std::string RunCommand(const std::string& command, int& status);

// A text split at its line ends ("\n" for a program's output, "\r\n" for the game's files);
// a last unfinished line is kept.
Lines SplitLines(const std::string& text, const std::string& lineEnd = "\n");

// A walkthrough's name as a test's: its name without the hyphens ("catbetrayed").
std::string WalkthroughTestName(const std::string& walkthrough);

// The parts one after the other.
Lines Joined(std::initializer_list<Lines> parts);

// A line as WriteCentred writes it: text after 40 less half its length blanks.
std::string Centred(const std::string& text);

// The whole of a file of the source tree, by its path there ("data/voidmoth.dat").
std::string SourceFile(const std::string& path);

// The text of voidmoth.dat and of a state file made from the tables as they stand, so that a
// test can set up a small world in the tables and hand it to the program as files.
std::string WorldFileText();
std::string StateFileText();
// Writes both into directory as voidmoth.dat and voidmoth.000.
void WriteFixtureFiles(const TempDirectory& directory);

// The lines of the files as their formats number them, from 1. voidmoth.dat: the header, then
// each room's title and description lines, then each block's lines. A state file: the header,
// the room and the score, three lines for each object (name, location, type letter), then
// each room's four exits.
constexpr size_t WorldFileLines = 1 + RoomCount * RoomLines + TextBlockCount * BlockLines;
constexpr size_t StateFileLines = 3 + 3 * ObjectCount + 4 * RoomCount;
inline size_t RoomTextLine(size_t room, size_t line) { return 2 + RoomLines * (room - 1) + line; }
inline size_t NameLine(size_t id) { return 3 * id + 1; }
inline size_t LocationLine(size_t id) { return 3 * id + 2; }
inline size_t TypeLine(size_t id) { return 3 * id + 3; }
inline size_t ExitLine(size_t room, size_t direction) {
    return TypeLine(ObjectCount) + 4 * (room - 1) + direction;
}
