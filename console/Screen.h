// The screen the game is laid out for: every text is written for a console this wide.
#pragma once

constexpr int ScreenWidth = 80;
