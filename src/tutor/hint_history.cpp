#include "tutor/hint_history.h"

#include <cstdlib>

#include "engine/board/board_piles.h"
#include "engine/game/game_state.h"
#include "engine/rules/special_traits.h"

// The history belongs to the game: a copy or a second game keeps its own.
std::string& HintHistory = EngineState.hintHistory;

namespace {

constexpr int kReserveKind = 6;

int targetIndexOf(int kind, int index) { return kind == kReserveKind ? 0 : index; }

bool holdsRecord(const std::string& record) {
  for (size_t at = 0; at + kHintRecordSize <= HintHistory.size(); at += kHintRecordSize)
    if (HintHistory.compare(at, kHintRecordSize, record) == 0) return true;
  return false;
}

void append(const std::string& record) {
  HintHistory += record;
  if (HintHistory.size() > static_cast<size_t>(kHintHistorySize)) HintHistory.erase(0, kHintRecordSize);
}

}  // namespace

std::string fnHintField(int value, int width) {
  if (value < 0) return "-" + fnHintField(-value, width - 1);
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return digits;
}

std::string fnHintRecord(int card, int sourceKind, int sourceIndex, int targetKind, int targetIndex) {
  return fnHintField(card, 3) + fnHintField(sourceKind, 2) + fnHintField(sourceIndex, 3) + fnHintField(targetKind, 2) +
         fnHintField(targetIndex, 3);
}

void fnRecordHintMove(int card, int targetKind, int targetIndex) {
  const TCardSource source = fnCardSourcePile(card);
  append(fnHintRecord(card, source.kind, source.index, targetKind, targetIndexOf(targetKind, targetIndex)));
}

void fnRecordStockHint(int slot) { append(fnHintRecord(0, -1, 0, kStockHintKind, slot)); }

void fnResetHintHistory(bool all) {
  if (all) HintHistory.clear();
  else if (HintHistory.size() > static_cast<size_t>(kHintRecordSize))
    HintHistory.erase(0, HintHistory.size() - kHintRecordSize);
}

bool fnIsRepeatedHint(int card, int targetKind, int targetIndex) {
  if (targetKind == 3) return false;
  const TCardSource source = fnCardSourcePile(card);
  const int target = targetIndexOf(targetKind, targetIndex);
  return holdsRecord(fnHintRecord(card, source.kind, source.index, targetKind, target)) ||
         holdsRecord(fnHintRecord(card, targetKind, target, source.kind, targetIndexOf(source.kind, source.index)));
}

bool fnIsHintTargetAllowed(int card, int targetKind, int targetIndex) {
  if (HintHistory.size() < static_cast<size_t>(kHintRecordSize) || fnSpecialHas(ruleHintAllowsEveryTarget)) return true;
  const std::string last = HintHistory.substr(HintHistory.size() - kHintRecordSize);
  if (last.compare(0, 3, fnHintField(card, 3)) != 0) return true;
  return last.compare(8, 5, fnHintField(targetKind, 2) + fnHintField(targetIndexOf(targetKind, targetIndex), 3)) == 0;
}
