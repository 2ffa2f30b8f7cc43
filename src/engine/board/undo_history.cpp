#include "engine/board/undo_history.h"

#include <algorithm>

#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "core/state.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "engine/board/seq_lists.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"
#include "engine/rules/special_traits.h"

namespace {

constexpr int kUndoList = 1;
constexpr int kRedoList = 2;
constexpr int kFoundationOneLine = kStockGroupSize;

struct THistory {
  TSnapshotList* lists[4];
  int seqList;
};
const THistory kUndo{{&UndoStock, &UndoFoundations, &UndoTableau, &UndoReserves}, kUndoList};
const THistory kRedo{{&RedoStock, &RedoFoundations, &RedoTableau, &RedoReserves}, kRedoList};
constexpr int kLinesPerStep[4] = {kStockGroupSize, kFoundationCount, kTableauCount, kReserveCount};
TPileGroup* const kGroups[4] = {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles};

void appendSnapshot(const THistory& history) {
  TBoardSnapshot lines;
  fnPilesToStrings(lines);
  // The games selecting by a total start every step with no card selected;
  // the pairing games of their own keep the selection as part of the board.
  if (fnIsPairingGame() && !fnSpecialHas(ruleSelectionInSnapshots)) lines[kFoundationOneLine].clear();
  auto line = lines.begin();
  for (int g = 0; g < 4; ++g)
    for (int i = 0; i < kLinesPerStep[g]; ++i) history.lists[g]->push_back(std::move(*line++));
  fnSeqListAppend(history.seqList, "");
  fnTableView().historyChanged();
}

void clearHistory(const THistory& history) {
  for (TSnapshotList* list : history.lists) list->clear();
  fnSeqListClear(history.seqList);
  fnTableView().historyChanged();
}

// A damaged saved game may leave the lists short; a step is laid out only
// when every list holds one whole.
bool holdsWholeStep(const THistory& history) {
  for (int g = 0; g < 4; ++g)
    if (static_cast<int>(history.lists[g]->size()) < kLinesPerStep[g]) return false;
  return true;
}

// Lays out the newest step of the history (its lines are the last ones);
// answers whether the stock test adjusted the passes.
bool restoreStep(const THistory& history, bool undo) {
  const bool stockHadCards = !StockPiles[kStockSlot].empty();
  for (int i = kStockGroupSize - 1; i >= 0; --i) fnPopPileRow(StockPiles, *history.lists[0], i);
  const bool stockHasCards = !StockPiles[kStockSlot].empty();
  bool adjusted = false;
  if (undo && stockHadCards && !stockHasCards) {
    --MainGame.m_PassesMade;
    adjusted = true;
  } else if (!undo && !stockHadCards && stockHasCards) {
    ++MainGame.m_PassesMade;
    adjusted = true;
  }
  for (int g = 1; g < 4; ++g)
    for (int i = kLinesPerStep[g] - 1; i >= 0; --i) fnPopPileRow(*kGroups[g], *history.lists[g], i);
  fnTableView().historyChanged();
  return adjusted;
}

// The undone (or redone) step's mark moves with it to the other list and
// takes back (or replays) the counters it carries.
void carryMark(bool undo, bool passesAdjusted) {
  const int from = undo ? kUndoList : kRedoList;
  const int to = undo ? kRedoList : kUndoList;
  const int step = undo ? -1 : 1;
  if (fnSeqListLastHasCode(from, kMarkRedealCount)) StateInts[siRedealCount] += step;
  if (fnSeqListLastHasCode(from, kMarkRedeal) && !passesAdjusted)
    MainGame.m_PassesMade = static_cast<int16_t>(MainGame.m_PassesMade + step);
  // The swap game's one exchange stays made when it is undone.
  if (fnSeqListLastHasCode(from, kMarkSpecialMove)) MainGame.m_PileDirs1 = undo && fnSpecialFamily() != sgfSwap ? 0 : 1;
  if (const std::string mark = fnSeqListLast(from); mark.size() >= kCodeWidth)
    fnSpecialGames().carryStepMark(fnStrToIntDef(mark.substr(0, kCodeWidth), 0));
  fnSeqListDropLast(to);
  fnSeqListAppend(to, fnSeqListLast(from));
  fnSeqListDropLast(from);
}

}  // namespace

bool fnIsPairingGame() { return RuleParams[rpSelectionBuffer] != 0 || fnSpecialHas(ruleSelectionInSnapshots); }

void fnPushUndoSnapshot(bool toUndo, bool clearRedo) {
  if (toUndo) {
    fnWriteCfgField(m_UndoUsed, "0");
    appendSnapshot(kUndo);
    return;
  }
  fnWriteCfgField(m_RedoUsed, "0");
  if (clearRedo) clearHistory(kRedo);
  else appendSnapshot(kRedo);
}

void fnDropUndoSteps(int n) {
  for (int step = 0; step < n; ++step) {
    for (int g = 0; g < 4; ++g) {
      TSnapshotList& list = *kUndo.lists[g];
      list.resize(list.size() - std::min(list.size(), static_cast<size_t>(kLinesPerStep[g])));
    }
    fnSeqListDropPrevious(kUndoList);
  }
  fnTableView().historyChanged();
}

void fnDropUndoStepBeforeLast(int n) { fnDropUndoSteps(n); }

void fnPopUndoStep() {
  if (!holdsWholeStep(kUndo)) return;
  for (int g = 0; g < 4; ++g) {
    TSnapshotList& list = *kUndo.lists[g];
    list.resize(list.size() - static_cast<size_t>(kLinesPerStep[g]));
  }
  fnSeqListDropLast(kUndoList);
  fnTableView().historyChanged();
}

bool fnLastTableauSnapshot(TPileGroup& piles) {
  if (!holdsWholeStep(kUndo)) return false;
  piles.assign(kTableauCount, {});
  const size_t first = UndoTableau.size() - kTableauCount;
  for (size_t i = 0; i < static_cast<size_t>(kTableauCount); ++i) {
    // Card codes only: reading the history must not touch the face flags.
    const std::string& line = UndoTableau[first + i];
    for (size_t offset = 0; offset + kSnapshotItemWidth <= line.size(); offset += kSnapshotItemWidth)
      piles[i] += line.substr(offset, kCodeWidth);
  }
  return true;
}

bool fnHistoryHoldsStep(bool undo) { return holdsWholeStep(undo ? kUndo : kRedo); }

void fnRestoreHistoryStep(bool undo) {
  const bool passesAdjusted = restoreStep(undo ? kUndo : kRedo, undo);
  if (!UndoSeqList.empty() && !RedoSeqList.empty()) carryMark(undo, passesAdjusted);
}

void fnClearUndoHistory() {
  clearHistory(kUndo);
  clearHistory(kRedo);
}

int fnUndoStepCount() {
  size_t steps = UndoStock.size() / kStockGroupSize;
  for (int g = 1; g < 4; ++g) steps = std::min(steps, kUndo.lists[g]->size() / static_cast<size_t>(kLinesPerStep[g]));
  return static_cast<int>(steps);
}
