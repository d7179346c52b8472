// The thin layer over the text console that every part of the game writes through. Only the
// implementations behind this interface know about terminals; the game calls the free
// functions below, which talk to whichever console is in use.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

class Console {
public:
    virtual ~Console() = default;
    virtual void Clear() = 0;
    virtual void SetTextColour(int colour) = 0;     // 0..15, the PC text-mode palette
    virtual void SetBackground(int colour) = 0;     // 0..7
    virtual void Write(std::string_view text) = 0;  // "\n" ends a line
    // Reads one line into buffer (at most limit characters, then a NUL); characters beyond
    // the limit are dropped with the rest of the line. keepInHistory marks command lines that
    // the terminal lets the player recall. At end of input the program ends: it never returns.
    virtual void ReadLine(char* buffer, int limit, bool keepInHistory) = 0;
    // Reads one key without echo; Enter reads as '\r'. At end of input the program ends.
    virtual char ReadKey() = 0;
    virtual void Wait(int milliseconds) = 0;
};

// Makes console the one the game writes to and reads from.
void UseConsole(Console& console);

void ClearScreen();
void SetTextColour(int colour);
void SetBackground(int colour);
void Write(std::string_view text);
void WriteNumber(long number);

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

void ReadLine(char* buffer, int limit, bool keepInHistory = false);
// Reads a line into a fixed field, as many characters as the field holds.
template <std::size_t N>
void ReadLine(char (&field)[N], bool keepInHistory = false) {
    ReadLine(field, static_cast<int>(N) - 1, keepInHistory);
}
char ReadKey();
// Writes a key read from the keyboard, as the menus show it: printable keys only.
void WriteKey(char key);
void Wait(int milliseconds);
