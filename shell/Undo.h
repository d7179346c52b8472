// Taking back commands: the game as it stood before each of the last commands that changed
// it, kept in a fixed ring that exists before play begins. (A departure from the game as first
// designed, which had no "undo".)
#pragma once

// How many commands can be taken back one after another.
constexpr int UndoDepth = 32;

// Nothing before this moment can be taken back: a new game, a restore.
void ForgetUndo();

// Before a command line is carried out: the game as it stands now.
void NoteGameBeforeCommand();

// After it: when the command changed the game, the game as it stood before it is kept, with
// the command as it was typed, and the oldest kept state falls out of a full ring.
void KeepGameBeforeCommand(const char* command);

// The "undo" word: the game goes back to where it stood before the last command kept, and one
// line says which command that was. False, with a line saying so, when nothing is kept.
bool TakeBackCommand();
