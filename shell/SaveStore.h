// The saved games as several games at once share them: the files of one save directory seen
// by games in other terminals, or the browser's storage seen by the page in other tabs.
//
// The save and restore menus call Refresh when they open, before they read the table, and
// bracket every save from re-reading the table to writing it with Lock and Unlock; nothing
// waits for the player while the saved games are locked. The default store does nothing: a
// game alone with its files needs no more.
#pragma once

class SaveStore {
public:
    virtual ~SaveStore() = default;
    // Brings the files this game reads (the table and the nine saves) up to date with what
    // other games wrote.
    virtual void Refresh() {}
    // Takes the saved games for this game alone, then brings them up to date as Refresh does.
    // False when they cannot be taken; the store has then said why in one line.
    virtual bool Lock() { return true; }
    // Makes what was written while locked last, then lets other games in. False when the
    // store could not keep it (a browser whose storage is full): the files are then as they
    // were when the saved games were locked, and the store has said why beside the game.
    virtual bool Unlock() { return true; }
    // Whether other games may write these saved games too. The menus then read the table
    // afresh when they open and again once the saved games are locked; a game alone with its
    // files (the default store) keeps the table it read at start-up, as it always has.
    virtual bool Shared() const { return true; }
};

// Makes store the one the menus use; until then, a store that does nothing.
void UseSaveStore(SaveStore& store);
SaveStore& Saves();
