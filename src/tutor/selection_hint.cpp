#include "tutor/selection_hint.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/game/game_state.h"
#include "engine/ports/table_view.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "layout/hit_test.h"

namespace {

// Enough for every group a deal can hold, with the hint still at hand at once.
constexpr int kPressBudget = 20000;
constexpr size_t kLongestGroup = 30;

// While presses are tried nothing is drawn and only a complete group is
// announced: a press that falls through to the stock shows no stock hint.
class TUndrawnTable : public TTableView {
 public:
  TUndrawnTable() : saved_(fnTableView()) { fnSetTableView(this); }
  ~TUndrawnTable() override { fnSetTableView(&saved_); }
  TUndrawnTable(const TUndrawnTable&) = delete;
  TUndrawnTable& operator=(const TUndrawnTable&) = delete;

  void showTurnUpHint(const std::string&) override {}
  void showStockHint(int) override {}
  bool showMoveHint(int, int, int, const TTableRect&, const TTableRect&) override { return false; }

 private:
  TTableView& saved_;
};

struct TCandidate {
  TSpecialPress press;
  int rowPlace = -1;  // place in the row of the games whose groups must touch
};

bool selectsWasteCard() {
  const TSelectionGroup group = fnCurrentSpecialTraits().group;
  return fnSpecialHas(prsSelectWasteCard) || group == groupRankPairsWithWaste || group == groupRankPairsPressedAnywhere;
}

void addFaceUpCards(std::vector<TCandidate>& into, const std::string& name, const TPileString& pile, bool row) {
  int place = 0;
  for (const int card : fnPileCodes(pile)) {
    if (card <= 0) continue;
    if (!fnIsCardFaceDown(card)) {
      TCandidate c;
      c.press.pileName = name;
      c.press.card = card;
      c.press.rect = fnShownCardRect(card);
      c.rowPlace = row ? place : -1;
      into.push_back(c);
    }
    ++place;
  }
}

void addTopCard(std::vector<TCandidate>& into, const std::string& name, const TPileString& pile) {
  const std::vector<int> codes = fnPileCodes(pile);
  if (codes.empty() || codes.back() <= 0) return;
  TCandidate c;
  c.press.pileName = name;
  c.press.card = codes.back();
  c.press.rect = fnShownCardRect(c.press.card);
  into.push_back(c);
}

// Every card a press may select, in the order the table shows them.
std::vector<TCandidate> candidates() {
  std::vector<TCandidate> all;
  const bool row = fnSpecialHas(prsContiguousSelection);
  for (int t = 0; t < fnTableauPilesInUse(); ++t)
    addFaceUpCards(all, fnTableauPileName(t + 1), TableauPiles[static_cast<size_t>(t)], row && t == 0);
  for (int r = 0; r < fnReservesInUse(); ++r)
    addFaceUpCards(all, fnReservePileName(r + 1), ReservePiles[static_cast<size_t>(r)], false);
  // Foundation 1 holds the selection itself.
  if (fnSpecialHas(prsEveryPressSelects))
    for (int f = 1; f < fnRuleParam(rpFoundationCount); ++f)
      addTopCard(all, fnFoundationPileName(f + 1), FoundationPiles[static_cast<size_t>(f)]);
  if (selectsWasteCard()) {
    const int waste = fnTopCardOf(StockPiles, kWasteSlot);
    if (waste > 0 && !fnIsCardFaceDown(waste)) addTopCard(all, kWasteName, StockPiles[kWasteSlot]);
    // The stock's card joins a selection begun elsewhere.
    if (fnSpecialHas(prsSelectWasteCard) && fnStockHasCard()) addTopCard(all, kStockName, StockPiles[kStockSlot]);
  }
  return all;
}

class TGroupSearch {
 public:
  std::vector<TSpecialPress> run() {
    cards_ = candidates();
    std::vector<size_t> path;
    if (!extend(path)) return {};
    std::vector<TSpecialPress> presses;
    for (const size_t at : path) presses.push_back(cards_[at].press);
    return presses;
  }

 private:
  // The row games take only cards that touch: a group grows at its ends.
  bool touches(const std::vector<size_t>& path, const TCandidate& next) const {
    if (next.rowPlace < 0) return true;
    int first = -1, last = -1;
    for (const size_t at : path) {
      const int place = cards_[at].rowPlace;
      if (place < 0) continue;
      first = first < 0 ? place : std::min(first, place);
      last = std::max(last, place);
    }
    return first < 0 || next.rowPlace == first - 1 || next.rowPlace == last + 1;
  }

  bool inPath(const std::vector<size_t>& path, size_t at) const {
    return std::find(path.begin(), path.end(), at) != path.end();
  }

  // A selection that would go on as one already tried: the same cards, the
  // same card last (the chains judge each card by the one before it).
  bool tried(const std::vector<size_t>& path) {
    std::vector<size_t> cards(path);
    std::sort(cards.begin(), cards.end());
    return !seen_.insert({cards, path.back()}).second;
  }

  bool extend(std::vector<size_t>& path) {
    for (size_t at = 0; at < cards_.size(); ++at) {
      if (inPath(path, at) || !touches(path, cards_[at])) continue;
      if (--pressesLeft_ < 0) return false;
      const TPileString before = FoundationPiles[0];
      const int card = cards_[at].press.card;
      const bool found = fnPressForSelection(cards_[at].press).result;
      const std::vector<int> selected = fnPileCodes(FoundationPiles[0]);
      const bool joined = std::find(selected.begin(), selected.end(), card) != selected.end();
      path.push_back(at);
      if (joined && (found || (path.size() < kLongestGroup && !tried(path) && extend(path)))) return true;
      path.pop_back();
      FoundationPiles[0] = before;
    }
    return false;
  }

  std::vector<TCandidate> cards_;
  std::set<std::pair<std::vector<size_t>, size_t>> seen_;
  int pressesLeft_ = kPressBudget;
};

}  // namespace

bool fnPlaysBySelection() { return fnRuleParam(rpSelectionBuffer) != 0 || fnSpecialHas(prsSelectCard); }

std::vector<TSpecialPress> fnFindSelectionGroup() {
  TGameState copy = fnCurrentGameState();
  const TCurrentGameScope onCopy(copy);
  const TUndrawnTable undrawn;
  MainGame.m_TutorState = kTutorHint;
  // The player's own selection is not the hint's.
  FoundationPiles[0].clear();
  return TGroupSearch().run();
}

TSpecialPressAnswer fnPressForSelection(const TSpecialPress& press) {
  TSpecialGameHooks& special = fnSpecialGames();
  return fnRuleParam(rpSelectionBuffer) != 0 ? special.pressSelection(press) : special.pressCard(press);
}
