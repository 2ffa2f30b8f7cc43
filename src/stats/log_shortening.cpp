#include "stats/log_shortening.h"

#include <vector>

#include "core/data_folder.h"
#include "core/file_utils.h"
#include "stats/game_end_journal.h"
#include "stats/progression.h"
#include "stats/stat_failures.h"
#include "stats/stat_files.h"

bool fnShortenStatLog(int keep) {
  fnFinishGameEnd();
  const auto log = fnFindFileCaseInsensitive(DataFolder, kStatLogFile);
  if (!log) return true;
  std::string bytes;
  if (!fnReadFileBytes(*log, bytes)) {
    fnReportStatFailure(*log);
    return false;
  }
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < bytes.size();) {
    starts.push_back(at);
    const std::size_t end = bytes.find('\n', at);
    at = end == std::string::npos ? bytes.size() : end + 1;
  }
  const std::size_t lines = starts.size();
  const std::size_t wanted = keep > 0 ? static_cast<std::size_t>(keep) : 0;
  const std::size_t start = wanted >= lines ? 0 : wanted == 0 ? bytes.size() : starts[lines - wanted];
  if (start > 0 && !fnWriteFileAtomic(*log, bytes.substr(start))) {
    fnReportStatFailure(*log);
    return false;
  }
  fnRebuildProgressionFiles();
  fnDrawWaitingProgressionsFromLog();
  return true;
}

void fnClearStatLog() {
  // A waiting game's progression record is drawn from the cleared log with the others.
  fnSettleGameEndJournals({{gwLog}, -1, ""});
  if (const auto log = fnFindFileCaseInsensitive(DataFolder, kStatLogFile)) fnDelFile(*log);
  fnRebuildProgressionFiles();
  fnDrawWaitingProgressionsFromLog();
}
