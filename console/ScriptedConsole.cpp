#include "console/ScriptedConsole.h"

#include <utility>

ScriptedConsole::ScriptedConsole() {
    // Room enough that recording never allocates while a test plays.
    Output.reserve(1 << 22);
    Waits.reserve(256);
    WaitPositions.reserve(256);
    ClearPositions.reserve(4096);
}

ScriptedConsole::ScriptedConsole(std::vector<std::string> lines) : ScriptedConsole() {
    Input = std::move(lines);
}

void ScriptedConsole::Clear() {
    ++Clears;
    ClearPositions.push_back(Output.size());
}

void ScriptedConsole::SetTextColour(int colour) { TextColour = colour; }
void ScriptedConsole::SetBackground(int colour) { Background = colour; }
void ScriptedConsole::Write(std::string_view text) { Output.append(text); }

void ScriptedConsole::ReadLine(char* buffer, int limit, bool) {
    if (NextInput >= Input.size()) throw ScriptEnded{};
    const std::string& line = Input[NextInput++];
    int n = 0;
    while (n < limit && n < static_cast<int>(line.size())) {
        buffer[n] = line[static_cast<size_t>(n)];
        ++n;
    }
    buffer[n] = '\0';
    Output.append(line);
    Output.append("\n");
}

char ScriptedConsole::ReadKey() {
    if (NextInput >= Input.size()) throw ScriptEnded{};
    const std::string& line = Input[NextInput++];
    return line.empty() ? '\r' : line[0];
}

void ScriptedConsole::Wait(int milliseconds) {
    Waits.push_back(milliseconds);
    WaitPositions.push_back(Output.size());
}

void ScriptedConsole::Feed(std::vector<std::string> lines) {
    for (auto& line : lines) Input.push_back(std::move(line));
}

std::vector<std::string> ScriptedConsole::OutputLines() const {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < Output.size()) {
        size_t end = Output.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(Output.substr(start));
            break;
        }
        lines.push_back(Output.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void ScriptedConsole::ForgetOutput() {
    Output.clear();
    Waits.clear();
    WaitPositions.clear();
    ClearPositions.clear();
    Clears = 0;
}
