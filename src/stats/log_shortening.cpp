#include "stats/log_shortening.h"

#include <vector>

#include "core/data_folder.h"
#include "core/file_utils.h"
#include "stats/game_end_journal.h"
#include "stats/progression.h"
#include "stats/stat_files.h"

TClearReport fnShortenStatLog(int keep) {
  fnFinishGameEnd();
  TClearReport report;
  const auto log = fnFindFileCaseInsensitive(DataFolder, kStatLogFile);
  if (!log) return report;
  std::string bytes;
  if (!report.reachable(*log)) return report;
  if (!report.cleared(*log, fnReadFileBytes(*log, bytes))) return report;
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < bytes.size();) {
    starts.push_back(at);
    const std::size_t end = bytes.find_first_of("\r\n", at);
    at = end == std::string::npos ? bytes.size() : end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  const std::size_t lines = starts.size();
  const std::size_t wanted = keep > 0 ? static_cast<std::size_t>(keep) : 0;
  const std::size_t start = wanted >= lines ? 0 : wanted == 0 ? bytes.size() : starts[lines - wanted];
  if (start > 0 && !report.cleared(*log, fnWriteFileAtomic(*log, bytes.substr(start)))) return report;
  report.add(fnRebuildProgressionFiles());
  fnDrawWaitingProgressionsFromLog();
  return report;
}

TClearReport fnClearStatLog() {
  // A waiting game's progression record is drawn from the cleared log with the others.
  fnSettleGameEndJournals({{gwLog}, -1, ""});
  TClearReport report;
  // Deleted, a log behind a link that is away is gone with the link.
  // The progression files of a log that stays stay with it.
  if (const auto log = fnFindFileCaseInsensitive(DataFolder, kStatLogFile);
      log && !report.cleared(*log, fnDelFile(*log)))
    return report;
  report.add(fnRebuildProgressionFiles());
  fnDrawWaitingProgressionsFromLog();
  return report;
}
