#include "places/DescribeObject.h"

#include "console/Console.h"

namespace {

constexpr int MostIds = 10;
constexpr int MostLines = 5;

// One row of the table: the objects that share a description (0 ends the list) and its
// lines (a null pointer ends them).
struct Description {
    int ids[MostIds];
    const char* lines[MostLines];
};

const Description Descriptions[] = {
    {{1, 2, 3, 4, 6, 7, 220, 221, 222, 223}, {"You see nothing special."}},
    {{8}, {"You are your usual bedraggled self."}},
    {{9}, {"The patent-pending talking toaster smiles and merrily spins its browning knob."}},
    {{10}, {"It would not be a good idea to make eye contact with the rat."}},
    {{11}, {"\"You gonna' buy somethin', o' what?\""}},
    {{12}, {"You have no money, so there is no point in looking."}},
    {{16, 22}, {"The drivers here are insane, so it's best to stay out of the road."}},
    {{17}, {"The BLISS addict lies prone upon the cold sidewalk, lost in his helmet."}},
    {{18},
     {"    BLISS: the Brain-Linked Illusory Sleep System.  The helmet works directly",
      "on the brain of its wearer and makes every dream he has seem to come true.",
      "Its only drawbacks are that it is addictive, that nobody has ever been able",
      "to give it up, and that it always leads to death."}},
    {{20}, {"The Bliss Freak stares wildly into the distance."}},
    {{28}, {"Your credit card bears your hologramatic image."}},
    {{30}, {"The recruiter is the epitome of boring."}},
    {{31}, {"It is the new Model-500 business computer from Fizzwick Games."}},
    {{34}, {"The posters depict the action and adventure of life in the Space Service."}},
    {{35}, {"Your favourite jacket bears the logo of the Io Orbiters zero-g football team."}},
    {{38, 54, 86, 106}, {"The viewscreen displays the image of Mabel, the ship's computer."}},
    {{39, 65, 87, 107, 213}, {"The black-and-white image is one of a balding, middle-aged man."}},
    {{43}, {"The puzzle will be a picture of Void Moth when completed."}},
    {{44}, {"You look at the portion of the wall concealed by the table."}},
    {{46}, {"Your pet fish, Yorbo and Lulu, named after two great musicians, are mechanical."}},
    {{47, 104, 135}, {"A scruffy space bum beams back at you."}},
    {{50}, {"It is part of the ship's air circulation system."}},
    {{51}, {"A poster of the film star Vesna Tallow is stuck to the door."}},
    {{52}, {"Your prize possession.  You can't really play it, but..."}},
    {{53}, {"The uniform is a blindingly green jumpsuit."}},
    {{56}, {"\"It's fun to eat, it's got the goodness of wheat, and it's oh so sweet!\""}},
    {{57}, {"It's a standard, functional, ship-issue spacesuit."}},
    {{61},
     {"    The device, which stands as tall as you do, is a paint roller.  Its drum",
      "is constantly refreshed from a reserve of compressed paint, which is stored",
      "in its hollow handle."}},
    {{62}, {"It is huge."}},
    {{63}, {"He is dressed in an obscenely green jumpsuit and stands up a bit to straight."}},
    {{64}, {"The sock seems to be lamenting the fate of its lost mate."}},
    {{66}, {"They hurry by on busy errands."}},
    {{68, 69, 80}, {"It looks very sophisticated."}},
    {{71}, {"She beams her pinball smile at you and your heart flutters."}},
    {{75}, {"The stars are breathtaking."}},
    {{78}, {"It is a standard, voice activated food dispenser."}},
    {{82}, {"You haven't a clue how to operate it."}},
    {{83}, {"It is a little pile of white, powdery dust."}},
    {{84}, {"There is something unusual about the slide, but you aren't quite sure what."}},
    {{85}, {"There are many of them, and you don't know what they do."}},
    {{88, 89}, {"The middle-aged, somewhat chubby man looks very annoyed..."}},
    {{91}, {"The desk is made of fine, mahogany wood."}},
    {{93}, {"It is spectacular; the captain took it himself."}},
    {{97}, {"The captain keeps a small statue of a dwarf on his desk as a paperweight."}},
    {{98}, {"It is a golden, key shaped item."}},
    {{101}, {"It does its best to overcome death and stare back at you."}},
    {{103}, {"A good collection of kipple gives a room that nice, lived-in feeling."}},
    {{111, 154}, {"It is a small red box with white lettering that reads, \"Mabel Hop Drive.\""}},
    {{112}, {"It is your favorite kind, a fried egg sandwich with chili sauce and chutney."}},
    {{113}, {"Good, hearty English lager is like American beer, only better."}},
    {{114}, {"The large, green button reads, \"Press to start.\""}},
    {{116}, {"On top of the projector is a carousel, which holds the slides."}},
    {{117}, {"The carousel has a removable top and can hold several dozen slides."}},
    {{121}, {"The cabinet is made of stainless steel."}},
    {{122}, {"You glance at the photos, but your heart is set on Miss Varonne."}},
    {{124}, {"It's Snifflenix!  The fast, fast, FAST night-time cold medicine!  Sleep now!"}},
    {{125}, {"The surgical device consists of a small, sharp blade."}},
    {{126}, {"The small metal tray is used by the medics to hold their tools."}},
    {{129}, {"You cannot see any way to activate it."}},
    {{130, 143, 185}, {"It would look like a bug, if only bugs were green and forty feet long."}},
    {{131}, {"The open doorway leads north to the cockpit."}},
    {{137, 173}, {"The viewscreen is non-functional."}},
    {{141}, {"The panel looks simple enough to operate."}},
    {{146}, {"The lettering on the helmet reads, \"BLISS Total-Immersion Video Game.\""}},
    {{147}, {"The altar is constructed of fine marble."}},
    {{148}, {"The candle burned out years ago."}},
    {{149}, {"The book is leather bound and appears to be some years old."}},
    {{150}, {"It is made of red cardboard and has a comical arrow through it."}},
    {{151}, {"It looks exactly like a hot dog would look if hot dogs were 3 meters long."}},
    {{156}, {"The necklace is gold plated and extraordinarily shiny."}},
    {{157}, {"On the front can be seen the mirror image of the Queen."}},
    {{158}, {"The yo-yo is silver and quite shiny."}},
    {{164}, {"It is made of solid oak and bears a large knocker."}},
    {{165}, {"The brass knocker is a replica of the Void Moth."}},
    {{166}, {"It is a simple brown doormat."}},
    {{168}, {"It looks very expensive."}},
    {{169}, {"It is softer than your bed."}},
    {{170}, {"The wall contains an impressive collection of photos."}},
    {{171}, {"The various photos were all taken by the captain."}},
    {{174}, {"It's much nicer than the one in your room."}},
    {{177}, {"They are made of satin."}},
    {{179}, {"The closet is set into the wall."}},
    {{180}, {"It is exactly the set of clothes you would expect a captain to wear."}},
    {{181}, {"The dresser looks somewhat battered."}},
    {{183}, {"It is a roll of used, undeveloped slide film."}},
    {{184}, {"It is a type of chemical used to develop film."}},
    {{186}, {"It consists of dirt."}},
    {{187}, {"It consists of trees."}},
    {{190}, {"It seems to be an ordinary, English town."}},
    {{192},
     {"    The man sits next to the river with a fishing pole, humming a tune that",
      "seems strangely familiar.  As you watch, he reels in his line, takes a worm",
      "off the hook and puts it carefully into a small shoebox on his right.  Then",
      "he takes a live fish from a pail on his left, fastens it to the hook, casts",
      "his line once more and goes on humming."}},
    {{193}, {"The pail is old and somewhat rusted."}},
    {{194}, {"The fish, though out of water, are growing livelier every moment."}},
    {{195}, {"The box reads, \"SEOHS NOTTOB.\""}},
    {{196}, {"They appear to be your run-of-the-mill worms."}},
    {{199}, {"Philosophically speaking, is it truly possible to see a hole?"}},
    {{200}, {"The smoke drifts in through the doorway and slowly gathers in the room."}},
    {{201}, {"The little, swarthy man nervously chews on his cigarette."}},
    {{202}, {"It seems as though the cigarette is drawing smoke in rather than creating it."}},
    {{204}, {"Behind a large barrier, men are carefully dismantling brand new buildings."}},
    {{205}, {"The buildings are all brand new, yet are designed to have that historic feel."}},
    {{207}, {"The woman is busily emptying glasses and dirtying plates."}},
    {{209}, {"The barstool radiates a sense of comfort and support."}},
    {{210}, {"The man is intent upon his drinking."}},
    {{211}, {"The mug looks as though it recently contained a hearty lager."}},
    {{212}, {"It is a familiar pop-top can."}},
    {{215, 216}, {"You can't see the forest for them."}},
    {{217}, {"The dirt makes up a path."}},
};

const Description* DescriptionOf(int id) {
    for (const Description& row : Descriptions) {
        for (int k = 0; k < MostIds && row.ids[k] != 0; ++k) {
            if (row.ids[k] == id) return &row;
        }
    }
    return nullptr;
}

}  // namespace

void DescribeObject(int id) {
    const Description* row = DescriptionOf(id);
    if (row == nullptr) {
        WriteLine("There is nothing special about it.");
        return;
    }
    for (int k = 0; k < MostLines && row->lines[k] != nullptr; ++k) WriteLine(row->lines[k]);
}
