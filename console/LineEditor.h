// The terminal console's line editor: command lines read with editing and a history of
// earlier ones, kept between runs. Built without the line-editing library, there is none and
// the terminal reads lines in its own line mode.
#pragma once

namespace terminal {

// Whether lines are read with the editor: only when both ends are the terminal, since the
// editor draws on the screen. Prepares it then.
bool StartLineEditor();

// Reads the history of earlier runs from file and adds every command line to it; at most
// the last 500 are kept.
void KeepHistoryIn(const char* file);

// The first key of the next line read: an Enter is dropped, any other key is edited as typed.
void DropEnterTypedFirst();

// Reads one line with the editor after the prompt already on the screen, beginning with start
// as if it had been typed; the line goes to the transcript and the record, and with
// keepInHistory (a non-empty one) to the history.
void EditLine(char* buffer, int limit, bool keepInHistory, const char* start);

}  // namespace terminal
