#pragma once
// Is the game on the table won? Ordinary games are won when every card has
// left the stock, the waste, the tableau and the reserves; special games
// (rule parameter 54) have tests of their own.

// No side effect: asking again and again changes nothing.
bool fnIsGameWon();
bool fnIsDefaultGameWon();

// Asks the test and keeps the answer in the won flag (StateFlags index 8).
// A win that the flag did not hold yet is announced (the box of code 44),
// so each win is announced once however often the flag is refreshed.
bool fnRefreshWonFlag();
