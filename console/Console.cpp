#include "console/Console.h"

#include <cstdio>

namespace {
Console* Active = nullptr;
}

void UseConsole(Console& console) { Active = &console; }

void ClearScreen() { Active->Clear(); }
void SetTextColour(int colour) { Active->SetTextColour(colour); }
void SetBackground(int colour) { Active->SetBackground(colour); }
void Write(std::string_view text) {
    if (!text.empty()) Active->Write(text);
}

void WriteNumber(long number) {
    char digits[24];
    int n = std::snprintf(digits, sizeof digits, "%ld", number);
    Active->Write(std::string_view(digits, static_cast<size_t>(n)));
}

void WriteLines(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) WriteLine(line);
}

void ReadLine(char* buffer, int limit, bool keepInHistory) {
    Active->ReadLine(buffer, limit, keepInHistory);
}

char ReadKey() { return Active->ReadKey(); }

void WriteKey(char key) {
    if (static_cast<unsigned char>(key) >= 32 && key != 127) {
        char text[1] = {key};
        Active->Write(std::string_view(text, 1));
    }
}

void Wait(int milliseconds) { Active->Wait(milliseconds); }
