/*
 * Routes what the engine asks for to the main window, the chooser, the card counter and the
 * message box. Two adapters are plugged into the front end by fnAddMainWindowPorts: a shell that
 * answers some calls itself and forwards the rest to the shell it wraps, and a score view. The
 * table view's overrides form a third route, for move counts, cursor, animation and card counter.
 * Calls that need frmMain test it first, so they are harmless while there is no main window.
 */
#include "shell/main_window/main_window_ports.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>

#include "core/platform/box_text.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/ports/score_view.h"
#include "engine/ports/shell_services.h"
#include "render/table_widget.h"
#include "render/winning_animation.h"
#include "shell/main_window/card_counter.h"
#include "shell/chooser/chooser_hooks.h"
#include "shell/chooser/chooser_window.h"
#include "shell/main_window/command_state.h"
#include "shell/main_window/current_game.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/series/series_windows.h"

namespace {

// The window's own answers; the rest goes to the services it wraps.
class TMainWindowShell : public TShellServices {
 public:
  // Keeps a reference only, so the wrapped services must outlive this object.
  explicit TMainWindowShell(TShellServices& inner) : inner_(inner) {}

  int screenWidth() override { return inner_.screenWidth(); }
  bool manyDisplayColours() override { return inner_.manyDisplayColours(); }
  TLayoutArea mainWindowArea() override { return inner_.mainWindowArea(); }
  // The chooser's miniature table.
  void previewSize(int& width, int& height) override {
    // Without a chooser both sizes come back as 0, so a caller must be ready for an empty area.
    const TfrmOpenGame* chooser = fnGameChooser();
    width = chooser ? chooser->imgGame->width() : 0;
    height = chooser ? chooser->imgGame->height() : 0;
  }
  void updateMainCaption() override { fnUpdateMainCaption(); }
  std::string programFolder() override { return inner_.programFolder(); }

  // Updates the commands at once, while the table view's showMoveCount and historyChanged ask for
  // it through fnUpdateCommandStateSoon.
  void gameStateChanged() override { fnUpdateCommandState(); }
  void setCustomizeEnabled(bool enabled) override {
    if (frmMain) frmMain->setCommandEnabled("mnuCustomize", enabled);
  }

  std::string timeSeparator() override { return inner_.timeSeparator(); }
  void showClockText(const std::string& text) override {
    if (frmMain) frmMain->showClockText(QString::fromStdString(text));
  }
  // While there is no main window, the text comes from the wrapped services instead.
  std::string clockText() override { return frmMain ? frmMain->clockText().toStdString() : inner_.clockText(); }
  void refreshTimeLabel() override {
    fnRefreshTimeLabel();
    fnSyncAutoplayCheck();
  }
  void refreshWindows() override { inner_.refreshWindows(); }
  void blockInput(bool block) override { inner_.blockInput(block); }
  void addRecentDealNumber(const std::string& number) override { fnChooserAddRecentDealNumber(number); }
  void addLastPlayedGame(int gameCode) override { fnChooserAddLastPlayedGame(gameCode); }
  void applyRandomLook() override { LaterWindows.applyRandomLook(); }

 private:
  TShellServices& inner_;
};

class TMainWindowScoreView : public TScoreView {
 public:
  void showScore(const std::string& score) override {
    if (frmMain) frmMain->showScore(QString::fromLatin1(score.c_str()));
  }
  void updateSeriesScorePanel() override {
    // The panel is touched only while a series game number above 0 is set.
    if (MainGame.m_SeriesGameNum > 0) fnSeriesDisplay().UpdateScorePanel();
  }
  // The engine's texts break their lines with a carriage return.
  void showMessageBox(const std::string& caption, const std::string& text) override {
    fnRunMessageBox(fnCaptionWindow(), QMessageBox::Information, QString::fromLatin1(caption),
                    fnReplaceCharBy("\r", "\n", text));
  }
};

// Owns the wrapper; the front end gets just a raw pointer to it, which stays good until this is
// reassigned.
std::unique_ptr<TMainWindowShell> shell;
TMainWindowScoreView scoreView;

}  // namespace

void TMainWindowTableView::showMoveCount(int moves) {
  if (frmMain) frmMain->showMoveCount(moves);
  fnUpdateCommandStateSoon();
}

void TMainWindowTableView::historyChanged() { fnUpdateCommandStateSoon(); }

void TMainWindowTableView::beep() { QApplication::beep(); }

// Qt keeps override cursors on a stack, so each call with true needs its own call with false
// before the normal cursor returns. A call with false and no override in place does nothing.
void TMainWindowTableView::showBusyCursor(bool busy) {
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Runs inside the end of a won game, with the animation's input filter in.
void TMainWindowTableView::playWinningAnimation() {
  if (frmMain) frmMain->table()->setFocus();
  fnPlayWinningAnimation("", 0);
}

void fnAddMainWindowPorts(TFrontEnd& frontEnd) {
  // Needs frontEnd.shell to be set already: it is dereferenced here, before the next line puts the
  // wrapper in its place.
  shell = std::make_unique<TMainWindowShell>(*frontEnd.shell);
  frontEnd.shell = shell.get();
  frontEnd.scoreView = &scoreView;
}

void TMainWindowTableView::cardCounterChanged(int card, int kind, int inOut, int mode) {
  // CardChanged takes the mode before the direction, so the last two arguments change places. Only
  // an inOut of exactly 1 becomes true.
  if (TfrmCardCounter* counter = fnCardCounter()) counter->CardChanged(card, kind, mode, inOut == 1);
}

void TMainWindowTableView::wasteTopChanged(int kind) {
  if (TfrmCardCounter* counter = fnCardCounter()) counter->WasteTopChanged(kind);
}

void TMainWindowTableView::recountCardCounter() {
  if (TfrmCardCounter* counter = fnCardCounter()) counter->Recount();
}

void TMainWindowTableView::drawCardCounterBoard() {
  if (TfrmCardCounter* counter = fnCardCounter()) counter->DrawBoard();
}
