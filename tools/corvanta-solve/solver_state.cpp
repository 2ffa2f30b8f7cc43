#include "corvanta-solve/solver_state.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/card_codes.h"
#include "core/state.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/seq_lists.h"
#include "engine/board/undo_history.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "special/clock_routines.h"
#include "special/selection_rules.h"

namespace {

constexpr char kLineEnd = '|';

// A pile as suit, rank and face of each card, one character each.
std::string pileShape(const TPileString& pile) {
  std::string shape;
  for (int p = 0; p < fnPilePositionCount(pile); ++p) {
    const int card = fnPileCodeAt(pile, static_cast<size_t>(p) * kCodeWidth);
    const int same = card <= 0 ? 0 : 1 + fnCardSuit(card) * 13 + fnCardRank(card);
    shape += static_cast<char>(same * 2 + (fnIsCardFaceDown(card) ? 1 : 0));
  }
  return shape + kLineEnd;
}

bool sameForEveryPile(int firstParam, int count) {
  for (int i = 1; i < count; ++i)
    if (RuleParams[static_cast<size_t>(firstParam + i)] != RuleParams[static_cast<size_t>(firstParam)]) return false;
  return true;
}

// Piles that differ only in place: the same rules for each and no grid, whose
// neighbours would tell them apart.
bool tableauInterchangeable() {
  const int count = fnTableauPilesInUse();
  if (RuleParams[rpGridRows] != 0 || RuleParams[rpTableauGridRows] != 0) return false;
  for (const int first :
       {rpTableauEmptyRules, rpTableauDirections, rpTableauBuildRules, rpTableauEndRanks, rpTableauPlayDeals})
    if (!sameForEveryPile(first, count)) return false;
  return true;
}

bool reservesInterchangeable() {
  const int count = fnReservesInUse();
  return sameForEveryPile(rpReserveRules, count) && sameForEveryPile(rpReservePlayDeals, count) &&
         sameForEveryPile(rpReserveDeals, count);
}

std::string groupShape(const TPileGroup& group, int inUse, bool sorted) {
  std::vector<std::string> shapes;
  for (int i = 0; i < inUse; ++i) shapes.push_back(pileShape(fnPileAt(group, i)));
  if (sorted) std::sort(shapes.begin(), shapes.end());
  std::string text;
  for (const std::string& shape : shapes) text += shape;
  return text;
}

constexpr int kSecondRowCells = 13;
// Any face-up card: the history is read for which places hold a card and
// how many cards the stock holds.
constexpr char kAnyCard[] = "0011";

bool isSecondRowGame() { return fnSpecialHas(hkSecondRowFilled); }

void appendHistoryStep(bool rowFull, int stockSize) {
  for (int i = 0; i < kStockGroupSize; ++i) {
    std::string line;
    if (i == kStockSlot)
      for (int c = 0; c < stockSize; ++c) line += kAnyCard;
    UndoStock.push_back(line);
  }
  UndoFoundations.insert(UndoFoundations.end(), kFoundationCount, "");
  for (int i = 0; i < kTableauCount; ++i) UndoTableau.push_back(rowFull && i < kSecondRowCells ? kAnyCard : "");
  UndoReserves.insert(UndoReserves.end(), kReserveCount, "");
}

}  // namespace

std::vector<int> fnKeptHistory() { return isSecondRowGame() ? fnStockSizesSinceRowFull() : std::vector<int>{}; }

void fnLayOutKeptHistory(const std::vector<int>& rowStockSizes) {
  for (TSnapshotList* list : {&UndoStock, &UndoFoundations, &UndoTableau, &UndoReserves}) list->clear();
  if (!isSecondRowGame()) return;
  appendHistoryStep(true, 0);
  for (const int size : rowStockSizes) appendHistoryStep(false, size);
}

uint64_t fnPositionHash() {
  std::string text = groupShape(StockPiles, static_cast<int>(StockPiles.size()), false);
  text += groupShape(FoundationPiles, fnFoundationsInUse(), false);
  text += groupShape(TableauPiles, fnTableauPilesInUse(), tableauInterchangeable());
  text += groupShape(ReservePiles, fnReservesInUse(), reservesInterchangeable());
  // The cards a pairing game holds picked for the next press.
  for (const int card : fnSelectedCards()) text += std::to_string(card) + ",";
  text += "," + std::to_string(MainGame.m_SelectedCard);
  // Passes only count while they are limited.
  const int passes = RuleParams[rpStockPasses] > 0 ? MainGame.m_PassesMade : 0;
  text += std::to_string(passes) + "," + std::to_string(MainGame.m_MoveStep);
  // Where the group of twenty stands decides which cards may go home.
  text += "," + std::to_string(fnSeqListCountCode(1, kMarkTableauDrop) % 20);
  for (const int size : fnKeptHistory()) text += "," + std::to_string(size);
  return std::hash<std::string>{}(text);
}
