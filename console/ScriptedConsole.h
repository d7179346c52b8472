// A console for tests: its input is a prepared list of lines and its output is recorded,
// exactly as the game's own console would show it when input and output are not terminals
// (typed lines echoed, no escapes, no pauses). Clears, colours and waits are recorded apart.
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
    void Wait(int milliseconds) override;

    // Adds lines to the end of the input script.
    void Feed(std::vector<std::string> lines);
    // The recorded output split into lines (a last unfinished line is included if not empty).
    std::vector<std::string> OutputLines() const;
    // Forgets the output recorded so far.
    void ForgetOutput();

    std::string Output;             // everything written, "\n" ending each line
    std::vector<std::string> Input;
    size_t NextInput = 0;
    int Clears = 0;
    int TextColour = 7;
    int Background = 0;
    std::vector<int> Waits;         // every wait, in milliseconds, in order
    std::vector<size_t> WaitPositions;  // where in Output each wait happened
    std::vector<size_t> ClearPositions; // where in Output each clear happened
};
