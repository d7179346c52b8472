// The game's console on the program's standard input and output.
//
// Whether input and whether output is a terminal are decided apart. Input that is no terminal
// is read line by line, each line read echoed as a terminal would show it, and a key is the
// first character of the next whole line. Output that is no terminal gets no escapes and no
// pauses. In a terminal the colours and the clearing are escapes, keys are read one at a time
// without echo, and lines are read with editing and, for commands, a history of earlier ones.
// At end of input the program ends at once with status 0. The terminal is left as it was
// found however the program ends.
//
// Around that, for the player at a terminal and changing nothing of a scripted run: NO_COLOR
// and a terminal without colours are honoured, a terminal narrower than the game is pointed
// out once and gets the paragraphs flowed to its width (console/TerminalFlow.h), plain lines
// may be asked for, a wider terminal shows the game's 80 columns, a sign shows while the game waits
// for a key to go on, and commands are remembered between runs. What is typed and what is
// shown can be written to files as the game goes. The rules of what is dropped (an Enter
// after a key, keys typed during a pause) and kept (a key that begins a command) are the
// console seam's; this console only carries them out, at a terminal typed on by hand.
#pragma once

#include "console/ProgramConsole.h"

class TerminalConsole : public ProgramConsole {
public:
    // Looks at standard input and output and notes the terminal's modes as found.
    TerminalConsole();

    // Makes sure the terminal is put back as it was found when the program ends: on a normal
    // exit, at end of input, and on Ctrl-C, a hang-up or a termination signal (after which
    // the signal ends the program as it would have). Ctrl-Z stops the game with the terminal
    // put back and resumes it in the mode it was in.
    void InstallExitHandling() override;

    // Plain lines at a terminal, for a screen reader or a braille display, when asked is true
    // or VOIDMOTH_PLAIN is set and not empty: every row ended with a line end and no padding,
    // no centring blanks, the screen never cleared (an empty line instead), no escapes and
    // no colour questions, and a key to go on after a long passage asked for by a line of its
    // own and read as a line. The record and the transcript are as a scripted run has them,
    // but for the colour questions never asked.
    void UsePlainLines(bool asked) override;
    // Whether command lines are read with the line editor, which keeps a history.
    bool EditsLines() const override;
    // Reads the history of earlier runs from file and adds every command line to it; at most
    // the last 500 are kept.
    void KeepHistoryIn(const char* file) override;
    // The copies, as a program console makes them (console/ProgramConsole.h).
    void RecordTo(int file, const char* name) override;
    void TranscribeTo(int file, const char* name) override;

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
    bool SignsEveryPause() const override;
    void WriteCentring(int blanks) override;
    bool SkipColourQuestions() override;
};
