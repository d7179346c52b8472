// The command loop's own words, the "and" split and the "all" expansion, the score report,
// the colour dialog and the menus' answers that need no saved game on disk.
#include "tests/support/Harness.h"

#include "parser/ParseCommand.h"
#include "shell/Colours.h"
#include "shell/Undo.h"

#include <string>

namespace {

// Each placement below gives a thing a different reason to be in or out of an "all": carried,
// worn, inside another object, hidden, or in another room. The tests lean on these places, so
// moving one changes several expected outputs at once.
class ShellTest : public ThingsInTheStoreTest {
protected:
    void SetUp() override {
        // The base class must run first, since the placements add to the world it prepares; the
        // tests then count on the taxis, sidewalk and gutter lying in the store and on a score of
        // 10.
        ThingsInTheStoreTest::SetUp();
        // The desk and the pillow are both carried, so "drop all" has two things to act on, while
        // the worn clouds show what it must leave alone.
        PlaceShipped(RecruitersDesk, Carried, TypeThing);
        PlaceShipped(Clouds, Worn, TypeThing);
        // A negative location is the negated number of the object that holds the thing, so the
        // doors' location differs from the room's number although the gutter stands in that room.
        PlaceShipped(ArrivalDoors, -Gutter, TypeThing);    // in the gutter: never part of "all"
        // The toilet shares the room's number with the taxis, so its hidden type alone must keep
        // it out of the expansion.
        PlaceShipped(QuartersToilet, Rooms::Store, TypeHidden);
        PlaceShipped(Coffee, Rooms::Street, TypeThing);     // in another room
        PlaceShipped(Pillow, Carried, TypeThing);
    }
};

// No verb answers to "frob", so each object costs one refusal and nothing else: it shows which
// objects were visited, and in what order, without moving anything or changing the score.
const char* const Refused = "One cannot \"frob\" in this game.";

// The answers are fed to whatever the command asks after it is typed. The output is the full text
// expected, its first line the blank one written before every reply, and a typed answer appears
// directly behind its question, as in "game?n".
struct ShellCase {
    const char* line;
    std::vector<std::string> answers;
    Lines output;
};

// The cases share one world with no reset between them, so each line must leave the score, the
// room and the running game as it found them. "undo" still finds nothing to take back after the
// four waits before it.
TEST_F(ShellTest, ShellWordsAnswerThemselvesAndCostNothing) {
    const ShellCase cases[] = {
        {"", {}, {"", "I beg your pardon?"}},
        {"  ", {}, {"", "I beg your pardon?"}},     // blanks around a command are dropped
        {" wait ", {}, {"", "Nothing happens."}},
        {"wait", {}, {"", "Nothing happens."}},
        {"wait taxis", {}, {"", "Nothing happens."}},
        {"z", {}, {"", "Nothing happens."}},
        {"undo", {}, {"", "There is nothing to take back."}},
        {"thanks", {}, {"", "You're welcome."}},
        {"blurk", {}, {"", "That is such a general word: please be more specific."}},
        {"yes", {}, {"", "Pardon me?"}},
        {"no", {}, {"", "Pardon me?"}},
        {"version", {}, {"", "Void Moth: Eternity Favours Patient Pilots",
                         " Version 2.11  rebuilt 26 December 1996"}},
        {"score", {}, {"", "You have 10 points.", "You have the intelligence of a fern."}},
        {"brief", {}, {""}},
        {"verbose", {}, {""}},
        {"quit", {"n"}, {"", "Do you really want to quit the game?n"}},
        {"q", {""}, {"", "Do you really want to quit the game?"}},
        {"restart", {"no"}, {"", "Do you really want to restart?no"}},
        {"restore", {}, {"", "There are no saved games to restore."}},
        {"save", {"c"}, {"", "s) save new game", "r) replace existing game", "c) cancel", "",
                         "Which would you like? c", ""}},
        {"go taxis", {}, {"", "\"taxis\" is not a valid direction."}},
        {"walk gutter", {}, {"", "\"gutter\" is not a valid direction."}},
        // "go" alone has no object to name.
        {"go", {}, {"", "Please specify a direction."}},
        // A noun that does not resolve stops the shell word too.
        {"quit now", {}, {"", "You do not see a \"now\" in the room."}},
    };
    for (const ShellCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Say(c.line, c.answers), c.output);
        EXPECT_EQ(Score, 10);
        EXPECT_TRUE(Playing);
        // Equality here means every scripted answer was read: a command that asked one question
        // too few would leave an answer behind.
        EXPECT_EQ(console.NextInput, console.Input.size());
    }
    // "wait taxis" and "go taxis" both name a real object, yet neither the object nor the player
    // may have moved.
    EXPECT_EQ(ObjectLocation[Taxis], Rooms::Store);
    EXPECT_EQ(CurrentRoom, Rooms::Store);
}

// The second "brief" shows that the word sets the mode and does not toggle it.
TEST_F(ShellTest, BriefAndVerboseSwitchTheRoomDisplay) {
    Say("brief");
    EXPECT_FALSE(Verbose);
    Say("brief");
    EXPECT_FALSE(Verbose);
    Say("verbose");
    EXPECT_TRUE(Verbose);
}

// The answer is compared exactly. Blanks around a command are dropped, but the blank in "yes " is
// kept and makes it a no, as do capitals, "ye" and an empty line.
TEST_F(ShellTest, OnlyLowerCaseYOrYesQuitsOrRestarts) {
    struct Answer {
        const char* text;
        bool yes;
    };
    const Answer answers[] = {{"y", true}, {"yes", true}, {"Y", false}, {"Yes", false},
                              {"", false}, {"yes ", false}, {"ye", false}, {"n", false}};
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.text);
        // An accepted answer clears Playing, so it is set again before each command; otherwise one
        // yes would carry over into the next check.
        Playing = true;
        Say("quit", {a.text});
        EXPECT_EQ(Playing, !a.yes);
        Playing = true;
        Say("restart", {a.text});
        EXPECT_EQ(Playing, !a.yes);
        // Quit and restart both clear Playing, so Verb is what tells them apart afterwards. It
        // holds "restart" after a refused answer too.
        EXPECT_STREQ(Verb, "restart");
    }
    EXPECT_EQ(Score, 10);
}

// The shell's words match in lower case only. "Quit" alone is treated as a verb lacking its
// object, and with an object it is refused like any unknown verb, quoted just as it was typed.
TEST_F(ShellTest, CapitalisedShellWordsGoToTheDispatcher) {
    EXPECT_EQ(Say("Quit"), (Lines{"", "What do you want to Quit?"}));
    EXPECT_EQ(Say("Quit taxis"), (Lines{"", "One cannot \"Quit\" in this game."}));
    EXPECT_EQ(Say("Wait taxis"), (Lines{"", "One cannot \"Wait\" in this game."}));
    EXPECT_TRUE(Playing);
    EXPECT_EQ(Score, 10);
}

TEST_F(ShellTest, DirectionWordsAndGoMoveThePlayer) {
    // The way down has to be in the room for "stairs" to resolve to an object.
    PlaceShipped(WayDown, Rooms::DeadCrewDeck);
    struct Step {
        const char* line;
        int room;
    };
    const Step steps[] = {
        {"n", Rooms::MessHall}, {"north", Rooms::MessHall}, {"go north", Rooms::MessHall},
        {"walk north", Rooms::MessHall},
        {"e", Rooms::Chapel}, {"east", Rooms::Chapel}, {"go east", Rooms::Chapel},
        {"s", Rooms::StasisCorridor}, {"south", Rooms::StasisCorridor},
        {"walk south", Rooms::StasisCorridor},
        {"w", Rooms::StasisBooth}, {"west", Rooms::StasisBooth}, {"go west", Rooms::StasisBooth},
        {"go stairs", Rooms::Chapel},      // the way down leads east
    };
    // Each step starts again from the same deck with the exits rewritten. The four exits lead to
    // four different rooms, so the room reached proves which direction was taken.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        CurrentRoom = Rooms::DeadCrewDeck;
        RoomExits[Rooms::DeadCrewDeck][North] = Rooms::MessHall;
        RoomExits[Rooms::DeadCrewDeck][East] = Rooms::Chapel;
        RoomExits[Rooms::DeadCrewDeck][South] = Rooms::StasisCorridor;
        RoomExits[Rooms::DeadCrewDeck][West] = Rooms::StasisBooth;
        // Rooms without a title of their own are expected as "Room" and their number. The 37
        // blanks suit one and two digits alike: centring gives (81 - 6) / 2 = 37 for "Room 2" and
        // (81 - 7) / 2 = 37 for a seven-character title.
        std::string title = "Room " + std::to_string(step.room);
        EXPECT_EQ(Say(step.line), (Lines{"", std::string(37, ' ') + title}));
        EXPECT_EQ(CurrentRoom, step.room);
    }
    // The last step, "go stairs", left the player in the chapel, which has no way north or west
    // here. The refusal spells the direction out even when a single letter was typed.
    EXPECT_EQ(Say("n"), (Lines{"", "You can't go north."}));
    EXPECT_EQ(Say("go west"), (Lines{"", "You can't go west."}));
    EXPECT_EQ(CurrentRoom, Rooms::Chapel);
    EXPECT_EQ(Score, 10);
}

// "go in" and "go into" are turned into the verb "enter": the noun behind the preposition becomes
// the direct object and no indirect object remains.
TEST_F(ShellTest, GoInAndGoIntoEnterTheObject) {
    const char* const lines[] = {"go into gutter", "go in gutter", "walk into gutter"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        // Verb is emptied first so that the "enter" left by the previous line cannot satisfy the
        // check below.
        CopyText(Verb, VerbLength, "");
        EXPECT_EQ(Say(line), (Lines{"", "It can't be entered."}));
        EXPECT_STREQ(Verb, "enter");
        EXPECT_EQ(DirectObject, Gutter);
        EXPECT_EQ(IndirectObject, 0);
    }
    PlaceShipped(StoreFront, Rooms::Store, TypeOpenDoor);   // entered eastward
    // Entering the open door follows the room's exit in the door's direction, so the east exit
    // must lead somewhere for the player to arrive.
    RoomExits[Rooms::Store][East] = Rooms::Street;
    // The arrival shows the room in full: the centred title, then the coffee that SetUp placed in
    // the street.
    EXPECT_EQ(Say("go into store"),
              (Lines{"", std::string(37, ' ') + "Room 2", "    There is a coffee here."}));
    EXPECT_EQ(CurrentRoom, Rooms::Street);
    // "again" then repeats "enter".
    CurrentRoom = Rooms::Store;
    // The player was put back in the store first, so reaching the street again can only come from
    // the repeated verb.
    Say("again");
    EXPECT_STREQ(Verb, "enter");
    EXPECT_EQ(CurrentRoom, Rooms::Street);
    EXPECT_EQ(Score, 10);
}

// The expansion goes through the objects by ascending number and heads each answer with the
// object's name in parentheses. The carried desk, the doors inside the gutter, the hidden toilet
// and the coffee in the street are passed over.
TEST_F(ShellTest, AllActsOnWhatLiesInTheRoomInAscendingOrder) {
    EXPECT_EQ(Say("frob all"),
              (Lines{"", "(taxis)", Refused, "(sidewalk)", Refused, "(gutter)", Refused}));
    EXPECT_EQ(DirectObject, Gutter);    // the last object acted on
    EXPECT_EQ(Score, 10);

    EXPECT_EQ(Say("frob all but sidewalk"),
              (Lines{"", "(taxis)", Refused, "(gutter)", Refused}));
    // The excluded object is parsed as the indirect object with "but" as the preposition. Both are
    // cleared before the verb runs, so the verb never takes the exception for a second object.
    EXPECT_EQ(IndirectObject, 0);
    EXPECT_EQ(Preposition, 0);

    // "all" as the last word: everything, the word before " but " included.
    EXPECT_EQ(Say("frob sidewalk but all"),
              (Lines{"", "(taxis)", Refused, "(sidewalk)", Refused, "(gutter)", Refused}));
    // With "all" last there is no exception to apply, and the parsed indirect object and
    // preposition stay as they were, unlike in the case above.
    EXPECT_EQ(IndirectObject, Sidewalk);
    EXPECT_EQ(Preposition, PrepBut);
}

// Each object's place is tested at its own turn, not listed beforehand. The pillow has a higher
// number than the gutter, so after falling it is still ahead of the loop and gets a turn itself:
// four turns at one point each bring the score from 10 to 6.
TEST_F(ShellTest, AllTestsEachObjectWhenItsTurnComes) {
    // The pillow falls into the room on the first put, so the loop meets it there later.
    EXPECT_EQ(Say("put pillow on all"),
              (Lines{"", "(taxis)", "It falls off.", "(sidewalk)", "It falls off.", "(gutter)",
                     "It falls off.", "(pillow)", "It falls off."}));
    EXPECT_EQ(ObjectLocation[Pillow], Rooms::Store);
    EXPECT_EQ(Score, 6);
}

// Two "all"s are refused, whatever the preposition between them, and so is one "all" with a
// preposition other than "but". The refusal comes before any object is acted on, so nothing moves
// and no point is charged.
TEST_F(ShellTest, AllRefusesWhatItCannotExpand) {
    EXPECT_EQ(Say("take all but all"), (Lines{"", "You must be more specific."}));
    EXPECT_EQ(Say("put all in gutter"), (Lines{"", "You can't use \"all\" in that sentence."}));
    EXPECT_EQ(Say("look all under all"), (Lines{"", "You must be more specific."}));
    EXPECT_EQ(Score, 10);
    EXPECT_EQ(ObjectLocation[Taxis], Rooms::Store);
}

TEST_F(ShellTest, AllWithNothingToActOnWritesNothing) {
    // Nothing has been placed in this room, so the expansion finds no object and only the blank
    // line before the reply appears.
    CurrentRoom = Rooms::StreetFurtherOn;
    // Zeroed so that the AllWord checked below must come from this command's own parse.
    DirectObject = 0;
    EXPECT_EQ(Say("take all"), (Lines{""}));
    EXPECT_EQ(DirectObject, AllWord);     // nothing acted on: the parsed "all" stays
    EXPECT_EQ(Score, 10);
    // With the desk and the pillow out of the player's hands only the worn clouds are left, and
    // "drop all" does not count those.
    ObjectLocation[RecruitersDesk] = Rooms::Store;
    ObjectLocation[Pillow] = Rooms::Store;
    EXPECT_EQ(Say("drop all"), (Lines{""}));
    EXPECT_EQ(Say("frob all but clouds"), (Lines{""}));
}

// The charge is per object, not per command: 10 - 3 = 7. The gutter is charged although it cannot
// be taken.
TEST_F(ShellTest, TakeAllChargesEveryObjectItActsOn) {
    EXPECT_EQ(Say("take all"),
              (Lines{"", "(taxis)", "Ok.", "(sidewalk)", "Ok.", "(gutter)",
                     "It can't be done."}));
    EXPECT_EQ(Score, 7);
    EXPECT_EQ(ObjectLocation[Taxis], Carried);
    EXPECT_EQ(ObjectLocation[Sidewalk], Carried);
    EXPECT_EQ(ObjectLocation[ArrivalDoors], -Gutter);     // the doors stay in the gutter
    EXPECT_EQ(ObjectLocation[QuartersToilet], Rooms::Store);
}

TEST_F(ShellTest, DropAllActsOnCarriedThingsAndLeavesWornOnes) {
    const char* const verbs[] = {"drop all", "discard all"};
    for (const char* line : verbs) {
        SCOPED_TRACE(line);
        // The previous verb dropped both things and lowered the score, so each pass hands them
        // back and starts again from 10; two drops then leave 8.
        PlaceShipped(RecruitersDesk, Carried, TypeThing);
        PlaceShipped(Pillow, Carried, TypeThing);
        Score = 10;
        EXPECT_EQ(Say(line), (Lines{"", "(desk)", "Ok.", "(pillow)", "Ok."}));
        EXPECT_EQ(Score, 8);
        EXPECT_EQ(ObjectLocation[RecruitersDesk], Rooms::Store);
        EXPECT_EQ(ObjectLocation[Pillow], Rooms::Store);
        EXPECT_EQ(ObjectLocation[Clouds], Worn);
    }
}

// The verb runs once for each object, and each time the object is the direct one. Afterwards the
// second stays as the direct object, and the indirect object and preposition are cleared so that
// neither run sees a leftover.
TEST_F(ShellTest, AndActsOnBothObjects) {
    EXPECT_EQ(Say("frob taxis and sidewalk"),
              (Lines{"", "(taxis)", Refused, "(sidewalk)", Refused}));
    EXPECT_EQ(DirectObject, Sidewalk);
    EXPECT_EQ(IndirectObject, 0);
    EXPECT_EQ(Preposition, 0);

    // Only the word before the first " and " and the last word take part.
    EXPECT_EQ(Say("frob taxis and desk and sidewalk"),
              (Lines{"", "(taxis)", Refused, "(sidewalk)", Refused}));

    // The split comes before "all": the verb sees the word "all" itself once.
    EXPECT_EQ(Say("frob all and sidewalk"),
              (Lines{"", "(all)", Refused, "(sidewalk)", Refused}));

    EXPECT_EQ(Say("take taxis and sidewalk"),
              (Lines{"", "(taxis)", "Ok.", "(sidewalk)", "Ok."}));
    // The refused "frob" lines above cost nothing, so the 8 is 10 less one point for each of the
    // two takes.
    EXPECT_EQ(Score, 8);
    EXPECT_EQ(ObjectLocation[Taxis], Carried);
    EXPECT_EQ(ObjectLocation[Sidewalk], Carried);
    // "again" repeats the verb with the second object.
    EXPECT_EQ(Say("again"), (Lines{"", "You already have it."}));
}

// The blanks come to (81 - length) / 2, rounded down and never below zero: 33 characters give 48 /
// 2 = 24, and 79 give 1. Leading blanks count as text, so "  indented" is ten characters and gets
// 71 / 2 = 35. Nothing is added on the right.
TEST_F(ShellTest, CentringCountsEveryCharacterOfTheText) {
    struct Case {
        std::string text;
        size_t blanks;
    };
    const Case cases[] = {{"", 40}, {"a", 40}, {"ab", 39}, {std::string(12, 'x'), 34},
                          {"  indented", 35}, {std::string(33, '-'), 24},
                          {std::string(79, 'x'), 1}, {std::string(80, 'x'), 0},
                          {std::string(120, 'x'), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        // Output gathers everything written, so it is emptied to leave one centred line for the
        // comparison.
        console.ForgetOutput();
        WriteCentred(c.text);
        EXPECT_EQ(console.Output, std::string(c.blanks, ' ') + c.text + "\n");
    }
}

TEST_F(ShellTest, HelpShowsTwoScreensAndWaitsOnlyAfterTheFirst) {
    // A line holding just "." is not shown: the block has three lines and the second screen
    // expects two of them.
    SetBlock(Blocks::Shortcuts, {"a- again", ".", "x- examine"});
    Lines first{"Useful commands to know:",
                "again- repeats previous action",
                "brief- only displays room descriptions if you type \"look\"",
                "colors- sets screen colors",
                "inventory- tells you what you are carrying",
                "restore- loads a game in progress",
                "look- displays room description",
                "quit- exits to DOS",
                "restart- starts over from the beginning",
                "save- saves a game in progress",
                "score- displays your current score and skill level",
                "undo- takes back your last command, again and again",
                "verbose- undoes \"brief\" command, returns to normal mode",
                "",
                "Hints",
                "1) Northwest, etc. are not valid directions as THEY ARE VERY ANNOYING!",
                "2) You may carry as many items as you like",
                "3) Read carefully",
                "4) Look at, under, and behind things",
                "5) Talk to everyone frequently",
                "<press a key>"};
    // The blank row between the commands and the hints is really empty, whereas an empty text sent
    // through the centring would become 40 blanks.
    for (std::string& line : first)
        if (!line.empty()) line = Centred(line);
    // The shortcut list of block 21 and the case warning are not centred.
    Lines second{Centred("Shortcuts"), "a- again", "x- examine", ""};
    for (const char* line : {"More Shortcuts", "i- inventory", "l- look", "q- quit",
                             "n,s,e,w- movement", "x- examine, z- wait, g- again",
                             "?- this help screen"})
        second.push_back(Centred(line));
    // These lines start at the left edge with exactly the blanks written here, so they go in
    // without Centred.
    for (const char* line :
         {"", "    IMPORTANT- this game is case sensitive.  That is, if you meet a man",
          "named Bob and you type \"kill bob\" instead of \"kill Bob\" the game will not",
          "understand what you mean.  I think the game is better that way, and if you",
          "don't, tough.", ""})
        second.push_back(line);

    // Both words must give the same two screens. The "x" is the key press between them, and it is
    // not echoed, so the expected text does not contain it.
    for (const char* word : {"help", "?"}) {
        SCOPED_TRACE(word);
        Lines expected{""};
        expected.insert(expected.end(), first.begin(), first.end());
        expected.insert(expected.end(), second.begin(), second.end());
        EXPECT_EQ(Say(word, {"x"}), expected);
        // One key between the screens, none after the second.
        EXPECT_EQ(console.NextInput, console.Input.size());
        // An assertion that stops the test, because the positions read below exist only if both
        // clears took place.
        ASSERT_EQ(console.Clears, 2);
        // The first clear comes after a single character, the line end of the blank line that
        // precedes every reply.
        EXPECT_EQ(console.ClearPositions[0], 1u);
        std::string beforeSecond;
        // The loop runs up to and including first.size() because expected[0] is that blank line
        // and the first screen begins at expected[1].
        for (size_t i = 0; i <= first.size(); ++i) beforeSecond += expected[i] + "\n";
        EXPECT_EQ(console.ClearPositions[1], beforeSecond.size());
    }
    EXPECT_EQ(Score, 10);
}

// Both ends of every band are listed, so a limit shifted by one fails: 50 is still a fern and 51
// is not. Below -1000 and above 1000 the report stops after the points.
TEST_F(ShellTest, TheScoreReportGradesByClosedBands) {
    struct Band {
        int score;
        const char* verdict;    // nullptr: no verdict line
    };
    const Band bands[] = {
        {-1001, nullptr},
        {-1000, "Wait until you have evolved further before playing this game again."},
        {-1, "Wait until you have evolved further before playing this game again."},
        {0, "Wait until you have evolved further before playing this game again."},
        {1, "You have the intelligence of a fern."},
        {50, "You have the intelligence of a fern."},
        {51, "You have poor problem-solving abilities."},
        {100, "You have poor problem-solving abilities."},
        {101, "You've made progress..."},
        {150, "You've made progress..."},
        {151, "You're getting the hang of this game."},
        {200, "You're getting the hang of this game."},
        {201, "Hey, you monkeys are smarter than I thought!"},
        {300, "Hey, you monkeys are smarter than I thought!"},
        {301, "Great score!  You have the I.Q. of 8000 P.E. teachers!"},
        {400, "Great score!  You have the I.Q. of 8000 P.E. teachers!"},
        {401, "Ultra-high score.  (You can't get a better ranking without cheating!)"},
        {500, "Ultra-high score.  (You can't get a better ranking without cheating!)"},
        {501, "Cheater!  You've played before, haven't you?"},
        {1000, "Cheater!  You've played before, haven't you?"},
        {1001, nullptr},
        {-32768, nullptr},
        {32767, nullptr},
    };
    for (const Band& b : bands) {
        SCOPED_TRACE(b.score);
        console.ForgetOutput();
        ReportScore(b.score);
        // The wording does not change for a single point: a score of 1 reads "1 points".
        Lines expected{"You have " + std::to_string(b.score) + " points."};
        if (b.verdict != nullptr) expected.push_back(b.verdict);
        EXPECT_EQ(console.OutputLines(), expected);
    }
}

// The eight background bars and the blank row, all without a line end.
std::string BackgroundBars() {
    const char* const labels[] = {"1) Black", "2) Blue", "3) Green", "4) Cyan",
                                  "5) Red", "6) Magenta", "7) Brown", "8) Gray"};
    std::string bars;
    for (const char* label : labels) {
        std::string row = label;
        // Each label is padded to the full 80 columns, so the eight bars and the blank row make
        // one line of 720 characters, and the question that follows is joined to it.
        bars += row + std::string(80 - row.size(), ' ');
    }
    return bars + std::string(80, ' ');
}

// The right column starts 44 characters in, and its number is eight higher than the one on its
// left. " 9)" has a leading blank to line up with the two-digit numbers below it.
Lines TextColourTable() {
    const char* const left[] = {"1) Black", "2) Blue", "3) Green", "4) Cyan",
                                "5) Red", "6) Magenta", "7) Brown", "8) Gray"};
    const char* const right[] = {" 9) Dark Gray", "10) Bright Blue", "11) Bright Green",
                                 "12) Bright Cyan", "13) Bright Red", "14) Bright Magenta",
                                 "15) Yellow", "16) White"};
    Lines table;
    for (int k = 0; k < 8; ++k) {
        std::string cell = left[k];
        table.push_back(cell + std::string(44 - cell.size(), ' ') + right[k]);
    }
    return table;
}

// The menu counts from 1 and the console's colours from 0, so "16" is stored as 15 and "2" as 1.
TEST_F(ShellTest, ColoursAreChosenByNumbersOneHigher) {
    // Thirteen lines are the blank one, the bars with the first question, a blank, the eight table
    // rows, a blank and the second question.
    EXPECT_EQ(Say("colors", {"1", "16"}).size(), 13u);
    EXPECT_EQ(console.Background, 0);
    EXPECT_EQ(console.TextColour, 15);

    Lines expected{"", BackgroundBars() + "Select a background color>2", ""};
    for (const std::string& line : TextColourTable()) expected.push_back(line);
    expected.push_back("");
    expected.push_back("Select a text color>10");
    EXPECT_EQ(Say("colors", {"2", "10"}), expected);
    EXPECT_EQ(console.Background, 1);
    EXPECT_EQ(console.TextColour, 9);

    // The last background and the first text colour check the remaining ends of both ranges.
    Say("colors", {"8", "1"});
    EXPECT_EQ(console.Background, 7);
    EXPECT_EQ(console.TextColour, 0);
    EXPECT_EQ(Score, 10);
}

TEST_F(ShellTest, ColourAnswersOutOfRangeAskAgain) {
    // Blanks around a number are allowed: " 2 " is blue.
    Lines output = Say("colors", {"0", "9", "blue", "", "2x", " 2 ", "2", "17", "0", "-3", "10"});
    // The first question takes six answers and the second five: 1 + 6 + 1 + 8 + 1 + 5 = 22 lines.
    // The test stops here if the count is off, since the lines are then picked out by position.
    ASSERT_EQ(output.size(), 22u);
    EXPECT_EQ(output[1], BackgroundBars() + "Select a background color>0");
    // The bars are drawn once; every further try repeats the bare question. "9" is refused here
    // although it is a valid text colour.
    const Lines background(output.begin() + 2, output.begin() + 7);
    EXPECT_EQ(background, (Lines{"Select a background color>9", "Select a background color>blue",
                                 "Select a background color>", "Select a background color>2x",
                                 "Select a background color> 2 "}));
    EXPECT_EQ(output[7], "");
    // "2" lies within the range for text but is asked again, because blue was just chosen as the
    // background and the text would be invisible on it.
    const Lines text(output.begin() + 17, output.end());
    EXPECT_EQ(text, (Lines{"Select a text color>2", "Select a text color>17",
                           "Select a text color>0", "Select a text color>-3",
                           "Select a text color>10"}));
    EXPECT_EQ(console.Background, 1);
    EXPECT_EQ(console.TextColour, 9);
}

TEST_F(ShellTest, RestoreMenuRefusesKeysOutsideTheList) {
    // The saved games are numbered from 1, so the names go into entries 1 to 3. An empty name
    // keeps its number in the list, and the 30-character one must appear uncut.
    SaveCount = 3;
    CopyText(SaveNames[1], SaveNameLength, "before the airlock");
    CopyText(SaveNames[2], SaveNameLength, "");
    CopyText(SaveNames[3], SaveNameLength, "abcdefghijklmnopqrstuvwxyz0123");
    const Lines list{"", "1) before the airlock", "2) ", "3) abcdefghijklmnopqrstuvwxyz0123", "",
                     "c) cancel", ""};
    struct KeyCase {
        const char* key;
        const char* answer;     // nullptr: nothing after the key
    };
    // "4" and "0" lie just outside the three positions. A wrong key, a capital "C" and an empty
    // answer included, ends the command with the message instead of repeating the question.
    const KeyCase keys[] = {{"4", "Illegal load value."}, {"0", "Illegal load value."},
                            {"c", nullptr}, {"C", "Illegal load value."},
                            {"", "Illegal load value."}};
    for (const KeyCase& k : keys) {
        SCOPED_TRACE(k.key);
        Lines expected = list;
        expected.push_back(std::string("Restore from which position? ") + k.key);
        if (k.answer != nullptr) expected.push_back(k.answer);
        EXPECT_EQ(Say("restore", {k.key}), expected);
        EXPECT_EQ(console.NextInput, console.Input.size());
    }
    EXPECT_EQ(Score, 10);
    EXPECT_EQ(CurrentRoom, Rooms::Store);
}

// Keys other than lower-case "s" and "r" act like a cancel and leave just a blank line, where the
// restore menu would call them illegal.
TEST_F(ShellTest, SaveMenuKeysThatChooseNothing) {
    const Lines menu{"", "s) save new game", "r) replace existing game", "c) cancel", ""};
    const char* const keys[] = {"S", "R", "x", "", "c"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        Lines expected = menu;
        expected.push_back(std::string("Which would you like? ") + key);
        expected.push_back("");
        EXPECT_EQ(Say("save", {key}), expected);
        EXPECT_EQ(SaveCount, 0);
    }

    // With no saved game, "r" lists nothing and every key but "c" is illegal.
    Lines expected = menu;
    for (const char* line : {"Which would you like? r", "", "", "c) cancel", "",
                             "Save over which file? 1", "Illegal save value."})
        expected.push_back(line);
    EXPECT_EQ(Say("save", {"r", "1"}), expected);
    // A cancel writes nothing after the question, so the question with its echoed key is the last
    // line.
    EXPECT_EQ(Say("save", {"r", "c"}).back(), "Save over which file? c");
    EXPECT_EQ(SaveCount, 0);
}

// With nine games saved the menu drops its "s" line, yet the key is still understood and leads to
// the replacement list.
TEST_F(ShellTest, NineSavedGamesOfferNoNewSave) {
    SaveCount = 9;
    for (int i = 1; i <= 9; ++i) CopyText(SaveNames[i], SaveNameLength, "slot");
    // "s" is told so and goes straight on to the replace's question.
    Lines expected{"", "r) replace existing game", "c) cancel", "", "Which would you like? s", "",
                   "All nine positions are in use: replace one of them instead.", ""};
    for (int i = 1; i <= 9; ++i) expected.push_back(std::to_string(i) + ") slot");
    for (const char* line : {"", "c) cancel", "", "Save over which file? c"}) expected.push_back(line);
    EXPECT_EQ(Say("save", {"s", "c"}), expected);
    EXPECT_EQ(SaveCount, 9);
    // Two keys were enough: after "s" the menu is not asked a second time.
    EXPECT_EQ(console.NextInput, console.Input.size());
    Lines output = Say("save", {"r", "0"});
    EXPECT_EQ(output.back(), "Illegal save value.");
    // Counted from the end: the message, the question, a blank, the cancel line, a blank, then the
    // ninth name. The whole list is therefore shown before "0" is refused.
    EXPECT_EQ(output[output.size() - 6], "9) slot");
}

}  // namespace
