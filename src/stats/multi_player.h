#pragma once
// Two or three players taking turns at one table: who they are (section
// "Multi_Player_Mode" of the preferences), whether the later players play
// the first player's deal, and each player's totals of the mode.
#include <string>

struct TMultiPlayerSetup {
  std::string players[3];  // the third empty with two players
  bool sameGameNumber = false;
  int count = 2;
};
TMultiPlayerSetup fnReadMultiPlayerSetup();
bool fnWriteMultiPlayerSetup(const TMultiPlayerSetup& setup);

// Why the chosen players cannot start the mode; empty when they can.
std::string fnMultiPlayerChoiceProblem(const TMultiPlayerSetup& setup);

// 1, 2 or 3; 0 for a player who is none of them.
int fnMultiPlayerNumber(const std::string& player);

struct TPlayerTotals {
  long long score = 0;
  long long played = 0;
  long long won = 0;
  long long seconds = 0;
};
TPlayerTotals fnReadPlayerTotals(int number);
// Adds a finished game to the player's totals. A player who is none of the
// mode's players is told so, and the game counts in that player's own
// statistics only.
void fnUpdatePlayerTotals(const std::string& player, bool won, long long score, long long seconds);
void fnResetPlayerTotals();
