// The hooks of the games with captions, scored grids, cribbage rounds and
// numbered piles: what the engine hands over, passed to their routines.
#include "core/messages.h"
#include "engine/board/main_game.h"
#include "engine/game/score.h"
#include "engine/rules/special_traits.h"
#include "engine/ports/table_captions.h"
#include "special/arithmetic_games.h"
#include "special/clock_routines.h"
#include "special/court_and_circle.h"
#include "special/cribbage_games.h"
#include "special/poker_square.h"
#include "special/special_games.h"
#include "special/stock_to_foundations.h"
#include "special/table_indicators.h"

namespace {
constexpr int kKingsPile = 12;
constexpr char kFillSecondRowFirst[] = "Fill all the vacancies in the 2nd row.";
}  // namespace

void TSpecialGames::drawTableIndicators() {
  if (fnSpecialHas(hkCribbageRounds)) fnDrawCribbageCaptions();
  // The panel only: scoring a grid also settles whether it is won, which is the move's work.
  if (fnSpecialHas(hkPokerSquareScore)) {
    fnDrawPokerPanel();
  } else {
    MainGame.m_PanelX = -1;
  }
  fnDrawTableIndicators();
  if (fnSpecialFamily() == sgfTenCount) drawTenCountHint();
  // The game decided by the five foundations' total shows the total to make.
  if (fnCurrentSpecialTraits().win == winFiveFoundationSum) fnTableCaptions().drawSumTarget(fnGetTargetTotal());
}

void TSpecialGames::placeTablePanels() {
  const bool cribbageRounds = fnSpecialHas(hkCribbageRounds);
  fnCribbageView().showRoundsPanel(cribbageRounds);
  if (cribbageRounds) fnShowCribbagePanels();
  fnPlaceOperatorBoxes(1);
}

void TSpecialGames::drawFoundationNextCards() { fnDrawFoundationNextCards(); }
void TSpecialGames::drawStockCounter() { fnDrawStockCounter(); }
bool TSpecialGames::isDealGroupDone() { return fnIsDealGroupDone(); }
void TSpecialGames::drawNextRankCaption() { fnDrawNextRankCaption(); }
void TSpecialGames::drawJokerValues() { fnDrawJokerValues(); }
void TSpecialGames::drawPileCardCounts() { fnDrawPileCardCounts(); }
void TSpecialGames::drawFoundationSuits(int foundation) { fnDrawFoundationSuits(foundation); }
void TSpecialGames::drawPokerSquareScore(int mode, int card) { fnDrawPokerSquareScore(card); }
void TSpecialGames::moveTopCardToBottom(int pile) { fnMoveTopCardToBottom(pile); }

void TSpecialGames::playOnDealtBoard() {
  // The deal turns up the top of the last numbered pile only.
  if (fnSpecialHas(ruleLostWithKingsOnPile13)) fnCycleMatchedPile(kKingsPile);
}
bool TSpecialGames::isTopSumNinetyOne() { return fnIsTopSumNinetyOne(); }
bool TSpecialGames::checkFoundationsFull() { return fnCheckFoundationsFull(); }

bool TSpecialGames::checkSecondRowFilled() {
  if (fnCheckSecondRowFilled()) return true;
  // Hints and the demonstration only try the stock; the refusal is told to the player.
  if (MainGame.m_TutorState == kTutorNone) fnShowInfoMsg(kFillSecondRowFirst);
  return false;
}

void TSpecialGames::hideCribbagePanel() { fnCribbageView().hideRoundScore(); }
void TSpecialGames::finishCribbageRound() { fnFinishCribbageRound(); }
void TSpecialGames::scoreCribbageSquare() { fnScoreCribbageSquare(); }

bool TSpecialGames::cribbageStockClick() {
  fnCribbageStockClick();
  return true;
}

void TSpecialGames::moveCourtCardToFoundation(int card) { fnMoveCourtCardToFoundation(card); }
void TSpecialGames::collectRankCircle() { fnCollectRankCircle(); }
bool TSpecialGames::dealStockToFoundations() { return fnDealStockToFoundations(); }
