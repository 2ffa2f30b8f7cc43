// The grids whose cards move like chess pieces: a drop on a place exchanges
// the card with whatever lies there, a card or a gap.
#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/sounds.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/board/undo_history.h"
#include "engine/game/score.h"
#include "engine/game/win_check.h"
#include "engine/ports/table_view.h"
#include "engine/rules/rule_params.h"
#include "special/chess_moves.h"
#include "special/column_suit_games.h"
#include "special/gap_games.h"
#include "special/special_games.h"

namespace {
constexpr int kBishopJacks = 96;
constexpr int kColumnSuits = 97;

void writeCode(TGridPlace at, int code) {
  TableauPiles[static_cast<size_t>(at.row)].replace(static_cast<size_t>(at.place) * kCodeWidth, kCodeWidth,
                                                    fnCardCodeText(code));
}
}  // namespace

bool TSpecialGames::moveInRowGrid(int card, int pileIndex, int slot) {
  if (RuleParams[rpSpecialGameCode] == kColumnSuits) return fnSwapColumnCards(card, slot);
  const TGapGrid grid = fnTableauGrid();
  const TGridPlace from = fnFindOnGrid(grid, card);
  const TGridPlace to{pileIndex, slot - 1};
  const TChessSet set = RuleParams[rpSpecialGameCode] == kBishopJacks ? TChessSet::bishopJacks : TChessSet::knightJacks;
  if (!fnCanMoveLikePiece(set, grid, from, to)) return false;
  fnAddMove();
  fnPushUndoSnapshot(true, true);
  const int other = fnGridCode(grid, to);
  if (MainGame.m_bPointAndClick != 0 && MainGame.m_SelectedCard != 0) {
    MainGame.m_SelectedCard = 0;
    MainGame.m_ClickCount = 0;
  }
  writeCode(to, card);
  writeCode(from, other);
  fnPushUndoSnapshot(false, true);
  fnRefreshWonFlag();
  fnTableView().repaintTable();
  fnPlayGameSound("card_down", fnCfgFlag(m_SoundsCardDown));
  fnUpdateScore();
  fnRefreshWonFlag();
  return true;
}
