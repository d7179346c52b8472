#include "places/Movement.h"

#include "console/Console.h"
#include "parser/Command.h"
#include "places/ShowRoom.h"
#include "world/ObjectIds.h"
#include "world/Story.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

namespace {

// The answer at the lift's closed east door, by the floor last chosen.
void DescribeLiftFloor() {
    if (LiftFloor >= 2 && LiftFloor <= 4) {
        WriteLine("This floor is for officers only, and far too posh for your tastes.");
    } else if (LiftFloor >= 5 && LiftFloor <= 19) {
        WriteLine("There is nothing on this floor but crew quarters and the like.");
    } else if (LiftFloor >= 20 && LiftFloor <= 25) {
        WriteLine("You don't know what's on this floor, and don't care to.");
    } else if (LiftFloor >= 26 && LiftFloor <= 39) {
        WriteLine("This is just a level of the hold and contains nothing of interest.");
    } else if (LiftFloor >= 40 && LiftFloor <= 45) {
        WriteLine("Mechanics are the only people who ever visit this floor.");
    } else if (LiftFloor >= 46 && LiftFloor <= 50) {
        WriteLine("This floor provides access to the engines for engineer types, which isn't you.");
    } else {
        WriteLine("There is nothing of interest on this floor.");
    }
}

// A step where no exit leads: the first answer that fits, and the player stays.
void RefuseStep(int here, int direction) {
    if (here == Rooms::Street && direction == South) {
        WriteLine("You know better than to approach a bliss freak.");
    } else if ((here == Rooms::Street || here == Rooms::StreetFurtherOn) && direction == West) {
        WriteLine("You haven't gone three steps when you are hit by a taxi.");
        WriteLine("You are dead.");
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
    WriteLine("    The cat catches sight of the rat and springs to the floor to confront it.");
    WriteLine("Nose to whisker with the brute, it suddenly sees that the rat is twice its");
    WriteLine("size, and it bolts out of the store with a yowl.");
    LetPetCatOut(Rooms::Street);
    AddScore(10);
}

// Mabel and Toby over the new drive; nothing changes, so it plays again on every move here.
void DriveScene() {
    WriteLine("    The little red drive sits snugly in the console, humming to itself.");
    WriteLine("    \"Toby, I've done it!  The drive is finished!\"");
    WriteLine("    \"Does it really work?\"");
    WriteLine("    \"Perfectly, Toby.  Absolutely perfectly.\"");
    WriteLine("    \"Has it been tested?\"");
    WriteLine("    \"No.\"");
}

// The checks that follow every step, taken or refused.
void ArrivalEvents() {
    if (CurrentRoom == Rooms::Store && CarryingPetCat()) RatScene();
    if (CurrentRoom == Rooms::DriveRoom && DriveFinished()) DriveScene();
}

// "enter" with an object: the direction it leads, 0 for none.
struct EntryWay {
    int object;
    int direction;
};
const EntryWay EntryWays[] = {
    {HugeThing, North},       {ProjectionScreen, North}, {ShuttleInBay, North},
    {CockpitDoorway, North},  {Cockpit, North},          {ShuttleLanded, North},
    {StoreFront, East},       {OfficeEntrance, East},    {OakDoor, East},
    {AirlockEntrance, South}, {Fisherman, South},
    {RoadFurtherOn, West},    {DarkroomDoor, West},      {LiftEntrance, West},
};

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
        if (CurrentRoom == Rooms::Street || CurrentRoom == Rooms::StreetFurtherOn) {
            MovePlayer(East);
        } else if (CurrentRoom == Rooms::OpenSpace || CurrentRoom == Rooms::Shuttle ||
                   CurrentRoom == Rooms::EarthlyLandscape) {
            MovePlayer(North);
        } else {
            WriteLine("Please specify a direction.");
        }
        return;
    }
    for (const EntryWay& way : EntryWays) {
        if (way.object == DirectObject) {
            MovePlayer(way.direction);
            return;
        }
    }
    if (DirectObject == Odile || DirectObject == Barmaid) {
        WriteLine("Quit finding creative ways to say this and get on with the game!");
    } else {
        WriteLine("It can't be entered.");
    }
}

void ExitPlace() {
    if (DirectObject != 0) WriteLine("A simple \"exit\" will suffice.");
    if (CurrentRoom == Rooms::Store || CurrentRoom == Rooms::RecruitingOffice ||
        CurrentRoom == Rooms::Pub) {
        MovePlayer(West);
    } else if (CurrentRoom == Rooms::Shuttle || CurrentRoom == Rooms::CatNappingPlace ||
               CurrentRoom == Rooms::InsidePhotograph) {
        MovePlayer(South);
    } else if (CurrentRoom == Rooms::Lift || CurrentRoom == Rooms::PawnShop) {
        MovePlayer(East);
    } else {
        WriteLine("Please specify a direction.");
    }
}
