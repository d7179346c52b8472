// The game's text on a terminal narrower than the game's 80 columns, for a player at the
// screen (a departure: the game as first designed knew only its 80-column screen, and a
// narrower terminal broke its words wherever a row ran out). As the page does on a phone,
// the rows of a paragraph flow into one another and are broken between words at the
// terminal's width, while menus, rows laid out in columns and blank rows keep their layout,
// and a centred line is centred on the terminal's width. Each row of the game is taken whole
// before it is shown: a row that ends with a line end, fills the game's 80 columns, or stands
// before a read (a prompt) goes out then.
#pragma once

#include <string_view>

namespace terminal {

// Takes text of the game's into the row being flowed, showing each row that it finishes
// on a terminal of width columns.
void FlowText(std::string_view text, long width);
// The row written next is a centred one (its blanks are not the game's to show).
void FlowCentredRow();
// Shows what the row holds so far: before a read, a sign or a clearing, or when the terminal
// grows to 80 columns again. After the terminal's width changes, the next row is laid out
// for the new one.
void FlowRowSoFar(long width);
// A line end reached the screen another way (the line editor's, a clearing): the next row
// starts a paragraph at the row's start.
void FlowLineEnded();

// The column the cursor stands in, and what stands on its row before it.
long FlowColumn();
const char* FlowRowOnScreen();

}  // namespace terminal
