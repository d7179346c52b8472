// A console that a program on this machine plays on, and what such a program asks of it
// beyond the seam: the copies of the game the player asks for, the commands remembered from
// one run to the next, and the console put back however the program ends. shell/Program.h
// plays the game on one.
#pragma once

#include "console/Console.h"

class ProgramConsole : public Console {
public:
    // Writes every line and key read to the open file descriptor, one line each (a key as a
    // line of its own, Enter as an empty line): the input that plays the same game again.
    // name is the file's name for the message when a write fails.
    virtual void RecordTo(int file, const char* name) = 0;
    // Writes to the open file descriptor what a scripted run of the same game prints: the
    // game's text and each line read, without escapes.
    virtual void TranscribeTo(int file, const char* name) = 0;

    // Whether command lines are read with an editor that keeps a history, and where it keeps
    // it; a console without one has no history.
    virtual bool EditsLines() const { return false; }
    virtual void KeepHistoryIn(const char* file) { static_cast<void>(file); }
    // Plain lines for a screen reader or a braille display, where the console has a screen
    // to lay out (--plain); asked is the option's.
    virtual void UsePlainLines(bool asked) { static_cast<void>(asked); }
    // Makes sure the console is put back as it was found when the program ends.
    virtual void InstallExitHandling() {}
};
