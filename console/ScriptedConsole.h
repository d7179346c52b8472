// A console for tests: its input is a prepared list of lines and its output is recorded,
// exactly as the game's own console would show it when input and output are not terminals
// (typed lines echoed, no escapes, no pauses). Clears, colours and waits are recorded apart.
//
// Told that its input is typed by hand, it obeys what a keyboard obeys: an empty line is an
// Enter key that the rules may drop (SkipEnterTypedNext), lines can be typed during a wait
// (TypeDuringNextWait) and dropped before they are read (DropTypedAhead), the pause sign
// is shown and taken away (recorded apart, never in Output), and a key kept for the next line
// (KeepKeyForNextLine) brings the whole line it was the first character of, as typed with it,
// to the beginning of the next line read.
#pragma once

#include "console/Console.h"

#include <string>
#include <vector>

// Thrown when the game asks for more input than the script holds: the test's way of
// seeing the program end at end of input.
struct ScriptEnded {};

class ScriptedConsole : public Console {
public:
    ScriptedConsole();
    explicit ScriptedConsole(std::vector<std::string> lines);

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

    // Adds lines to the end of the input script.
    void Feed(std::vector<std::string> lines);
    // The recorded output split into lines (a last unfinished line is included if not empty).
    std::vector<std::string> OutputLines() const;
    // Forgets the output recorded so far.
    void ForgetOutput();
    // Lines the player types while the next wait lasts: they come before the rest of the
    // input, unless they are dropped.
    void TypeDuringNextWait(std::vector<std::string> lines);

    std::string Output;             // everything written, "\n" ending each line
    std::vector<std::string> Input;
    size_t NextInput = 0;
    int Clears = 0;
    int TextColour = 7;
    int Background = 0;
    std::vector<int> Waits;         // every wait, in milliseconds, in order
    std::vector<size_t> WaitPositions;  // where in Output each wait happened
    std::vector<size_t> ClearPositions; // where in Output each clear happened

    bool ByHand = false;            // whether the input counts as typed at a keyboard
    bool EnterSkipArmed = false;    // an Enter typed next is dropped
    std::vector<std::string> Dropped;   // every line dropped unread, in order
    bool PauseSignShown = false;
    std::vector<size_t> PauseSignPositions; // where in Output the pause sign was shown
    int KeysReadUnderPauseSign = 0;
    std::string KeptForNextLine;    // what the next line read begins with

private:
    // The next input line, or the end of the script; an Enter typed after an armed skip is
    // dropped first.
    const std::string& NextLine();

    std::vector<std::string> typedDuringWait;
    size_t lastKeyLine = 0;         // the input line the last key came from
    size_t typedAhead = 0;          // of the lines from NextInput on, how many came during a wait
};
