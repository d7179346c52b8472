// Placeholder until the world data file loader is written.
#include "world/WorldFile.h"
const char StateFileHeader[] = "Void Moth Version 2.1";
void LoadWorldFile() {}
void PrintTextBlock(int) {}
