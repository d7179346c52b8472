// The verbs that answer with a fixed line chosen by the object named, and the few of them
// that end the game, move the player or hand the command on.
#include "tests/support/Harness.h"

#include "parser/ParseCommand.h"
#include "actions/Verbs.h"
#include "places/Movement.h"

#include <cstring>
#include <vector>

namespace {

// One row of a verb's answers: every object in ids (0 for none) gets lines.
struct AnswerRow {
    const char* verb;
    // Each id is a command of its own: the bury row with {0, Other} dispatches bury twice, once
    // without an object and once with the widget, and wants the same lines both times.
    std::vector<int> ids;
    Lines lines;
};

// The harness's widget has no rule of its own in any of these verbs: it stands for "any other".
constexpr int Other = Widget;

class FixedResponsesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Score = 100;
    }

    // Each row's answer for each of its objects, at the command's one point and no other change.
    void Expect(const std::vector<AnswerRow>& rows) {
        for (const AnswerRow& row : rows) {
            for (int id : row.ids) {
                SCOPED_TRACE(testing::Message() << row.verb << " " << id);
                // Put back before each command, so that one point off reads 99 and the costs don't
                // add up along the rows.
                Score = 100;
                EXPECT_EQ(Dispatch(row.verb, id), row.lines);
                EXPECT_EQ(Score, 99);
                EXPECT_TRUE(Playing);
                // The player must already be in the Store when Expect is called and must not be
                // moved, so a test set in another room has to dispatch its commands itself.
                EXPECT_EQ(CurrentRoom, Rooms::Store);
            }
        }
    }
};

// Object 0 is the verb given alone. Many rows want the same answer with and without an object;
// awaken and wake differ, as the bare verb gets the remark about sleeping on the job while a named
// object gets another answer.
TEST_F(FixedResponsesTest, VerbsThatAlsoAnswerWithoutAnObject) {
    Expect({
        {"bury", {0, Other}, {"To bury something, you must put it in a hole and fill in the hole."}},
        {"awaken", {0}, {"Asleep on the job, eh?"}},
        {"wake", {0}, {"Asleep on the job, eh?"}},
        {"wake", {Cat},
         {"Cat needs several naps a day to conserve strength for his main evening snooze."}},
        {"awaken", {Player, Other}, {"That doesn't seem to be necessary."}},
        {"develop", {0, Film}, {"Please give a step by step explanation."}},
        {"knock", {0, OakDoor}, {"Knock, knock."}},
        {"listen", {0, Other}, {"You hear nothing of interest."}},
        {"sell", {0, Other}, {"You must first talk to an interested party."}},
        {"buy", {0, Goods}, {"You must first talk to an interested party."}},
        {"stand", {0, Barstool}, {"You are standing."}},
        {"steal", {0, Goods}, {"It is not in your nature."}},
        {"spit", {0, Player, Crowd, Other}, {"That is a very uncouth thing to do."}},
        {"shoot", {0, Rat}, {"You have no gun."}},
        {"sleep", {0, HalvardsBed}, {"Is this game really that boring?"}},
        {"cheat", {0}, {"Cheating is strictly forbidden in this game."}},
        {"run", {0, Other}, {"You aren't in good enough shape."}},
        {"crawl", {0}, {"You would look silly."}},
        {"undrink", {0, Lager}, {"You have no idea how to do such a thing."}},
        {"write", {0, Other}, {"\"It was a dark and stormy night...\""}},
        {"wash", {0, QuartersSink}, {"A little dirt never hurt anyone!"}},
    });
}

TEST_F(FixedResponsesTest, TheInsultIsOneQuotedLineWhoeverHearsIt) {
    // The wording is left free: the first answer is taken as found, checked only for its quotes
    // and its length, and then serves as the expected answer for the four commands below.
    const Lines insult = Dispatch("yell", 0);
    ASSERT_EQ(insult.size(), 1u);
    EXPECT_EQ(insult[0].front(), '"');
    EXPECT_EQ(insult[0].back(), '"');
    EXPECT_LT(insult[0].size(), 80u);
    Expect({{"yell", {Cat, Other}, insult}, {"insult", {0, Shopkeeper}, insult}});
}

// The rows take turns with a verb's synonyms (attack and kill, kick and hit, fix and repair), so a
// pair is expected to answer alike though not every object is tried under both. Objects listed
// beside Other get the verb's general answer. Cat and PetCat are two different objects: hitting
// Cat gets "You have no reason to.", kicking PetCat another line.
TEST_F(FixedResponsesTest, VerbsThatNeedAnObject) {
    Expect({
        {"attack", {Other, Rat, Cat},
         {"You've been watching too much American television lately."}},
        {"kill", {Odile}, {"You've been watching too much American television lately."}},
        {"climb", {MeadowTrees, ChurchyardTrees},
         {"    You find youself high in the trees, where you find nothing of interest.",
          "As you climb back down, Cat sneers, \"How typical of a monkey!\""}},
        {"climb", {Other, Forest}, {"It gets you nowhere."}},
        {"cross", {Other, DirtPath}, {"Please to be saying that differently."}},
        {"cut", {Other}, {"Please, don't be so destructive!"}},
        {"break", {DeadViewscreenDeck}, {"Please, don't be so destructive!"}},
        {"destroy", {Player}, {"Please, don't be so destructive!"}},
        {"descend", {Other, DownWord}, {"There's nowhere to go from here but up."}},
        {"do", {Odile, Barmaid}, {"You are obsessed with sex."}},
        {"do", {JigsawPuzzle}, {"You put in a few pieces, then grow bored."}},
        {"do", {Other}, {"What exactly do you want to do to it?"}},
        {"empty", {FishermansPail, Other}, {"That won't help you at all."}},
        {"fix", {PetCat}, {"It's a little late for that..."}},
        {"repair", {JigsawPuzzle}, {"But it's supposed to be in pieces!"}},
        {"fix", {FoodDispenser}, {"The dispensers can only be repaired by qualified technicians."}},
        {"fix", {DeadViewscreenDeck, DeadViewscreenBridge}, {"It is beyond your ability."}},
        {"repair", {Other, ViewscreenArrivals}, {"It doesn't need to be repaired."}},
        {"hide", {PetCat}, {"Where do you want to hide the cat?"}},
        {"conceal", {Other}, {"This game is more serious than hide and seek!"}},
        {"kick", {Player}, {"Are you a masochist?"}},
        {"hit", {Rat}, {"The rat deftly doges your blow."}},
        {"kick", {Salesman, HelmetAddict, BlissFreak, Recruiter, Quell, Shopkeeper},
         {"You would like to, but restrain yourself."}},
        {"hit", {MabelQuarters, HurryingCrew, Guard, MabelDriveRoom, Captain, SecondCaptain,
                 MabelDockingBay, Cat, Fisherman, Barmaid, DrinkingMan},
         {"You have no reason to."}},
        {"kick", {PetCat, Odile}, {"You couldn't do that to save your life."}},
        {"kick", {Other, Pedestrian, MabelArrivals},
         {"\"Ouch!\"  You seem to have hurt yourself more than it."}},
        {"kiss", {Player}, {"You don't need this game to do that!"}},
        {"screw", {Rat}, {"Well, it is better looking than some of your dates have been..."}},
        {"fuck", {Odile}, {"There are other things to be done first."}},
        {"kiss", {Barmaid}, {"Isn't that getting a little desperate?"}},
        {"kiss", {Other, Cat}, {"Let's try something more productive, shall we?"}},
        {"light", {Candle, Other}, {"You have nothing to start a fire with."}},
        {"burn", {Film}, {"You have nothing to start a fire with."}},
    });
}

// The film is looked for first, as direct or indirect object, and only then the slide: {Slide,
// Film} and {Film, Slide} both answer for the film. With neither, the command makes no sense.
// Swapping the two searches would break just those two mixed cases.
TEST_F(FixedResponsesTest, LoadLooksForTheFilmThenTheSlideInEitherPlace) {
    const struct {
        // With a preposition, the thing handled is the indirect object and the place the direct
        // one: {Projector, Film, PrepInto} is film into projector. The trace below prints them in
        // that spoken order.
        int direct, indirect, preposition;
        const char* answer;
    } cases[] = {
        {Film, 0, 0, "The film has yet to be developed."},
        {Projector, Film, PrepInto, "The film has yet to be developed."},
        {Slide, Film, PrepInto, "The film has yet to be developed."},
        {Film, Slide, PrepIn, "The film has yet to be developed."},
        {Slide, 0, 0, "You must do that step by step."},
        {Carousel, Slide, PrepInto, "You must do that step by step."},
        {Projector, 0, 0, "That does not make sense."},
        {Projector, ArrivalDoors, PrepWith, "That does not make sense."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.indirect << " " << c.direct);
        EXPECT_EQ(Dispatch("load", c.direct, c.indirect, c.preposition), (Lines{c.answer}));
    }
}

TEST_F(FixedResponsesTest, SpittingAtPeopleInTheStreetGetsThePlayerArrested) {
    for (int person : {Pedestrian, PedestrianFurtherOn}) {
        SCOPED_TRACE(person);
        Score = 100;
        // The first arrest leaves Playing false; without setting it back, the second person would
        // pass the check below even if the spitting ended nothing.
        Playing = true;
        EXPECT_EQ(Dispatch("spit", person),
                  (Lines{"That is illegal.  The police come and arrest you."}));
        EXPECT_FALSE(Playing);
        // 100 less the command's one point and ten for the arrest.
        EXPECT_EQ(Score, 89);
    }
}

TEST_F(FixedResponsesTest, AttackingHimselfKillsThePlayerAtTheCommandsCostOnly) {
    EXPECT_EQ(Dispatch("attack", Player), (Lines{"Alright.  You are dead."}));
    EXPECT_FALSE(Playing);
    // Only the command's point is lost, unlike the arrest above, which leaves 89.
    EXPECT_EQ(Score, 99);
    // Set back so that the last check proves kill ended the game and is not a leftover from
    // attack.
    Playing = true;
    EXPECT_EQ(Dispatch("kill", Player), (Lines{"Alright.  You are dead."}));
    EXPECT_FALSE(Playing);
}

// The output and the room of one step taken directly, from the state as it stands.
struct Step {
    Lines output;
    int room;
};

// The expected output is not written out: the step is first taken with MovePlayer, and the verb
// must then print the same and arrive in the same room. The two exits lead to different rooms, so
// a verb that walked the wrong way would be noticed.
TEST_F(FixedResponsesTest, CrossingTheRoadWalksWestAndDescendingWalksEast) {
    SetRoom(Rooms::DeadCrewDeck, "Kerbside", {"Traffic hurtles past."});
    SetRoom(Rooms::MessHall, "Far pavement", {"A quieter stretch of pavement."});
    SetRoom(Rooms::Chapel, "Below", {"The bottom of a ladder."});
    RoomExits[Rooms::DeadCrewDeck][West] = Rooms::MessHall;
    RoomExits[Rooms::DeadCrewDeck][East] = Rooms::Chapel;
    const struct {
        const char* verb;
        int object;
        int direction;
    } cases[] = {{"cross", Road, West}, {"cross", RoadFurtherOn, West}, {"descend", WayDown, East}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verb << " " << c.object);
        CurrentRoom = Rooms::DeadCrewDeck;
        console.ForgetOutput();
        MovePlayer(c.direction);
        const Step direct = {console.OutputLines(), CurrentRoom};
        // Without this, a blocked walk and a verb that is blocked alike would agree, and the case
        // would prove nothing.
        EXPECT_NE(direct.room, Rooms::DeadCrewDeck);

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
        // As in the load cases, direct is the place and indirect the thing: the first case is the
        // mechanical fish in the fish tank. The last one shows that the command is handed on even
        // for a preposition that names no place.
        int direct, indirect, preposition;
    } cases[] = {{FishTank, MechanicalFish, PrepIn}, {CaptainsDesk, MechanicalFish, PrepOn},
                 {Jacket, PetCat, PrepUnder}, {FishTank, MechanicalFish, PrepWith}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.indirect << " " << c.preposition << " " << c.direct);
        // Puts back what the two runs share: the room, the score and five objects. If put came to
        // change anything else, it would have to be restored here too, or the runs would start
        // from different states.
        auto reset = [&] {
            CurrentRoom = Rooms::Street;
            Score = 100;
            PlaceShipped(PetCat, Carried);
            PlaceShipped(Jacket, Worn);
            PlaceShipped(FishTank, Rooms::Street);
            PlaceShipped(MechanicalFish, Carried, TypeThing);
            PlaceShipped(CaptainsDesk, Rooms::Street);
        };
        reset();
        const Lines put = Dispatch("put", c.direct, c.indirect, c.preposition);
        const int16_t scoreAfterPut = Score;
        // Slot 0 belongs to the id that means no object, hence one more than ObjectCount. The
        // element types have to match the game's tables, because memcpy and memcmp go by the size
        // of these copies.
        int16_t locations[ObjectCount + 1];
        uint8_t types[ObjectCount + 1];
        std::memcpy(locations, ObjectLocation, sizeof locations);
        std::memcpy(types, ObjectType, sizeof types);

        reset();
        EXPECT_EQ(Dispatch("hide", c.direct, c.indirect, c.preposition), put);
        EXPECT_EQ(Score, scoreAfterPut);
        // The whole table is compared, so a stray change to an object outside the command is
        // caught too.
        EXPECT_EQ(std::memcmp(locations, ObjectLocation, sizeof locations), 0);
        EXPECT_EQ(std::memcmp(types, ObjectType, sizeof types), 0);
    }
}

// Hide becomes put only when a preposition and a second object are both given. Here one of the two
// is missing each time: PrepTo without a thing, then the mechanical fish without a preposition,
// and hide's own answers come back.
TEST_F(FixedResponsesTest, HideWithAPrepositionButNoThingIsNotPut) {
    EXPECT_EQ(Dispatch("hide", PetCat, 0, PrepTo), (Lines{"Where do you want to hide the cat?"}));
    EXPECT_STREQ(Verb, "hide");
    EXPECT_EQ(Dispatch("conceal", FishTank, MechanicalFish, 0),
              (Lines{"This game is more serious than hide and seek!"}));
}

// ---------------------------------------------------------------- the second group

TEST_F(FixedResponsesTest, PawningDependsOnlyOnBeingInThePawnShop) {
    Expect({{"pawn", {Other, Player, Coin}, {"You should visit a pawn shoppe."}}});
    for (int id : {Other, Coin}) {
        // Dispatched directly from here on, as Expect would fail in any room but the Store.
        CurrentRoom = Rooms::PawnShop;
        EXPECT_EQ(Dispatch("pawn", id),
                  (Lines{"The man looks at you much like the French often look at American "
                         "tourists."}));
    }
}

// Of the three shuttle objects here only ShuttleAboard brings the hint about the instrument panel;
// ShuttleInBay and ShuttleLanded are answered like any other thing. PetCat and Cat differ here
// too: one purrs and the other is above being petted.
TEST_F(FixedResponsesTest, PetPilotPlayAnswers) {
    Expect({
        {"pet", {Rat}, {"He's not domesticated."}},
        {"pet", {PetCat}, {"She purrs contentedly."}},
        {"pet", {Odile}, {"Not on a first date!"}},
        {"pet", {Cat}, {"Cat has evolved past such things."}},
        {"pet", {Other, Player, Barmaid}, {"Do you have some neurosis we haven't discussed?"}},
        {"pilot", {ShuttleAboard}, {"To do that, you need to use the instrument panel."}},
        {"fly", {ShuttleAboard}, {"To do that, you need to use the instrument panel."}},
        {"fly", {ShuttleInBay, ShuttleLanded, Other}, {"I don't understand what you mean."}},
        {"play", {Player}, {"You do not need a computer to do that."}},
        {"play", {PetCat}, {"The cat is not interested."}},
        {"play", {YoYo},
         {"You hold the yo-yo string down and bat the string, yelling \"Get that string!\""}},
        {"play", {Other, Cat, BusinessComputer}, {"This is no time for fooling around!"}},
    });
}

TEST_F(FixedResponsesTest, ReadAnswers) {
    Expect({
        {"read", {AnimalNotice}, {"\"Reminder- no animals allowed onboard corps starships.\""}},
        {"read", {AirlockNotice},
         {"\"WARNING: Always close inner doors before opening airlock.\""}},
        {"read", {Brochure}, {"It is dreadfully dull."}},
        {"read", {LiftSign}, {"It reads, \"Turbolift: Deck 16.\""}},
        {"read", {Magazine}, {"Like anyone actually reads the articles!"}},
        {"read", {HolyBook},
         {"Strangely enough, it constains no words, only blank, odorous pages."}},
        {"read", {BackwardsSign}, {"It reads, \"Nodnol,\" and below that \"selim 03.\""}},
        {"read", {Other, Player, Key},
         {"It's hard to read something that doesn't have letters on it."}},
    });
}

TEST_F(FixedResponsesTest, SmellAnswers) {
    Expect({
        {"smell", {Player}, {"Not too bad, apart from your feet."}},
        {"smell", {Salesman, Pedestrian, Crowd, BlissFreak, Recruiter, HurryingCrew, Guard, Odile,
                   Captain, SecondCaptain, Cat, Fisherman, Shopkeeper, DrinkingMan},
         {"That's rather rude!"}},
        {"smell", {Gutter}, {"Why?"}},
        {"smell", {Cereal}, {"They smell quite good, and you grow rather hungry."}},
        {"smell", {Sandwich}, {"It still smells relatively fresh."}},
        {"smell", {Stretcher}, {"It smells of antiseptic."}},
        {"smell", {Smoke}, {"It smells like normal tobacco smoke."}},
        {"smell", {Other, Rat, PetCat, Barmaid}, {"There is no particular odor."}},
    });
}

// The wording of these passages is free. What is fixed is the number of lines, that none is empty
// or reaches 80 characters, and the four-space indent that opens a passage of several lines.
TEST_F(FixedResponsesTest, TheSockTheGuitarAndTheHolyBookHaveTheirOwnPassages) {
    const struct {
        const char* verb;
        int id;
        size_t lines;
    } cases[] = {{"smell", Sock, 1}, {"smell", HolyBook, 3}, {"play", Guitar, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verb << " " << c.id);
        const Lines passage = Dispatch(c.verb, c.id);
        ASSERT_EQ(passage.size(), c.lines);
        if (c.lines > 1) {
            EXPECT_EQ(passage[0].rfind("    ", 0), 0u);
        }
        for (const std::string& line : passage) {
            EXPECT_FALSE(line.empty());
            EXPECT_LT(line.size(), 80u) << line;
        }
        EXPECT_EQ(Score, 99);
        Score = 100;
    }
}

// The stored word is printed unchanged, so Mabel keeps its capital and me stays small. The ashes
// have an answer that names nothing.
TEST_F(FixedResponsesTest, TasteNamesTheObjectAsStored) {
    PlaceShipped(MabelArrivals, Rooms::Store);   // a word written with a capital
    PlaceShipped(Ashes, Carried);
    PlaceShipped(Player, Carried);
    Expect({
        {"taste", {MabelArrivals}, {"Hmm...Tastes like Mabel."}},
        {"taste", {Player}, {"Hmm...Tastes like me."}},
        {"taste", {Ashes}, {"You don't recognize the flavour."}},
    });
}

TEST_F(FixedResponsesTest, ThrowingAnythingAnywhereGetsOneLine) {
    for (int indirect : {0, YoYo}) {
        // The loop needs a braced list of one type, so the prepositions are turned into int to
        // stand beside 0. With the two indirect objects this makes six commands, all with the one
        // answer.
        for (int preposition : {0, int{PrepTo}, int{PrepInto}}) {
            SCOPED_TRACE(testing::Message() << indirect << " " << preposition);
            EXPECT_EQ(Dispatch("throw", Cat, indirect, preposition),
                      (Lines{"Please, you might break something!"}));
        }
    }
}

TEST_F(FixedResponsesTest, TouchAnswers) {
    Expect({
        {"touch", {Player, Rat, Odile, Cat, Barmaid}, {"No!  I refuse!"}},
        {"feel", {Salesman, Pedestrian, Crowd, BlissFreak, Recruiter, HurryingCrew, Guard, Captain,
                  SecondCaptain, Fisherman, Shopkeeper, DrinkingMan}, {"\"Back off, buddy!\""}},
        {"touch", {PetCat, Pillow, HalvardsBed, CaptainsBed, Cushion, Satin}, {"It feels soft."}},
        {"feel", {Other, Quell, Spotlight}, {"It feels as you would expect it to."}},
    });
}

// The instrument panel is left out, as using it flies the shuttle and changes an exit; the last
// test covers it. DriveConsole and Windscreen may look like equipment but are expected to get the
// general question.
TEST_F(FixedResponsesTest, UseAnswers) {
    Expect({
        {"use", {Toaster}, {"You don't really care for toast, you only bought it as a novelty."}},
        {"operate", {BusinessComputer}, {"Please, only play one computer game at a time!"}},
        {"use", {QuartersSink, HalvardsSink, BedroomShower},
         {"Washing is fundamentally against your nature."}},
        {"operate", {DriveRoomEquipment, BridgeEquipment, HangarEquipment, Controls},
         {"You aren't adequately trained."}},
        {"use", {Odile}, {"She means more to you than that."}},
        {"use", {Medicine}, {"But you aren't sick!"}},
        {"use", {Knocker}, {"Knock knock!  (Everyone's dead, remember?)"}},
        {"use", {Other, DriveConsole, Windscreen}, {"How do you want to use it?"}},
    });
}

TEST_F(FixedResponsesTest, ReadingTheReportPrintsItsPassageAndNothingElse) {
    // The line holding only a full stop is not printed, so three lines in the block give two in
    // the answer.
    SetBlock(Blocks::IncidentReport, {"    CONFIDENTIAL: crewman assessment.", ".",
                                      "Shows no aptitude for anything."});
    EXPECT_EQ(Dispatch("read", Report),
              (Lines{"    CONFIDENTIAL: crewman assessment.", "Shows no aptitude for anything."}));
    EXPECT_EQ(Score, 99);
}

// The flight's text is not spelled out beyond its first line: a direct call to UseInstrumentPanel
// gives the lines the verb must reproduce. The shuttle is adrift here, so the command brings it
// back to the docking bay; used while docked, the same panel leads to an ending.
TEST_F(FixedResponsesTest, UsingTheInstrumentPanelFliesTheShuttle) {
    for (const char* verb : {"use", "operate"}) {
        SCOPED_TRACE(verb);
        // drifting in space: the panel turns back to the ship
        RoomExits[Rooms::Shuttle][South] = 0;
        console.ForgetOutput();
        UseInstrumentPanel();
        const Lines flight = console.OutputLines();
        ASSERT_FALSE(flight.empty());
        EXPECT_EQ(flight[0], "    You operate the controls, and clumsily Nightjar responds...");

        // The direct flight has docked the shuttle, so it is set adrift again; otherwise the verb
        // would start from another state than the one just recorded.
        RoomExits[Rooms::Shuttle][South] = 0;
        Score = 100;
        EXPECT_EQ(Dispatch(verb, InstrumentPanel), flight);
        EXPECT_EQ(RoomExits[Rooms::Shuttle][South], Rooms::DockingBay);
        EXPECT_EQ(Score, 99);
    }
}

}  // namespace

