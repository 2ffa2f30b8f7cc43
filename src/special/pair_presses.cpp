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
#include "engine/rules/special_traits.h"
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
// pile's top card flies there.
TSpecialPressAnswer discardPress(const TSpecialPress& press, const TSpecialGameTraits& game) {
  if (!onTableau(press)) return {};
  const int card = press.card;
  const int top = fnTopCardOf(StockPiles, kDiscardSlot);
  const bool free = game.has(prsFreeInTwoPyramids) ? fnIsCardFreeTwoHalves(card) : fnIsTopCardOfTableauOrReserve(card);
  const bool jokers = game.has(ruleJokersFitAny);
  const bool playable = free && (top <= 0 || ranksFollow(card, top, game.has(ruleKingAndAceFollow)) ||
                                 (jokers && (fnIsJoker(card) || fnIsJoker(top))));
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

// Pressing a card toggles it; a pair (or a single card) of the game's total
// leaves the table. A third card is refused.
TSpecialPressAnswer selectCard(int card, const TSpecialGameTraits& game) {
  const bool joined = fnToggleSelected(card);
  std::vector<int> selected = fnSelectedCards();
  int total = rankTotal(selected);
  const bool jokerPair = selected.size() == 2 && (fnIsJoker(selected[0]) || fnIsJoker(selected[1]));
  if (game.has(ruleJokerPairsAny) && fnRuleParam(rpJokerCount) == 1 && jokerPair) total = 13;
  const bool sevens = game.has(ruleSevensLeave);
  if (!sevens && selected.size() > 2) return fnRefuseCard(card);
  if (sevens) total = total != 0 ? total % 7 : -1;
  (void)joined;
  fnMarkCard(card);
  const bool complete = (game.has(rulePairsToFourteen) && total == 14) ||
                        (game.has(rulePairsToThirteen) && total == 13) || (sevens && total == 0);
  TSpecialPressAnswer answer = fnPressEnds();
  if (complete) answer.result = fnCompleteGroupLeaves([] { return fnRemoveSelectedGroup(false); });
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
  if (complete) answer.result = fnCompleteGroupLeaves([] { return fnRemoveSelectedGroup(false); });
  return answer;
}

// The pyramid and pairing games: tableau cards that are free, the waste card,
// and the stock card once something is selected.
TSpecialPressRoutine pairPress(int code) {
  return [&game = fnSpecialTraitsOf(code)](const TSpecialPress& press) -> TSpecialPressAnswer {
    if (game.has(prsChainSelection)) return onTableau(press) ? selectChainCard(press.card) : TSpecialPressAnswer{};
    if (!press.left) return {};
    if (press.pileName == kStockName) {
      if (!fnStockHasCard() || fnSelectedCards().empty()) return {};
      return selectCard(fnTopCardOf(StockPiles, kStockSlot), game);
    }
    if (press.pileName == kWasteName && press.card > 0) return selectCard(press.card, game);
    if (!onTableau(press)) return {};
    const bool free = game.has(prsTopCardsOnly) ? fnIsTopCardOfTableauOrReserve(press.card)
                                                : fnIsCardFree(press.card, game.has(prsSelectionMayCover));
    if (!free) return fnPressEnds();
    return selectCard(press.card, game);
  };
}
}  // namespace

void fnRegisterDiscardGames() {
  for (const TSpecialGameTraits& game : fnSpecialTraitRows()) {
    if (game.has(prsDiscardByClick))
      fnRegisterSpecialCodes({game.code},
                             {.cardPress = [&game](const TSpecialPress& p) { return discardPress(p, game); }});
    if (game.has(prsSelectCard)) fnRegisterSpecialCodes({game.code}, {.cardPress = pairPress(game.code)});
  }
}
