#include "stats/cut_records.h"

#include <functional>
#include <set>
#include <tuple>

#include "core/damaged_copy.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/text_utils.h"
#include "stats/game_stats.h"
#include "stats/hi_score_rows.h"
#include "stats/player_names.h"
#include "stats/stat_damage.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"

namespace {

constexpr std::size_t kProgressRecordSize = 4;

bool isGameSection(const std::string& name) { return name.size() == 4 && fnIsAllDigits(name); }

// The value a record line takes instead, nothing when it is whole.
using TRecordMend = std::function<std::optional<std::string>(const std::string& key, const std::string& value)>;

// Walks the lines of a sectioned file: the records of the games' sections
// are mended, and a last line cut inside a header or before its "=" goes.
std::optional<std::string> mendSectioned(const std::string& bytes, const TRecordMend& mendRecord) {
  std::string mended;
  bool changed = false;
  std::string section;
  bool inSection = false;
  for (const TByteLine& line : fnByteLines(bytes)) {
    const std::string text = bytes.substr(line.begin, line.end - line.begin);
    const std::string ending = bytes.substr(line.end, line.next - line.end);
    const bool last = line.next == bytes.size() && ending.empty();
    if (text.starts_with("[")) {
      const auto close = text.find(']');
      if (close == std::string::npos && last) {
        changed = true;
        continue;
      }
      section = close == std::string::npos ? std::string() : text.substr(1, close - 1);
      inSection = true;
      mended += text + ending;
      continue;
    }
    const auto equals = text.find('=');
    if (equals == std::string::npos) {
      if (last && inSection && !fnTrimStr(text).empty()) {
        changed = true;
        continue;
      }
      mended += text + ending;
      continue;
    }
    const std::string key = text.substr(0, equals);
    const auto value = isGameSection(section) ? mendRecord(key, text.substr(equals + 1)) : std::nullopt;
    if (value) changed = true;
    mended += (value ? key + "=" + *value : text) + ending;
  }
  if (!changed) return std::nullopt;
  return mended;
}

bool isCutProgressionSize(std::size_t size) { return size % kProgressRecordSize != 0; }

// The log's mend looks at its last line alone.
bool isLogLastLineCut(const std::string& path) {
  std::string tail;
  return fnReadLastLine(path, tail) && fnMendCutLogLine(tail);
}

bool isProgressionSizeCut(const std::string& path) {
  const auto size = fnReadableFileSize(path);
  return size && isCutProgressionSize(static_cast<std::size_t>(*size));
}

bool isHiScoreKey(const std::string& key) {
  return key.size() == 5 && key[2] == '-' && fnIsAllDigits(key.substr(0, 2)) && fnIsAllDigits(key.substr(3));
}

}  // namespace

std::optional<std::string> fnMendCutStatRecords(const std::string& bytes) {
  const std::size_t width = std::string(kZeroStatRecord).size();
  return mendSectioned(bytes, [width](const std::string&, const std::string& value) -> std::optional<std::string> {
    if (value.size() >= width) return std::nullopt;
    return fnFormatStatRecord(fnParseStatRecord(value));
  });
}

std::optional<std::string> fnMendCutHiScoreRows(const std::string& bytes) {
  // Older rows are shorter; the conversion gives them their length.
  std::string version;
  for (const TByteLine& line : fnByteLines(bytes)) {
    const std::string text = bytes.substr(line.begin, line.end - line.begin);
    if (text.starts_with("Version=")) {
      version = text.substr(8);
      break;
    }
  }
  if (version < "0300") return std::nullopt;
  return mendSectioned(bytes, [](const std::string& key, const std::string& value) -> std::optional<std::string> {
    if (!isHiScoreKey(key) || value.size() >= static_cast<std::size_t>(kHiScoreRowLength)) return std::nullopt;
    // Every field but the closing mark is whole: the row stands.
    constexpr std::size_t kFieldsEnd = 83;
    return value.size() >= kFieldsEnd ? fnFitHiScoreRow(value) : fnEmptyHiScoreRow();
  });
}

std::optional<std::string> fnMendCutLogLine(const std::string& bytes) {
  const auto lines = fnByteLines(bytes);
  if (lines.empty()) return std::nullopt;
  const TByteLine& last = lines.back();
  if (last.end != last.next || last.end - last.begin >= static_cast<std::size_t>(kStatLogLineLength))
    return std::nullopt;
  return bytes.substr(0, last.begin);
}

std::optional<std::string> fnMendCutProgression(const std::string& bytes) {
  if (!isCutProgressionSize(bytes.size())) return std::nullopt;
  return bytes.substr(0, bytes.size() - bytes.size() % kProgressRecordSize);
}

void fnMendCutStatFiles() {
  // Asked at every look-up of the statistics: the folder is listed once.
  static std::set<std::string> checked;
  const std::string player = fnCurrentPlayer();
  if (!checked.insert(DataFolder + "\n" + player).second) return;
  // The small files are read whole; the log and the progression file, which
  // grow with every game, only as far as a cut would show.
  const std::tuple<const char*, std::optional<std::string> (*)(const std::string&), bool (*)(const std::string&)>
      files[] = {
          {kStatFile, fnMendCutStatRecords, nullptr},
          {kHiScoreFile, fnMendCutHiScoreRows, nullptr},
          {kSeriesScoreFile, fnMendCutHiScoreRows, nullptr},
          {kStatLogFile, fnMendCutLogLine, isLogLastLineCut},
      };
  for (const auto& [name, mend, look] : files)
    if (const auto path = fnFindFileCaseInsensitive(DataFolder, name)) fnMendCutStatFile(*path, mend, look);
  if (fnIsUsablePlayerName(player))
    fnMendCutStatFile(DataFolder + fnStatPrgFileName(player), fnMendCutProgression, isProgressionSizeCut);
}
