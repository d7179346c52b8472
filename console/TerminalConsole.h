// The game's console on the program's standard input and output.
#pragma once

#include "console/Console.h"

class TerminalConsole : public Console {
public:
    TerminalConsole();
    void Clear() override;
    void SetTextColour(int colour) override;
    void SetBackground(int colour) override;
    void Write(std::string_view text) override;
    void ReadLine(char* buffer, int limit, bool keepInHistory) override;
    char ReadKey() override;
    void Wait(int milliseconds) override;
};
