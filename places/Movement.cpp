#include "places/Movement.h"

#include "console/Console.h"
#include "places/ShowRoom.h"
#include "world/ObjectIds.h"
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
    if (here == 2 && direction == South) {
        WriteLine("You know better than to approach a bliss freak.");
    } else if ((here == 2 || here == 3) && direction == West) {
        WriteLine("You haven't gone three steps when you are hit by a taxi.");
        WriteLine("You are dead.");
        Playing = false;
        AddScore(-50);
    } else if (here == 9 && direction == West) {
        WriteLine("You can't see the captain without a reason.");
    } else if (here == 48 && direction != South) {
        WriteLine("You can't move outside the frame of the photograph.");
    } else if (here == 42 && direction == North) {
        WriteLine("You don't feel like walking that far.");
    } else if (here == Rooms::Lift && direction == East) {
        DescribeLiftFloor();
    } else {
        Write("You can't go ");
        Write(ObjectName[direction]);
        WriteLine(".");
    }
}

// The cat meets the rat: it is with the player in the store, hidden or not.
void RatScene() {
    WriteLine("    The cat catches sight of the rat and springs to the floor to confront it.");
    WriteLine("Nose to whisker with the brute, it suddenly sees that the rat is twice its");
    WriteLine("size, and it bolts out of the store with a yowl.");
    ObjectLocation[PetCat] = 2;
    ObjectType[PetCat] = TypeThing;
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
    if (CurrentRoom == 1 && ObjectLocation[PetCat] == Carried) RatScene();
    if (CurrentRoom == 17 && ObjectLocation[FinishedDrive] == -DriveConsole) DriveScene();
}

// "enter" with an object: the direction it leads, 0 for none.
struct EntryWay {
    int object;
    int direction;
};
const EntryWay EntryWays[] = {
    {62, North}, {118, North}, {130, North}, {131, North}, {132, North}, {185, North},
    {13, East},  {24, East},   {164, East},
    {77, South}, {192, South},
    {22, West},  {139, West},  {144, West},
};

}  // namespace

void MovePlayer(int direction) {
    int here = CurrentRoom;
    int target = RoomExits[here][direction];
    if (target != 0) {
        if (here == 7 && direction == West && ObjectLocation[PetCat] == Carried) {
            WriteLine("You'd better hide the cat first.");
        } else {
            CurrentRoom = static_cast<int16_t>(target);
            if (CurrentRoom == 42 && ObjectLocation[Odile] == 42) PrintTextBlock(16);
            ShowRoom();
        }
    } else {
        RefuseStep(here, direction);
    }
    ArrivalEvents();
}

void EnterPlace() {
    AddScore(1);
    if (DirectObject == 0) {
        if (CurrentRoom == 2 || CurrentRoom == 3) {
            MovePlayer(East);
        } else if (CurrentRoom == 11 || CurrentRoom == 28 || CurrentRoom == 41) {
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
    if (DirectObject == 71 || DirectObject == 207) {
        WriteLine("Quit finding creative ways to say this and get on with the game!");
    } else {
        WriteLine("It can't be entered.");
    }
}

void ExitPlace() {
    AddScore(1);
    if (DirectObject != 0) WriteLine("A simple \"exit\" will suffice.");
    if (CurrentRoom == 1 || CurrentRoom == 4 || CurrentRoom == 47) {
        MovePlayer(West);
    } else if (CurrentRoom == 28 || CurrentRoom == 32 || CurrentRoom == 48) {
        MovePlayer(South);
    } else if (CurrentRoom == 26 || CurrentRoom == 45) {
        MovePlayer(East);
    } else {
        WriteLine("Please specify a direction.");
    }
}
