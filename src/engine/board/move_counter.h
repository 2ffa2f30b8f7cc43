#pragma once
// The moves label counts moves made plus undos (StateInts slots 3 and 4).

void fnAddMove();
// Takes back moves that nested actions counted for a step counted once.
void fnSubtractMoves(int count);
