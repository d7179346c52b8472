/*
 * Puts up the two help screens, one after the other, on the game's console. The first is centred
 * row by row from two fixed tables and ends in a pause; the second mixes a block of the world's
 * text with rows kept here. Nothing is read but the key at the pause, and no state of the game is
 * changed here.
 */
#include "shell/Help.h"

#include "console/Console.h"
#include "world/ObjectIds.h"
#include "world/WorldFile.h"

void ShowHelp() {
    static const char* const UsefulCommands[] = {
        "Useful commands to know:",
        "again- repeats previous action",
        "brief- only displays room descriptions if you type \"look\"",
        "colors- sets screen colors",
        "inventory- tells you what you are carrying",
        "restore- loads a game in progress",
        "look- displays room description",
        "quit- exits to DOS",
        "restart- starts over from the beginning",
        "save- saves a game in progress",
        "score- displays your current score and skill level",
        "undo- takes back your last command, again and again",   // a departure
        "verbose- undoes \"brief\" command, returns to normal mode",
    };
    // The last row is the sign for the pause that follows, so it must stay last in the table.
    static const char* const Hints[] = {
        "Hints",
        "1) Northwest, etc. are not valid directions as THEY ARE VERY ANNOYING!",
        "2) You may carry as many items as you like",
        "3) Read carefully",
        "4) Look at, under, and behind things",
        "5) Talk to everyone frequently",
        "<press a key>",
    };
    static const char* const MoreShortcuts[] = {
        "More Shortcuts", "i- inventory", "l- look", "q- quit", "n,s,e,w- movement",
        "x- examine, z- wait, g- again",    // a departure: the words typed by reflex
        "?- this help screen",
    };

    ClearScreen();
    for (const char* line : UsefulCommands) WriteCentred(line);
    WriteLine();
    for (const char* line : Hints) WriteCentred(line);
    // InTheText because the sign, "<press a key>", has just been written as the last hint.
    PauseForKey(PauseSign::InTheText);

    // The second screen goes straight back to the prompt.
    ClearScreen();
    WriteCentred("Shortcuts");
    // The middle of this screen is a numbered block of text, not rows of this function, so a
    // change to the shortcuts may belong there rather than in MoreShortcuts.
    PrintTextBlock(Blocks::Shortcuts);
    WriteLine();
    for (const char* line : MoreShortcuts) WriteCentred(line);
    WriteLine();
    // This paragraph is broken into rows by hand, so a changed row must still fit the 80 columns.
    WriteLine("    IMPORTANT- this game is case sensitive.  That is, if you meet a man");
    WriteLine("named Bob and you type \"kill bob\" instead of \"kill Bob\" the game will not");
    WriteLine("understand what you mean.  I think the game is better that way, and if you");
    WriteLine("don't, tough.");
    WriteLine();
}
