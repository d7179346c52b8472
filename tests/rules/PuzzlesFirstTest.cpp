// The grave, the slide projector, eating and drinking, feeding, following, giving and
// showing, and searching.
#include "tests/support/Harness.h"

#include "parser/ParseCommand.h"

namespace {

// Drives the game's verb handlers one command at a time and checks the printed lines together with
// the object, exit and score tables they leave behind. Dispatch hands a verb and object numbers
// straight to the rules, while Say sends typed text through the parser first and returns a leading
// blank line. The tests share the global tables, so SetUp builds a small world of placed objects,
// and table-driven tests either call it again for each row or reset by hand what the row depends
// on. A command costs one point here, so an expected total is the award less one for each command
// given: a ten-point deed shows as 9.
class PuzzlesFirstTest : public GameTest {
protected:
    // Base setup runs first because the placements are written over the tables it prepares. Tests
    // also call this directly inside their loops to get a fresh world and a zero score for each
    // row. A negative location means in or on that object, so -Carousel puts the slide in the
    // carousel, which is itself at -Projector. Things given OutOfPlay start nowhere, so that a
    // test can see them appear.
    void SetUp() override {
        GameTest::SetUp();
        PlaceShipped(PetCat, Rooms::Quarters);
        PlaceShipped(MechanicalFish, Rooms::Quarters, TypeSeat);
        PlaceShipped(Cereal, Carried);
        PlaceShipped(Quell, Rooms::DriveRoom);
        PlaceShipped(Odile, Rooms::OdilesMeetingPlace);
        PlaceShipped(Ashes, Rooms::BurialGround);
        PlaceShipped(Slide, -Carousel);
        PlaceShipped(DwarfStatue, -CaptainsDesk);
        PlaceShipped(Key, OutOfPlay);
        PlaceShipped(Lager, OutOfPlay);
        PlaceShipped(Projector, Rooms::ProjectionRoom);
        PlaceShipped(Carousel, -Projector, TypeClosedContainer);
        PlaceShipped(Magazine, OutOfPlay);
        PlaceShipped(Cat, Rooms::CatsQuarters);
        PlaceShipped(Coin, OutOfPlay);
        PlaceShipped(Bucket, Rooms::BurialGround, TypeOpenContainer);
        PlaceShipped(Hole, Rooms::BurialGround);
        PlaceShipped(Shovel, OutOfPlay);
        PlaceShipped(Mug, Carried);
        for (int n : {Blocks::CatEatsCereal, Blocks::BarmaidPays}) {
            block[n] = "Text block " + std::to_string(n) + ".";
            SetBlock(n, {block[n].c_str()});
        }
    }

    // Allows at most 79 characters a line; a line of exactly 80 fails. The offending line is
    // printed with the failure.
    static void ExpectFitsTheScreen(const Lines& lines) {
        for (const std::string& line : lines) EXPECT_LT(line.size(), 80u) << line;
    }

    // The strings live in the fixture, not in SetUp, so the c_str pointers passed to SetBlock stay
    // valid while a test runs. The extra element lets a block number be used directly as the
    // index, up to TextBlockCount itself. Tests compare output with these same strings.
    std::string block[TextBlockCount + 1];
};

// --- The grave ---------------------------------------------------------------------------

const Lines Digging = {
    "    You push the shovel into the loose earth and start to dig.  Twenty",
    "minutes, two blisters and a great deal of puffing later, you have dug a",
    "respectable hole.",
};

// Digging checks the room before the shovel: at the store with the shovel left in the burial
// ground, the answer is about hard ground, not about a tool. At hand means carried or lying loose
// in the current room. A shovel in the bucket does not count, even though the bucket stands in the
// same room.
TEST_F(PuzzlesFirstTest, DiggingNeedsTheBurialGroundAndTheShovelAtHand) {
    struct Case {
        int room;
        int shovel;
        Lines expected;
    };
    const Case cases[] = {
        {Rooms::Riverbank, Carried, {"The ground is too hard here."}},
        {Rooms::Store, Rooms::BurialGround, {"The ground is too hard here."}},
        {Rooms::BurialGround, OutOfPlay, {"You need a good tool to dig with."}},
        {Rooms::BurialGround, -ShopCounter, {"You need a good tool to dig with."}},
        {Rooms::BurialGround, -Bucket, {"You need a good tool to dig with."}},
        {Rooms::BurialGround, Rooms::Riverbank, {"You need a good tool to dig with."}},
        {Rooms::BurialGround, Carried, Digging},
        {Rooms::BurialGround, Rooms::BurialGround, Digging},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room) + ", shovel at " + std::to_string(c.shovel));
        // Each row needs a fresh world, because a successful dig opens the hole and adds to the
        // score, which would spoil the checks of the next row.
        SetUp();
        CurrentRoom = static_cast<int16_t>(c.room);
        ObjectLocation[Shovel] = static_cast<int16_t>(c.shovel);
        // Success is read off the expected text, so a row needs no separate flag. It then decides
        // both the hole's type and the score: 10 - 1 = 9 after digging, -1 after a refusal.
        bool digs = c.expected == Digging;
        EXPECT_EQ(Dispatch("dig", 0), c.expected);
        EXPECT_EQ(ObjectType[Hole], digs ? TypeOpenContainer : TypeHidden);
        EXPECT_EQ(Score, digs ? 9 : -1);
    }
    ExpectFitsTheScreen(Digging);
}

// An open hole does not stop a second dig or its award, so the total is 2 x (10 - 1) = 18. The
// first command goes through the parser with a noun and the second has no object at all, which
// shows that both forms reach the same rule.
TEST_F(PuzzlesFirstTest, DiggingAgainDigsAgainWithItsPoints) {
    CurrentRoom = Rooms::BurialGround;
    ObjectLocation[Shovel] = Carried;
    EXPECT_EQ(Say("dig hole"), (Lines{"", Digging[0], Digging[1], Digging[2]}));
    EXPECT_EQ(Dispatch("dig", 0), Digging);
    EXPECT_EQ(Score, 18);
}

// Filling the hole in is a burial only if the ashes are in it, directly or inside the bucket that
// is in it. These rows break that chain at different links: ashes elsewhere, ashes in a bucket
// that is not in the hole, or the bucket in the hole without the ashes. In such cases the hole is
// hidden again, no points are given, and nothing else moves.
TEST_F(PuzzlesFirstTest, FillingInTheHoleWithoutTheAshesJustFillsIt) {
    struct Case {
        const char* what;
        const char* verb;
        int direct;
        int ashes;
        int bucket;
    };
    // Naming the bucket works as naming the hole when the bucket lies in it, as the third row
    // shows. Fill and cover are interchangeable.
    const Case cases[] = {
        {"the hole", "fill", Hole, Rooms::BurialGround, Rooms::BurialGround},
        {"the hole, covered", "cover", Hole, Rooms::BurialGround, Rooms::BurialGround},
        {"the bucket lying in the hole", "fill", Bucket, Rooms::BurialGround, -Hole},
        {"the hole, ashes in the bucket beside it", "fill", Hole, -Bucket, Rooms::BurialGround},
        {"the hole, ashes in the bucket carried", "fill", Hole, -Bucket, Carried},
        {"the hole, ashes carried", "cover", Hole, Carried, -Hole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        CurrentRoom = Rooms::BurialGround;
        ObjectType[Hole] = TypeOpenContainer;
        ObjectLocation[Ashes] = static_cast<int16_t>(c.ashes);
        ObjectLocation[Bucket] = static_cast<int16_t>(c.bucket);
        EXPECT_EQ(Dispatch(c.verb, c.direct), (Lines{"You fill in the hole you had dug."}));
        EXPECT_EQ(ObjectType[Hole], TypeHidden);
        // The bucket may be left with location -Hole although the hole is now hidden. Filling in
        // does not empty the hole's contents out into the room.
        EXPECT_EQ(ObjectLocation[Ashes], c.ashes);
        EXPECT_EQ(ObjectLocation[Bucket], c.bucket);
        EXPECT_EQ(ObjectLocation[Odile], Rooms::OdilesMeetingPlace);
        EXPECT_EQ(CurrentRoom, Rooms::BurialGround);
        EXPECT_EQ(Score, -1);
    }
}

// The ashes are already in the hole, so naming the hole would bury them. Naming something that is
// not in the hole must neither do that nor close it, even when the thing stands right beside it.
TEST_F(PuzzlesFirstTest, FillingAnythingElseIsPointless) {
    CurrentRoom = Rooms::BurialGround;
    ObjectType[Hole] = TypeOpenContainer;
    ObjectLocation[Ashes] = -Hole;
    // the bucket beside the hole, the projector, the cereal
    for (int thing : {Bucket, Projector, Cereal}) {
        SCOPED_TRACE(thing);
        // SetUp is not called again in this loop, so the score is cleared by hand to let each row
        // expect -1.
        Score = 0;
        EXPECT_EQ(Dispatch("fill", thing), (Lines{"There is no reason to do that."}));
        EXPECT_EQ(ObjectType[Hole], TypeOpenContainer);
        EXPECT_EQ(Score, -1);
    }
    EXPECT_EQ(ObjectLocation[Ashes], -Hole);
}

TEST_F(PuzzlesFirstTest, BuryingTheAshesBringsOdileBackThroughADream) {
    SetRoom(Rooms::Dream, "A Dream", {"You float in a warm haze."});
    SetRoom(Rooms::BurialGround, "Burial Ground", {"Loose earth."});
    // The ashes straight in the hole, or in the bucket that is in the hole; naming the
    // hole or something that lies in it.
    struct Case {
        const char* what;
        int ashes;
        int bucket;
        int named;
    };
    const Case cases[] = {
        {"ashes in the hole, fill the hole", -Hole, Rooms::BurialGround, Hole},
        {"ashes in the hole, fill the ashes", -Hole, Rooms::BurialGround, Ashes},
        {"ashes in the bucket in the hole, cover the bucket", -Bucket, -Hole, Bucket},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        SetRoom(Rooms::Dream, "A Dream", {"You float in a warm haze."});
        CurrentRoom = Rooms::BurialGround;
        // SetUp puts Odile at the meeting place already, so the location is cleared first.
        // Otherwise the check after the dream would pass even if the burial moved nobody.
        ObjectLocation[Odile] = OutOfPlay;
        ObjectType[Hole] = TypeOpenContainer;
        ObjectLocation[Ashes] = static_cast<int16_t>(c.ashes);
        ObjectLocation[Bucket] = static_cast<int16_t>(c.bucket);
        // The last argument queues a line of keyboard input. The burial stops in the middle of the
        // command to show the dream room and read from the player, so without a queued line the
        // scene would have nothing to read.
        Lines said = Dispatch("fill", c.named, 0, 0, {"get up"});
        EXPECT_EQ(said, (Lines{
            "    You shovel the soil back into the hole and pat it down.  Worn out, you lie",
            "down in the warm sunshine for a moment's rest, and before long you are fast",
            "asleep.",
            "",
            Centred("A Dream"),
            "You float in a warm haze.",
            "",
            ">get up",
            "",
            "    You are woken by the sound of sobbing.  A funeral procession has gathered",
            "around the very spot where you buried the ashes.  Solemnly, the mourners dig",
            "up a casket and lift it out of the ground.",
            "    The casket is slid into a long black hearse, which drives off in reverse",
            "to the north.",
        }));
        ExpectFitsTheScreen(said);
        // All queued input must have been read, which proves that the dream really waited for the
        // player's line instead of running straight on to the waking.
        EXPECT_EQ(console.NextInput, console.Input.size());
        EXPECT_EQ(ObjectLocation[Odile], Rooms::OdilesMeetingPlace);
        EXPECT_EQ(ObjectLocation[Ashes], OutOfPlay);
        EXPECT_EQ(ObjectType[Hole], TypeHidden);
        // Only the ashes leave play. A bucket that was in the hole stays there, and one beside it
        // stays in the room.
        EXPECT_EQ(ObjectLocation[Bucket], c.bucket);
        EXPECT_EQ(CurrentRoom, Rooms::BurialGround);
        // The whole scene nets 44, the line typed inside the dream included.
        EXPECT_EQ(Score, 44);
    }
}

// --- The slide projector -----------------------------------------------------------------

const Lines ProjectorOn = {
    "    The projector hums into life and throws a picture onto the screen: the",
    "bridge of Void Moth, so sharp and lifelike that you feel you could simply",
    "walk into it.  Every dial glitters, every seat looks ready to be sat in,",
    "and somewhere in the picture a cup of coffee is still steaming.",
    "    Truly, this is a remarkable projector.",
};

// The checks have an order, and the rows are chosen to show it. With the slide in hand and the
// carousel open, the missing slide is reported first. With the slide loaded, the carousel open and
// the projector already on, the open carousel is reported before the fact that it is on. The slide
// must be in the carousel itself, since putting it straight into the projector counts as not
// loaded.
TEST_F(PuzzlesFirstTest, TheProjectorNeedsALoadedClosedCarousel) {
    struct Case {
        int direct;
        int slide;
        uint8_t carousel;
        uint8_t projector;
        const char* answer;
    };
    const char* washing = "You, Toby Fenwick, are not known for washing.";
    const Case cases[] = {
        {QuartersSink, -Carousel, TypeClosedContainer, TypeDeviceOff, washing},
        {HalvardsSink, -Carousel, TypeClosedContainer, TypeDeviceOff, washing},
        {BedroomShower, -Carousel, TypeClosedContainer, TypeDeviceOff, washing},
        {Carousel, -Carousel, TypeClosedContainer, TypeDeviceOff,
         "Please say that some other way."},
        {Projector, Carried, TypeOpenContainer, TypeDeviceOff, "You must load some slides first."},
        {Projector, -Projector, TypeClosedContainer, TypeDeviceOff,
         "You must load some slides first."},
        {Projector, -Carousel, TypeOpenContainer, TypeDeviceOn,
         "The carousel must be closed to function."},
        {Projector, -Carousel, TypeClosedContainer, TypeDeviceOn, "It is already on."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Score = 0;
        // The three tables a row depends on are all written each time, because the loop does not
        // rebuild the world between rows.
        ObjectLocation[Slide] = static_cast<int16_t>(c.slide);
        ObjectType[Carousel] = c.carousel;
        ObjectType[Projector] = c.projector;
        EXPECT_EQ(Dispatch("activate", c.direct), (Lines{c.answer}));
        EXPECT_EQ(ObjectType[Projector], c.projector);
        // The exit stays closed even in the rows where the projector is marked as on. They set
        // only its type, and the exit is opened by a successful activation, not worked out from
        // the type.
        EXPECT_EQ(RoomExits[Rooms::ProjectionRoom][North], 0);
        EXPECT_EQ(Score, -1);
    }
}

// The picture is an ordinary exit: switching on points the projection room's north exit at the
// photograph, and switching off sets it back to 0. The device type and the exit must change
// together, or the player could walk into a picture that is not showing.
TEST_F(PuzzlesFirstTest, SwitchingTheProjectorOnAndOffOpensAndClosesThePicture) {
    CurrentRoom = Rooms::ProjectionRoom;
    Lines said = Say("turn on projector");
    EXPECT_EQ(said, (Lines{"", ProjectorOn[0], ProjectorOn[1], ProjectorOn[2], ProjectorOn[3],
                           ProjectorOn[4]}));
    ExpectFitsTheScreen(said);
    EXPECT_EQ(ObjectType[Projector], TypeDeviceOn);
    EXPECT_EQ(RoomExits[Rooms::ProjectionRoom][North], Rooms::InsidePhotograph);
    EXPECT_EQ(Score, 34);

    // "turn" in any other form switches it off, and takes no points back.
    EXPECT_EQ(Say("turn projector"), (Lines{"", "You shut the projector off."}));
    EXPECT_EQ(ObjectType[Projector], TypeDeviceOff);
    EXPECT_EQ(RoomExits[Rooms::ProjectionRoom][North], 0);
    // The running score is not reset in this test. It goes 34 after switching on, 33 after
    // switching off, 31 after two refusals, and 31 + 35 - 1 = 65 after switching on again.
    EXPECT_EQ(Score, 33);
    EXPECT_EQ(Dispatch("deactivate", Projector), (Lines{"It is already off."}));
    EXPECT_EQ(Dispatch("turn", Projector, 0, PrepIn), (Lines{"It is already off."}));

    // On again, and paid again.
    EXPECT_EQ(Dispatch("activate", Projector), ProjectorOn);
    EXPECT_EQ(RoomExits[Rooms::ProjectionRoom][North], Rooms::InsidePhotograph);
    EXPECT_EQ(Score, 65);

    // Naming the carousel is refused and does not count as naming the projector that holds it, so
    // the projector stays on and the way north stays open.
    EXPECT_EQ(Dispatch("deactivate", Carousel), (Lines{"You can't do that."}));
    EXPECT_EQ(ObjectType[Projector], TypeDeviceOn);
    EXPECT_EQ(RoomExits[Rooms::ProjectionRoom][North], Rooms::InsidePhotograph);
}

// --- Eating and drinking -----------------------------------------------------------------

TEST_F(PuzzlesFirstTest, DrinkingTheLagerUsesItUpAndTheChemicalKills) {
    ObjectLocation[Lager] = -Mug;
    EXPECT_EQ(Dispatch("drink", Lager),
              (Lines{"There's nothing (hic) like a hearty (urp) English lager!"}));
    EXPECT_EQ(ObjectLocation[Lager], UsedUp);
    EXPECT_EQ(Dispatch("drink", Mug),
              (Lines{"The word \"drink\" usually implies that a liquid is involved."}));
    EXPECT_EQ(Score, -2);
    EXPECT_TRUE(Playing);

    Score = 0;
    EXPECT_EQ(Dispatch("drink", Chemical),
              (Lines{"Unfortunately, the chemical is highly toxic.", "As such, it kills you."}));
    // The poison takes 20 points on top of the usual one, and Playing is cleared to end the game.
    EXPECT_EQ(Score, -21);
    EXPECT_FALSE(Playing);
}

// None of these answers uses anything up. The last row holds things without an answer of their
// own, which fall through to the common reply; the lager is among them, so being drinkable does
// not make it edible.
TEST_F(PuzzlesFirstTest, EatingAnswersByWhatIsEaten) {
    struct Case {
        int food;
        const char* answer;
    };
    const char* cannibal = "I'm sorry, but cannibalism is not allowed in this game.";
    const char* naughty = "You are very, very naughty.";
    const char* notHungry = "You're not THAT hungry!";
    const Case cases[] = {
        {Rat, "What are you trying to prove?"},
        {Salesman, cannibal}, {Recruiter, cannibal}, {HurryingCrew, cannibal}, {Guard, cannibal},
        {Captain, cannibal}, {SecondCaptain, cannibal}, {Cat, cannibal}, {Fisherman, cannibal},
        {Shopkeeper, cannibal}, {DrinkingMan, cannibal},
        {PetCat, "You would never fit in in ancient Egypt."},
        {MechanicalFish, "Assuming they were real, would you want to eat a goldfish?"},
        {Odile, naughty}, {Barmaid, naughty},
        {HotDog, "It only LOOKS real!"},
        {FishermansFish, "You never much cared for sushi."},
        {FishermansWorms, "Why?"},
        {PopTopCan, "In this world, \"uneating\" is the rule."},
        {Quell, notHungry}, {Player, notHungry}, {Lager, notHungry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        Score = 0;
        // Many of these objects are never placed by SetUp, so the test compares with whatever
        // location the object had before and does not name one.
        int before = ObjectLocation[c.food];
        EXPECT_EQ(Dispatch("eat", c.food), (Lines{c.answer}));
        EXPECT_EQ(ObjectLocation[c.food], before);
        EXPECT_EQ(Score, -1);
    }
}

// Food need not be carried for this: the cereal is in hand, while the sandwich lies in the
// quarters. Both are taken out of play and earn 5 - 1 = 4.
TEST_F(PuzzlesFirstTest, EatingTheCerealOrTheSandwichUsesItUpForFivePoints) {
    PlaceShipped(Sandwich, Rooms::Quarters);
    for (int food : {Cereal, Sandwich}) {
        SCOPED_TRACE(food);
        Score = 0;
        EXPECT_EQ(Dispatch("eat", food), (Lines{"Delicious!  You lick your lips with satisfaction."}));
        EXPECT_EQ(ObjectLocation[food], OutOfPlay);
        EXPECT_EQ(Score, 4);
    }
}

// --- Feeding and following ---------------------------------------------------------------

TEST_F(PuzzlesFirstTest, FeedingWantsSomethingGivenToTheHungryCat) {
    struct Case {
        int direct;
        int indirect;
        int preposition;
        const char* answer;
    };
    const Case cases[] = {
        {PetCat, 0, 0, "What do you want to feed to the cat?"},
        {Cereal, 0, 0, "What do you want to feed to the cereal?"},
        {PetCat, Cereal, PrepWith, "Could you phrase that another way?"},
        {MechanicalFish, Cereal, PrepTo, "The fish, being mechanical, aren't interested."},
        {Cat, Cereal, PrepTo, "It doesn't seem to be hungry."},
        {PetCat, Mug, PrepTo, "The cat does its best to look incredulous."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Score = 0;
        EXPECT_EQ(Dispatch("feed", c.direct, c.indirect, c.preposition), (Lines{c.answer}));
        // SetUp leaves the cereal in hand, and no refusal may use it up, because the real feeding
        // after the loop still needs it.
        EXPECT_EQ(ObjectLocation[Cereal], Carried);
        EXPECT_EQ(Score, -1);
    }

    CurrentRoom = Rooms::Quarters;
    Score = 0;
    // The typed word "cat" has to mean the pet here and not the character Cat. The current room is
    // set to the quarters, where the pet is, while Cat is in another room. The feeding earns 25 -
    // 1 = 24.
    EXPECT_EQ(Say("feed cereal to cat"), (Lines{"", block[Blocks::CatEatsCereal]}));
    EXPECT_EQ(ObjectLocation[Cereal], OutOfPlay);
    EXPECT_EQ(Score, 24);
}

// Following the dirt uses the room's east exit and shows the new room as a normal arrival does.
// Following Cat depends on where the player stands: in Cat's quarters nobody moves, while in the
// wardrobe the player is put into the quarters.
TEST_F(PuzzlesFirstTest, FollowingTheDirtGoesEastAndCatLeadsOutOfHisWardrobe) {
    PlaceShipped(Dirt, Rooms::Riverbank, TypeSeat);
    SetRoom(Rooms::BurialGround, "Burial Ground");
    CurrentRoom = Rooms::Riverbank;
    RoomExits[Rooms::Riverbank][East] = Rooms::BurialGround;
    EXPECT_EQ(Dispatch("follow", Dirt), (Lines{Centred("Burial Ground"),
                                               "    There is a powder here."}));
    EXPECT_EQ(CurrentRoom, Rooms::BurialGround);
    EXPECT_EQ(Score, -1);

    Score = 0;
    EXPECT_EQ(Dispatch("follow", Quell), (Lines{"That won't get you anywhere."}));
    CurrentRoom = Rooms::CatsQuarters;
    EXPECT_EQ(Dispatch("follow", Cat),
              (Lines{"Cat doesn't seem to be going anywhere at the moment."}));
    EXPECT_EQ(CurrentRoom, Rooms::CatsQuarters);

    // Out of the wardrobe the room is not shown.
    CurrentRoom = Rooms::CatsWardrobe;
    EXPECT_EQ(Dispatch("follow", Cat),
              (Lines{"Cat leads you out of his wardrobe, a process which takes ten minutes."}));
    EXPECT_EQ(CurrentRoom, Rooms::CatsQuarters);
    // Three follow commands have been given since the score was cleared, and moving between rooms
    // adds no charge of its own.
    EXPECT_EQ(Score, -3);
}

// --- Giving and showing ------------------------------------------------------------------

TEST_F(PuzzlesFirstTest, GivingNeedsAThingAndTheWordTo) {
    CurrentRoom = Rooms::DriveRoom;
    EXPECT_EQ(Say("give Quell"), (Lines{"", "I don't quite follow.  You want to give what to whom?"}));
    EXPECT_EQ(Dispatch("show", Quell),
              (Lines{"I don't quite follow.  You want to show what to whom?"}));
    EXPECT_EQ(Score, -2);

    struct Case {
        int preposition;
        const char* answer;
    };
    const Case cases[] = {
        {PrepAbout, "You used about in a way I don't understand."},
        {PrepOn, "You used on in a way I don't understand."},
        {PrepIn, "You used in in a way I don't understand."},
        {PrepWith, "You used with in a way I don't understand."},
        {PrepUnder, "You used under in a way I don't understand."},
        {PrepBehind, "You used behind in a way I don't understand."},
        {PrepInto, "You used into in a way I don't understand."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dispatch("give", Cat, YoYo, c.preposition), (Lines{c.answer}));
        EXPECT_EQ(ObjectLocation[YoYo], OutOfPlay);
    }
    // The same refusal is repeated through the parser with the yo-yo really in hand. It is the one
    // gift that wins Cat over, so a wrongly accepted "with" would show up as a moved yo-yo or a
    // moved Cat.
    PlaceShipped(YoYo, Carried);
    CurrentRoom = Rooms::CatsQuarters;
    EXPECT_EQ(Say("give yo-yo with Cat"), (Lines{"", "You used with in a way I don't understand."}));
    EXPECT_EQ(ObjectLocation[YoYo], Carried);
    EXPECT_EQ(ObjectLocation[Cat], Rooms::CatsQuarters);
}

// A receiver has answers for particular things and, in several cases, a general one for the rest:
// Odile has words for the magazine, the jacket and the necklace, and a polite phrase for the
// cereal. Receivers without answers of their own, such as the rat and the captain, get the common
// reply. Offers that do change hands have tests of their own below. Give and show must behave
// alike, so the whole table runs once for each verb.
TEST_F(PuzzlesFirstTest, ReceiversAnswerByWhatTheyAreOffered) {
    struct Case {
        int receiver;
        int thing;
        Lines expected;
    };
    const Lines mabelOnTheDrive = {
        "    \"What is this thing, Mabel?\" you ask.",
        "    \"Why, that's a drive,\" Mabel explains.  \"It can take a ship anywhere in",
        "space or time.  I worked on it for three million years, until it went",
        "missing.  It needs another three million years' work to finish, so if you",
        "were hoping for a quick trip home, I'm afraid you'll have to be rather",
        "patient.\"",
    };
    const Lines notMyStyle = {"\"It's very nice, but not quite my style.\""};
    // Dispatch skips the question of whether the thing is at hand. The magazine is OutOfPlay after
    // SetUp, and Quell and Odile still react to it.
    const Case cases[] = {
        {Salesman, CreditCard, {"\"You already payed.\""}},
        {Salesman, Toaster, {"\"Sorry, no refunds.\""}},
        {Salesman, Coin, {"The salesman grunts."}},
        {HelmetAddict, CreditCard, {"He can't see or hear you."}},
        {BlissFreak, CreditCard, {"She is too stoned to care."}},
        {MabelArrivals, UnfinishedDrive, mabelOnTheDrive},
        {MabelQuarters, UnfinishedDrive, mabelOnTheDrive},
        {MabelDriveRoom, UnfinishedDrive, mabelOnTheDrive},
        {MabelDockingBay, UnfinishedDrive, mabelOnTheDrive},
        {MabelArrivals, FinishedDrive, {"\"Yes, Toby, so?\""}},
        {MabelDockingBay, CreditCard, {"\"Yes, Toby, so?\""}},
        {Quell, Magazine, {"\"Right, I'll have to confiscate that.\""}},
        {Quell, Report,
         {"    Quell reads the report and hands it back with a sniff.",
          "    \"That's some other Fenwick,\" he says.  \"A crewman who worked down on",
          "Deck 18.  Nothing to do with you, more's the pity.\""}},
        {Quell, Cereal, {"\"Why should I care about it?\""}},
        {Odile, Magazine, {"\"Toby!  I'm surprised at you!\""}},
        {Odile, Jacket, notMyStyle},
        {Odile, Necklace, notMyStyle},
        {Odile, Cereal, {"\"That's very nice, Toby.\""}},
        {Cat, Mirror, {"Cat takes it, stares intently at himself for a time, then hands it back."}},
        {Cat, MechanicalFish,
         {"    Cat bites eagerly into one of the fish, yelps as it hurts his mouth and",
          "drops it on the floor.  You pick it up again."}},
        {Cat, HolyBook, {"\"What, the Cat Bible?  No one believes that stuff!\""}},
        {Cat, GreenUniform, {"\"Ha!  I wouldn't use that to buff my shoes!\""}},
        {Cat, FishermansFish, {"Leave the poor man's fish alone!"}},
        {Cat, Mug, {"Cat doesn't seem the least bit interested."}},
        {Shopkeeper, Mug, {"The man frowns and grunts, \"Hsac yap ylno ew.\""}},
        {Barmaid, Coin, {"The woman ignores you."}},
        {MabelLongAgo, FinishedDrive, {"    \"I'm busy, Toby.\""}},
        {Rat, Cereal, {"That won't get you anywhere."}},
        {Captain, Cereal, {"That won't get you anywhere."}},
    };
    for (const char* verb : {"give", "show"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(verb) + " " + std::to_string(c.thing) + " to " + std::to_string(c.receiver));
            SetUp();
            PlaceShipped(FinishedDrive, Carried);
            PlaceShipped(UnfinishedDrive, Carried);
            // The copies are taken after the two drives are placed, so the comparison below sees
            // only what the command did. The tables are indexed by object number up to ObjectCount
            // inclusive, hence the extra element.
            std::vector<int16_t> locations(ObjectLocation, ObjectLocation + ObjectCount + 1);
            std::vector<uint8_t> types(ObjectType, ObjectType + ObjectCount + 1);
            Lines said = Dispatch(verb, c.receiver, c.thing, PrepTo);
            EXPECT_EQ(said, c.expected);
            ExpectFitsTheScreen(said);
            EXPECT_EQ(Score, -1);
            // Only answers: nothing changes hands.
            EXPECT_EQ(std::vector<int16_t>(ObjectLocation, ObjectLocation + ObjectCount + 1), locations);
            EXPECT_EQ(std::vector<uint8_t>(ObjectType, ObjectType + ObjectCount + 1), types);
        }
    }
}

// Sleep is checked before the offer is looked at. The yo-yo and the cereal would both be taken by
// Cat awake, so they are the telling rows. Cat's location alone marks him as asleep.
TEST_F(PuzzlesFirstTest, CatAsleepTakesNothing) {
    ObjectLocation[Cat] = Rooms::CatNappingPlace;
    ObjectLocation[YoYo] = Carried;
    for (int thing : {YoYo, Cereal, Mirror}) {
        EXPECT_EQ(Dispatch("give", Cat, thing, PrepTo), (Lines{"Cat is fast asleep."}));
    }
    EXPECT_EQ(ObjectLocation[YoYo], Carried);
    EXPECT_EQ(ObjectLocation[Cereal], Carried);
    EXPECT_EQ(ObjectLocation[Cat], Rooms::CatNappingPlace);
    EXPECT_EQ(Score, -3);
}

// A companion is represented as a carried object: once won over, Cat's location becomes Carried,
// and he goes where the player goes. The yo-yo leaves play, and the gift earns 50 - 1 = 49.
TEST_F(PuzzlesFirstTest, TheYoYoWinsCatOver) {
    PlaceShipped(YoYo, Carried);
    CurrentRoom = Rooms::CatsQuarters;
    Lines said = Say("give yo-yo to Cat");
    EXPECT_EQ(said, (Lines{
        "",
        "    \"Oooh, shiny!\"  Cat snatches the yo-yo from your hand and bats at its",
        "string, purring with delight.  Up, down, up, down...  After a few minutes",
        "he yawns and stuffs it into a pocket.",
        "    \"Bored now,\" he announces.  \"You're not so bad for a monkey.  I think",
        "I'll hang out with you for a while.\"",
    }));
    ExpectFitsTheScreen(said);
    EXPECT_EQ(ObjectLocation[YoYo], OutOfPlay);
    EXPECT_EQ(ObjectLocation[Cat], Carried);
    EXPECT_EQ(Score, 49);
}

TEST_F(PuzzlesFirstTest, TheCerealFeedsThePetCatForPointsAndCatForNone) {
    // Given to the pet cat, it is feeding.
    EXPECT_EQ(Dispatch("give", PetCat, Cereal, PrepTo), (Lines{block[Blocks::CatEatsCereal]}));
    EXPECT_EQ(ObjectLocation[Cereal], OutOfPlay);
    EXPECT_EQ(Score, 24);
    // Giving the cereal to the pet rewrites the current verb and runs the feeding rule, so its
    // points and wording have a single source. Verb is a C string, so its text is compared, not
    // its address.
    EXPECT_STREQ(Verb, "feed");
    EXPECT_EQ(Dispatch("show", MechanicalFish, Mug, PrepTo),
              (Lines{"The fish, being mechanical, aren't interested."}));
    EXPECT_EQ(Dispatch("give", PetCat, Mug, PrepTo),
              (Lines{"The cat does its best to look incredulous."}));
    // The 24 from the feeding, less one for each of the two refused offers. Neither of those
    // touches the mug.
    EXPECT_EQ(Score, 22);

    // Cat eats it without a word of thanks.
    Score = 0;
    ObjectLocation[Cereal] = Carried;
    EXPECT_EQ(Dispatch("give", Cat, Cereal, PrepTo),
              (Lines{"Cat snatches the cereal and devours it noisily, box and all."}));
    EXPECT_EQ(ObjectLocation[Cereal], OutOfPlay);
    EXPECT_EQ(Score, -1);
}

// The trade runs in two steps, and each produces what the next one needs: lager in the mug buys
// the coin, and the coin buys the shovel that digging requires. The mug counts as full only when
// the lager's location is -Mug; merely having both at hand is not tested for here.
TEST_F(PuzzlesFirstTest, TheCoinAndTheMugOfLagerChangeHands) {
    // The barmaid takes only a mug with lager in it, and leaves the coin on the bar.
    EXPECT_EQ(Dispatch("give", Barmaid, Mug, PrepTo), (Lines{"The woman refuses the empty mug."}));
    EXPECT_EQ(ObjectLocation[Mug], Carried);
    ObjectLocation[Lager] = -Mug;
    EXPECT_EQ(Dispatch("give", Barmaid, Mug, PrepTo), (Lines{block[Blocks::BarmaidPays]}));
    EXPECT_EQ(ObjectLocation[Mug], UsedUp);
    EXPECT_EQ(ObjectLocation[Lager], UsedUp);
    EXPECT_EQ(ObjectLocation[Coin], -Bar);
    // The refused empty mug cost one point first, so the total is -1 + 30 - 1 = 28.
    EXPECT_EQ(Score, 28);

    // The shopkeeper takes the coin and puts the shovel and the bottle on the counter.
    Score = 0;
    ObjectLocation[Coin] = Carried;
    // SetUp leaves the shovel out of play but does not place the bottle, so it is put there too.
    // Both arrivals on the counter are then real changes.
    PlaceShipped(Bottle, OutOfPlay);
    Lines said = Dispatch("give", Shopkeeper, Coin, PrepTo);
    EXPECT_EQ(said, (Lines{
        "    The man bites the coin, pockets it and grumbles something that sounds",
        "like \"Ssenisub ruoy rof sknaht.\"",
        "    He reaches under the counter and puts a shovel and a small bottle down",
        "in front of you.",
    }));
    ExpectFitsTheScreen(said);
    EXPECT_EQ(ObjectLocation[Coin], UsedUp);
    EXPECT_EQ(ObjectLocation[Shovel], -ShopCounter);
    EXPECT_EQ(ObjectLocation[Bottle], -ShopCounter);
    EXPECT_EQ(Score, 39);
}

// The exchange spans time: the unfinished drive leaves play and the finished one appears on the
// drive console, so the player does not receive it directly. Showing is enough to hand it over,
// and it earns 75 - 1 = 74.
TEST_F(PuzzlesFirstTest, OnlyMabelOfThePastTakesTheDrive) {
    PlaceShipped(UnfinishedDrive, Carried);
    PlaceShipped(FinishedDrive, OutOfPlay);
    Lines said = Dispatch("show", MabelLongAgo, UnfinishedDrive, PrepTo);
    EXPECT_EQ(said, (Lines{
        "    \"What a marvellous piece of work!\" exclaims Mabel.  \"Who made it?\"",
        "    \"You did,\" you reply.  \"Or rather, you will.\"",
        "    \"Did I?  Well, I always was rather clever.  Leave it with me, Toby, and",
        "I'll have a good look at it.\"",
        "    You leave the drive in Mabel's capable circuits.",
    }));
    ExpectFitsTheScreen(said);
    EXPECT_EQ(ObjectLocation[UnfinishedDrive], OutOfPlay);
    EXPECT_EQ(ObjectLocation[FinishedDrive], -DriveConsole);
    EXPECT_EQ(Score, 74);
}

// --- Moving and searching ----------------------------------------------------------------

TEST_F(PuzzlesFirstTest, SearchingAnswersByWhatIsSearched) {
    struct Case {
        int target;
        const char* answer;
    };
    const Case cases[] = {
        {Table, "There is a vent in the wall, concealed by the table."},
        {CaptainsPhotograph, "You find nothing.  You were expecting a safe, perhaps?"},
        {Clutter, "You rummage through the junk and are surprised to find: more junk."},
        {Doormat, "Only extremely stupid people hide keys under doormats."},
        {CaptainsDesk, "You find nothing."},
        {Cat, "You find nothing."},
    };
    for (const char* verb : {"move", "search"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(verb) + " " + std::to_string(c.target));
            Score = 0;
            EXPECT_EQ(Dispatch(verb, c.target), (Lines{c.answer}));
            EXPECT_EQ(Score, -1);
        }
    }
}

// Each hiding place pays once. The first search brings the hidden thing into play and later ones
// find nothing, whichever of the two verbs is used. The key turns up on the captain's desk, where
// the dwarf stands, while the magazine is laid in the room itself.
TEST_F(PuzzlesFirstTest, TheDwarfHidesTheKeyAndHalvardsBedTheMagazineOnce) {
    CurrentRoom = Rooms::CaptainsQuarters;
    EXPECT_EQ(Dispatch("move", DwarfStatue), (Lines{"Hidden under the dwarf, you find a key."}));
    EXPECT_EQ(ObjectLocation[Key], -CaptainsDesk);
    EXPECT_EQ(Score, 24);
    EXPECT_EQ(Dispatch("search", DwarfStatue), (Lines{"You find nothing."}));
    EXPECT_EQ(ObjectLocation[Key], -CaptainsDesk);
    // 25 - 1 = 24 for the find, then one point less for the fruitless second search. The magazine
    // follows the same pattern with 10 points: 9, then 8.
    EXPECT_EQ(Score, 23);

    Score = 0;
    CurrentRoom = Rooms::HalvardsQuarters;
    Lines said = Dispatch("search", HalvardsBed);
    EXPECT_EQ(said, (Lines{"Not at all to your surprise, there is a men's magazine under Halvard's bed."}));
    ExpectFitsTheScreen(said);
    EXPECT_EQ(ObjectLocation[Magazine], Rooms::HalvardsQuarters);
    EXPECT_EQ(Score, 9);
    EXPECT_EQ(Dispatch("move", HalvardsBed), (Lines{"You find nothing."}));
    EXPECT_EQ(ObjectLocation[Magazine], Rooms::HalvardsQuarters);
    EXPECT_EQ(Score, 8);
}

// The parser turns "look under" into the moving rule, so the find and its points are the same as
// for "move". Since this goes through typed words, the desk that holds the dwarf is placed in the
// current room.
TEST_F(PuzzlesFirstTest, LookingUnderTheDwarfIsMovingIt) {
    PlaceShipped(CaptainsDesk, Rooms::CaptainsQuarters);
    CurrentRoom = Rooms::CaptainsQuarters;
    EXPECT_EQ(Say("look under dwarf"), (Lines{"", "Hidden under the dwarf, you find a key."}));
    EXPECT_EQ(ObjectLocation[Key], -CaptainsDesk);
    EXPECT_EQ(Score, 24);
}

}  // namespace
