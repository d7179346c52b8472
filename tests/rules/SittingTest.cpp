// Sitting: the lift's chairs and the floor they choose, the pub's bar, any other seat; and
// the verb "lie".
#include "tests/support/Harness.h"

#include "parser/ParseCommand.h"
#include "places/Movement.h"

namespace {

// Printed once per ride, before the first floor prompt; a repeated prompt does not bring it back.
// The empty last line is part of the expected output.
const Lines LiftWelcome = {
    "    You take a seat in the less than comfortable chair.  A projector hums, and",
    "the hologram of a woman in a crisp uniform shimmers into view before you.",
    "    \"Welcome to the Perpendix Lift Company!  Which floor would you like?\"",
    "",
};

// Puts the lift's seats and the pub's in one room, so that a test can sit on any of them without
// moving the player. What sitting does depends on the object, not on the room. A ride leaves its
// result in LiftFloor and in the lift's east exit, which MovePlayer then acts on. Coin and Mug
// start out of play, the state in which the bar plays its scene.
class SittingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CurrentRoom = Rooms::Lift;
        PlaceShipped(LiftChair, Rooms::Lift);
        PlaceShipped(LiftStool, Rooms::Lift);
        PlaceShipped(Barstool, Rooms::Lift);
        PlaceShipped(Bar, Rooms::Lift);
        PlaceShipped(Mug, OutOfPlay);
        PlaceShipped(Coin, OutOfPlay);
        SetBlock(Blocks::LiftRide, {"    Whoosh.", "."});
        SetBlock(Blocks::PubScene, {"    The pub scene.", "."});
    }
    // The whole ride with one answer per prompt, as far as the floor is decided.
    Lines Ride(std::vector<std::string> answers, int chair = LiftChair) {
        return Dispatch("sit", chair, 0, PrepOn, std::move(answers));
    }
};

TEST_F(SittingTest, TheLiftRideAsksForAFloorAndSetsTheEastDoor) {
    struct Case {
        const char* answer;
        int floor;
        int door;
    };
    // Numbers outside 1 to 50 are brought to the nearer end: -7 gives 1 and 77 gives 50. Floors 1,
    // 16 and 37 open a door, and 0 marks a floor without one. The exit is not reset between
    // rounds, so "2" coming after "37" also shows that a ride clears the door left by the one
    // before.
    const Case cases[] = {
        {"0", 1, Rooms::OutsideCaptainsQuarters},
        {"1", 1, Rooms::OutsideCaptainsQuarters},
        {"-7", 1, Rooms::OutsideCaptainsQuarters},
        {"16", 16, Rooms::LiftLobby},
        {"37", 37, Rooms::Hold},
        {"2", 2, 0},   {"30", 30, 0},  {"50", 50, 0}, {"77", 50, 0},  {" 25 ", 25, 0},
    };
    for (const Case& c : cases) {
        Score = 10;
        Lines out = Ride({c.answer});
        // The prompt shows the answer as typed, while the last line names the floor after
        // limiting: "77" is echoed, but the lift stops at floor 50.
        Lines expected = Joined({LiftWelcome, {std::string("Choose floor 1-50>") + c.answer, ""},
                                 {"    Whoosh."},
                                 {"    The lift stops at floor " + std::to_string(c.floor) + "."}});
        EXPECT_EQ(out, expected) << "answer " << c.answer;
        EXPECT_EQ(LiftFloor, c.floor);
        EXPECT_EQ(RoomExits[Rooms::Lift][East], c.door) << "answer " << c.answer;
        // The ride only sets the exit; the player stays in the lift until walking east.
        EXPECT_EQ(CurrentRoom, Rooms::Lift);
        // The whole ride costs one point, and answering the prompt adds nothing to that.
        EXPECT_EQ(Score, 9);
    }
}

TEST_F(SittingTest, AnAnswerThatIsNoWholeNumberIsAskedAgainAndWordsAfterOneAreDropped) {
    // Four answers give four prompts in a row. 99999 is refused like a word, whereas 77 is
    // accepted and limited to 50. Riding on the stool shows that it works as the chair does.
    Lines out = Ride({"twelve", "", "99999", "16 please"}, LiftStool);
    Lines expected = Joined({LiftWelcome,
                             {"Choose floor 1-50>twelve", "Choose floor 1-50>", "Choose floor 1-50>99999",
                              "Choose floor 1-50>16 please", ""},
                             {"    Whoosh."}, {"    The lift stops at floor 16."}});
    EXPECT_EQ(out, expected);
    EXPECT_EQ(RoomExits[Rooms::Lift][East], Rooms::LiftLobby);
}

TEST_F(SittingTest, TheFloorChosenDecidesWhatTheEastDoorDoes) {
    Verbose = false;
    CopyText(Verb, VerbLength, "e");
    // 77 becomes floor 50, which has no door, so walking east gets an answer that belongs to that
    // floor instead of a new room.
    Ride({"77"});
    // Drops the text of the ride, leaving only the answer to the move for the comparison.
    console.ForgetOutput();
    MovePlayer(East);
    EXPECT_EQ(console.OutputLines(),
              (Lines{"This floor provides access to the engines for engineer types, which isn't you."}));

    Ride({"16"});
    EXPECT_EQ(RoomExits[Rooms::Lift][East], Rooms::LiftLobby);
    // Riding from 16 to 17 must close the lobby door again, or the player could walk out into the
    // lobby from the wrong floor.
    Ride({"17"});
    EXPECT_EQ(RoomExits[Rooms::Lift][East], 0);
    console.ForgetOutput();
    MovePlayer(East);
    EXPECT_EQ(console.OutputLines(), (Lines{"There is nothing on this floor but crew quarters and the like."}));

    Ride({"0"});
    console.ForgetOutput();
    MovePlayer(East);
    // With Verbose off, arriving prints the room's title and no description.
    EXPECT_EQ(console.OutputLines(), (Lines{"  Room 38"}));
    EXPECT_EQ(CurrentRoom, Rooms::OutsideCaptainsQuarters);
}

TEST_F(SittingTest, SittingAnswersByObjectThenPrepositionThenType) {
    PlaceShipped(AirlockNotice, Rooms::Lift, TypeThing);
    PlaceShipped(Sofa, Rooms::Lift);
    PlaceShipped(Quell, Rooms::Lift);
    struct Case {
        int object;
        int preposition;
        const char* answer;
    };
    // The rows follow the order of the checks. Without an object, or with only "down", the
    // question comes first, even for "under". Next the preposition must be on, in or absent, so
    // sitting "with" Quell fails there and not for being uncomfortable. Only then does the type
    // decide between a seat and a refusal.
    const Case cases[] = {
        {0, 0, "Upon what do you wish to sit?"},
        {DownWord, 0, "Upon what do you wish to sit?"},
        {0, PrepUnder, "Upon what do you wish to sit?"},
        {DownWord, PrepOn, "Upon what do you wish to sit?"},
        {Sofa, PrepUnder, "I don't get your meaning."},
        {AirlockNotice, PrepBehind, "I don't get your meaning."},
        {Quell, PrepWith, "I don't get your meaning."},
        {Sofa, PrepInto, "I don't get your meaning."},
        {AirlockNotice, PrepOn, "It wouldn't make a comfortable seat."},
        {AirlockNotice, 0, "It wouldn't make a comfortable seat."},
        {Quell, PrepOn, "It wouldn't make a comfortable seat."},
        {Sofa, PrepOn, "You take a seat on the sofa."},
        {Sofa, PrepIn, "You take a seat on the sofa."},
        {Sofa, 0, "You take a seat on the sofa."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dispatch("sit", c.object, 0, c.preposition), (Lines{c.answer}))
            << "object " << c.object << " preposition " << c.preposition;
    }
    // The player was in the lift throughout, yet none of these answers started a ride or opened a
    // door.
    EXPECT_EQ(LiftFloor, 0);
    EXPECT_EQ(RoomExits[Rooms::Lift][East], 0);
}

TEST_F(SittingTest, TheBarPlaysThePubSceneWhileTheCoinIsOutOfPlay) {
    for (int seat : {Barstool, Bar}) {
        // Both are set again each round because the scene moves the mug, and the second seat has
        // to start from the same state.
        ObjectLocation[Coin] = OutOfPlay;
        ObjectLocation[Mug] = OutOfPlay;
        EXPECT_EQ(Dispatch("sit", seat, 0, PrepOn), (Lines{"    The pub scene."}));
        // A negative location names an object instead of a room, so the scene leaves the mug at
        // the bar.
        EXPECT_EQ(ObjectLocation[Mug], -Bar);
    }
    const char* closed = "The woman turns to you and says, \"Desolc er'ew, yrros.\"";
    // Carried, in a room, in the pail or used up: anything but OutOfPlay closes the bar. UsedUp is
    // thus a different state from OutOfPlay, although the coin is in no room in either.
    for (int coin : {int{Carried}, Rooms::BurialGround, -FishermansPail, int{UsedUp}}) {
        ObjectLocation[Coin] = static_cast<int16_t>(coin);
        // Gives the mug a place other than the bar, so the check below would notice if the refusal
        // moved it.
        ObjectLocation[Mug] = Carried;
        EXPECT_EQ(Dispatch("sit", Barstool, 0, PrepOn), (Lines{closed})) << "coin at " << coin;
        EXPECT_EQ(ObjectLocation[Mug], Carried);
    }
}

TEST_F(SittingTest, LyingAnswersByPreposition) {
    PlaceShipped(HalvardsBed, Rooms::Lift);
    PlaceShipped(AirlockNotice, Rooms::Lift, TypeThing);
    PlaceShipped(Quell, Rooms::Lift);
    const char* honest = "While not the world's most virtuous man, you are known for your honesty.";
    struct Case {
        int object;
        int preposition;
        const char* answer;
    };
    // Here the preposition is judged first. None, "to" or "about" is taken as telling a lie,
    // whatever the object; "on" or "in" as lying down, where the type tells a bed from the rest;
    // others are nonsense. A missing preposition therefore does not mean "on", as it does for
    // "sit".
    const Case cases[] = {
        {0, 0, honest},
        {Quell, PrepTo, honest},
        {Quell, PrepAbout, honest},
        {HalvardsBed, PrepOn, "You are lying down."},
        {HalvardsBed, PrepIn, "You are lying down."},
        {AirlockNotice, PrepOn, "You wouldn't be very comfortable."},
        {Quell, PrepIn, "You wouldn't be very comfortable."},
        {HalvardsBed, PrepUnder, "That's utter nonsense!"},
        {AirlockNotice, PrepWith, "That's utter nonsense!"},
        {HalvardsBed, PrepInto, "That's utter nonsense!"},
    };
    for (const Case& c : cases) {
        Score = 4;
        EXPECT_EQ(Dispatch("lie", c.object, 0, c.preposition), (Lines{c.answer}))
            << "object " << c.object << " preposition " << c.preposition;
        // Refusals and nonsense cost the same single point as lying down on the bed.
        EXPECT_EQ(Score, 3);
    }
}

}  // namespace
