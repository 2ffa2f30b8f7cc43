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

// The preferences' note of the deleted games whose values stay somewhere.
constexpr const char* kKeptSection = "Deleted_Games";
constexpr const char* kKeptPrefix = "Cust_";

void removeLogLines(const std::string& code4, TClearReport& report) {
  const std::string path = fnStatPath(kStatLogFile);
  std::vector<std::string> lines;
  std::error_code error;
  if (!report.reachable(path) || !std::filesystem::exists(path, error)) return;
  if (!report.cleared(path, fnReadLineFile(path, lines))) return;
  const auto before = lines.size();
  std::erase_if(lines, [&code4](const std::string& line) { return fnColumnText(line, 26, 4) == code4; });
  if (lines.size() != before) report.cleared(path, fnWriteLineFileAtomic(path, lines));
}

void removeProgressRecords(int code, TClearReport& report) {
  for (const std::string& player : fnCfgPlayerNames()) {
    const std::string path = fnStatPath(fnStatPrgFileName(player));
    std::string bytes;
    std::error_code error;
    if (!report.reachable(path) || !std::filesystem::exists(path, error) || !fnReadFileBytes(path, bytes)) continue;
    std::string kept;
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
      const std::string record = bytes.substr(at, 4);
      const auto unpacked = fnUnpackProgressRecords(record);
      if (unpacked.empty() || unpacked.front().gameCode != code) kept += record;
    }
    if (kept != bytes) report.cleared(path, fnWriteFileAtomic(path, kept));
  }
}

TClearReport eraseStatistics(int code) {
  TClearReport report;
  const std::string code4 = fnZeroPadInt(code, 4);
  const std::string statPath = fnStatPath(kStatFile);
  std::error_code error;
  if (report.reachable(statPath) && std::filesystem::exists(statPath, error)) {
    TIniFile stats(statPath);
    report.cleared(statPath, stats.eraseSection(code4));
  }
  removeLogLines(code4, report);
  removeProgressRecords(code, report);
  report.add(fnClearGameHiScores(code, fnReadCfgField(m_ScoreKind)));
  return report;
}

}  // namespace

TClearReport fnClearCustomGameStatistics(int code) {
  // A waiting game is written first; what still waits of what goes here is
  // given up, so that the deleted game's results never come back. Its web
  // values stay, and a custom game has no overall score.
  fnSettleGameEndJournals({{gwLog, gwProgression, gwGameStats, gwHiScores}, code, ""});
  const TClearReport report = eraseStatistics(code);
  if (!report.complete()) fnCfgWriteString(kKeptSection, kKeptPrefix + fnZeroPadInt(code, 4), "Y");
  fnClearSessionCounters();
  return report;
}

std::vector<int> fnEraseKeptCustomGameStatistics() {
  const TIniValues noted = fnCfgReadSection(kKeptSection);
  std::vector<int> kept;
  for (const auto& [key, value] : noted) {
    const int code = key.starts_with(kKeptPrefix) ? fnStrToIntDef(key.substr(5), -1) : -1;
    if (code >= 0 && !eraseStatistics(code).complete()) kept.push_back(code);
    else fnCfgEraseKey(kKeptSection, key);
  }
  if (!noted.empty() && kept.empty()) fnCfgFile().eraseSection(kKeptSection);
  return kept;
}
