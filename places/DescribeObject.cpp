/*
 * Turns an object id into fixed lines of text by searching a constant table, so a description is
 * added or changed in the table and not in the code. DescribeObject passes the id to
 * DescriptionOf, which returns the first row that names it or null, and then writes that row's
 * lines in order, or one stock sentence when there is no row. The world tables are neither read
 * nor changed: the room, and whether the object is in sight, make no difference to the text. A
 * caller that needs such checks has to make them before the call.
 */
#include "places/DescribeObject.h"

#include "console/Console.h"
#include "world/ObjectIds.h"
#include "world/WorldTables.h"

namespace {

// The first row fills all ten places, from North to Head, and so has no 0 at its end; the search
// stops at this bound instead. An eleventh id in a row needs a larger number here, as the compiler
// rejects more initialisers than the array holds.
constexpr int MostIds = 10;
// The fisherman's row uses all five lines and so has no null pointer at its end. A sixth line
// needs a larger number here; the loop in DescribeObject follows along, being bounded by this
// constant.
constexpr int MostLines = 5;

// One row of the table: the objects that share a description (0 ends the list) and its
// lines (a null pointer ends them).
struct Description {
    // Places that a row leaves out are initialised to 0, so a short list ends itself. An id
    // written after a 0 would not be found, and a row without ids would answer for nothing, unlike
    // the default row of an Answer table.
    int ids[MostIds];
    // Each string is one call of WriteLine. The comma between two strings matters: without it the
    // compiler joins them into one long line and reports no error.
    const char* lines[MostLines];
};

// Rows are searched from the top, so an id listed twice gets only the upper text; otherwise the
// order of the rows does not matter. Things that look alike in several places have an id for each,
// as the four viewscreens do, and share a row so that their text stays the same. An object needs a
// row only if its answer differs from the stock sentence, as even the "You see nothing special."
// of the direction words does.
const Description Descriptions[] = {
    {{North, East, South, West, UpWord, DownWord, Floor, Body, Neck, Head},
     {"You see nothing special."}},
    {{Player}, {"You are your usual bedraggled self."}},
    {{Toaster}, {"The patent-pending talking toaster smiles and merrily spins its browning knob."}},
    {{Rat}, {"It would not be a good idea to make eye contact with the rat."}},
    {{Salesman}, {"\"You gonna' buy somethin', o' what?\""}},
    {{Goods}, {"You have no money, so there is no point in looking."}},
    {{Road, RoadFurtherOn}, {"The drivers here are insane, so it's best to stay out of the road."}},
    {{HelmetAddict}, {"The BLISS addict lies prone upon the cold sidewalk, lost inside the helmet."}},
    {{Bliss},
     {"    BLISS: the Brain-Linked Illusory Sleep System.  The helmet works directly",
      "on the brain of its wearer and makes every dream he has seem to come true.",
      "Its only drawbacks are that it is addictive, that nobody has ever been able",
      "to give it up, and that it always leads to death."}},
    {{BlissFreak}, {"The Bliss Freak stares wildly into the distance."}},
    {{CreditCard}, {"Your credit card bears your hologramatic image."}},
    {{Recruiter}, {"The recruiter is the epitome of boring."}},
    {{BusinessComputer}, {"It is the new Model-500 business computer from Fizzwick Games."}},
    {{RecruitingPosters},
     {"The posters depict the action and adventure of life in the Space Service."}},
    {{Jacket}, {"Your favourite jacket bears the logo of the Io Orbiters zero-g football team."}},
    {{ViewscreenArrivals, ViewscreenQuarters, ViewscreenDriveRoom, ViewscreenDockingBay},
     {"The viewscreen displays the image of Mabel, the ship's computer."}},
    {{MabelArrivals, MabelQuarters, MabelDriveRoom, MabelDockingBay, MabelLongAgo},
     {"The black-and-white image is one of a balding, middle-aged man."}},
    {{JigsawPuzzle}, {"The puzzle will be a picture of Void Moth when completed."}},
    {{WallBehindTable}, {"You look at the portion of the wall concealed by the table."}},
    {{MechanicalFish},
     {"Your pet fish, Yorbo and Lulu, named after two great musicians, are mechanical."}},
    {{QuartersMirror, HalvardsMirror, BedroomMirror}, {"A scruffy space bum beams back at you."}},
    {{AirVent}, {"It is part of the ship's air circulation system."}},
    {{PosterDoor}, {"A poster of the film star Vesna Tallow is stuck to the door."}},
    {{Guitar}, {"Your prize possession.  You can't really play it, but..."}},
    {{GreenUniform}, {"The uniform is a blindingly green jumpsuit."}},
    {{Cereal}, {"\"It's fun to eat, it's got the goodness of wheat, and it's oh so sweet!\""}},
    {{Spacesuit}, {"It's a standard, functional, ship-issue spacesuit."}},
    {{PaintRoller},
     {"    The device, which stands as tall as you do, is a paint roller.  Its drum",
      "is constantly refreshed from a reserve of compressed paint, which is stored",
      "in its hollow handle."}},
    {{HugeThing}, {"It is huge."}},
    {{Quell}, {"He is dressed in an obscenely green jumpsuit and stands up a bit to straight."}},
    {{Sock}, {"The sock seems to be lamenting the fate of its lost mate."}},
    {{HurryingCrew}, {"They hurry by on busy errands."}},
    {{DriveRoomEquipment, BridgeEquipment, HangarEquipment}, {"It looks very sophisticated."}},
    {{Odile}, {"She beams her pinball smile at you and your heart flutters."}},
    {{Stars}, {"The stars are breathtaking."}},
    {{FoodDispenser}, {"It is a standard, voice activated food dispenser."}},
    {{DriveConsole}, {"You haven't a clue how to operate it."}},
    {{Ashes}, {"It is a little pile of white, powdery dust."}},
    {{Slide}, {"There is something unusual about the slide, but you aren't quite sure what."}},
    {{Controls}, {"There are many of them, and you don't know what they do."}},
    {{Captain, SecondCaptain}, {"The middle-aged, somewhat chubby man looks very annoyed..."}},
    {{CaptainsDesk}, {"The desk is made of fine, mahogany wood."}},
    {{CaptainsPhotograph}, {"It is spectacular; the captain took it himself."}},
    {{DwarfStatue}, {"The captain keeps a small statue of a dwarf on his desk as a paperweight."}},
    {{Key}, {"It is a golden, key shaped item."}},
    {{Moose}, {"It does its best to overcome death and stare back at you."}},
    {{Clutter}, {"A good collection of kipple gives a room that nice, lived-in feeling."}},
    {{FinishedDrive, UnfinishedDrive},
     {"It is a small red box with white lettering that reads, \"Mabel Hop Drive.\""}},
    {{Sandwich}, {"It is your favorite kind, a fried egg sandwich with chili sauce and chutney."}},
    {{Lager}, {"Good, hearty English lager is like American beer, only better."}},
    {{GreenButton}, {"The large, green button reads, \"Press to start.\""}},
    {{Projector}, {"On top of the projector is a carousel, which holds the slides."}},
    {{Carousel}, {"The carousel has a removable top and can hold several dozen slides."}},
    {{SteelCabinet}, {"The cabinet is made of stainless steel."}},
    {{Magazine}, {"You glance at the photos, but your heart is set on Miss Varonne."}},
    {{Medicine}, {"It's Snifflenix!  The fast, fast, FAST night-time cold medicine!  Sleep now!"}},
    {{SurgicalBlade}, {"The surgical device consists of a small, sharp blade."}},
    {{DevelopingTray}, {"The small metal tray is used by the medics to hold their tools."}},
    {{LiftProjector}, {"You cannot see any way to activate it."}},
    {{ShuttleInBay, ShuttleAboard, ShuttleLanded},
     {"It would look like a bug, if only bugs were green and forty feet long."}},
    {{CockpitDoorway}, {"The open doorway leads north to the cockpit."}},
    {{DeadViewscreenDeck, DeadViewscreenBridge}, {"The viewscreen is non-functional."}},
    {{InstrumentPanel}, {"The panel looks simple enough to operate."}},
    {{DreamHelmet}, {"The lettering on the helmet reads, \"BLISS Total-Immersion Video Game.\""}},
    {{Altar}, {"The altar is constructed of fine marble."}},
    {{Candle}, {"The candle burned out years ago."}},
    {{HolyBook}, {"The book is leather bound and appears to be some years old."}},
    {{CardboardHeart}, {"It is made of red cardboard and has a comical arrow through it."}},
    {{HotDog}, {"It looks exactly like a hot dog would look if hot dogs were 3 meters long."}},
    {{Necklace}, {"The necklace is gold plated and extraordinarily shiny."}},
    {{Coin}, {"On the front can be seen the mirror image of the Queen."}},
    {{YoYo}, {"The yo-yo is silver and quite shiny."}},
    {{OakDoor}, {"It is made of solid oak and bears a large knocker."}},
    {{Knocker}, {"The brass knocker is a replica of the Void Moth."}},
    {{Doormat}, {"It is a simple brown doormat."}},
    {{Rug}, {"It looks very expensive."}},
    {{CaptainsBed}, {"It is softer than your bed."}},
    {{PhotoWall}, {"The wall contains an impressive collection of photos."}},
    {{CaptainsPhotos}, {"The various photos were all taken by the captain."}},
    {{CaptainsToilet}, {"It's much nicer than the one in your room."}},
    {{Satin}, {"They are made of satin."}},
    {{Closet}, {"The closet is set into the wall."}},
    {{CaptainsClothes}, {"It is exactly the set of clothes you would expect a captain to wear."}},
    {{Dresser}, {"The dresser looks somewhat battered."}},
    {{Film}, {"It is a roll of used, undeveloped slide film."}},
    {{Chemical}, {"It is a type of chemical used to develop film."}},
    {{Dirt}, {"It consists of dirt."}},
    {{Forest}, {"It consists of trees."}},
    {{Town}, {"It seems to be an ordinary, English town."}},
    {{Fisherman},
     {"    The man sits next to the river with a fishing pole, humming a tune that",
      "seems strangely familiar.  As you watch, he reels in his line, takes a worm",
      "off the hook and puts it carefully into a small shoebox on his right.  Then",
      "he takes a live fish from a pail on his left, fastens it to the hook, casts",
      "his line once more and goes on humming."}},
    {{FishermansPail}, {"The pail is old and somewhat rusted."}},
    {{FishermansFish}, {"The fish, though out of water, are growing livelier every moment."}},
    {{FishermansBox}, {"The box reads, \"SEOHS NOTTOB.\""}},
    {{FishermansWorms}, {"They appear to be your run-of-the-mill worms."}},
    {{Hole}, {"Philosophically speaking, is it truly possible to see a hole?"}},
    {{Smoke}, {"The smoke drifts in through the doorway and slowly gathers in the room."}},
    {{Shopkeeper}, {"The little, swarthy man nervously chews on his cigarette."}},
    {{Cigarette},
     {"It seems as though the cigarette is drawing smoke in rather than creating it."}},
    {{Barrier}, {"Behind a large barrier, men are carefully dismantling brand new buildings."}},
    {{NewOldBuildings},
     {"The buildings are all brand new, yet are designed to have that historic feel."}},
    {{Barmaid}, {"The woman is busily emptying glasses and dirtying plates."}},
    {{Barstool}, {"The barstool radiates a sense of comfort and support."}},
    {{DrinkingMan}, {"The man is intent upon his drinking."}},
    {{Mug}, {"The mug looks as though it recently contained a hearty lager."}},
    {{PopTopCan}, {"It is a familiar pop-top can."}},
    {{MeadowTrees, ChurchyardTrees}, {"You can't see the forest for them."}},
    {{DirtPath}, {"The dirt makes up a path."}},
};

// The result points into the constant table, so it stays valid for the whole program and is not to
// be freed. For MabelQuarters the inner loop passes over MabelArrivals at k = 0 and matches at k =
// 1; the other Mabel ids in that row lead to the same line.
const Description* DescriptionOf(int id) {
    for (const Description& row : Descriptions) {
        // The bound is tested before the entry is read, which matters for a full row: after ten
        // misses k is 10 and ids[10] is not touched. Since a 0 ends the loop before the
        // comparison, id 0, the parser's value for no object, matches no row.
        for (int k = 0; k < MostIds && row.ids[k] != 0; ++k) {
            if (row.ids[k] == id) return &row;
        }
    }
    return nullptr;
}

}  // namespace

void DescribeObject(int id) {
    const Description* row = DescriptionOf(id);
    // An id without a row, 0 included, is an ordinary case and no error. Returning here keeps the
    // loop below from reading through a null pointer.
    if (row == nullptr) {
        WriteLine("There is nothing special about it.");
        return;
    }
    // The fisherman's five lines end the loop at k = 5 without a look at lines[5], while a row of
    // one line ends it at k = 1 on the null pointer. The strings are passed on as they stand, so
    // line breaks and leading blanks have to be set in the table.
    for (int k = 0; k < MostLines && row->lines[k] != nullptr; ++k) WriteLine(row->lines[k]);
}
