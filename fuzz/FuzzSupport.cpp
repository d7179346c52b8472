/*
 * Sets up a directory of real files, plays the game there on a scripted console, and aborts when
 * the files left behind break a rule. EnterFuzzDirectory comes first, once; a run then goes
 * through BeginRun, PlayScript and CheckFilesAfterRun in that order. BeginRun records the given
 * files and how many saves their table lists, and the checks use that record to tell the game's
 * own files from the input. One Script object serves both the play and the checks, so UseScript
 * resets it each time.
 */
#include "fuzz/FuzzSupport.h"

#include "console/ScriptedConsole.h"
#include "parser/Command.h"
#include "shell/Game.h"
#include "world/StateFiles.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string FuzzDirectory;
std::map<std::string, std::string> Given;       // the files this run was given, by name
int GivenCount = 0;                             // the saved games the given table lists
ScriptedConsole Script;

// A file that cannot be opened gives an empty string, just as an empty file does; ShippedFile
// takes either for a failed read.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::string& name, std::string_view text) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Aborting skips the exit handlers, so RemoveFuzzDirectory does not run and the files behind the
// finding stay on disk.
[[noreturn]] void Finding(const std::string& what) {
    std::fprintf(stderr, "voidmoth fuzz finding: %s\n", what.c_str());
    std::abort();
}

void RemoveFuzzDirectory() {
    std::error_code ignored;
    // Steps out of the directory before deleting it; the error codes keep file errors from
    // throwing inside an exit handler.
    fs::current_path("/", ignored);
    fs::remove_all(FuzzDirectory, ignored);
}

// Whether the game wrote file name in this run (it was not given, or is no longer as given).
bool WrittenByTheGame(const std::string& name) {
    if (!fs::is_regular_file(name)) return false;
    auto given = Given.find(name);
    // A given file that was rewritten with the same bytes still counts as given.
    return given == Given.end() || ReadText(name) != given->second;
}

void UseScript(const std::vector<std::string>& lines) {
    Script.Input = lines;
    Script.NextInput = 0;
    Script.Output.clear();
    UseConsole(Script);
}

}  // namespace

// Every target works in the private directory from its start.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterFuzzDirectory();
    return 0;
}

void EnterFuzzDirectory() {
    char pattern[] = "/tmp/voidmoth-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr) Finding("no directory to work in");
    FuzzDirectory = pattern;
    // Both texts are cached before the change of directory, so that a relative source path still
    // resolves.
    ShippedFile("voidmoth.dat");
    ShippedFile("voidmoth.000");
    fs::current_path(FuzzDirectory);
    std::atexit(RemoveFuzzDirectory);
}

const std::string& ShippedFile(const char* name) {
    static std::map<std::string, std::string> shipped;
    auto found = shipped.find(name);
    if (found == shipped.end())
        found = shipped.emplace(name, ReadText(std::string(VOIDMOTH_SOURCE_DIR "/data/") + name)).first;
    if (found->second.empty()) Finding(std::string("the shipped ") + name + " cannot be read");
    return found->second;
}

void BeginRun(std::initializer_list<GivenFile> given) {
    for (const auto& entry : fs::directory_iterator(FuzzDirectory)) fs::remove_all(entry.path());
    WriteText("voidmoth.dat", ShippedFile("voidmoth.dat"));
    WriteText("voidmoth.000", ShippedFile("voidmoth.000"));
    Given.clear();
    for (const GivenFile& file : given) {
        WriteText(file.name, file.text);
        Given[file.name] = std::string(file.text);
    }
    ClearWorld();
    ReadSaveNames();
    GivenCount = SaveCount;
    ClearWorld();
    // Otherwise "again" and "it" would reach back into the previous run, and an input would not
    // replay alike on its own.
    TheCommand = {};
}

std::vector<std::string> SplitIntoLines(const uint8_t* data, size_t size) {
    // Starting with one empty line means that no bytes give one line, and "a" followed by a line
    // feed gives two.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(static_cast<char>(data[i]));
    }
    return lines;
}

void PlayScript(const std::vector<std::string>& lines) {
    UseScript(lines);
    try {
        StartVoidMoth();
    } catch (const ScriptEnded&) {
    }
}

void CheckFilesAfterRun() {
    for (const auto& entry : fs::directory_iterator(FuzzDirectory)) {
        std::string name = entry.path().filename().string();
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0)
            Finding("a temporary file is left: " + name);
    }
    UseScript({});
    if (WrittenByTheGame("voidmoth.tbl")) {
        // The positions a given table listed are kept as they were, files or none; the ones
        // the game added must have their files.
        ReadSaveNames();
        // With two given positions and a table that now lists three, only voidmoth.003 is checked.
        for (int k = GivenCount + 1; k <= SaveCount; ++k) {
            std::string name = "voidmoth.00" + std::to_string(k);
            if (!fs::is_regular_file(name)) Finding("the table names " + name + ", which does not exist");
        }
    }
    for (int k = 1; k <= SaveSlots; ++k) {
        std::string name = "voidmoth.00" + std::to_string(k);
        if (!WrittenByTheGame(name)) continue;
        // Clearing first makes each save stand alone: nothing loaded from the one before can fill
        // a gap in it.
        ClearWorld();
        LoadGameState(name.c_str());
        if (!Script.Output.empty()) Finding(name + ", written by the game, does not load: " + Script.Output);
        if (!KeepsInvariants(PlayState)) Finding(name + ", written by the game, breaks the world");
    }
}
