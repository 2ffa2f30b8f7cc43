// The memory game whose tableau turns face down a few seconds into the game:
// the player presses the card that follows foundation 1's top card. A wrong
// card hides the table again and costs two stock cards; once the stock is
// spent, a wrong card ends the game.
#include "core/card_codes.h"
#include "core/messages.h"
#include "core/waits.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/board/pile_names.h"
#include "engine/board/undo_history.h"
#include "engine/game/end_game.h"
#include "engine/game/score.h"
#include "engine/game/win_check.h"
#include "engine/play/after_move_rules.h"
#include "engine/play/pile_action.h"
#include "engine/play/turn_up.h"
#include "engine/ports/table_view.h"
#include "engine/rules/rule_params.h"
#include "special/special_codes.h"

namespace {
constexpr int kRecallGame = 61;
constexpr int kTurnsPerMiss = 2;

// The next card of foundation 1 follows the code of its top card, so a King
// is followed by an Ace.
bool isNeeded(int card) {
  const int top = std::max(fnTopCardOf(FoundationPiles, 0), 0);
  return fnCardRank(card) == fnCardRank(top + 1);
}

bool stockSpent() {
  return !fnStockHasCard() &&
         (RuleParams[rpStockPasses] < 0 ? false : MainGame.m_PassesMade >= RuleParams[rpStockPasses]);
}

// One undo step for the press: the turn-up made one already.
void playToFoundation(int card, const std::string& from, bool turnedUp) {
  fnTableView().flyCard(card, from, fnFoundationPileName(1), false);
  if (!fnDoPileAction(static_cast<int16_t>(card), fnFoundationPileName(1))) return;
  if (turnedUp) fnDropUndoSteps(1);
}

// A miss: the face-up cards go down again and the stock turns twice, one
// move and one undo step with the turn-up before it.
void miss(bool turnedUp) {
  fnPauseMs(50);
  fnTurnTableauCardsDown();
  int turns = 0;
  for (int k = 0; k < kTurnsPerMiss; ++k)
    if (fnDoPileAction(static_cast<int16_t>(std::max(fnTopCardOf(StockPiles, kStockSlot), 0)), kWasteName)) ++turns;
  const int merged = turns + (turnedUp ? 1 : 0) - 1;
  if (merged > 0) fnDropUndoSteps(merged);
  if (turns > 1) fnSubtractMoves(turns - 1);
  if (turns == 0 && turnedUp) fnAddMove();
}

TSpecialPressAnswer endPress(bool result) {
  TSpecialPressAnswer answer;
  answer.taken = true;
  answer.result = result;
  fnUpdateScore();
  if (fnRefreshWonFlag()) fnEndGame();
  return answer;
}

TSpecialPressAnswer recallPress(const TSpecialPress& press) {
  const int card = press.card;
  if (card <= 0) return {};
  if (press.pileName == kWasteName) {
    if (!isNeeded(card)) return {.taken = true};
    playToFoundation(card, kWasteName, false);
    return endPress(true);
  }
  const int pile = fnPileNumberOfName(press.pileName, kTableauPrefix, kTableauCount);
  if (pile == 0 || fnTopCardOf(TableauPiles, pile - 1) != card) return {.taken = true};
  if (MainGame.m_TutorState != kTutorNone) return {.taken = true};
  const bool turnedUp = fnIsCardFaceDown(card);
  if (turnedUp) fnTurnCardFaceUp(card, pile - 1);
  if (isNeeded(card)) {
    playToFoundation(card, press.pileName, turnedUp);
    return endPress(true);
  }
  if (stockSpent()) {
    fnStopClockAtDecision();
    fnTellAtEnd([] { fnShowInfoMsg("This game is over due to an incorrect move."); });
    fnEndGame();
    return {.taken = true, .result = true};
  }
  miss(turnedUp);
  return endPress(true);
}
}  // namespace

void fnRegisterRecallGame() { fnRegisterSpecialCodes({kRecallGame}, {.cardPress = recallPress}); }
