#include "catalogue/game_number_log.h"

#include <algorithm>
#include <map>

#include "core/data_folder.h"
#include "core/line_file.h"
#include "core/text_utils.h"
#include "engine/board/column_text.h"

namespace {

TLoggedGame parse(const std::string& line) {
  return {fnColumnText(line, 1, 8),
          fnColumnText(line, 10, 8),
          fnRTrimStr(fnColumnText(line, 31, 50)),
          fnRTrimStr(fnColumnText(line, 82, 30)),
          fnColumnText(line, 113, 4) == "Won ",
          fnTrimStr(fnColumnText(line, 127, 15))};
}

std::string sortKey(const TLoggedGame& game) {
  return fnLowerLatin1(fnPadRightStr(game.player, 30) + game.date + game.timeOfDay);
}

}  // namespace

std::vector<std::string> fnReadGameLog() {
  std::vector<std::string> lines;
  const std::string path = fnFindFileCaseless(DataFolder, "STAT_LOG.DAT");
  if (!path.empty()) fnReadLineFile(path, lines);
  return lines;
}

std::vector<TLoggedGame> fnPreviousGames(const std::vector<std::string>& log, size_t most) {
  std::vector<TLoggedGame> games;
  for (auto line = log.rbegin(); line != log.rend() && games.size() < most; ++line)
    if (!line->empty()) games.push_back(parse(*line));
  return games;
}

std::vector<TLoggedGame> fnLostGameNumbers(const std::vector<std::string>& log, const std::string& gameName) {
  const std::string wanted = fnRTrimStr(gameName);
  // Per number: whether it was ever won, and the lost record that sorts first.
  std::map<std::string, std::pair<bool, TLoggedGame>> numbers;
  for (const std::string& line : log) {
    const TLoggedGame game = parse(line);
    if (game.gameName != wanted || game.number.empty()) continue;
    auto [it, added] = numbers.try_emplace(game.number, game.won, game);
    if (added) continue;
    it->second.first = it->second.first || game.won;
    if (sortKey(game) < sortKey(it->second.second)) it->second.second = game;
  }
  std::vector<TLoggedGame> lost;
  for (const auto& [number, entry] : numbers)
    if (!entry.first) lost.push_back(entry.second);
  std::stable_sort(lost.begin(), lost.end(), [](const TLoggedGame& a, const TLoggedGame& b) {
    return a.date + a.timeOfDay + a.number > b.date + b.timeOfDay + b.number;
  });
  return lost;
}
