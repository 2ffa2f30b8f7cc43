#pragma once
// Whether the game just ended may leave a trace: statistics switched on and
// not a game that only the demonstration played.
bool fnStatisticsGateOpen();
// The web values count built-in games dealt from a random number.
bool fnWebValuesGateOpen(int gameCode);
// The overall score counts built-in games with a score of 0 or more.
bool fnOverallGateOpen(int gameCode, int score);
