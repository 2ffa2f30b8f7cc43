#include "stats/hi_score_rows.h"

#include "core/text_utils.h"
#include "stats/stat_damage.h"

namespace {

constexpr long long kEmptyScore = -999999;
constexpr long long kEmptySeconds = 999999;

bool blank(const std::string& text) { return fnTrimStr(text).empty(); }

std::string field(const std::string& row, int column, int width) {
  const auto from = static_cast<std::size_t>(column - 1);
  return from < row.size() ? row.substr(from, static_cast<std::size_t>(width)) : std::string();
}

}  // namespace

std::string fnFormatHiScoreRow(const THiScoreEntry& e) {
  return fnFitHiScoreRow(fnZeroPadInt(e.score, 6) + " " + fnZeroPadInt(e.seconds, 6) + " " + fnPadRightStr(e.date, 8) +
                         " " + fnPadRightStr(e.timeOfDay, 8) + " " + fnPadRightStr(e.player, 30) + " " +
                         fnPadRightStr(e.deal, 15) + " " + (e.won ? "Won " : "Lost"));
}

std::string fnEmptyHiScoreRow() { return fnSpaces(84) + "x"; }

std::string fnFitHiScoreRow(const std::string& row) { return fnPadRightStr(row, 83) + " x"; }

bool fnIsEmptyHiScoreRow(const std::string& row) { return blank(field(row, 1, 6)); }

bool fnIsDamagedHiScoreRow(const std::string& row) {
  if (fnIsEmptyHiScoreRow(row)) return false;
  long long number = 0;
  const std::string seconds = field(row, 8, 6);
  return !fnReadWholeNumber(field(row, 1, 6), number) || (!blank(seconds) && !fnReadWholeNumber(seconds, number));
}

std::vector<THiScoreKey> fnHiScoreKeys(const std::vector<std::string>& rows) {
  std::vector<THiScoreKey> keys;
  THiScoreKey before;
  for (const std::string& row : rows) {
    THiScoreKey key;
    if (fnIsEmptyHiScoreRow(row)) {
      key = {kEmptyScore, kEmptySeconds};
    } else {
      if (!fnReadWholeNumber(field(row, 1, 6), key.score)) key.score = before.score;
      const std::string seconds = field(row, 8, 6);
      if (blank(seconds)) key.seconds = kEmptySeconds;
      else if (!fnReadWholeNumber(seconds, key.seconds)) key.seconds = before.seconds;
    }
    keys.push_back(key);
    before = key;
  }
  return keys;
}

int fnHiScorePlace(const std::vector<std::string>& rows, long long score, long long seconds) {
  const auto keys = fnHiScoreKeys(rows);
  for (std::size_t i = 0; i < keys.size() && i < static_cast<std::size_t>(kHiScoreRows); ++i)
    if (keys[i].score < score || (keys[i].score == score && keys[i].seconds > seconds)) return static_cast<int>(i);
  return -1;
}

const std::vector<std::string>& fnDefaultHiScoreNames() {
  static const std::vector<std::string> names = {"Alma", "Bruno", "Cora",  "Dario", "Edith", "Felix", "Greta",
                                                 "Hugo", "Ida",   "Jonas", "Klara", "Leon",  "Mira",  "Nils",
                                                 "Olga", "Pavel", "Rosa",  "Sven",  "Tilda", "Viktor"};
  return names;
}

std::vector<std::string> fnDefaultHiScoreRows(int maximumScore, int cards, const std::string& date,
                                              const std::string& timeOfDay) {
  int d = 52;
  int c = cards;
  // The catalogue leaves the parameter 0 for a game without a maximum of its own.
  if (maximumScore > 0) {
    c = 52;
    if (maximumScore <= 91) d = maximumScore / 2;
  }
  int step = c == 52 ? -3 : -6;
  if (d < 30) step = -2;
  std::vector<std::string> rows;
  int score = c * d / 52;
  for (int row = 1; row <= kHiScoreRows; ++row) {
    if (row > 1) score += row <= 13 ? step : step + 1;
    if (score < 1) score = 1;
    THiScoreEntry entry;
    entry.score = score;
    entry.seconds = 5LL * score;
    entry.date = date;
    entry.timeOfDay = timeOfDay;
    entry.player = "* " + fnDefaultHiScoreNames()[static_cast<std::size_t>(row - 1)];
    entry.deal = std::string(15, '0');
    entry.won = true;
    rows.push_back(fnFormatHiScoreRow(entry));
  }
  return rows;
}
