#pragma once
// The lines of the game log that the log window lists. A large log is read
// in a fast mode: the size estimate from the first line decides how many old
// lines are skipped unread, and at most the newest 5000 matching lines stay.
#include <functional>
#include <string>
#include <vector>

inline constexpr int kLogFastLimit = 5000;
inline constexpr int kLogFastWindow = 10000;

struct TLogSelection {
  std::vector<std::string> lines;  // oldest first
  bool large = false;              // above kLogFastLimit records: the browse choice shows
};

// Lines of `game` (a name) and `player`; empty means all. `progress` hears
// the percentage read so far.
TLogSelection fnSelectLogLines(const std::string& game, const std::string& player, bool fast,
                               const std::function<void(int percent)>& progress = {});
