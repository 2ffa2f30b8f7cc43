/*
 * Picks the log lines of one game, one player or both. readLogFile streams the file line by line
 * into a callback from fnSelectLogLines, which filters and collects; games still waiting in memory
 * pass through the same callback afterwards, so the result runs from old to new.
 */
#include "stats/log_reading.h"

#include <deque>
#include <iterator>

#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/line_reader.h"
#include "core/text_utils.h"
#include "stats/game_end_journal.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"

namespace {

// Columns count from 1: first 31 and width 50 give columns 31 to 80. A line too short for the
// column gives an empty text, which matches no wanted name.
std::string column(const std::string& line, int first, int width) {
  return line.size() >= static_cast<std::size_t>(first) ? fnRTrimStr(line.substr(first - 1, width)) : std::string();
}

// The lines of the log file, those matching taken by `take`.
void readLogFile(bool fast, TLogSelection& selection, const std::function<void(std::string&)>& take,
                 const std::function<void(int percent)>& progress) {
  const auto path = fnFindFileCaseInsensitive(DataFolder, kStatLogFile);
  if (!path) return;
  long long records = fnCountLogRecords();
  selection.large = records > kLogFastLimit;
  long long skip = 0;
  if (selection.large && fast) {
    // With 12000 records 2000 lines are skipped; with 6000 none are.
    skip = std::max(0LL, records - kLogFastWindow);
    records = kLogFastWindow + 1;
  }
  TFileHandle file;
  try {
    file = TFileHandle::openForRead(*path);
  } catch (const TOpenError&) {
    return;
  }
  TLineReader in(file);
  std::string line;
  long long read = 0;
  for (long long skipped = 0; skipped < skip && in.next(line); ++skipped) {
  }
  while (in.next(line)) {
    ++read;
    take(line);
    // Reading as many lines as estimated brings this to about 50: for 10000 records, 1000100 /
    // 20000. The cap covers an estimate that was too low.
    if (progress && records > 0) progress(static_cast<int>(std::min(100LL, (read * 100 + 100) / (2 * records))));
  }
}

}  // namespace

TLogSelection fnSelectLogLines(const std::string& game, const std::string& player, bool fast,
                               const std::function<void(int percent)>& progress) {
  TLogSelection selection;
  const std::string wantedGame = fnRTrimStr(game);
  const std::string wantedPlayer = fnRTrimStr(player);
  std::deque<std::string> taken;
  const auto take = [&](std::string& line) {
    const bool gameMatches = wantedGame.empty() || column(line, 31, 50) == wantedGame;
    const bool playerMatches = wantedPlayer.empty() || column(line, 82, 30) == wantedPlayer;
    if (!gameMatches || !playerMatches) return;
    taken.push_back(std::move(line));
    // Dropping from the front keeps the newest matches; without fast the list is not limited.
    if (fast && taken.size() > static_cast<std::size_t>(kLogFastLimit)) taken.pop_front();
  };
  readLogFile(fast, selection, take, progress);
  // The games whose end waits in memory for the data folder follow, as the
  // log will hold them.
  for (std::string& line : fnKeptGamesFor(gwLog)) take(line);
  selection.lines.assign(std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
  return selection;
}
