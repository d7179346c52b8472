// The story's facts and turning points, each named once. There are no flag variables: every
// fact is an entry of the world tables at a fixed id, and each function here says which entry
// holds it and how. The rules ask these questions and make these changes by name.
#pragma once

#include "world/ObjectIds.h"
#include "world/WorldTables.h"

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

inline bool PlayerIn(RoomRegion region) {
    return CurrentRoom >= region.first && CurrentRoom <= region.last;
}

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

// Quell is out of play until Mabel wakes the player in the drive room, where he turns up.
inline bool BeforeAwakening() { return ObjectLocation[Quell] == OutOfPlay; }
inline void QuellArrivesInDriveRoom() { ObjectLocation[Quell] = Rooms::DriveRoom; }

// ---- The ship ---------------------------------------------------------------------------

// The way west outside the captain's office exists once the huge thing is painted.
inline bool CorridorPainted() { return RoomExits[Rooms::OutsideCaptainsOffice][West] != 0; }
inline void PaintCorridor() {
    RoomExits[Rooms::OutsideCaptainsOffice][West] = Rooms::CaptainsOffice;
}

// The large green button, once pressed, sends Quell to wait where Cat naps.
inline bool GreenButtonPressed() { return ObjectLocation[Quell] == Rooms::CatNappingPlace; }
inline void PressGreenButton() { ObjectLocation[Quell] = Rooms::CatNappingPlace; }

// The pet cat smuggled under the jacket is of the hidden type until it is let out.
inline bool CatUnderJacket() { return ObjectType[PetCat] == TypeHidden; }
inline void HideCatUnderJacket() { ObjectType[PetCat] = TypeHidden; }

// The darkroom is dark while the player is in it with its door shut.
inline bool InTheDark() {
    return CurrentRoom == Rooms::Darkroom && ObjectType[DarkroomDoor] == TypeClosedDoor;
}

inline bool CatAsleep() { return ObjectLocation[Cat] == Rooms::CatNappingPlace; }

// The key lies out of play under the dwarf on the captain's desk until it is found.
inline bool KeyUnderDwarf() { return ObjectLocation[Key] == OutOfPlay; }

// ---- The shuttle --------------------------------------------------------------------------

// Where the shuttle stands is the room its door (the south exit) opens onto: the docking bay,
// the Earthly landscape, or no room while it drifts in space.
constexpr int InSpace = 0;
inline bool ShuttleAt(int place) { return RoomExits[Rooms::Shuttle][South] == place; }
inline void MoveShuttleTo(int place) {
    RoomExits[Rooms::Shuttle][South] = static_cast<int16_t>(place);
}

// ---- Endings and shared scenes ------------------------------------------------------------

// Ends the game once the current command line is done, with the ending's points (a death's
// penalty is negative).
void EndGame(int points);

// Taking off the spacesuit, or taking it off one's back, in vacuum.
void DieInVacuum();

// The dream the player falls into: the dream room, a prompt, and a line he types in his sleep
// that changes nothing.
void DreamInterlude();

// Finding the key under the dwarf: it is now on the desk, and the find is worth points.
void FindKeyUnderDwarf(int points);
