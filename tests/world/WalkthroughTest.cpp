// Whole games played through the program under test (build/voidmoth unless VOIDMOTH_PROGRAM
// names another) on the shipped data, from the first command to
// "Game Over.": the winning ending, with every award the story offers, and every other way
// the game can end. Each script is tests/walkthroughs/NAME.in (its first line is a title,
// the rest is typed as it stands) and its exact transcript NAME.out, which
// tools/regenerate-walkthroughs.sh rewrites. Beyond the transcript, each test checks the
// ending's own lines and the final score, worked out by hand below.
#include "tests/support/Harness.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Stands for one narrative line whose wording is free: any line fits.
const char* const Narrative = "~";

struct Walkthrough {
    const char* name;
    // The lines that the ending writes, in order, with nothing between them.
    std::vector<std::string> ending;
    int score;
    const char* verdict;    // the score report's second line
};

// Scores by hand: every command that reaches the dispatcher costs a point; moving, "enter",
// "exit", the shell's own words and the answers typed during scenes cost nothing.
//
// Winning: the awards are 809 in all: the rat in the store 10, the cat under the jacket 40,
// signing up 15, the first talk with Mabel 7, the cereal fed to the cat 25, the cat in the
// vent 40, painting 10, Odile before the stasis 15, the key under the dwarf (moved) 25, the
// stasis sentence 25, the awakening 17, the yo-yo for Cat 50, Quell joining 35, the bucket
// 20, the sandwich 5, the magazine 10, the can 10, the lager poured 15, the barmaid's coin
// 30, the shopkeeper's trade 40, digging 10, the burial 45, Odile joining 25, the chemical
// poured 15, the film developed 50, the projector 35, the drive handed over 75, the green
// button 10, the winning ending 100. 67 commands reach the dispatcher: 809 - 67 = 742.
// (The key is found once: by moving the dwarf, 25, rather than by taking it, 20. The cereal
// is eaten once: by the cat, 25, rather than by the player, 5; the sandwich gives those 5.)
//
// Poison: the winning game up to opening the bottle, 444 in awards and 45 commands, then the
// chemical: 399 - 1 - 20 = 378.
// The cat betrayed: the jacket 40, signing up 15, the first talk 7, the vent 40, painting 10
// in 5 commands (107), then the captain: 107 - 1 - 90 = 16.
// Lonely: the same 107, the captain's stasis sentence 25 - 1 (131), the green button 10 - 1
// (140), then the panel: 140 - 1 - 25 = 114.
// The ship's deaths start with the cat left in the street (drop -1), signing up (-1 +15)
// and the first talk (-1 +7): 19. No spacesuit: pull -1 -50 = -32. The crew's deck: push,
// wear, pull -3 -60 = -44. The spacesuit removed or taken in space: wear, pull, then
// remove or take, -3 -150 = -134.
// In the street: the taxi -50 (walking costs nothing); the arrest -1 -10 = -11; suicide -1;
// the dream helmet: examine -1, wear -1 -25 = -27.
const Walkthrough Walkthroughs[] = {
    {"winning",
     {"    You operate the controls, and clumsily Nightjar responds...", Narrative, Narrative,
      "", "                                     A Dream"},
     742, "Cheater!  You've played before, haven't you?"},
    {"lonely",
     {"    You operate the controls, and clumsily Nightjar responds...", Narrative, Narrative,
      Narrative, Narrative, "", "Game Over."},
     114, "You've made progress..."},
    {"dream-helmet", {">wear helmet", "", Narrative, Narrative, Narrative, Narrative, "", "Game Over."},
     -27, "Wait until you have evolved further before playing this game again."},
    {"spacesuit-removed",
     {">remove spacesuit", "", "You are no longer wearing the spacesuit.",
      "Since you insist, you are now dead.",
      "(Why on Earth, or even off it, would you do something so idiotic?)", "", "Game Over."},
     -134, "Wait until you have evolved further before playing this game again."},
    {"spacesuit-taken",
     {">take spacesuit", "", "Ok.", "Since you insist, you are now dead.",
      "(Why on Earth, or even off it, would you do something so idiotic?)", "", "Game Over."},
     -134, "Wait until you have evolved further before playing this game again."},
    {"no-spacesuit",
     {">pull lever", "", "The outer doors burst open, and air rushes out into space...",
      Narrative, Narrative, "", "Game Over."},
     -32, "Wait until you have evolved further before playing this game again."},
    {"crew-deck",
     {">pull lever", "", "The outer doors burst open, and air rushes out into space...",
      Narrative, Narrative, "", "Game Over."},
     -44, "Wait until you have evolved further before playing this game again."},
    {"poison",
     {">drink chemical", "", "Unfortunately, the chemical is highly toxic.",
      "As such, it kills you.", "", "Game Over."},
     378, "Great score!  You have the I.Q. of 8000 P.E. teachers!"},
    {"suicide", {">kill me", "", "Alright.  You are dead.", "", "Game Over."}, -1,
     "Wait until you have evolved further before playing this game again."},
    {"arrest",
     {">spit on pedestrian", "", "That is illegal.  The police come and arrest you.", "",
      "Game Over."},
     -11, "Wait until you have evolved further before playing this game again."},
    {"taxi",
     {">w", "", "You haven't gone three steps when you are hit by a taxi.", "You are dead.", "",
      "Game Over."},
     -50, "Wait until you have evolved further before playing this game again."},
    {"cat-betrayed",
     {"What will you reply(y/n)?y", "", Narrative, Narrative, Narrative, Narrative, Narrative, "",
      "You are dead.  (and bloody heartless)", "", "Game Over."},
     16, "You have the intelligence of a fern."},
};

void PrintTo(const Walkthrough& walk, std::ostream* out) { *out << walk.name; }

// Where the lines of expected first appear in output, each "~" matching any one line; npos
// when they do not.
size_t FindBlock(const Lines& output, const Lines& expected) {
    for (size_t start = 0; start + expected.size() <= output.size(); ++start) {
        bool match = true;
        for (size_t k = 0; k < expected.size() && match; ++k)
            match = expected[k] == Narrative || output[start + k] == expected[k];
        if (match) return start;
    }
    return std::string::npos;
}

class WalkthroughTest : public ::testing::TestWithParam<Walkthrough> {};

TEST_P(WalkthroughTest, PlaysFromTheFirstCommandToItsEndingAndScore) {
    const Walkthrough& walk = GetParam();
    std::string script = SourceFile(std::string("tests/walkthroughs/") + walk.name + ".in");
    ASSERT_EQ(script.rfind("# ", 0), 0u) << walk.name << ".in does not open with its title";
    std::string input = script.substr(script.find('\n') + 1);

    TempDirectory directory;
    directory.Write("voidmoth.dat", SourceFile("data/voidmoth.dat"));
    directory.Write("voidmoth.000", SourceFile("data/voidmoth.000"));
    int status = -1;
    std::string output = RunProgram(directory.Path(), input, status);

    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, SourceFile(std::string("tests/walkthroughs/") + walk.name + ".out"))
        << "the transcript has changed: run tools/regenerate-walkthroughs.sh and review the diff";

    Lines lines = SplitLines(output);
    EXPECT_NE(FindBlock(lines, walk.ending), std::string::npos) << "the ending's lines";
    Lines close = {"Game Over.", "", "You have " + std::to_string(walk.score) + " points.",
                   walk.verdict, "", "Do you want to restart?n", ""};
    ASSERT_GE(lines.size(), close.size());
    EXPECT_EQ(Lines(lines.end() - static_cast<long>(close.size()), lines.end()), close);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Game Over."), 1) << "one game only";
}

// The winning game is the only one that shows "The End" and rolls the credits, after the
// last passage and before the game is over.
TEST(WinningWalkthrough, EndsWithTheEndAndTheCreditsBeforeGameOver) {
    Lines lines = SplitLines(SourceFile("tests/walkthroughs/winning.out"));
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const std::string theEnd = Centred("The End");
    const std::string title = Centred("Void Moth: Eternity Favours Patient Pilots");
    ASSERT_LT(at(theEnd), static_cast<long>(lines.size()));
    EXPECT_LT(at(theEnd), at(title));
    EXPECT_LT(at(title), at("Game Over."));
    for (const Walkthrough& walk : Walkthroughs) {
        if (std::string(walk.name) == "winning") continue;
        Lines other = SplitLines(SourceFile(std::string("tests/walkthroughs/") + walk.name + ".out"));
        EXPECT_EQ(std::find(other.begin(), other.end(), theEnd), other.end()) << walk.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, WalkthroughTest, ::testing::ValuesIn(Walkthroughs),
                         [](const ::testing::TestParamInfo<Walkthrough>& param) {
                             return WalkthroughTestName(param.param.name);
                         });

}  // namespace
