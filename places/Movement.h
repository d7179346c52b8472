#pragma once

// One step in direction 1..4, with the refusals and the two arrival events.
void MovePlayer(int direction);

// The handlers of "enter" and of "exit"/"leave".
void EnterPlace();
void ExitPlace();
