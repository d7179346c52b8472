#include "world/Story.h"

namespace {

// The doors that are also exits: the room the door stands in, the way it opens and where to.
struct DoorWay {
    int door;
    int room;
    int direction;
    int16_t leadsTo;
};
const DoorWay DoorWays[] = {
    {OakDoor, Rooms::OutsideCaptainsQuarters, East, Rooms::CaptainsQuarters},
    {DarkroomDoor, Rooms::Darkroom, West, Rooms::WestOfDarkroom},
};

// Whether the game ended in a death, which the question after it may take back (a departure).
bool Died = false;

void SetDoorWay(int door, bool open) {
    // Only the listed room's side is written; the exit leading back is untouched.
    for (const DoorWay& way : DoorWays)
        if (way.door == door) RoomExits[way.room][way.direction] = open ? way.leadsTo : 0;
}

}  // namespace

void OpenInnerDoors() {
    RoomExits[Rooms::Airlock][North] = BeforeStasis() ? Rooms::CrewDeck : Rooms::DeadCrewDeck;
}

void BeginStasis() {
    ObjectLocation[PetCat] = OutOfPlay;
    ObjectLocation[Quell] = OutOfPlay;
    // BeforeStasis reads this entry, so OpenInnerDoors picks the dead deck from here on.
    RoomExits[Rooms::Quarters][West] = Rooms::DeadCrewDeck;
    // Written even when the inner doors were shut, which leaves them open.
    RoomExits[Rooms::Airlock][North] = Rooms::DeadCrewDeck;
    RoomExits[Rooms::ShipArrival][North] = Rooms::StasisCorridor;
    RoomExits[Rooms::ShipArrival][West] = Rooms::Chapel;
}

void OpenDoor(int door) {
    // Replaces a locked type too, so any lock must be tested before the call.
    ObjectType[door] = TypeOpenDoor;
    SetDoorWay(door, true);
}

void CloseDoor(int door) {
    ObjectType[door] = TypeClosedDoor;
    SetDoorWay(door, false);
}

void EndGame(int points) {
    AddScore(points);
    Playing = false;
    Died = true;
}

void EndVoyage() {
    Playing = false;
    Died = false;
}

bool EndedInDeath() { return !Playing && Died; }

void PlayOn() {
    Playing = true;
    Died = false;
}
