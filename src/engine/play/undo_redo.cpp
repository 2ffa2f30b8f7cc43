#include "engine/play/undo_redo.h"

#include "core/cfg_register.h"
#include "core/sounds.h"
#include "core/state.h"
#include "engine/board/board_piles.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/game/score.h"
#include "engine/ports/table_view.h"

namespace {

bool isRefused(bool undo) {
  const std::string mode = fnReadCfgField(m_UndoEnabled);
  if (!fnGetStateFlag(sfGameInProgress) || !fnHistoryHoldsStep(undo)) return true;
  if (mode == "2") return true;
  return mode == "1" && fnReadCfgField(undo ? m_UndoUsed : m_RedoUsed) == "1";
}

void redrawAfterStep() {
  TTableView& view = fnTableView();
  view.paintChosenBackground();
  view.drawTable(false);
  view.repaintTable();
  view.showSelectedCards();
  fnUpdateScore();
  view.recountCardCounter();
  view.showBusyCursor(false);
}

}  // namespace

bool fnUndoRedo(int mode) {
  TTableView& view = fnTableView();
  MainGame.m_SelectedCard = 0;
  MainGame.m_ClickCount = 0;
  view.resetHintHistory(true);
  const bool undo = mode == 1;
  if (isRefused(undo)) {
    view.beep();
    return false;
  }
  view.showBusyCursor(true);
  fnWriteCfgField(undo ? m_UndoUsed : m_RedoUsed, "1");
  fnBackupPileLists();
  MainGame.m_JokerLabel = -1;
  if (undo) {
    fnPlayGameSound("Undo", fnCfgFlag(m_SoundsUndo));
    ++StateInts[siUndoCount];
    view.showMoveCount(StateInts[siMoveCount] + StateInts[siUndoCount]);
    fnPushUndoSnapshot(false, false);
  } else {
    fnPlayGameSound("Redo", fnCfgFlag(m_SoundsRedo));
    fnPushUndoSnapshot(true, false);
  }
  fnRestoreHistoryStep(undo);
  redrawAfterStep();
  if (UndoStock.empty()) MainGame.m_MoveStep = 0;
  return true;
}
