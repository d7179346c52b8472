// Look, inventory, take, drop, open, close, lock and unlock.
#include "tests/Harness.h"

#include "parser/ParseCommand.h"
#include "places/DescribeObject.h"
#include "places/ShowRoom.h"

namespace {

// Runs the basic verbs and checks three things: the lines written, the world state left behind and
// the point each command costs. Commands enter either through Dispatch, with object ids and a
// preposition, or through Say, with a typed line whose output starts with an empty line. Both work
// on shared game state (ObjectType, ObjectLocation, RoomExits, CurrentRoom, Score, Playing), which
// carries over from one command to the next inside a test. Tables therefore put back what an
// earlier row may have changed before they run the next one. Place sets an object's id, word,
// location and type, and a negative location such as -45 means inside object 45.
class CoreVerbsTest : public GameTest {
protected:
    // The base fixture goes first so that the values here are laid over its state. Starting Score
    // at 100 makes costs easy to read: one command leaves 99 and two leave 98, refused commands
    // included.
    void SetUp() override {
        GameTest::SetUp();
        Score = 100;
        Place(36, "widget", 1, TypeThing);
    }

    // What the room display and an object's fixed description write, as the look verb
    // should repeat them.
    Lines Shown() {
        // Earlier output is dropped so that the result holds the room display alone. The display
        // is drawn from the state at the time of the call, so CurrentRoom and the door types must
        // be set beforehand.
        console.ForgetOutput();
        ShowRoom();
        return console.OutputLines();
    }
    // Gives the description without the state line that look adds. For a device that is on, "It is
    // on." is not in this result, so tests append it themselves.
    Lines Described(int id) {
        console.ForgetOutput();
        DescribeObject(id);
        return console.OutputLines();
    }
};

// ---------------------------------------------------------------- look

TEST_F(CoreVerbsTest, LookAloneShowsTheRoomAndTheDarkroomIsDarkWhileItsDoorIsShut) {
    SetRoom(30, "Corridor", {"A plain corridor."});
    SetRoom(31, "Darkroom", {"Trays and bottles line the shelves."});
    Place(139, "door", 31, TypeClosedDoor);
    const Lines dark = {"    It is very dark here at the moment."};
    struct Case {
        int room;
        uint8_t doorType;
        int object;
        bool darkLine;
    } cases[] = {
        {31, TypeClosedDoor, 0, true},
        {31, TypeClosedDoor, 219, true},    // the room itself
        {31, TypeOpenDoor, 0, false},
        {30, TypeClosedDoor, 0, false},
    };
    // The rows show that the dark line needs two things at once: the player in room 31 and object
    // 139 of type TypeClosedDoor. Opening the door or standing in room 30 is enough to lose it.
    // Object 219 must behave just like no object at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " object " << c.object);
        CurrentRoom = static_cast<int16_t>(c.room);
        // Only the type is changed and RoomExits is left alone, so the dark line has to follow the
        // door's type rather than the exit.
        ObjectType[139] = c.doorType;
        // Reset before Shown is called, so the 99 below also proves that drawing the room directly
        // costs nothing and that only the look is charged.
        Score = 100;
        const Lines room = Shown();
        EXPECT_FALSE(room.empty());
        EXPECT_EQ(Dispatch("look", c.object), c.darkLine ? Joined({room, dark}) : room);
        EXPECT_EQ(Score, 99);
    }
}

TEST_F(CoreVerbsTest, LookAtThePetCatDependsOnWhetherItIsHidden) {
    // The cat is carried and still denied, because its hidden type decides the answer, not its
    // location. The refused look costs a point like the successful one, hence 98 at the end.
    Place(27, "cat", Carried, TypeHidden);
    EXPECT_EQ(Dispatch("examine", 27), (Lines{"What cat?  I don't see any cat?"}));
    ObjectType[27] = TypeThing;
    EXPECT_EQ(Dispatch("l", 27), (Lines{"The furry black cat looks hungry, and also pregnant."}));
    EXPECT_EQ(Score, 98);
}

TEST_F(CoreVerbsTest, TheProjectionScreenBecomesAPortalWhileTheProjectorRuns) {
    Place(116, "projector", 29, TypeDeviceOff);
    Place(118, "screen", 29, TypeThing);
    EXPECT_EQ(Dispatch("look", 118),
              (Lines{"It is large.  It is white.  It is both large and white."}));
    // The screen itself is not touched. Its text depends on the type of object 116, so changing
    // how device types are stored would also change what look says about object 118.
    ObjectType[116] = TypeDeviceOn;
    EXPECT_EQ(Dispatch("look", 118),
              (Lines{"Where there once was a screen, there now apperars to be a sort of time "
                     "portal."}));
}

TEST_F(CoreVerbsTest, TheWindscreenShowsWhereTheShuttleStands) {
    Place(142, "windscreen", 28, TypeThing);
    const struct {
        int position;
        const char* view;
    } cases[] = {
        {27, "Through the windscreen you see the cavernous docking bay of Void Moth."},
        {41, "Through the windscreen you see an inviting, Earthly landscape."},
        {0, "Through the windscreen you see the blackness of space."},
        {12, "Through the windscreen you see the blackness of space."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // The view is chosen from the south exit of room 28. The values 27 and 41 have their own
        // lines and other numbers fall through to space: 0 covers the case of no exit, 12 that of
        // a nonzero number without a view.
        RoomExits[28][South] = static_cast<int16_t>(c.position);
        EXPECT_EQ(Dispatch("look", 142), (Lines{c.view}));
    }
}

TEST_F(CoreVerbsTest, CatIsDescribedInFourLinesAndNapsInHisCorner) {
    Place(153, "Cat", 36, TypePerson);
    const Lines looks = Dispatch("look", 153);
    // This has to be an ASSERT, since the checks below index looks[0] and looks[3] and would read
    // past the end of a shorter result.
    ASSERT_EQ(looks.size(), 4u);
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // first line is indented by four spaces.
    EXPECT_EQ(looks[0].rfind("    ", 0), 0u);
    for (const std::string& line : looks) EXPECT_LT(line.size(), 80u) << line;
    EXPECT_EQ(looks[3].find(' '), std::string::npos);   // one word ends the description

    // Only the location changes, not CurrentRoom. The nap line is added after the four usual
    // lines, which must stay as they were.
    ObjectLocation[153] = 32;
    EXPECT_EQ(Dispatch("look", 153),
              Joined({looks, {"    At the moment, Cat is curled up in a corner, napping."}}));
}

TEST_F(CoreVerbsTest, LookAtAnyOtherObjectGivesItsDescriptionThenItsState) {
    EXPECT_EQ(Dispatch("look", 8), (Lines{"You are your usual bedraggled self."}));
    // A null status means that look adds nothing to the description. Note that a locked door gives
    // no hint of being locked, and that open doors and open containers are not reported as open
    // either.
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
        Place(116, "projector", 1, c.type);
        Lines expected = Described(116);
        // Guards the comparison below: if the description were empty, look could write nothing and
        // a row without a status would still pass.
        EXPECT_FALSE(expected.empty());
        if (c.status != nullptr) expected.push_back(c.status);
        EXPECT_EQ(Dispatch("look", 116), expected);
    }
}

TEST_F(CoreVerbsTest, LookListsWhatLiesDirectlyInsideUnlessItIsClosedOrThePlayer) {
    Place(45, "tank", 1, TypeOpenContainer);
    // Contents are expected by rising id, not in the order they were placed: the recruiter (30)
    // comes before the fish (46) and the sign (100), though it is placed last.
    Place(46, "fish", -45, TypeThing);
    Place(47, "pebble", -46, TypeThing);    // inside the fish, not directly in the tank
    Place(100, "sign", -45, TypeHidden);    // no type is skipped
    Place(30, "recruiter", -45, TypePerson);
    EXPECT_EQ(Dispatch("look", 45),
              Joined({Described(45), {"The tank contains a recruiter.", "The tank contains a fish.",
                                      "The tank contains a sign."}}));

    // A closed container stops after its state line, so the medicine inside is not given away.
    Place(121, "cabinet", 1, TypeClosedContainer);
    Place(124, "medicine", -121, TypeThing);
    EXPECT_EQ(Dispatch("look", 121), Joined({Described(121), {"It is closed."}}));

    // Being closed hides the contents of a container only. A closed door reports its state and
    // still lists the hook.
    Place(139, "door", 1, TypeClosedDoor);
    Place(140, "hook", -139, TypeThing);
    EXPECT_EQ(Dispatch("look", 139),
              Joined({Described(139), {"It is closed.", "The door contains a hook."}}));

    // Looking at object 8, the player, gives the bare description even with a uniform worn. Worn
    // things are left to the inventory.
    Place(53, "uniform", Worn, TypeThing);
    EXPECT_EQ(Dispatch("look", 8), Described(8));
}

// ---------------------------------------------------------------- inventory

TEST_F(CoreVerbsTest, InventoryWithNothingWritesBothHeadings) {
    // Both headings are written even when there is nothing to put under them, and asking costs a
    // point.
    EXPECT_EQ(Dispatch("i", 0), (Lines{"You are carrying:", "You are wearing:"}));
    EXPECT_EQ(Score, 99);
}

TEST_F(CoreVerbsTest, InventoryListsCarriedAndWornThingsInIdOrder) {
    // The ids are placed out of order on purpose: 28 before 9 and 57 before 35. The lists must
    // still come out as 9, 28 and 35, 57.
    Place(28, "card", Carried, TypeThing);
    Place(9, "toaster", Carried, TypeThing);
    Place(27, "cat", Carried, TypeHidden);      // under the jacket: not listed
    Place(153, "Cat", Carried, TypePerson);     // walks along: not listed
    Place(57, "spacesuit", Worn, TypeThing);
    Place(35, "jacket", Worn, TypeThing);
    // The tank is missing from the expected list along with the fish. Each entry that is listed
    // has type TypeThing.
    Place(45, "tank", Carried, TypeOpenContainer);
    Place(46, "fish", -45, TypeThing);          // in the carried tank: not listed
    EXPECT_EQ(Say("inventory"), (Lines{"", "You are carrying:", "     toaster", "     card",
                                       "You are wearing:", "     jacket", "     spacesuit"}));
}

// ---------------------------------------------------------------- take

TEST_F(CoreVerbsTest, TakeRefusalsAndPickingUp) {
    // Gives the row with location -45 an open container to take from. The rows also pin how id and
    // type combine: 109 is refused as a person but taken as a thing, and 83 gets its own answer
    // only as a thing. Ids 192 and 197, just outside 193 and 196, get the general refusal. Taking
    // something worn moves it to Carried, so take also serves for undressing.
    Place(45, "tank", 1, TypeOpenContainer);
    const struct {
        int id;
        uint8_t type;
        int location;
        const char* answer;
        int locationAfter;
    } cases[] = {
        {109, TypePerson, 1, "They are not yours, and you should not take them.", 1},
        {159, TypeSeat, 1, "They are not yours, and you should not take them.", 1},
        {161, TypeHidden, 1, "They are not yours, and you should not take them.", 1},
        {193, TypeOpenContainer, 1, "They are not yours, and you should not take them.", 1},
        {196, TypePerson, 1, "They are not yours, and you should not take them.", 1},
        {192, TypePerson, 1, "It can't be done.", 1},
        {197, TypePerson, 1, "It can't be done.", 1},
        {126, TypeOpenContainer, 1, "You would spill the chemical if you tried to move the tray.", 1},
        {36, TypeClosedDoor, 1, "It can't be done.", 1},
        {83, TypeOpenContainer, 1, "It can't be done.", 1},
        {83, TypeThing, 1, "You need something to carry it in.", 1},
        {109, TypeThing, 1, "Ok.", Carried},        // a portable one of the others' clothes
        {36, TypeThing, Carried, "You already have it.", Carried},
        {36, TypeThing, 1, "Ok.", Carried},
        {36, TypeThing, -45, "Ok.", Carried},
        {36, TypeThing, Worn, "Ok.", Carried},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at " << c.location);
        Place(c.id, "thing", c.location, c.type);
        Score = 100;
        EXPECT_EQ(Dispatch("take", c.id), (Lines{c.answer}));
        EXPECT_EQ(ObjectLocation[c.id], c.locationAfter);
        // Taking moves an object but must leave its type alone, whether the command succeeds or is
        // refused.
        EXPECT_EQ(ObjectType[c.id], c.type);
        EXPECT_EQ(Score, 99);
    }
}

TEST_F(CoreVerbsTest, TakingTheDwarfStatueFindsTheKeyOnce) {
    Place(91, "desk", 1, TypeSeat);
    Place(97, "dwarf", -91, TypeThing);
    Place(98, "key", OutOfPlay, TypeThing);
    // The key turns up at -91, where the dwarf stood, and not in the player's hands. The find is
    // worth 20 points: 100 - 1 + 20 = 119.
    EXPECT_EQ(Say("get dwarf"), (Lines{"", "Ok.", "Hidden under the dwarf, you find a key."}));
    EXPECT_EQ(ObjectLocation[97], Carried);
    EXPECT_EQ(ObjectLocation[98], -91);
    EXPECT_EQ(Score, 119);

    // The dwarf is put back in room 1, away from the desk. A second take must neither move the key
    // after it nor pay again, so only the usual point goes: 119 to 118.
    ObjectLocation[97] = 1;
    EXPECT_EQ(Say("take dwarf"), (Lines{"", "Ok."}));
    EXPECT_EQ(ObjectLocation[98], -91);
    EXPECT_EQ(Score, 118);
}

TEST_F(CoreVerbsTest, TakingOffTheSpacesuitInSpaceKills) {
    const struct {
        int room;
        int outerDoors;
        bool dies;
    } cases[] = {
        {11, 0, true},
        {10, 11, true},
        {10, 0, false},
        {9, 11, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " doors " << c.outerDoors);
        Place(57, "spacesuit", Worn, TypeThing);
        CurrentRoom = static_cast<int16_t>(c.room);
        // The south exit of room 10 tells whether that room is open to space: 11 kills there and 0
        // does not. Room 9 stays harmless even while that exit is 11.
        RoomExits[10][South] = static_cast<int16_t>(c.outerDoors);
        Score = 100;
        // A deadly row clears Playing, and without this reset the next row would start with the
        // game already over.
        Playing = true;
        Lines expected = {"Ok."};
        if (c.dies) {
            expected.push_back("Since you insist, you are now dead.");
            expected.push_back("(Why on Earth, or even off it, would you do something so idiotic?)");
        }
        EXPECT_EQ(Dispatch("take", 57), expected);
        // The suit is moved to Carried even when the act is fatal. Dying takes 150 points on top
        // of the command's own: 100 - 1 - 150 = -51.
        EXPECT_EQ(ObjectLocation[57], Carried);
        EXPECT_EQ(Playing, !c.dies);
        EXPECT_EQ(Score, c.dies ? -51 : 99);
    }
}

// ---------------------------------------------------------------- drop

TEST_F(CoreVerbsTest, DropRefusalsAndPuttingDown) {
    // The tank stands in the room, so something inside it does not count as held and can't be
    // dropped. Worn things can be put down directly, without being taken off first, unless their
    // id has a rule of its own. For the spacesuit (57) that rule depends on the room: refused in
    // 10 and 11, allowed in 9.
    Place(45, "tank", 1, TypeOpenContainer);
    const struct {
        int id;
        uint8_t type;
        int location;
        int room;
        int preposition;
        const char* answer;
        int locationAfter;
    } cases[] = {
        {36, TypeThing, Carried, 1, PrepWith, "Say that some other way.", Carried},
        {36, TypeThing, 1, 1, 0, "You can't drop something you don't have!", 1},
        {36, TypeThing, -45, 1, 0, "You can't drop something you don't have!", -45},
        {27, TypeHidden, 1, 1, 0, "You can't drop something you don't have!", 1},
        {27, TypeHidden, Carried, 1, 0, "Don't speak such nonsense!", Carried},
        {9, TypeThing, Carried, 1, 0, "\"Hey, what are you doing, I might just come in handy!\"",
         Carried},
        {35, TypeThing, Worn, 1, 0, "You are never without your jacket.", Worn},
        {57, TypeThing, Worn, 10, 0, "I think you might need that.", Worn},
        {57, TypeThing, Carried, 11, 0, "Not out here!", Carried},
        {57, TypeThing, Worn, 9, 0, "Ok.", 9},
        {36, TypeThing, Worn, 3, 0, "Ok.", 3},
        {36, TypeThing, Carried, 37, 0, "Ok.", OutOfPlay},     // lost among Cat's clothes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " in room " << c.room);
        Place(c.id, "thing", c.location, c.type);
        // A dropped object takes the number of this room as its location, so worn in room 3 ends
        // as 3. Room 37 is the exception and sends it to OutOfPlay.
        CurrentRoom = static_cast<int16_t>(c.room);
        Score = 100;
        EXPECT_EQ(Dispatch("drop", c.id, 0, c.preposition), (Lines{c.answer}));
        EXPECT_EQ(ObjectLocation[c.id], c.locationAfter);
        EXPECT_EQ(Score, 99);
    }
    // The table has renamed object 36 to "thing", so it needs its old word back before a typed
    // command can name it.
    Place(36, "widget", Carried, TypeThing);
    CurrentRoom = 4;
    EXPECT_EQ(Say("discard widget"), (Lines{"", "Ok."}));
    EXPECT_EQ(ObjectLocation[36], 4);
}

// ---------------------------------------------------------------- open and close

TEST_F(CoreVerbsTest, OpeningTheCanReleasesTheLagerOnce) {
    Place(212, "can", Carried, TypeThing);
    Place(113, "lager", OutOfPlay, TypeThing);
    EXPECT_EQ(Say("open can"), (Lines{"", "Pop!  (fizzle...)"}));
    EXPECT_EQ(ObjectLocation[113], -212);
    // Opening the can earns 10 points: 100 - 1 + 10 = 109. The second attempt finds the lager
    // already inside, earns nothing and costs one, giving 108.
    EXPECT_EQ(Score, 109);
    EXPECT_EQ(Say("open can"), (Lines{"", "The can can't be opened."}));
    EXPECT_EQ(ObjectLocation[113], -212);
    EXPECT_EQ(Score, 108);
}

TEST_F(CoreVerbsTest, OpeningTheBottleBreaksItsSealOnce) {
    Place(218, "bottle", Carried, TypeClosedContainer);
    Place(184, "chemical", OutOfPlay, TypeThing);
    // The first open only breaks the seal and brings the chemical into the bottle, which stays
    // closed. It takes a second open to change the type. Unlike the can there is no reward, so two
    // commands leave 98.
    EXPECT_EQ(Dispatch("open", 218), (Lines{"You break the seal on the bottle."}));
    EXPECT_EQ(ObjectLocation[184], -218);
    EXPECT_EQ(ObjectType[218], TypeClosedContainer);
    EXPECT_EQ(Dispatch("open", 218), (Lines{"Opened."}));
    EXPECT_EQ(ObjectType[218], TypeOpenContainer);
    EXPECT_EQ(Score, 98);
}

TEST_F(CoreVerbsTest, OpenActsOnTheThingNamedBeforeWith) {
    Place(212, "can", Carried, TypeThing);
    Place(113, "lager", OutOfPlay, TypeThing);
    // The blade is made a closed container so that opening the wrong noun would show up as a
    // change of its type.
    Place(125, "blade", Carried, TypeClosedContainer);
    EXPECT_EQ(Say("open can with blade"), (Lines{"", "Pop!  (fizzle...)"}));
    EXPECT_EQ(ObjectType[125], TypeClosedContainer);
    // Any other preposition leaves the last noun as the target.
    EXPECT_EQ(Say("open can on blade"), (Lines{"", "Opened."}));
    EXPECT_EQ(ObjectType[125], TypeOpenContainer);
}

TEST_F(CoreVerbsTest, TheHolyBookOpensAndClosesWithoutChange) {
    // As a closed container the book would normally change type when opened. Its id has to be
    // checked before the general rule by type for it to stay as it is.
    Place(149, "book", Carried, TypeClosedContainer);
    EXPECT_EQ(Dispatch("open", 149), (Lines{"Okay."}));
    EXPECT_EQ(Dispatch("shut", 149), (Lines{"Okay."}));
    EXPECT_EQ(ObjectType[149], TypeClosedContainer);
}

TEST_F(CoreVerbsTest, OpenByType) {
    const struct {
        uint8_t type;
        const char* answer;
        uint8_t typeAfter;
    } cases[] = {
        {TypeClosedDoor, "Opened.", TypeOpenDoor},
        {TypeClosedContainer, "Opened.", TypeOpenContainer},
        {TypeOpenContainer, "The hatch is already open.", TypeOpenContainer},
        {TypeOpenDoor, "The hatch is already open.", TypeOpenDoor},
        {TypeLockedDoor, "The hatch can't be opened.", TypeLockedDoor},
        {TypeThing, "The hatch can't be opened.", TypeThing},
        {TypeSeat, "The hatch can't be opened.", TypeSeat},
        {TypePerson, "The hatch can't be opened.", TypePerson},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Object 36 has no rule of its own for opening, so the answer comes from the type alone. A
        // locked door with this id is simply refused, with no attempt to unlock it.
        Place(36, "hatch", 1, c.type);
        EXPECT_EQ(Dispatch("open", 36), (Lines{c.answer}));
        EXPECT_EQ(ObjectType[36], c.typeAfter);
    }
}

TEST_F(CoreVerbsTest, CloseByType) {
    const struct {
        int id;
        uint8_t type;
        const char* answer;
        uint8_t typeAfter;
    } cases[] = {
        {36, TypeOpenDoor, "Closed.", TypeClosedDoor},
        {36, TypeClosedDoor, "The hatch is already closed.", TypeClosedDoor},
        {36, TypeClosedContainer, "The hatch is already closed.", TypeClosedContainer},
        {36, TypeOpenContainer, "Closed.", TypeClosedContainer},
        {45, TypeOpenContainer, "It can't be closed.", TypeOpenContainer},
        {126, TypeOpenContainer, "It can't be closed.", TypeOpenContainer},
        {193, TypeOpenContainer, "It can't be closed.", TypeOpenContainer},
        {195, TypeOpenContainer, "It can't be closed.", TypeOpenContainer},
        {199, TypeOpenContainer, "It can't be closed.", TypeOpenContainer},
        {194, TypeOpenContainer, "Closed.", TypeClosedContainer},
        {164, TypeLockedDoor, "The hatch can't be closed.", TypeLockedDoor},
        {36, TypeThing, "The hatch can't be closed.", TypeThing},
        {36, TypeDeviceOn, "The hatch can't be closed.", TypeDeviceOn},
    };
    // The containers that must stay open are picked by single id, not by range: 193 and 195 refuse
    // while 194 between them closes. A locked door answers that it can't be closed, not that it is
    // already closed.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " type " << static_cast<int>(c.type));
        Place(c.id, "hatch", 1, c.type);
        EXPECT_EQ(Dispatch("close", c.id), (Lines{c.answer}));
        EXPECT_EQ(ObjectType[c.id], c.typeAfter);
    }
}

TEST_F(CoreVerbsTest, TheTwoDoorsOpenAndCloseTheirExits) {
    SetRoom(31, "Darkroom");
    Place(139, "darkdoor", 31, TypeClosedDoor);
    Place(164, "oakdoor", 38, TypeClosedDoor);
    // Neither door needs the player nearby, as CurrentRoom is not set for these commands. Opening
    // writes the destination into the exit (24 for room 31 west, 39 for room 38 east) and closing
    // writes 0, so door type and exit must change together.
    EXPECT_EQ(Dispatch("open", 139), (Lines{"Opened."}));
    EXPECT_EQ(RoomExits[31][West], 24);
    EXPECT_EQ(Dispatch("open", 164), (Lines{"Opened."}));
    EXPECT_EQ(RoomExits[38][East], 39);
    EXPECT_EQ(ObjectType[164], TypeOpenDoor);

    EXPECT_EQ(Dispatch("close", 139), (Lines{"Closed."}));
    EXPECT_EQ(RoomExits[31][West], 0);
    // Ties the verb to the display: closing the door by command must bring back the dark line for
    // a player in room 31.
    CurrentRoom = 31;
    EXPECT_EQ(Dispatch("look", 0), Joined({Shown(), {"    It is very dark here at the moment."}}));
    EXPECT_EQ(Dispatch("shut", 164), (Lines{"Closed."}));
    EXPECT_EQ(RoomExits[38][East], 0);
    EXPECT_EQ(ObjectType[164], TypeClosedDoor);
    // Other doors open no exit.
    Place(36, "hatch", 38, TypeClosedDoor);
    EXPECT_EQ(Dispatch("open", 36), (Lines{"Opened."}));
    EXPECT_EQ(RoomExits[38][East], 0);
    EXPECT_EQ(RoomExits[31][West], 0);
}

TEST_F(CoreVerbsTest, OpeningTheLockedOakDoorTriesToUnlockItFirst) {
    CurrentRoom = 38;
    Place(164, "door", 38, TypeLockedDoor);
    Place(98, "key", 1, TypeThing);
    Place(125, "blade", Carried, TypeThing);
    // Opening runs the unlock step first and keeps its answer, then goes by whatever type the door
    // has now. Without the key the door is still locked, so the general refusal follows. Both
    // steps together cost one point.
    EXPECT_EQ(Say("open door"), (Lines{"", "You need a key.", "The door can't be opened."}));
    EXPECT_EQ(ObjectType[164], TypeLockedDoor);
    EXPECT_EQ(RoomExits[38][East], 0);
    EXPECT_EQ(Score, 99);

    // The key is now held, yet naming the blade still fails: a named tool is the one tried, and
    // the key in hand does not replace it.
    ObjectLocation[98] = Carried;
    EXPECT_EQ(Say("open door with blade"),
              (Lines{"", "It doesn't fit in the lock.", "The door can't be opened."}));
    EXPECT_EQ(ObjectType[164], TypeLockedDoor);
    EXPECT_EQ(Say("open door with key"), (Lines{"", "You unlock the door.", "Opened."}));
    EXPECT_EQ(ObjectType[164], TypeOpenDoor);
    EXPECT_EQ(RoomExits[38][East], 39);
    EXPECT_EQ(Score, 97);

    // Locks the door again by hand, exit included, since writing the type does not clear the exit.
    // With no tool named, holding the key is enough.
    ObjectType[164] = TypeLockedDoor;
    RoomExits[38][East] = 0;
    EXPECT_EQ(Dispatch("open", 164), (Lines{"You unlock the door.", "Opened."}));
    EXPECT_EQ(RoomExits[38][East], 39);
    EXPECT_EQ(Score, 96);
}

TEST_F(CoreVerbsTest, CloseActsOnTheThingNamedBeforeWith) {
    Place(164, "door", 1, TypeOpenDoor);
    Place(98, "key", Carried, TypeThing);
    // Set by hand because Place does not open the exit. Starting from 39 makes the 0 below proof
    // that close cleared it.
    RoomExits[38][East] = 39;
    EXPECT_EQ(Say("close door with key"), (Lines{"", "Closed."}));
    EXPECT_EQ(ObjectType[164], TypeClosedDoor);
    EXPECT_EQ(RoomExits[38][East], 0);
}

// ---------------------------------------------------------------- lock and unlock

struct LockCase {
    // In the order Dispatch takes them. With PrepWith, direct is the tool named after "with" and
    // indirect is the thing acted on, so "lock door with key" is 98, 164. Without a preposition,
    // direct is the target.
    int direct, indirect, preposition;
    int keyLocation;
    uint8_t doorType;
    const char* answer;
    uint8_t doorTypeAfter;
};

TEST_F(CoreVerbsTest, OnlyTheKeyLocksTheOakDoor) {
    // Each refused row has one thing wrong: the target in the first two, the tool in the third, a
    // key not in hand in the next two, then a door that is already locked or still open. The last
    // two succeed, with and without naming the key.
    const LockCase cases[] = {
        {36, 0, 0, Carried, TypeClosedDoor, "It cannot be locked.", TypeClosedDoor},
        {98, 36, PrepWith, Carried, TypeClosedDoor, "It cannot be locked.", TypeClosedDoor},
        {36, 164, PrepWith, Carried, TypeClosedDoor, "It doesn't fit in the lock.", TypeClosedDoor},
        {164, 0, 0, 1, TypeClosedDoor, "You need the key.", TypeClosedDoor},
        {98, 164, PrepWith, -91, TypeClosedDoor, "You need the key.", TypeClosedDoor},
        {164, 0, 0, Carried, TypeLockedDoor, "It is already locked.", TypeLockedDoor},
        {164, 0, 0, Carried, TypeOpenDoor, "It must be closed first.", TypeOpenDoor},
        {164, 0, 0, Carried, TypeClosedDoor, "You lock the door.", TypeLockedDoor},
        {98, 164, PrepWith, Carried, TypeClosedDoor, "You lock the door.", TypeLockedDoor},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direct << " " << c.indirect << " key at "
                                        << c.keyLocation << " door " << int{c.doorType});
        // Door and key are placed afresh because a successful row leaves the door locked, which
        // would change the answer of the next.
        Place(164, "door", 38, c.doorType);
        Place(98, "key", c.keyLocation, TypeThing);
        Score = 100;
        EXPECT_EQ(Dispatch("lock", c.direct, c.indirect, c.preposition), (Lines{c.answer}));
        EXPECT_EQ(ObjectType[164], c.doorTypeAfter);
        EXPECT_EQ(Score, 99);
    }
}

TEST_F(CoreVerbsTest, UnlockingTheOakDoorLeavesItClosed) {
    // The refusal here says "a key" where lock says "the key", and both wordings are pinned. A
    // door that is open counts as already unlocked and stays open.
    const LockCase cases[] = {
        {36, 0, 0, Carried, TypeLockedDoor, "It is not locked.", TypeLockedDoor},
        {36, 164, PrepWith, Carried, TypeLockedDoor, "It doesn't fit in the lock.", TypeLockedDoor},
        {164, 0, 0, -91, TypeLockedDoor, "You need a key.", TypeLockedDoor},
        {164, 0, 0, Carried, TypeLockedDoor, "You unlock the door.", TypeClosedDoor},
        {98, 164, PrepWith, Carried, TypeLockedDoor, "You unlock the door.", TypeClosedDoor},
        {164, 0, 0, Carried, TypeClosedDoor, "It is already unlocked.", TypeClosedDoor},
        {164, 0, 0, Carried, TypeOpenDoor, "It is already unlocked.", TypeOpenDoor},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direct << " " << c.indirect << " key at "
                                        << c.keyLocation << " door " << int{c.doorType});
        Place(164, "door", 38, c.doorType);
        Place(98, "key", c.keyLocation, TypeThing);
        Score = 100;
        EXPECT_EQ(Dispatch("unlock", c.direct, c.indirect, c.preposition), (Lines{c.answer}));
        EXPECT_EQ(ObjectType[164], c.doorTypeAfter);
        // Unlocking must not let the player through: the door becomes closed, and the exit stays 0
        // until it is opened.
        EXPECT_EQ(RoomExits[38][East], 0);
        EXPECT_EQ(Score, 99);
    }
}

}  // namespace
