#include "places/Movement.h"

#include "console/Console.h"
#include "parser/Command.h"
#include "places/ShowRoom.h"
#include "world/ObjectIds.h"
#include "world/Story.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

namespace {

// The answer at the lift's closed east door, by the floor last chosen: the first band that
// holds the floor answers.
struct FloorBand {
    int first;
    int last;
    const char* answer;
};
const FloorBand FloorBands[] = {
    {2, 4, "This floor is for officers only, and far too posh for your tastes."},
    {5, 19, "There is nothing on this floor but crew quarters and the like."},
    {20, 25, "You don't know what's on this floor, and don't care to."},
    {26, 39, "This is just a level of the hold and contains nothing of interest."},
    {40, 45, "Mechanics are the only people who ever visit this floor."},
    {46, TopFloor, "This floor provides access to the engines for engineer types, which isn't you."},
};

void DescribeLiftFloor() {
    for (const FloorBand& band : FloorBands) {
        if (LiftFloor >= band.first && LiftFloor <= band.last) {
            WriteLine(band.answer);
            return;
        }
    }
    WriteLine("There is nothing of interest on this floor.");
}

// A step where no exit leads: the first answer that fits, and the player stays.
void RefuseStep(int here, int direction) {
    if (here == Rooms::Street && direction == South) {
        WriteLine("You know better than to approach a bliss freak.");
    } else if ((here == Rooms::Street || here == Rooms::StreetFurtherOn) && direction == West) {
        WriteLines({
            "You haven't gone three steps when you are hit by a taxi.",
            "You are dead.",
        });
        EndGame(-50);
    } else if (here == Rooms::OutsideCaptainsOffice && direction == West) {
        WriteLine("You can't see the captain without a reason.");
    } else if (here == Rooms::InsidePhotograph && direction != South) {
        WriteLine("You can't move outside the frame of the photograph.");
    } else if (here == Rooms::OdilesMeetingPlace && direction == North) {
        WriteLine("You don't feel like walking that far.");
    } else if (here == Rooms::Lift && direction == East) {
        DescribeLiftFloor();
    } else {
        WriteLine("You can't go ", ObjectName[direction], ".");
    }
}

// The cat meets the rat: it is with the player in the store, hidden or not.
void RatScene() {
    WriteLines({
        "    The cat catches sight of the rat and springs to the floor to confront it.",
        "Nose to whisker with the brute, it suddenly sees that the rat is twice its",
        "size, and it bolts out of the store with a yowl.",
    });
    LetPetCatOut(Rooms::Street);
    AddScore(10);
}

// Mabel and Toby over the new drive; nothing changes, so it plays again on every move here.
void DriveScene() {
    WriteLines({
        "    The little red drive sits snugly in the console, humming to itself.",
        "    \"Toby, I've done it!  The drive is finished!\"",
        "    \"Does it really work?\"",
        "    \"Perfectly, Toby.  Absolutely perfectly.\"",
        "    \"Has it been tested?\"",
        "    \"No.\"",
    });
    // A departure: Mabel says when the voyage can end well. As first designed the scene ended
    // on her "No.", and with the room's warning that the green button ends the voyage ready
    // or not, a careful player never dared to press it.
    if (VoyageCanEndWell())
        WriteLine("    \"Still, I always was rather clever.  The voyage can end well now, Toby.\"");
}

// The checks that follow every step, taken or refused.
void ArrivalEvents() {
    if (CurrentRoom == Rooms::Store && CarryingPetCat()) RatScene();
    if (CurrentRoom == Rooms::DriveRoom && DriveFinished()) DriveScene();
}

// A word or a place and the direction it leads: what "enter" with an object, a bare "enter"
// and a bare "exit" do. Every other object or room has no way in or out of its own.
struct Way {
    int from;         // the object entered, or the room the player stands in
    int direction;
};
const Way EntryWays[] = {
    {HugeThing, North},       {ProjectionScreen, North}, {ShuttleInBay, North},
    {CockpitDoorway, North},  {Cockpit, North},          {ShuttleLanded, North},
    {StoreFront, East},       {OfficeEntrance, East},    {OakDoor, East},
    {AirlockEntrance, South}, {Fisherman, South},
    {RoadFurtherOn, West},    {DarkroomDoor, West},      {LiftEntrance, West},
};
const Way BareEntries[] = {
    {Rooms::Street, East},    {Rooms::StreetFurtherOn, East},
    {Rooms::OpenSpace, North}, {Rooms::Shuttle, North}, {Rooms::EarthlyLandscape, North},
};
const Way BareExits[] = {
    {Rooms::Store, West},    {Rooms::RecruitingOffice, West},      {Rooms::Pub, West},
    {Rooms::Shuttle, South}, {Rooms::CatNappingPlace, South}, {Rooms::InsidePhotograph, South},
    {Rooms::Lift, East},     {Rooms::PawnShop, East},
};

// The direction of the first way from from, 0 for none.
template <size_t Size>
int WayFrom(const Way (&ways)[Size], int from) {
    for (const Way& way : ways)
        if (way.from == from) return way.direction;
    return 0;
}

// Takes the step in direction, or asks for one where there is none.
void StepOrAsk(int direction) {
    if (direction != 0) MovePlayer(direction);
    else WriteLine("Please specify a direction.");
}

}  // namespace

void MovePlayer(int direction) {
    int here = CurrentRoom;
    int target = RoomExits[here][direction];
    if (target != 0) {
        if (here == Rooms::Quarters && direction == West && CarryingPetCat()) {
            WriteLine("You'd better hide the cat first.");
        } else {
            CurrentRoom = static_cast<int16_t>(target);
            if (CurrentRoom == Rooms::OdilesMeetingPlace && OdileOnTheGreen())
                PrintTextBlock(Blocks::OdileOnTheGreen);
            ShowRoom();
        }
    } else {
        RefuseStep(here, direction);
    }
    ArrivalEvents();
}

void EnterPlace() {
    if (DirectObject == 0) {
        StepOrAsk(WayFrom(BareEntries, CurrentRoom));
    } else if (int direction = WayFrom(EntryWays, DirectObject); direction != 0) {
        MovePlayer(direction);
    } else if (DirectObject == Odile || DirectObject == Barmaid) {
        WriteLine("Quit finding creative ways to say this and get on with the game!");
    } else {
        WriteLine("It can't be entered.");
    }
}

void ExitPlace() {
    if (DirectObject != 0) WriteLine("A simple \"exit\" will suffice.");
    StepOrAsk(WayFrom(BareExits, CurrentRoom));
}
