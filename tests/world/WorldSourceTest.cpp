// The world source as a developer changes it: a room or an object added without all it needs
// is refused by tools/build-world.py with the line at fault.
#include "tests/support/Harness.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

// Runs a shell command; returns what it wrote, both streams, and sets status to its exit status.
std::string Shell(const std::string& command, int& status) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, n);
    const int raw = pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

const std::string Generator = "python3 '" VOIDMOTH_SOURCE_DIR "/tools/build-world.py'";

const std::string Shipped = SourceFile("data/world-source.txt");

// The number of the line of the shipped source that starts with start; of the first line after
// the source, for "".
int LineOf(const std::string& start) {
    const size_t at = start.empty() ? Shipped.size() : Shipped.find("\n" + start) + 1;
    return static_cast<int>(std::count(Shipped.begin(), Shipped.begin() + static_cast<long>(at), '\n')) + 1;
}
const int After = LineOf("");

TEST(WorldSourceTest, ARoomOrObjectAddedWithoutWhatItNeedsIsRefusedNamingItsLine) {
    const struct {
        const char* what;
        std::string added;          // appended to the shipped source
        std::string refusal;        // what the generator says, after "trial.txt:LINE: "
        int line;                   // the line at fault, counted from the first added one
    } cases[] = {
        {"a room without exits", "@room 49 Attic\n= Attic\n| Dust.\n", "room 49 has no @exits line", 0},
        {"a room without a title", "@room 49 Attic\n@exits @Attic - - - -\n", "room 49 has no title", 0},
        {"a room beyond the next id",
         "@room 50 Attic\n= Attic\n@exits @Attic - - - -\n",
         "room 50 is the highest, but there is no @room 49: the ids run from 1 with none left out", 0},
        {"an exit to a room never given", "@room 49 Attic\n= Attic\n@exits @Attic @Loft - - -\n",
         "room @Loft is given by no @room line", 2},
        {"an exit by number to a room never given", "@room 49 Attic\n= Attic\n@exits @Attic - - 50 -\n",
         "room 50 is given by no @room line", 2},
        {"exits for a room never given", "@exits 49 - - - -\n", "room 49 is given by no @room line", 0},
        {"an object in a room never given", "@object 224 Telescope telescope @Loft d\n",
         "room @Loft is given by no @room line", 0},
        {"an object inside an object never given", "@object 224 Telescope telescope in:Tripod d\n",
         "object Tripod is given by no @object line", 0},
        {"an object beyond the next id", "@object 225 Telescope telescope @Pub d\n",
         "object 225 is the highest, but there is no @object 224: the ids run from 1 with none left out", 0},
        {"an object numbered as one already given", "@object 223 Telescope telescope @Pub d\n",
         "object 223 given twice, first on line " + std::to_string(LineOf("@object 223 ")), 0},
        {"a symbol already naming an object", "@object 224 Toaster telescope @Pub d\n",
         "symbol Toaster names object 9 already", 0},
        {"a room numbered as a location that is no room", "@room 98 Attic\n= Attic\n@exits @Attic - - - -\n",
         "room 98: the files read a location of 98 and above as no room, so rooms stop at 97", 0},
        {"a text line as long as the screen", "@block 25 Speech\n| " + std::string(80, 'a') + "\n",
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

}  // namespace
