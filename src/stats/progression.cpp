#include "stats/progression.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <optional>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/durable_files.h"
#include "core/file_handle.h"
#include "core/file_utils.h"
#include "core/line_reader.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "stats/player_names.h"
#include "stats/stat_failures.h"
#include "stats/stat_files.h"
#include "stats/stat_gates.h"
#include "stats/stat_log.h"

namespace {

constexpr int kPackBase = 33;
constexpr int kWonMonth = 100;
constexpr int kLostMonth = 50;
constexpr std::int64_t kRecordSize = 4;
// Closes a record cut inside: no month lies at byte 0, so the reader leaves
// the record out.
constexpr char kFiller = '\0';

char byteOf(int value) { return static_cast<char>(static_cast<unsigned char>(value)); }
int valueOf(char c) { return static_cast<unsigned char>(c); }

// The player's file, or nothing for a name that cannot be part of a file
// name. Names differing only in letter case are different players, so the
// name is taken exactly.
std::optional<std::string> progressionPath(const std::string& player) {
  if (!fnIsUsablePlayerName(player)) return std::nullopt;
  return DataFolder + fnStatPrgFileName(player);
}

}  // namespace

std::string fnPackProgressRecord(int gameCode, const std::string& date, bool won) {
  const int year = fnStrToIntDef(date.substr(2, 2), 0);
  const int month = fnStrToIntDef(date.substr(4, 2), 0);
  std::string record;
  record += byteOf(gameCode / 100 % 100 + kPackBase);
  record += byteOf(gameCode % 100 + kPackBase);
  record += byteOf(year + kPackBase);
  record += byteOf(month + (won ? kWonMonth : kLostMonth));
  return record;
}

std::vector<TProgressRecord> fnUnpackProgressRecords(const std::string& bytes) {
  std::vector<TProgressRecord> records;
  for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
    const int high = valueOf(bytes[at]) - kPackBase;
    const int low = valueOf(bytes[at + 1]) - kPackBase;
    const int year = valueOf(bytes[at + 2]) - kPackBase;
    const int mark = valueOf(bytes[at + 3]);
    const bool won = mark > kWonMonth;
    const int month = mark - (won ? kWonMonth : kLostMonth);
    if (high < 0 || high > 99 || low < 0 || low > 99 || year < 0 || year > 99 || month < 1 || month > 12) continue;
    records.push_back({high * 100 + low, year, month, won});
  }
  return records;
}

std::size_t fnProgressAppendLength(std::int64_t size) {
  return static_cast<std::size_t>((kRecordSize - size % kRecordSize) % kRecordSize + kRecordSize);
}

namespace {
// Said once a run with the other failed writes: after start-up's word on a
// folder that cannot be written, not at all.
constexpr const char* kOpenError = "Open error: ";
}  // namespace

void fnAppendProgressRecord(bool won, const std::string& date) {
  if (!fnStatisticsGateOpen()) return;
  const auto path = progressionPath(fnCurrentPlayer());
  if (!path) return;
  const std::string record = fnPackProgressRecord(fnStrToIntDef(fnReadCfgField(m_GameCode), 0), date, won);
  try {
    const TFileHandle file = TFileHandle::openForWrite(*path);
    const std::int64_t end = file.size();
    const std::string filler(fnProgressAppendLength(end) - record.size(), kFiller);
    if (file.writeAt(end, filler + record) && fnSyncFile(file)) return;
    file.truncate(end);
  } catch (const TOpenError&) {
  }
  fnReportStatFailure(*path, kOpenError);
}

namespace {

// Visits the lines of the log that are games of the players, in log order;
// false when the log is there but cannot be read.
bool visitLog(const std::set<std::string>& players,
              const std::function<void(const std::string& text, const TStatLogLine& line)>& visit) {
  const auto log = fnFindFileCaseInsensitive(DataFolder, kStatLogFile);
  if (!log) return true;
  TFileHandle file;
  try {
    file = TFileHandle::openForRead(*log);
  } catch (const TOpenError&) {
    return false;
  }
  TLineReader lines(file);
  std::string text;
  while (lines.next(text)) {
    TStatLogLine line;
    if (fnParseStatLogLine(text, line) && line.gameCode >= 0 && players.contains(line.player)) visit(text, line);
  }
  return true;
}

std::string recordOf(const TStatLogLine& line) { return fnPackProgressRecord(line.gameCode, line.date, line.won); }

// Each player's records in the log, in log order; nothing when the log is
// there but cannot be read.
std::optional<std::map<std::string, std::string>> readRecordsFromLog(const std::set<std::string>& players) {
  std::map<std::string, std::string> bytes;
  if (!visitLog(players,
                [&bytes](const std::string&, const TStatLogLine& line) { bytes[line.player] += recordOf(line); }))
    return std::nullopt;
  return bytes;
}

std::map<std::string, std::string> recordsFromLog(const std::set<std::string>& players) {
  return readRecordsFromLog(players).value_or(std::map<std::string, std::string>());
}

}  // namespace

std::string fnProgressionFromLog(const std::string& player) {
  if (!fnFindFileCaseInsensitive(DataFolder, kStatLogFile)) return {};
  return recordsFromLog({player})[player];
}

bool fnRedrawProgressionFile(const std::string& player, const std::vector<std::string>& waitingLines) {
  const auto path = progressionPath(player);
  if (!path) return true;
  // The moment each game ended, and its record.
  std::vector<std::pair<std::string, std::string>> games;
  std::set<std::string> logged;
  const bool read = visitLog({player}, [&](const std::string& text, const TStatLogLine& line) {
    games.emplace_back(line.date + line.timeOfDay, recordOf(line));
    if (std::ranges::find(waitingLines, text) != waitingLines.end()) logged.insert(text);
  });
  if (!read) return false;
  for (const std::string& text : waitingLines) {
    TStatLogLine waiting;
    if (logged.contains(text) || !fnParseStatLogLine(text, waiting) || waiting.player != player) continue;
    const std::string moment = waiting.date + waiting.timeOfDay;
    const auto at = std::ranges::find_if(games, [&moment](const auto& game) { return game.first > moment; });
    games.emplace(at, moment, recordOf(waiting));
  }
  std::string bytes;
  for (const auto& game : games) bytes += game.second;
  // A name the system cannot look up (a link to itself) is left as it is.
  std::error_code error;
  static_cast<void>(std::filesystem::exists(*path, error));
  if (!error && fnWriteFileAtomic(*path, bytes)) return true;
  fnReportStatFailure(*path, kOpenError);
  return false;
}

TClearReport fnRebuildProgressionFiles() {
  TClearReport report;
  std::set<std::string> players;
  for (const std::string& player : fnCfgPlayerNames()) players.insert(player);
  players.insert(fnCurrentPlayer());
  std::map<std::string, std::string> records = recordsFromLog(players);
  for (const std::string& player : players) {
    const auto path = progressionPath(player);
    if (path) report.cleared(*path, fnWriteFileAtomic(*path, records[player]));
  }
  return report;
}

TClearReport fnDeleteProgressFiles() {
  TClearReport report;
  std::error_code error;
  for (const std::string& player : fnCfgPlayerNames())
    if (const auto path = progressionPath(player);
        path && std::filesystem::symlink_status(*path, error).type() != std::filesystem::file_type::not_found)
      report.cleared(*path, fnDelFile(*path));
  return report;
}
