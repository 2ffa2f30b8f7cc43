// The presses of the waste-discard games and of the games that pair free
// cards by clicking them (the selection kept in foundation 1 whatever rule
// parameter 41 says).
#include <string>
#include <vector>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/ports/table_view.h"
#include "engine/rules/rule_params.h"
#include "special/selection_common.h"
#include "special/selection_rules.h"
#include "special/special_codes.h"

namespace {
bool startsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool onTableau(const TSpecialPress& press) { return startsWith(press.pileName, kTableauPrefix) && press.card > 0; }

bool ranksFollow(int a, int b, bool kingAndAce) {
  const int ra = fnCardRank(a), rb = fnCardRank(b);
  if (ra == rb + 1 || rb == ra + 1) return true;
  return kingAndAce && ((ra == 13 && rb == 1) || (ra == 1 && rb == 13));
}

// The waste-discard games: a free card one rank above or below the discard
// pile's top card flies there. kingAndAce: a King and an Ace follow each
// other; jokers: a joker on either side always fits.
TSpecialPressAnswer discardPress(const TSpecialPress& press, bool twoPyramids, bool kingAndAce, bool jokers) {
  if (!onTableau(press)) return {};
  const int card = press.card;
  const int top = fnTopCardOf(StockPiles, kDiscardSlot);
  const bool free = twoPyramids ? fnIsCardFreeTwoHalves(card) : fnIsTopCardOfTableauOrReserve(card);
  const bool playable =
      free && (top <= 0 || ranksFollow(card, top, kingAndAce) || (jokers && (fnIsJoker(card) || fnIsJoker(top))));
  TSpecialPressAnswer answer;
  answer.taken = true;
  if (!playable) {
    // A hint or the demonstration goes on without lifting.
    answer.goesOn = MainGame.m_TutorState != kTutorNone;
    answer.beep = MainGame.m_TutorState == kTutorNone;
    return answer;
  }
  answer.result = true;
  if (MainGame.m_TutorState != kTutorNone) {
    const TTableRect slot{MainGame.GetStockX(kDiscardSlot), MainGame.GetStockY(kDiscardSlot),
                          MainGame.GetStockX(kDiscardSlot) + CardWidth, MainGame.GetStockY(kDiscardSlot) + CardHeight};
    fnTableView().showMoveHint(card, 3, 0, press.rect, slot);
    if (MainGame.m_TutorState == kTutorHint) return answer;
  }
  answer.goesOn = answer.mayLift = answer.liftAlone = answer.discard = true;
  return answer;
}

int rankTotal(const std::vector<int>& cards) {
  int total = 0;
  for (const int card : cards) total += fnCardRank(card);
  return total;
}

// Pressing a card toggles it; a pair (or a single card) of the code's total
// leaves the table. A third card is refused.
TSpecialPressAnswer selectCard(int card, int code) {
  const bool joined = fnToggleSelected(card);
  std::vector<int> selected = fnSelectedCards();
  int total = rankTotal(selected);
  const bool jokerPair = selected.size() == 2 && (fnIsJoker(selected[0]) || fnIsJoker(selected[1]));
  if (code == 4 && fnRuleParam(rpJokerCount) == 1 && jokerPair) total = 13;
  if (code != 83 && selected.size() > 2) return fnRefuseCard(card);
  if (code == 83) total = total != 0 ? total % 7 : -1;
  (void)joined;
  fnMarkCard(card);
  const bool complete = (code == 3 && total == 14) || ((code == 4 || code == 67 || code == 87) && total == 13) ||
                        (code == 83 && total == 0);
  TSpecialPressAnswer answer = fnPressEnds();
  if (complete) answer.result = fnRemoveSelectedGroup(false);
  return answer;
}

// Code 33: chains across the grid.
TSpecialPressAnswer selectChainCard(int card) {
  if (fnIsSelected(card)) {
    fnToggleSelected(card);
    fnMarkCard(card);
    return fnPressEnds();
  }
  fnToggleSelected(card);
  bool complete = false;
  if (!fnIsValidSelectionChain(complete)) return fnRefuseCard(card);
  fnMarkCard(card);
  TSpecialPressAnswer answer = fnPressEnds();
  if (complete) answer.result = fnRemoveSelectedGroup(false);
  return answer;
}

// The pyramid and pairing games: tableau cards that are free, the waste card,
// and the stock card once something is selected.
TSpecialPressRoutine pairPress(int code) {
  return [code](const TSpecialPress& press) -> TSpecialPressAnswer {
    if (code == 33) return onTableau(press) ? selectChainCard(press.card) : TSpecialPressAnswer{};
    if (!press.left) return {};
    if (press.pileName == kStockName) {
      if (!fnStockHasCard() || fnSelectedCards().empty()) return {};
      return selectCard(fnTopCardOf(StockPiles, kStockSlot), code);
    }
    if (press.pileName == kWasteName && press.card > 0) return selectCard(press.card, code);
    if (!onTableau(press)) return {};
    const bool free =
        code == 3 ? fnIsTopCardOfTableauOrReserve(press.card) : fnIsCardFree(press.card, code == 67 || code == 87);
    if (!free) return fnPressEnds();
    return selectCard(press.card, code);
  };
}
}  // namespace

void fnRegisterDiscardGames() {
  fnRegisterSpecialCodes({2},
                         {.cardPress = [](const TSpecialPress& p) { return discardPress(p, false, false, true); }});
  fnRegisterSpecialCodes({12},
                         {.cardPress = [](const TSpecialPress& p) { return discardPress(p, false, true, false); }});
  fnRegisterSpecialCodes({15},
                         {.cardPress = [](const TSpecialPress& p) { return discardPress(p, false, true, true); }});
  fnRegisterSpecialCodes({104},
                         {.cardPress = [](const TSpecialPress& p) { return discardPress(p, true, true, true); }});
  for (const int code : {3, 4, 33, 67, 83, 87}) fnRegisterSpecialCodes({code}, {.cardPress = pairPress(code)});
}
