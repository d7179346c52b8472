/*
 * Plays short scenes shared by several verbs, each writing its text and then ending the game,
 * changing the story or adding to the score.
 */
#include "actions/Scenes.h"

#include "console/Console.h"
#include "places/ShowRoom.h"
#include "world/Story.h"

void DieInVacuum() {
    WriteLines({
        "Since you insist, you are now dead.",
        "(Why on Earth, or even off it, would you do something so idiotic?)",
    });
    EndGame(-150);
}

void DreamInterlude() {
    // ShowRoom takes no room, so this is set first. It still holds the dream on return, and the
    // caller must choose where the sleeper wakes.
    CurrentRoom = Rooms::Dream;
    ShowRoom();
    WriteLine();
    Write(">");
    ReadLine(InputLine);   // whatever the sleeper says, he sleeps on
    WriteLine();
}

void FindKeyUnderDwarf(int points) {
    WriteLine("Hidden under the dwarf, you find a key.");
    UncoverKey();
    AddScore(points);
}
