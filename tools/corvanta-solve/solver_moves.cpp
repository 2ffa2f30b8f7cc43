#include "corvanta-solve/solver_moves.h"

#include <algorithm>
#include <sstream>

#include "core/card_codes.h"
#include "corvanta-play/play_session.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/seq_lists.h"
#include "engine/play/drop_moves.h"
#include "engine/play/turn_up.h"
#include "engine/board/main_game.h"
#include "engine/rules/lift_rules.h"
#include "engine/board/pile_names.h"
#include "engine/board/undo_history.h"
#include "engine/rules/fan_types.h"
#include "engine/rules/rule_params.h"
#include "special/selection_rules.h"
#include "corvanta-solve/solver_state.h"

namespace {

int faceDownBelow(const TPileString& pile, int position) {
  int down = 0;
  for (int p = 0; p < position; ++p)
    if (fnIsCardFaceDown(fnPileCodeAt(pile, static_cast<size_t>(p) * kCodeWidth))) ++down;
  return down;
}

// A run that already lies on the card one rank above it only moves to
// better: onto its own suit, and not away from its own suit.
bool lateralMove(int below, int card, int target) {
  if (below <= 0 || fnIsCardFaceDown(below) || fnCardRank(below) != fnCardRank(card) + 1) return false;
  if (fnCardSuit(below) == fnCardSuit(card)) return true;
  return target <= 0 || fnCardSuit(target) != fnCardSuit(card);
}

struct TSource {
  std::string name;
  int card;
  int count;
  int bonus;
  int below;  // the card left on top of the source, 0 when none
};

class TMoveCollector {
 public:
  explicit TMoveCollector(bool lateral) : lateral_(lateral) {}

  void addDrops(const TSource& source) {
    MainGame.m_HeldTopCard = 0;
    for (int f = 0; f < fnFoundationsInUse() && source.count == 1; ++f)
      if (fnCanDropOnKind(source.card, pkFoundation, f, 1)) {
        add(source, "foundation", f, 1000);
        break;
      }
    addTableauDrops(source);
    bool emptyTried = false;
    for (int r = 0; r < fnReservesInUse() && source.count == 1; ++r) {
      const bool empty = fnIsPileEmpty(ReservePiles, r);
      if ((empty && emptyTried) || !fnCanDropOnKind(source.card, pkReserve, r, 1)) continue;
      emptyTried = emptyTried || empty;
      add(source, "reserve", r, -100);
    }
  }

  void addStock() { moves_.push_back({"stock", -200}); }
  void addPress(const std::string& pileName, int score) { moves_.push_back({"press " + pileName, score}); }

  std::vector<TSolverMove> sorted() {
    std::stable_sort(moves_.begin(), moves_.end(),
                     [](const TSolverMove& a, const TSolverMove& b) { return a.score > b.score; });
    return std::move(moves_);
  }

 private:
  void addTableauDrops(const TSource& source) {
    bool emptyTried = false;
    const TPileLocation own = fnLocateCard(source.card);
    const bool wholePile = fnIsTableauLocation(own) && fnPileCodeAt(fnPileAt(TableauPiles, own - 1), 0) == source.card;
    for (int t = 0; t < fnTableauPilesInUse(); ++t) {
      if (t + 1 == own) continue;
      const bool empty = fnIsPileEmpty(TableauPiles, t);
      if (empty && (emptyTried || wholePile)) continue;
      if (!fnCanDropOnKind(source.card, pkTableau, t, source.count)) continue;
      const int top = fnTopCardOf(TableauPiles, t);
      const bool lateral = lateralMove(source.below, source.card, top);
      if (lateral && !lateral_) continue;
      if (empty) emptyTried = true;
      const int suitBonus = top > 0 && fnCardSuit(top) == fnCardSuit(source.card) ? 150 : 0;
      add(source, "tableau", t, (empty ? -50 : 100) + suitBonus - (lateral ? 300 : 0));
    }
  }

  void add(const TSource& source, const char* kind, int index, int score) {
    moves_.push_back(
        {"drop " + source.name + " " + std::to_string(source.count) + " " + kind + " " + std::to_string(index + 1),
         score + source.bonus});
  }

  bool lateral_;
  std::vector<TSolverMove> moves_;
};

// The longest run the press may lift from the top of a tableau pile.
int longestRun(const std::string& name, const TPileString& pile) {
  const int positions = fnPilePositionCount(pile);
  int longest = 0;
  for (int count = 1; count <= positions; ++count) {
    const int card = fnPileCodeAt(pile, static_cast<size_t>(positions - count) * kCodeWidth);
    if (card <= 0 || !fnCanLift(name, card, false).may) break;
    longest = count;
  }
  return longest;
}

void addTableauSources(TMoveCollector& collector) {
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    const TPileString& pile = TableauPiles[static_cast<size_t>(t)];
    const int positions = fnPilePositionCount(pile);
    const int longest = longestRun(fnTableauPileName(t + 1), pile);
    for (int count = 1; count <= longest; ++count) {
      const int position = positions - count;
      const int card = fnPileCodeAt(pile, static_cast<size_t>(position) * kCodeWidth);
      // Emptying a pile or uncovering a face-down card is worth more.
      const int below = position == 0 ? 0 : fnPileCodeAt(pile, static_cast<size_t>(position - 1) * kCodeWidth);
      const int uncovers =
          position == 0 ? 60 : (fnIsCardFaceDown(below) ? 200 + 10 * faceDownBelow(pile, position) : 0);
      collector.addDrops({fnTableauPileName(t + 1), card, count, uncovers - (count != longest ? 80 : 0), below});
    }
  }
}

// The special games take their cards by presses, as the driver makes them:
// the top card of a tableau pile, tallest first, and where the cards lie
// side by side any other (the game refuses those it does not free); the top
// of a reserve, the stock's and the waste's top card.
void addSpecialPresses(TMoveCollector& collector) {
  const int fan = RuleParams[rpTableauFanType];
  const bool sideBySide = fan == ftSpread || fan == ftHorizontalSpread || fan == ftGrid;
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    const std::string name = fnTableauPileName(t + 1);
    const std::vector<int> cards = fnPileCodes(TableauPiles[static_cast<size_t>(t)]);
    int count = 0;
    for (const int card : cards) count += card > 0 ? 1 : 0;
    if (count == 0) continue;
    collector.addPress(name, 2000 + 10 * count);
    for (int n = 1; n < count && sideBySide; ++n) collector.addPress(name + " " + std::to_string(n), 1900);
  }
  for (int r = 0; r < fnReservesInUse(); ++r)
    if (!fnIsPileEmpty(ReservePiles, r)) collector.addPress(fnReservePileName(r + 1), 80);
  if (fnStockHasCard()) collector.addPress(kStockName, 50);
  if (fnWasteHasCard()) collector.addPress(kWasteName, 60);
}

}  // namespace

std::vector<TSolverMove> fnSolverMoves(bool lateral) {
  TMoveCollector collector(lateral);
  if (RuleParams[rpSpecialGameCode] != 0) addSpecialPresses(collector);
  addTableauSources(collector);
  if (fnWasteHasCard() && fnCanLift(kWasteName, fnTopCardOf(StockPiles, kWasteSlot), false).may)
    collector.addDrops({kWasteName, fnTopCardOf(StockPiles, kWasteSlot), 1, 20, 0});
  for (int r = 0; r < fnReservesInUse(); ++r) {
    const int top = fnTopCardOf(ReservePiles, r);
    if (top <= 0) continue;
    // A face-down reserve card is only ever turned up, once the stock is out.
    if (fnIsCardFaceDown(top)) {
      if (fnMayTurnUpReserveCard(top)) collector.addPress(fnReservePileName(r + 1), 300);
      continue;
    }
    if (fnCanLift(fnReservePileName(r + 1), top, false).may)
      collector.addDrops({fnReservePileName(r + 1), top, 1, 150, 0});
  }
  if (fnStockHasCard() || fnWasteHasCard()) collector.addStock();
  return collector.sorted();
}

TMoveResult fnMakeSolverMove(const std::string& command) {
  const std::vector<int> selected = fnSelectedCards();
  const int picked = MainGame.m_SelectedCard;
  std::ostringstream out;
  TPlaySession session{out, 0, true};
  std::istringstream in(command + "\n");
  fnRunPlayScript(in, session);
  // The steps go, but their marks are part of the position.
  const std::string marks = fnSeqListGet(1);
  const std::vector<int> kept = fnKeptHistory();
  fnClearUndoHistory();
  fnSeqListSet(1, marks);
  fnLayOutKeptHistory(kept);
  const std::string said = out.str();
  // A press that only picks a card for the next one is a step of its own.
  if (said.rfind("still", 0) == 0 && (fnSelectedCards() != selected || MainGame.m_SelectedCard != picked))
    return TMoveResult::moved;
  if (said.rfind("ok", 0) != 0) return TMoveResult::refused;
  return said.find("won") != std::string::npos ? TMoveResult::won : TMoveResult::moved;
}
