// The game's console on the program's standard input and output.
//
// Whether input and whether output is a terminal are decided apart. Input that is no terminal
// is read line by line, each line read echoed as a terminal would show it, and a key is the
// first character of the next whole line. Output that is no terminal gets no escapes and no
// pauses. In a terminal the colours and the clearing are escapes, keys are read one at a time
// without echo, and lines are read with editing and, for commands, a history of earlier ones.
// At end of input the program ends at once with status 0. The terminal is left as it was
// found however the program ends.
#pragma once

#include "console/Console.h"

class TerminalConsole : public Console {
public:
    // Looks at standard input and output and notes the terminal's modes as found.
    TerminalConsole();

    // Makes sure the terminal is put back as it was found when the program ends: on a normal
    // exit, at end of input, and on Ctrl-C, a hang-up or a termination signal (after which
    // the signal ends the program as it would have). Ctrl-Z stops the game with the terminal
    // put back and resumes it in the mode it was in.
    void InstallExitHandling();

    void Clear() override;
    void SetTextColour(int colour) override;
    void SetBackground(int colour) override;
    void Write(std::string_view text) override;
    void ReadLine(char* buffer, int limit, bool keepInHistory) override;
    char ReadKey() override;
    void Wait(int milliseconds) override;
};
