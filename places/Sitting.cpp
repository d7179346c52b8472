#include "places/Sitting.h"

#include "console/Console.h"
#include "parser/ParseCommand.h"
#include "parser/ReadAnswer.h"
#include "world/ObjectIds.h"
#include "world/Story.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

namespace {

// Where the lift's east door leads from a floor; every other floor has no way out.
struct FloorDoor {
    int floor;
    int room;
};
const FloorDoor FloorDoors[] = {
    {1, Rooms::OutsideCaptainsQuarters},
    {16, Rooms::LiftLobby},
    {37, Rooms::Hold},
};

int LiftDoorFor(int floor) {
    for (const FloorDoor& door : FloorDoors)
        if (door.floor == floor) return door.room;
    return 0;
}

// Reads the floor the player chooses: the number he types, the rest of the line discarded.
// A line that does not begin with a whole number is a re-prompt: the attendant simply asks
// again until she gets one.
int ChooseFloor() {
    int floor = 0;
    do {
        Write("Choose floor 1-");
        WriteNumber(TopFloor);
        Write(">");
    } while (!ReadWholeNumber(floor, true));
    WriteLine();
    return floor;
}

// Sitting in one of the lift's chairs: the attendant, the floor, the ride and the door.
void RideLift() {
    WriteLines({
        "    You take a seat in the less than comfortable chair.  A projector hums, and",
        "the hologram of a woman in a crisp uniform shimmers into view before you.",
        "    \"Welcome to the Perpendix Lift Company!  Which floor would you like?\"",
    });
    WriteLine();
    int floor = ChooseFloor();
    if (floor < 1) floor = 1;
    if (floor > TopFloor) floor = TopFloor;
    LiftFloor = static_cast<int16_t>(floor);
    PrintTextBlock(Blocks::LiftRide);
    WriteLine("    The lift stops at floor ", LiftFloor, ".");
    OpenLiftDoorOnto(LiftDoorFor(LiftFloor));
}

// Sitting at the pub's bar: the scene plays until the barmaid has paid with the coin.
void SitAtBar() {
    if (BarmaidHasPaid()) {
        WriteLine("The woman turns to you and says, \"Desolc er'ew, yrros.\"");
    } else {
        PrintTextBlock(Blocks::PubScene);
        ObjectLocation[Mug] = -Bar;
    }
}

}  // namespace

void SitOn() {
    if (DirectObject == 0 || DirectObject == DownWord) {
        WriteLine("Upon what do you wish to sit?");
    } else if (Preposition != 0 && Preposition != PrepOn && Preposition != PrepIn) {
        // One sits on a seat or in it; "sit chair" means the same. Any other preposition
        // ("sit under the chair", "sit with Odile") makes no sense as sitting.
        WriteLine("I don't get your meaning.");
    } else if (ObjectType[DirectObject] != TypeSeat) {
        WriteLine("It wouldn't make a comfortable seat.");
    } else if (DirectObject == LiftChair || DirectObject == LiftStool) {
        RideLift();
    } else if (DirectObject == Bar || DirectObject == Barstool) {
        SitAtBar();
    } else {
        WriteLine("You take a seat on the ", ObjectName[DirectObject], ".");
    }
}

void VerbLie() {
    if (Preposition == 0 || Preposition == PrepAbout || Preposition == PrepTo) {
        WriteLine("While not the world's most virtuous man, you are known for your honesty.");
    } else if (Preposition == PrepOn || Preposition == PrepIn) {
        if (ObjectType[DirectObject] == TypeSeat) {
            WriteLine("You are lying down.");
        } else {
            WriteLine("You wouldn't be very comfortable.");
        }
    } else {
        WriteLine("That's utter nonsense!");
    }
}
