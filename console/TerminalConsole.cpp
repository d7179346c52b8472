// Placeholder: plain standard input and output, as when neither is a terminal.
#include "console/TerminalConsole.h"

#include <cstdio>
#include <cstdlib>

TerminalConsole::TerminalConsole() {}
void TerminalConsole::Clear() {}
void TerminalConsole::SetTextColour(int) {}
void TerminalConsole::SetBackground(int) {}
void TerminalConsole::Write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void TerminalConsole::ReadLine(char* buffer, int limit, bool) {
    int n = 0;
    int c;
    bool any = false;
    while ((c = std::getchar()) != EOF && c != '\n') {
        any = true;
        if (n < limit) buffer[n++] = static_cast<char>(c);
    }
    if (!any && c == EOF) {
        std::fflush(stdout);
        std::exit(0);
    }
    if (n > 0 && buffer[n - 1] == '\r') --n;
    buffer[n] = '\0';
    std::fwrite(buffer, 1, static_cast<size_t>(n), stdout);
    std::fputc('\n', stdout);
}

char TerminalConsole::ReadKey() {
    char line[2];
    ReadLine(line, 1, false);
    return line[0] == '\0' ? '\r' : line[0];
}

void TerminalConsole::Wait(int) {}
