#include "stats/progression_chart.h"

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/text_utils.h"
#include "stats/progression.h"
#include "stats/stat_files.h"

namespace {

std::string monthKey(const TProgressRecord& r) {
  const int year = r.year < 91 ? 2000 + r.year : 1900 + r.year;
  return std::to_string(year) + fnZeroPadInt(r.month, 2);
}

double percentWon(int won, int lost) { return won + lost == 0 ? 0.0 : won * 100.0 / (won + lost); }

std::vector<TProgressRecord> recordsOf(const std::string& player) {
  const std::string path = DataFolder + fnStatPrgFileName(player);
  std::string bytes;
  if (!fnReadFileBytes(path, bytes) && player != fnCurrentPlayer()) {
    // Built from the log for that player, as for the current one.
    const std::string current = fnReadCfgField(m_PlayerName);
    fnWriteCfgField(m_PlayerName, player);
    fnEnsureStatFiles();
    fnWriteCfgField(m_PlayerName, current);
    fnReadFileBytes(path, bytes);
  }
  return fnUnpackProgressRecords(bytes);
}

}  // namespace

TProgressLine fnReadProgression(int maxPoints, int gameCode, const std::string& player) {
  std::vector<TProgressRecord> records = recordsOf(player);
  if (gameCode >= 0) std::erase_if(records, [gameCode](const TProgressRecord& r) { return r.gameCode != gameCode; });
  TProgressLine line;
  const int n = static_cast<int>(records.size());
  if (n == 0) return line;
  const int step = maxPoints > 0 && maxPoints < n ? n / maxPoints : 1;
  int won = 0;
  int lost = 0;
  for (int i = 0; i < n; ++i) {
    const TProgressRecord& r = records[static_cast<std::size_t>(i)];
    (r.won ? won : lost) += 1;
    if (i % step == 0 || i == n - 1) line.points.push_back({percentWon(won, lost), monthKey(r)});
  }
  line.firstMonth = monthKey(records.front());
  line.lastMonth = monthKey(records.back());
  return line;
}

std::string fnProgressMonthLabel(const std::string& month) {
  static const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (month.size() != 6 || !fnIsAllDigits(month)) return {};
  const int m = fnStrToInt(month.substr(4, 2));
  if (m < 1 || m > 12) return {};
  return std::string(names[m - 1]) + " " + month.substr(2, 2);
}
