/*
 * Keeps custom games as fixed blocks of lines in one text file. Adding and removing both read the
 * whole file into memory, change the lines and write everything back, so no state is held between
 * calls. Records are found by position alone, which is why every change must keep the blocks at
 * their full length.
 */
#include "catalogue/custom_games_store.h"

#include <algorithm>

#include "core/data_folder.h"
#include "core/line_file.h"
#include "core/text_utils.h"
#include "engine/board/column_text.h"
#include "engine/board/main_game.h"

namespace {

constexpr const char* kWrittenName = "Gam_cust.dat";

// Asterisks fill the same width as a number would, so the columns after a missing choice do not
// shift.
std::string field(const std::optional<int>& choice, int width) {
  return choice ? fnZeroPadInt(*choice, width) : std::string(static_cast<size_t>(width), '*');
}

// Record heads: lines 2, 32, 62, ...
std::vector<size_t> recordStarts(const std::vector<std::string>& lines) {
  std::vector<size_t> starts;
  for (size_t k = 1; k < lines.size(); k += kCustomRecordLines) starts.push_back(k);
  return starts;
}

// An unreadable code becomes 0, which lies outside the custom range and so blocks no code in the
// search for a free one.
int recordCode(const std::string& head) { return fnStrToIntDef(fnColumnText(head, 1, 4), 0); }

}  // namespace

// The widths 3, 3, 1, 2, 3, 2 and 3 must match the columns that readers of the rule line cut out.
// Default rules give "0010010" followed by ten asterisks.
std::string fnFormatRuleLine(const TCustomRules& rules) {
  return fnZeroPadInt(rules.cardsPerTurn, 3) + fnZeroPadInt(rules.redealCode, 3) + fnZeroPadInt(rules.emptyTableau, 1) +
         field(rules.tableauDirection, 2) + field(rules.tableauRelation, 3) + field(rules.foundationDirection, 2) +
         field(rules.foundationRelation, 3);
}

std::string fnCustomStorePath() {
  const std::string found = fnFindFileCaseless(DataFolder, kCustomStoreName);
  return found.empty() ? DataFolder + kWrittenName : found;
}

// Marks the used codes in a table and takes the first gap, so codes of removed games are used
// again: with 8000 and 8002 taken, the answer is 8001.
int fnNextCustomGameId(const std::vector<std::string>& lines, const std::vector<int>& reserved) {
  std::vector<bool> taken(kLastCustomCode - kFirstCustomCode + 1, false);
  std::vector<int> codes = reserved;
  for (size_t start : recordStarts(lines)) codes.push_back(recordCode(lines[start]));
  for (const int code : codes)
    if (code >= kFirstCustomCode && code <= kLastCustomCode) taken[static_cast<size_t>(code - kFirstCustomCode)] = true;
  for (size_t i = 0; i < taken.size(); ++i)
    if (!taken[i]) return kFirstCustomCode + static_cast<int>(i);
  return kNoFreeCustomCode;
}

int fnNextCustomGameId() {
  std::vector<std::string> lines;
  if (!fnReadLineFile(fnCustomStorePath(), lines)) return kFirstCustomCode;
  return fnNextCustomGameId(lines);
}

TCustomAdded fnAppendCustomGame(const std::string& name, int baseCode, const TCustomRules& rules,
                                const std::vector<int>& reserved) {
  const std::string path = fnCustomStorePath();
  std::vector<std::string> lines;
  // An empty file gets the version line, so that lines.size() - 1 below cannot wrap around and the
  // first record lands at index 1.
  if (!fnReadLineFile(path, lines) || lines.empty()) lines = {kCustomStoreVersion};
  const int code = fnNextCustomGameId(lines, reserved);
  if (code > kLastCustomCode) return {TCustomStoreResult::NoFreeCode, -1};
  // A short last record is completed first, so that the new one starts on its own line.
  while ((lines.size() - 1) % kCustomRecordLines != 0) lines.emplace_back();
  // The head and rule line are two of the record's 30 lines; the resize below adds the other 28 as
  // empty ones.
  lines.push_back(fnZeroPadInt(code, 4) + fnPadRightStr(name, 50) + fnZeroPadInt(baseCode, 4));
  lines.push_back(fnFormatRuleLine(rules));
  lines.resize(lines.size() + kCustomRecordLines - 2);
  if (!fnWriteLineFileAtomic(path, lines)) return {TCustomStoreResult::WriteFailed, -1};
  return {TCustomStoreResult::Ok, code};
}

bool fnRemoveCustomGameRecord(int code) {
  const std::string path = fnFindFileCaseless(DataFolder, kCustomStoreName);
  std::vector<std::string> lines;
  if (path.empty() || !fnReadLineFile(path, lines)) return true;
  for (size_t start : recordStarts(lines)) {
    if (recordCode(lines[start]) != code) continue;
    // The last record may be shorter than 30 lines, so the end is held within the file.
    const size_t end = std::min(lines.size(), start + kCustomRecordLines);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(start), lines.begin() + static_cast<std::ptrdiff_t>(end));
    // The start positions were computed before the erase and no longer fit the lines, so the loop
    // must end here. Later records move up by a whole block and stay aligned.
    break;
  }
  return fnWriteLineFileAtomic(path, lines);
}
