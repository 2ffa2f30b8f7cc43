#pragma once
// Stat_uni.dat: per player (section) and built-in game the games won
// ("GW-0018") and lost ("GL-0018") of deals drawn at random, stored
// protected; and the web score codes built from them and from the overall
// score.
#include <string>

// Counts a finished game (reset false, gated) or sets both counts to 0.
int fnUpdateInternetGameValues(int gameCode, const std::string& player, bool won, bool reset);

struct TWebGameValues {
  bool valid = true;
  long long won = 0;
  long long lost = 0;
  std::string rawWon;  // unscrambled, 16 characters
  std::string rawLost;
};
// A damaged value deletes the file with a message and answers invalid.
TWebGameValues fnReadInternetGameValues(int gameCode, const std::string& player);

bool fnResetInternetGameValues();

// "2" + Base64 variant of the enciphered, checksummed payload.
std::string fnBuildSingleGameCode(int gameCode, const std::string& currentPlayer, const TWebGameValues& values);
std::string fnBuildOverallCode(const std::string& player, const std::string& rawCode);
