// Placeholder until movement is written.
#include "places/Movement.h"
void MovePlayer(int) {}
void EnterPlace() {}
void ExitPlace() {}
