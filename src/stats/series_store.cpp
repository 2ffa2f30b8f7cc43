/*
 * Looks up, lists, saves and deletes series, joining a compiled-in table with the records of a
 * line file, and builds default hi-score rows. Nothing is cached: a lookup of the player's series
 * reads the whole file into a vector of lines, and a change edits that vector and writes all of it
 * back. Records are found by stepping through the vector from index 1, so the header must stay at
 * index 0 and each record must keep its full length.
 */
#include "stats/series_store.h"

#include <algorithm>
#include <ctime>

#include "core/ascii_case.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "core/text_utils.h"
#include "core/util_ini.h"
#include "engine/board/main_game.h"
#include "stats/hi_score_rows.h"
#include "stats/stat_files.h"
#include "stats/stat_gates.h"
#include "stats/stat_time.h"

namespace {

// The codes stand in one string, three digits each, in playing order: "087129105106" is four
// games, 087 first and 106 last.
struct TBuiltInSeries {
  int id;
  const char* name;
  const char* games;
};
// Each list holds games of ours of the kind its name promises.
constexpr TBuiltInSeries kBuiltIn[] = {
    {1, "Adding games", "087129105106"},        {2, "Memory games", "090094095128156"},
    {3, "World Tour", "066055080006039041"},    {4, "Napoleon's games", "048014184011"},
    {5, "Klondike variations", "000001019020"}, {6, "Freecell variations", "002003091"},
    {7, "Canfield variations", "049052147092"}, {8, "Ancient games", "064068085086049000"},
    {9, "For Children", "019021029032066"},
};

constexpr int kRecordLines = 10;
constexpr const char* kSeriesHeader = "[R-0530]";

// A missing file gives an empty vector, without even a header at index 0; fnSaveUserSeries tests
// for that before it adds a record.
std::vector<std::string> userLines() {
  std::vector<std::string> lines;
  if (const auto path = fnFindFileCaseInsensitive(DataFolder, kSeriesFile)) fnReadLineFile(*path, lines);
  return lines;
}

// Index of the record's first line, or -1.
int recordOf(const std::vector<std::string>& lines, int id) {
  const std::string key = fnZeroPadInt(id, 4);
  for (std::size_t at = 1; at < lines.size(); at += kRecordLines)
    if (lines[at].compare(0, 4, key) == 0 && lines[at].size() >= 4) return static_cast<int>(at);
  return -1;
}

int nextFreeId(const std::vector<std::string>& lines) {
  std::vector<bool> taken(kLastUserSeries - kFirstUserSeries + 1, false);
  for (std::size_t at = 1; at < lines.size(); at += kRecordLines) {
    const int id = fnStrToIntDef(lines[at].substr(0, 4), 0);
    // An id outside the range, or the 0 that unreadable digits give, would index outside the
    // vector, so it takes no slot.
    if (id >= kFirstUserSeries && id <= kLastUserSeries) taken[static_cast<std::size_t>(id - kFirstUserSeries)] = true;
  }
  const auto free = std::find(taken.begin(), taken.end(), false);
  // With 5000 and 5001 taken the first false slot is 2, giving 5002. With none free the search
  // ends 5000 slots on and gives 10000, which a caller must check against kLastUserSeries.
  return kFirstUserSeries + static_cast<int>(free - taken.begin());
}

bool saveLines(const std::vector<std::string>& lines) { return fnWriteLineFileAtomic(fnStatPath(kSeriesFile), lines); }

}  // namespace

std::vector<std::string> fnGetSeriesGames(int id) {
  std::vector<std::string> games;
  std::string codes;
  int width = 3;
  for (const TBuiltInSeries& series : kBuiltIn)
    if (series.id == id) codes = series.games;
  if (id >= kFirstUserSeries) {
    const std::vector<std::string> lines = userLines();
    const int at = recordOf(lines, id);
    if (at >= 0 && at + 2 < static_cast<int>(lines.size())) codes = lines[static_cast<std::size_t>(at + 2)];
    width = 4;
  }
  // A remainder shorter than one code is dropped: with width 4, "0012003407" gives 0012 and 0034.
  for (std::size_t at = 0; at + static_cast<std::size_t>(width) <= codes.size(); at += static_cast<std::size_t>(width))
    games.push_back(codes.substr(at, static_cast<std::size_t>(width)));
  return games;
}

std::string fnGetSeriesName(int id) {
  for (const TBuiltInSeries& series : kBuiltIn)
    if (series.id == id) return series.name;
  if (id < kFirstUserSeries) return {};
  const std::vector<std::string> lines = userLines();
  const int at = recordOf(lines, id);
  return at < 0 ? std::string() : fnRTrimStr(lines[static_cast<std::size_t>(at)].substr(4, kSeriesNameWidth));
}

const std::vector<int>& fnBuiltInSeriesOrder() {
  static const std::vector<int> order = {1, 8, 7, 9, 6, 5, 4, 2, 3};
  return order;
}

int fnNextFreeSeriesId() { return nextFreeId(userLines()); }

std::vector<TUserSeries> fnListUserSeries() {
  const std::vector<std::string> lines = userLines();
  std::vector<std::pair<std::string, TUserSeries>> keyed;
  for (std::size_t at = 1; at < lines.size(); at += kRecordLines) {
    const std::string& line = lines[at];
    const std::string name = line.size() > 4 ? line.substr(4, kSeriesNameWidth) : "";
    const int id = fnStrToIntDef(line.substr(0, 4), 0);
    // The name is padded before the id is appended, so the ids line up in the same column and
    // decide only between names that are equal but for case.
    keyed.push_back(
        {fnAsciiLowerStr(fnPadRightStr(name, kSeriesNameWidth)) + fnZeroPadInt(id, 4), {id, fnRTrimStr(name)}});
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TUserSeries> series;
  for (auto& entry : keyed) series.push_back(entry.second);
  return series;
}

void fnDeleteUserSeries(int id) {
  std::vector<std::string> lines = userLines();
  // Without a file there is nothing to delete, and going on would create one.
  if (lines.empty() && !fnFindFileCaseInsensitive(DataFolder, kSeriesFile)) return;
  const int at = recordOf(lines, id);
  if (at >= 0) {
    const auto first = lines.begin() + at;
    // The last record may have fewer than ten lines left, so the erase stops at the end of the
    // vector.
    lines.erase(first, first + std::min<int>(kRecordLines, static_cast<int>(lines.size()) - at));
  }
  saveLines(lines);
}

TSavedSeries fnSaveUserSeries(int id, const std::string& name, const std::vector<int>& gameCodes) {
  TSavedSeries result;
  result.id = id;
  const std::string trimmed = fnTrimStr(name);
  if (trimmed.empty()) {
    result.message = "Please enter at least 1 character.";
    return result;
  }
  if (gameCodes.empty()) {
    result.message = "You haven't selected any game.";
    return result;
  }
  if (static_cast<int>(trimmed.size()) > kSeriesNameWidth) {
    result.message = "A Series name holds at most 50 characters.";
    return result;
  }
  if (static_cast<int>(gameCodes.size()) > kMaxSeriesGames) {
    result.message = "A Series holds at most 999 games.";
    return result;
  }
  // The series' own id is passed over, so it can be saved again under its present name or with
  // other letter case.
  for (const TUserSeries& other : fnListUserSeries())
    if (other.id != id && fnSameText(other.name, trimmed)) {
      result.message = "This Series name already exists.";
      return result;
    }
  std::vector<std::string> lines = userLines();
  if (lines.empty()) lines.push_back(kSeriesHeader);
  int at = id >= kFirstUserSeries ? recordOf(lines, id) : -1;
  // Covers a new series and also an id whose record is not in the file; both get the smallest free
  // id, returned in result.id.
  if (at < 0) {
    result.id = nextFreeId(lines);
    if (result.id > kLastUserSeries) {
      result.message = "No more Series can be added: every number from 5000 to 9999 is in use.";
      return result;
    }
    at = static_cast<int>(lines.size());
    // Ten empty lines are added at once. Only the id line and the codes line get text below; the
    // others are there to keep the stride for the next record.
    lines.resize(lines.size() + kRecordLines);
  }
  std::string codes;
  for (int code : gameCodes) codes += fnZeroPadInt(code, 4);
  lines[static_cast<std::size_t>(at)] = fnZeroPadInt(result.id, 4) + fnPadRightStr(trimmed, kSeriesNameWidth);
  lines[static_cast<std::size_t>(at + 1)].clear();
  lines[static_cast<std::size_t>(at + 2)] = codes;
  if (!saveLines(lines)) {
    result.message = "Write error on file: " + fnStatPath(kSeriesFile);
    return result;
  }
  result.ok = true;
  return result;
}

std::vector<std::string> fnDefaultSeriesHiScoreRows(int games, const std::string& date, const std::string& timeOfDay) {
  std::vector<std::string> rows;
  const std::vector<std::string>& names = fnDefaultHiScoreNames();
  long long score = 52LL * games;
  for (int row = 0; row < kHiScoreRows; ++row) {
    // Steps of 20 up to row 12, then of 5, never below 1. For 5 games row 0 has 260, row 12 has
    // 20, row 13 has 15, and from row 16 the score stays at 1.
    if (row > 0) score = std::max(1LL, score - (row < 13 ? 20 : 5));
    THiScoreEntry entry;
    entry.score = score;
    entry.seconds = score * 5;
    entry.date = date;
    entry.timeOfDay = timeOfDay;
    entry.player = "* " + names[static_cast<std::size_t>(row) % names.size()];
    entry.deal = std::string(15, '0');
    entry.won = true;
    rows.push_back(fnFormatHiScoreRow(entry));
  }
  return rows;
}

bool fnMakeDefaultSeriesHiScores(const std::string& firstRow, std::vector<std::string>& rows, int id) {
  if (!fnStatisticsGateOpen() || fnTrimStr(firstRow.substr(0, 6)) != "") return false;
  std::string cleared = "N";
  if (const auto path = fnFindFileCaseInsensitive(DataFolder, kSeriesScoreFile)) {
    try {
      fnReadIniValue(nullptr, *path, "Clear scores", "Cleared", "N", cleared);
    } catch (const TOpenError&) {
    }
  }
  // A missing file, or one that cannot be opened, leaves the answer at "N", so only a stored "Y"
  // keeps the defaults out.
  if (cleared == "Y") return false;
  const TStatMoment now = fnStatMoment(TStateClock::now());
  rows = fnDefaultSeriesHiScoreRows(static_cast<int>(fnGetSeriesGames(id).size()), now.date, now.timeOfDay);
  return true;
}
