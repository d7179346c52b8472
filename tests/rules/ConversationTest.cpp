// Talking to the characters, the scenes that move the story on, and "ask"/"tell".
#include "tests/support/Harness.h"

#include "parser/ParseCommand.h"

#include <functional>

namespace {

// The single line expected when one of Mabel's images has no scene to play. The image tests and
// the "it" test compare against it.
const char* const MabelsQuestion = "\"What do you want, Toby?\"";

// Builds one known world for these tests, then talks to characters in two ways. Talk dispatches
// the verb directly, while Say takes a typed line, whose expected output begins with an empty
// line. The expectations cover the printed lines, and then the globals a conversation may change:
// Score, CurrentRoom, DirectObject, object locations and room exits. A talk that gets a plain
// answer leaves Score one lower, so an expected score above -1 from a start of 0 means that a
// scene awarded points.
class ConversationTest : public GameTest {
protected:
    // Runs before each test, and two table tests also call it inside their loops to start each
    // case from the same world. The base setup must come first, so that the placements below are
    // made on top of it and not undone by it.
    void SetUp() override {
        GameTest::SetUp();
        // The toaster, the report and the yo-yo start out carried, so commands can name them in
        // whichever room a test puts the player.
        PlaceShipped(Toaster, Carried);
        PlaceShipped(Rat, Rooms::Store);
        PlaceShipped(PetCat, Rooms::StreetFurtherOn);
        PlaceShipped(Recruiter, Rooms::RecruitingOffice);
        PlaceShipped(ViewscreenArrivals, Rooms::ShipArrival, TypeSeat);
        // Quell starts out of play because several answers turn on that: the drive room scene
        // brings him in, and the viewscreen tells its story only while he is away. Tests that need
        // him present move him themselves.
        PlaceShipped(Quell, OutOfPlay);
        PlaceShipped(MabelQuarters, Rooms::LiftLobby, TypeSeat);
        PlaceShipped(Odile, Rooms::CaptainsOffice);
        PlaceShipped(FoodDispenser, Rooms::Stairwell, TypeSeat);
        PlaceShipped(MabelDriveRoom, Rooms::DriveRoom, TypeSeat);
        PlaceShipped(Captain, Rooms::OutsideCaptainsOffice);
        PlaceShipped(Report, Carried);
        // This image is kept away from the lift lobby. The "it" test needs it out of sight there
        // at first, and moves it in later.
        PlaceShipped(MabelDockingBay, Rooms::ScienceCorridor, TypeSeat);
        PlaceShipped(Cat, Rooms::CatsQuarters);
        PlaceShipped(YoYo, Carried);
        PlaceShipped(Bucket, OutOfPlay);
        // Only the blocks that the conversations under test print are filled. A new scene that
        // prints another block needs its number added here.
        for (int n : {Blocks::RecruitersOffer, Blocks::ArrivalAboard, Blocks::MabelsWelcome,
                      Blocks::CaptainsAccusation, Blocks::NoAnimalsRegulation,
                      Blocks::WhereIsEverybody, Blocks::ReportToDriveRoom, Blocks::MabelReturns,
                      Blocks::ThreeMillionYears, Blocks::QuellMeetsCat, Blocks::TimeHole,
                      Blocks::DinnerDate}) {
            // Each block gets a single line holding its own number, so comparing with block[n]
            // proves which block was printed and in what order, whatever the real wording is.
            block[n] = "Text block " + std::to_string(n) + ".";
            // The pointer refers to the fixture's own string, which lives as long as the test.
            // When SetUp runs again the string is assigned anew, and the block is set again
            // straight afterwards.
            SetBlock(n, {block[n].c_str()});
        }
    }

    // Skips the parser, so the character need not be in the player's room or even be placed, and
    // the output lacks the leading empty line that Say produces. The answers are the input lines
    // for prompts during the talk, in the order they are read; leave them out when no prompt is
    // expected.
    Lines Talk(int who, std::vector<std::string> answers = {}) {
        return Dispatch("talk", who, 0, 0, std::move(answers));
    }

    // Every answer the player was asked for was read, and nothing more.
    void ExpectAllAnswersRead() { EXPECT_EQ(console.NextInput, console.Input.size()); }

    // A line may have at most 79 characters: 79 passes and 80 fails. EXPECT rather than ASSERT
    // lets one run report each line that is too long.
    static void ExpectFitsTheScreen(const Lines& lines) {
        for (const std::string& line : lines) EXPECT_LT(line.size(), 80u) << line;
    }

    // One element more than the block count, so that block numbers up to and including
    // TextBlockCount can be used directly as indexes. Blocks that SetUp does not fill stay empty
    // strings.
    std::string block[TextBlockCount + 1];
};

// --- The characters ----------------------------------------------------------------------

TEST_F(ConversationTest, TalkingToNobodyAsksWhoAndCostsAPoint) {
    EXPECT_EQ(Say("talk"), (Lines{"", "Who do you you want to talk to?"}));
    EXPECT_EQ(Score, -1);
}

// One row of the character table: whom to talk to, in which room, after which changes to the
// world, and the exact lines expected. The text in what only labels a failure.
struct CharacterCase {
    const char* what;
    int who;
    int room;
    std::function<void()> setUp;
    Lines expected;
};

// The toaster rows pin down an order of precedence as well as the wording. Special rooms win over
// cats, Cat nearby wins over the carried pet cat, and the offer of toast is what remains when none
// of these applies.
TEST_F(ConversationTest, CharactersAnswerByRoomAndStory) {
    const auto nothing = [] {};
    // Cat and PetCat are separate objects with separate locations. This sets only Cat, so the rows
    // using it show what his presence does by itself.
    const auto catInRoom35 = [] { ObjectLocation[Cat] = Rooms::CatsParlour; };
    const auto petCatCarried = [] { ObjectLocation[PetCat] = Carried; };
    // Makes both cat conditions true at once. In the photograph the toaster must still give the
    // photograph line, which shows that the room is tested before the cats.
    const auto both = [] {
        ObjectLocation[Cat] = Rooms::CatsParlour;
        ObjectLocation[PetCat] = Carried;
    };
    // Expected in two different rooms, once with both cat conditions set and once with neither, so
    // the answer depends on the place alone.
    const Lines backwardsEarth = {
        "    \"Ever noticed how the people here talk backwards?\" asks the toaster.  \"I",
        "reckon this is Earth, millions of years on, with time running the wrong way",
        "round.  Makes a toaster wonder where all the crumbs go.\"",
    };
    const Lines hotToast = {"\"Howdy!  Fancy some hot buttered toast?\" chirps the toaster."};
    // Depends on the pet cat being carried. In the gallery with both conditions set this line is
    // expected, because Cat in his parlour does not count as near from there.
    const Lines catWantsToast = {"\"Your cat wants toast.  I can tell these things,\" says the toaster."};
    // Expected in the parlour where Cat is and also from outside the captain's quarters while he
    // is in the parlour, but not from the gallery. Nearness is thus wider than sharing a room, yet
    // does not cover each neighbouring case.
    const Lines friends = {"\"Nothing makes friends like a nice slice of toast,\" the toaster hints."};
    const CharacterCase cases[] = {
        {"the player", Player, Rooms::Store, nothing,
         {"Dr. Sigmar Vollendorf, the famous psychoanalyst, would find you fascinating."}},
        {"toaster in the photograph", Toaster, Rooms::InsidePhotograph, both,
         {"\"In 3 million years that computer could perfect toast,\" muses the toaster."}},
        {"toaster on the strange world", Toaster, Rooms::EarthlyLandscape, both, backwardsEarth},
        {"toaster in room 47", Toaster, Rooms::Pub, nothing, backwardsEarth},
        {"toaster in the captain's quarters", Toaster, Rooms::CaptainsQuarters, both,
         {"\"I bet the captain ate toast.  Lots of toast,\" says the toaster wistfully."}},
        {"toaster in room 40", Toaster, Rooms::CaptainsBedroom, nothing,
         {"\"I bet the captain ate toast.  Lots of toast,\" says the toaster wistfully."}},
        {"toaster near Cat", Toaster, Rooms::CatsParlour, both, friends},
        {"toaster in room 38 with Cat in 35", Toaster, Rooms::OutsideCaptainsQuarters, catInRoom35,
         friends},
        {"toaster in room 34 with Cat in 35", Toaster, Rooms::Gallery, catInRoom35, hotToast},
        {"toaster in room 34, cat carried", Toaster, Rooms::Gallery, both, catWantsToast},
        {"toaster, cat carried", Toaster, Rooms::Street, petCatCarried, catWantsToast},
        {"toaster", Toaster, Rooms::Street, nothing, hotToast},
        {"rat", Rat, Rooms::Store, nothing, {"It is too articulate for you..."}},
        {"salesman", Salesman, Rooms::Store, nothing,
         {"    \"Is something wrong with the toaster?\" asks the salesman.", "    \"No,\" you reply.",
          "    \"Really?  Nobody has ever said that before,\" he gasps."}},
        {"helmet addict", HelmetAddict, Rooms::Street, nothing,
         {"She is too absorbed in the game to acknowledge you."}},
        {"bliss freak", BlissFreak, Rooms::Street, nothing, {"He barks like a dog at you."}},
        {"fisherman", Fisherman, Rooms::Riverbank, nothing,
         {"    \"Excuse me, which way is the nearest town?\" you ask the man.",
          "    \"Nwot eht ot htron og,\" he mumbles, without looking up from his line.",
          "    \"Er... do you speak some sort of foreign language?\" you ask.",
          "    \"Egaugnal ngierof on kaeps i,\" he replies crossly."}},
        {"shopkeeper", Shopkeeper, Rooms::PawnShop, nothing,
         {"The man grumbles, \"Yad ecin a evah.\""}},
        {"barmaid", Barmaid, Rooms::HighStreet, nothing,
         {"The woman is too busy to talk at the moment."}},
        {"drinking man", DrinkingMan, Rooms::HighStreet, nothing,
         {"The man ignores you and continues to drink his lager."}},
        {"Mabel in the photograph", MabelLongAgo, Rooms::InsidePhotograph, nothing,
         {"    \"Toby Fenwick?  What are you doing up here at this hour?\" asks Mabel.",
          "    \"Mabel, listen to me!  In three million years there is going to be a",
          "terrible accident, and you have to warn everyone!\" you plead.",
          "    \"Three million years, is it?  Toby, I think you had better go easy on",
          "the lager.\""}},
        {"a thing", Report, Rooms::Store, nothing, {"\"I am a fish,\" you say."}},
        {"the goods on sale", Goods, Rooms::Store, nothing, {"\"I am a fish,\" you say."}},
    };
    for (const CharacterCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the world and the score between rows. Without it one row's cat placements would
        // leak into the next, and Score would go on falling instead of being -1 for each row.
        SetUp();
        CurrentRoom = static_cast<int16_t>(c.room);
        // Must come after SetUp, which would otherwise put the cats back where they were.
        c.setUp();
        Lines said = Talk(c.who);
        EXPECT_EQ(said, c.expected);
        ExpectFitsTheScreen(said);
        EXPECT_EQ(Score, -1);
        EXPECT_EQ(CurrentRoom, c.room);
        // An ordinary answer leaves the person addressed as the direct object. Mabel's question is
        // different and replaces it, as a later test checks.
        EXPECT_EQ(DirectObject, c.who);
    }
}

// Three things choose the answer: where Quell is, where the player is, and where the shuttle's
// south exit leads. Cat stays in his own quarters throughout, so the scene in which Quell joins
// cannot start.
TEST_F(ConversationTest, QuellAnswersByWhereHeIsAndWhereThePlayerIs) {
    struct Case {
        int quell;
        int room;
        // Destination of the shuttle's south exit. It changes the answer only in the rows where
        // Quell stands in the shuttle; the other rows mostly carry an ordinary value to fill the
        // column.
        int shuttleSouth;
        Lines expected;
    };
    // The next four answers belong to a Quell who travels with the player, which is stored as
    // location Carried and not as the player's room number.
    const Lines lost = {"\"Lost already, are we?\" Quell sneers."};
    const Lines shouldNot = {"\"We shouldn't be in here, you know,\" Quell whispers."};
    const Lines licence = {"\"You can't fly this thing, Fenwick.  You haven't got a licence!\" says Quell."};
    // The fallback while Quell is carried, for rooms without a remark of their own.
    const Lines nothingToSay = {"On this rare occasion, he has nothing to say."};
    // Expected when Quell stands in the shuttle and its south exit leads anywhere tested other
    // than the earthly landscape, including 0.
    const Lines timeHole = {"\"Good thing I spotted that time hole, eh?\" says Quell smugly."};
    // The fallback when Quell is in the room but not travelling with the player. In the same
    // quarters a carried Quell talks of nap time instead.
    const Lines rude = {"\"What do you want now, Fenwick?\" snaps Quell."};
    const Case cases[] = {
        {Rooms::DriveRoom, Rooms::DriveRoom, Rooms::DockingBay,
         {"    \"Hello, Quell.  How are you?\" you ask.",
          "    \"Apart from being dead, I'm fine, thanks,\" he replies."}},
        {Carried, Rooms::Quarters, Rooms::DockingBay, {"\"Nap time already, is it?\" asks Quell."}},
        {Carried, Rooms::DeadCrewDeck, Rooms::DockingBay, lost},
        {Carried, Rooms::StasisCorridor, Rooms::DockingBay, lost},
        {Carried, Rooms::Stairwell, Rooms::DockingBay, lost},
        {Carried, Rooms::LiftLobby, Rooms::DockingBay, lost},
        {Carried, Rooms::WestOfDarkroom, Rooms::DockingBay, lost},
        {Carried, Rooms::PhotoLab, Rooms::DockingBay, lost},
        {Carried, Rooms::CatsWardrobe, Rooms::DockingBay, lost},
        {Carried, Rooms::Bridge, Rooms::DockingBay, shouldNot},
        {Carried, Rooms::CaptainsOffice, Rooms::DockingBay, shouldNot},
        {Carried, Rooms::OutsideCaptainsQuarters, Rooms::DockingBay, shouldNot},
        {Carried, Rooms::CaptainsBedroom, Rooms::DockingBay, shouldNot},
        {Carried, Rooms::HalvardsQuarters, Rooms::DockingBay,
         {"    \"I never liked Halvard,\" says Quell.", "    \"You never liked anyone,\" you point out."}},
        {Carried, Rooms::Shuttle, Rooms::DockingBay, licence},
        {Carried, Rooms::CatNappingPlace, Rooms::DockingBay, licence},
        {Carried, Rooms::OpenSpace, Rooms::DockingBay, nothingToSay},
        {Carried, Rooms::StasisBooth, Rooms::DockingBay, nothingToSay},
        {Carried, Rooms::ScienceCorridor, Rooms::DockingBay, nothingToSay},
        {Carried, Rooms::EarthlyLandscape, Rooms::DockingBay, nothingToSay},
        {Rooms::Shuttle, Rooms::Shuttle, Rooms::EarthlyLandscape,
         {"    \"I'll stay here and guard the Nightjar,\" says Quell, \"while you have a",
          "look around.  Somebody responsible has to.\""}},
        {Rooms::Shuttle, Rooms::Shuttle, Rooms::DockingBay, timeHole},
        {Rooms::Shuttle, Rooms::Shuttle, 0, timeHole},
        {Rooms::CatNappingPlace, Rooms::CatNappingPlace, Rooms::EarthlyLandscape,
         {"\"So when are we taking off?\" asks Quell."}},
        {Rooms::Quarters, Rooms::Quarters, Rooms::DockingBay, rude},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Quell at " + std::to_string(c.quell) + ", player in " + std::to_string(c.room));
        SetUp();
        ObjectLocation[Quell] = static_cast<int16_t>(c.quell);
        CurrentRoom = static_cast<int16_t>(c.room);
        // Set for each row because SetUp has just run. With Quell in the shuttle, an exit to
        // EarthlyLandscape gives the offer to stand guard, while DockingBay or 0 gives the time
        // hole remark.
        RoomExits[Rooms::Shuttle][South] = static_cast<int16_t>(c.shuttleSouth);
        Lines said = Talk(Quell);
        EXPECT_EQ(said, c.expected);
        ExpectFitsTheScreen(said);
        // None of these answers may move Quell. Joining the player has its own condition and its
        // own test.
        EXPECT_EQ(ObjectLocation[Quell], c.quell);
        EXPECT_EQ(Score, -1);
    }
}

// Sharing the room with Cat is not enough. Quell joins only when Cat's location is Carried, so
// both states are tried from the same spot.
TEST_F(ConversationTest, QuellJoinsOnceCatTravelsWithThePlayer) {
    ObjectLocation[Quell] = Rooms::DriveRoom;
    CurrentRoom = Rooms::DriveRoom;
    ObjectLocation[Cat] = Rooms::DriveRoom;   // Cat is here, but not following
    EXPECT_EQ(Talk(Quell), (Lines{"    \"Hello, Quell.  How are you?\" you ask.",
                               "    \"Apart from being dead, I'm fine, thanks,\" he replies."}));
    EXPECT_EQ(ObjectLocation[Quell], Rooms::DriveRoom);

    ObjectLocation[Cat] = Carried;
    // Removes the point lost by the first talk, so the next expected score stands for the second
    // talk alone.
    Score = 0;
    EXPECT_EQ(Talk(Quell), (Lines{block[Blocks::QuellMeetsCat], block[Blocks::TimeHole]}));
    EXPECT_EQ(ObjectLocation[Quell], Carried);
    // A plain answer would have left -1, so this scene is worth 35 points more than ordinary talk.
    EXPECT_EQ(Score, 34);
}

// With Odile carried, the player's room alone picks the line. Nothing here changes lasting state
// except Score, so the loop resets that by hand and does not run SetUp again.
TEST_F(ConversationTest, OdileWithThePlayerAnswersByRoom) {
    struct Case {
        int room;
        const char* answer;
    };
    const char* cat = "\"So this is where Cat lives,\" says Odile.";
    const char* dinner = "\"I used to come to dinner parties here,\" says Odile.";
    // Expected at her meeting place only because she is already travelling with the player. If she
    // is standing there instead, the same talk plays the scene in which she joins.
    const char* ship = "\"Where is the ship you came in, Toby?\" asks Odile.";
    // Expected in two rooms with no remark of their own. The shuttle is one of them, although the
    // other flying place, CatNappingPlace, has its own line.
    const char* going = "\"Where are we going, Toby?\" asks Odile.";
    const Case cases[] = {
        {Rooms::Quarters, "\"Pity you had to share a room with Quell,\" says Odile."},
        {Rooms::Airlock, "\"I haven't got a spacesuit, Toby,\" says Odile."},
        {Rooms::StasisBooth, "\"I don't want to go another 3 million years ahead,\" says Odile."},
        {Rooms::HalvardsQuarters, "\"What a mess this room is!\" says Odile."},
        {Rooms::DockingBay, "\"This place is so big!\" says Odile."},
        {Rooms::CatNappingPlace, "\"I didn't know you could fly, Toby!\" says Odile."},
        {Rooms::Hold, cat},
        {Rooms::CatsQuarters, cat},
        {Rooms::CatsWardrobe, "\"We should follow Cat.  He may know the way out,\" says Odile."},
        {Rooms::OutsideCaptainsQuarters, dinner},
        {Rooms::CaptainsBedroom, dinner},
        {Rooms::EarthlyLandscape, "\"Is that thing a spaceship?\" asks Odile."},
        {Rooms::OdilesMeetingPlace, ship},
        {Rooms::Pub, ship},
        {Rooms::InsidePhotograph, "\"There must be a way back to Earth from here,\" says Odile."},
        {Rooms::CrewDeck, going},
        {Rooms::Shuttle, going},
    };
    ObjectLocation[Odile] = Carried;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        Score = 0;
        CurrentRoom = static_cast<int16_t>(c.room);
        EXPECT_EQ(Talk(Odile), (Lines{c.answer}));
        EXPECT_EQ(ObjectLocation[Odile], Carried);
        EXPECT_EQ(Score, -1);
    }
}

// The west exit outside the captain's office acts as the story flag. Until it leads into the
// office she leaves the player tongue-tied; afterwards the same talk plays the dinner scene and
// takes her out of play.
TEST_F(ConversationTest, OdileIsSpeechlessUntilThePaintingIsDoneAndThenLost) {
    CurrentRoom = Rooms::CaptainsOffice;
    EXPECT_EQ(Talk(Odile),
              (Lines{"You long to speak to her, yet cannot think of a thing to say."}));
    EXPECT_EQ(ObjectLocation[Odile], Rooms::CaptainsOffice);
    EXPECT_EQ(Score, -1);

    // Sets the condition directly through the exit table, without playing the actions that would
    // lead to it.
    RoomExits[Rooms::OutsideCaptainsOffice][West] = Rooms::CaptainsOffice;
    Score = 0;
    EXPECT_EQ(Talk(Odile), (Lines{block[Blocks::DinnerDate]}));
    EXPECT_EQ(ObjectLocation[Odile], OutOfPlay);
    // 15 points better than the -1 of the speechless talk above.
    EXPECT_EQ(Score, 14);
}

// The scene depends on Odile's own location being the meeting place. It ends with her Carried,
// after which the room table above applies to her.
TEST_F(ConversationTest, OdileBackOnTheStrangeWorldJoinsThePlayer) {
    ObjectLocation[Odile] = Rooms::OdilesMeetingPlace;
    CurrentRoom = Rooms::OdilesMeetingPlace;
    Lines said = Talk(Odile);
    EXPECT_EQ(said, (Lines{
        "    \"Odile, I love you!  I always have,\" you blurt out.  \"Please come back to",
        "the ship with me.\"",
        "    Odile blinks, and at first the words come out backwards: \"Lliw i, sey...",
        "I mean, yes, Toby, I will!  Of course I will!\"  She takes your hand and",
        "smiles.",
    }));
    ExpectFitsTheScreen(said);
    EXPECT_EQ(ObjectLocation[Odile], Carried);
    EXPECT_EQ(Score, 24);
}

// Sleep is decided by Cat's location and comes before the player's room: with Cat at the napping
// place he is asleep even when the player is in Quarters. A carried Cat in that same room is awake
// and asks about flying.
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
    // The fallback for rooms without a line of their own, whether Cat is carried or at home. The
    // "ask" and "tell" tests expect the same line.
    const Lines preening = {"Cat is too busy preening himself to reply."};
    const Case cases[] = {
        {Rooms::CatNappingPlace, Rooms::Quarters, {"Cat is sound asleep."}},
        {Rooms::CatNappingPlace, Rooms::CatNappingPlace, {"Cat is sound asleep."}},
        {Carried, Rooms::Quarters, {"\"This room needs redecorating,\" sniffs Cat."}},
        {Carried, Rooms::Airlock, bigShip},
        {Carried, Rooms::Stairwell, bigShip},
        {Carried, Rooms::DockingBay, bigShip},
        {Carried, Rooms::HalvardsQuarters, neverSeen},
        {Carried, Rooms::Lift, neverSeen},
        {Carried, Rooms::Shuttle, fly},
        {Carried, Rooms::CatNappingPlace, fly},
        {Rooms::CatsWardrobe, Rooms::CatsWardrobe,
         {"    \"How do I get out of here?\" you ask.",
          "    \"Out?  I thought you were looking for some decent clothes,\" says Cat.",
          "\"Follow me, monkey.\""}},
        {Carried, Rooms::EarthlyLandscape, ceiling},
        {Carried, Rooms::BurialGround, ceiling},
        {Carried, Rooms::HighStreet, ceiling},
        {Carried, Rooms::PawnShop, preening},
        {Carried, Rooms::LiftLobby, preening},
        {Rooms::CatsQuarters, Rooms::CatsQuarters, preening},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Cat at " + std::to_string(c.cat) + ", player in " + std::to_string(c.room));
        Score = 0;
        ObjectLocation[Cat] = static_cast<int16_t>(c.cat);
        CurrentRoom = static_cast<int16_t>(c.room);
        EXPECT_EQ(Talk(Cat), c.expected);
        // Talking never makes Cat follow in these cases, not even in the wardrobe where he says
        // "Follow me". In this suite he becomes Carried by being told about the yo-yo.
        EXPECT_EQ(ObjectLocation[Cat], c.cat);
        EXPECT_EQ(Score, -1);
    }
}

TEST_F(ConversationTest, MabelsImagesAnswerWithHerQuestionOrTheStory) {
    // Her images elsewhere only ask, and the talk then stands for image 107.
    for (int who : {MabelQuarters, MabelDockingBay}) {
        // Talk needs no matching room, so both images can be addressed without moving the player.
        EXPECT_EQ(Talk(who), (Lines{MabelsQuestion}));
        EXPECT_EQ(DirectObject, MabelDockingBay);
    }

    // The viewscreen after the stasis: the story so far while Quell is away, then her question.
    RoomExits[Rooms::ShipArrival][North] = Rooms::StasisCorridor;
    // The north exit set just above marks the time after the stasis; the captain's sentence sets
    // the same exit. Quell is still out of play from SetUp, so the story blocks are printed and
    // not the question.
    EXPECT_EQ(Talk(ViewscreenArrivals), (Lines{block[Blocks::WhereIsEverybody],
                                               block[Blocks::ReportToDriveRoom]}));
    // The story scene keeps the viewscreen as direct object. Only the question swaps in the
    // docking bay image.
    EXPECT_EQ(DirectObject, ViewscreenArrivals);
    // Bringing Quell into play ends the story phase. The drive room image then asks her question
    // too, and does not play her scene a second time.
    ObjectLocation[Quell] = Rooms::DriveRoom;
    for (int who : {ViewscreenArrivals, MabelArrivals, MabelDriveRoom}) {
        EXPECT_EQ(Talk(who), (Lines{MabelsQuestion}));
        EXPECT_EQ(DirectObject, MabelDockingBay);
    }
    EXPECT_EQ(ObjectLocation[Quell], Rooms::DriveRoom);
}

// "it" is then her image in the docking bay, which answers to "it" only where it is in sight.
TEST_F(ConversationTest, TheNextCommandsItIsMabelsImage) {
    // MabelQuarters stands in this room, so "Mabel" finds an image, while the docking bay image
    // that "it" will mean is elsewhere and the second command fails.
    CurrentRoom = Rooms::LiftLobby;
    Say("talk to Mabel");
    EXPECT_EQ(Say("talk to it"), (Lines{"", "You do not see a \"it\" in the room."}));
    ObjectLocation[MabelDockingBay] = Rooms::LiftLobby;
    // Said again because the failed command came in between. Two images are now in the room, but
    // after her question "it" means the docking bay image whichever of them was addressed.
    Say("talk to Mabel");
    EXPECT_EQ(Say("talk to it"), (Lines{"(the Mabel)", "", MabelsQuestion}));
}

// --- The scenes --------------------------------------------------------------------------

TEST_F(ConversationTest, SigningUpWithTheCatHiddenTakesThePlayerThroughTheDreamAboard) {
    // Gives the rooms known titles and descriptions, since the scene prints both on the way and
    // the whole output is compared.
    SetRoom(Rooms::Dream, "A Dream", {"You dream of mining."});
    SetRoom(Rooms::ShipArrival, "Aboard", {"A gleaming ship."});
    CurrentRoom = Rooms::RecruitingOffice;
    ObjectLocation[PetCat] = Carried;
    // Hidden and carried together let the cat past the recruiter. Carried without being hidden
    // makes him refuse, as a later test shows.
    ObjectType[PetCat] = TypeHidden;
    // The first input answers the recruiter's question and the second is read at the ">" prompt
    // inside the dream, before the arrival text. Both must be supplied in this order.
    Lines said = Say("talk to recruiter", {"yes", "wake up"});
    EXPECT_EQ(said, (Lines{
        "",
        block[Blocks::RecruitersOffer],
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
        block[Blocks::ArrivalAboard],
        "",
        Centred("Aboard"),
        "A gleaming ship.",
    }));
    ExpectFitsTheScreen(said);
    ExpectAllAnswersRead();
    EXPECT_EQ(CurrentRoom, Rooms::ShipArrival);
    EXPECT_EQ(Score, 14);
    // The cat comes aboard still carried and still hidden. It is the first talk with Mabel that
    // lets it out.
    EXPECT_EQ(ObjectLocation[PetCat], Carried);
    EXPECT_EQ(ObjectType[PetCat], TypeHidden);
}

// The reply is compared as a whole and by case. "yes" and "y" are accepted in other tests, while
// "yes please" and " y" fail here, so neither a matching first letter nor trimmed spaces would do.
TEST_F(ConversationTest, OnlyALowerCaseYesSignsUp) {
    CurrentRoom = Rooms::RecruitingOffice;
    for (const char* answer : {"Y", "YES", "Yes", "n", "", "yes please", " y"}) {
        SCOPED_TRACE(answer);
        Score = 0;
        EXPECT_EQ(Talk(Recruiter, {answer}),
                  (Lines{block[Blocks::RecruitersOffer], "",
                         std::string("What do you reply(y/n)?") + answer, ""}));
        ExpectAllAnswersRead();
        EXPECT_EQ(CurrentRoom, Rooms::RecruitingOffice);
        EXPECT_EQ(Score, -1);
    }
}

// The cat is checked only after the player has agreed: the "y" is read, then the refusal follows.
// No second input is supplied because the dream is not reached.
TEST_F(ConversationTest, TheRecruiterRefusesACatCarriedInPlainSight) {
    CurrentRoom = Rooms::RecruitingOffice;
    ObjectLocation[PetCat] = Carried;
    Lines said = Talk(Recruiter, {"y"});
    EXPECT_EQ(said, (Lines{
        block[Blocks::RecruitersOffer], "", "What do you reply(y/n)?y", "",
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
    // The single empty input is read as a pause during the scene. It leaves no prompt or echo in
    // the expected lines, so ExpectAllAnswersRead is what proves it was read.
    Lines said = Talk(MabelArrivals, {""});
    EXPECT_EQ(said, (Lines{
        "    You clear your throat to begin.",
        block[Blocks::MabelsWelcome],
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
    // The cat is put in the room and made visible before the room is described, which is why the
    // description already ends with the cat.
    EXPECT_EQ(ObjectLocation[PetCat], Rooms::Quarters);
    EXPECT_EQ(ObjectType[PetCat], TypeThing);
    EXPECT_EQ(Score, 6);

    // Without a hidden cat the player just walks; talking again plays the scene again.
    CurrentRoom = Rooms::ShipArrival;
    // With the cat elsewhere only the walking line changes. The talk now goes through the
    // viewscreen, which shows that it and Mabel start the same scene.
    ObjectLocation[PetCat] = Rooms::StreetFurtherOn;
    EXPECT_EQ(Talk(ViewscreenArrivals, {""}),
              (Lines{"    You clear your throat to begin.", block[Blocks::MabelsWelcome],
                     "    You walk to your room...", "", Centred("Quarters"), "Two bunks."}));
    ExpectAllAnswersRead();
    EXPECT_EQ(ObjectLocation[PetCat], Rooms::StreetFurtherOn);
    EXPECT_EQ(CurrentRoom, Rooms::Quarters);
    // Score was not reset, so two playings at a net 6 each give 12.
    EXPECT_EQ(Score, 12);
}

// Both endings of the captain's scene begin with these lines. Each test joins its own remainder to
// them, so a change in wording is made here once.
const Lines InterrogationOpening = {
    "    \"Crewman Fenwick reporting as ordered, sir,\" you say, saluting smartly.",
    "    \"Where is the cat, Fenwick?\" the captain demands.",
    "    \"Cat, sir?  What cat?\" you reply, the picture of innocence.",
};

// This test addresses SecondCaptain and the next one Captain, and both expect the same
// interrogation, so either object must start it.
TEST_F(ConversationTest, GivingUpTheCatToTheCaptainEndsTheGame) {
    CurrentRoom = Rooms::OutsideCaptainsOffice;
    // Starts high so that the penalty shows: surrendering the cat takes the score from 100 down to
    // 9.
    Score = 100;
    // The empty input is read as a pause in the interrogation, and the "y" answers the captain's
    // question.
    Lines said = Talk(SecondCaptain, {"", "y"});
    EXPECT_EQ(said, Joined({InterrogationOpening, {
        block[Blocks::CaptainsAccusation],
        block[Blocks::NoAnimalsRegulation],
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
    // The exit stays closed, which shows that none of the changes made by the stasis sentence leak
    // into this ending.
    EXPECT_EQ(RoomExits[Rooms::ShipArrival][North], 0);
}

// Refusing changes the world lastingly: characters leave play and several exits lead elsewhere.
// Other conversations read that state, so a change to this scene can alter their answers.
TEST_F(ConversationTest, RefusingTheCaptainEarnsTheStasisSentence) {
    SetRoom(Rooms::StasisBooth, "Stasis Booth", {"A cold glass coffin."});
    CurrentRoom = Rooms::OutsideCaptainsOffice;
    // The cat, Quell and the airlock's exit get values that differ from the expected results, so
    // the checks below prove that the scene changed them.
    ObjectLocation[PetCat] = Rooms::Quarters;
    ObjectLocation[Quell] = Rooms::Quarters;
    RoomExits[Rooms::Airlock][North] = Rooms::CrewDeck;
    // "no way" counts as a refusal, so the player need not type exactly "n".
    Lines said = Talk(Captain, {"", "no way"});
    EXPECT_EQ(said, Joined({InterrogationOpening, {
        block[Blocks::CaptainsAccusation],
        block[Blocks::NoAnimalsRegulation],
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
    // Quell's absence, together with the north exit checked below, is what makes the arrivals
    // viewscreen tell the story so far.
    EXPECT_EQ(ObjectLocation[Quell], OutOfPlay);
    EXPECT_EQ(RoomExits[Rooms::Quarters][West], Rooms::DeadCrewDeck);
    EXPECT_EQ(RoomExits[Rooms::Airlock][North], Rooms::DeadCrewDeck);
    EXPECT_EQ(RoomExits[Rooms::ShipArrival][North], Rooms::StasisCorridor);
    EXPECT_EQ(RoomExits[Rooms::ShipArrival][West], Rooms::Chapel);
}

// The scene plays because Quell is out of play, and it ends by placing him in the drive room. That
// placement also stops a repeat, since with Quell there the image only asks her question.
TEST_F(ConversationTest, WakingUpMabelInTheDriveRoomBringsQuell) {
    CurrentRoom = Rooms::DriveRoom;
    Lines said = Talk(MabelDriveRoom, {""});
    EXPECT_EQ(said, (Lines{
        block[Blocks::MabelReturns],
        "    \"Mabel?  Mabel, is that really you?\" you croak.",
        block[Blocks::ThreeMillionYears],
        "    Just as Mabel finishes, Quell strides into the room.",
    }));
    ExpectAllAnswersRead();
    EXPECT_EQ(ObjectLocation[Quell], Rooms::DriveRoom);
    EXPECT_EQ(Score, 16);
    // Like the viewscreen's story, this scene leaves the direct object alone.
    EXPECT_EQ(DirectObject, MabelDriveRoom);
}

TEST_F(ConversationTest, TheDispenserProducesABucketWhereverTheLastOneIsNot) {
    // Shared by the first and third talks. The player's reply is echoed exactly as typed, capital
    // letter included.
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
    Lines said = Talk(FoodDispenser, {"A cup of tea"});
    EXPECT_EQ(said, scene);
    ExpectFitsTheScreen(said);
    ExpectAllAnswersRead();
    EXPECT_EQ(ObjectLocation[Bucket], Rooms::Stairwell);
    EXPECT_EQ(Score, 19);

    // The bucket now lies in the player's room, so the dispenser refuses before it prompts, and no
    // input is supplied. The point for talking is still lost, which takes 19 to 18.
    EXPECT_EQ(Talk(FoodDispenser), (Lines{"You don't need another bucket."}));
    EXPECT_EQ(Score, 18);

    // A carried bucket does not count as being in the room, so the scene plays again. There is one
    // bucket object: it moves from the player to the floor, and 18 plus the scene's net 19 gives
    // 37.
    ObjectLocation[Bucket] = Carried;
    EXPECT_EQ(Talk(FoodDispenser, {"A cup of tea"}), scene);
    EXPECT_EQ(ObjectLocation[Bucket], Rooms::Stairwell);
    EXPECT_EQ(Score, 37);
}

// --- Ask and tell ------------------------------------------------------------------------

TEST_F(ConversationTest, AskOrTellWithoutAboutIsTalking) {
    CurrentRoom = Rooms::CatsQuarters;
    ObjectLocation[Cat] = Rooms::CatsQuarters;
    for (const char* line : {"ask Cat", "tell Cat", "ask to Cat"}) {
        SCOPED_TRACE(line);
        Score = 0;
        EXPECT_EQ(Say(line), (Lines{"", "Cat is too busy preening himself to reply."}));
        EXPECT_EQ(Score, -1);
        // Verb is a C string, so its characters are compared. Comparing pointers would not show
        // whether the text matches.
        EXPECT_STREQ(Verb, "talk");
    }
}

// With no person named, the command is not rewritten: the verb stays as typed and is repeated in
// the question, and the thing asked about becomes the direct object.
TEST_F(ConversationTest, AskingAboutAThingWithNobodyNamedAsksWhomAndCostsAPoint) {
    CurrentRoom = Rooms::CatsQuarters;
    for (const char* verb : {"ask", "tell"}) {
        Score = 0;
        std::string line = std::string(verb) + " about report";
        EXPECT_EQ(Say(line.c_str()), (Lines{"", std::string("Whom do you want to ") + verb + "?"}));
        EXPECT_EQ(Score, -1);
        EXPECT_STREQ(Verb, verb);
        EXPECT_EQ(DirectObject, Report);
    }
}

// Asking a person about a thing becomes "show", with the person as direct object and the thing as
// indirect object. The steps share one world and build on each other, so their order matters.
TEST_F(ConversationTest, AskingSomeoneAboutAThingIsShowingItToThem) {
    CurrentRoom = Rooms::DriveRoom;
    ObjectLocation[Quell] = Rooms::DriveRoom;
    EXPECT_EQ(Say("ask Quell about report"),
              (Lines{"", "    Quell reads the report and hands it back with a sniff.",
                     "    \"That's some other Fenwick,\" he says.  \"A crewman who worked down on",
                     "Deck 18.  Nothing to do with you, more's the pity.\""}));
    EXPECT_EQ(Score, -1);
    EXPECT_STREQ(Verb, "show");
    EXPECT_EQ(DirectObject, Quell);
    EXPECT_EQ(IndirectObject, Report);
    EXPECT_EQ(Preposition, PrepTo);

    // Telling Cat about the yo-yo hands it over, with its points.
    Score = 0;
    // Cat must be in the player's room for the next command to find him.
    ObjectLocation[Cat] = Rooms::DriveRoom;
    Lines said = Say("tell Cat about yo-yo");
    // ASSERT stops the test here if the size is wrong, because the next line indexes said[1] and
    // would read past the end of a shorter result.
    ASSERT_EQ(said.size(), 6u);
    EXPECT_EQ(said[1], "    \"Oooh, shiny!\"  Cat snatches the yo-yo from your hand and bats at its");
    // Handing over the yo-yo makes Cat follow the player. The last step below depends on this.
    EXPECT_EQ(ObjectLocation[Cat], Carried);
    EXPECT_EQ(ObjectLocation[YoYo], OutOfPlay);
    EXPECT_EQ(Score, 49);

    // Asking Quell about Cat, now following, is talking to Quell: he joins.
    Score = 0;
    // Asking about a person, not a thing, becomes a talk with the one being asked. Cat is Carried
    // by now, so that talk plays the joining scene with the same blocks and the same 34 points as
    // talking to Quell directly.
    EXPECT_EQ(Say("ask Quell about Cat"), (Lines{"", block[Blocks::QuellMeetsCat],
                                                 block[Blocks::TimeHole]}));
    EXPECT_EQ(ObjectLocation[Quell], Carried);
    EXPECT_EQ(Score, 34);
    EXPECT_STREQ(Verb, "talk");
}

// Giving leads into the same offer and question as talking, with one extra line first. The gift
// itself is not taken, and only one point is lost for the whole exchange.
TEST_F(ConversationTest, GivingAnythingToTheRecruiterStartsTheRecruitingTalk) {
    CurrentRoom = Rooms::RecruitingOffice;
    // SetUp does not place the card, so the test puts it in the player's hands itself.
    PlaceShipped(CreditCard, Carried);
    EXPECT_EQ(Say("give card to recruiter", {"n"}),
              (Lines{"", "    \"That's just what I wanted to talk to you about!\" says the recruiter.",
                     block[Blocks::RecruitersOffer], "", "What do you reply(y/n)?n", ""}));
    ExpectAllAnswersRead();
    EXPECT_EQ(Score, -1);
    EXPECT_EQ(ObjectLocation[CreditCard], Carried);
}

}  // namespace
