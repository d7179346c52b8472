// The seam between the game and the text console it plays on. Everything the game shows and
// reads goes through the free functions below, which talk to whichever console is in use;
// only the consoles behind the seam know about terminals, pages or scripts.
//
// The contract, for every console:
//
// - Output. Write shows text as it stands, "\n" ending a line; the screen is 80 columns and
//   the game lays every screen out for that. Clear, SetTextColour and SetBackground change
//   only what a player sees: a console that has no screen (a file, a pipe, a script) shows
//   nothing for them, and its text is then exactly what the game wrote.
// - Reading. ReadLine reads one line: its first limit characters, the rest of the line
//   dropped, never carried into the next read; a console that the game's own echo does not
//   reach (a file) echoes the line and a line end. ReadKey reads one key, Enter as '\r'; a
//   key from a file is the first character of its next whole line, an empty line being
//   Enter. At end of input the program ends at once with status 0: neither read returns.
// - Wait pauses for the player to read and says whether it did; a console without a screen
//   skips it.
// - The player's hand. TypedByHand says whether a person types at this console (a
//   keyboard); a console read from a file never is, and there every line is an answer and
//   nothing read is ever dropped. Only for a console typed by hand the rules above the seam
//   call the primitives that drop input: SkipEnterTypedNext arms the console so that, if the
//   next thing typed is Enter, that Enter is dropped (neither echoed nor transcribed nor
//   recorded) and the read goes on; any other key disarms it and is read as typed.
//   DropTypedAhead drops every key and line typed but not read yet. ShowPauseSign shows, and
//   with false takes away, a short sign that the game waits for a key to go on; it is no
//   part of the game's text. KeepKeyForNextLine keeps the key ReadKey has just given, and
//   whatever was typed with it, as the beginning of the next line read, shown in the line
//   being edited there as if typed then; keys read meanwhile never take it, and
//   DropTypedAhead drops it too.
//
// The rules, decided here for every console alike:
//
// - An Enter typed right after a key (a menu's choice, a key to go on) belongs to that key,
//   since every other answer ends with Enter: it is not the answer to the next question.
// - Keys typed during a pause (the credits) are dropped before the next read, so that none
//   of them lands in the next answer.
// - A key to go on after a long passage (PauseForKey) shows the pause sign while it waits;
//   where the game's text says so itself (the help screen), only a console that
//   SignsEveryPause shows it.
// - That pause is ended alone by Enter or a space; any other printable key is the first of a
//   command typed on at once (a phone's keyboard sends a whole word, and so do dictation and
//   a paste), so it is kept, with what came with it, to begin the next line read.
//
// Until a console is put in use, and once the one in use is gone, the game plays on a
// console that shows nothing and has no input.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

class Console {
public:
    virtual ~Console();
    virtual void Clear() = 0;
    virtual void SetTextColour(int colour) = 0;     // 0..15, the PC text-mode palette
    virtual void SetBackground(int colour) = 0;     // 0..7
    virtual void Write(std::string_view text) = 0;  // "\n" ends a line
    // Reads one line into buffer (at most limit characters, then a NUL). keepInHistory marks
    // command lines that the console lets the player recall.
    virtual void ReadLine(char* buffer, int limit, bool keepInHistory) = 0;
    virtual char ReadKey() = 0;
    // Pauses; true when it did (a console without a screen skips every pause).
    virtual bool Wait(int milliseconds) = 0;

    // A console read from a script, the default: no person types at it, so nothing is ever
    // dropped and no sign is shown.
    virtual bool TypedByHand() const { return false; }
    virtual void SkipEnterTypedNext() {}
    virtual void DropTypedAhead() {}
    virtual void ShowPauseSign(bool shown) { static_cast<void>(shown); }
    virtual void KeepKeyForNextLine(char key) { static_cast<void>(key); }
    // A console whose pause reads a whole line (plain lines) shows its sign at every pause,
    // the help screen's too, whose own words ask for a key that would not do there.
    virtual bool SignsEveryPause() const { return false; }
    // Shows again, on the cleared screen, what the screen showed when the game now offered
    // for going on with was left, where the console keeps it (the page does); no part of the
    // game's text.
    virtual void ShowLastScreen() {}

    // The blanks that centre the line written next (WriteCentred): written as they stand,
    // unless the console lays its lines out otherwise (plain lines leave them off the screen,
    // a narrow screen centres on its own width).
    virtual void WriteCentring(int blanks);
    // A console that keeps the terminal's own colours (plain lines) asks no colour questions:
    // it says true, having answered them for its record as a script answers them, so that
    // the record still plays the same game.
    virtual bool SkipColourQuestions() { return false; }
};

// Makes console the one the game writes to and reads from.
void UseConsole(Console& console);

void ClearScreen();
void SetTextColour(int colour);
void SetBackground(int colour);
void Write(std::string_view text);
void WriteNumber(long number);
// The decimal digits of number, a '-' before a negative one, ended in text; returns how many
// characters they are. Any long fits.
constexpr int NumberTextSize = 21;
int NumberText(long number, char (&text)[NumberTextSize]);
// Writes count blanks (none when count is not above zero), a row's worth at a time.
void WriteBlanks(int count);

// One piece of a line: a text or a whole number, written as it stands.
inline void WritePiece(std::string_view text) { Write(text); }
inline void WritePiece(long number) { WriteNumber(number); }

// Writes the pieces one after another and ends the line, so a message built from fixed text,
// names and numbers is one line: WriteLine("You can't go ", ObjectName[d], "."). Each piece
// goes straight to the console; nothing is assembled or allocated.
template <typename... Pieces>
void WriteLine(const Pieces&... pieces) {
    (WritePiece(pieces), ...);
    Write("\n");
}

// Writes each text as a line of its own.
void WriteLines(std::initializer_list<std::string_view> lines);
// Writes text centred on the 80-column screen and ends the line.
void WriteCentred(std::string_view text);
// Whether the console asks no colour questions (see Console::SkipColourQuestions).
bool SkipColourQuestions();

void ReadLine(char* buffer, int limit, bool keepInHistory = false);
// Reads a line into a fixed field, as many characters as the field holds.
template <std::size_t N>
void ReadLine(char (&field)[N], bool keepInHistory = false) {
    ReadLine(field, static_cast<int>(N) - 1, keepInHistory);
}
char ReadKey();
// Where the sign of a pause for a key comes from: the console shows it, or the game's own
// text has just said so (the help screen's "<press a key>").
enum class PauseSign { Shown, InTheText };
// Waits for a key to go on after a long passage, with the pause sign shown while it waits;
// a key that begins a command is kept for the next line read.
char PauseForKey(PauseSign sign = PauseSign::Shown);
// Writes a key read from the keyboard, as the menus show it: printable keys only.
void WriteKey(char key);
void ShowLastScreen();
// Drops what a person typed that the game has not read yet (a key kept for the next line
// included), before a question that nothing typed before it should answer.
void ForgetTypedAhead();
void Wait(int milliseconds);
