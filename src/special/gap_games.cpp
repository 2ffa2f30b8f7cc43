/*
 * Plays gap games on a tableau whose piles are rows of fixed places. A move reads the rows into a
 * grid of codes, asks the fit rule about the target gap, then swaps the two codes in the pile
 * strings and refreshes win flag, table and score. Right clicks search for a gap first and drops
 * name one; both end in fnMoveIntoGap.
 */
#include "special/gap_games.h"

#include <map>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/sounds.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/board/pile_string.h"
#include "engine/board/undo_history.h"
#include "engine/game/end_game.h"
#include "engine/game/score.h"
#include "engine/game/win_check.h"
#include "engine/ports/table_view.h"
#include "engine/rules/rule_params.h"
#include "special/chess_moves.h"
#include "special/special_codes.h"
#include "special/special_games.h"

namespace {
constexpr int kCourtDance = 113;

TGapFit fitOfGame() {
  static const std::map<int, TGapFit> fits{{32, TGapFit::twoFirstThenLeft},
                                           {109, TGapFit::leftOrRightNeighbour},
                                           {46, TGapFit::closedChain},
                                           {74, TGapFit::anyGap}};
  const auto found = fits.find(RuleParams[rpSpecialGameCode]);
  return found == fits.end() ? TGapFit::none : found->second;
}

bool fitsGap(const TGapGrid& grid, int card, TGridPlace gap) {
  // Game 113 has no row in fitOfGame, so it is judged here: the target must be empty and reachable
  // by a blocked queen's move from the card's place.
  if (RuleParams[rpSpecialGameCode] != kCourtDance) return fnGapFits(fitOfGame(), grid, card, gap);
  return fnGridCode(grid, gap) == kNoCard &&
         fnCanMoveLikePiece(TChessSet::blockedQueens, grid, fnFindOnGrid(grid, card), gap);
}

void writeCode(TGridPlace at, int code) {
  TPileString& row = TableauPiles[static_cast<size_t>(at.row)];
  // Exactly one code's width is overwritten, so the row keeps its length and later places keep
  // their offsets.
  row.replace(static_cast<size_t>(at.place) * kCodeWidth, kCodeWidth, fnCardCodeText(code));
}

TSpecialPressAnswer rightPress(const TSpecialPress& press) {
  if (press.left || press.card <= 0) return {};
  TSpecialPressAnswer answer;
  answer.taken = true;
  answer.result = fnCanFillGap(press.card);
  if (fnGetStateFlag(sfGameWon)) fnEndGame();
  return answer;
}
}  // namespace

TGapGrid fnTableauGrid() {
  TGapGrid grid;
  for (int pile = 0; pile < fnTableauPilesInUse(); ++pile)
    grid.push_back(fnPileCodes(TableauPiles[static_cast<size_t>(pile)]));
  return grid;
}

bool fnMoveIntoGap(int card, TGridPlace gap, bool animate) {
  const TGapGrid grid = fnTableauGrid();
  if (!fitsGap(grid, card, gap)) return false;
  const TGridPlace from = fnFindOnGrid(grid, card);
  // The rule judges the card and the gap, not where the card lies, so a card from outside the grid
  // is stopped here before anything changes.
  if (!from.found()) return false;
  fnPushUndoSnapshot(true, true);
  TTableView& view = fnTableView();
  if (animate) {
    view.liftCard(card, true);
    fnPlayGameSound("card_up", fnCfgFlag(m_SoundsCardUp));
  }
  if (MainGame.m_bPointAndClick != 0 && MainGame.m_SelectedCard != 0) {
    MainGame.m_SelectedCard = 0;
    MainGame.m_ClickCount = 0;
  }
  fnAddMove();
  writeCode(gap, card);
  writeCode(from, kNoCard);
  fnPushUndoSnapshot(false, true);
  fnRefreshWonFlag();
  view.repaintTable();
  fnPlayGameSound("card_down", fnCfgFlag(m_SoundsCardDown));
  fnUpdateScore();
  return true;
}

bool fnCanFillGap(int card) {
  // Under anyGap and none the search finds nothing, so a right click moves no card in game 74.
  const TGridPlace gap = fnFirstFittingGap(fitOfGame(), fnTableauGrid(), card);
  return gap.found() && fnMoveIntoGap(card, gap, true);
}

void fnRegisterGapGames() { fnRegisterSpecialCodes({32, 46, 74, 109}, {.cardPress = rightPress}); }

bool TSpecialGames::moveIntoGap(int card, int pileIndex, int slot) {
  // The caller's slot counts from 1, grid places from 0: slot 1 is place 0.
  return fnMoveIntoGap(card, {pileIndex, slot - 1}, false);
}

int TSpecialGames::countGridRuns() { return fnCountChainRuns(fnTableauGrid()); }
