#pragma once
// STAT_GLO.DAT: per player (section) the overall score (the sum over the
// built-in games of the player's best score in each) and overall time, and
// every game's best score and its time, all stored protected.
#include <functional>
#include <string>
#include <vector>

struct TOverallValues {
  std::string t01;  // scrambled, 28 characters
  std::string t03;  // scrambled, 12
  std::string t02;  // scrambled, 28
};
// The three stored values of a score and time, with fresh filler digits.
TOverallValues fnBuildOverallValues(long long score, long long time);

// Takes a finished game into account (remove false) or takes the game out of
// the player's totals (remove true, score and seconds 0). Gated. A value that
// fails its check deletes the file with a message.
void fnUpdateOverallScore(int gameCode, const std::string& player, long long score, long long seconds, bool remove);

struct TOverallPlayer {
  std::string name;
  long long score = 0;
  long long time = 0;
  std::string rawCode;  // 68 characters for the web code
};
struct TOverallScores {
  bool exists = false;
  std::vector<TOverallPlayer> players;  // best first; players without points left out
};
TOverallScores fnReadOverallScores();

// The one-time notice that a stored total differed from the sum of the
// games (the total is corrected whatever the player answers).
struct TOverallNotices {
  std::function<void(const std::string& player, long long stored, long long sum)> showChangeData;
};
extern TOverallNotices OverallNotices;

struct TOverallGameLine {
  std::string name;
  long long score = 0;
  long long time = 0;
  int maximumScore = -1;
  int cards = 0;
};
struct TOverallSums {
  bool valid = true;
  long long score = 0;
  long long time = 0;
  std::vector<TOverallGameLine> details;  // by game name
};
TOverallSums fnSumOverallGameValues(const std::string& player);

// Deletes the file after the corruption message.
bool fnResetOverallScores();
