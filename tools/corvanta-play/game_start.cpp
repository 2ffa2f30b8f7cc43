#include "corvanta-play/game_start.h"

#include "core/cfg_register.h"
#include "core/preferences.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/play/auto_play.h"
#include "engine/play/autoplay_toggle.h"
#include "engine/game/game_start.h"
#include "engine/board/main_game.h"
#include "engine/game/table_preparation.h"
#include "engine/ports/table_view.h"
#include "layout/place_piles.h"

namespace {

// Nothing is painted, but the table counts as drawn, as after a paint.
class TDriverView : public TTableView {
 public:
  void drawTable(bool animate) override {
    if (fnGetStateFlag(sfGameInProgress)) MainGame.m_bTableDrawn = 1;
  }
};

// What the player's preferences would hold: every click may move a card,
// uncovered cards turn up, nothing flies and no question is asked.
void setHeadlessPreferences() {
  fnSetFixedPreferences();
  for (const CfgField flag : {m_DoubleClickToFoundations, m_DoubleClickToTableaus, m_RightClickToFoundations,
                              m_RightClickToTableaus, m_AutomaticFaceUp})
    fnWriteCfgField(flag, "Y");
  fnWriteCfgField(m_CardsAnimate, "N");
  fnWriteCfgField(m_ConfirmQuitGame, "N");
}

void installHeadlessTable() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  static TDriverView view;
  fnSetTableView(&view);
  fnSetShellServices(&fnHeadlessShell());
  fnInstallPilePlacement();
  fnConnectAutoMovesToGameStart();
  if (fnTrimStr(fnReadCfgField(m_CardSize)).empty()) fnWriteCfgField(m_CardSize, "B");
  fnTableView().loadCardSet();
}

}  // namespace

THeadlessShell& fnHeadlessShell() {
  static THeadlessShell shell;
  return shell;
}

bool fnStartHeadlessGame(std::string& error) {
  installHeadlessTable();
  setHeadlessPreferences();
  if (!fnPrepareTable()) {
    error = "the table for game " + fnTrimStr(fnReadCfgField(m_GameCode)) + " cannot be prepared";
    return false;
  }
  if (!fnStartGame(true, false, kStoredNumber, false)) {
    error = "game " + fnTrimStr(fnReadCfgField(m_GameCode)) + " did not start";
    return false;
  }
  return true;
}
