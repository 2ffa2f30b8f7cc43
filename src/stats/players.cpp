/*
 * Carries a player's rename through the statistics files and the preferences, and zeroes or
 * removes statistics by game and player. A rename runs each file's bytes through a pure text edit,
 * gathers the results in one transaction and commits at the end, so an early return leaves it
 * uncommitted. A reset collects the outcome for each file in a report and goes on past most
 * failures. Both deal with games still waiting in journals first, since those would otherwise be
 * written later with the old name or the old counts.
 */
#include "stats/players.h"

#include <algorithm>
#include <filesystem>

#include "core/ascii_case.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/ini_file.h"
#include "core/line_file.h"
#include "core/text_utils.h"
#include "core/util_ini.h"
#include "stats/file_transaction.h"
#include "stats/game_end_journal.h"
#include "stats/game_end_journal_file.h"
#include "stats/game_stats.h"
#include "stats/hi_scores.h"
#include "stats/player_names.h"
#include "stats/progression.h"
#include "stats/stat_failures.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "stats/web_values.h"

namespace {

constexpr int kNameWidth = 30;
// Both columns count from 1, as fnRenameNameField expects: 82 means the name fills offsets 81 to
// 110 of a log line.
constexpr int kLogNameColumn = 82;
constexpr int kRowNameColumn = 39;

// Applies `change` to every line (without its line end) and puts the lines
// back with the ends they had.
template <typename Change>
std::string mapLines(const std::string& bytes, Change change) {
  // For "a\r\nb" the callback gets "a" and then "b", and the result keeps "\r\n" between them and
  // adds no end after "b". Empty input gives empty output without a call.
  std::string out;
  out.reserve(bytes.size());
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const bool hasEnd = end != std::string::npos;
    if (!hasEnd) end = bytes.size();
    std::size_t contentEnd = end;
    // The test against start keeps an empty line from looking at a byte before its own beginning.
    if (contentEnd > start && bytes[contentEnd - 1] == '\r') --contentEnd;
    out += change(bytes.substr(start, contentEnd - start));
    out += bytes.substr(contentEnd, (hasEnd ? end + 1 : end) - contentEnd);
    start = hasEnd ? end + 1 : end;
  }
  return out;
}

// Gives exactly 30 characters: "Ann" gets 27 spaces and a longer name is cut. Comparing whole
// padded fields keeps "Ann" from matching "Anna".
std::string fitName(const std::string& name) {
  return fnPadRightStr(fnRTrimStr(name), kNameWidth).substr(0, kNameWidth);
}

// The existing file of the data folder, or nothing.
std::optional<std::string> statFile(const char* name) { return fnFindFileCaseInsensitive(DataFolder, name); }

std::string zeroRecordKey(const std::string& player) { return fnRTrimStr(player).substr(0, kNameWidth); }

}  // namespace

std::vector<std::string> fnReadPlayerNames() {
  std::vector<std::string> names = fnCfgPlayerNames();
  // Being stable, the sort leaves names that differ only in letter case in their list order.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return fnAsciiLowerStr(a) < fnAsciiLowerStr(b); });
  return names;
}

std::string fnRenameStatKeys(const std::string& bytes, const std::string& oldName, const std::string& newName) {
  return mapLines(bytes, [&](const std::string& line) {
    const auto equals = line.find('=');
    if (equals == std::string::npos || line.empty() || line.front() == '[') return line;
    // The whole key must match, letter case included: renaming "Ann" changes "Ann=5" but neither
    // "Anna=5" nor "ann=5". Everything from the first equals sign on is kept.
    if (line.compare(0, equals, oldName) != 0 || equals != oldName.size()) return line;
    return newName + line.substr(equals);
  });
}

std::string fnRenameSectionHeaders(const std::string& bytes, const std::string& oldName, const std::string& newName) {
  const std::string oldHeader = "[" + oldName + "]";
  return mapLines(bytes, [&](const std::string& line) {
    // The closing bracket is part of the comparison, so "[Ann]" does not match "[Anna]". Text
    // after the bracket is carried over.
    if (line.compare(0, oldHeader.size(), oldHeader) != 0) return line;
    return "[" + newName + "]" + line.substr(oldHeader.size());
  });
}

std::string fnRenameNameField(const std::string& bytes, int column, const std::string& oldName,
                              const std::string& newName) {
  const std::string oldField = fitName(oldName);
  const std::string newField = fitName(newName);
  const std::size_t at = static_cast<std::size_t>(column - 1);
  return mapLines(bytes, [&](std::string line) {
    // The length is tested first because compare throws when the offset lies past the end of the
    // line. For column 82 a line needs at least 111 characters. Old and new field are equally
    // wide, so later columns do not move.
    if (line.size() >= at + kNameWidth && line.compare(at, kNameWidth, oldField) == 0)
      line.replace(at, kNameWidth, newField);
    return line;
  });
}

std::string fnRenamePreferences(const std::string& bytes, const std::string& oldName, const std::string& newName) {
  TIniDocument prefs(bytes);
  auto rename = [&](const std::string& section, const std::string& key) {
    // A key that does not exist is left absent rather than created by the rename.
    if (prefs.valueExists(section, key) && prefs.readString(section, key, "") == fnRTrimStr(oldName))
      prefs.writeString(section, key, newName);
  };
  for (int i = 1; i <= 20; ++i) rename("Users", "User" + fnZeroPadInt(i, 3));
  rename("Preference", "UserDefault");
  for (int i = 1; i <= 3; ++i) rename("Multi_Player_Mode", "Player_" + std::to_string(i));
  // Untouched preferences keep their bytes (a document writes CR LF throughout).
  const std::string renamed = prefs.bytes();
  // Both sides have been through a document, so a difference in line ends alone does not count as
  // a change.
  return renamed == TIniDocument(bytes).bytes() ? bytes : renamed;
}

TRenameResult fnRenameStatFiles(const std::string& oldName, const std::string& newName,
                                const std::function<void(int done)>& progress) {
  const std::string from = fnRTrimStr(oldName);
  const std::string to = fnRTrimStr(newName);
  TRenameResult result;
  // Names that differ only in trailing blanks count as the same: the result is ok, no file is
  // touched and progress is not called.
  if (from == to) return result;
  // Games still waiting are written first; those that still wait go on
  // under the new name, so that no game counts under both.
  fnFinishGameEnd();
  // Settings refused earlier may name the player too: on the disk first, or
  // they would bring the old name back.
  if (!fnWriteRefusedSettings()) return {false, fnCfgFilePath()};
  TFileTransaction change(DataFolder + kTransactionJournal);
  int done = 0;
  auto stage = [&](const std::optional<std::string>& path, const std::function<std::string(const std::string&)>& edit) {
    // After the first failure the later stages do nothing, so the result names the first file that
    // failed. A file that is not there is skipped and not counted as done.
    if (!result.ok || !path) return;
    std::string bytes;
    if (!fnReadFileBytes(*path, bytes)) {
      result = {false, *path};
      return;
    }
    const std::string changed = edit(bytes);
    // A file without the old name stays out of the transaction but still counts as progress.
    if (changed != bytes && !change.replace(*path, changed)) result = {false, change.failedPath()};
    if (progress) progress(++done);
  };
  stage(statFile(kStatFile), [&](const std::string& b) { return fnRenameStatKeys(b, from, to); });
  stage(statFile(kOverallFile), [&](const std::string& b) { return fnRenameSectionHeaders(b, from, to); });
  stage(statFile(kWebValuesFile), [&](const std::string& b) { return fnRenameSectionHeaders(b, from, to); });
  stage(statFile(kStatLogFile), [&](const std::string& b) { return fnRenameNameField(b, kLogNameColumn, from, to); });
  stage(statFile(kHiScoreFile), [&](const std::string& b) { return fnRenameNameField(b, kRowNameColumn, from, to); });
  stage(statFile(kSeriesScoreFile),
        [&](const std::string& b) { return fnRenameNameField(b, kRowNameColumn, from, to); });
  // The waiting journals hold log text, so their names sit in the same column as in the log.
  for (const std::string& journal : fnGameEndJournals())
    stage(journal, [&](const std::string& b) {
      return fnEditGameEndJournal(
          b, [&](const std::string& text) { return fnRenameNameField(text, kLogNameColumn, from, to); });
    });
  const std::string cfgPath = fnCfgFilePath();
  std::error_code error;
  if (std::filesystem::exists(cfgPath, error))
    stage(cfgPath, [&](const std::string& b) { return fnRenamePreferences(b, from, to); });
  if (!result.ok) return result;
  // Both names become part of a path here, so both must pass the check; otherwise the rename goes
  // on without the progression file.
  if (fnIsUsablePlayerName(from) && fnIsUsablePlayerName(to)) {
    const std::string oldProgress = DataFolder + fnStatPrgFileName(from);
    // A link into a folder that is away for now is renamed as it stands.
    if (std::filesystem::symlink_status(oldProgress, error).type() != std::filesystem::file_type::not_found)
      change.rename(oldProgress, DataFolder + fnStatPrgFileName(to));
  }
  if (!change.commit()) return {false, change.failedPath()};
  // The kept game ends and the current player's field change only after the commit, so a failed
  // commit leaves them with the old name, like the files.
  fnEditKeptGameEnds([&](const std::string& text) { return fnRenameNameField(text, kLogNameColumn, from, to); });
  if (fnCurrentPlayer() == from) fnWriteCfgField(m_PlayerName, to);
  return result;
}

std::string fnRenameFailureMessage(const TRenameResult& result) {
  return "The player could not be renamed: the file " + result.failedFile +
         " cannot be rewritten.\rEvery file keeps the old name.";
}

bool fnLogLineInScope(const std::string& line, const TStatScope& scope) {
  if (scope.allGames && scope.allPlayers) return true;
  TStatLogLine fields;
  // A line that cannot be parsed belongs to no narrower scope, so a reset of one game or one
  // player keeps it.
  if (!fnParseStatLogLine(line, fields)) return false;
  const bool gameMatches = scope.allGames || fields.gameCode == scope.gameCode;
  const bool playerMatches = scope.allPlayers || fields.player == fnRTrimStr(scope.player);
  return gameMatches && playerMatches;
}

TClearReport fnResetStatistics(const TStatScope& scope) {
  // A waiting game is written before the counts it changes are zeroed.
  fnSettleGameEndJournals(
      {{gwLog, gwGameStats, gwWebValues}, scope.allGames ? -1 : scope.gameCode, scope.allPlayers ? "" : scope.player});
  TClearReport report;
  const std::string player = zeroRecordKey(scope.player);
  const auto web = statFile(kWebValuesFile);
  const auto stat = statFile(kStatFile);
  // Without Stat.dat this whole step is skipped, web values included, but the log below is still
  // worked through.
  if (stat && scope.allGames && scope.allPlayers) {
    // Deleted, a file behind a link that is away is gone with the link.
    for (const auto& file : {stat, web})
      if (file) report.cleared(*file, fnDelFile(*file));
    fnEnsureStatFiles();
  } else if (stat && report.reachable(*stat)) {
    const std::string path = *stat;
    // Checked once, before the zeroing: web values that cannot be reached are left alone while the
    // game statistics are still zeroed. A web file that does not exist does not count as
    // unreachable.
    const bool webReached = !web || report.reachable(*web);
    auto zero = [&](const std::string& section, const std::string& key) {
      report.cleared(path,
                     fnGuardStatWrite(path, [&] { return fnStoreStatValue(path, section, key, kZeroStatRecord); }));
      if (!webReached) return;
      // The section name is the game code padded to four digits, so "0007" is turned back into 7
      // here.
      fnUpdateInternetGameValues(fnStrToIntDef(section, -1), key, false, true);
      if (web) report.cleared(*web, true);
    };
    if (scope.allGames) {
      // The version section is not a game and must keep its values.
      for (const std::string& section : fnReadIniSections(path))
        if (fnAsciiLowerStr(section) != "version") zero(section, player);
    } else if (scope.allPlayers) {
      const std::string section = fnZeroPadInt(scope.gameCode, 4);
      // The players are taken from the file's own keys, not from the preferences, so names no
      // longer on the player list are zeroed too.
      for (const std::string& key : fnReadIniSectionKeys(path, section)) zero(section, key);
    } else {
      zero(fnZeroPadInt(scope.gameCode, 4), player);
    }
  }
  if (const auto log = statFile(kStatLogFile)) {
    if (scope.allGames && scope.allPlayers) {
      report.cleared(*log, fnDelFile(*log));
      return report;
    }
    std::vector<std::string> lines;
    if (!report.reachable(*log)) return report;
    // Leaving here after a failed read matters: going on would write the log back from lines that
    // were not fully read.
    if (!report.cleared(*log, fnReadLineFile(*log, lines))) return report;
    std::erase_if(lines, [&](const std::string& line) { return fnLogLineInScope(line, scope); });
    report.cleared(*log, fnWriteLineFileAtomic(*log, lines));
  }
  return report;
}

TClearReport fnClearAllValues() {
  // Settles progression and hi-scores as well, because the call inside fnResetStatistics covers
  // only the log, the game statistics and the web values.
  fnSettleGameEndJournals({{gwLog, gwProgression, gwGameStats, gwWebValues, gwHiScores}, -1, ""});
  TClearReport report = fnResetStatistics({-1, "", true, true});
  fnClearSessionCounters();
  // The reports are added up without stopping, so a file that fails in one step does not keep the
  // later ones from being cleared.
  report.add(fnClearScores(-1, "", true, true, "01"));
  report.add(fnClearSeriesScores());
  report.add(fnDeleteProgressFiles());
  return report;
}

TClearReport fnDeletePlayerStatistics(const std::string& player) {
  // Waiting games are written first so that the reset below zeroes them too. Journals of the
  // player that still remain are then dropped, or they could bring results back after the reset.
  fnFinishGameEnd();
  fnDropGameEndJournalsOf(fnRTrimStr(player));
  // The two flags are all players, then all games: this one player in every game.
  return fnResetStatistics({-1, player, false, true});
}
