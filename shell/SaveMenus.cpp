// Placeholder until the menus are written.
#include "shell/SaveMenus.h"
void SaveMenu() {}
void RestoreMenu() {}
