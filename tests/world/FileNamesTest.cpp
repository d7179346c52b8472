// The game's files by name: the page, which cannot include the game's header, names them as
// the game does, so that a renamed file is renamed in both editions.
#include "tests/support/Harness.h"
#include "world/FileNames.h"

#include <string>
#include <vector>

namespace {

TEST(FileNamesTest, ThePageNamesTheGamesFilesAsTheGameDoes) {
    struct Case {
        const char* name;
        const char* file;   // of the page, where the name is written
    };
    std::vector<Case> cases = {{WorldFileName, "web/index.html"},
                               {FirstStateFileName, "web/index.html"},
                               {SaveTableFileName, "web/page/state.js"},
                               {RestoreCheckFileName, "web/page/state.js"},
                               {ResumeFileName(1), "web/page/resume.js"}};
    for (const char* save : SaveFileNames) cases.push_back({save, "web/page/state.js"});
    for (const Case& c : cases) {
        const std::string quoted = std::string("'") + c.name + "'";
        EXPECT_NE(SourceFile(c.file).find(quoted), std::string::npos) << c.file << " does not name " << quoted;
    }
}

}  // namespace
