#include "stats/game_stats.h"

#include <algorithm>
#include <array>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/durable_files.h"
#include "core/file_utils.h"
#include "core/text_utils.h"
#include "core/util_ini.h"
#include "stats/game_end_journal.h"
#include "stats/stat_damage.h"
#include "stats/stat_failures.h"
#include "stats/stat_file_reach.h"
#include "stats/stat_files.h"
#include "stats/stat_gates.h"

namespace {

struct TColumn {
  int start;  // 1-based
  int width;
};
constexpr std::array<TColumn, 7> kColumns = {{{1, 6}, {8, 6}, {15, 6}, {22, 6}, {29, 6}, {36, 6}, {43, 12}}};

std::string sectionOf(int gameCode) { return fnZeroPadInt(gameCode, 4); }

std::string keyOf(const std::string& player) { return fnRTrimStr(player).substr(0, 30); }

int sessionCounter(CfgField field) { return fnStrToIntDef(fnReadCfgField(field), 0); }

}  // namespace

std::string fnFormatStatRecord(const TStatRecord& r) {
  return fnZeroPadInt(r.won, 6) + " " + fnZeroPadInt(r.lost, 6) + " " + fnZeroPadInt(r.longestWinning, 6) + " " +
         fnZeroPadInt(r.longestLosing, 6) + " " + fnZeroPadInt(r.currentWinning, 6) + " " +
         fnZeroPadInt(r.currentLosing, 6) + " " + fnZeroPadInt(r.totalScore, 12) + " 000000000000";
}

namespace {
TStatRecord parseStatRecord(const std::string& value, bool* damaged) {
  std::array<long long, 7> numbers{};
  if (damaged) *damaged = false;
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    const auto [start, width] = kColumns[i];
    const std::size_t from = static_cast<std::size_t>(start - 1);
    // A field cut short is no number: its digits left may read as another.
    if (from + static_cast<std::size_t>(width) > value.size() ||
        !fnReadWholeNumber(value.substr(from, static_cast<std::size_t>(width)), numbers[i])) {
      numbers[i] = 0;
      if (damaged) *damaged = true;
      break;
    }
  }
  return {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6]};
}
}  // namespace

TStatRecord fnParseStatRecord(const std::string& value) { return parseStatRecord(value, nullptr); }

bool fnIsDamagedStatRecord(const std::string& value) {
  bool damaged = false;
  parseStatRecord(value, &damaged);
  return damaged;
}

TFileHandle fnOpenStatFile() {
  try {
    return TFileHandle::openForRead(fnStatPath(kStatFile));
  } catch (const TOpenError&) {
    return {};
  }
}

namespace {

TStatRecord recordIn(TFileHandle& handle, int gameCode, const std::string& player) {
  std::string value = kZeroStatRecord;
  if (handle.isOpen()) {
    try {
      fnReadIniValue(&handle, fnStatPath(kStatFile), sectionOf(gameCode), keyOf(player), kZeroStatRecord, value);
    } catch (const TOpenError&) {
    }
  }
  return fnParseStatRecord(value);
}

}  // namespace

TStatRecord fnStoredStatRecord(int gameCode, const std::string& player) {
  TFileHandle file = fnOpenStatFile();
  return recordIn(file, gameCode, player);
}

void fnCountGameInRecord(TStatRecord& r, bool won, long long score) {
  if (won) {
    ++r.won;
    ++r.currentWinning;
    r.currentLosing = 0;
  } else {
    ++r.lost;
    ++r.currentLosing;
    r.currentWinning = 0;
  }
  r.longestWinning = std::max(r.longestWinning, r.currentWinning);
  r.longestLosing = std::max(r.longestLosing, r.currentLosing);
  r.totalScore += score;
}

TGameStats fnReadGameStats(TFileHandle* handle, int gameCode, const std::string& player) {
  TGameStats stats;
  if (handle && handle->isOpen()) {
    stats.record = recordIn(*handle, gameCode, player);
  } else {
    fnEnsureStatFilesToRead();
    stats.record = fnStoredStatRecord(gameCode, player);
  }
  for (const std::string& line : fnKeptGamesFor(gwGameStats)) {
    TStatLogLine game;
    if (fnParseStatLogLine(line, game) && game.gameCode == gameCode && keyOf(game.player) == keyOf(player))
      fnCountGameInRecord(stats.record, game.won, fnStrToIntDef(game.score, 0));
  }
  const bool current =
      fnLTrimStr(player) == fnLTrimStr(fnCurrentPlayer()) && gameCode == fnStrToIntDef(fnReadCfgField(m_GameCode), -1);
  if (current) {
    stats.sessionWon = sessionCounter(m_SessionWon);
    stats.sessionLost = sessionCounter(m_SessionLost);
  }
  return stats;
}

bool fnStoreStatValue(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& value) {
  if (fnWriteIniValue(path, section, key, value)) return true;
  // A damaged value of another width: the section is rewritten whole.
  const std::vector<std::string> keys = fnReadIniSectionKeys(path, section);
  if (keys.empty()) return false;
  std::vector<std::string> values;
  fnReadIniKeys(path, section, keys, std::vector<std::string>(keys.size()), values);
  bool replaced = false;
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) {
      values[i] = value;
      replaced = true;
    }
  if (!replaced) return false;
  return fnRewriteIniSection(nullptr, path, section, keys, values);
}

void fnUpdateGameStats(bool won) {
  if (!fnStatisticsGateOpen()) return;
  fnEnsureStatFiles();
  const int gameCode = fnStrToIntDef(fnReadCfgField(m_GameCode), 0);
  const std::string player = fnCurrentPlayer();
  const std::string path = fnStatPath(kStatFile);
  // Another copy ending a game meanwhile would otherwise write over this one.
  const TFolderLock lock(DataFolder);
  std::string value = kZeroStatRecord;
  try {
    // A file there that cannot be read holds no zero record to count on.
    if (fnStatFileUnreachable(path)) throw TOpenError();
    fnReadIniValue(nullptr, path, sectionOf(gameCode), keyOf(player), kZeroStatRecord, value);
  } catch (const TOpenError&) {
    fnReportStatFailure(path);
    return;
  }
  if (fnIsDamagedStatRecord(value)) fnKeepDamagedCopy(path);
  TStatRecord r = fnParseStatRecord(value);
  fnCountGameInRecord(r, won, fnStrToIntDef(fnReadCfgField(m_Score), 0));
  const int sessionWon = sessionCounter(m_SessionWon) + (won ? 1 : 0);
  const int sessionLost = sessionCounter(m_SessionLost) + (won ? 0 : 1);
  fnGuardStatWrite(path,
                   [&] { return fnStoreStatValue(path, sectionOf(gameCode), keyOf(player), fnFormatStatRecord(r)); });
  fnWriteCfgField(m_SessionWon, fnZeroPadInt(sessionWon, 4));
  fnWriteCfgField(m_SessionLost, fnZeroPadInt(sessionLost, 4));
}

TPlayedStatus fnPlayedStatusOf(const TGameStats& stats) {
  const auto& r = stats.record;
  const long long w = stats.sessionWon + r.won + r.longestWinning + r.currentWinning;
  const long long l = stats.sessionLost + r.lost + r.longestLosing + r.currentLosing;
  if (w == 0 && l == 0) return TPlayedStatus::NotPlayed;
  return w > 0 ? TPlayedStatus::Won : TPlayedStatus::Lost;
}

TPlayedStatus fnGamePlayedStatus(int gameCode) {
  return fnPlayedStatusOf(fnReadGameStats(nullptr, gameCode, fnCurrentPlayer()));
}

TPlayedStatus fnGamePlayedStatusOf(TFileHandle* handle, int gameCode, const std::string& player) {
  return fnPlayedStatusOf(fnReadGameStats(handle, gameCode, player));
}
