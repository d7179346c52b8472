// Paragraphs flowed to a narrow terminal (a departure; see TerminalFlow.h).
#include "console/TerminalFlow.h"

#include "console/Screen.h"
#include "console/TerminalOutput.h"

#include <cstring>

namespace terminal {

namespace {

constexpr int RowCapacity = 1024;

// The game's row, not shown yet.
char Row[RowCapacity];
int RowLength = 0;
long GameColumns = 0;       // the row's width on the game's screen, centring blanks included
bool RowCentred = false;
bool RowBegun = false;      // part of it is shown already (a prompt before a read)
bool RowFilled = false;     // it filled the game's 80 columns: a line end next is no new row
// The last row shown was a long one of a paragraph: its line end is held back, as the next
// row of the paragraph flows on after it.
bool Flowing = false;

// The terminal's row under the cursor.
char Shown[RowCapacity + 1];
int ShownLength = 0;
long Cursor = 0;

void Show(std::string_view text) {
    PutOnScreen(text);
    for (char c : text) {
        if (c == '\n') {
            Cursor = 0;
            ShownLength = 0;
            continue;
        }
        ++Cursor;
        if (ShownLength < RowCapacity) Shown[ShownLength++] = c;
    }
}

void ShowBlanks(long count) { WriteBlanksWith(count, Show); }

// The next row of the game begins, nothing of it taken yet.
void StartRow() {
    RowLength = 0;
    GameColumns = 0;
    RowCentred = false;
    RowBegun = false;
}

// A row of the game whose line end is held back ends its paragraph here.
void EndParagraph() {
    if (Flowing) Show("\n");
    Flowing = false;
}

// Shows text from the cursor, broken between words where the next would pass the width;
// blanks at the text's end pad it and are left out, unless it is a prompt (kept), and never
// run past the row.
void ShowWords(std::string_view text, long width, bool keepEndBlanks) {
    size_t k = 0;
    while (k < text.size()) {
        size_t wordStart = text.find_first_not_of(' ', k);
        long blanks = static_cast<long>((wordStart == std::string_view::npos ? text.size() : wordStart) - k);
        if (wordStart == std::string_view::npos) {
            if (keepEndBlanks) ShowBlanks(blanks < width - Cursor ? blanks : width - Cursor);
            return;
        }
        size_t wordEnd = text.find(' ', wordStart);
        if (wordEnd == std::string_view::npos) wordEnd = text.size();
        long word = static_cast<long>(wordEnd - wordStart);
        if (Cursor > 0 && Cursor + blanks + word > width) {
            Show("\n");
            blanks = 0;
        }
        ShowBlanks(blanks);
        Show(text.substr(wordStart, wordEnd - wordStart));
        k = wordEnd;
    }
}

std::string_view TrimmedEnd(std::string_view text) {
    size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// A menu's choice ("1) Black", "s) save new game"), or a row laid out in columns (a run of
// three blanks or more between its words).
bool KeepsItsLayout(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    std::string_view row = TrimmedEnd(text.substr(first));
    bool choice = row.size() >= 3 && row[1] == ')' && row[2] == ' ' &&
                  ((row[0] >= '0' && row[0] <= '9') || (row[0] >= 'a' && row[0] <= 'z'));
    return choice || row.find("   ") != std::string_view::npos;
}

// A row of the game is whole: shown as what it is.
void FinishRow(long width) {
    std::string_view row(Row, static_cast<size_t>(RowLength));
    size_t first = row.find_first_not_of(' ');
    std::string_view text = TrimmedEnd(row);
    if (RowBegun) {
        ShowWords(row, width, false);
        Show("\n");
    } else if (first == std::string_view::npos) {
        EndParagraph();
        Show("\n");
    } else if (RowCentred) {
        EndParagraph();
        long length = static_cast<long>(text.size() - first);
        if (length <= width) {
            ShowBlanks(width / 2 - length / 2);
            Show(text.substr(first));
        } else {
            ShowWords(text.substr(first), width, false);
        }
        Show("\n");
    } else if (KeepsItsLayout(row)) {
        EndParagraph();
        Show(text);
        Show("\n");
    } else {
        // A row of a paragraph: one the game broke near the right edge flows on into the
        // next, after a blank; an indented row begins a paragraph of its own.
        if (first > 0) EndParagraph();
        if (Flowing) {
            std::string_view rest = text.substr(first);
            size_t word = rest.find(' ');
            long length = static_cast<long>(word == std::string_view::npos ? rest.size() : word);
            if (Cursor + 1 + length > width) {
                Show("\n");
            } else {
                Show(" ");
            }
            ShowWords(rest, width, false);
        } else {
            ShowWords(text, width, false);
        }
        Flowing = text.size() >= 60;
        if (!Flowing) Show("\n");
    }
    StartRow();
}

}  // namespace

void FlowText(std::string_view text, long width) {
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            if (RowFilled) {
                RowFilled = false;
                continue;
            }
            FinishRow(width);
            continue;
        }
        RowFilled = false;
        if (RowLength < RowCapacity) Row[RowLength++] = c;
        // A row that fills the game's screen ends there, as the game's console wrapped it.
        if (++GameColumns == ScreenWidth) {
            FinishRow(width);
            RowFilled = true;
        }
    }
}

void FlowCentredRow() {
    RowCentred = true;
}

void FlowRowSoFar(long width) {
    if (RowLength == 0) return;
    if (!RowBegun) EndParagraph();
    ShowWords(std::string_view(Row, static_cast<size_t>(RowLength)), width, true);
    RowLength = 0;
    RowBegun = true;
}

void FlowLineEnded() {
    StartRow();
    RowFilled = false;
    Flowing = false;
    Cursor = 0;
    ShownLength = 0;
}

long FlowColumn() { return Cursor; }

const char* FlowRowOnScreen() {
    Shown[ShownLength] = '\0';
    return Shown;
}

}  // namespace terminal
