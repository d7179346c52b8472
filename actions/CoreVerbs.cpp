// The core object verbs: look/examine, inventory, take, drop, open, close, lock and unlock.
#include "actions/Verbs.h"

#include "actions/DispatchVerb.h"
#include "actions/Scenes.h"
#include "console/Console.h"
#include "parser/ParseCommand.h"
#include "places/DescribeObject.h"
#include "places/ShowRoom.h"
#include "world/ObjectIds.h"
#include "world/Story.h"
#include "world/WorldTables.h"

#include <string_view>

namespace {

// Clothes that belong to other crewmen, and the fisherman's pail, fish, box and worms.
bool BelongsToOthers(int id) {
    // The last test covers a range of ids, so the fisherman's things must keep consecutive
    // numbers, pail first and worms last. An object numbered between them would count as his too.
    return id == HalvardsClothes || id == CatsSuits || id == CatsRobes ||
           (id >= FishermansPail && id <= FishermansWorms);
}

// open and close act on the thing named before " with " when one is named there.
int DoorTarget() {
    // In "open door with key" the door is the IndirectObject and the key the DirectObject. If
    // "with" comes without a second object, the DirectObject is used after all.
    if (IndirectObject > 0 && Preposition == PrepWith) return IndirectObject;
    return DirectObject;
}

// The appearance of the object being looked at.
void WriteAppearance(int id) {
    if (id == PetCat) {
        // A hidden cat is denied even to the player who hid it; the real description needs the cat
        // out from under the jacket.
        if (CatUnderJacket()) WriteLine("What cat?  I don't see any cat?");
        else WriteLine("The furry black cat looks hungry, and also pregnant.");
    } else if (id == ProjectionScreen) {
        if (ProjectorOff())
            WriteLine("It is large.  It is white.  It is both large and white.");
        else
            WriteLine("Where there once was a screen, there now apperars to be a sort of time portal.");
    } else if (id == Windscreen) {
        if (ShuttleAt(Rooms::DockingBay))
            WriteLine("Through the windscreen you see the cavernous docking bay of Void Moth.");
        else if (ShuttleAt(Rooms::EarthlyLandscape))
            WriteLine("Through the windscreen you see an inviting, Earthly landscape.");
        else
            WriteLine("Through the windscreen you see the blackness of space.");
    } else if (id == Cat) {
        WriteLines({
            "    Cat is tall and wiry, with glossy black fur, amber eyes and whiskers that",
            "he grooms with a tiny silver comb.  His tail flicks as he looks you up and",
            "down, plainly wondering why anyone would choose to be born without fur or a",
            "tail.",
        });
        // The nap is added below the usual description, so Cat is described in full whether he is
        // awake or asleep.
        if (CatAsleep())
            WriteLine("    At the moment, Cat is curled up in a corner, napping.");
    } else {
        DescribeObject(id);
    }
}

}  // namespace

// "look" stands before the object gate, so it may come without an object and then describes the
// room. Otherwise it writes the appearance, then the state, such as on or closed, and last the
// contents.
void VerbLook() {
    if (DirectObject == 0 || DirectObject == TheRoom) {
        ShowRoom();
        if (InTheDark())
            WriteLine("    It is very dark here at the moment.");
        return;
    }
    if (Preposition == PrepUnder || Preposition == PrepBehind) {
        // Looking under or behind a thing counts as moving it, so whatever VerbMove does or finds
        // happens here too.
        Redirect("move");
        return;
    }
    WriteAppearance(DirectObject);

    const uint8_t type = ObjectType[DirectObject];
    if (type == TypeDeviceOn) WriteLine("It is on.");
    else if (type == TypeDeviceOff) WriteLine("It is off.");
    else if (type == TypeClosedDoor || type == TypeClosedContainer) WriteLine("It is closed.");

    // A closed container keeps its contents secret until it is opened. The player's own belongings
    // are left to VerbInventory.
    if (DirectObject == Player || type == TypeClosedContainer) return;
    for (int i = 1; i <= ObjectCount; ++i) {
        // A negative location means being inside or on another object: with container 30, an
        // object located at -30 is listed. Only this one level is searched, so things inside a
        // listed object are not named.
        if (ObjectLocation[i] != -DirectObject) continue;
        WriteLine("The ", ObjectName[DirectObject], " contains a ", ObjectName[i], ".");
    }
}

// Goes through the objects twice, once for Carried and once for Worn, and lists them by id rather
// than in the order they were taken. Objects of other types than TypeThing are passed over, and
// with nothing to list the heading stands alone.
void VerbInventory() {
    WriteLine("You are carrying:");
    for (int i = 1; i <= ObjectCount; ++i)
        if (ObjectLocation[i] == Carried && ObjectType[i] == TypeThing)
            WriteLine("     ", ObjectName[i]);
    WriteLine("You are wearing:");
    for (int i = 1; i <= ObjectCount; ++i)
        if (ObjectLocation[i] == Worn && ObjectType[i] == TypeThing)
            WriteLine("     ", ObjectName[i]);
}

// The object gate has made sure that DirectObject is not 0. The type is tested first, so only
// movable things get as far as the ashes and the question of whether the player has them.
void VerbTake() {
    const int id = DirectObject;
    if (ObjectType[id] != TypeThing) {
        if (BelongsToOthers(id))
            WriteLine("They are not yours, and you should not take them.");
        else if (id == DevelopingTray)
            WriteLine("You would spill the chemical if you tried to move the tray.");
        else
            WriteLine("It can't be done.");
    } else if (id == Ashes) {
        WriteLine("You need something to carry it in.");
    } else if (ObjectLocation[id] == Carried) {
        // Only Carried counts as having it. A worn thing goes on to the last branch, where "take"
        // takes it off and puts it in the player's hands.
        WriteLine("You already have it.");
    } else {
        // From the room, from inside or on another object, or off the player's back.
        ObjectLocation[id] = Carried;
        WriteLine("Ok.");
        if (id == DwarfStatue && KeyUnderDwarf()) FindKeyUnderDwarf(20);
        // Tested after the suit has become Carried, so taking off a worn suit in a vacuum is
        // fatal. The "Ok." has been written by then.
        if (id == Spacesuit && InVacuum()) DieInVacuum();
    }
}

// A row of refusals, the general ones first, and only what passes them all is dropped. Worn things
// can be dropped directly, without being taken off first.
void VerbDrop() {
    const int id = DirectObject;
    if (Preposition > 0) {
        WriteLine("Say that some other way.");
    } else if (ObjectLocation[id] != Carried && ObjectLocation[id] != Worn) {
        WriteLine("You can't drop something you don't have!");
    } else if (ObjectType[id] != TypeThing) {
        WriteLine("Don't speak such nonsense!");
    } else if (id == Toaster) {
        WriteLine("\"Hey, what are you doing, I might just come in handy!\"");
    } else if (id == Jacket) {
        WriteLine("You are never without your jacket.");
    } else if (id == Spacesuit && CurrentRoom == Rooms::Airlock) {
        // The suit is refused only here and in open space; in other rooms it can be dropped like
        // anything else.
        WriteLine("I think you might need that.");
    } else if (id == Spacesuit && CurrentRoom == Rooms::OpenSpace) {
        WriteLine("Not out here!");
    } else {
        // Whatever is dropped among Cat's clothes is never seen again.
        ObjectLocation[id] = CurrentRoom == Rooms::CatsWardrobe ? OutOfPlay : CurrentRoom;
        WriteLine("Ok.");
    }
}

// The can and the bottle have their own opening, which applies only while they are still sealed;
// afterwards they are judged by their type like other objects.
void VerbOpen() {
    const int target = DoorTarget();
    if (target == PopTopCan && CanUnopened()) {
        WriteLine("Pop!  (fizzle...)");
        AddScore(10);
        OpenCan();
        return;
    }
    if (target == Bottle && BottleSealed()) {
        WriteLine("You break the seal on the bottle.");
        BreakBottleSeal();
        return;
    }
    if (target == HolyBook) {
        WriteLine("Okay.");
        return;
    }
    // A locked oak door is unlocked first, if it can be, and then opened.
    if (target == OakDoor && OakDoorLocked()) Redirect("unlock");

    // Read after the redirect, so that whatever the unlocking did to the door's type counts below.
    const uint8_t type = ObjectType[target];
    if (type == TypeClosedDoor) {
        WriteLine("Opened.");
        OpenDoor(target);
    } else if (type == TypeClosedContainer) {
        WriteLine("Opened.");
        // A container is open or closed by its type alone, so changing the type is all there is to
        // do; doors go through OpenDoor instead.
        ObjectType[target] = TypeOpenContainer;
    } else if (type == TypeOpenContainer || type == TypeOpenDoor) {
        WriteLine("The ", ObjectName[target], " is already open.");
    } else {
        WriteLine("The ", ObjectName[target], " can't be opened.");
    }
}

void VerbClose() {
    const int target = DoorTarget();
    const uint8_t type = ObjectType[target];
    if (target == HolyBook) {
        WriteLine("Okay.");
    } else if (type == TypeOpenDoor) {
        WriteLine("Closed.");
        CloseDoor(target);   // a shut darkroom goes dark
    } else if (type == TypeClosedDoor || type == TypeClosedContainer) {
        WriteLine("The ", ObjectName[target], " is already closed.");
    } else if (type == TypeOpenContainer) {
        // These are open containers without a lid. They are refused here because the branch below
        // would turn them into closed ones, and VerbLook would then hide what they hold.
        if (target == FishTank || target == DevelopingTray || target == FishermansPail ||
            target == FishermansBox || target == Hole) {
            WriteLine("It can't be closed.");
        } else {
            WriteLine("Closed.");
            ObjectType[target] = TypeClosedContainer;
        }
    } else {
        WriteLine("The ", ObjectName[target], " can't be closed.");
    }
}

namespace {

// Only the oak door has a lock, and only the key fits it: the guards that locking and
// unlocking share, each verb with its own words for no door and no key. False, the refusal
// written, when one of them fails.
bool KeyTurnsInOakDoor(std::string_view noLock, std::string_view noKey) {
    // Both word orders pass: "unlock door" has the door as DirectObject, and "unlock door with
    // key" has it as IndirectObject with the key as DirectObject. In "unlock door with bucket" the
    // bucket is not the key, so it doesn't fit.
    if (DirectObject != OakDoor && IndirectObject != OakDoor) {
        WriteLine(noLock);
    } else if (IndirectObject == OakDoor && DirectObject != Key) {
        WriteLine("It doesn't fit in the lock.");
    } else if (ObjectLocation[Key] != Carried) {
        // The key must be in the player's hands, even if the command does not mention it; one
        // lying in the room is not enough.
        WriteLine(noKey);
    } else {
        return true;
    }
    return false;
}

}  // namespace

// The key is checked before the state of the door, so a player without it learns nothing about the
// lock. A door that is neither locked nor open is the only one that gets locked.
void VerbLock() {
    if (!KeyTurnsInOakDoor("It cannot be locked.", "You need the key.")) return;
    if (OakDoorLocked()) {
        WriteLine("It is already locked.");
    } else if (OakDoorOpen()) {
        WriteLine("It must be closed first.");
    } else {
        WriteLine("You lock the door.");
        LockOakDoor();
    }
}

// Also runs in the middle of "open" on a locked oak door, so its messages can appear there too.
void VerbUnlock() {
    if (!KeyTurnsInOakDoor("It is not locked.", "You need a key.")) return;
    if (OakDoorLocked()) {
        WriteLine("You unlock the door.");
        UnlockOakDoor();
    } else {
        WriteLine("It is already unlocked.");
    }
}
