// The world source as a developer changes it: a room or an object added without all it needs
// is refused by tools/build-world.py with the line at fault, and one added whole is played by
// the game built from it, which plays every walkthrough as the shipped game does.
#include "tests/support/Harness.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// Runs a shell command; returns what it wrote, both streams, and sets status to its exit status.
std::string Shell(const std::string& command, int& status) { return RunCommand(command + " 2>&1", status); }

const std::string Generator = "python3 '" VOIDMOTH_SOURCE_DIR "/tools/build-world.py'";

// The shipped source with one line replaced by another.
std::string Replaced(std::string source, const std::string& line, const std::string& by) {
    const size_t at = source.find("\n" + line + "\n");
    EXPECT_NE(at, std::string::npos) << line;
    if (at != std::string::npos) source.replace(at + 1, line.size(), by);
    return source;
}

const std::string Shipped = SourceFile("data/world-source.txt");

// The number of the line of the shipped source that starts with start; of the first line after
// the source, for "".
int LineOf(const std::string& start) {
    const size_t at = start.empty() ? Shipped.size() : Shipped.find("\n" + start) + 1;
    return static_cast<int>(std::count(Shipped.begin(), Shipped.begin() + static_cast<long>(at), '\n')) + 1;
}
const int After = LineOf("");

// The ids a new room and a new object take, the ones after them, and the last object's.
const std::string Room = std::to_string(RoomCount + 1), RoomAfter = std::to_string(RoomCount + 2);
const std::string Object = std::to_string(ObjectCount + 1), ObjectAfter = std::to_string(ObjectCount + 2);
const std::string LastObject = std::to_string(ObjectCount);

// The source lines of a new room, up to its title, and of a new thing.
std::string NewRoom(const std::string& id) { return "@room " + id + " TrialRoom\n= Attic\n"; }
std::string NewThing(const std::string& id, const std::string& location) {
    return "@object " + id + " TrialThing telescope " + location + " d\n";
}

TEST(WorldSourceTest, ARoomOrObjectAddedWithoutWhatItNeedsIsRefusedNamingItsLine) {
    const struct {
        const char* what;
        std::string added;          // appended to the shipped source
        std::string refusal;        // what the generator says, after "trial.txt:LINE: "
        int line;                   // the line at fault, counted from the first added one
    } cases[] = {
        {"a room without exits", NewRoom(Room) + "| Dust.\n", "room " + Room + " has no @exits line", 0},
        {"a room without a title", "@room " + Room + " TrialRoom\n@exits @TrialRoom - - - -\n",
         "room " + Room + " has no title", 0},
        {"a room beyond the next id", NewRoom(RoomAfter) + "@exits @TrialRoom - - - -\n",
         "room " + RoomAfter + " is the highest, but there is no @room " + Room +
             ": the ids run from 1 with none left out",
         0},
        {"an exit to a room never given", NewRoom(Room) + "@exits @TrialRoom @NoSuchRoom - - -\n",
         "room @NoSuchRoom is given by no @room line", 2},
        {"an exit by number to a room never given",
         NewRoom(Room) + "@exits @TrialRoom - - " + RoomAfter + " -\n",
         "room " + RoomAfter + " is given by no @room line", 2},
        {"exits for a room never given", "@exits " + Room + " - - - -\n",
         "room " + Room + " is given by no @room line", 0},
        {"an object in a room never given", NewThing(Object, "@NoSuchRoom"),
         "room @NoSuchRoom is given by no @room line", 0},
        {"an object inside an object never given", NewThing(Object, "in:NoSuchThing"),
         "object NoSuchThing is given by no @object line", 0},
        {"an object beyond the next id", NewThing(ObjectAfter, "@Pub"),
         "object " + ObjectAfter + " is the highest, but there is no @object " + Object +
             ": the ids run from 1 with none left out",
         0},
        {"an object numbered as one already given", NewThing(LastObject, "@Pub"),
         "object " + LastObject + " given twice, first on line " +
             std::to_string(LineOf("@object " + LastObject + " ")),
         0},
        {"a symbol already naming an object", "@object " + Object + " Toaster telescope @Pub d\n",
         "symbol Toaster names object 9 already", 0},
        {"a room numbered as a location that is no room", NewRoom("98") + "@exits @TrialRoom - - - -\n",
         "room 98: the files read a location of 98 and above as no room, so rooms stop at 97", 0},
        {"a text line as long as the screen",
         "@block " + std::to_string(TextBlockCount + 1) + " Speech\n| " + std::string(80, 'a') + "\n",
         "line of 80 characters", 1},
    };
    TempDirectory directory;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        directory.Write("trial.txt", Shipped + c.added);
        int status = -1;
        const std::string said =
            Shell(Generator + " --source trial.txt --into '" + directory.File("out") + "'", status);
        EXPECT_NE(status, 0);
        EXPECT_EQ(said, "trial.txt:" + std::to_string(After + c.line) + ": " + c.refusal + "\n");
        EXPECT_FALSE(directory.Exists("out")) << "a refused source writes nothing";
    }
}

// The game built from a copy of the source tree whose world has an attic north of the store,
// and a telescope in it, played there.
TEST(WorldSourceTest, ARoomAndAnObjectAddedToTheSourcePlayInTheGameBuiltFromIt) {
    TempDirectory directory;
    const std::string tree = directory.File("tree");
    int status = -1;
    // The tree as a fresh clone has it: without builds, plays or the page's packages.
    std::string said = Shell("mkdir '" + tree + "' && tar -C '" VOIDMOTH_SOURCE_DIR "' --exclude=./.git"
                             " --exclude='./build*' --exclude=./CMakeCache.txt --exclude=./CMakeFiles"
                             " --exclude=./play --exclude=./web/node_modules -cf - . | tar -C '" +
                                 tree + "' -xf -",
                             status);
    ASSERT_EQ(status, 0) << said;
    directory.Write("tree/data/world-source.txt",
                    Replaced(Shipped, "@exits @Store - - - @Street", "@exits @Store @TrialRoom - - @Street") +
                        "@room " + Room + " TrialRoom              # the attic above the store\n"
                        "= Attic\n"
                        "|     Cobwebs.  The way down is south.\n"
                        "@exits @TrialRoom - - @Store -\n"
                        "@object " + Object + " TrialThing telescope @TrialRoom d  # a brass telescope\n");
    said = Shell("cd '" + tree + "' && python3 tools/build-world.py &&"
                 " cmake -S . -B build -DBUILD_TESTING=OFF && cmake --build build --target voidmoth -j4",
                 status);
    ASSERT_EQ(status, 0) << said;
    const std::string limits = directory.Read("tree/world/WorldLimits.h");
    EXPECT_NE(limits.find("RoomCount = " + Room + ";"), std::string::npos);
    EXPECT_NE(limits.find("ObjectCount = " + Object + ";"), std::string::npos);
    const std::string game = "cd '" + directory.File("play") + "' && '" + tree + "/build/voidmoth' < input";
    std::filesystem::create_directory(directory.File("play"));
    directory.Write("play/voidmoth.dat", directory.Read("tree/data/voidmoth.dat"));
    directory.Write("play/voidmoth.000", directory.Read("tree/data/voidmoth.000"));

    // North of the store, and back; the new ids take no part that an older id has: the
    // telescope, a surface, is no word for the body, so a card put on it is not worn, and the
    // attic is none of the rooms where the toaster speaks of Cat.
    directory.Write("play/input", Start + "e\nn\nput card on telescope\ntake card\ntalk to toaster\ns\n");
    const Lines played = SplitLines(Shell(game, status));
    EXPECT_EQ(status, 0);
    const auto north = std::find(played.begin(), played.end(), ">n");
    const Lines attic = {">n", "", Centred("Attic"), "    Cobwebs.  The way down is south.", "",
                         ">put card on telescope", "", "Done.", "", ">take card", "", "Ok.", "",
                         ">talk to toaster", "",
                         "\"Howdy!  Fancy some hot buttered toast?\" chirps the toaster.", "",
                         ">s", "", Centred("Hoopwell's Emporium")};
    ASSERT_GE(played.end() - north, static_cast<long>(attic.size()));
    EXPECT_EQ(Lines(north, north + static_cast<long>(attic.size())), attic);

    // Nothing else changes: every walkthrough plays as on the shipped world.
    for (const auto& entry : std::filesystem::directory_iterator(VOIDMOTH_SOURCE_DIR "/tests/walkthroughs")) {
        if (entry.path().extension() != ".in") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const std::string script = SourceFile("tests/walkthroughs/" + name + ".in");
        directory.Write("play/input", script.substr(script.find('\n') + 1));
        EXPECT_EQ(Shell(game, status), SourceFile("tests/walkthroughs/" + name + ".out"));
    }
}

}  // namespace
