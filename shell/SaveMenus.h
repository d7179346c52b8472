/*
 * Offers the game's save and restore menus to other code.
 */
#pragma once

void SaveMenu();
void RestoreMenu();
