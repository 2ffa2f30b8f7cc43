#include "corvanta-play/game_start.h"

#include "core/cfg_register.h"
#include "core/preferences.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/game/game_start.h"
#include "engine/board/main_game.h"
#include "engine/game/table_preparation.h"
#include "engine/ports/end_game_hooks.h"
#include "engine/ports/table_view.h"
#include "layout/layout_screen.h"
#include "stats/series_play.h"

namespace {

// The screen is the window of `layout W H`, as a maximised window has it;
// the status bar takes the bottom 20 pixels of it.
class TDriverScreen : public TLayoutScreen {
 public:
  int screenWidth() const override { return fnHeadlessShell().screenWidth(); }
  int screenHeight() const override { return fnHeadlessShell().windowHeight; }
  int windowFrameHeight() const override { return 0; }
  int tableScrollPosition() const override { return 0; }
  int clientWidth() const override { return fnHeadlessShell().windowWidth; }
  int clientHeight() const override { return fnHeadlessShell().windowHeight; }
  int statusBarTop() const override { return fnHeadlessShell().windowHeight - kStatusBarHeight; }

 private:
  static constexpr int kStatusBarHeight = 20;
};

// Nothing is painted, but the table counts as drawn, as after a paint.
class TDriverView : public TTableView {
 public:
  void drawTable(bool animate) override {
    if (fnGetStateFlag(sfGameInProgress)) MainGame.m_bTableDrawn = 1;
  }
};

// What the player's preferences would hold: every click may move a card,
// uncovered cards turn up, nothing flies and no question is asked. The piles
// stay regular, as a new player has them, so that the places of the cards
// are the window's and the same for every run.
void setHeadlessPreferences() {
  fnSetFixedPreferences();
  fnWriteCfgField(m_PilesTT, "N");
  for (const CfgField flag : {m_DoubleClickToFoundations, m_DoubleClickToTableaus, m_RightClickToFoundations,
                              m_RightClickToTableaus, m_AutomaticFaceUp})
    fnWriteCfgField(flag, "Y");
  fnWriteCfgField(m_CardsAnimate, "N");
  fnWriteCfgField(m_ConfirmQuitGame, "N");
}

// Keeps the result of the last game that ended; a series in progress
// records its games as in the program.
class TPlayRecords : public THeadlessEndGame {
 public:
  void appendStatLog(const TGameResult& result) override { lastWon = result.won; }
  std::string currentSeriesName() override { return fnCurrentSeriesName(); }
  void recordSeriesResult(const TGameResult& result) override {
    fnRecordSeriesGame(result.gameCode, result.won, result.seconds);
  }
  void playNextSeriesGame(bool fromDialog) override { fnPlayNextSeriesGame(fromDialog); }
  void quitSeries() override { fnQuitSeries(false, false); }
  bool lastWon = false;
};

TPlayRecords& records() {
  static TPlayRecords instance;
  return instance;
}

}  // namespace

THeadlessShell& fnHeadlessShell() {
  static THeadlessShell shell;
  return shell;
}

TFrontEnd fnDriverFrontEnd(TMessageService* messages) {
  static TDriverView view;
  static TDriverScreen screen;
  TFrontEnd frontEnd;
  frontEnd.tableView = &view;
  frontEnd.shell = &fnHeadlessShell();
  frontEnd.endGame = &records();
  frontEnd.messages = messages;
  frontEnd.layoutScreen = &screen;
  frontEnd.headless = {TSlot::TableView, TSlot::ShellServices, TSlot::ScoreView, TSlot::EndGameHooks,
                       TSlot::Messages,  TSlot::Waits,         TSlot::Sounds};
  return frontEnd;
}

bool fnLastGameWon() { return records().lastWon; }

bool fnStartHeadlessGame(std::string& error) {
  if (fnTrimStr(fnReadCfgField(m_CardSize)).empty()) fnWriteCfgField(m_CardSize, "B");
  // A card set, as the program's preferences have one, lets a game dealt on a
  // wider table take back the size a narrow one forced.
  if (fnTrimStr(fnReadCfgField(m_CardSet)).empty()) fnWriteCfgField(m_CardSet, "001");
  fnTableView().loadCardSet();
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
