#include "engine/play/auto_play.h"

#include "core/cfg_register.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/waits.h"
#include "engine/play/auto_fill.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/play/drop_moves.h"
#include "engine/game/end_game.h"
#include "engine/play/game_autoplay.h"
#include "engine/board/main_game.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/board/pile_names.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/start_hooks.h"
#include "engine/rules/special_traits.h"
#include "engine/play/turn_up.h"
#include "engine/board/undo_history.h"

namespace {

bool tutorActive() { return MainGame.m_TutorState != kTutorNone; }

// Games that build on face-down tops turn those cards themselves; the
// player never does.
bool playerTurnsUp() { return !fnSpecialHas(ruleBuildOnFaceDown) && !fnSpecialHas(prsKeepsFaceDownTop); }

bool stopRaised(const TGameWatch& watch) { return fnGetStateFlag(sfStopAutoMoves) || watch.gameEnded(); }

// The card offered to the foundations as an automatic move.
bool offerToFoundations(int card, const std::string& pileName) {
  const TCardPlace place = fnPileGeometry().cardPlace(pileName, 0, false);
  const TTableRect rect{place.x, place.y, place.x + CardWidth, place.y + CardHeight};
  return fnAutoMoveCard(card, rect, TAutoTargets{true, false, false}, true, true, false);
}

// After a move: true when the call is to end (one move only, or a tutor).
bool noteMove(bool& nothingMoved, bool& stop, bool oneMoveOnly) {
  nothingMoved = false;
  if (tutorActive()) stop = true;
  return oneMoveOnly || tutorActive();
}

// The end of every call: a raised stop is passed on; a move is let show.
bool endCall(const TGameWatch& watch, bool& stop, bool moved) {
  if (stopRaised(watch)) stop = true;
  if (moved) fnPauseMs(20);
  return moved;
}

bool gridGame() { return fnRuleParam(rpGridRows) > 0 && fnRuleParam(rpGridColumns) > 0; }

}  // namespace

bool fnAutoPlayFromReserves(bool& nothingMoved, bool& stop, bool oneMoveOnly) {
  stop = false;
  const TGameWatch watch;
  bool moved = false;
  for (int r = 0; r < fnReservesInUse(); ++r) {
    const int card = fnTopCardOf(ReservePiles, r);
    if (card > 0 && offerToFoundations(card, fnReservePileName(r + 1))) {
      moved = true;
      if (noteMove(nothingMoved, stop, oneMoveOnly)) break;
    }
    if (stopRaised(watch)) break;
  }
  return endCall(watch, stop, moved);
}

bool fnAutoPlayFromWaste(bool& nothingMoved, bool& stop) {
  stop = false;
  const TGameWatch watch;
  bool moved = false;
  if (fnWasteHasCard() && fnRuleParam(rpWasteNoAutoPlay) == 0 &&
      offerToFoundations(fnTopCardOf(StockPiles, kWasteSlot), kWasteName)) {
    moved = true;
    noteMove(nothingMoved, stop, true);
  }
  return endCall(watch, stop, moved);
}

bool fnAutoPlayFromTableau(bool& nothingMoved, bool& stop, bool oneMoveOnly) {
  stop = false;
  const TGameWatch watch;
  bool moved = false;
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    const int card = fnTopCardOf(TableauPiles, t);
    if (card <= 0) continue;
    if (fnIsCardFaceDown(card)) {
      if (!playerTurnsUp()) continue;
      if (tutorActive()) {
        // The turn-up is the hint's (or the demonstration's) move.
        fnTurnCardFaceUp(card, t);
        moved = true;
        noteMove(nothingMoved, stop, true);
        break;
      }
      if (fnReadCfgField(m_AutomaticFaceUp) != "N" && fnRuleParam(rpAutoTurnUp) == 1) {
        fnTurnCardFaceUp(card, t);
        fnDropUndoSteps(1);
      }
    }
    if (gridGame() && !fnSpecialGames().isColumnBelowEmpty(t)) break;
    if (offerToFoundations(card, fnTableauPileName(t + 1))) {
      moved = true;
      if (noteMove(nothingMoved, stop, oneMoveOnly)) break;
    }
    if (stopRaised(watch)) break;
  }
  return endCall(watch, stop, moved);
}

bool fnRunAutoPlay() {
  if (MainGame.m_bTableDrawn != 1 || !(fnIsAutoPlayOn() || tutorActive()) || !fnGetStateFlag(sfGameInProgress) ||
      TableauPiles.empty())
    return false;
  const bool oneMoveOnly = fnRuleParam(rpReserveCount) > 0;
  fnSetStateFlag(sfStopAutoMoves, false);
  const TGameWatch watch;
  bool result = false;
  bool lastMoved = false;
  for (;;) {
    bool nothingMoved = true;
    bool stop = false;
    do {
      lastMoved = fnAutoPlayFromReserves(nothingMoved, stop, oneMoveOnly);
    } while (lastMoved && !stop);
    if (stop) break;
    lastMoved = fnAutoPlayFromWaste(nothingMoved, stop);
    if (stop) break;
    lastMoved = fnAutoPlayFromTableau(nothingMoved, stop, oneMoveOnly);
    if (stop || nothingMoved) break;
    result = true;
  }
  if (!watch.gameEnded() && fnGetStateFlag(sfGameWon)) fnEndGame();
  if (lastMoved && tutorActive()) result = true;
  fnSetStateFlag(sfStopAutoMoves, false);
  return result;
}

void fnRunMovesAfterRelease() {
  const TGameWatch watch;
  if (watch.gameEnded()) return;
  fnAutoFillEmptyTableaus();
  if (fnIsAutoPlayOn()) fnPlayDueAutoMoves();
}

void fnPlayDueAutoMoves() {
  const TGameWatch watch;
  while (!watch.gameEnded() && fnRunAutoPlay() && !watch.gameEnded()) fnAutoFillEmptyTableaus();
}

void fnAutoPlayCommand() {
  AutoPlayToggle.checked = !AutoPlayToggle.checked;
  if (fnIsAutoPlayOn() && fnGetStateFlag(sfGameInProgress)) {
    // A pile emptied before autoplay was on is filled even when nothing moves now.
    const TGameWatch watch;
    fnRunAutoPlay();
    do {
      if (watch.gameEnded()) break;
      fnAutoFillEmptyTableaus();
    } while (!watch.gameEnded() && fnRunAutoPlay());
  }
  fnStoreGameAutoplay(fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), 0));
}

void fnSetAutoPlay(bool on) {
  if (AutoPlayToggle.checked != on) fnAutoPlayCommand();
}

void fnFinishRelease() {
  if (fnEndGameIfOver()) return;
  fnRunMovesAfterRelease();
  fnEndGameIfOver();
}

void fnConnectAutoMovesToGameStart() {
  StartHooks.runAutoPlay = fnRunAutoPlay;
  StartHooks.autoFillEmptyTableaus = [] { fnAutoFillEmptyTableaus(); };
  StartHooks.endGame = [] { fnEndGame(); };
}
