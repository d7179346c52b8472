// Nothing may be allocated while the game is played: every table has a fixed size, every
// message is written in pieces and the files are read and written through fixed buffers. This
// test counts the heap allocations made between the first command and the end of a long
// scripted game that also saves, restores and restarts, and keeps its resume state after every
// command.
#include "tests/support/Harness.h"

#include "shell/Game.h"
#include "shell/Resume.h"

#include <cstdlib>
#include <new>

namespace {
bool Counting = false;
long Allocations = 0;
}  // namespace

// The counting allocator hands out malloc's memory and gives it back with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (Counting) ++Allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Starts counting when the game reads its first command.
class CountingConsole : public ScriptedConsole {
public:
    using ScriptedConsole::ScriptedConsole;
    void ReadLine(char* buffer, int limit, bool keepInHistory) override {
        if (keepInHistory) Counting = true;
        ScriptedConsole::ReadLine(buffer, limit, keepInHistory);
    }
};

class NoAllocationTest : public GameTest {};

TEST_F(NoAllocationTest, AScriptedGameAllocatesNothingAfterStartUp) {
    // The small world of the scripted game: a thing to carry, a container, a seat and a person
    // in the galley and the corridor, and a closed container with a thing inside.
    PlaceShipped(BlissFreak, Rooms::Store, TypeThing);
    PlaceShipped(Taxis, Rooms::Store, TypeOpenContainer);
    PlaceShipped(RoadFurtherOn, Rooms::Store, TypeSeat);
    PlaceShipped(PedestrianFurtherOn, Rooms::Street, TypePerson);
    PlaceShipped(OfficeEntrance, Rooms::Street, TypeClosedContainer);
    PlaceShipped(Sidewalk, -OfficeEntrance, TypeThing);
    RoomExits[Rooms::Store][North] = Rooms::Street;
    RoomExits[Rooms::Street][South] = Rooms::Store;
    SetRoom(Rooms::Store, "Galley", {"    A narrow galley. Taxis wait by a road.", "."});
    SetRoom(Rooms::Street, "Corridor", {"    A corridor. A pedestrian stands by an office."});
    SetBlock(Blocks::Opening, {"    You wake up.", "."});
    SetBlock(Blocks::Shortcuts, {"l- look"});
    TempDirectory directory;
    WriteFixtureFiles(directory);
    // A game left behind, declined: every command of this one is kept in its place.
    directory.Write("voidmoth.rs1", StateFileText());
    ClearWorld();

    const char* round[] = {
        "look",            "take freak",    "put freak in taxis",   "take all",
        "drop all",        "examine taxis", "i",                    "n",
        "open office",     "take sidewalk", "talk to pedestrian",   "give sidewalk to pedestrian",
        "s",               "sit on road",   "take freak and taxis", "again",
        "look under road", "brief",         "n",                    "s",
        "verbose",         "score",         "xyzzy",                "frob freak",
        "help",            "",              "go north",             "go south",
        "wait",            "take it",       "undo",                 "x taxis",
        "z",               "g",             "undo",                 "undo",
    };
    std::vector<std::string> script = {"1", "16", "", "n"};
    for (int pass = 0; pass < 12; ++pass) {
        for (const char* line : round) script.emplace_back(line);
        script.emplace_back("");        // the help screen's key
    }
    // Saving, restoring, restarting and taking back allocate nothing either: the states that
    // "undo" goes back to are kept in a ring that exists before play.
    for (const char* line : {"save", "s", "voyage", "take freak", "save", "r", "1", "no", "restore", "1", "undo",
                             "save", "r", "1", "yes", "renamed", "restart", "y", "", "", "look", "restore", "1",
                             "look"})
        script.emplace_back(line);
    script.emplace_back("quit");
    script.emplace_back("y");
    script.emplace_back("n");

    CountingConsole game(script);
    game.Output.reserve(1 << 24);
    UseConsole(game);
    Allocations = 0;
    KeepResumeStateIn("voidmoth.rs1");
    try {
        StartVoidMoth();
    } catch (const ScriptEnded&) {
    }
    Counting = false;
    KeepResumeStateIn(nullptr);
    UseConsole(console);
    EXPECT_EQ(Allocations, 0);
    EXPECT_GT(game.NextInput, script.size() - 3);
    EXPECT_NE(game.Output.find("Go on with the game you left in Galley"), std::string::npos);
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "1\r\nrenamed\r\n");
    // The quit at its end took the resume state away.
    EXPECT_FALSE(directory.Exists("voidmoth.rs1"));
}

}  // namespace
