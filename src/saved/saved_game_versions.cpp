/*
 * Brings files of older versions to the current layout in two stages: fnConvertSavedRows on the
 * raw lines, then fnConvertSavedUndo on the sections collected from them. Both walk the same table
 * of version steps, so the board and the history gain the same piles. Each entry builds on the
 * result of those before it.
 */
#include "saved/saved_game_versions.h"

namespace {

// The values index both the undo sections and kUndoMarkers, so their order has to stay that of the
// sections.
enum TUndoSection { kStockSection, kFoundationSection, kTableauSection, kReserveSection };

// Versions compare as text. Below each one the rows listed are inserted, in
// this order, and the undo section given gains empty rows after every run.
struct TVersionStep {
  const char* below;
  std::vector<int> rowsInserted;
  TUndoSection section;
  size_t run;
  size_t added;
};

// Keep the order: each index and run counts what earlier entries added. Below "0520" the reserve
// has 8 rows at 59 to 66 and gains 67 and 68. Twelve tableau rows put in at 59 then move it to 71
// to 80, so that 81 and 82, and later 83 to 86, continue it.
const TVersionStep kVersionSteps[] = {
    {"0520", {67, 67}, kReserveSection, 8, 2},
    {"0530", {59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59}, kTableauSection, 28, 12},
    {"0920", {81, 82}, kReserveSection, 10, 2},
    {"1301", {83, 84, 85, 86}, kReserveSection, 12, 4},
};

constexpr char kOldestWithHistory[] = "0303";
constexpr char kFourMoreStartRules[] = "0301";
const std::vector<int> kRowsBelow0301 = {23, 24, 25, 26, 47, 48, 49, 50, 51};
const std::vector<int> kRowsBelow0303 = {52, 53};

bool insertRows(std::vector<std::string>& rows, const std::vector<int>& at, std::string& error) {
  for (int index : at) {
    // An index equal to the size is allowed and appends a row.
    if (static_cast<size_t>(index) > rows.size()) {
      error = "The file ends inside the board: it holds " + std::to_string(rows.size()) + " lines.";
      return false;
    }
    rows.insert(rows.begin() + index, std::string());
  }
  return true;
}

bool regroup(std::vector<std::string>& lines, const TVersionStep& step, std::string& error) {
  if (lines.size() % step.run != 0) {
    error = std::string("The section ") + kUndoMarkers[step.section] + " holds " + std::to_string(lines.size()) +
            " lines, not a whole number of steps of " + std::to_string(step.run) + " as its version has them.";
    return false;
  }
  std::vector<std::string> grouped;
  grouped.reserve(lines.size() / step.run * (step.run + step.added));
  for (size_t at = 0; at < lines.size(); at += step.run) {
    grouped.insert(grouped.end(), lines.begin() + static_cast<std::ptrdiff_t>(at),
                   lines.begin() + static_cast<std::ptrdiff_t>(at + step.run));
    // The new strings are empty, hence empty piles. Two steps of 8 lines with 2 added turn 16
    // lines into 20.
    grouped.resize(grouped.size() + step.added);
  }
  lines = std::move(grouped);
  return true;
}

}  // namespace

bool fnConvertSavedRows(const std::string& version, std::vector<std::string>& rows, std::string& error) {
  if (version < kFourMoreStartRules) {
    // Four start rules of two digits each, all 0.
    rows[1] += "00000000";
    if (!insertRows(rows, kRowsBelow0301, error)) return false;
  }
  if (version < kOldestWithHistory && !insertRows(rows, kRowsBelow0303, error)) return false;
  for (const TVersionStep& step : kVersionSteps)
    if (version < step.below && !insertRows(rows, step.rowsInserted, error)) return false;
  return true;
}

bool fnConvertSavedUndo(const std::string& version, std::array<std::vector<std::string>, kUndoSectionCount>& undo,
                        std::string& log, std::string& error) {
  if (version < kOldestWithHistory) {
    // The log has to go together with the sections, or its groups would outnumber the 0 steps left
    // and the parse would refuse the file.
    for (auto& section : undo) section.clear();
    log.clear();
    return true;
  }
  for (const TVersionStep& step : kVersionSteps)
    if (version < step.below && !regroup(undo[step.section], step, error)) return false;
  return true;
}
