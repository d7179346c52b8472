// The data files and the headers that name their ids are written by tools/build-world.py from
// data/world-source.txt; the committed copies must be what the tool writes now, or the game
// and the tests would be built against another world than the one shipped.
#include "tests/support/Harness.h"

#include <cstdlib>
#include <string>

namespace {

TEST(GeneratedFilesTest, RegeneratingTheWorldChangesNoCommittedFile) {
    TempDirectory directory;
    const std::string command = "python3 '" VOIDMOTH_SOURCE_DIR "/tools/build-world.py' --into '" +
                                directory.Path() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* file : {"data/voidmoth.dat", "data/voidmoth.000", "world/ObjectIds.h",
                             "world/WorldLimits.h"}) {
        const std::string written = directory.Read(file);
        EXPECT_FALSE(written.empty()) << file << " was not written";
        EXPECT_TRUE(written == SourceFile(file))
            << file << " differs from what tools/build-world.py writes: rerun it and commit";
    }
}

}  // namespace
