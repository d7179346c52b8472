// Placeholder until the state files are written.
#include "world/StateFiles.h"
void LoadGameState(const char*) {}
void SaveGameState(const char*) {}
void ReadSaveNames() {}
void WriteSaveNames() {}
