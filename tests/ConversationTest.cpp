// Talking to the characters, the scenes that move the story on, and "ask"/"tell".
#include "tests/Harness.h"

#include <functional>

namespace {

const char* const MabelsQuestion = "\"What do you want, Toby?\"";

// Sets up the characters and things the scenes need, then runs commands in two ways: Talk hands an
// object number straight to Dispatch, while Say goes through a typed line. The lines Say returns
// begin with an empty one that Talk's lack, which is why the expectations differ. Tests change
// ObjectLocation, ObjectType and RoomExits by hand to stand at a point of the story.
class ConversationTest : public GameTest {
protected:
    // Two table-driven tests call this again for each row, so it has to place afresh the objects a
    // row may have moved.
    void SetUp() override {
        GameTest::SetUp();
        Place(Toaster, "toaster", Carried, TypeThing);
        Place(Rat, "rat", Rooms::Store, TypePerson);
        Place(PetCat, "cat", Rooms::StreetFurtherOn, TypeThing);
        Place(Recruiter, "recruiter", Rooms::RecruitingOffice, TypePerson);
        Place(ViewscreenArrivals, "viewscreen", Rooms::ShipArrival, TypeSeat);
        Place(Quell, "Quell", OutOfPlay, TypePerson);
        Place(MabelQuarters, "Mabel", Rooms::LiftLobby, TypeSeat);
        Place(Odile, "Odile", Rooms::CaptainsOffice, TypePerson);
        Place(FoodDispenser, "dispenser", Rooms::Stairwell, TypeSeat);
        Place(MabelDriveRoom, "computer", Rooms::DriveRoom, TypeSeat);
        Place(Captain, "captain", Rooms::OutsideCaptainsOffice, TypePerson);
        Place(Report, "report", Carried, TypeThing);
        Place(MabelDockingBay, "computer", Rooms::ScienceCorridor, TypeSeat);
        Place(Cat, "Cat", Rooms::CatsQuarters, TypePerson);
        Place(YoYo, "yo-yo", Carried, TypeThing);
        Place(Bucket, "bucket", OutOfPlay, TypeThing);
        for (int n : {2, 3, 4, 7, 8, 9, 10, 11, 12, 14, 15, 23}) {
            // The marker text names its block, so an expectation shows which block was printed
            // without quoting the story. The strings live in the fixture, which keeps the pointers
            // given to SetBlock good for the whole test.
            block[n] = "Text block " + std::to_string(n) + ".";
            SetBlock(n, {block[n].c_str()});
        }
    }

    Lines Talk(int who, std::vector<std::string> answers = {}) {
        return Dispatch("talk", who, 0, 0, std::move(answers));
    }

    // Every answer the player was asked for was read, and nothing more.
    void ExpectAllAnswersRead() { EXPECT_EQ(console.NextInput, console.Input.size()); }

    static void ExpectFitsTheScreen(const Lines& lines) {
        // 79 characters is the longest line that passes, one short of the 80-column screen.
        for (const std::string& line : lines) EXPECT_LT(line.size(), 80u) << line;
    }

    std::string block[25];
};

// --- The characters ----------------------------------------------------------------------

TEST_F(ConversationTest, TalkingToNobodyAsksWhoAndCostsAPoint) {
    EXPECT_EQ(Say("talk"), (Lines{"", "Who do you you want to talk to?"}));
    EXPECT_EQ(Score, -1);
}

// One row of the table below: talking to object who in room must print expected, cost a point and
// move nobody out of the room. setUp runs after the fixture's own, and what labels a failing row.
struct CharacterCase {
    const char* what;
    int who;
    int room;
    std::function<void()> setUp;
    Lines expected;
};

TEST_F(ConversationTest, CharactersAnswerByRoomAndStory) {
    const auto nothing = [] {};
    const auto catInRoom35 = [] { ObjectLocation[Cat] = Rooms::CatsParlour; };
    const auto petCatCarried = [] { ObjectLocation[PetCat] = Carried; };
    // Sets both conditions at once, to show which answer wins when more than one applies.
    const auto both = [] {
        ObjectLocation[Cat] = Rooms::CatsParlour;
        ObjectLocation[PetCat] = Carried;
    };
    const Lines backwardsEarth = {
        "    \"Ever noticed how the people here talk backwards?\" asks the toaster.  \"I",
        "reckon this is Earth, millions of years on, with time running the wrong way",
        "round.  Makes a toaster wonder where all the crumbs go.\"",
    };
    const Lines hotToast = {"\"Howdy!  Fancy some hot buttered toast?\" chirps the toaster."};
    const Lines catWantsToast = {"\"Your cat wants toast.  I can tell these things,\" says the toaster."};
    const Lines friends = {"\"Nothing makes friends like a nice slice of toast,\" the toaster hints."};
    // The toaster rows fix an order of precedence. The remarks for rooms 48, 41 and 39 win even
    // with both conditions set; near Cat the hint about friends wins over the carried cat; the
    // carried cat comes next, and hot toast is what remains. With Cat in 35, room 38 still counts
    // as near him and room 34 does not.
    const CharacterCase cases[] = {
        {"the player", 8, 1, nothing,
         {"Dr. Sigmar Vollendorf, the famous psychoanalyst, would find you fascinating."}},
        {"toaster in the photograph", 9, 48, both,
         {"\"In 3 million years that computer could perfect toast,\" muses the toaster."}},
        {"toaster on the strange world", 9, 41, both, backwardsEarth},
        {"toaster in room 47", 9, 47, nothing, backwardsEarth},
        {"toaster in the captain's quarters", 9, 39, both,
         {"\"I bet the captain ate toast.  Lots of toast,\" says the toaster wistfully."}},
        {"toaster in room 40", 9, 40, nothing,
         {"\"I bet the captain ate toast.  Lots of toast,\" says the toaster wistfully."}},
        {"toaster near Cat", 9, 35, both, friends},
        {"toaster in room 38 with Cat in 35", 9, 38, catInRoom35, friends},
        {"toaster in room 34 with Cat in 35", 9, 34, catInRoom35, hotToast},
        {"toaster in room 34, cat carried", 9, 34, both, catWantsToast},
        {"toaster, cat carried", 9, 2, petCatCarried, catWantsToast},
        {"toaster", 9, 2, nothing, hotToast},
        {"rat", 10, 1, nothing, {"It is too articulate for you..."}},
        {"salesman", 11, 1, nothing,
         {"    \"Is something wrong with the toaster?\" asks the salesman.", "    \"No,\" you reply.",
          "    \"Really?  Nobody has ever said that before,\" he gasps."}},
        {"helmet addict", 17, 2, nothing, {"She is too absorbed in the game to acknowledge you."}},
        {"bliss freak", 20, 2, nothing, {"He barks like a dog at you."}},
        {"fisherman", 192, 43, nothing,
         {"    \"Excuse me, which way is the nearest town?\" you ask the man.",
          "    \"Nwot eht ot htron og,\" he mumbles, without looking up from his line.",
          "    \"Er... do you speak some sort of foreign language?\" you ask.",
          "    \"Egaugnal ngierof on kaeps i,\" he replies crossly."}},
        {"shopkeeper", 201, 45, nothing, {"The man grumbles, \"Yad ecin a evah.\""}},
        {"barmaid", 207, 46, nothing, {"The woman is too busy to talk at the moment."}},
        {"drinking man", 210, 46, nothing, {"The man ignores you and continues to drink his lager."}},
        {"Mabel in the photograph", 213, 48, nothing,
         {"    \"Toby Fenwick?  What are you doing up here at this hour?\" asks Mabel.",
          "    \"Mabel, listen to me!  In three million years there is going to be a",
          "terrible accident, and you have to warn everyone!\" you plead.",
          "    \"Three million years, is it?  Toby, I think you had better go easy on",
          "the lager.\""}},
        {"a thing", 99, 1, nothing, {"\"I am a fish,\" you say."}},
        {"the goods on sale", 12, 1, nothing, {"\"I am a fish,\" you say."}},
    };
    for (const CharacterCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts Score and the objects back for each row; without it the second row would end at -2
        // instead of -1.
        SetUp();
        CurrentRoom = static_cast<int16_t>(c.room);
        c.setUp();
        Lines said = Talk(c.who);
        EXPECT_EQ(said, c.expected);
        ExpectFitsTheScreen(said);
        EXPECT_EQ(Score, -1);
        EXPECT_EQ(CurrentRoom, c.room);
        EXPECT_EQ(DirectObject, c.who);
    }
}

// Quell answers in two ways: when he follows (Carried) the player's room decides, and otherwise he
// speaks from the room where both stand. Cat is never Carried here, since that would make Quell
// join instead.
TEST_F(ConversationTest, QuellAnswersByWhereHeIsAndWhereThePlayerIs) {
    struct Case {
        int quell;
        int room;
        // Where the shuttle's south exit leads, which some answers depend on: at 28 Quell offers
        // to stand guard when it leads to 41, and boasts of the time hole when it is 27 or 0.
        int shuttleSouth;
        Lines expected;
    };
    const Lines lost = {"\"Lost already, are we?\" Quell sneers."};
    const Lines shouldNot = {"\"We shouldn't be in here, you know,\" Quell whispers."};
    const Lines licence = {"\"You can't fly this thing, Fenwick.  You haven't got a licence!\" says Quell."};
    const Lines nothingToSay = {"On this rare occasion, he has nothing to say."};
    const Lines timeHole = {"\"Good thing I spotted that time hole, eh?\" says Quell smugly."};
    const Lines rude = {"\"What do you want now, Fenwick?\" snaps Quell."};
    const Case cases[] = {
        {17, 17, 27,
         {"    \"Hello, Quell.  How are you?\" you ask.",
          "    \"Apart from being dead, I'm fine, thanks,\" he replies."}},
        {Carried, 7, 27, {"\"Nap time already, is it?\" asks Quell."}},
        {Carried, 12, 27, lost},
        {Carried, 15, 27, lost},
        {Carried, 20, 27, lost},
        {Carried, 21, 27, lost},
        {Carried, 24, 27, lost},
        {Carried, 25, 27, lost},
        {Carried, 37, 27, lost},
        {Carried, 18, 27, shouldNot},
        {Carried, 19, 27, shouldNot},
        {Carried, 38, 27, shouldNot},
        {Carried, 40, 27, shouldNot},
        {Carried, 22, 27,
         {"    \"I never liked Halvard,\" says Quell.", "    \"You never liked anyone,\" you point out."}},
        {Carried, 28, 27, licence},
        {Carried, 32, 27, licence},
        {Carried, 11, 27, nothingToSay},
        {Carried, 16, 27, nothingToSay},
        {Carried, 23, 27, nothingToSay},
        {Carried, 41, 27, nothingToSay},
        {28, 28, 41,
         {"    \"I'll stay here and guard the Nightjar,\" says Quell, \"while you have a",
          "look around.  Somebody responsible has to.\""}},
        {28, 28, 27, timeHole},
        {28, 28, 0, timeHole},
        {32, 32, 41, {"\"So when are we taking off?\" asks Quell."}},
        {7, 7, 27, rude},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Quell at " + std::to_string(c.quell) + ", player in " + std::to_string(c.room));
        SetUp();
        ObjectLocation[Quell] = static_cast<int16_t>(c.quell);
        CurrentRoom = static_cast<int16_t>(c.room);
        RoomExits[Rooms::Shuttle][South] = static_cast<int16_t>(c.shuttleSouth);
        Lines said = Talk(63);
        EXPECT_EQ(said, c.expected);
        ExpectFitsTheScreen(said);
        EXPECT_EQ(ObjectLocation[Quell], c.quell);
        EXPECT_EQ(Score, -1);
    }
}

TEST_F(ConversationTest, QuellJoinsOnceCatTravelsWithThePlayer) {
    ObjectLocation[Quell] = Rooms::DriveRoom;
    CurrentRoom = Rooms::DriveRoom;
    ObjectLocation[Cat] = Rooms::DriveRoom;   // Cat is here, but not following
    EXPECT_EQ(Talk(63), (Lines{"    \"Hello, Quell.  How are you?\" you ask.",
                               "    \"Apart from being dead, I'm fine, thanks,\" he replies."}));
    EXPECT_EQ(ObjectLocation[Quell], Rooms::DriveRoom);

    // Following means being Carried: Cat standing in the same room, just tried, was not enough.
    // Score is cleared next, so that the point the first talk cost does not blur the sum below.
    ObjectLocation[Cat] = Carried;
    Score = 0;
    EXPECT_EQ(Talk(63), (Lines{block[14], block[15]}));
    EXPECT_EQ(ObjectLocation[Quell], Carried);
    // 34 is an award of 35 less the point a talk costs.
    EXPECT_EQ(Score, 34);
}

// Odile follows the player throughout, so only the room changes between rows and SetUp need not
// run again; Score is cleared by hand instead.
TEST_F(ConversationTest, OdileWithThePlayerAnswersByRoom) {
    struct Case {
        int room;
        const char* answer;
    };
    const char* cat = "\"So this is where Cat lives,\" says Odile.";
    const char* dinner = "\"I used to come to dinner parties here,\" says Odile.";
    const char* ship = "\"Where is the ship you came in, Toby?\" asks Odile.";
    const char* going = "\"Where are we going, Toby?\" asks Odile.";
    const Case cases[] = {
        {7, "\"Pity you had to share a room with Quell,\" says Odile."},
        {10, "\"I haven't got a spacesuit, Toby,\" says Odile."},
        {16, "\"I don't want to go another 3 million years ahead,\" says Odile."},
        {22, "\"What a mess this room is!\" says Odile."},
        {27, "\"This place is so big!\" says Odile."},
        {32, "\"I didn't know you could fly, Toby!\" says Odile."},
        {33, cat},
        {36, cat},
        {37, "\"We should follow Cat.  He may know the way out,\" says Odile."},
        {38, dinner},
        {40, dinner},
        {41, "\"Is that thing a spaceship?\" asks Odile."},
        {42, ship},
        {47, ship},
        {48, "\"There must be a way back to Earth from here,\" says Odile."},
        {8, going},
        {28, going},
    };
    ObjectLocation[Odile] = Carried;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        Score = 0;
        CurrentRoom = static_cast<int16_t>(c.room);
        EXPECT_EQ(Talk(71), (Lines{c.answer}));
        EXPECT_EQ(ObjectLocation[Odile], Carried);
        EXPECT_EQ(Score, -1);
    }
}

TEST_F(ConversationTest, OdileIsSpeechlessUntilThePaintingIsDoneAndThenLost) {
    CurrentRoom = Rooms::CaptainsOffice;
    EXPECT_EQ(Talk(71), (Lines{"You long to speak to her, yet cannot think of a thing to say."}));
    EXPECT_EQ(ObjectLocation[Odile], Rooms::CaptainsOffice);
    EXPECT_EQ(Score, -1);

    // An exit serves as the story's flag here: once the way west from outside the office leads
    // into it, the painting counts as done and the same talk plays block 23 instead.
    RoomExits[Rooms::OutsideCaptainsOffice][West] = Rooms::CaptainsOffice;
    Score = 0;
    EXPECT_EQ(Talk(71), (Lines{block[23]}));
    EXPECT_EQ(ObjectLocation[Odile], OutOfPlay);
    EXPECT_EQ(Score, 14);
}

TEST_F(ConversationTest, OdileBackOnTheStrangeWorldJoinsThePlayer) {
    ObjectLocation[Odile] = Rooms::OdilesMeetingPlace;
    CurrentRoom = Rooms::OdilesMeetingPlace;
    Lines said = Talk(71);
    EXPECT_EQ(said, (Lines{
        "    \"Odile, I love you!  I always have,\" you blurt out.  \"Please come back to",
        "the ship with me.\"",
        "    Odile blinks, and at first the words come out backwards: \"Lliw i, sey...",
        "I mean, yes, Toby, I will!  Of course I will!\"",
        "She takes your hand and smiles.",
    }));
    ExpectFitsTheScreen(said);
    // From here on she follows, which is the state the test of her room answers starts from. The
    // 24 points are 25 less the talk's one.
    EXPECT_EQ(ObjectLocation[Odile], Carried);
    EXPECT_EQ(Score, 24);
}

// Cat's own location counts before the player's: at 32 he sleeps whether the player is in 7 or 32,
// yet Carried into 32 he is awake and asks about flying.
TEST_F(ConversationTest, CatAnswersByRoomUnlessAsleep) {
    struct Case {
        int cat;
        int room;
        Lines expected;
    };
    const Lines bigShip = {"\"This is one big ship,\" says Cat."};
    const Lines neverSeen = {"\"I've never seen this part of the ship before,\" says Cat."};
    const Lines fly = {"\"Can this thing really fly?\" asks Cat."};
    const Lines ceiling = {"\"Why is the ceiling blue, and so high?\" asks Cat."};
    const Lines preening = {"Cat is too busy preening himself to reply."};
    const Case cases[] = {
        {32, 7, {"Cat is sound asleep."}},
        {32, 32, {"Cat is sound asleep."}},
        {Carried, 7, {"\"This room needs redecorating,\" sniffs Cat."}},
        {Carried, 10, bigShip},
        {Carried, 20, bigShip},
        {Carried, 27, bigShip},
        {Carried, 22, neverSeen},
        {Carried, 26, neverSeen},
        {Carried, 28, fly},
        {Carried, 32, fly},
        {37, 37,
         {"    \"How do I get out of here?\" you ask.",
          "    \"Out?  I thought you were looking for some decent clothes,\" says Cat.",
          "\"Follow me, monkey.\""}},
        {Carried, 41, ceiling},
        {Carried, 44, ceiling},
        {Carried, 46, ceiling},
        {Carried, 45, preening},
        {Carried, 21, preening},
        {36, 36, preening},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Cat at " + std::to_string(c.cat) + ", player in " + std::to_string(c.room));
        Score = 0;
        ObjectLocation[Cat] = static_cast<int16_t>(c.cat);
        CurrentRoom = static_cast<int16_t>(c.room);
        EXPECT_EQ(Talk(153), c.expected);
        // Even the invitation to follow him, at 37, leaves Cat where he is.
        EXPECT_EQ(ObjectLocation[Cat], c.cat);
        EXPECT_EQ(Score, -1);
    }
}

TEST_F(ConversationTest, MabelsImagesAnswerWithHerQuestionOrTheStory) {
    // Her images elsewhere only ask, and the talk then stands for image 107.
    for (int who : {65, 107}) {
        EXPECT_EQ(Talk(who), (Lines{MabelsQuestion}));
        EXPECT_EQ(DirectObject, 107);
    }

    // The viewscreen after the stasis: the story so far while Quell is away, then her question.
    RoomExits[Rooms::ShipArrival][North] = Rooms::StasisCorridor;
    // The story is told with this north exit leading to the stasis corridor, as the captain's
    // sentence leaves it, and Quell out of play, as SetUp leaves him. DirectObject then stays 38
    // instead of becoming 107.
    EXPECT_EQ(Talk(38), (Lines{block[9], block[10]}));
    EXPECT_EQ(DirectObject, 38);
    // With Quell back the story is over for 38, 39 and 87 alike; 87 is the object whose talk, with
    // him still away, plays the waking scene tested further down.
    ObjectLocation[Quell] = Rooms::DriveRoom;
    for (int who : {38, 39, 87}) {
        EXPECT_EQ(Talk(who), (Lines{MabelsQuestion}));
        EXPECT_EQ(DirectObject, 107);
    }
    EXPECT_EQ(ObjectLocation[Quell], Rooms::DriveRoom);
}

// Shows the change of DirectObject as the player meets it. The image in this room is named Mabel,
// yet the game echoes (the computer), because "it" now stands for object 107, another of her
// images.
TEST_F(ConversationTest, TheNextCommandsItIsMabelsImage) {
    CurrentRoom = Rooms::LiftLobby;
    Say("talk to Mabel");
    EXPECT_EQ(Say("talk to it"), (Lines{"(the computer)", "", MabelsQuestion}));
}

// --- The scenes --------------------------------------------------------------------------

TEST_F(ConversationTest, SigningUpWithTheCatHiddenTakesThePlayerThroughTheDreamAboard) {
    // Plays the whole way from the recruiter through the dream to the ship in one command. SetRoom
    // gives the two rooms shown on the way a title and a line of text, so the output can be
    // written out in full.
    SetRoom(Rooms::Dream, "A Dream", {"You dream of mining."});
    SetRoom(Rooms::ShipArrival, "Aboard", {"A gleaming ship."});
    CurrentRoom = Rooms::RecruitingOffice;
    ObjectLocation[PetCat] = Carried;
    // TypeHidden is what gets the cat past the recruiter; carried as a TypeThing it is refused, as
    // a later test shows.
    ObjectType[PetCat] = TypeHidden;
    // "yes" answers the recruiter and "wake up" is typed at the prompt inside the dream; both are
    // read by this one command, each echoed after its prompt.
    Lines said = Say("talk to recruiter", {"yes", "wake up"});
    EXPECT_EQ(said, (Lines{
        "",
        block[2],
        "",
        "What do you reply(y/n)?yes",
        "",
        "    \"Splendid!  Sign here, and here... welcome aboard!\" beams the recruiter.",
        "You shake his hand.  A few hours later you are strapped into a shuttle that",
        "is climbing into orbit, and before long the drone of its engines lulls you",
        "to sleep.",
        "",
        Centred("A Dream"),
        "You dream of mining.",
        "",
        ">wake up",
        "",
        block[3],
        "",
        Centred("Aboard"),
        "A gleaming ship.",
    }));
    ExpectFitsTheScreen(said);
    ExpectAllAnswersRead();
    EXPECT_EQ(CurrentRoom, Rooms::ShipArrival);
    EXPECT_EQ(Score, 14);
    EXPECT_EQ(ObjectLocation[PetCat], Carried);
    // The cat has to arrive still hidden, because the first talk on board is what releases it.
    EXPECT_EQ(ObjectType[PetCat], TypeHidden);
}

// The answer is matched whole and as typed, in the way ReadYesNo compares it: a capital, a leading
// blank or a word after "yes" each make it a no. An empty line is a no as well.
TEST_F(ConversationTest, OnlyALowerCaseYesSignsUp) {
    CurrentRoom = Rooms::RecruitingOffice;
    for (const char* answer : {"Y", "YES", "Yes", "n", "", "yes please", " y"}) {
        SCOPED_TRACE(answer);
        Score = 0;
        EXPECT_EQ(Talk(30, {answer}),
                  (Lines{block[2], "", std::string("What do you reply(y/n)?") + answer, ""}));
        ExpectAllAnswersRead();
        EXPECT_EQ(CurrentRoom, Rooms::RecruitingOffice);
        EXPECT_EQ(Score, -1);
    }
}

TEST_F(ConversationTest, TheRecruiterRefusesACatCarriedInPlainSight) {
    CurrentRoom = Rooms::RecruitingOffice;
    ObjectLocation[PetCat] = Carried;
    // The answer is yes here, so it is the cat alone that stops the player: SetUp made it a
    // TypeThing, and only its location is changed above.
    Lines said = Talk(30, {"y"});
    EXPECT_EQ(said, (Lines{
        block[2], "", "What do you reply(y/n)?y", "",
        "    \"Ah.  No pets allowed aboard, I'm afraid.  The cat has to go first,\" says",
        "the recruiter.  \"Come back when you're ready.\"",
    }));
    ExpectFitsTheScreen(said);
    ExpectAllAnswersRead();
    EXPECT_EQ(CurrentRoom, Rooms::RecruitingOffice);
    EXPECT_EQ(Score, -1);
}

TEST_F(ConversationTest, TheFirstTalkSendsThePlayerToHisQuartersAndReleasesAHiddenCat) {
    SetRoom(Rooms::Quarters, "Quarters", {"Two bunks."});
    CurrentRoom = Rooms::ShipArrival;
    ObjectLocation[PetCat] = Carried;
    ObjectType[PetCat] = TypeHidden;
    // The scene reads one line without a prompt of its own, so the empty answer leaves no trace in
    // the expected output.
    Lines said = Talk(39, {""});
    EXPECT_EQ(said, (Lines{
        "    You clear your throat to begin.",
        block[4],
        "    As you step into your room, the cat leaps out from under your jacket and",
        "mews at you hungrily.",
        "",
        Centred("Quarters"),
        "Two bunks.",
        "    There is a cat here.",
    }));
    ExpectFitsTheScreen(said);
    ExpectAllAnswersRead();
    EXPECT_EQ(CurrentRoom, Rooms::Quarters);
    // The cat is set down and made an ordinary thing before the room is shown, which is why the
    // description ends with the cat; released later, that line would be missing.
    EXPECT_EQ(ObjectLocation[PetCat], Rooms::Quarters);
    EXPECT_EQ(ObjectType[PetCat], TypeThing);
    EXPECT_EQ(Score, 6);

    // Without a hidden cat the player just walks; talking again plays the scene again.
    CurrentRoom = Rooms::ShipArrival;
    // Only the cat's place and the player's are changed. Score is kept, so the second playing
    // brings it from 6 to 12. Object 38 starts the same scene as 39 did.
    ObjectLocation[PetCat] = Rooms::StreetFurtherOn;
    EXPECT_EQ(Talk(38, {""}), (Lines{"    You clear your throat to begin.", block[4],
                                      "    You walk to your room...", "", Centred("Quarters"),
                                      "Two bunks."}));
    ExpectAllAnswersRead();
    EXPECT_EQ(ObjectLocation[PetCat], Rooms::StreetFurtherOn);
    EXPECT_EQ(CurrentRoom, Rooms::Quarters);
    EXPECT_EQ(Score, 12);
}

const Lines InterrogationOpening = {
    "    \"Crewman Fenwick reporting as ordered, sir,\" you say, saluting smartly.",
    "    \"Where is the cat, Fenwick?\" the captain demands.",
    "    \"Cat, sir?  What cat?\" you reply, the picture of innocence.",
};

TEST_F(ConversationTest, GivingUpTheCatToTheCaptainEndsTheGame) {
    CurrentRoom = Rooms::OutsideCaptainsOffice;
    // A high start lets the loss be read: 100 - 91 = 9, that is 90 points for giving up the cat
    // and the talk's one.
    Score = 100;
    // The empty answer is read earlier in the questioning, without a prompt; the "y" goes to the
    // question at its end.
    Lines said = Talk(89, {"", "y"});
    EXPECT_EQ(said, Joined({InterrogationOpening, {
        block[7],
        block[8],
        "    \"Hand over that cat, Fenwick, and be quick about it!\" roars the captain.",
        "",
        "What will you reply(y/n)?y",
        "",
        "    You lead the captain to your quarters, where the cat is fished out of",
        "the air vent and is promptly destroyed.",
        "    A week later one of the drive plates overheats and explodes, killing the",
        "whole crew.  If only a certain cat had been curled up on that nice warm",
        "plate, yowling at the first whiff of smoke...",
        "",
        "You are dead.  (and bloody heartless)",
    }}));
    ExpectFitsTheScreen(said);
    ExpectAllAnswersRead();
    EXPECT_FALSE(Playing);
    EXPECT_EQ(Score, 9);
    EXPECT_EQ(CurrentRoom, Rooms::OutsideCaptainsOffice);
    // This exit would lead to the stasis corridor had the player refused, so 0 shows that the
    // sentence's changes to the map were not made.
    EXPECT_EQ(RoomExits[Rooms::ShipArrival][North], 0);
}

TEST_F(ConversationTest, RefusingTheCaptainEarnsTheStasisSentence) {
    SetRoom(Rooms::StasisBooth, "Stasis Booth", {"A cold glass coffin."});
    CurrentRoom = Rooms::OutsideCaptainsOffice;
    // The cat, Quell and the airlock's exit start with values the scene has to replace. Left as
    // SetUp has him, Quell would already be OutOfPlay and his check below would prove nothing.
    ObjectLocation[PetCat] = Rooms::Quarters;
    ObjectLocation[Quell] = Rooms::Quarters;
    RoomExits[Rooms::Airlock][North] = Rooms::CrewDeck;
    Lines said = Talk(88, {"", "no way"});
    EXPECT_EQ(said, Joined({InterrogationOpening, {
        block[7],
        block[8],
        "    \"Hand over that cat, Fenwick, and be quick about it!\" roars the captain.",
        "",
        "What will you reply(y/n)?no way",
        "",
        "    \"Very well, Fenwick,\" sighs the captain.  \"I admire your nobility, however",
        "misguided.  You are hereby sentenced to stasis, without pay, for the rest of",
        "the trip.\"",
        "    \"And I'll find that cat anyway,\" he adds under his breath.",
        "    You are escorted to the stasis booth.",
        "",
        Centred("Stasis Booth"),
        "A cold glass coffin.",
        "",
        "    \"Toby, please report to the drive room for a debriefing,\" says Mabel.",
    }}));
    ExpectFitsTheScreen(said);
    ExpectAllAnswersRead();
    EXPECT_TRUE(Playing);
    EXPECT_EQ(CurrentRoom, Rooms::StasisBooth);
    EXPECT_EQ(Score, 24);
    EXPECT_EQ(ObjectLocation[PetCat], OutOfPlay);
    EXPECT_EQ(ObjectLocation[Quell], OutOfPlay);
    // The quarters and the airlock now both open on the dead crew deck, and the arrival room has
    // its ways north and west. Another test sets the north one by hand to stand after the stasis.
    EXPECT_EQ(RoomExits[Rooms::Quarters][West], Rooms::DeadCrewDeck);
    EXPECT_EQ(RoomExits[Rooms::Airlock][North], Rooms::DeadCrewDeck);
    EXPECT_EQ(RoomExits[Rooms::ShipArrival][North], Rooms::StasisCorridor);
    EXPECT_EQ(RoomExits[Rooms::ShipArrival][West], Rooms::Chapel);
}

TEST_F(ConversationTest, WakingUpMabelInTheDriveRoomBringsQuell) {
    CurrentRoom = Rooms::DriveRoom;
    Lines said = Talk(87, {""});
    EXPECT_EQ(said, (Lines{
        block[11],
        "    \"Mabel?  Mabel, is that really you?\" you croak.",
        block[12],
        "    Just as Mabel finishes, Quell strides into the room.",
    }));
    ExpectAllAnswersRead();
    EXPECT_EQ(ObjectLocation[Quell], Rooms::DriveRoom);
    EXPECT_EQ(Score, 16);
    EXPECT_EQ(DirectObject, 87);
}

TEST_F(ConversationTest, TheDispenserProducesABucketWhereverTheLastOneIsNot) {
    const Lines scene = {
        "    \"Good day, crewman.  How may I help you?\" asks the food dispenser.",
        "",
        "What do you reply?A cup of tea",
        "",
        "    The machine whirs, clanks and spits out a bucket.",
        "    \"It's a bucket,\" you observe.",
        "    \"The malfunction has been reported,\" says the dispenser primly.",
    };
    CurrentRoom = Rooms::Stairwell;
    Lines said = Talk(78, {"A cup of tea"});
    EXPECT_EQ(said, scene);
    ExpectFitsTheScreen(said);
    ExpectAllAnswersRead();
    EXPECT_EQ(ObjectLocation[Bucket], Rooms::Stairwell);
    EXPECT_EQ(Score, 19);

    // The bucket now lies in this room, so the dispenser asks nothing, makes nothing, and only the
    // talk's point is lost: 19 - 1 = 18.
    EXPECT_EQ(Talk(78), (Lines{"You don't need another bucket."}));
    EXPECT_EQ(Score, 18);

    // A carried bucket does not count as being in the room. There is only the one bucket object,
    // so the new one is the old one taken from the player's hands and put down here.
    ObjectLocation[Bucket] = Carried;
    EXPECT_EQ(Talk(78, {"A cup of tea"}), scene);
    EXPECT_EQ(ObjectLocation[Bucket], Rooms::Stairwell);
    // 18 + 20 - 1: the award is paid each time the dispenser delivers.
    EXPECT_EQ(Score, 37);
}

// --- Ask and tell ------------------------------------------------------------------------

TEST_F(ConversationTest, AskOrTellWithoutAboutIsTalking) {
    CurrentRoom = Rooms::CatsQuarters;
    ObjectLocation[Cat] = Rooms::CatsQuarters;
    // Three wordings without "about"; each is rewritten to the verb "talk", as the Verb check
    // shows, so Cat gives the answer that talking to him would.
    for (const char* line : {"ask Cat", "tell Cat", "ask to Cat"}) {
        SCOPED_TRACE(line);
        Score = 0;
        EXPECT_EQ(Say(line), (Lines{"", "Cat is too busy preening himself to reply."}));
        EXPECT_EQ(Score, -1);
        EXPECT_STREQ(Verb, "talk");
    }
}

TEST_F(ConversationTest, AskingAboutAThingWithNobodyNamedAsksWhomAndCostsAPoint) {
    CurrentRoom = Rooms::CatsQuarters;
    for (const char* verb : {"ask", "tell"}) {
        Score = 0;
        std::string line = std::string(verb) + " about report";
        EXPECT_EQ(Say(line.c_str()), (Lines{"", std::string("Whom do you want to ") + verb + "?"}));
        EXPECT_EQ(Score, -1);
        EXPECT_STREQ(Verb, verb);
        // With no person named, the thing after "about" is left as the direct object, 99 being the
        // report that SetUp has the player carry.
        EXPECT_EQ(DirectObject, 99);
    }
}

TEST_F(ConversationTest, AskingSomeoneAboutAThingIsShowingItToThem) {
    CurrentRoom = Rooms::DriveRoom;
    ObjectLocation[Quell] = Rooms::DriveRoom;
    EXPECT_EQ(Say("ask Quell about report"),
              (Lines{"", "    Quell reads the report and hands it back with a sniff.",
                     "    \"That's some other Fenwick,\" he says.  \"A crewman who worked down on",
                     "Deck 18.  Nothing to do with you, more's the pity.\""}));
    EXPECT_EQ(Score, -1);
    // The sentence is turned round: the person becomes the direct object and the thing asked about
    // the indirect one, so "show" handles it just as if the player had held the report out to
    // Quell.
    EXPECT_STREQ(Verb, "show");
    EXPECT_EQ(DirectObject, 63);
    EXPECT_EQ(IndirectObject, 99);
    EXPECT_EQ(Preposition, 6);

    // Telling Cat about the yo-yo hands it over, with its points.
    Score = 0;
    ObjectLocation[Cat] = Rooms::DriveRoom;
    Lines said = Say("tell Cat about yo-yo");
    // ASSERT stops the test here if the count is wrong, since said[1] would otherwise read past
    // the end of a shorter list.
    ASSERT_EQ(said.size(), 6u);
    EXPECT_EQ(said[1], "    \"Oooh, shiny!\"  Cat snatches the yo-yo from your hand and bats at its");
    // Cat now follows, and the next command depends on it: without this step Quell would not be
    // ready to join.
    EXPECT_EQ(ObjectLocation[Cat], Carried);
    EXPECT_EQ(ObjectLocation[YoYo], OutOfPlay);
    EXPECT_EQ(Score, 49);

    // Asking Quell about Cat, now following, is talking to Quell: he joins.
    Score = 0;
    EXPECT_EQ(Say("ask Quell about Cat"), (Lines{"", block[14], block[15]}));
    EXPECT_EQ(ObjectLocation[Quell], Carried);
    EXPECT_EQ(Score, 34);
    // Asking about Cat is not turned into "show", as asking about the report was.
    EXPECT_STREQ(Verb, "talk");
}

TEST_F(ConversationTest, GivingAnythingToTheRecruiterStartsTheRecruitingTalk) {
    CurrentRoom = Rooms::RecruitingOffice;
    Place(CreditCard, "card", Carried, TypeThing);
    // Only the first line belongs to giving; the rest is the talk of object 30 with the same
    // question, and the "n" declines it.
    EXPECT_EQ(Say("give card to recruiter", {"n"}),
              (Lines{"", "    \"That's just what I wanted to talk to you about!\" says the recruiter.",
                     block[2], "", "What do you reply(y/n)?n", ""}));
    ExpectAllAnswersRead();
    EXPECT_EQ(Score, -1);
    EXPECT_EQ(ObjectLocation[CreditCard], Carried);
}

}  // namespace
