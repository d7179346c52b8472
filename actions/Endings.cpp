// The shuttle Nightjar's instrument panel: the flights between the ship's docking bay, open
// space and the strange world, and the last flight home, which ends the story alone or with
// Odile, "The End" and the closing credits.
#include "actions/Credits.h"
#include "actions/Scenes.h"
#include "actions/Verbs.h"
#include "console/Console.h"
#include "world/ObjectIds.h"
#include "world/Story.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

namespace {

// Reached from the docking bay once the green button is pressed. Both endings share the opening
// lines and then part: without Odile the score drops by 25 and the function returns early, so the
// dream, "The End" and the credits belong to the ending with her, which adds 100.
void FlyHome() {
    EndVoyage();   // the flight home ends the game, whoever comes along
    WriteLines({
        "    You fly Nightjar out of the bay and find, to your utter astonishment,",
        "that Mabel was right: there hangs Earth!  You set a course for home at once.",
    });
    if (!OdileComesAlong()) {
        WriteLines({
            "    You live a decent, empty life on Earth and die alone at 57, never once",
            "ceasing to dream of the woman you loved and left behind.",
        });
        AddScore(-25);
        return;
    }
    WriteLine();
    CatJoinsPlayer();
    DreamInterlude();
    PrintTextBlock(Blocks::Homecoming);
    WriteLine();
    WriteCentred("The End");
    PauseForKey();
    AddScore(100);
    WriteLine();
    ShowCredits();
}

void LeaveDockingBay() {
    WriteLines({
        "    The docking bay doors swing open with a groan, and Nightjar wobbles out",
        "between them and drifts off among the stars.",
    });
    // The shuttle is in space before the passengers are checked. With Cat aboard but not Quell,
    // for instance, it stays there, and the next use of the panel brings it back to the bay.
    MoveShuttleTo(InSpace);
    if (CatComesAlong() && QuellComesAlong()) {
        PrintTextBlock(Blocks::Landing);
        MoveShuttleTo(Rooms::EarthlyLandscape);
        QuellStaysInShuttle();
    } else {
        WriteLine("    You are drifting through empty space.");
    }
}

}  // namespace

// The shuttle's place chooses the flight. The tests form one chain, so a single use runs one
// branch even though MoveShuttleTo changes the place under test: from the landscape it takes one
// use to reach space and a second to reach the bay. Anywhere else the opening line is the whole
// effect.
void UseInstrumentPanel() {
    WriteLine("    You operate the controls, and clumsily Nightjar responds...");
    if (ShuttleAt(Rooms::DockingBay)) {
        if (GreenButtonPressed()) {
            FlyHome();
        } else {
            LeaveDockingBay();
        }
    } else if (ShuttleAt(InSpace)) {
        WriteLines({
            "    Seeing nowhere else to go, you swing the shuttle round and bring it to a",
            "crunching halt in the cargo bay, scraping off most of the paint.",
        });
        MoveShuttleTo(Rooms::DockingBay);
    } else if (ShuttleAt(Rooms::EarthlyLandscape)) {
        WriteLines({
            "    Nightjar lifts off in a cloud of dust and climbs back through the time",
            "hole, which is still open, to drift within sight of Void Moth.  Behind you",
            "the hole shrinks to the size of a dinner plate, then a coin, and then it",
            "winks out of existence altogether.",
        });
        MoveShuttleTo(InSpace);
        CatGoesToSleep();
    }
}
