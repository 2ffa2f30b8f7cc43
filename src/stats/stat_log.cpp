/*
 * Writes one fixed-width line for each game ended, reads such lines back, and estimates how many
 * the log holds. Formatting and parsing share the same column layout, so a change to a width in
 * one must be made in the other. For a new entry the gate is tested first, then the line is
 * gathered from the settings register and game state, formatted and appended under the write
 * guard.
 */
#include "stats/stat_log.h"

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/durable_files.h"
#include "core/file_handle.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "stats/stat_failures.h"
#include "stats/stat_files.h"
#include "stats/stat_gates.h"

std::string fnFormatStatLogLine(const TStatLogLine& line) {
  return fnPadRightStr(line.date, 8) + " " + fnPadRightStr(line.timeOfDay, 8) + " " + fnZeroPadInt(line.seconds, 6) +
         " " + fnZeroPadInt(line.gameCode, 4) + " " + fnPadRightStr(line.gameName, 50) + " " +
         fnPadRightStr(line.player, 30) + " " + (line.won ? "Won  " : "Lost ") + fnPadRightStr(line.scoreKind, 2) +
         " " + fnPadRightStr(line.score, 6) + " " + fnPadRightStr(line.dealNumber, 15) + " 2000 " +
         fnZeroPadInt(line.moves, 6);
}

bool fnParseStatLogLine(const std::string& text, TStatLogLine& line) {
  // 117 columns reach to the end of "Won  " or "Lost ". The fields after it may be missing, and
  // each is read only when the line is long enough to hold it whole.
  if (text.size() < 117) return false;
  // Columns count from 1, as in the layout: the seconds at column 19 follow 8 characters of date,
  // a space, 8 of time and a space.
  auto field = [&text](int column, int width) { return text.substr(column - 1, width); };
  line.date = field(1, 8);
  line.timeOfDay = field(10, 8);
  line.seconds = fnStrToIntDef(field(19, 6), 0);
  line.gameCode = fnStrToIntDef(field(26, 4), -1);
  line.gameName = fnRTrimStr(field(31, 50));
  line.player = fnRTrimStr(field(82, 30));
  line.won = field(113, 3) == "Won";
  line.scoreKind = text.size() >= 119 ? field(118, 2) : "";
  line.score = text.size() >= 126 ? fnTrimStr(field(121, 6)) : "";
  line.dealNumber = text.size() >= 142 ? fnTrimStr(field(128, 15)) : "";
  line.moves = text.size() >= 154 ? fnStrToIntDef(field(149, 6), 0) : 0;
  return true;
}

TStatLogLine fnStatLogLineOfGame(bool won, int seconds, const std::string& timeOfDay, const std::string& date) {
  TStatLogLine line;
  line.date = date;
  line.timeOfDay = timeOfDay;
  line.seconds = seconds;
  line.gameCode = fnStrToIntDef(fnReadCfgField(m_GameCode), 0);
  line.gameName = fnReadCfgField(m_GameName);
  line.player = fnCurrentPlayer();
  line.won = won;
  line.scoreKind = fnReadCfgField(m_ScoreKind);
  line.score = fnTrimStr(fnReadCfgField(m_Score));
  line.dealNumber = fnTrimStr(fnReadCfgField(m_DealNumber));
  // Undone moves add to the count: 40 moves and 3 undos are logged as 43.
  line.moves = fnGetStateInt(siMoveCount) + fnGetStateInt(siUndoCount);
  return line;
}

void fnAppendStatLogText(const std::string& text) {
  const std::string path = fnStatPath(kStatLogFile);
  fnGuardStatWrite(path, [&] {
    fnCreateEmptyFile(path);
    const TFileHandle file = TFileHandle::openForWrite(path);
    const std::int64_t end = file.size();
    // Success needs the sync as well as the write; if either fails, the file is cut back to its
    // former length and the guard reports the failure.
    if (file.writeAt(end, fnLineBreakBefore(file, end) + text + "\r\n") && fnSyncFile(file)) return true;
    // A cut line would shift every later line's columns.
    file.truncate(end);
    return false;
  });
}

void fnAppendStatLog(bool won, int seconds, const std::string& timeOfDay, const std::string& date) {
  if (!fnStatisticsGateOpen()) return;
  fnAppendStatLogText(fnFormatStatLogLine(fnStatLogLineOfGame(won, seconds, timeOfDay, date)));
}

int fnCountLogRecords() {
  const auto path = fnFindFileCaseInsensitive(DataFolder, kStatLogFile);
  if (!path) return 0;
  TFileHandle file;
  try {
    file = TFileHandle::openForRead(*path);
  } catch (const TOpenError&) {
    return 0;
  }
  if (!file.isOpen()) return 0;
  const std::int64_t size = file.size();
  if (size == 0) return 0;
  // The first line is enough; read until its end.
  std::string first;
  for (std::int64_t pos = 0; pos < size; pos += 4096) {
    // Read in blocks of 4096 bytes, so a long log costs one read as long as its first line ends
    // within the first block.
    first += file.readAt(pos, 4096);
    if (first.find('\n') != std::string::npos) break;
  }
  const auto end = first.find('\n');
  std::size_t length = end == std::string::npos ? first.size() : end;
  if (length > 0 && first[length - 1] == '\r') --length;
  // Takes every line to be as long as the first, plus two bytes for the line break. A
  // 154-character line makes 156 bytes, so a file of 1560 bytes counts as 10 records; a partial
  // line at the end is rounded away.
  return static_cast<int>(size / static_cast<std::int64_t>(length + 2));
}
