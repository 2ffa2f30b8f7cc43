/*
 * Turns a player's stored game records into the points of a win-percentage chart. The readers load
 * the records, count wins and losses in record order and sample the running percentage at regular
 * steps. With a game code the records are filtered before counting; for all games the month range
 * is applied only to the samples. fnProgressChart then takes the resulting line and adds labels
 * and axis settings. Six-digit month keys run through all of it, and their fixed width lets plain
 * string comparison order them by time.
 */
#include "stats/progression_chart.h"

#include <algorithm>
#include <cmath>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/text_utils.h"
#include "stats/progression.h"
#include "stats/stat_files.h"

namespace {

// Two-digit years turn over at 91: 4 becomes 2004 and 91 becomes 1991, so March of year 4 gives
// "200403".
std::string monthKey(const TProgressRecord& r) {
  const int year = r.year < 91 ? 2000 + r.year : 1900 + r.year;
  return std::to_string(year) + fnZeroPadInt(r.month, 2);
}

// The early return also covers no games at all, where the division would be 0/0. Two wins and one
// loss give 2000/3, rounded to 667, hence 66.7.
double percentWon(int won, int lost) {
  if (won == 0) return 0.0;
  return std::round(won * 1000.0 / (won + lost)) / 10.0;
}

// An empty lower limit lifts the upper one as well.
bool inRange(const std::string& month, const std::string& from, const std::string& to) {
  return from.empty() || (month >= from && month <= to);
}

std::vector<TProgressRecord> recordsOf(const std::string& player) {
  const std::string path = DataFolder + fnStatPrgFileName(player);
  std::string bytes;
  if (!fnReadFileBytes(path, bytes) && player != fnCurrentPlayer()) {
    // Built from the log for that player, as for the current one.
    const std::string current = fnReadCfgField(m_PlayerName);
    // The name is switched only while the files are built; without the write that puts it back,
    // the configuration would go on naming the other player.
    fnWriteCfgField(m_PlayerName, player);
    fnEnsureStatFilesToRead();
    fnWriteCfgField(m_PlayerName, current);
    fnReadFileBytes(path, bytes);
  }
  return fnUnpackProgressRecords(bytes);
}

// 1000 records for 100 points give a step of 10. A maxPoints of zero or less keeps every record.
int stepFor(int maxPoints, int count) { return maxPoints > 0 && maxPoints < count ? count / maxPoints : 1; }

}  // namespace

TProgressLine fnReadGameProgression(int maxPoints, int gameCode, const std::string& player, const std::string& from,
                                    const std::string& to) {
  std::vector<TProgressRecord> records = recordsOf(player);
  // Filtering before counting makes the percentage start afresh at the first month of the range.
  std::erase_if(records,
                [&](const TProgressRecord& r) { return r.gameCode != gameCode || !inRange(monthKey(r), from, to); });
  TProgressLine line;
  const int n = static_cast<int>(records.size());
  if (n == 0) return line;
  const int step = stepFor(maxPoints, n);
  int won = 0;
  int lost = 0;
  for (int i = 0; i < n; ++i) {
    const TProgressRecord& r = records[static_cast<std::size_t>(i)];
    (r.won ? won : lost) += 1;
    // The last record is taken even when it is off the step: six records at step 2 give the
    // samples 0, 2, 4 and 5.
    if (i % step == 0 || i == n - 1) line.points.push_back({percentWon(won, lost), monthKey(r)});
  }
  line.firstMonth = monthKey(records.front());
  line.lastMonth = monthKey(records.back());
  return line;
}

TProgressLine fnReadTotalProgression(int maxPoints, const std::string& player, const std::string& from,
                                     const std::string& to) {
  const std::vector<TProgressRecord> records = recordsOf(player);
  TProgressLine line;
  const int n = static_cast<int>(records.size());
  const int step = stepFor(maxPoints, n);
  int won = 0;
  int lost = 0;
  for (int i = 0; i < n; ++i) {
    const TProgressRecord& r = records[static_cast<std::size_t>(i)];
    (r.won ? won : lost) += 1;
    if (i % step != 0) continue;
    const std::string month = monthKey(r);
    // First and last month follow the samples, whether or not they lie in the range.
    if (line.firstMonth.empty()) line.firstMonth = month;
    line.lastMonth = month;
    if (inRange(month, from, to)) line.points.push_back({percentWon(won, lost), month});
  }
  // The remainder test keeps a last record that the loop has already sampled from being added
  // twice.
  if (n > 0 && (n - 1) % step != 0 && !line.points.empty()) {
    const std::string month = monthKey(records.back());
    if (inRange(month, from, to)) line.points.push_back({percentWon(won, lost), month});
    line.lastMonth = month;
  }
  return line;
}

TProgressLine fnReadProgression(int maxPoints, int gameCode, const std::string& player, const std::string& from,
                                const std::string& to) {
  return gameCode < 0 ? fnReadTotalProgression(maxPoints, player, from, to)
                      : fnReadGameProgression(maxPoints, gameCode, player, from, to);
}

std::string fnProgressMonthLabel(const std::string& month) {
  static const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (month.size() != 6 || !fnIsAllDigits(month)) return {};
  const int m = fnStrToInt(month.substr(4, 2));
  if (m < 1 || m > 12) return {};
  return std::string(names[m - 1]) + " " + month.substr(2, 2);
}

std::vector<std::string> fnMonthsBetween(const std::string& first, const std::string& last) {
  std::vector<std::string> months;
  if (fnProgressMonthLabel(first).empty() || fnProgressMonthLabel(last).empty()) return months;
  int year = fnStrToInt(first.substr(0, 4));
  int month = fnStrToInt(first.substr(4, 2));
  // The keys rejected above could not be counted up. From "200311" to "200402" this gives four
  // keys, with the year carried after December; a first month later than the last gives none.
  for (std::string key = first; key <= last;) {
    months.push_back(key);
    if (++month > 12) {
      month = 1;
      ++year;
    }
    key = fnZeroPadInt(year, 4) + fnZeroPadInt(month, 2);
  }
  return months;
}

TProgressChart fnProgressChart(const TProgressLine& line) {
  TProgressChart chart;
  const int n = static_cast<int>(line.points.size());
  std::string lastShown;
  double highest = 0;
  for (int i = 0; i < n; ++i) {
    const TProgressPoint& point = line.points[static_cast<std::size_t>(i)];
    std::string label;
    if (i == 0 || i == n - 1 || i == n / 2) {
      const std::string month = fnProgressMonthLabel(point.month);
      // Compared with the last label shown, so three points within one month carry a single label.
      if (month != lastShown) label = lastShown = month;
    }
    chart.points.push_back({point.percent, label});
    highest = std::max(highest, point.percent);
    if (point.percent != 0) chart.fixedAxis = false;
  }
  if (n == 1) chart.points.push_back({line.points.front().percent, ""});
  chart.wholeNumbers = highest >= 10;
  return chart;
}
