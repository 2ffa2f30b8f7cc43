/*
 * Keeps the hi-score tables of games and series as rows of an ini file, one section per code and
 * one group of keys per scoring kind. A result enters through fnRecordHiScore, which reads the
 * rows, fills an empty table with defaults, inserts the new row and passes the list to
 * fnWriteHiScoreRows. Removal edits the same kind of list and also lowers the overall score.
 * Clearing everything writes a new file with a Cleared=Y mark, which for games stops later default
 * rows. Reachability is tested before rows are changed, since the reader returns blank rows for a
 * file it cannot open.
 */
#include "stats/hi_scores.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/messages.h"
#include "core/sealed_lines.h"
#include "core/session_ending.h"
#include "core/text_utils.h"
#include "core/util_ini.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_loader.h"
#include "stats/game_end_journal.h"
#include "stats/overall_score.h"
#include "stats/series_store.h"
#include "stats/stat_damage.h"
#include "stats/stat_failures.h"
#include "stats/stat_file_reach.h"
#include "stats/stat_files.h"
#include "stats/stat_gates.h"
#include "stats/stat_time.h"

// Both callbacks start empty, so fnRecordHiScore tests them before a call; without a window the
// place is still stored and returned.
THiScoreWindows HiScoreWindows;

namespace {

const char* tableFile(bool isGame) { return isGame ? kHiScoreFile : kSeriesScoreFile; }

// Code 12 becomes section "0012"; fnClearScores relies on this four-digit form to tell tables from
// the file's other sections.
std::string sectionOf(int code) { return fnZeroPadInt(code, 4); }

std::vector<std::string> tableKeys(const std::string& prefix) {
  std::vector<std::string> keys;
  for (int row = 1; row <= kHiScoreRows; ++row) keys.push_back(fnHiScoreKey(prefix, row));
  return keys;
}

// The name stands in columns 33 to 62; a row of 32 characters or fewer gives an empty name.
std::string rowName(const std::string& row) { return fnRTrimStr(row.size() > 32 ? row.substr(32, 30) : ""); }

// Folds A to Z only; other bytes, such as those of accented letters, must match exactly.
std::string lowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Rule parameters 52 and 386 of a game; a custom game answers for its base game.
std::vector<int> scoreParams(int code) {
  int base = code;
  if (code >= kFirstCustomCode) {
    std::string ruleLine;
    MainGame.CustomBaseGame(code, base, ruleLine);
  }
  // fnMakeDefaultHiScores takes the two values by index, so their order here counts.
  return fnReadGameParams(base, {52, 386});
}

// A file that cannot be opened counts as unmarked, because the answer is preset to "N".
std::string clearedMark(const std::string& path) {
  std::string cleared = "N";
  try {
    fnReadIniValue(nullptr, path, "Clear scores", "Cleared", "N", cleared);
  } catch (const TOpenError&) {
  }
  return cleared;
}

// Rows that cannot be read, or rows after a first one that is gone.
bool damagedTable(const std::vector<std::string>& rows) {
  // Rows are stored best first, so an empty row 1 above a filled row 5 means damage. A wholly
  // empty table is not damaged, and a gap further down is not looked for.
  const bool gap =
      !rows.empty() && fnIsEmptyHiScoreRow(rows[0]) &&
      std::any_of(rows.begin(), rows.end(), [](const std::string& row) { return !fnIsEmptyHiScoreRow(row); });
  return gap || std::any_of(rows.begin(), rows.end(), fnIsDamagedHiScoreRow);
}

// Shared by both full clears and the upgrade; a file begun with it is not taken for an older
// version, as "0300" < "0300" is false.
const std::string kVersionHeader = "[Version]\r\nVersion=0300\r\n";

}  // namespace

std::string fnHiScoreKey(const std::string& prefix, int row) { return prefix + "-" + fnZeroPadInt(row, 2); }

std::vector<std::string> fnReadHiScoreRows(bool isGame, int code, const std::string& prefix) {
  std::vector<std::string> rows;
  try {
    // Twenty empty defaults keep the list at full length, so callers can use rows[0] untested; the
    // catch below keeps the same promise.
    fnReadIniKeys(fnStatPath(tableFile(isGame)), sectionOf(code), tableKeys(prefix),
                  std::vector<std::string>(kHiScoreRows), rows);
  } catch (const TOpenError&) {
    rows.assign(kHiScoreRows, std::string());
  }
  return rows;
}

// Prepares all twenty values first, then works inside the guard: a missing section is appended
// whole, an existing one is read, patched in memory and rewritten.
bool fnWriteHiScoreRows(bool isGame, int code, const std::string& prefix, const std::vector<std::string>& rows) {
  const std::string path = fnStatPath(tableFile(isGame));
  std::vector<std::string> values;
  // A shorter list is filled up with fitted empty rows, and entries past row 20 are left out.
  for (int i = 0; i < kHiScoreRows; ++i)
    values.push_back(fnFitHiScoreRow(i < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(i)] : ""));
  // The copy must be made before the guarded write, while the damaged rows are still in the file.
  if (damagedTable(fnReadHiScoreRows(isGame, code, prefix))) fnKeepDamagedCopy(path);
  return fnGuardStatWrite(path, [&] {
    fnCreateEmptyFile(path);
    const auto sections = fnReadIniSections(path);
    if (std::find(sections.begin(), sections.end(), sectionOf(code)) == sections.end())
      return fnAppendIniSection(nullptr, path, sectionOf(code), tableKeys(prefix), values);
    // The rows of the game's other scoring kinds stay as they are, byte for byte.
    std::vector<std::string> keys = fnReadIniSectionKeys(path, sectionOf(code));
    std::erase(keys, std::string());
    std::vector<std::string> kept;
    fnReadIniKeys(path, sectionOf(code), keys, std::vector<std::string>(keys.size()), kept);
    const std::vector<std::string> table = tableKeys(prefix);
    // With prefix "02" and a section holding 01-01 to 01-20 and then 02-01 to 02-20, entries 20 to
    // 39 of kept are replaced and none is added. A missing key goes to the end of both lists,
    // which are paired by position and must stay equally long.
    for (std::size_t i = 0; i < table.size(); ++i) {
      const auto at = std::find(keys.begin(), keys.end(), table[i]);
      if (at != keys.end()) {
        kept[static_cast<std::size_t>(at - keys.begin())] = values[i];
      } else {
        keys.push_back(table[i]);
        kept.push_back(values[i]);
      }
    }
    return fnRewriteIniSection(nullptr, path, sectionOf(code), keys, kept);
  });
}

bool fnMakeDefaultHiScores(const std::string& firstRow, std::vector<std::string>& rows, int code) {
  // Each false return leaves rows untouched. Callers pass rows[0] as firstRow, so firstRow must
  // not be read once rows has been assigned below.
  if (!fnIsEmptyHiScoreRow(firstRow)) return false;
  if (clearedMark(fnStatPath(kHiScoreFile)) == "Y" || !fnStatisticsGateOpen()) return false;
  const std::vector<int> params = scoreParams(code);
  const TStatMoment now = fnStatMoment(TStateClock::now());
  rows = fnDefaultHiScoreRows(params[0], params[1], now.date, now.timeOfDay);
  return true;
}

std::vector<std::string> fnLoadHiScores(bool isGame, int code, const std::string& prefix) {
  fnEnsureStatFilesToRead();
  std::vector<std::string> rows = fnReadHiScoreRows(isGame, code, prefix);
  // A table there that cannot be read is no empty one to fill with defaults.
  if (fnStatFileUnreachable(fnStatPath(tableFile(isGame)))) return rows;
  // With m_bDisableStatistics at 1 the defaults are still made and returned, but not stored.
  if (isGame && fnMakeDefaultHiScores(rows[0], rows, code) && MainGame.m_bDisableStatistics != 1)
    fnWriteHiScoreRows(isGame, code, prefix, rows);
  if (!isGame) fnMakeDefaultSeriesHiScores(rows[0], rows, code);
  return rows;
}

THiScoreEntry fnHiScoreEntryOf(const THiScoreResult& result) {
  THiScoreEntry entry;
  entry.score = result.score;
  entry.seconds = result.seconds;
  entry.date = result.date;
  entry.timeOfDay = result.timeOfDay;
  entry.player = result.player;
  // One field serves two purposes: the deal number of a game, or maxReached as Y or N for a
  // series.
  entry.deal = result.isGame ? result.deal : (result.maxReached ? "Y" : "N");
  entry.won = result.won;
  return entry;
}

// Stores the table first, then updates the overall score, then opens the window, so that the
// window finds the new row in place.
int fnRecordHiScore(const THiScoreResult& result) {
  fnEnsureStatFiles();
  if (!fnStatisticsGateOpen()) return -1;
  // A table there that cannot be read is no empty one: no place is made in it.
  const std::string table = fnStatPath(tableFile(result.isGame));
  if (fnStatFileUnreachable(table)) {
    fnReportStatFailure(table);
    return -1;
  }
  std::vector<std::string> rows = fnReadHiScoreRows(result.isGame, result.code, result.prefix);
  const THiScoreEntry entry = fnHiScoreEntryOf(result);
  // Default rows made here set changed, so they are written even when the result itself earns no
  // place.
  bool changed = result.isGame ? fnMakeDefaultHiScores(rows[0], rows, result.code)
                               : fnMakeDefaultSeriesHiScores(rows[0], rows, result.code);
  // Sought after the defaults are in, so the first result of a table has to compete with them.
  int place = fnHiScorePlace(rows, result.score, result.seconds);
  if (place >= 0) {
    // Place 4 becomes row 5, the rows below move down by one, and the former row 20 drops out at
    // the resize.
    rows.insert(rows.begin() + place, fnFormatHiScoreRow(entry));
    rows.resize(kHiScoreRows);
    changed = true;
  }
  // A row that could not be written is not in the table the window shows.
  if (changed && !fnWriteHiScoreRows(result.isGame, result.code, result.prefix, rows)) place = -1;
  // Runs for a game with or without a place; fnUpdateOverallScore makes its own gate and
  // improvement tests.
  if (result.isGame) fnUpdateOverallScore(result.code, result.player, result.score, result.seconds, false);
  if (place >= 0 && result.isGame && fnReadCfgField(m_ConfirmEnterHiScores) != "N" && HiScoreWindows.showHiScores) {
    const std::string message =
        "Congratulations! Your score has made the \"" + fnRTrimStr(fnReadCfgField(m_GameName)) + "\" Hi-Scores list!";
    if (fnSessionEnding()) fnTellUnattended("Hi-Scores", message);
    else HiScoreWindows.showHiScores(0, place, message, -1);
  }
  if (place >= 0 && !result.isGame && fnReadCfgField(m_ConfirmEnterHiScores) != "N" &&
      HiScoreWindows.showSeriesHiScores) {
    const std::string message =
        "Your score has made the \"" + fnGetSeriesName(result.code) + "\" Series Hi-Scores list!";
    if (fnSessionEnding()) fnTellUnattended("Series Hi-Scores", message);
    else HiScoreWindows.showSeriesHiScores(false, place, message, -1);
  }
  return place;
}

// Chains one checksum over the players' rows; a table of only default or empty rows keeps the
// start value and gives "00000000".
std::string fnHiScoreTableMark(int code, const std::string& prefix) {
  const std::vector<std::string>& defaults = fnDefaultHiScoreNames();
  std::uint32_t crc = 0;
  for (const std::string& row : fnReadHiScoreRows(true, code, prefix)) {
    // A default row has "* " before a name from the default list. Both must fit, so a player whose
    // name merely starts with a star still counts.
    const std::string name = rowName(row);
    if (fnIsEmptyHiScoreRow(row) ||
        (name.rfind("* ", 0) == 0 && std::ranges::find(defaults, name.substr(2)) != defaults.end()))
      continue;
    // The line end keeps neighbouring rows apart, and passing the previous value on makes the row
    // order count.
    crc = fnCrc32(row + "\n", crc);
  }
  char text[9];
  std::snprintf(text, sizeof text, "%08x", crc);
  return text;
}

TClearReport fnClearGameHiScores(int code, const std::string& prefix) {
  TClearReport report;
  const std::string path = fnStatPath(kHiScoreFile);
  // Built in the form the writer stores, so the comparison below can tell that nothing needs
  // writing.
  const std::vector<std::string> empty(kHiScoreRows, fnFitHiScoreRow(fnEmptyHiScoreRow()));
  // An empty table stays as it is written.
  if (report.reachable(path) && fnReadHiScoreRows(true, code, prefix) != empty)
    report.cleared(path, fnWriteHiScoreRows(true, code, prefix, empty));
  return report;
}

TClearReport fnRemovePlayerHiScores(int code, const std::string& player, const std::string& prefix, bool all) {
  fnEnsureStatFiles();
  TClearReport report;
  // Rows that cannot be read are no empty table: nothing is taken for removed.
  if (!report.reachable(fnStatPath(kHiScoreFile))) return report;
  // Read once before the loop. Players with a total of 0 are not listed, so their rows go without
  // an overall update.
  const TOverallScores overall = fnReadOverallScores();
  std::vector<std::string> rows = fnReadHiScoreRows(true, code, prefix);
  bool content = false;
  bool removed = false;
  for (std::size_t i = 0; i < rows.size();) {
    // Unless some row has text in its first 30 columns, the table is not written back.
    if (!fnTrimStr(rows[i].substr(0, std::min<std::size_t>(30, rows[i].size()))).empty()) content = true;
    const std::string name = rowName(rows[i]);
    if (!(all || name == player)) {
      ++i;
      continue;
    }
    for (const TOverallPlayer& listed : overall.players)
      if (lowerAscii(fnRTrimStr(listed.name)) == lowerAscii(name)) {
        // Score 0 with remove takes out the player's best of this game: a best of 500 in a total
        // of 1200 leaves 700. A second row of the same player then finds a best of 0 and lowers
        // nothing more.
        fnUpdateOverallScore(code, listed.name, 0, 0, true);
        break;
      }
    // The index stays, because the next row has moved into this position.
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
    removed = true;
  }
  if (!content || !removed) return report;
  // An overall score that cannot be read keeps the removed rows' scores.
  report.reachable(fnStatPath(kOverallFile));
  rows.resize(kHiScoreRows, fnEmptyHiScoreRow());
  report.cleared(fnStatPath(kHiScoreFile), fnWriteHiScoreRows(true, code, prefix, rows));
  return report;
}

TClearReport fnClearScores(int code, const std::string& player, bool allPlayers, bool allGames,
                           const std::string& prefix) {
  // Here -1 stands for all games and the empty text for all players. The call precedes the file
  // lookup, so it is made even without a table file.
  fnSettleGameEndJournals({{gwHiScores}, allGames ? -1 : code, allPlayers ? "" : player});
  TClearReport report;
  const auto path = fnFindFileCaseInsensitive(DataFolder, kHiScoreFile);
  if (!path) return report;
  if (allGames && allPlayers) {
    // One replacement drops all tables together, and the mark keeps fnMakeDefaultHiScores from
    // filling them again.
    report.cleared(*path, fnGuardStatWrite(*path, [&] {
      return fnWriteFileAtomic(*path, kVersionHeader + "\r\n[Clear scores]\r\nCleared=Y\r\n");
    }));
    const std::string overall = fnStatPath(kOverallFile);
    std::error_code error;
    // The link itself is examined, so a link whose target is gone still counts as present and is
    // deleted.
    if (std::filesystem::exists(std::filesystem::symlink_status(overall, error)))
      report.cleared(overall, fnDelFile(overall));
    fnEnsureStatFiles();
    return report;
  }
  if (!allGames) return fnRemovePlayerHiScores(code, player, prefix, allPlayers);
  if (!report.reachable(*path)) return report;
  // Every table of the file: the catalogue's games and the custom games.
  for (const std::string& section : fnReadIniSections(*path))
    if (section.size() == 4 && fnIsAllDigits(section))
      report.add(fnRemovePlayerHiScores(fnStrToInt(section), player, prefix, false));
  return report;
}

// Replaces the whole file at once. The overall score is left alone, since fnRecordHiScore enters
// only games there.
TClearReport fnClearSeriesScores() {
  TClearReport report;
  const std::string path = fnStatPath(kSeriesScoreFile);
  report.cleared(path, fnGuardStatWrite(path, [&] {
                   return fnWriteFileAtomic(path, kVersionHeader + "\r\n[Clear scores]\r\nCleared=Y\r\n");
                 }));
  return report;
}

bool fnUpgradeStatScrFile() {
  const auto path = fnFindFileCaseInsensitive(DataFolder, kHiScoreFile);
  if (!path) return false;
  // A file zero-filled by a crash is no older version: it starts again, its
  // copy kept as it was.
  fnRestartUnreadableStatFile(*path, kVersionHeader);
  bool converted = false;
  // A file without a version value counts as 0000 and is converted; texts of four digits compare
  // in the order of their numbers.
  std::string version = "0000";
  try {
    fnReadIniValue(nullptr, *path, "Version", "Version", "0000", version);
  } catch (const TOpenError&) {
    return false;
  }
  std::string old;
  if (version < "0300" && fnReadFileBytes(*path, old)) {
    std::string bytes = kVersionHeader + "\r\n";
    std::size_t from = 0;
    while (from < old.size()) {
      auto end = old.find('\n', from);
      // A last line without a line end is taken too; from then lies past the end and the loop
      // stops.
      if (end == std::string::npos) end = old.size();
      std::string line = old.substr(from, end - from);
      from = end + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind("[Version]", 0) == 0 || line.rfind("Version=", 0) == 0) continue;
      // Row lines start with the 0 of their key. One of 70 characters gets 19 blanks and " x", 91
      // in all: 6 for "01-01=" and 85 for the row.
      if (line.rfind("0", 0) == 0) line = fnPadRightStr(line, 89) + " x";
      bytes += line + "\r\n";
    }
    // The complete new file takes the old one's place; the old one is never deleted first.
    converted = fnWriteFileAtomic(*path, bytes);
    if (!converted) fnShowInfoMsg("Error creating temp file.");
  }
  // Independent of the conversion: a stored S becomes Y even when the version was current, and the
  // return value does not tell of it.
  for (const char* key : {"Cards_Animate", "ConfirmQuit"})
    if (fnCfgReadString("Preference", key, "") == "S") fnCfgWriteString("Preference", key, "Y");
  return converted;
}
