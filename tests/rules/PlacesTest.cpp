// The room display, movement along the exits with its refusals and arrival events, the
// "enter" and "exit" tables, and the places rules as the player types them at the prompt.
#include "tests/support/Harness.h"

#include "places/Movement.h"
#include "places/ShowRoom.h"

namespace {

// Both rat tests join these lines after the move's own output, whether that was a room title or a
// refusal. The indent belongs to the first line only, because the passage is one paragraph broken
// over three lines.
const Lines RatScene = {
    "    The cat catches sight of the rat and springs to the floor to confront it.",
    "Nose to whisker with the brute, it suddenly sees that the rat is twice its",
    "size, and it bolts out of the store with a yowl.",
};

// The part of the scene that is the same before and after the green button is pressed. The closing
// line that depends on the button is kept apart in the test, which joins it on where it is due.
const Lines DriveScene = {
    "    The little red drive sits snugly in the console, humming to itself.",
    "    \"Toby, I've done it!  The drive is finished!\"",
    "    \"Does it really work?\"",
    "    \"Perfectly, Toby.  Absolutely perfectly.\"",
    "    \"Has it been tested?\"",
    "    \"No.\"",
};

// Show and Move call the places functions directly, so the parser never runs and Verb holds
// whatever the test last put there. Dispatch hands over a verb and an object number, and Say takes
// a whole typed line, whose output starts with an empty line that the other three lack. Tests that
// set no CurrentRoom rely on the fixture starting the player in the store.
class PlacesTest : public GameTest {
protected:
    // The old output is dropped first, so the lines returned come from this one display and can be
    // compared whole.
    Lines Show() {
        console.ForgetOutput();
        ShowRoom();
        return console.OutputLines();
    }
    // Returns everything one step prints: the refusal or the new room, together with any scene set
    // off by the room the player ends in. The player stays where the step left him, so successive
    // calls form a walk unless CurrentRoom is set again.
    Lines Move(int direction) {
        console.ForgetOutput();
        MovePlayer(direction);
        return console.OutputLines();
    }
    // A street and a corridor east of it, shown briefly, for the commands typed at the prompt.
    static void SetTheStreetAndTheCorridor() {
        // With Verbose off, a step prints only the indented title, which keeps the expected lines
        // short. The description lines then appear only for a verb that starts with "l".
        Verbose = false;
        SetRoom(Rooms::StreetFurtherOn, "Street", {"Cars everywhere."});
        SetRoom(Rooms::OutsideCaptainsOffice, "Corridor", {"Grey walls."});
        // This exit is one-way: no way back south to the store is set. A test that needs the
        // player in the store again has to put him there itself.
        RoomExits[Rooms::Store][North] = Rooms::StreetFurtherOn;
        RoomExits[Rooms::StreetFurtherOn][East] = Rooms::OutsideCaptainsOffice;
        RoomExits[Rooms::OutsideCaptainsOffice][West] = Rooms::StreetFurtherOn;
    }
};

// --- The room display ---------------------------------------------------------------------

TEST_F(PlacesTest, FullFormCentresTheTitleAndSkipsEmptySlots) {
    // The "." marks an empty slot and must leave no line behind, not even a blank one, while the
    // slots after it are still shown. The margin depends on the title's length: the eleven letters
    // of "Recruitment" get 35 blanks, and the six of "Street" further down get 37.
    SetRoom(Rooms::RecruitingOffice, "Recruitment", {"A drab office.", ".", "Posters everywhere.",
                                                     "A desk."});
    CurrentRoom = Rooms::RecruitingOffice;
    EXPECT_EQ(Show(), (Lines{std::string(35, ' ') + "Recruitment", "A drab office.",
                             "Posters everywhere.", "A desk."}));

    // The widest title that fits: it fills the line, so its margin must come out as zero and the
    // title is printed unchanged. The array has one more place for the closing null.
    char title[LineLength + 1];
    for (int k = 0; k < LineLength; ++k) title[k] = 'T';
    title[LineLength] = '\0';
    SetRoom(Rooms::RecruitingOffice, title, {"Wide."});
    EXPECT_EQ(Show(), (Lines{title, "Wide."}));
}

// The full form is the title centred with the description below it, and the brief form is the
// title alone after two blanks. The display reads the global Verb, so the test writes it directly
// instead of typing a command.
TEST_F(PlacesTest, FormDependsOnVerboseTheDreamAndAVerbStartingWithL) {
    SetRoom(Rooms::RecruitingOffice, "Office", {"A drab office."});
    SetRoom(Rooms::Dream, "The Dream", {"You float."});
    const Lines officeFull = {Centred("Office"), "A drab office."};
    const Lines officeBrief = {"  Office"};
    struct Case {
        bool verbose;
        int room;
        const char* verb;
        Lines expected;
    };
    // Verbose or the dream is enough for the full form, whatever the verb. Otherwise only the
    // verb's first letter counts, and it is case-sensitive: "leave" gives the full form just as
    // "look" does, but "L" gives the brief one.
    const Case cases[] = {
        {true, Rooms::RecruitingOffice, "examine", officeFull},
        {false, Rooms::RecruitingOffice, "examine", officeBrief},
        {false, Rooms::RecruitingOffice, "n", officeBrief},
        {false, Rooms::RecruitingOffice, "", officeBrief},
        {false, Rooms::RecruitingOffice, "L", officeBrief},
        {false, Rooms::RecruitingOffice, "l", officeFull},
        {false, Rooms::RecruitingOffice, "look", officeFull},
        {false, Rooms::RecruitingOffice, "leave", officeFull},
        {false, Rooms::Dream, "examine", {Centred("The Dream"), "You float."}},
    };
    for (const Case& c : cases) {
        Verbose = c.verbose;
        CurrentRoom = static_cast<int16_t>(c.room);
        CopyText(Verb, VerbLength, c.verb);
        EXPECT_EQ(Show(), c.expected) << "verb \"" << c.verb << "\", verbose " << c.verbose;
    }
}

// Things and persons share one list ordered by object number, not by kind or by the order of
// placing. That is why Quell comes between the uniform and the key in the expected lines.
TEST_F(PlacesTest, ThingsAndPersonsAreListedInOneScanByIdWithTheArticleRule) {
    CurrentRoom = Rooms::StreetFurtherOn;
    Verbose = false;
    PlaceShipped(Rat, Rooms::StreetFurtherOn);
    PlaceShipped(BlissFreak, Rooms::RecruitingOffice, TypePerson);    // elsewhere
    PlaceShipped(Coffee, Rooms::StreetFurtherOn, TypeOpenContainer);  // scenery
    // A negative location means inside the object of that number. The pillow is therefore in the
    // coffee and not in the room itself, and it must not be listed although its container is here.
    PlaceShipped(Pillow, -Coffee, TypeThing);                         // inside the coffee
    PlaceShipped(Guitar, Carried);                                    // carried
    PlaceShipped(PosterDoor, Worn, TypeThing);                        // worn
    PlaceShipped(Sock, Rooms::StreetFurtherOn, TypeHidden);           // hidden
    PlaceShipped(GreenUniform, Rooms::StreetFurtherOn);               // the article is always "a"
    PlaceShipped(ViewscreenQuarters, UsedUp, TypeThing);              // used up
    // Quell and the guitar are both Carried, yet only Quell is listed: a carried person walks with
    // the player and stands in whatever room he is in, while a carried thing is left out of the
    // room's list.
    PlaceShipped(Quell, Carried);                                     // accompanying the player
    PlaceShipped(Key, Rooms::StreetFurtherOn);
    EXPECT_EQ(Show(), (Lines{"  Room 3", "    A rat is standing here.",
                             "    There is a uniform here.",
                             "    Quell is standing here.", "    There is a key here."}));

    // Only the player's room changes here. The rat, the uniform and the key stay behind in the
    // street, and Quell alone appears again because his location is Carried.
    CurrentRoom = Rooms::OutsideCaptainsOffice;
    EXPECT_EQ(Show(), (Lines{"  Room 9", "    Quell is standing here."}));
}

// --- Steps along the exits ----------------------------------------------------------------

TEST_F(PlacesTest, AStepFollowsTheExitShowsTheRoomAndCostsNothing) {
    Verbose = false;
    // Show and Move leave Verb alone, so it is set to one that does not start with "l". Otherwise
    // the room would be shown in full even with Verbose off.
    CopyText(Verb, VerbLength, "n");
    RoomExits[Rooms::Store][North] = Rooms::StreetFurtherOn;
    PlaceShipped(Key, Rooms::StreetFurtherOn);
    Score = 12;
    EXPECT_EQ(Move(North), (Lines{"  Room 3", "    There is a key here."}));
    EXPECT_EQ(CurrentRoom, Rooms::StreetFurtherOn);
    EXPECT_EQ(Score, 12);

    // A room with special refusals still follows the exits it has.
    CurrentRoom = Rooms::InsidePhotograph;
    // The same step without this exit is refused with the answer about the photograph's frame. The
    // exit table must therefore be looked at before the special refusals.
    RoomExits[Rooms::InsidePhotograph][North] = Rooms::ProjectionRoom;
    EXPECT_EQ(Move(North), (Lines{"  Room 29"}));
    EXPECT_EQ(CurrentRoom, Rooms::ProjectionRoom);
}

TEST_F(PlacesTest, RefusedStepsAnswerByRoomAndDirection) {
    struct Case {
        int room;
        int direction;
        const char* answer;
    };
    // Special answers belong to a pair of room and direction, not to a room alone. Most of them
    // stand beside another direction, or another room, that gets the plain "You can't go" answer.
    // The lift's line is the one for a floor without a description, so it needs the fixture's
    // LiftFloor to be such a floor.
    const Case cases[] = {
        {Rooms::Street, South, "You know better than to approach a bliss freak."},
        {Rooms::StreetFurtherOn, South, "You can't go south."},
        {Rooms::Street, North, "You can't go north."},
        {Rooms::OutsideCaptainsOffice, West, "You can't see the captain without a reason."},
        {Rooms::OutsideCaptainsOffice, East, "You can't go east."},
        {Rooms::InsidePhotograph, North, "You can't move outside the frame of the photograph."},
        {Rooms::InsidePhotograph, East, "You can't move outside the frame of the photograph."},
        {Rooms::InsidePhotograph, West, "You can't move outside the frame of the photograph."},
        {Rooms::InsidePhotograph, South, "You can't go south."},
        {Rooms::OdilesMeetingPlace, North, "You don't feel like walking that far."},
        {Rooms::OdilesMeetingPlace, West, "You can't go west."},
        {Rooms::Lift, East, "There is nothing of interest on this floor."},
        {Rooms::Lift, West, "You can't go west."},
        {Rooms::Quarters, West, "You can't go west."},
    };
    // Quarters has no exit west here, so the last case must get the plain refusal even with the
    // cat in hand. The store is left out of the table because a carried cat would add the rat
    // scene to the refusal there.
    PlaceShipped(PetCat, Carried);   // the cat guard needs an exit to guard
    for (const Case& c : cases) {
        CurrentRoom = static_cast<int16_t>(c.room);
        Score = 5;
        EXPECT_EQ(Move(c.direction), (Lines{c.answer})) << "room " << c.room << " way " << c.direction;
        EXPECT_EQ(CurrentRoom, c.room);
        EXPECT_EQ(Score, 5);
        EXPECT_TRUE(Playing);
    }
}

// The direction constants serve twice: they index a room's row in RoomExits and they are object
// numbers whose names complete the sentence. Changing their values affects both uses.
TEST_F(PlacesTest, TheRefusalNamesTheDirectionByItsObjectName) {
    const struct {
        int direction;
        const char* answer;
    } cases[] = {{North, "You can't go north."}, {East, "You can't go east."},
                 {South, "You can't go south."}, {West, "You can't go west."}};
    for (const auto& c : cases) EXPECT_EQ(Move(c.direction), (Lines{c.answer})) << c.answer;
    // The name is read where the world keeps it: one cleared shows as nothing.
    CopyText(ObjectName[East], NameLength, "");
    EXPECT_EQ(Move(East), (Lines{"You can't go ."}));
}

// Death costs 50 points, so 30 becomes -20: the score may go below zero. The player is left in the
// room he set out from, and Playing is set again for each room because the first death clears it.
TEST_F(PlacesTest, WalkingWestFromTheStreetEndsUnderATaxi) {
    for (int room : {Rooms::Street, Rooms::StreetFurtherOn}) {
        CurrentRoom = static_cast<int16_t>(room);
        Score = 30;
        Playing = true;
        EXPECT_EQ(Move(West), (Lines{"You haven't gone three steps when you are hit by a taxi.",
                                     "You are dead."}));
        EXPECT_FALSE(Playing);
        EXPECT_EQ(Score, -20);
        EXPECT_EQ(CurrentRoom, room);
    }
}

TEST_F(PlacesTest, TheClosedLiftDoorDescribesTheFloorLastChosen) {
    struct Case {
        int floor;
        const char* answer;
    };
    const char* officers = "This floor is for officers only, and far too posh for your tastes.";
    const char* crew = "There is nothing on this floor but crew quarters and the like.";
    const char* unknown = "You don't know what's on this floor, and don't care to.";
    const char* hold = "This is just a level of the hold and contains nothing of interest.";
    const char* mechanics = "Mechanics are the only people who ever visit this floor.";
    const char* engines = "This floor provides access to the engines for engineer types, which isn't you.";
    const char* nothing = "There is nothing of interest on this floor.";
    // The cases sit at the edges of the bands, where a wrong comparison would show: 4 is still an
    // officers' floor and 5 is crew, 19 is crew and 20 unknown, 25 is unknown and 26 hold, 39 is
    // hold and 40 mechanics, 45 is mechanics and 46 engines. Floors 0 and 1 lie below the first
    // band and get the general answer.
    const Case cases[] = {
        {0, nothing},    {1, nothing},    {2, officers},  {4, officers},   {5, crew},
        {19, crew},      {20, unknown},   {25, unknown},  {26, hold},      {30, hold},
        {39, hold},      {40, mechanics}, {45, mechanics}, {46, engines},  {50, engines},
    };
    CurrentRoom = Rooms::Lift;
    for (const Case& c : cases) {
        LiftFloor = static_cast<int16_t>(c.floor);
        EXPECT_EQ(Move(East), (Lines{c.answer})) << "floor " << c.floor;
        EXPECT_EQ(CurrentRoom, Rooms::Lift);
    }
}

// What the guard looks at is where the cat is, not its type: carried as TypeHidden it is refused
// just as it is as TypeThing. Only putting the cat somewhere else opens the way west. The way
// north is not guarded, and taking it moves the player, so each round starts by putting him back.
TEST_F(PlacesTest, TheCatMustBeHiddenBeforeLeavingQuartersWest) {
    Verbose = false;
    RoomExits[Rooms::Quarters][West] = Rooms::DeadCrewDeck;
    RoomExits[Rooms::Quarters][North] = Rooms::OutsideCaptainsOffice;
    for (uint8_t type : {TypeThing, TypeHidden}) {
        CurrentRoom = Rooms::Quarters;
        PlaceShipped(PetCat, Carried, type);
        EXPECT_EQ(Move(West), (Lines{"You'd better hide the cat first."}));
        EXPECT_EQ(CurrentRoom, Rooms::Quarters);
        EXPECT_EQ(Move(North), (Lines{"  Room 9"}));
    }
    CurrentRoom = Rooms::Quarters;
    PlaceShipped(PetCat, Rooms::StreetFurtherOn);   // in the air vent
    EXPECT_EQ(Move(West), (Lines{"  Room 12"}));
}

// The scene follows the room display, moves the cat to the street, turns its type from TypeHidden
// back to TypeThing and gives 10 points, from 40 to 50. It depends on the cat being carried, so
// moving the cat is also what keeps the scene and its points from coming twice.
TEST_F(PlacesTest, TheCatFleesTheRatOnArrivingInTheStore) {
    Verbose = false;
    CurrentRoom = Rooms::RecruitingOffice;
    RoomExits[Rooms::RecruitingOffice][West] = Rooms::Store;
    PlaceShipped(PetCat, Carried, TypeHidden);
    Score = 40;
    EXPECT_EQ(Move(West), Joined({{"  Room 1"}, RatScene}));
    EXPECT_EQ(ObjectLocation[PetCat], Rooms::Street);
    EXPECT_EQ(ObjectType[PetCat], TypeThing);
    EXPECT_EQ(Score, 50);

    // Once the cat has gone, the store is quiet.
    CurrentRoom = Rooms::RecruitingOffice;
    EXPECT_EQ(Move(West), (Lines{"  Room 1"}));
    EXPECT_EQ(Score, 50);
}

// The scene is judged by the room the player is in when the move is over, whether or not he got
// anywhere. The refusal itself is free, so the score of 10 is the scene's alone.
TEST_F(PlacesTest, EvenARefusedStepInTheStoreSetsOffTheRatScene) {
    PlaceShipped(PetCat, Carried);
    EXPECT_EQ(Move(North), Joined({{"You can't go north."}, RatScene}));
    EXPECT_EQ(ObjectLocation[PetCat], Rooms::Street);
    EXPECT_EQ(Score, 10);
}

// Until the green button is pressed, Mabel ends it saying that the voyage can end well.
TEST_F(PlacesTest, TheDriveScenePlaysAfterEveryMoveWhileTheDriveIsInTheConsole) {
    const Lines canEndWell = {"    \"Still, I always was rather clever.  The voyage can end well now, Toby.\""};
    Verbose = false;
    CurrentRoom = Rooms::StasisBooth;
    RoomExits[Rooms::StasisBooth][North] = Rooms::DriveRoom;
    RoomExits[Rooms::DriveRoom][South] = Rooms::StasisBooth;
    PlaceShipped(FinishedDrive, -DriveConsole);
    // Quell's location is what tells whether the button has been pressed: while he is OutOfPlay
    // the scene has its closing line, and once he is anywhere in play, as set further down, it
    // goes without.
    PlaceShipped(Quell, OutOfPlay);
    EXPECT_EQ(Move(North), Joined({{"  Room 17"}, DriveScene, canEndWell}));
    EXPECT_EQ(Move(East), Joined({{"You can't go east."}, DriveScene, canEndWell}));
    ObjectLocation[Quell] = Rooms::CatNappingPlace;     // the button has been pressed
    EXPECT_EQ(Move(East), Joined({{"You can't go east."}, DriveScene}));
    // The scene changes nothing about the drive, which is why it can play again on the next move.
    // Leaving for room 16 is quiet even so, because the player must end the move in the drive
    // room.
    EXPECT_EQ(ObjectLocation[FinishedDrive], -DriveConsole);
    EXPECT_EQ(Move(South), (Lines{"  Room 16"}));

    // Being in the drive room is not enough: the drive has to be inside the console, and carrying
    // it in sets off nothing.
    ObjectLocation[FinishedDrive] = Carried;
    EXPECT_EQ(Move(North), (Lines{"  Room 17"}));
}

TEST_F(PlacesTest, MeetingOdilePrintsHerPassageBeforeTheRoom) {
    Verbose = false;
    SetBlock(Blocks::OdileOnTheGreen, {"    There she is.", "."});
    RoomExits[Rooms::Store][North] = Rooms::OdilesMeetingPlace;
    RoomExits[Rooms::OdilesMeetingPlace][South] = Rooms::Store;
    PlaceShipped(Odile, Rooms::OdilesMeetingPlace);
    EXPECT_EQ(Move(North), (Lines{"    There she is.", "  Room 42", "    Odile is standing here."}));
    Move(South);
    // As a companion, Odile is still listed in the room, but the passage is only for finding her
    // there. The test changes her location by hand, so it makes no claim about how she comes to
    // join the player.
    ObjectLocation[Odile] = Carried;
    EXPECT_EQ(Move(North), (Lines{"  Room 42", "    Odile is standing here."}));
}

// --- Typed at the prompt -----------------------------------------------------------------

TEST_F(PlacesTest, StepsShowTheRoomBrieflyAndLookShowsItInFull) {
    SetTheStreetAndTheCorridor();
    const Lines brief = {"", "  Street"};
    const Lines full = {"", std::string(37, ' ') + "Street", "Cars everywhere."};
    // The commands build on each other: "n" brings the player from the store to the street, the
    // next three show that same street, and "w" returns to it from the corridor. "examine" without
    // a noun shows the room as "look" does, but briefly, because of its first letter.
    EXPECT_EQ(Say("n"), brief);
    EXPECT_EQ(Say("examine"), brief);
    EXPECT_EQ(Say("l"), full);
    EXPECT_EQ(Say("look"), full);
    EXPECT_EQ(Say("go east"), (Lines{"", "  Corridor"}));
    EXPECT_EQ(Say("w"), brief);
}

TEST_F(PlacesTest, SitTakesOnOrInOrNoPrepositionAndRefusesTheRest) {
    SetTheStreetAndTheCorridor();
    PlaceShipped(Sofa, Rooms::Store);
    struct Case {
        const char* line;
        const char* answer;
    };
    // The sofa is in sight throughout, so "under" is refused for the preposition alone. "sit down"
    // names no object and gets the same question as "sit".
    const Case cases[] = {
        {"sit sofa", "You take a seat on the sofa."},
        {"sit on sofa", "You take a seat on the sofa."},
        {"sit in sofa", "You take a seat on the sofa."},
        {"sit under sofa", "I don't get your meaning."},
        {"sit down", "Upon what do you wish to sit?"},
        {"sit", "Upon what do you wish to sit?"},
    };
    for (const Case& c : cases) EXPECT_EQ(Say(c.line), (Lines{"", c.answer})) << c.line;
}

TEST_F(PlacesTest, GoingIntoSomethingIsEnteringIt) {
    SetTheStreetAndTheCorridor();
    // Entering the store front means a step east, and the exit decides where that leads. In this
    // small map it is the corridor, so the corridor's title proves that the object only chose the
    // direction.
    PlaceShipped(StoreFront, Rooms::StreetFurtherOn);
    for (const char* line : {"enter store", "go into store", "walk in store"}) {
        CurrentRoom = Rooms::StreetFurtherOn;
        Score = 20;
        EXPECT_EQ(Say(line), (Lines{"", "  Corridor"})) << line;
        EXPECT_EQ(CurrentRoom, Rooms::OutsideCaptainsOffice);
        EXPECT_EQ(Score, 20);
    }
}

TEST_F(PlacesTest, ExaminingTheProjectorDescribesItAndThenItsSwitch) {
    PlaceShipped(Projector, Rooms::Store);
    const char* looks = "On top of the projector is a carousel, which holds the slides.";
    EXPECT_EQ(Say("examine projector"), (Lines{"", looks, "It is off."}));
    // The switch line follows the object's type. As placed, with its shipped type, the projector
    // reads as off, and TypeDeviceOn changes only the second line.
    ObjectType[Projector] = TypeDeviceOn;
    EXPECT_EQ(Say("look at projector"), (Lines{"", looks, "It is on."}));
}

// --- Enter and exit -----------------------------------------------------------------------

// Every way out of room 30 leads to its own room, so where the player ends shows the way taken.
void OpenEveryWay(int room) {
    // The loop needs the four direction constants to be consecutive, with North first and West
    // last. A player who ends in room 20 + d took the way d, so the tests read the direction back
    // from CurrentRoom.
    for (int d = North; d <= West; ++d) RoomExits[room][d] = static_cast<int16_t>(20 + d);
}

TEST_F(PlacesTest, EnterWithAnObjectMovesByItsTableAndIsFree) {
    Verbose = false;
    struct Case {
        int object;
        int direction;
    };
    // The direction depends on the object alone. None of these objects is placed in the room,
    // since Dispatch is given the object number and no noun has to be found in sight.
    const Case cases[] = {
        {HugeThing, North},   {ProjectionScreen, North}, {ShuttleInBay, North},
        {CockpitDoorway, North}, {Cockpit, North},       {ShuttleLanded, North},
        {StoreFront, East},   {OfficeEntrance, East},    {OakDoor, East},
        {AirlockEntrance, South}, {Fisherman, South},    {RoadFurtherOn, West},
        {DarkroomDoor, West}, {LiftEntrance, West},
    };
    OpenEveryWay(Rooms::HangarControl);
    for (const Case& c : cases) {
        CurrentRoom = Rooms::HangarControl;
        Score = 7;
        Lines out = Dispatch("enter", c.object);
        EXPECT_EQ(CurrentRoom, 20 + c.direction) << "object " << c.object;
        EXPECT_EQ(out, (Lines{"  Room " + std::to_string(20 + c.direction)}));
        EXPECT_EQ(Score, 7);
    }
}

TEST_F(PlacesTest, EnterRefusesWhatCannotBeEntered) {
    // With all four ways open, a refusal can only come from the object and not from a missing
    // exit. The lift sign stands for objects without an entry of their own, and the two women have
    // their own answer.
    OpenEveryWay(Rooms::HangarControl);
    CurrentRoom = Rooms::HangarControl;
    Score = 7;
    const char* women = "Quit finding creative ways to say this and get on with the game!";
    EXPECT_EQ(Dispatch("enter", Odile), (Lines{women}));
    EXPECT_EQ(Dispatch("enter", Barmaid), (Lines{women}));
    EXPECT_EQ(Dispatch("enter", LiftSign), (Lines{"It can't be entered."}));
    EXPECT_EQ(CurrentRoom, Rooms::HangarControl);
    EXPECT_EQ(Score, 7);
}

// "enter" alone goes in where there is an obvious way in, "exit" alone leaves by the rooms'
// table; anywhere else both ask for a direction. Neither costs anything.
TEST_F(PlacesTest, EnterOrExitAloneMovesOnlyWhereTheRoomHasAWay) {
    Verbose = false;
    struct Case {
        const char* verb;
        int room;
        int direction;   // 0: no way in or out
    };
    const Case cases[] = {
        {"enter", Rooms::Street, East},           {"enter", Rooms::StreetFurtherOn, East},
        {"enter", Rooms::OpenSpace, North},       {"enter", Rooms::Shuttle, North},
        {"enter", Rooms::EarthlyLandscape, North}, {"enter", Rooms::Dream, 0},
        {"enter", Rooms::HangarControl, 0},
        {"exit", Rooms::Store, West},             {"exit", Rooms::RecruitingOffice, West},
        {"exit", Rooms::Pub, West},               {"exit", Rooms::Shuttle, South},
        {"exit", Rooms::CatNappingPlace, South},  {"exit", Rooms::InsidePhotograph, South},
        {"exit", Rooms::Lift, East},              {"exit", Rooms::PawnShop, East},
        {"exit", Rooms::HangarControl, 0},        {"exit", Rooms::Street, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verb << " in room " << c.room);
        // Opening every way proves that "Please specify a direction." comes from the room having
        // no entry for the verb, and that a room with an entry takes the listed way and no other.
        OpenEveryWay(c.room);
        CurrentRoom = static_cast<int16_t>(c.room);
        Score = 3;
        Lines out = Dispatch(c.verb, 0);
        if (c.direction == 0) {
            EXPECT_EQ(out, (Lines{"Please specify a direction."}));
            EXPECT_EQ(CurrentRoom, c.room);
        } else {
            EXPECT_EQ(CurrentRoom, 20 + c.direction);
        }
        EXPECT_EQ(Score, 3);
    }
}

// "enter" only picks a direction and leaves the rest to the ordinary step. The oak door means
// east, and without an exit there the answer is the plain refusal for east. The road means west,
// which from the street is the way under the taxi, with its 50 points lost.
TEST_F(PlacesTest, EnteringGoesThroughTheStepRules) {
    CurrentRoom = Rooms::OutsideCaptainsQuarters;
    EXPECT_EQ(Dispatch("enter", OakDoor), (Lines{"You can't go east."}));
    EXPECT_EQ(CurrentRoom, Rooms::OutsideCaptainsQuarters);

    CurrentRoom = Rooms::Street;
    Score = 0;
    EXPECT_EQ(Dispatch("enter", RoadFurtherOn),
              (Lines{"You haven't gone three steps when you are hit by a taxi.",
                                            "You are dead."}));
    EXPECT_FALSE(Playing);
    EXPECT_EQ(Score, -50);
}

TEST_F(PlacesTest, ExitWithAnObjectSaysSoAndLeavesAnyway) {
    Verbose = false;
    CurrentRoom = Rooms::RecruitingOffice;
    RoomExits[Rooms::RecruitingOffice][West] = Rooms::StreetFurtherOn;
    PlaceShipped(RecruitingPosters, Rooms::RecruitingOffice);
    // The object is remarked on but does not choose the way: the room's own entry for "exit" does,
    // which is west for the recruiting office. The remark comes before the new room's display.
    EXPECT_EQ(Dispatch("exit", RecruitingPosters), (Lines{"A simple \"exit\" will suffice.",
                                                          "  Room 3"}));
    EXPECT_EQ(CurrentRoom, Rooms::StreetFurtherOn);

    // "leave" begins with an "l", so the room it leads to is shown in full.
    CurrentRoom = Rooms::RecruitingOffice;
    // The full form is a single centred line here because room 3 was given no description in this
    // test.
    EXPECT_EQ(Dispatch("leave", RecruitingPosters), (Lines{"A simple \"exit\" will suffice.",
                                                           Centred("Room 3")}));
    EXPECT_EQ(CurrentRoom, Rooms::StreetFurtherOn);
    EXPECT_EQ(Score, 0);
}

}  // namespace
