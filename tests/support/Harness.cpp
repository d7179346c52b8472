/*
 * Builds a small, known world in the global game tables, runs commands against it in process or
 * through a separate program, and gives back what was printed and what changed. Each fixture
 * set-up first wipes the tables and then layers defaults, shipped words and a test's own objects
 * on top, so later placements override earlier ones. Commands read and write those same tables, so
 * a sequence of them builds on itself until a snapshot is restored. The file helpers turn the
 * tables into game files inside a temporary working directory.
 */
#include "tests/support/Harness.h"

#include "tests/support/WorldNames.h"

#include "actions/DispatchVerb.h"
#include "parser/ParseCommand.h"
#include "shell/Game.h"
#include "shell/Undo.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

void GameTest::SetUp() {
    ClearWorld();
    TheCommand = {};
    FillPrepositions();
    UseConsole(console);
    // Gives every slot a harmless default first; the placements below then overwrite the few slots
    // that need real words.
    for (int id = 1; id <= ObjectCount; ++id) Place(id, "", OutOfPlay, TypeThing);
    // The words every world has, carried and hidden as the shipped one has them.
    for (int id = North; id <= Player; ++id) PlaceShipped(id, Carried, TypeHidden);
    for (int id : {TheRoom, Floor, Body, Neck, Head}) PlaceShipped(id, Carried, TypeHidden);
    for (int r = 1; r <= RoomCount; ++r) {
        // Sixteen characters hold "Room ", any positive int of up to ten digits and the
        // terminator.
        char title[16];
        std::snprintf(title, sizeof title, "Room %d", r);
        SetRoom(r, title);
    }
    for (int n = 1; n <= TextBlockCount; ++n) SetBlock(n, {});
    CurrentRoom = Rooms::Store;
    Playing = true;
    Verbose = true;
}

void GameTest::Place(int id, const char* name, int location, uint8_t type) {
    CopyText(ObjectName[id], NameLength, name);
    ObjectLocation[id] = static_cast<int16_t>(location);
    ObjectType[id] = type;
}

void GameTest::PlaceShipped(int id, int location) { PlaceShipped(id, location, ShippedType(id)); }

void GameTest::PlaceShipped(int id, int location, uint8_t type) {
    Place(id, ShippedWord(id).c_str(), location, type);
}

void GameTest::PlaceWhatTheSavesHold() {
    PlaceShipped(Taxis, Rooms::DeadCrewDeck, TypeThing);
    // A negative location means inside the object of that number, so the pillow lies in the can.
    PlaceShipped(Pillow, -PopTopCan, TypeThing);
    PlaceShipped(PopTopCan, Rooms::DeadCrewDeck, TypeOpenContainer);
    CurrentRoom = Rooms::DeadCrewDeck;
}

void GameTest::SetRoom(int r, const char* title, std::initializer_list<const char*> lines) {
    CopyText(RoomText[r][0], LineLength, title);
    // Slot 0 is the title, so descriptions start at 1 and a room takes at most RoomLines - 1 of
    // them. Unused slots are overwritten too, leaving nothing of an earlier, longer text.
    int l = 1;
    for (const char* line : lines) CopyText(RoomText[r][l++], LineLength, line);
    for (; l < RoomLines; ++l) CopyText(RoomText[r][l], LineLength, ".");
}

void GameTest::SetBlock(int n, std::initializer_list<const char*> lines) {
    // Block lines count from 1 to BlockLines inclusive, unlike a room's, which end at RoomLines -
    // 1.
    int l = 1;
    for (const char* line : lines) CopyText(TextBlock[n][l++], LineLength, line);
    for (; l <= BlockLines; ++l) CopyText(TextBlock[n][l], LineLength, ".");
}

Lines GameTest::Say(const char* line, std::vector<std::string> answers) {
    console.ForgetOutput();
    // Answers are queued before the command runs, because it reads them while it is running.
    console.Feed(std::move(answers));
    CopyText(InputLine, InputLength, line);
    RunCommandLine();
    return console.OutputLines();
}

Lines GameTest::Dispatch(const char* verb, int direct, int indirect, int preposition,
                         std::vector<std::string> answers) {
    console.ForgetOutput();
    console.Feed(std::move(answers));
    CopyText(Verb, VerbLength, verb);
    DirectObject = static_cast<int16_t>(direct);
    IndirectObject = static_cast<int16_t>(indirect);
    Preposition = static_cast<int16_t>(preposition);
    DispatchVerb();
    return console.OutputLines();
}

void GameTest::RunCases(const std::vector<CommandCase>& cases) { RunEachCase(cases, false); }

void GameTest::RunCommands(const std::vector<CommandCase>& cases) { RunEachCase(cases, true); }

void GameTest::RunEachCase(const std::vector<CommandCase>& cases, bool pointImplied) {
    TableSnapshot start = TableSnapshot::Take();
    for (const CommandCase& c : cases) {
        // Undoes the previous case, so the order of cases doesn't matter.
        start.Restore();
        if (c.prepare != nullptr) c.prepare();
        // Taken after the preparation, so that setting the scene isn't counted among the command's
        // changes.
        TableSnapshot before = TableSnapshot::Take();
        // Dispatch must come before the comparison below, since it is what makes the changes being
        // compared.
        EXPECT_EQ(Dispatch(c.verb, c.direct, c.indirect, c.preposition), c.output) << c.what;
        EXPECT_EQ(before.ChangesSince(), pointImplied ? WithThePoint(before, c.changes) : c.changes)
            << c.what;
    }
}

void ThingsInTheStoreTest::SetUp() {
    GameTest::SetUp();
    PlaceShipped(Taxis, Rooms::Store, TypeThing);
    PlaceShipped(Sidewalk, Rooms::Store, TypeThing);
    PlaceShipped(Gutter, Rooms::Store, TypeOpenContainer);
    Score = 10;
    // The undo history is kept apart from the tables, so resetting them doesn't empty it.
    ForgetUndo();
}

Changes WithThePoint(const TableSnapshot& before, Changes listed) {
    for (auto entry = listed.begin(); entry != listed.end(); ++entry) {
        // CostsNothing itself begins with "score: ", so it has to be recognised before the general
        // test below, which would leave the marker in the list.
        if (*entry == CostsNothing) {
            listed.erase(entry);
            return listed;
        }
        if (entry->starts_with("score: ")) return listed;
    }
    // The score is listed after everything but whether the game goes on.
    auto playing = listed.end();
    // With a score of 10 and a list ending in a "playing: " entry, "score: 10 -> 9" goes just
    // before that entry; otherwise it goes last.
    if (!listed.empty() && listed.back().starts_with("playing: ")) playing = listed.end() - 1;
    listed.insert(playing, "score: " + std::to_string(before.state.score) + " -> " +
                               std::to_string(before.state.score - 1));
    return listed;
}

TempDirectory::TempDirectory() {
    // A writable array, because mkdtemp replaces the X's in place and returns a pointer to it.
    char pattern[] = "/tmp/voidmoth-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) std::abort();
    path = made;
    previous = std::filesystem::current_path().string();
    // The working directory belongs to the whole process, so relative names such as "voidmoth.001"
    // now land here. Nested instances must end in reverse order.
    std::filesystem::current_path(path);
}

TempDirectory::~TempDirectory() {
    // Steps out before deleting, so the process isn't left in a directory that no longer exists.
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempDirectory::Write(const std::string& name, const std::string& content) const {
    std::ofstream out(File(name), std::ios::binary);
    out << content;
}

namespace {

// A file that can't be opened reads as an empty string; Exists tells a missing file from an empty
// one.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string TempDirectory::Read(const std::string& name) const { return FileText(File(name)); }

bool TempDirectory::Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }

std::map<std::string, std::string> TempDirectory::Contents() const {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        std::string name = entry.path().filename().string();
        // Links are tested first because is_directory follows them and would report a link to a
        // directory as a directory.
        if (entry.is_symlink())
            contents[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            contents[name] = "<directory>";
        else
            contents[name] = Read(name);
    }
    return contents;
}

const char* ProgramUnderTest() {
    const char* named = std::getenv("VOIDMOTH_PROGRAM");
    // A variable that is set but empty counts as unset.
    return named != nullptr && named[0] != '\0' ? named : VOIDMOTH_BINARY;
}

std::string RunProgram(const std::string& directory, const std::string& input, int& status) {
    std::string inputFile = directory + "/.input";
    {
        // The inner block closes the stream, so the input is fully on disk before the shell opens
        // it.
        std::ofstream out(inputFile, std::ios::binary);
        out << input;
    }
    // Error output is merged into the result. The program's path is resolved after the cd, so a
    // relative one would be looked up in directory.
    std::string output = RunCommand("cd '" + directory + "' && '" + ProgramUnderTest() + "' < .input 2>&1", status);
    std::remove(inputFile.c_str());
    return output;
}

std::string RunCommand(const std::string& command, int& status) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, n);
    // Called only after reading to the end, as a child blocked on a full pipe would never exit.
    int raw = pclose(pipe);
    // An exit with 3 gives 3; a shell ended by a signal gives -1.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

// "a\n\nb\n" gives "a", "" and "b": blank lines are kept, but a closing line end adds no empty
// line. Empty text gives no lines.
Lines SplitLines(const std::string& text, const std::string& lineEnd) {
    Lines lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(lineEnd, start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + lineEnd.size();
    }
    return lines;
}

// GoogleTest allows no hyphens in parameterised test names.
std::string WalkthroughTestName(const std::string& walkthrough) {
    std::string name;
    for (char c : walkthrough)
        if (c != '-') name += c;
    return name;
}

Lines Joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::string Centred(const std::string& text) {
    // The half is rounded down: five letters get 40 - 2 = 38 blanks. Text over 81 characters would
    // go negative, hence the clamp to zero.
    int blanks = 40 - static_cast<int>(text.size()) / 2;
    return std::string(static_cast<size_t>(blanks > 0 ? blanks : 0), ' ') + text;
}

std::string SourceFile(const std::string& path) { return FileText(VOIDMOTH_SOURCE_DIR "/" + path); }

std::string WorldFileText() {
    std::string text = "Void Moth Version 2.1\r\n";
    for (int r = 1; r <= RoomCount; ++r)
        for (int l = 0; l < RoomLines; ++l) text += std::string(RoomText[r][l]) + "\r\n";
    for (int n = 1; n <= TextBlockCount; ++n)
        for (int l = 1; l <= BlockLines; ++l) text += std::string(TextBlock[n][l]) + "\r\n";
    return text;
}

std::string StateFileText() {
    std::string text = "Void Moth Version 2.1\r\n";
    text += std::to_string(CurrentRoom) + "\r\n" + std::to_string(Score) + "\r\n";
    for (int i = 1; i <= ObjectCount; ++i) {
        text += std::string(ObjectName[i]) + "\r\n" + std::to_string(ObjectLocation[i]) + "\r\n";
        text += std::string(1, TypeLetters[ObjectType[i]]) + "\r\n";
    }
    for (int r = 1; r <= RoomCount; ++r)
        for (int d = 1; d <= 4; ++d) text += std::to_string(RoomExits[r][d]) + "\r\n";
    return text;
}

// Captures the tables as they stand at the call, so a test arranges its world first.
void WriteFixtureFiles(const TempDirectory& directory) {
    directory.Write("voidmoth.dat", WorldFileText());
    directory.Write("voidmoth.000", StateFileText());
}
