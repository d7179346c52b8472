// Shared test fixture: a small world set up in the tables, a scripted console, and a way to
// carry out one command line and read back exactly what it printed.
#pragma once

#include "console/ScriptedConsole.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Gives object id a name, a location and a type.
    static void Place(int id, const char* name, int location, uint8_t type);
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

    ScriptedConsole console;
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

private:
    std::string path;
    std::string previous;
};

// Runs build/voidmoth in directory with input as its standard input; returns its standard
// output and sets status to its exit status.
std::string RunProgram(const std::string& directory, const std::string& input, int& status);

// A program's output split at its line ends ("\n"); a last unfinished line is kept.
Lines SplitLines(const std::string& text);

// The shipped data files' directory.
std::string DataDirectory();

// The text of voidmoth.dat and of a state file made from the tables as they stand, so that a
// test can set up a small world in the tables and hand it to the program as files.
std::string WorldFileText();
std::string StateFileText();
// Writes both into directory as voidmoth.dat and voidmoth.000.
void WriteFixtureFiles(const TempDirectory& directory);
