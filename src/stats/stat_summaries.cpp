#include "stats/stat_summaries.h"

#include <algorithm>
#include <cmath>

#include "core/text_utils.h"

namespace {

constexpr int kFirstCustomGame = 8000;

double oneDecimal(double value) { return std::round(value * 10.0) / 10.0; }

TGameGroups withPercents(TGameGroups groups) {
  groups.firstPercent = fnPercentOf(groups.first, groups.second + groups.notPlayed);
  groups.secondPercent = fnPercentOf(groups.second, groups.first + groups.notPlayed);
  groups.notPlayedPercent = groups.total() == 0 ? 0 : oneDecimal(100.0 - groups.firstPercent - groups.secondPercent);
  return groups;
}

bool played(const TStatRecord& r) { return r.won + r.lost > 0; }

}  // namespace

long long fnRankingValue(TRankingKind kind, const TStatRecord& r) {
  const long long games = r.won + r.lost;
  switch (kind) {
    case TRankingKind::PercentWon:
      return games == 0 ? 0 : static_cast<long long>(r.won * 100.0 / static_cast<double>(games) + 0.5);
    case TRankingKind::GamesWon: return r.won;
    case TRankingKind::AverageScore: return games == 0 ? 0 : r.totalScore / games;
  }
  return 0;
}

std::vector<TRankedPlayer> fnRankPlayers(const std::vector<TRankedPlayer>& players, std::size_t top) {
  // Ascending with equal values in list order, then read from the end.
  std::vector<TRankedPlayer> sorted = players;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TRankedPlayer& a, const TRankedPlayer& b) { return a.value < b.value; });
  std::reverse(sorted.begin(), sorted.end());
  if (sorted.size() > top) sorted.resize(top);
  return sorted;
}

TGameGroups fnCountWonGames(const std::vector<TStatRecord>& records) {
  TGameGroups groups;
  for (const TStatRecord& r : records) {
    if (!played(r)) ++groups.notPlayed;
    else if (r.won > 0) ++groups.first;
    else ++groups.second;
  }
  return withPercents(groups);
}

TGameGroups fnCountOverAverage(const std::vector<TStatRecord>& records, const std::vector<double>& averages) {
  TGameGroups groups;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TStatRecord& r = records[i];
    const double average = i < averages.size() ? averages[i] : 0;
    if (!played(r)) ++groups.notPlayed;
    else if (fnPercentOf(static_cast<int>(r.won), static_cast<int>(r.lost)) >= average) ++groups.first;
    else ++groups.second;
  }
  return withPercents(groups);
}

double fnPublishedAverage(const std::string& chance) {
  if (chance.size() < 20) return 0;
  const int w = fnStrToIntDef(chance.substr(0, 10), 0);
  const int n = fnStrToIntDef(chance.substr(10, 10), 0);
  return fnPercentOf(w, n - w);
}

long long fnMaximumScore(int maximumScore, int cards) {
  // Games without a maximum of their own leave rule parameter 52 at -1 or 0.
  return maximumScore > 0 ? maximumScore : 4LL * cards;
}

bool fnReachesMaximum(long long bestScore, int maximumScore, int cards) {
  return bestScore > 0 && bestScore >= fnMaximumScore(maximumScore, cards);
}

TChanceText fnChanceOfWinningText(int gameCode, int wins, int plays) {
  if (plays > 0) return {"Won:", "At least " + std::to_string(wins) + " in " + std::to_string(plays)};
  if (gameCode >= kFirstCustomGame) return {"", "Customized game"};
  return {"", ""};
}
