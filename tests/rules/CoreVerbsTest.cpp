// Look, inventory, take, drop, open, close, lock and unlock.
#include "tests/support/Harness.h"
#include "tests/support/WorldNames.h"

#include "parser/ParseCommand.h"
#include "places/DescribeObject.h"
#include "places/ShowRoom.h"

namespace {

// A door that no rule names: opening and closing it changes only its type.
constexpr int PlainDoor = CaptainsOfficeDoor;

// Drives the object verbs of a text adventure through a shared world of global tables and checks
// the written lines together with the state left behind. A test places objects by setting a
// location and a type, then sends a command either as text through Say or as a verb with object
// ids through Dispatch. The expected lines of Say start with an empty line, those of Dispatch do
// not. A location may be a room, Carried, Worn, OutOfPlay, or the negated id of the object that
// holds the thing. Tables of cases reuse the same globals, so each loop sets the ones it depends
// on again before its command.
class CoreVerbsTest : public GameTest {
protected:
    void SetUp() override {
        // The base setup goes first so that the score and the widget below are put on top of
        // whatever it prepares.
        GameTest::SetUp();
        // A round starting score makes the cost of commands easy to read: one command leaves 99
        // and two leave 98, whether they succeed or are refused. Rewards and penalties show up as
        // a difference from that.
        Score = 100;
        Place(Widget, "widget", Rooms::Store, TypeThing);
    }

    // What the room display and an object's fixed description write, as the look verb
    // should repeat them.
    Lines Shown() {
        // Earlier output is thrown away first, so the returned lines hold just what this one call
        // wrote and can be joined into an expected answer.
        console.ForgetOutput();
        ShowRoom();
        return console.OutputLines();
    }
    Lines Described(int id) {
        console.ForgetOutput();
        DescribeObject(id);
        return console.OutputLines();
    }
};

// ---------------------------------------------------------------- look

TEST_F(CoreVerbsTest, LookAloneShowsTheRoomAndTheDarkroomIsDarkWhileItsDoorIsShut) {
    // Both rooms get a name and a text here so that the display has something to compare.
    SetRoom(Rooms::HangarControl, "Corridor", {"A plain corridor."});
    SetRoom(Rooms::Darkroom, "Darkroom", {"Trays and bottles line the shelves."});
    PlaceShipped(DarkroomDoor, Rooms::Darkroom);
    const Lines dark = {"    It is very dark here at the moment."};
    // The dark line needs both conditions at once: the player stands in the darkroom and its door
    // is not open. An open door in the darkroom, or a shut one while the player is in the
    // corridor, gives the plain display.
    struct Case {
        int room;
        uint8_t doorType;
        int object;
        bool darkLine;
    } cases[] = {
        {Rooms::Darkroom, TypeClosedDoor, 0, true},
        {Rooms::Darkroom, TypeClosedDoor, TheRoom, true},    // the room itself
        {Rooms::Darkroom, TypeOpenDoor, 0, false},
        {Rooms::HangarControl, TypeClosedDoor, 0, false},
    };
    for (const Case& c : cases) {
        // The rows share the same assertions, so the trace is what tells which row failed.
        SCOPED_TRACE(testing::Message() << "room " << c.room << " object " << c.object);
        CurrentRoom = static_cast<int16_t>(c.room);
        ObjectType[DarkroomDoor] = c.doorType;
        Score = 100;
        // The expected text is taken from the room display after the room and door are set. The
        // check that it is not empty keeps the comparison from passing on two empty results.
        const Lines room = Shown();
        EXPECT_FALSE(room.empty());
        // Darkness does not replace the room's text. The full display comes first and the dark
        // line is added after it.
        EXPECT_EQ(Dispatch("look", c.object), c.darkLine ? Joined({room, dark}) : room);
        EXPECT_EQ(Score, 99);
    }
}

TEST_F(CoreVerbsTest, LookAtThePetCatDependsOnWhetherItIsHidden) {
    // The cat is carried in both halves and only its type changes, so the type alone decides
    // between the two answers.
    PlaceShipped(PetCat, Carried, TypeHidden);
    EXPECT_EQ(Dispatch("examine", PetCat), (Lines{"What cat?  I don't see any cat?"}));
    ObjectType[PetCat] = TypeThing;
    EXPECT_EQ(Dispatch("l", PetCat),
              (Lines{"The furry black cat looks hungry, and also pregnant."}));
    // Two commands from 100 leave 98, so the look that finds no cat costs as much as the one that
    // does.
    EXPECT_EQ(Score, 98);
}

TEST_F(CoreVerbsTest, TheProjectionScreenBecomesAPortalWhileTheProjectorRuns) {
    PlaceShipped(Projector, Rooms::ProjectionRoom);
    PlaceShipped(ProjectionScreen, Rooms::ProjectionRoom, TypeThing);
    EXPECT_EQ(Dispatch("look", ProjectionScreen),
              (Lines{"It is large.  It is white.  It is both large and white."}));
    // Only the projector is switched on. The screen keeps its type and place, so its answer has to
    // come from the state of the other object.
    ObjectType[Projector] = TypeDeviceOn;
    EXPECT_EQ(Dispatch("look", ProjectionScreen),
              (Lines{"Where there once was a screen, there now apperars to be a sort of time "
                     "portal."}));
}

// The shuttle's south exit doubles as its position, so the view follows the room number stored
// there. Two destinations have a view of their own. Both 0, meaning no exit, and a room without
// its own view fall back to the blackness of space.
TEST_F(CoreVerbsTest, TheWindscreenShowsWhereTheShuttleStands) {
    PlaceShipped(Windscreen, Rooms::Shuttle, TypeThing);
    const struct {
        int position;
        const char* view;
    } cases[] = {
        {Rooms::DockingBay,
         "Through the windscreen you see the cavernous docking bay of Void Moth."},
        {Rooms::EarthlyLandscape, "Through the windscreen you see an inviting, Earthly landscape."},
        {0, "Through the windscreen you see the blackness of space."},
        {Rooms::DeadCrewDeck, "Through the windscreen you see the blackness of space."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        RoomExits[Rooms::Shuttle][South] = static_cast<int16_t>(c.position);
        EXPECT_EQ(Dispatch("look", Windscreen), (Lines{c.view}));
    }
}

TEST_F(CoreVerbsTest, CatIsDescribedInFourLinesAndNapsInHisCorner) {
    PlaceShipped(Cat, Rooms::CatsQuarters);
    const Lines looks = Dispatch("look", Cat);
    // This has to be an ASSERT, which ends the test on failure, because the lines below index
    // looks[0] and looks[3].
    ASSERT_EQ(looks.size(), 4u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the line begins with four spaces.
    EXPECT_EQ(looks[0].rfind("    ", 0), 0u);
    for (const std::string& line : looks) EXPECT_LT(line.size(), 80u) << line;
    EXPECT_EQ(looks[3].find(' '), std::string::npos);   // one word ends the description

    // Only the location changes. The same four lines must come back with a fifth one added after
    // them.
    ObjectLocation[Cat] = Rooms::CatNappingPlace;
    EXPECT_EQ(Dispatch("look", Cat),
              Joined({looks, {"    At the moment, Cat is curled up in a corner, napping."}}));
}

TEST_F(CoreVerbsTest, LookAtAnyOtherObjectGivesItsDescriptionThenItsState) {
    EXPECT_EQ(Dispatch("look", Player), (Lines{"You are your usual bedraggled self."}));
    // A null status means that the description stands alone. Devices report on or off, and closed
    // doors and containers report that they are closed, while open things and even a locked door
    // add nothing.
    const struct {
        uint8_t type;
        const char* status;
    } cases[] = {
        {TypeDeviceOn, "It is on."},          {TypeDeviceOff, "It is off."},
        {TypeClosedDoor, "It is closed."},    {TypeClosedContainer, "It is closed."},
        {TypeThing, nullptr},                 {TypeOpenContainer, nullptr},
        {TypeOpenDoor, nullptr},              {TypeLockedDoor, nullptr},
        {TypePerson, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PlaceShipped(Projector, Rooms::Store, c.type);
        // The description is read after the object is placed with the row's type, so that both
        // sides of the comparison see the same state.
        Lines expected = Described(Projector);
        EXPECT_FALSE(expected.empty());
        if (c.status != nullptr) expected.push_back(c.status);
        EXPECT_EQ(Dispatch("look", Projector), expected);
    }
}

TEST_F(CoreVerbsTest, LookListsWhatLiesDirectlyInsideUnlessItIsClosedOrThePlayer) {
    PlaceShipped(FishTank, Rooms::Store);
    // The fish is both content of the tank and holder of the mirror placed next. The mirror must
    // not appear in the tank's list, which shows that the listing goes one level deep.
    PlaceShipped(MechanicalFish, -FishTank, TypeThing);
    // inside the fish, not directly in the tank
    PlaceShipped(QuartersMirror, -MechanicalFish, TypeThing);
    PlaceShipped(LiftSign, -FishTank);    // no type is skipped
    PlaceShipped(Recruiter, -FishTank);
    // The contents were placed as fish, sign, recruiter but are expected as recruiter, fish, sign,
    // so the list does not follow the order of placing.
    EXPECT_EQ(Dispatch("look", FishTank),
              Joined({Described(FishTank), {"The tank contains a recruiter.",
                                            "The tank contains a fish.",
                                            "The tank contains a sign."}}));

    // The cabinet is closed, so its state line is the last one and the medicine inside goes
    // unmentioned.
    PlaceShipped(SteelCabinet, Rooms::Store);
    PlaceShipped(Medicine, -SteelCabinet);
    EXPECT_EQ(Dispatch("look", SteelCabinet), Joined({Described(SteelCabinet), {"It is closed."}}));

    PlaceShipped(DarkroomDoor, Rooms::Store);
    PlaceShipped(Key, -DarkroomDoor);
    // Being closed hides the contents of a container but not of a door: this one reports that it
    // is closed and still lists the key held in it.
    EXPECT_EQ(Dispatch("look", DarkroomDoor),
              Joined({Described(DarkroomDoor), {"It is closed.", "The door contains a key."}}));

    PlaceShipped(GreenUniform, Worn);
    // The uniform is worn, yet the answer equals the bare description: looking at yourself does
    // not list what you have on.
    EXPECT_EQ(Dispatch("look", Player), Described(Player));
}

// ---------------------------------------------------------------- inventory

TEST_F(CoreVerbsTest, InventoryWithNothingWritesBothHeadings) {
    EXPECT_EQ(Dispatch("i", 0), (Lines{"You are carrying:", "You are wearing:"}));
    EXPECT_EQ(Score, 99);
}

TEST_F(CoreVerbsTest, InventoryListsCarriedAndWornThingsInIdOrder) {
    // The card is placed before the toaster, and the spacesuit before the jacket, but each pair is
    // expected the other way round. That proves the list is not in the order of placing.
    PlaceShipped(CreditCard, Carried);
    PlaceShipped(Toaster, Carried);
    PlaceShipped(PetCat, Carried, TypeHidden);      // under the jacket: not listed
    PlaceShipped(Cat, Carried);     // walks along: not listed
    PlaceShipped(Spacesuit, Worn);
    PlaceShipped(Jacket, Worn);
    PlaceShipped(FishTank, Carried);
    PlaceShipped(MechanicalFish, -FishTank, TypeThing);          // in the carried tank: not listed
    EXPECT_EQ(Say("inventory"), (Lines{"", "You are carrying:", "     toaster", "     card",
                                       "You are wearing:", "     jacket", "     spacesuit"}));
}

// ---------------------------------------------------------------- take

TEST_F(CoreVerbsTest, TakeRefusalsAndPickingUp) {
    // The tank is placed so that one row can take the widget out of it, using -FishTank as the
    // location.
    PlaceShipped(FishTank, Rooms::Store);
    // The rows also fix which rule wins. Five belongings of other people share one refusal
    // although their types differ, but the clothes can be taken once their type is TypeThing. The
    // ashes get the general refusal as an open container and ask for something to carry them in
    // only as a TypeThing. Taking a worn thing moves it to Carried, while taking a carried one is
    // refused.
    const struct {
        int id;
        uint8_t type;
        int location;
        const char* answer;
        int locationAfter;
    } cases[] = {
        {HalvardsClothes, TypePerson, Rooms::Store,
         "They are not yours, and you should not take them.", Rooms::Store},
        {CatsSuits, TypeSeat, Rooms::Store, "They are not yours, and you should not take them.",
         Rooms::Store},
        {CatsRobes, TypeHidden, Rooms::Store, "They are not yours, and you should not take them.",
         Rooms::Store},
        {FishermansPail, TypeOpenContainer, Rooms::Store,
         "They are not yours, and you should not take them.", Rooms::Store},
        {FishermansWorms, TypePerson, Rooms::Store,
         "They are not yours, and you should not take them.", Rooms::Store},
        {Fisherman, TypePerson, Rooms::Store, "It can't be done.", Rooms::Store},
        {Headstones, TypePerson, Rooms::Store, "It can't be done.", Rooms::Store},
        {DevelopingTray, TypeOpenContainer, Rooms::Store,
         "You would spill the chemical if you tried to move the tray.", Rooms::Store},
        {Widget, TypeClosedDoor, Rooms::Store, "It can't be done.", Rooms::Store},
        {Ashes, TypeOpenContainer, Rooms::Store, "It can't be done.", Rooms::Store},
        {Ashes, TypeThing, Rooms::Store, "You need something to carry it in.", Rooms::Store},
        // a portable one of the others' clothes
        {HalvardsClothes, TypeThing, Rooms::Store, "Ok.", Carried},
        {Widget, TypeThing, Carried, "You already have it.", Carried},
        {Widget, TypeThing, Rooms::Store, "Ok.", Carried},
        {Widget, TypeThing, -FishTank, "Ok.", Carried},
        {Widget, TypeThing, Worn, "Ok.", Carried},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at " << c.location);
        // Some ids occur in several rows, and a successful take moves the object, so every row
        // places its object again.
        PlaceShipped(c.id, c.location, c.type);
        Score = 100;
        EXPECT_EQ(Dispatch("take", c.id), (Lines{c.answer}));
        EXPECT_EQ(ObjectLocation[c.id], c.locationAfter);
        // Taking changes where a thing is and never what it is, so the type must match the row in
        // refusals and successes alike.
        EXPECT_EQ(ObjectType[c.id], c.type);
        EXPECT_EQ(Score, 99);
    }
}

TEST_F(CoreVerbsTest, TakingTheDwarfStatueFindsTheKeyOnce) {
    PlaceShipped(CaptainsDesk, Rooms::Store);
    PlaceShipped(DwarfStatue, -CaptainsDesk);
    // The key starts out of play, so it can turn up in the desk only as a result of taking the
    // statue.
    PlaceShipped(Key, OutOfPlay);
    EXPECT_EQ(Say("get dwarf"), (Lines{"", "Ok.", "Hidden under the dwarf, you find a key."}));
    EXPECT_EQ(ObjectLocation[DwarfStatue], Carried);
    EXPECT_EQ(ObjectLocation[Key], -CaptainsDesk);
    // The command costs 1 and the find earns 20: 100 - 1 + 20 = 119.
    EXPECT_EQ(Score, 119);

    // The statue is put back directly, not with a drop command, so the score moves only for the
    // second take. That take gives 119 - 1 = 118: no second reward and no second message, and the
    // key stays where it was found.
    ObjectLocation[DwarfStatue] = Rooms::Store;
    EXPECT_EQ(Say("take dwarf"), (Lines{"", "Ok."}));
    EXPECT_EQ(ObjectLocation[Key], -CaptainsDesk);
    EXPECT_EQ(Score, 118);
}

TEST_F(CoreVerbsTest, TakingOffTheSpacesuitInSpaceKills) {
    // The outerDoors value is written to the airlock's south exit, and OpenSpace there means that
    // the airlock is open to space. The last row keeps that exit open but puts the player
    // elsewhere, so the exit is fatal only to someone in the airlock.
    const struct {
        int room;
        int outerDoors;
        bool dies;
    } cases[] = {
        {Rooms::OpenSpace, 0, true},
        {Rooms::Airlock, Rooms::OpenSpace, true},
        {Rooms::Airlock, 0, false},
        {Rooms::OutsideCaptainsOffice, Rooms::OpenSpace, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " doors " << c.outerDoors);
        PlaceShipped(Spacesuit, Worn);
        CurrentRoom = static_cast<int16_t>(c.room);
        RoomExits[Rooms::Airlock][South] = static_cast<int16_t>(c.outerDoors);
        Score = 100;
        // A fatal row ends the game, so the flag has to be set again or the next row would start
        // with it cleared.
        Playing = true;
        Lines expected = {"Ok."};
        if (c.dies) {
            expected.push_back("Since you insist, you are now dead.");
            expected.push_back("(Why on Earth, or even off it, would you do something so idiotic?)");
        }
        EXPECT_EQ(Dispatch("take", Spacesuit), expected);
        // The suit comes off even when this kills the player: it ends up carried in every row.
        EXPECT_EQ(ObjectLocation[Spacesuit], Carried);
        EXPECT_EQ(Playing, !c.dies);
        // Death costs 150 on top of the command's own point: 100 - 1 - 150 = -51. A row that is
        // survived leaves 99.
        EXPECT_EQ(Score, c.dies ? -51 : 99);
    }
}

// ---------------------------------------------------------------- drop

TEST_F(CoreVerbsTest, DropRefusalsAndPuttingDown) {
    PlaceShipped(FishTank, Rooms::Store);
    // The object, its place and the room all matter. A preposition is refused even for a carried
    // widget that could otherwise be dropped. The hidden cat gets its own answer only while
    // carried; lying in the room it is simply something you don't have. A worn thing can be
    // dropped without taking it off first, but the spacesuit is refused in the airlock and in open
    // space.
    const struct {
        int id;
        uint8_t type;
        int location;
        int room;
        int preposition;
        const char* answer;
        int locationAfter;
    } cases[] = {
        {Widget, TypeThing, Carried, Rooms::Store, PrepWith, "Say that some other way.", Carried},
        {Widget, TypeThing, Rooms::Store, Rooms::Store, 0,
         "You can't drop something you don't have!", Rooms::Store},
        {Widget, TypeThing, -FishTank, Rooms::Store, 0, "You can't drop something you don't have!",
         -FishTank},
        {PetCat, TypeHidden, Rooms::Store, Rooms::Store, 0,
         "You can't drop something you don't have!", Rooms::Store},
        {PetCat, TypeHidden, Carried, Rooms::Store, 0, "Don't speak such nonsense!", Carried},
        {Toaster, TypeThing, Carried, Rooms::Store, 0,
         "\"Hey, what are you doing, I might just come in handy!\"",
         Carried},
        {Jacket, TypeThing, Worn, Rooms::Store, 0, "You are never without your jacket.", Worn},
        {Spacesuit, TypeThing, Worn, Rooms::Airlock, 0, "I think you might need that.", Worn},
        {Spacesuit, TypeThing, Carried, Rooms::OpenSpace, 0, "Not out here!", Carried},
        {Spacesuit, TypeThing, Worn, Rooms::OutsideCaptainsOffice, 0, "Ok.",
         Rooms::OutsideCaptainsOffice},
        {Widget, TypeThing, Worn, Rooms::StreetFurtherOn, 0, "Ok.", Rooms::StreetFurtherOn},
        // lost among Cat's clothes
        {Widget, TypeThing, Carried, Rooms::CatsWardrobe, 0, "Ok.", OutOfPlay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " in room " << c.room);
        PlaceShipped(c.id, c.location, c.type);
        CurrentRoom = static_cast<int16_t>(c.room);
        Score = 100;
        // The arguments after the verb are the direct object, the indirect object and the
        // preposition. The indirect object is 0 here, even in the row that passes PrepWith.
        EXPECT_EQ(Dispatch("drop", c.id, 0, c.preposition), (Lines{c.answer}));
        EXPECT_EQ(ObjectLocation[c.id], c.locationAfter);
        EXPECT_EQ(Score, 99);
    }
    // The last row left the widget out of play, so it is placed again, under its name, for the
    // typed command that follows.
    Place(Widget, "widget", Carried, TypeThing);
    CurrentRoom = Rooms::RecruitingOffice;
    EXPECT_EQ(Say("discard widget"), (Lines{"", "Ok."}));
    EXPECT_EQ(ObjectLocation[Widget], Rooms::RecruitingOffice);
}

// ---------------------------------------------------------------- open and close

TEST_F(CoreVerbsTest, OpeningTheCanReleasesTheLagerOnce) {
    PlaceShipped(PopTopCan, Carried);
    // The lager starts out of play and the first opening puts it into the can. After that the same
    // command falls back to the ordinary refusal.
    PlaceShipped(Lager, OutOfPlay);
    EXPECT_EQ(Say("open can"), (Lines{"", "Pop!  (fizzle...)"}));
    EXPECT_EQ(ObjectLocation[Lager], -PopTopCan);
    // Opening the can costs 1 and earns 10: 100 - 1 + 10 = 109. The second attempt only costs its
    // point, which gives 108.
    EXPECT_EQ(Score, 109);
    EXPECT_EQ(Say("open can"), (Lines{"", "The can can't be opened."}));
    EXPECT_EQ(ObjectLocation[Lager], -PopTopCan);
    EXPECT_EQ(Score, 108);
}

TEST_F(CoreVerbsTest, OpeningTheBottleBreaksItsSealOnce) {
    PlaceShipped(Bottle, Carried, TypeClosedContainer);
    PlaceShipped(Chemical, OutOfPlay);
    EXPECT_EQ(Dispatch("open", Bottle), (Lines{"You break the seal on the bottle."}));
    EXPECT_EQ(ObjectLocation[Chemical], -Bottle);
    // Breaking the seal uses up a whole command and leaves the bottle closed, though the chemical
    // is already inside. It takes a second open to change the type.
    EXPECT_EQ(ObjectType[Bottle], TypeClosedContainer);
    EXPECT_EQ(Dispatch("open", Bottle), (Lines{"Opened."}));
    EXPECT_EQ(ObjectType[Bottle], TypeOpenContainer);
    EXPECT_EQ(Score, 98);
}

TEST_F(CoreVerbsTest, OpenActsOnTheThingNamedBeforeWith) {
    PlaceShipped(PopTopCan, Carried);
    PlaceShipped(Lager, OutOfPlay);
    // The scalpel is given a closed container type so that choosing the wrong target would show:
    // it would open instead of the can.
    PlaceShipped(SurgicalBlade, Carried, TypeClosedContainer);
    EXPECT_EQ(Say("open can with scalpel"), (Lines{"", "Pop!  (fizzle...)"}));
    EXPECT_EQ(ObjectType[SurgicalBlade], TypeClosedContainer);
    // Any other preposition leaves the last noun as the target.
    EXPECT_EQ(Say("open can on scalpel"), (Lines{"", "Opened."}));
    EXPECT_EQ(ObjectType[SurgicalBlade], TypeOpenContainer);
}

TEST_F(CoreVerbsTest, TheHolyBookOpensAndClosesWithoutChange) {
    // A closed container would normally become an open one, so the unchanged type shows that the
    // book is handled before the rule by type.
    PlaceShipped(HolyBook, Carried, TypeClosedContainer);
    EXPECT_EQ(Dispatch("open", HolyBook), (Lines{"Okay."}));
    EXPECT_EQ(Dispatch("shut", HolyBook), (Lines{"Okay."}));
    EXPECT_EQ(ObjectType[HolyBook], TypeClosedContainer);
}

// What opening or closing does by the object's type; the things that are always open say so.
TEST_F(CoreVerbsTest, OpenAndCloseByType) {
    // Doors and containers change to the matching open or closed type, so a closed container never
    // turns into an open door. Locked doors and all other types are refused and keep their type.
    // The refusal that starts with "It" belongs to particular objects that stay open, while the
    // fisherman's fish, also an open container, closes like any other.
    const struct {
        const char* verb;
        int id;
        uint8_t type;
        const char* answer;
        uint8_t typeAfter;
    } cases[] = {
        {"open", PlainDoor, TypeClosedDoor, "Opened.", TypeOpenDoor},
        {"open", PlainDoor, TypeClosedContainer, "Opened.", TypeOpenContainer},
        {"open", PlainDoor, TypeOpenContainer, "The door is already open.", TypeOpenContainer},
        {"open", PlainDoor, TypeOpenDoor, "The door is already open.", TypeOpenDoor},
        {"open", PlainDoor, TypeLockedDoor, "The door can't be opened.", TypeLockedDoor},
        {"open", PlainDoor, TypeThing, "The door can't be opened.", TypeThing},
        {"open", PlainDoor, TypeSeat, "The door can't be opened.", TypeSeat},
        {"open", PlainDoor, TypePerson, "The door can't be opened.", TypePerson},
        {"close", PlainDoor, TypeOpenDoor, "Closed.", TypeClosedDoor},
        {"close", PlainDoor, TypeClosedDoor, "The door is already closed.", TypeClosedDoor},
        {"close", PlainDoor, TypeClosedContainer, "The door is already closed.",
         TypeClosedContainer},
        {"close", PlainDoor, TypeOpenContainer, "Closed.", TypeClosedContainer},
        {"close", FishTank, TypeOpenContainer, "It can't be closed.", TypeOpenContainer},
        {"close", DevelopingTray, TypeOpenContainer, "It can't be closed.", TypeOpenContainer},
        {"close", FishermansPail, TypeOpenContainer, "It can't be closed.", TypeOpenContainer},
        {"close", FishermansBox, TypeOpenContainer, "It can't be closed.", TypeOpenContainer},
        {"close", Hole, TypeOpenContainer, "It can't be closed.", TypeOpenContainer},
        {"close", FishermansFish, TypeOpenContainer, "Closed.", TypeClosedContainer},
        {"close", OakDoor, TypeLockedDoor, "The door can't be closed.", TypeLockedDoor},
        {"close", PlainDoor, TypeThing, "The door can't be closed.", TypeThing},
        {"close", PlainDoor, TypeDeviceOn, "The door can't be closed.", TypeDeviceOn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verb << " " << ObjectIdName(c.id) << " type "
                                        << static_cast<int>(c.type));
        PlaceShipped(c.id, Rooms::Store, c.type);
        EXPECT_EQ(Dispatch(c.verb, c.id), (Lines{c.answer}));
        EXPECT_EQ(ObjectType[c.id], c.typeAfter);
    }
}

TEST_F(CoreVerbsTest, TheTwoDoorsOpenAndCloseTheirExits) {
    SetRoom(Rooms::Darkroom, "Darkroom");
    PlaceShipped(DarkroomDoor, Rooms::Darkroom);
    PlaceShipped(OakDoor, Rooms::OutsideCaptainsQuarters, TypeClosedDoor);
    EXPECT_EQ(Dispatch("open", DarkroomDoor), (Lines{"Opened."}));
    // Opening one of these doors writes the destination into a fixed exit of a fixed room, and
    // closing it writes 0 back. The door's type and the exit must change together, or a door could
    // look open and lead nowhere.
    EXPECT_EQ(RoomExits[Rooms::Darkroom][West], Rooms::WestOfDarkroom);
    EXPECT_EQ(Dispatch("open", OakDoor), (Lines{"Opened."}));
    EXPECT_EQ(RoomExits[Rooms::OutsideCaptainsQuarters][East], Rooms::CaptainsQuarters);
    EXPECT_EQ(ObjectType[OakDoor], TypeOpenDoor);

    EXPECT_EQ(Dispatch("close", DarkroomDoor), (Lines{"Closed."}));
    EXPECT_EQ(RoomExits[Rooms::Darkroom][West], 0);
    // The player is moved into the darkroom after its door was closed by command, so the dark line
    // shows that closing has the same effect as setting the type directly.
    CurrentRoom = Rooms::Darkroom;
    EXPECT_EQ(Dispatch("look", 0), Joined({Shown(), {"    It is very dark here at the moment."}}));
    EXPECT_EQ(Dispatch("shut", OakDoor), (Lines{"Closed."}));
    EXPECT_EQ(RoomExits[Rooms::OutsideCaptainsQuarters][East], 0);
    EXPECT_EQ(ObjectType[OakDoor], TypeClosedDoor);
    // Other doors open no exit.
    PlaceShipped(PlainDoor, Rooms::OutsideCaptainsQuarters, TypeClosedDoor);
    // This door stands in the same room as the oak door, yet the exit stays 0. The exit is tied to
    // the particular door and not to the room it is in.
    EXPECT_EQ(Dispatch("open", PlainDoor), (Lines{"Opened."}));
    EXPECT_EQ(RoomExits[Rooms::OutsideCaptainsQuarters][East], 0);
    EXPECT_EQ(RoomExits[Rooms::Darkroom][West], 0);
}

TEST_F(CoreVerbsTest, OpeningTheLockedOakDoorTriesToUnlockItFirst) {
    CurrentRoom = Rooms::OutsideCaptainsQuarters;
    PlaceShipped(OakDoor, Rooms::OutsideCaptainsQuarters);
    PlaceShipped(Key, Rooms::Store);
    PlaceShipped(SurgicalBlade, Carried);
    // One command gives two answers: first the refusal to unlock, then the refusal to open,
    // because the door is still locked. It costs a single point all the same, which leaves 99.
    EXPECT_EQ(Say("open door"), (Lines{"", "You need a key.", "The door can't be opened."}));
    EXPECT_EQ(ObjectType[OakDoor], TypeLockedDoor);
    EXPECT_EQ(RoomExits[Rooms::OutsideCaptainsQuarters][East], 0);
    EXPECT_EQ(Score, 99);

    ObjectLocation[Key] = Carried;
    // The key is now carried, but the tool that was named is the one tried. A wrong tool fails
    // even with the right key at hand.
    EXPECT_EQ(Say("open door with scalpel"),
              (Lines{"", "It doesn't fit in the lock.", "The door can't be opened."}));
    EXPECT_EQ(ObjectType[OakDoor], TypeLockedDoor);
    EXPECT_EQ(Say("open door with key"), (Lines{"", "You unlock the door.", "Opened."}));
    EXPECT_EQ(ObjectType[OakDoor], TypeOpenDoor);
    EXPECT_EQ(RoomExits[Rooms::OutsideCaptainsQuarters][East], Rooms::CaptainsQuarters);
    EXPECT_EQ(Score, 97);

    // The opening changed both the type and the exit, so both are set back by hand. The next open
    // names no tool, and carrying the key is enough to unlock the door and open it in one command.
    ObjectType[OakDoor] = TypeLockedDoor;
    RoomExits[Rooms::OutsideCaptainsQuarters][East] = 0;
    EXPECT_EQ(Dispatch("open", OakDoor), (Lines{"You unlock the door.", "Opened."}));
    EXPECT_EQ(RoomExits[Rooms::OutsideCaptainsQuarters][East], Rooms::CaptainsQuarters);
    EXPECT_EQ(Score, 96);
}

TEST_F(CoreVerbsTest, CloseActsOnTheThingNamedBeforeWith) {
    // The door is placed in the store, but closing it must still clear the exit outside the
    // captain's quarters.
    PlaceShipped(OakDoor, Rooms::Store, TypeOpenDoor);
    PlaceShipped(Key, Carried);
    RoomExits[Rooms::OutsideCaptainsQuarters][East] = Rooms::CaptainsQuarters;
    EXPECT_EQ(Say("close door with key"), (Lines{"", "Closed."}));
    EXPECT_EQ(ObjectType[OakDoor], TypeClosedDoor);
    EXPECT_EQ(RoomExits[Rooms::OutsideCaptainsQuarters][East], 0);
}

// ---------------------------------------------------------------- lock and unlock

// The lock takes the key and a closed door; either verb leaves the door shut and its exit
// as it was.
TEST_F(CoreVerbsTest, OnlyTheKeyLocksOrUnlocksTheOakDoorAndNeitherOpensIt) {
    // With PrepWith the indirect object is the thing to lock and the direct one is the tool: Key,
    // OakDoor, PrepWith stands for "lock door with key". Without a preposition the direct object
    // is the door itself. A wrong target or a wrong tool is refused although the key is carried. A
    // key that lies in the store or inside the desk counts as missing, since it has to be carried.
    // The two verbs word that refusal differently: "the key" for lock and "a key" for unlock.
    const struct {
        const char* verb;
        int direct, indirect, preposition;
        int keyLocation;
        uint8_t doorType;
        const char* answer;
        uint8_t doorTypeAfter;
    } cases[] = {
        {"lock", Widget, 0, 0, Carried, TypeClosedDoor, "It cannot be locked.", TypeClosedDoor},
        {"lock", Key, Widget, PrepWith, Carried, TypeClosedDoor, "It cannot be locked.",
         TypeClosedDoor},
        {"lock", Widget, OakDoor, PrepWith, Carried, TypeClosedDoor, "It doesn't fit in the lock.",
         TypeClosedDoor},
        {"lock", OakDoor, 0, 0, Rooms::Store, TypeClosedDoor, "You need the key.", TypeClosedDoor},
        {"lock", Key, OakDoor, PrepWith, -CaptainsDesk, TypeClosedDoor, "You need the key.",
         TypeClosedDoor},
        {"lock", OakDoor, 0, 0, Carried, TypeLockedDoor, "It is already locked.", TypeLockedDoor},
        {"lock", OakDoor, 0, 0, Carried, TypeOpenDoor, "It must be closed first.", TypeOpenDoor},
        {"lock", OakDoor, 0, 0, Carried, TypeClosedDoor, "You lock the door.", TypeLockedDoor},
        {"lock", Key, OakDoor, PrepWith, Carried, TypeClosedDoor, "You lock the door.",
         TypeLockedDoor},
        {"unlock", Widget, 0, 0, Carried, TypeLockedDoor, "It is not locked.", TypeLockedDoor},
        {"unlock", Widget, OakDoor, PrepWith, Carried, TypeLockedDoor,
         "It doesn't fit in the lock.", TypeLockedDoor},
        {"unlock", OakDoor, 0, 0, -CaptainsDesk, TypeLockedDoor, "You need a key.",
         TypeLockedDoor},
        {"unlock", OakDoor, 0, 0, Carried, TypeLockedDoor, "You unlock the door.", TypeClosedDoor},
        {"unlock", Key, OakDoor, PrepWith, Carried, TypeLockedDoor, "You unlock the door.",
         TypeClosedDoor},
        {"unlock", OakDoor, 0, 0, Carried, TypeClosedDoor, "It is already unlocked.",
         TypeClosedDoor},
        {"unlock", OakDoor, 0, 0, Carried, TypeOpenDoor, "It is already unlocked.", TypeOpenDoor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verb << " " << c.direct << " " << c.indirect
                                        << " key at " << c.keyLocation << " door "
                                        << int{c.doorType});
        PlaceShipped(OakDoor, Rooms::OutsideCaptainsQuarters, c.doorType);
        PlaceShipped(Key, c.keyLocation);
        Score = 100;
        EXPECT_EQ(Dispatch(c.verb, c.direct, c.indirect, c.preposition), (Lines{c.answer}));
        EXPECT_EQ(ObjectType[OakDoor], c.doorTypeAfter);
        // The exit is 0 throughout, even after a successful unlock: that only turns a locked door
        // into a closed one, and a separate open is needed to get through.
        EXPECT_EQ(RoomExits[Rooms::OutsideCaptainsQuarters][East], 0);
        EXPECT_EQ(Score, 99);
    }
}

}  // namespace
