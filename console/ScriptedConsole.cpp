/*
 * Plays a prepared script to the game and records what the game does with it. Line and key reads
 * both draw on Input through NextLine, which moves NextInput forward and erases nothing, so an
 * index taken earlier stays good. Clears, waits and pause signs are noted as offsets into Output,
 * which ties them to the text around them.
 */
#include "console/ScriptedConsole.h"

#include <cstddef>
#include <utility>

ScriptedConsole::ScriptedConsole() {
    // Room enough that recording never allocates while a test plays.
    Output.reserve(1 << 22);
    Waits.reserve(256);
    WaitPositions.reserve(256);
    ClearPositions.reserve(4096);
    KeptForNextLine.reserve(256);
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

const std::string& ScriptedConsole::NextLine() {
    bool skipEnter = EnterSkipArmed;
    EnterSkipArmed = false;
    // The skip is spent on this read even when the line is not empty. An empty last line is
    // dropped first, and then the script ends.
    if (skipEnter && NextInput < Input.size() && Input[NextInput].empty()) {
        Dropped.push_back(Input[NextInput++]);
        if (typedAhead > 0) --typedAhead;
    }
    if (NextInput >= Input.size()) throw ScriptEnded{};
    if (typedAhead > 0) --typedAhead;
    return Input[NextInput++];
}

// The buffer needs limit + 1 bytes. With limit 4, "abcdef" leaves "abcd" in it, while Output still
// gets the whole line.
void ScriptedConsole::ReadLine(char* buffer, int limit, bool) {
    const std::string& line = NextLine();
    int n = 0;
    const std::string* parts[] = {&KeptForNextLine, &line};
    for (const std::string* part : parts) {
        for (char c : *part) {
            if (n < limit) buffer[n++] = c;
        }
        Output.append(*part);
    }
    buffer[n] = '\0';
    Output.append("\n");
    KeptForNextLine.clear();
}

char ScriptedConsole::ReadKey() {
    const std::string& line = NextLine();
    // NextLine has already moved on, so the key's line is one back; KeepKeyForNextLine takes the
    // whole line from there.
    lastKeyLine = NextInput - 1;
    if (PauseSignShown) ++KeysReadUnderPauseSign;
    return line.empty() ? '\r' : line[0];
}

bool ScriptedConsole::Wait(int milliseconds) {
    Waits.push_back(milliseconds);
    WaitPositions.push_back(Output.size());
    // New lines go behind those already typed ahead: with NextInput 3 and typedAhead 1, two lines
    // go in at index 4 and typedAhead becomes 3.
    Input.insert(Input.begin() + static_cast<std::ptrdiff_t>(NextInput + typedAhead), typedDuringWait.begin(),
                 typedDuringWait.end());
    typedAhead += typedDuringWait.size();
    typedDuringWait.clear();
    return milliseconds > 0;
}

bool ScriptedConsole::TypedByHand() const { return ByHand; }
void ScriptedConsole::SkipEnterTypedNext() { EnterSkipArmed = true; }

// Needs an earlier ReadKey; a kept Enter adds nothing, its line being empty.
void ScriptedConsole::KeepKeyForNextLine(char) { KeptForNextLine.append(Input[lastKeyLine]); }

void ScriptedConsole::DropTypedAhead() {
    KeptForNextLine.clear();
    // Stops at the lines that came during waits, so the rest of the script is still read.
    for (; typedAhead > 0 && NextInput < Input.size(); --typedAhead) Dropped.push_back(Input[NextInput++]);
    typedAhead = 0;
}

void ScriptedConsole::ShowPauseSign(bool shown) {
    PauseSignShown = shown;
    if (shown) PauseSignPositions.push_back(Output.size());
}

void ScriptedConsole::TypeDuringNextWait(std::vector<std::string> lines) {
    for (auto& line : lines) typedDuringWait.push_back(std::move(line));
}

void ScriptedConsole::Feed(std::vector<std::string> lines) {
    for (auto& line : lines) Input.push_back(std::move(line));
}

// "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a".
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
