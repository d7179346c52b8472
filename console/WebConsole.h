// The game's console in a web page: the page shows what the game writes, takes the lines the
// player types in its text field and hands over single keys. The game waits for the page without
// blocking it (the program is suspended while it waits). Before every wait for the player the
// page keeps the saved games that changed in the browser's storage, so a save is kept before
// the player can leave the page. The page drops what the seam's rules say to drop (an Enter
// after a key, keys typed during a pause), keeps a key that begins a command for the next
// line, and shows the sign of a pause for a key. The page keeps what the screen showed since
// its last clear with the game in play, and draws it again when the game asks whether to go
// on with a game left there.
#pragma once

#include "console/Console.h"

class WebConsole : public Console {
public:
    void Clear() override;
    void SetTextColour(int colour) override;
    void SetBackground(int colour) override;
    void Write(std::string_view text) override;
    void ReadLine(char* buffer, int limit, bool keepInHistory) override;
    char ReadKey() override;
    bool Wait(int milliseconds) override;
    bool TypedByHand() const override;
    void SkipEnterTypedNext() override;
    void DropTypedAhead() override;
    void ShowPauseSign(bool shown) override;
    void KeepKeyForNextLine(char key) override;
    void ShowLastScreen() override;

    // Shows what is still held back and keeps the saved games in the browser's storage.
    void Finish();
    // Once a game has ended: waits until the player asks the page for a new one (true), or
    // says at once that the page offers none (false).
    bool PlayAgain();
};
