// Every way the game ends, each played as a whole game from the data files: the command that
// ends it, the lines of its ending, the score it leaves, and the command loop's game over.
#include "tests/support/Harness.h"

#include "actions/Credits.h"
#include "shell/Game.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Stands for one line of a narrative passage whose wording is free: any line that fits.
const char* const Narrative = "~";

// The closing credits exactly as they roll (their own test checks what they hold).
Lines Credits() {
    ScriptedConsole credits;
    UseConsole(credits);
    ShowCredits();
    return credits.OutputLines();
}

struct Ending {
    const char* name;
    // A plain function pointer takes only lambdas that capture nothing, so each one works on the
    // game's global tables alone.
    void (*prepare)();
    const char* command;
    // They follow the command in the script in this order, ahead of the "n" that declines the
    // restart; with too few, that "n" is used up early.
    std::vector<std::string> answers;   // what the player types while the ending runs
    Lines lines;                        // everything the command writes
    bool credits;                       // and then the closing credits
    // The command's own point is included: 99 for Suicide is 100 - 1, while 89 for Arrest loses
    // ten more. The score may fall below zero, as -51 shows.
    int score;                          // the score the game ends with, from 100
    const char* verdict;
};

// These four strings must stay above Endings. Objects at namespace scope in one file are
// initialised in the order they are defined, and the table copies the strings while it is being
// built.
const std::string Operate = "    You operate the controls, and clumsily Nightjar responds...";
const std::string Dead = "Since you insist, you are now dead.";
const std::string Idiotic = "(Why on Earth, or even off it, would you do something so idiotic?)";
const std::string Burst = "The outer doors burst open, and air rushes out into space...";

const Ending Endings[] = {
    {"Winning", [] { CurrentRoom = Rooms::Shuttle; }, "use panel", {"home at last", ""},
     Lines{Operate, Narrative, Narrative, "", Centred("Home"), "    Green hills under a real sky.",
           "    Odile is standing here.", "    Cat is standing here.", "", ">home at last", "",
           "    Toby and Odile lived happily ever after.", "Mostly.", "", Centred("The End"), ""},
     true, 199, "You're getting the hang of this game."},
    {"Lonely",
     [] {
         CurrentRoom = Rooms::Shuttle;
         ObjectLocation[Odile] = Rooms::OdilesMeetingPlace;
     },
     "use panel", {},
     {Operate, Narrative, Narrative, Narrative, Narrative}, false, 74,
     "You have poor problem-solving abilities."},
    {"DreamHelmet", [] { CurrentRoom = Rooms::DeadCrewDeck; }, "wear helmet", {},
     {Narrative, Narrative, Narrative, Narrative}, false, 74,
     "You have poor problem-solving abilities."},
    {"SpacesuitTakenOffInSpace", [] { CurrentRoom = Rooms::OpenSpace; }, "remove spacesuit", {},
     {"You are no longer wearing the spacesuit.", Dead, Idiotic}, false, -51,
     "Wait until you have evolved further before playing this game again."},
    {"SpacesuitTakenInTheOpenAirlock",
     [] { CurrentRoom = Rooms::Airlock; RoomExits[Rooms::Airlock][South] = Rooms::OpenSpace; },
     "take spacesuit", {}, {"Ok.", Dead, Idiotic}, false, -51,
     "Wait until you have evolved further before playing this game again."},
    {"NoSpacesuitWhenTheOuterDoorsOpen",
     [] {
         CurrentRoom = Rooms::Airlock;
         // Overrides the worn spacesuit of BuildWorld: the suit lies in the room, so the player
         // has none on when the lever is pulled.
         ObjectLocation[Spacesuit] = Rooms::Airlock;
         ObjectLocation[Odile] = Rooms::OdilesMeetingPlace;
     },
     "pull lever", {}, {Burst, Narrative, Narrative}, false, 49,
     "You have the intelligence of a fern."},
    {"CrewDeckDepressurised",
     [] {
         CurrentRoom = Rooms::Airlock;
         // With an exit north, the airlock is open to the crew deck. The suit stays worn here, yet
         // the game still ends, ten points lower than without the suit: 39 against 49.
         RoomExits[Rooms::Airlock][North] = Rooms::CrewDeck;
         ObjectLocation[Odile] = Rooms::OdilesMeetingPlace;
     },
     "pull lever", {}, {Burst, Narrative, Narrative}, false, 39,
     "You have the intelligence of a fern."},
    {"Poison", [] { CurrentRoom = Rooms::DeadCrewDeck; }, "drink chemical", {},
     {"Unfortunately, the chemical is highly toxic.", "As such, it kills you."}, false, 79,
     "You have poor problem-solving abilities."},
    {"Suicide", [] { CurrentRoom = Rooms::DeadCrewDeck; }, "kill me", {},
     {"Alright.  You are dead."}, false, 99,
     "You have poor problem-solving abilities."},
    {"Arrest", [] { CurrentRoom = Rooms::Street; }, "spit at pedestrian", {},
     {"That is illegal.  The police come and arrest you."}, false, 89,
     "You have poor problem-solving abilities."},
    {"Taxi", [] { CurrentRoom = Rooms::StreetFurtherOn; }, "w", {},
     {"You haven't gone three steps when you are hit by a taxi.", "You are dead."}, false, 50,
     "You have the intelligence of a fern."},
    {"TheCatBetrayed", [] { CurrentRoom = Rooms::OutsideCaptainsOffice; }, "talk to captain",
     {"", "y"},
     {Narrative, Narrative, Narrative, "    The captain glares.", "    The captain glares harder.",
      Narrative, "", "What will you reply(y/n)?y", "", Narrative, Narrative, Narrative, Narrative,
      Narrative, "", "You are dead.  (and bloody heartless)"},
     false, 9, "You have the intelligence of a fern."},
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class EveryEndingTest : public GameTest, public ::testing::WithParamInterface<Ending> {
protected:
    // A small world holding what every ending needs; each ending then puts the player where
    // it happens.
    void BuildWorld() {
        Score = 100;
        PlaceShipped(Pedestrian, Rooms::Street, TypePerson);
        PlaceShipped(Spacesuit, Worn);
        PlaceShipped(AirlockLever, Rooms::Airlock);
        PlaceShipped(Quell, Rooms::CatNappingPlace);
        PlaceShipped(Odile, Carried);
        PlaceShipped(Captain, Rooms::OutsideCaptainsOffice);
        PlaceShipped(InstrumentPanel, Rooms::Shuttle);
        PlaceShipped(DreamHelmet, Rooms::DeadCrewDeck, TypeThing);
        PlaceShipped(Cat, Rooms::CatNappingPlace);
        PlaceShipped(Chemical, Carried);
        // A way south to the docking bay means the shuttle is still docked, so using the panel
        // sets out on the journey; with 0 here it would be adrift and turn back to the ship.
        RoomExits[Rooms::Shuttle][South] = Rooms::DockingBay;
        // Apart from the opening, the texts from here down are quoted word for word by the Winning
        // and TheCatBetrayed rows, so the two places must be changed together.
        SetRoom(Rooms::Dream, "Home", {"    Green hills under a real sky."});
        SetBlock(Blocks::Opening, {"    Off you go."});
        SetBlock(Blocks::CaptainsAccusation, {"    The captain glares."});
        SetBlock(Blocks::NoAnimalsRegulation, {"    The captain glares harder."});
        SetBlock(Blocks::Homecoming, {"    Toby and Odile lived happily ever after.", "Mostly."});
    }

    // Plays the ending as a whole game on game, answering the question after it; true when
    // the game ended then, false when it asked for more.
    bool Play(const Ending& ending, const char* answer, ScriptedConsole& game) {
        BuildWorld();
        ending.prepare();
        atStart = PlayState;
        TempDirectory directory;
        WriteFixtureFiles(directory);
        std::vector<std::string> script = {"1", "16", "", ending.command};
        script.insert(script.end(), ending.answers.begin(), ending.answers.end());
        script.emplace_back(answer);
        game.Feed(script);
        UseConsole(game);
        bool ended = true;
        try {
            StartVoidMoth();
        } catch (ScriptEnded&) {
            ended = false;
        }
        UseConsole(console);
        return ended;
    }

    GameState atStart;      // the game as the ending's command found it
};

TEST_P(EveryEndingTest, EndsTheGameWithItsLinesAndScore) {
    const Ending& ending = GetParam();
    ScriptedConsole game;
    EXPECT_TRUE(Play(ending, "n", game)) << "the game asked for more than the script holds";

    Lines output = game.OutputLines();
    auto echo = std::find(output.begin(), output.end(), std::string(">") + ending.command);
    ASSERT_NE(echo, output.end());
    Lines after(echo + 1, output.end());
    const Lines gameOver = {"", "Game Over.", "", "You have " + std::to_string(ending.score) +
                            " points.", ending.verdict, "", "Do you want to restart?n", ""};
    Lines expected = Joined({{""}, ending.lines, ending.credits ? Credits() : Lines{}, gameOver});
    ASSERT_EQ(after.size(), expected.size()) << testing::PrintToString(after);
    for (size_t i = 0; i < after.size(); ++i) {
        if (expected[i] == Narrative) {
            EXPECT_FALSE(after[i].empty()) << "line " << i;
            EXPECT_LT(after[i].size(), 80u) << after[i];
        } else {
            EXPECT_EQ(after[i], expected[i]) << "line " << i;
        }
    }
    EXPECT_FALSE(Playing);
    EXPECT_EQ(Score, ending.score);
}

// Undo at the question after the ending takes back a death, and play goes on where the fatal
// command found the game; the flight home, alone or not, is no death and stays the end.
TEST_P(EveryEndingTest, UndoAtTheQuestionTakesBackADeathButNotTheFlightHome) {
    const Ending& ending = GetParam();
    const bool flightHome = std::string(ending.command) == "use panel";
    ScriptedConsole game;
    EXPECT_EQ(Play(ending, "undo", game), flightHome);
    Lines output = game.OutputLines();
    auto question = std::find(output.begin(), output.end(), "Do you want to restart?undo");
    ASSERT_NE(question, output.end());
    const Lines after = flightHome ? Lines{""}
                                   : Lines{"", "You take back \"" + std::string(ending.command) + "\".", "", ">"};
    EXPECT_EQ(Lines(question + 1, output.end()), after);
    EXPECT_EQ(Playing, !flightHome);
    if (!flightHome) {
        EXPECT_EQ(Score, 100);
        EXPECT_TRUE(PlayState == atStart) << "not as the fatal command found the game";
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, EveryEndingTest, ::testing::ValuesIn(Endings),
                         [](const ::testing::TestParamInfo<Ending>& each) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores; Taxi runs as
                             // Endings/EveryEndingTest.EndsTheGameWithItsLinesAndScore/Taxi.
                             return std::string(each.param.name);
                         });

}  // namespace
