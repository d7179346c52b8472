// The verbs that answer with a fixed line chosen by the object named, and the few of them
// that end the game, move the player or hand the command on.
#include "tests/Harness.h"

#include "parser/ParseCommand.h"
#include "actions/Verbs.h"
#include "places/Movement.h"

#include <cstring>
#include <vector>

namespace {

// One row of a verb's answers: every object in ids (0 for none) gets lines.
struct AnswerRow {
    // The word exactly as it is handed to Dispatch. Synonyms such as "wake" and "awaken" need rows
    // of their own, since one row tries one word.
    const char* verb;
    // The ids are tried one at a time as separate commands: {0, Other} is the bare verb followed
    // by the verb with object 36, never both objects together.
    std::vector<int> ids;
    // The complete output, one element per printed line. The comparison is for equality, so an
    // extra line fails as surely as a changed word.
    Lines lines;
};

// Object 36 has no rule of its own in any of these verbs: it stands for "any other".
constexpr int Other = 36;

// Expect serves the plain answers, where the game goes on, the room stays the same and the score
// drops by one. Verbs that break one of those conditions have tests of their own, which set up and
// check the state themselves.
class FixedResponsesTest : public GameTest {
protected:
    // The base set-up runs first, so the score of 100 is what remains when a test starts. Tests
    // that call Dispatch without setting Score rely on it when they expect 99.
    void SetUp() override {
        GameTest::SetUp();
        Score = 100;
    }

    // Each row's answer for each of its objects, at the command's one point and no other change.
    void Expect(const std::vector<AnswerRow>& rows) {
        for (const AnswerRow& row : rows) {
            for (int id : row.ids) {
                SCOPED_TRACE(testing::Message() << row.verb << " " << id);
                // The score goes back to 100 before every command. Without this the second one
                // would end at 98 and fail the check for 99, though its answer was right.
                Score = 100;
                EXPECT_EQ(Dispatch(row.verb, id), row.lines);
                EXPECT_EQ(Score, 99);
                // Playing is not set again between commands, so one row that ended the game would
                // make all the later ones fail too. Such verbs must stay out of these tables.
                EXPECT_TRUE(Playing);
                // The room is not restored either. A test has to call Expect while the player is
                // still in Rooms::Store, before it moves him anywhere.
                EXPECT_EQ(CurrentRoom, Rooms::Store);
            }
        }
    }
};

// Id 0 tries the verb alone. Where the bare verb and the object differ, as with "wake", there are
// separate rows. The "spit" row leaves out 15 and 23, because those two end the game and cost more
// than one point.
TEST_F(FixedResponsesTest, VerbsThatAlsoAnswerWithoutAnObject) {
    Expect({
        {"bury", {0, Other}, {"To bury something, you must put it in a hole and fill in the hole."}},
        {"awaken", {0}, {"Asleep on the job, eh?"}},
        {"wake", {0}, {"Asleep on the job, eh?"}},
        {"wake", {153},
         {"Cat needs several naps a day to conserve strength for his main evening snooze."}},
        {"awaken", {8, Other}, {"That doesn't seem to be necessary."}},
        {"develop", {0, 183}, {"Please give a step by step explanation."}},
        {"knock", {0, 164}, {"Knock, knock."}},
        {"listen", {0, Other}, {"You hear nothing of interest."}},
        {"sell", {0, Other}, {"You must first talk to an interested party."}},
        {"buy", {0, 12}, {"You must first talk to an interested party."}},
        {"stand", {0, 209}, {"You are standing."}},
        {"steal", {0, 12}, {"It is not in your nature."}},
        {"spit", {0, 8, 19, Other}, {"That is a very uncouth thing to do."}},
        {"shoot", {0, 10}, {"You have no gun."}},
        {"sleep", {0, 123}, {"Is this game really that boring?"}},
        {"cheat", {0}, {"Cheating is strictly forbidden in this game."}},
        {"run", {0, Other}, {"You aren't in good enough shape."}},
        {"crawl", {0}, {"You would look silly."}},
        {"undrink", {0, 113}, {"You have no idea how to do such a thing."}},
        {"write", {0, Other}, {"\"It was a dark and stormy night...\""}},
        {"wash", {0, 48}, {"A little dirt never hurt anyone!"}},
    });
}

// The insult's wording is not written down here. The first "yell" supplies it, and the other
// commands must repeat it exactly, so the text can be changed without touching this test as long
// as it keeps its quotes and its length.
TEST_F(FixedResponsesTest, TheInsultIsOneQuotedLineWhoeverHearsIt) {
    const Lines insult = Dispatch("yell", 0);
    // This has to be an ASSERT: with no output, insult[0] below would read past the end of an
    // empty list.
    ASSERT_EQ(insult.size(), 1u);
    EXPECT_EQ(insult[0].front(), '"');
    EXPECT_EQ(insult[0].back(), '"');
    EXPECT_LT(insult[0].size(), 80u);
    // Expect sets the score again itself, so the point already spent on the first "yell" does no
    // harm.
    Expect({{"yell", {153, Other}, insult}, {"insult", {0, 201}, insult}});
}

// Synonyms share the objects out between them: "kick" and "hit", or "fix" and "repair", are tried
// on different ids, so a new special case should go under one of the words. Objects 16, 22 and 79
// are not listed for "cross" and "descend", since they move the player and Expect demands an
// unchanged room.
TEST_F(FixedResponsesTest, VerbsThatNeedAnObject) {
    Expect({
        {"attack", {Other, 10, 153}, {"You've been watching too much American television lately."}},
        {"kill", {71}, {"You've been watching too much American television lately."}},
        {"climb", {215, 216},
         {"    You find youself high in the trees, where you find nothing of interest.",
          "As you climb back down, Cat sneers, \"How typical of a monkey!\""}},
        {"climb", {Other, 187}, {"It gets you nowhere."}},
        {"cross", {Other, 217}, {"Please to be saying that differently."}},
        {"cut", {Other}, {"Please, don't be so destructive!"}},
        {"break", {137}, {"Please, don't be so destructive!"}},
        {"destroy", {8}, {"Please, don't be so destructive!"}},
        {"descend", {Other, 7}, {"There's nowhere to go from here but up."}},
        {"do", {71, 207}, {"You are obsessed with sex."}},
        {"do", {43}, {"You put in a few pieces, then grow bored."}},
        {"do", {Other}, {"What exactly do you want to do to it?"}},
        {"empty", {193, Other}, {"That won't help you at all."}},
        {"fix", {27}, {"It's a little late for that..."}},
        {"repair", {43}, {"But it's supposed to be in pieces!"}},
        {"fix", {78}, {"The dispensers can only be repaired by qualified technicians."}},
        {"fix", {137, 173}, {"It is beyond your ability."}},
        {"repair", {Other, 38}, {"It doesn't need to be repaired."}},
        {"hide", {27}, {"Where do you want to hide the cat?"}},
        {"conceal", {Other}, {"This game is more serious than hide and seek!"}},
        {"kick", {8}, {"Are you a masochist?"}},
        {"hit", {10}, {"The rat deftly doges your blow."}},
        {"kick", {11, 17, 20, 30, 63, 201}, {"You would like to, but restrain yourself."}},
        {"hit", {65, 66, 70, 87, 88, 89, 107, 153, 192, 207, 210}, {"You have no reason to."}},
        {"kick", {27, 71}, {"You couldn't do that to save your life."}},
        {"kick", {Other, 15, 39}, {"\"Ouch!\"  You seem to have hurt yourself more than it."}},
        {"kiss", {8}, {"You don't need this game to do that!"}},
        {"screw", {10}, {"Well, it is better looking than some of your dates have been..."}},
        {"fuck", {71}, {"There are other things to be done first."}},
        {"kiss", {207}, {"Isn't that getting a little desperate?"}},
        {"kiss", {Other, 153}, {"Let's try something more productive, shall we?"}},
        {"light", {148, Other}, {"You have nothing to start a fire with."}},
        {"burn", {183}, {"You have nothing to start a fire with."}},
    });
}

// Object 183 wins wherever it stands: 84 loaded into 183 gets the film's answer, and so does 183
// loaded in 84. Object 84 is considered only when 183 is in neither place, as in 117 into 84. With
// neither of them, as in 116 with 36, the command makes no sense.
TEST_F(FixedResponsesTest, LoadLooksForTheFilmThenTheSlideInEitherPlace) {
    const struct {
        // The direct object comes first and 0 means none, for objects and preposition alike.
        int direct, indirect, preposition;
        const char* answer;
    } cases[] = {
        {183, 0, 0, "The film has yet to be developed."},
        {116, 183, PrepInto, "The film has yet to be developed."},
        {84, 183, PrepInto, "The film has yet to be developed."},
        {183, 84, PrepIn, "The film has yet to be developed."},
        {84, 0, 0, "You must do that step by step."},
        {117, 84, PrepInto, "You must do that step by step."},
        {116, 0, 0, "That does not make sense."},
        {116, 36, PrepWith, "That does not make sense."},
    };
    for (const auto& c : cases) {
        // The trace prints the indirect object first, so the row that begins 84, 183 is reported
        // as "183 84".
        SCOPED_TRACE(testing::Message() << c.indirect << " " << c.direct);
        EXPECT_EQ(Dispatch("load", c.direct, c.indirect, c.preposition), (Lines{c.answer}));
    }
}

TEST_F(FixedResponsesTest, SpittingAtPeopleInTheStreetGetsThePlayerArrested) {
    for (int person : {15, 23}) {
        SCOPED_TRACE(person);
        Score = 100;
        // The first arrest clears Playing. It must be true again before the second person, or the
        // check below would pass without that command having done anything.
        Playing = true;
        EXPECT_EQ(Dispatch("spit", person),
                  (Lines{"That is illegal.  The police come and arrest you."}));
        EXPECT_FALSE(Playing);
        // One point goes for the command and ten more for the arrest: 100 - 1 - 10 = 89.
        EXPECT_EQ(Score, 89);
    }
}

// Unlike the arrest, this ending takes no further points: the 100 from SetUp becomes 99. The
// synonym "kill" is then checked for its answer and for ending the game, but not for its score.
TEST_F(FixedResponsesTest, AttackingHimselfKillsThePlayerAtTheCommandsCostOnly) {
    EXPECT_EQ(Dispatch("attack", Player), (Lines{"Alright.  You are dead."}));
    EXPECT_FALSE(Playing);
    EXPECT_EQ(Score, 99);
    // Without this the second command would find the game already over, and the last check would
    // prove nothing.
    Playing = true;
    EXPECT_EQ(Dispatch("kill", Player), (Lines{"Alright.  You are dead."}));
    EXPECT_FALSE(Playing);
}

// The output and the room of one step taken directly, from the state as it stands.
struct Step {
    Lines output;
    int room;
};

// MovePlayer is called directly first, and what it prints and where it leads become the expected
// result. The verb must then match that from the same starting room, so no room description is
// spelled out in the checks.
TEST_F(FixedResponsesTest, CrossingTheRoadWalksWestAndDescendingWalksEast) {
    SetRoom(Rooms::DeadCrewDeck, "Kerbside", {"Traffic hurtles past."});
    SetRoom(Rooms::MessHall, "Far pavement", {"A quieter stretch of pavement."});
    SetRoom(Rooms::Chapel, "Below", {"The bottom of a ladder."});
    // The two exits lead to different rooms with different texts, so a verb that walked the wrong
    // way would fail on both the output and the room.
    RoomExits[Rooms::DeadCrewDeck][West] = Rooms::MessHall;
    RoomExits[Rooms::DeadCrewDeck][East] = Rooms::Chapel;
    const struct {
        const char* verb;
        int object;
        int direction;
    } cases[] = {{"cross", 16, West}, {"cross", 22, West}, {"descend", 79, East}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verb << " " << c.object);
        CurrentRoom = Rooms::DeadCrewDeck;
        // Whatever was printed before is dropped, so that the lines collected after the step
        // belong to that step alone.
        console.ForgetOutput();
        MovePlayer(c.direction);
        // The result is copied now because the second walk overwrites CurrentRoom and prints
        // output of its own.
        const Step direct = {console.OutputLines(), CurrentRoom};
        EXPECT_NE(direct.room, 12);

        // The direct step has moved the player, so he is put back, or the verb would start from
        // the far side. The score is set here too, which keeps anything the direct step did to it
        // out of the count.
        CurrentRoom = Rooms::DeadCrewDeck;
        Score = 100;
        EXPECT_EQ(Dispatch(c.verb, c.object), direct.output);
        EXPECT_EQ(CurrentRoom, direct.room);
        EXPECT_EQ(Score, 99);
    }
}

TEST_F(FixedResponsesTest, HidingAThingInAPlaceIsPuttingItThere) {
    // The same command, carried out once as "hide" and once as "put" from the same state,
    // must print the same and leave the same tables.
    const struct {
        // The cases cover four prepositions, since "hide" has to pass on the one it was given
        // along with both objects.
        int direct, indirect, preposition;
    } cases[] = {{45, 46, PrepIn}, {91, 46, PrepOn}, {35, 27, PrepUnder}, {45, 46, PrepWith}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.indirect << " " << c.preposition << " " << c.direct);
        // Both runs must begin alike, so everything a case can move is placed anew here. A new
        // case that uses another object needs that object added, or "hide" would start from
        // wherever "put" had left it.
        auto reset = [&] {
            CurrentRoom = Rooms::Street;
            Score = 100;
            Place(PetCat, "cat", Carried, TypeThing);
            Place(Jacket, "jacket", Worn, TypeThing);
            Place(FishTank, "tank", Rooms::Street, TypeOpenContainer);
            Place(MechanicalFish, "fish", Carried, TypeThing);
            Place(CaptainsDesk, "desk", Rooms::Street, TypeSeat);
        };
        reset();
        const Lines put = Dispatch("put", c.direct, c.indirect, c.preposition);
        // Score is a global that the next reset overwrites, so the result of "put" has to be
        // copied first. The same goes for the two tables.
        const int16_t scoreAfterPut = Score;
        // The copies are made and compared as raw bytes, with sizes taken from these arrays. Their
        // element types and lengths must therefore match ObjectLocation and ObjectType.
        int16_t locations[ObjectCount + 1];
        uint8_t types[ObjectCount + 1];
        std::memcpy(locations, ObjectLocation, sizeof locations);
        std::memcpy(types, ObjectType, sizeof types);

        reset();
        EXPECT_EQ(Dispatch("hide", c.direct, c.indirect, c.preposition), put);
        EXPECT_EQ(Score, scoreAfterPut);
        // The whole table is compared, not just the objects named, so a side effect on some
        // unrelated object is noticed as well.
        EXPECT_EQ(std::memcmp(locations, ObjectLocation, sizeof locations), 0);
        EXPECT_EQ(std::memcmp(types, ObjectType, sizeof types), 0);
    }
}

// Both a preposition and an indirect object are needed before "hide" acts as "put". The first
// command has only the preposition, the second only the object, and each gets its fixed answer.
TEST_F(FixedResponsesTest, HideWithAPrepositionButNoThingIsNotPut) {
    EXPECT_EQ(Dispatch("hide", PetCat, 0, PrepTo), (Lines{"Where do you want to hide the cat?"}));
    // The verb still reads "hide", which shows the command was not renamed on the way.
    // EXPECT_STREQ compares the characters; EXPECT_EQ could compare mere addresses.
    EXPECT_STREQ(Verb, "hide");
    EXPECT_EQ(Dispatch("conceal", FishTank, MechanicalFish, 0),
              (Lines{"This game is more serious than hide and seek!"}));
}

// ---------------------------------------------------------------- the second group

TEST_F(FixedResponsesTest, PawningDependsOnlyOnBeingInThePawnShop) {
    // This must come before the loop, because Expect requires the player to be in Rooms::Store.
    Expect({{"pawn", {Other, 8, 157}, {"You should visit a pawn shoppe."}}});
    for (int id : {Other, 157}) {
        CurrentRoom = Rooms::PawnShop;
        // The two adjacent literals join into one string, so a single line of output is expected.
        EXPECT_EQ(Dispatch("pawn", id),
                  (Lines{"The man looks at you much like the French often look at American "
                         "tourists."}));
    }
}

// "pilot" and "fly" merely give advice for object 143: Expect would fail if they moved the player.
// Object 52 is left out of "play" because its answer is a longer passage, checked by its shape
// further down.
TEST_F(FixedResponsesTest, PetPilotPlayAnswers) {
    Expect({
        {"pet", {10}, {"He's not domesticated."}},
        {"pet", {27}, {"She purrs contentedly."}},
        {"pet", {71}, {"Not on a first date!"}},
        {"pet", {153}, {"Cat has evolved past such things."}},
        {"pet", {Other, 8, 207}, {"Do you have some neurosis we haven't discussed?"}},
        {"pilot", {143}, {"To do that, you need to use the instrument panel."}},
        {"fly", {143}, {"To do that, you need to use the instrument panel."}},
        {"fly", {130, 185, Other}, {"I don't understand what you mean."}},
        {"play", {8}, {"You do not need a computer to do that."}},
        {"play", {27}, {"The cat is not interested."}},
        {"play", {158},
         {"You hold the yo-yo string down and bat the string, yelling \"Get that string!\""}},
        {"play", {Other, 153, 31}, {"This is no time for fooling around!"}},
    });
}

// Report is not in this table. Its text comes from a block that has to be filled first, so it has
// its own test.
TEST_F(FixedResponsesTest, ReadAnswers) {
    Expect({
        {"read", {29}, {"\"Reminder- no animals allowed onboard corps starships.\""}},
        {"read", {60}, {"\"WARNING: Always close inner doors before opening airlock.\""}},
        {"read", {90}, {"It is dreadfully dull."}},
        {"read", {100}, {"It reads, \"Turbolift: Deck 16.\""}},
        {"read", {122}, {"Like anyone actually reads the articles!"}},
        {"read", {149}, {"Strangely enough, it constains no words, only blank, odorous pages."}},
        {"read", {189}, {"It reads, \"Nodnol,\" and below that \"selim 03.\""}},
        {"read", {Other, 8, 98},
         {"It's hard to read something that doesn't have letters on it."}},
    });
}

// An object with its own answer elsewhere need not have one here: 10 and 27 are special to "pet"
// and 207 to "kiss", yet all three fall through to the general line. Objects 64 and 149 are
// checked below.
TEST_F(FixedResponsesTest, SmellAnswers) {
    Expect({
        {"smell", {8}, {"Not too bad, apart from your feet."}},
        {"smell", {11, 15, 19, 20, 30, 66, 70, 71, 88, 89, 153, 192, 201, 210},
         {"That's rather rude!"}},
        {"smell", {26}, {"Why?"}},
        {"smell", {56}, {"They smell quite good, and you grow rather hungry."}},
        {"smell", {112}, {"It still smells relatively fresh."}},
        {"smell", {119}, {"It smells of antiseptic."}},
        {"smell", {200}, {"It smells like normal tobacco smoke."}},
        {"smell", {Other, 10, 27, 207}, {"There is no particular odor."}},
    });
}

// These passages are held to a shape, not to a wording: the number of lines, an indented opening
// when there are several, no blank lines, and fewer than 80 characters each. The text can be
// edited freely within that.
TEST_F(FixedResponsesTest, TheSockTheGuitarAndTheHolyBookHaveTheirOwnPassages) {
    const struct {
        const char* verb;
        int id;
        size_t lines;
    } cases[] = {{"smell", 64, 1}, {"smell", 149, 3}, {"play", 52, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verb << " " << c.id);
        const Lines passage = Dispatch(c.verb, c.id);
        ASSERT_EQ(passage.size(), c.lines);
        if (c.lines > 1) {
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means the line begins with four spaces.
            EXPECT_EQ(passage[0].rfind("    ", 0), 0u);
        }
        for (const std::string& line : passage) {
            EXPECT_FALSE(line.empty());
            EXPECT_LT(line.size(), 80u) << line;
        }
        EXPECT_EQ(Score, 99);
        // The next passage needs a fresh 100. The first one uses the score left by SetUp.
        Score = 100;
    }
}

// The stored name goes into the answer unaltered, capitals and hyphen included: "Grub-Paste" gives
// "Hmm...Tastes like Grub-Paste." The names must be placed before Expect runs. The last row
// expects a fixed line with no name in it.
TEST_F(FixedResponsesTest, TasteNamesTheObjectAsStored) {
    Place(Other, "Grub-Paste", Rooms::Store, TypeThing);
    Place(Ashes, "ashes", Carried, TypeThing);
    Place(Player, "me", Carried, TypeHidden);
    Expect({
        {"taste", {Other}, {"Hmm...Tastes like Grub-Paste."}},
        {"taste", {8}, {"Hmm...Tastes like me."}},
        {"taste", {83}, {"You don't recognize the flavour."}},
    });
}

TEST_F(FixedResponsesTest, ThrowingAnythingAnywhereGetsOneLine) {
    // Two indirect objects with three prepositions make six commands, including incomplete ones
    // such as a preposition with no object after it.
    for (int indirect : {0, 158}) {
        // A braced list in a range for needs a single element type, and int{...} makes the
        // prepositions agree with the plain 0.
        for (int preposition : {0, int{PrepTo}, int{PrepInto}}) {
            SCOPED_TRACE(testing::Message() << indirect << " " << preposition);
            EXPECT_EQ(Dispatch("throw", Cat, indirect, preposition),
                      (Lines{"Please, you might break something!"}));
        }
    }
}

// The objects are split between the two synonyms. Object 63 shares an answer with 11 and 201 under
// "kick", but here it gets the general line, so the groups of one verb cannot be reused for
// another.
TEST_F(FixedResponsesTest, TouchAnswers) {
    Expect({
        {"touch", {8, 10, 71, 153, 207}, {"No!  I refuse!"}},
        {"feel", {11, 15, 19, 20, 30, 66, 70, 88, 89, 192, 201, 210}, {"\"Back off, buddy!\""}},
        {"touch", {27, 41, 123, 169, 176, 177}, {"It feels soft."}},
        {"feel", {Other, 63, 178}, {"It feels as you would expect it to."}},
    });
}

// InstrumentPanel is absent because using it changes an exit and prints a passage, which Expect
// would not check properly.
TEST_F(FixedResponsesTest, UseAnswers) {
    Expect({
        {"use", {9}, {"You don't really care for toast, you only bought it as a novelty."}},
        {"operate", {31}, {"Please, only play one computer game at a time!"}},
        {"use", {48, 105, 134}, {"Washing is fundamentally against your nature."}},
        {"operate", {68, 69, 80, 85}, {"You aren't adequately trained."}},
        {"use", {71}, {"She means more to you than that."}},
        {"use", {124}, {"But you aren't sick!"}},
        {"use", {165}, {"Knock knock!  (Everyone's dead, remember?)"}},
        {"use", {Other, 82, 142}, {"How do you want to use it?"}},
    });
}

TEST_F(FixedResponsesTest, ReadingTheReportPrintsItsPassageAndNothingElse) {
    // Three lines are stored and two are expected: the line holding a lone "." is not printed.
    SetBlock(Blocks::IncidentReport, {"    CONFIDENTIAL: crewman assessment.", ".", "Shows no aptitude for anything."});
    EXPECT_EQ(Dispatch("read", Report),
              (Lines{"    CONFIDENTIAL: crewman assessment.", "Shows no aptitude for anything."}));
    EXPECT_EQ(Score, 99);
}

TEST_F(FixedResponsesTest, UsingTheInstrumentPanelFliesTheShuttle) {
    for (const char* verb : {"use", "operate"}) {
        SCOPED_TRACE(verb);
        RoomExits[Rooms::Shuttle][South] = 0;   // drifting in space: the panel turns back to the ship
        console.ForgetOutput();
        // As with the walks, the direct call supplies the expected output, and the typed verb is
        // then compared with it.
        UseInstrumentPanel();
        const Lines flight = console.OutputLines();
        // Stops the test before flight[0] is read from an empty list.
        ASSERT_FALSE(flight.empty());
        EXPECT_EQ(flight[0], "    You operate the controls, and clumsily Nightjar responds...");

        // The exit is cleared again so that both flights start from the same state. It also means
        // the docking bay found afterwards was set by the typed command and is not left over from
        // the direct call.
        RoomExits[Rooms::Shuttle][South] = 0;
        Score = 100;
        EXPECT_EQ(Dispatch(verb, InstrumentPanel), flight);
        EXPECT_EQ(RoomExits[Rooms::Shuttle][South], Rooms::DockingBay);
        EXPECT_EQ(Score, 99);
    }
}

}  // namespace
