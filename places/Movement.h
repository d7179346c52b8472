// Moving about the ship: a step in a direction, and the ways in and out of places.
#pragma once

// One step in direction 1..4, with the refusals and the two arrival events.
void MovePlayer(int direction);

// The handlers of "enter" and of "exit"/"leave".
void EnterPlace();
void ExitPlace();
