#include "stats/custom_game_statistics.h"

#include <filesystem>
#include <vector>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/file_utils.h"
#include "core/ini_file.h"
#include "core/line_file.h"
#include "core/text_utils.h"
#include "engine/board/column_text.h"
#include "stats/game_end_journal.h"
#include "stats/hi_scores.h"
#include "stats/progression.h"
#include "stats/stat_files.h"

namespace {

void removeLogLines(const std::string& code4) {
  const std::string path = fnStatPath(kStatLogFile);
  std::vector<std::string> lines;
  std::error_code error;
  if (!std::filesystem::exists(path, error) || !fnReadLineFile(path, lines)) return;
  const auto before = lines.size();
  std::erase_if(lines, [&code4](const std::string& line) { return fnColumnText(line, 26, 4) == code4; });
  if (lines.size() != before) fnWriteLineFileAtomic(path, lines);
}

void removeProgressRecords(int code) {
  for (const std::string& player : fnCfgPlayerNames()) {
    const std::string path = fnStatPath(fnStatPrgFileName(player));
    std::string bytes;
    std::error_code error;
    if (!std::filesystem::exists(path, error) || !fnReadFileBytes(path, bytes)) continue;
    std::string kept;
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
      const std::string record = bytes.substr(at, 4);
      const auto unpacked = fnUnpackProgressRecords(record);
      if (unpacked.empty() || unpacked.front().gameCode != code) kept += record;
    }
    if (kept != bytes) fnWriteFileAtomic(path, kept);
  }
}

}  // namespace

void fnClearCustomGameStatistics(int code) {
  // A waiting game is written first; what still waits of what goes here is
  // given up, so that the deleted game's results never come back. Its web
  // values stay, and a custom game has no overall score.
  fnSettleGameEndJournals({{gwLog, gwProgression, gwGameStats, gwHiScores}, code, ""});
  const std::string code4 = fnZeroPadInt(code, 4);
  const std::string statPath = fnStatPath(kStatFile);
  std::error_code error;
  if (std::filesystem::exists(statPath, error)) {
    TIniFile stats(statPath);
    stats.eraseSection(code4);
  }
  removeLogLines(code4);
  removeProgressRecords(code);
  fnClearGameHiScores(code, fnReadCfgField(m_ScoreKind));
  fnClearSessionCounters();
}
