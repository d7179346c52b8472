// Whole games played in-process from the fixture files: the colour dialog, the title screen,
// the opening, the command loop and game over with and without a restart.
#include "tests/support/Harness.h"

#include "shell/Game.h"
#include "shell/Resume.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class GameLoopTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetBlock(Blocks::Opening, {"    Toby Fenwick signs on.", "", "    The ship hums."});
        SetRoom(Rooms::DeadCrewDeck, "Hangar", {"A wide hangar.", ".", "Oil on the floor."});
        SetRoom(Rooms::Street, "Street", {"A busy street."});
        PlaceShipped(Taxis, Rooms::DeadCrewDeck, TypeThing);
        RoomExits[Rooms::DeadCrewDeck][North] = Rooms::MessHall;
        CurrentRoom = Rooms::DeadCrewDeck;
        Score = 5;
    }

    // Writes the tables as the fixture files, muddles the tables so that only the files can
    // set them right, and plays from the script until it ends or runs out.
    void Play(std::vector<std::string> script) {
        WriteFixtureFiles(directory);
        CurrentRoom = Rooms::CaptainsBedroom;
        Score = 999;
        ObjectLocation[Taxis] = Rooms::StreetFurtherOn;
        console.Feed(std::move(script));
        try {
            StartVoidMoth();
            ended = true;
        } catch (ScriptEnded&) {
            ended = false;
        }
    }

    // The output between clear number from and the next one (or the end).
    Lines Screen(size_t from) const {
        size_t begin = from == 0 ? 0 : console.ClearPositions[from - 1];
        size_t end = from < console.ClearPositions.size() ? console.ClearPositions[from]
                                                          : console.Output.size();
        return SplitLines(console.Output.substr(begin, end - begin));
    }

    static Lines Opening() {
        return {"", "    Toby Fenwick signs on.", "", "    The ship hums.", "", Centred("Hangar"),
                "A wide hangar.", "Oil on the floor.", "    There is a taxis here."};
    }

    TempDirectory directory;
    bool ended = false;     // StartVoidMoth returned on its own
};

TEST_F(GameLoopTest, AGameRunsFromTheColoursToQuitting) {
    Play({"1", "16", "", "wait", "quit", "y", "n"});
    EXPECT_TRUE(ended);
    ASSERT_EQ(console.Clears, 2);
    Lines colours = Screen(0);
    ASSERT_EQ(colours.size(), 12u);
    EXPECT_EQ(colours.front().substr(720), "Select a background color>1");
    EXPECT_EQ(colours.back(), "Select a text color>16");
    EXPECT_EQ(console.TextColour, 15);
    EXPECT_EQ(console.Background, 0);

    EXPECT_EQ(Screen(2), Joined({Opening(), {"", ">wait", "", "Nothing happens.",
                                            "", ">quit", "",
                                            "Do you really want to quit the game?y",
                                            "", "Game Over.", "", "You have 5 points.",
                                            "You have the intelligence of a fern.", "",
                                            "Do you want to restart?n", ""}}));
}

TEST_F(GameLoopTest, TheTitleScreenIsCentredAndWaitsForAKey) {
    Play({"1", "16", "", "quit", "y", "n"});
    Lines title = Screen(1);
    ASSERT_GE(title.size(), 23u);
    EXPECT_EQ(title[0], "");
    const std::string rule(33, '-');
    EXPECT_EQ(title[2], Centred(rule));
    EXPECT_EQ(title[3], Centred("Void Moth"));
    EXPECT_EQ(title[4], Centred("Eternity Favours Patient Pilots"));
    EXPECT_EQ(title[5], Centred(rule));
    EXPECT_EQ(title[6], Centred("Version 2.11"));
    EXPECT_EQ(title[8], "");
    EXPECT_EQ(title[9], Centred("written by"));
    EXPECT_EQ(title[11], "");
    EXPECT_EQ(title[12], Centred("created by"));
    EXPECT_EQ(title[14], "");
    EXPECT_EQ(title[15], Centred("special thanks to"));
    EXPECT_EQ(title[17], Centred("(for no particular reason)"));
    std::string licence;
    for (size_t i = 18; i < title.size(); ++i) licence += title[i] + " ";
    EXPECT_NE(licence.find("GNU General Public License"), std::string::npos);
    EXPECT_NE(licence.find("LICENSE"), std::string::npos);
    // Every line with text is centred as it stands, and fits the screen.
    for (const std::string& line : title) {
        SCOPED_TRACE(line);
        size_t text = line.find_first_not_of(' ');
        if (text == std::string::npos) continue;
        EXPECT_EQ(line, Centred(line.substr(text)));
        EXPECT_LT(line.size(), 80u);
    }
    // The key is read, not shown: the opening follows at once.
    EXPECT_EQ(Screen(2).front(), "");
    EXPECT_EQ(Screen(2)[1], "    Toby Fenwick signs on.");
}

TEST_F(GameLoopTest, AConfirmedRestartReportsTheEndedGameThenReloadsAndWaitsForAKeyWithoutAsking) {
    Play({"1", "16", "", "take taxis", "brief", "restart", "y", "K1", "K2", "score"});
    EXPECT_FALSE(ended);
    ASSERT_EQ(console.Clears, 4);
    EXPECT_EQ(Screen(2), Joined({Opening(), {"", ">take taxis", "", "Ok.", "", ">brief", "",
                                            "", ">restart", "", "Do you really want to restart?y",
                                            "", "Game Over.", "", "You have 4 points.",
                                            "You have the intelligence of a fern.", ""}}));
    // The key after game over, then the title's key: the colours are not asked again.
    EXPECT_EQ(Screen(4), Joined({Opening(), {"", ">score", "", "You have 5 points.",
                                            "You have the intelligence of a fern.", "", ">"}}));
    EXPECT_EQ(ObjectLocation[Taxis], Rooms::DeadCrewDeck);
    EXPECT_TRUE(Verbose);
}

TEST_F(GameLoopTest, AgainAsTheFirstCommandRepeatsRestart) {
    Play({"1", "16", "", "again", "no", "again", "y", "", ""});
    EXPECT_FALSE(ended);
    EXPECT_EQ(Screen(2), Joined({Opening(), {"", ">again", "", "Do you really want to restart?no",
                                            "", ">again", "", "Do you really want to restart?y",
                                            "", "Game Over.", "", "You have 5 points.",
                                            "You have the intelligence of a fern.", ""}}));
    EXPECT_EQ(console.Clears, 4);
}

TEST_F(GameLoopTest, ADeathAsksWhetherToRestart) {
    CurrentRoom = Rooms::Street;    // the street: walking west ends under a taxi
    const Lines death{"", ">w", "", "You haven't gone three steps when you are hit by a taxi.",
                      "You are dead.", "", "Game Over.", "", "You have -45 points.",
                      "Wait until you have evolved further before playing this game again.", ""};
    const Lines street{"", "    Toby Fenwick signs on.", "", "    The ship hums.", "",
                       Centred("Street"), "A busy street."};

    Play({"1", "16", "", "w", "no"});
    EXPECT_TRUE(ended);
    EXPECT_EQ(Screen(2), Joined({street, death, {"Do you want to restart?no", ""}}));

    console.ForgetOutput();
    CurrentRoom = Rooms::Street;
    Score = 5;
    Play({"1", "16", "", "w", "yes", "", "score"});
    EXPECT_FALSE(ended);
    EXPECT_EQ(Screen(2), Joined({street, death, {"Do you want to restart?yes", ""}}));
    EXPECT_EQ(Screen(4), Joined({street, {"", ">score", "", "You have 5 points.",
                                         "You have the intelligence of a fern.", "", ">"}}));
}

// After a death, the question also takes "undo" and "restore", and play goes on in the game
// brought back; after any other ending, and for any other answer, the game ends as before.
TEST_F(GameLoopTest, AfterADeathUndoOrRestoreAtTheQuestionPlaysOn) {
    const std::string fern = "You have the intelligence of a fern.";
    struct Case {
        const char* what;
        std::vector<std::string> commands;
        Lines fromTheQuestion;      // everything from the question on
        bool ended;
    };
    const Case cases[] = {
        {"undo takes back the fatal step", {"w", "undo", "score"},
         {"Do you want to restart?undo", "", "You take back \"w\".", "", ">score", "", "You have 5 points.",
          fern, "", ">"},
         false},
        {"restore brings back a saved game, and nothing before it", {"save", "s", "kerb", "w", "restore", "1", "undo"},
         {"Do you want to restart?restore", "", "1) kerb", "", "c) cancel", "", "Restore from which position? 1",
          "", Centred("Street"), "A busy street.", "", ">undo", "", "There is nothing to take back.", "", ">"},
         false},
        {"a restore cancelled asks again", {"save", "s", "kerb", "w", "restore", "c", "no"},
         {"Do you want to restart?restore", "", "1) kerb", "", "c) cancel", "", "Restore from which position? c",
          "", "Do you want to restart?no", ""},
         true},
        {"no saved game asks again", {"w", "restore", "undo", "score"},
         {"Do you want to restart?restore", "", "There are no saved games to restore.", "",
          "Do you want to restart?undo", "", "You take back \"w\".", "", ">score", "", "You have 5 points.",
          fern, "", ">"},
         false},
        {"either word as a command may come, with blanks and a full stop", {"w", " restore.", "undo ", "score"},
         {"Do you want to restart? restore.", "", "There are no saved games to restore.", "",
          "Do you want to restart?undo ", "", "You take back \"w\".", "", ">score", "", "You have 5 points.",
          fern, "", ">"},
         false},
        {"any other answer is no", {"w", "look"}, {"Do you want to restart?look", ""}, true},
        {"after a quit, undo is no too", {"wait", "quit", "y", "undo"}, {"Do you want to restart?undo", ""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        console.ForgetOutput();
        CurrentRoom = Rooms::Street;    // walking west ends under a taxi
        Score = 5;
        std::vector<std::string> script = {"1", "16", ""};
        script.insert(script.end(), c.commands.begin(), c.commands.end());
        Play(script);
        EXPECT_EQ(ended, c.ended);
        Lines lines = console.OutputLines();
        auto question = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("Do you want to restart?", 0) == 0;
        });
        EXPECT_EQ(Lines(question, lines.end()), c.fromTheQuestion);
        std::remove("voidmoth.001");
        std::remove("voidmoth.tbl");
    }
}

// A new game starts with no "it", however the last one ended: here the player himself, who
// is in sight everywhere, was the last thing named when a verb ended the game. (A departure:
// as first designed, "it" reached across the restart into the new game.)
TEST_F(GameLoopTest, ANewGameStartsWithNoIt) {
    PlaceShipped(Player, Carried);
    const Lines noIt{"", ">take it", "Which \"it\" do you mean?  I don't read minds!", "",
                     "You do not see a \"it\" in the room."};
    struct Case {
        const char* how;
        std::vector<std::string> ending;
    };
    const Case cases[] = {
        {"an ending a verb brings about", {"kill me", "y", ""}},
        {"a confirmed restart", {"examine me", "restart me", "y", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        console.ForgetOutput();
        console.ClearPositions.clear();
        std::vector<std::string> script = {"1", "16", ""};
        script.insert(script.end(), c.ending.begin(), c.ending.end());
        script.emplace_back("take it");
        Play(script);
        Lines game = Screen(4);
        ASSERT_GE(game.size(), Opening().size() + noIt.size());
        EXPECT_EQ(Lines(game.begin() + static_cast<long>(Opening().size()),
                        game.begin() + static_cast<long>(Opening().size() + noIt.size())),
                  noIt);
    }
}

// The blind play's case, played through the program on the shipped data: the lonely ending
// comes from "use panel"; after the restart "use it" on Gullet Street flies nothing.
TEST(NewGameAfterAnEnding, UseItOnTheStreetFliesNoShuttle) {
    std::string script = SourceFile("tests/walkthroughs/lonely.in");
    script = script.substr(script.find('\n') + 1);
    ASSERT_GE(script.size(), 2u);
    ASSERT_EQ(script.substr(script.size() - 2), "n\n") << "the walkthrough ends by declining";
    script = script.substr(0, script.size() - 2) + "y\n\nuse it\ntake it\n";
    TempDirectory directory;
    directory.Write("voidmoth.dat", SourceFile("data/voidmoth.dat"));
    directory.Write("voidmoth.000", SourceFile("data/voidmoth.000"));
    int status = -1;
    Lines lines = SplitLines(RunProgram(directory.Path(), script, status));
    EXPECT_EQ(status, 0);
    const Lines noIt{"Which \"it\" do you mean?  I don't read minds!", "",
                     "You do not see a \"it\" in the room."};
    for (const char* command : {">use it", ">take it"}) {
        auto at = std::find(lines.begin(), lines.end(), command);
        ASSERT_GE(lines.end() - at, 4) << command;
        EXPECT_EQ(Lines(at + 1, at + 4), noIt) << command;
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "    You operate the controls, and clumsily Nightjar responds..."),
              1);
}

TEST_F(GameLoopTest, ANounThatDoesNotResolveRunsNothing) {
    Play({"1", "16", "", "quit now", "take rock", "n", "quit", "y", "n"});
    EXPECT_TRUE(ended);
    Lines game = Screen(2);
    const Lines expected{"", ">quit now", "", "You do not see a \"now\" in the room.",
                         "", ">take rock", "", "You do not see a \"rock\" in the room.",
                         "", ">n", "", Centred("Room 13"), "", ">quit"};
    EXPECT_EQ(Lines(game.begin() + 9, game.begin() + 9 + 14), expected);
    EXPECT_EQ(Score, 5);
}

// A game a person plays is kept after every command as the resume state, offered at the next
// start and removed once the game is over. (A departure: as first designed, a game left
// without saving was lost.)
class ResumeTest : public GameLoopTest {
protected:
    void SetUp() override {
        GameLoopTest::SetUp();
        RoomExits[Rooms::DeadCrewDeck][West] = Rooms::Street;     // west of the street, a taxi
        initial = PlayState;
        KeepResumeStateIn("voidmoth.rs1");
    }
    void TearDown() override { KeepResumeStateIn(nullptr); }

    // Plays the script as a new start of the program would: the question comes again.
    void PlayAgain(std::vector<std::string> script) {
        console.ForgetOutput();
        console.ClearPositions.clear();
        PlayState = initial;
        KeepResumeStateIn("voidmoth.rs1");
        Play(std::move(script));
    }

    GameState initial;

    static Lines Question(const char* answer) {
        return {"", std::string("Go on with the game you left in Hangar, 4 points? (y/n)") + answer};
    }
};

TEST_F(ResumeTest, AGameLeftIsKeptAfterEveryCommandAndGoesOnFromWhereItWasLeft) {
    Play({"1", "16", "", "take taxis", "verbose"});
    EXPECT_FALSE(ended);
    ASSERT_TRUE(directory.Exists("voidmoth.rs1"));
    EXPECT_EQ(directory.Read("voidmoth.rs1"), StateFileText());
    const std::string left = directory.Read("voidmoth.rs1");

    PlayAgain({"1", "16", "", "y", "undo", "i"});
    EXPECT_FALSE(ended);
    ASSERT_EQ(console.Clears, 3);
    EXPECT_EQ(Screen(2), Question("y"));
    // The room as it was left, in full; nothing before the resume can be taken back.
    EXPECT_EQ(Screen(3), Lines({"", Centred("Hangar"), "A wide hangar.", "Oil on the floor.", "", ">undo", "",
                                "There is nothing to take back.", "", ">i", "", "You are carrying:",
                                "     taxis", "You are wearing:", "", ">"}));
    EXPECT_EQ(Score, 3);
    EXPECT_EQ(SplitLines(directory.Read("voidmoth.rs1"), "\r\n")[2], "3");
}

TEST_F(ResumeTest, NoStartsTheNewGameWhichDropsTheOneLeftAtItsFirstCommand) {
    Play({"1", "16", "", "take taxis"});
    const std::string left = directory.Read("voidmoth.rs1");

    PlayAgain({"1", "16", "", "n"});
    EXPECT_EQ(Screen(2), Question("n"));
    EXPECT_EQ(Screen(3), Joined({Opening(), {"", ">"}}));
    EXPECT_EQ(directory.Read("voidmoth.rs1"), left);

    // Even a command that changes nothing puts the new game in the old one's place.
    PlayAgain({"1", "16", "", "n", "wait"});
    EXPECT_EQ(directory.Read("voidmoth.rs1"), StateFileText());
    EXPECT_EQ(ObjectLocation[Taxis], Rooms::DeadCrewDeck);
}

TEST_F(ResumeTest, AnEndedGameLeavesNothingToGoOnWith) {
    struct Case {
        const char* how;
        std::vector<std::string> ending;
    };
    const Case cases[] = {
        {"quit", {"quit", "y", "n"}},
        {"a death", {"w", "w", "no"}},
        {"a restart, up to the next game's title", {"restart", "y", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        std::vector<std::string> script = {"1", "16", "", "take taxis"};
        script.insert(script.end(), c.ending.begin(), c.ending.end());
        PlayAgain(script);
        EXPECT_FALSE(directory.Exists("voidmoth.rs1"));
    }
}

// A death taken back at the question after it: the game goes on, and is kept again at once.
TEST_F(ResumeTest, ADeathTakenBackIsKeptAgainBeforeTheNextCommand) {
    Play({"1", "16", "", "take taxis", "w"});
    const std::string beforeDeath = directory.Read("voidmoth.rs1");
    PlayAgain({"1", "16", "", "y", "w", "undo"});
    EXPECT_EQ(directory.Read("voidmoth.rs1"), beforeDeath);
}

TEST_F(ResumeTest, ADamagedResumeStateIsRefusedInOneLineAndTheNewGameStarts) {
    directory.Write("voidmoth.rs1", "Void Moth Version 2.1\r\n12\r\n");
    Play({"1", "16", "", "wait"});
    EXPECT_EQ(Screen(2), Joined({{"", "File \"voidmoth.rs1\" is corrupted or incompatable."}, Opening(),
                                 {"", ">wait", "", "Nothing happens.", "", ">"}}));
    EXPECT_EQ(directory.Read("voidmoth.rs1"), StateFileText());
}

TEST_F(ResumeTest, AResumeStateThatCannotBeWrittenIsSaidOnceAndCostsNoSave) {
    // A directory in the way of the temporary file: every write of the resume state fails.
    std::filesystem::create_directory(directory.File("voidmoth.rs1.tmp"));
    Play({"1", "16", "", "take taxis", "drop taxis", "save", "s", "kept"});
    Lines game = Screen(2);
    EXPECT_EQ(std::count(game.begin(), game.end(), "Could not write \"voidmoth.rs1\"; save the game to keep it."), 1);
    EXPECT_FALSE(directory.Exists("voidmoth.rs1"));
    EXPECT_EQ(directory.Read("voidmoth.tbl"), "1\r\nkept\r\n");
    EXPECT_EQ(directory.Read("voidmoth.001"), StateFileText());
}

}  // namespace
