// The story's facts and turning points, each named once. There are no flag variables: every
// fact is an entry of the world tables at a fixed id, and each function here says which entry
// holds it and how. The rules ask these questions and make these changes by name.
#pragma once

#include "world/ObjectIds.h"
#include "world/WorldTables.h"

static_assert(Worn == -Player, "what the player wears is inside him");

// ---- Regions of rooms -------------------------------------------------------------------

struct RoomRegion {
    int first;
    int last;
};

// The street on Earth where the story begins, before the recruiting office.
constexpr RoomRegion StreetOnEarth = {Rooms::Store, Rooms::StreetFurtherOn};
// Cat's part of the ship: the hold where it begins, his parlour, quarters and wardrobe.
constexpr RoomRegion CatsRooms = {Rooms::Hold, Rooms::CatsWardrobe};
// The captain's rooms: the way to his quarters, the quarters and the bedroom.
constexpr RoomRegion CaptainsRooms = {Rooms::OutsideCaptainsQuarters, Rooms::CaptainsBedroom};
// The strange world beyond the time hole, from the landing place to the pub.
constexpr RoomRegion StrangeWorld = {Rooms::EarthlyLandscape, Rooms::Pub};
// Cat's parlour and the rooms numbered after it, to the inside of the photograph, the last
// room of the world as shipped.
constexpr RoomRegion FromCatsParlourOn = {Rooms::CatsParlour, Rooms::InsidePhotograph};

inline bool PlayerIn(RoomRegion region) {
    return CurrentRoom >= region.first && CurrentRoom <= region.last;
}

// ---- Words that are no things -------------------------------------------------------------

// The words for the player's own body: a thing put on one of them is worn.
inline bool IsBodyWord(int id) { return id == Body || id == Neck || id == Head; }

// ---- The airlock --------------------------------------------------------------------------

// The airlock's outer doors are its south exit: 0 shut, open space when open.
inline bool OuterDoorsOpen() { return RoomExits[Rooms::Airlock][South] > 0; }
inline void OpenOuterDoors() { RoomExits[Rooms::Airlock][South] = Rooms::OpenSpace; }
inline void CloseOuterDoors() { RoomExits[Rooms::Airlock][South] = 0; }

// The inner doors are its north exit: 0 shut, else the deck they open onto.
inline bool InnerDoorsOpen() { return RoomExits[Rooms::Airlock][North] > 0; }
inline bool InnerDoorsOpenOntoLivingDeck() {
    return RoomExits[Rooms::Airlock][North] == Rooms::CrewDeck;
}
void OpenInnerDoors();
inline void CloseInnerDoors() { RoomExits[Rooms::Airlock][North] = 0; }

inline bool WearingSpacesuit() { return ObjectLocation[Spacesuit] == Worn; }

// Out in space, or in the airlock with its outer doors open.
inline bool InVacuum() {
    return CurrentRoom == Rooms::OpenSpace || (CurrentRoom == Rooms::Airlock && OuterDoorsOpen());
}

// ---- The stasis and the awakening ---------------------------------------------------------

// Before the stasis the quarters' west door opens onto the living crew's deck; the sentence
// turns it to the dead one.
inline bool BeforeStasis() { return RoomExits[Rooms::Quarters][West] == Rooms::CrewDeck; }
// The corridor north of the arrivals opens with the sentence too; until then, talking to the
// first viewscreen is the welcome aboard.
inline bool ArrivalsCorridorShut() { return RoomExits[Rooms::ShipArrival][North] == 0; }
// The stasis sentence: the pet cat and Quell leave the story, the crew's deck is dead from now
// on, and the arrivals open onto the corridor and the chapel.
void BeginStasis();

// ---- Quell ------------------------------------------------------------------------------

// Where Quell is tells how far his part has come: out of play until Mabel wakes the player,
// then in the drive room, where he turns up; along with the player once he has seen Cat;
// guarding the shuttle once it has landed; waiting where Cat naps once the green button is
// pressed. Earlier, aboard the living ship, he walks into the quarters when the cat is hidden
// in the vent.
inline bool BeforeAwakening() { return ObjectLocation[Quell] == OutOfPlay; }
inline void QuellArrivesInDriveRoom() { ObjectLocation[Quell] = Rooms::DriveRoom; }
inline bool QuellInDriveRoom() { return ObjectLocation[Quell] == Rooms::DriveRoom; }
inline bool QuellComesAlong() { return ObjectLocation[Quell] == Carried; }
inline void QuellJoinsPlayer() { ObjectLocation[Quell] = Carried; }
inline bool QuellGuardsShuttle() { return ObjectLocation[Quell] == Rooms::Shuttle; }
inline void QuellStaysInShuttle() { ObjectLocation[Quell] = Rooms::Shuttle; }
inline void QuellWalksIn() { ObjectLocation[Quell] = CurrentRoom; }

// The large green button, once pressed, sends Quell to wait where Cat naps.
inline bool GreenButtonPressed() { return ObjectLocation[Quell] == Rooms::CatNappingPlace; }
inline void PressGreenButton() { ObjectLocation[Quell] = Rooms::CatNappingPlace; }

// ---- The ship ---------------------------------------------------------------------------

// The way west outside the captain's office exists once the huge thing is painted.
inline bool CorridorPainted() { return RoomExits[Rooms::OutsideCaptainsOffice][West] != 0; }
inline void PaintCorridor() {
    RoomExits[Rooms::OutsideCaptainsOffice][West] = Rooms::CaptainsOffice;
}

// The pet cat smuggled under the jacket is of the hidden type until it is let out; it is
// carried all the while.
inline bool CarryingPetCat() { return ObjectLocation[PetCat] == Carried; }
inline bool CatUnderJacket() { return ObjectType[PetCat] == TypeHidden; }
inline void HideCatUnderJacket() { ObjectType[PetCat] = TypeHidden; }
// The pet cat jumps down (from under the jacket, or from the player's arms) into room.
inline void LetPetCatOut(int room) {
    ObjectType[PetCat] = TypeThing;
    ObjectLocation[PetCat] = static_cast<int16_t>(room);
}
// Hidden in the air vent, the pet cat is out of the player's reach (held in a room of the
// street), and the vent's grille is shut behind her.
inline void ShutPetCatInVent() {
    ObjectLocation[PetCat] = Rooms::StreetFurtherOn;
    ObjectType[AirVent] = TypeClosedContainer;
}

// The oak door outside the captain's quarters and the darkroom door are ways through as well
// as objects: opening one opens its exit, closing it takes the exit away. Any other door only
// changes its type.
void OpenDoor(int door);
void CloseDoor(int door);
inline bool OakDoorLocked() { return ObjectType[OakDoor] == TypeLockedDoor; }
inline bool OakDoorOpen() { return ObjectType[OakDoor] == TypeOpenDoor; }
inline void LockOakDoor() { ObjectType[OakDoor] = TypeLockedDoor; }
inline void UnlockOakDoor() { ObjectType[OakDoor] = TypeClosedDoor; }

// The darkroom is dark while the player is in it with its door shut.
inline bool InTheDark() {
    return CurrentRoom == Rooms::Darkroom && ObjectType[DarkroomDoor] == TypeClosedDoor;
}

// The projector, while on, opens the projection room's way north into the photograph.
inline bool ProjectorOn() { return ObjectType[Projector] == TypeDeviceOn; }
inline bool ProjectorOff() { return ObjectType[Projector] == TypeDeviceOff; }
inline void SwitchProjectorOn() {
    ObjectType[Projector] = TypeDeviceOn;
    RoomExits[Rooms::ProjectionRoom][North] = Rooms::InsidePhotograph;
}
inline void SwitchProjectorOff() {
    ObjectType[Projector] = TypeDeviceOff;
    RoomExits[Rooms::ProjectionRoom][North] = 0;
}

// The lift serves floors 1 to TopFloor; its east door opens onto the room of the floor it
// stopped at, or onto nothing.
constexpr int TopFloor = 50;
inline void OpenLiftDoorOnto(int room) { RoomExits[Rooms::Lift][East] = static_cast<int16_t>(room); }

// ---- Cat ----------------------------------------------------------------------------------

inline bool CatInHisParlour() { return ObjectLocation[Cat] == Rooms::CatsParlour; }
inline bool CatAsleep() { return ObjectLocation[Cat] == Rooms::CatNappingPlace; }
inline void CatGoesToSleep() { ObjectLocation[Cat] = Rooms::CatNappingPlace; }
inline bool CatComesAlong() { return ObjectLocation[Cat] == Carried; }
inline void CatJoinsPlayer() { ObjectLocation[Cat] = Carried; }

// ---- Odile --------------------------------------------------------------------------------

// Odile waits on the green once the funeral has run backwards, until the player speaks to her.
inline bool OdileOnTheGreen() { return ObjectLocation[Odile] == Rooms::OdilesMeetingPlace; }
inline void OdileReturnsToTheGreen() { ObjectLocation[Odile] = Rooms::OdilesMeetingPlace; }
inline bool OdileComesAlong() { return ObjectLocation[Odile] == Carried; }
inline void OdileJoinsPlayer() { ObjectLocation[Odile] = Carried; }

// ---- Things of the story ------------------------------------------------------------------

// The drive is finished once the unfinished one has been left with Mabel long ago: it sits in
// the drive room's console.
inline bool DriveFinished() { return ObjectLocation[FinishedDrive] == -DriveConsole; }
inline void FinishDrive() {
    ObjectLocation[UnfinishedDrive] = OutOfPlay;
    ObjectLocation[FinishedDrive] = -DriveConsole;
}
// The voyage can end well once the finished drive is in its console, until the large green
// button has been pressed.
inline bool VoyageCanEndWell() { return DriveFinished() && !GreenButtonPressed(); }

// The lager waits out of play inside the pop-top can until the can is opened; poured into the
// mug, it is what the barmaid wants.
inline bool CanUnopened() { return ObjectLocation[Lager] == OutOfPlay; }
inline void OpenCan() { ObjectLocation[Lager] = -PopTopCan; }
inline bool LagerInMug() { return ObjectLocation[Lager] == -Mug; }
inline void PourLagerIntoMug() { ObjectLocation[Lager] = -Mug; }

// The coin stays out of play until the barmaid pays with it, leaving it on the bar; given
// away, it is used up.
inline bool BarmaidHasPaid() { return ObjectLocation[Coin] != OutOfPlay; }
inline void BarmaidPaysWithCoin() { ObjectLocation[Coin] = -Bar; }

// The chemical waits out of play inside the bottle until its seal is broken.
inline bool BottleSealed() { return ObjectLocation[Chemical] == OutOfPlay; }
inline void BreakBottleSeal() { ObjectLocation[Chemical] = -Bottle; }
// The developing tray is a plain thing until the chemical is poured into it, and an open
// container holding it from then on.
inline bool ChemicalInTray() { return ObjectType[DevelopingTray] != TypeThing; }
inline void PourChemicalIntoTray() {
    ObjectLocation[Chemical] = -DevelopingTray;
    ObjectType[DevelopingTray] = TypeOpenContainer;
}

// The hole in the burial ground is of the hidden type until it is dug, and again once filled.
inline void DigHole() { ObjectType[Hole] = TypeOpenContainer; }
inline void FillInHole() { ObjectType[Hole] = TypeHidden; }

// The magazine lies out of play under Halvard's bed until the bed is searched.
inline bool MagazineUnderBed() { return ObjectLocation[Magazine] == OutOfPlay; }

// The key lies out of play under the dwarf on the captain's desk until it is found.
inline bool KeyUnderDwarf() { return ObjectLocation[Key] == OutOfPlay; }
inline void UncoverKey() { ObjectLocation[Key] = -CaptainsDesk; }

// ---- The shuttle --------------------------------------------------------------------------

// Where the shuttle stands is the room its door (the south exit) opens onto: the docking bay,
// the Earthly landscape, or no room while it drifts in space.
constexpr int InSpace = 0;
inline bool ShuttleAt(int place) { return RoomExits[Rooms::Shuttle][South] == place; }
inline void MoveShuttleTo(int place) {
    RoomExits[Rooms::Shuttle][South] = static_cast<int16_t>(place);
}

// ---- Endings ------------------------------------------------------------------------------

// Ends the game in a death once the current command line is done, with the death's points
// (its penalty is negative).
void EndGame(int points);
// Ends the game with the flight home once the current command line is done: the end of the
// story, alone or with Odile, and no death.
void EndVoyage();
// Whether the game that has just ended ended in a death (no quit, restart or flight home).
bool EndedInDeath();
// Play begins, or goes on after a death was taken back: no death has happened.
void PlayOn();
