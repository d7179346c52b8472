#include "world/Story.h"

#include "console/Console.h"
#include "places/ShowRoom.h"

void OpenInnerDoors() {
    RoomExits[Rooms::Airlock][North] = BeforeStasis() ? Rooms::CrewDeck : Rooms::DeadCrewDeck;
}

void BeginStasis() {
    ObjectLocation[PetCat] = OutOfPlay;
    ObjectLocation[Quell] = OutOfPlay;
    RoomExits[Rooms::Quarters][West] = Rooms::DeadCrewDeck;
    RoomExits[Rooms::Airlock][North] = Rooms::DeadCrewDeck;
    RoomExits[Rooms::ShipArrival][North] = Rooms::StasisCorridor;
    RoomExits[Rooms::ShipArrival][West] = Rooms::Chapel;
}

void EndGame(int points) {
    AddScore(points);
    Playing = false;
}

void DieInVacuum() {
    WriteLine("Since you insist, you are now dead.");
    WriteLine("(Why on Earth, or even off it, would you do something so idiotic?)");
    EndGame(-150);
}

void DreamInterlude() {
    CurrentRoom = Rooms::Dream;
    ShowRoom();
    WriteLine();
    Write(">");
    ReadLine(InputLine);   // whatever the sleeper says, he sleeps on
    WriteLine();
}

void FindKeyUnderDwarf(int points) {
    WriteLine("Hidden under the dwarf, you find a key.");
    ObjectLocation[Key] = -CaptainsDesk;
    AddScore(points);
}
