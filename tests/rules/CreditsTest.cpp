// The closing credits: their lines, centred, and the pauses between their groups.
#include "tests/support/Harness.h"

#include "actions/Credits.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

class CreditsTest : public GameTest {};

TEST_F(CreditsTest, TheCreditsRollWithTheirPauses) {
    ShowCredits();   // no input is fed: reading a key would end the script and fail the test
    Lines lines = console.OutputLines();
    ASSERT_EQ(lines.size(), 54u);

    // The line after which each pause comes: every group's closing empty line, but for the
    // makers, whose pause comes before their empty line.
    std::vector<size_t> pauseAfter;
    for (size_t position : console.WaitPositions)
        pauseAfter.push_back(static_cast<size_t>(
            std::count(console.Output.begin(), console.Output.begin() + static_cast<long>(position), '\n')));
    EXPECT_EQ(pauseAfter, (std::vector<size_t>{4, 7, 10, 13, 16, 19, 23, 26, 29, 31, 33, 35, 37,
                                               39, 41, 45, 47, 50, 54}));
    std::vector<int> waits(18, 2000);
    waits.push_back(5000);
    EXPECT_EQ(console.Waits, waits);

    const std::vector<size_t> empty = {4, 7, 10, 13, 16, 19, 23, 26, 27, 29, 31, 33, 35, 37, 39,
                                       41, 42, 45, 48, 50, 54};
    for (size_t n = 1; n <= lines.size(); ++n) {
        const std::string& line = lines[n - 1];
        bool shouldBeEmpty = std::find(empty.begin(), empty.end(), n) != empty.end();
        if (shouldBeEmpty) {
            EXPECT_EQ(line, "") << "line " << n;
            continue;
        }
        size_t text = line.find_first_not_of(' ');
        ASSERT_NE(text, std::string::npos) << "line " << n;
        EXPECT_EQ(line, Centred(line.substr(text))) << "line " << n;
        EXPECT_LT(line.size(), 80u) << "line " << n;
    }
    EXPECT_EQ(lines[0], Centred(std::string(44, '-')));
    EXPECT_EQ(lines[1], Centred("Void Moth: Eternity Favours Patient Pilots"));
    EXPECT_EQ(lines[2], lines[0]);

    // The role lines are in lower case; "additional game text" comes twice, the second time
    // for the story's creators, who are named again under the story's own credit.
    for (size_t n : {5u, 8u, 11u, 14u, 17u, 20u, 24u, 43u}) {
        const std::string& role = lines[n - 1];
        EXPECT_TRUE(std::none_of(role.begin(), role.end(), [](char c) { return std::isupper(c); }))
            << role;
    }
    EXPECT_EQ(lines[10], lines[13]);
    EXPECT_EQ(lines[14], lines[43]);
    EXPECT_NE(lines[29].find("Toby Fenwick"), std::string::npos) << lines[29];
}

}  // namespace
