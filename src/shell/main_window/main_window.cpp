#include "shell/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <vector>

#include "core/build_constants.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/platform/full_screen.h"
#include "core/platform/qt_waits.h"
#include "core/text_macros.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/play/undo_redo.h"
#include "engine/play/auto_play.h"
#include "engine/game/autoplay_toggle.h"
#include "input/end_after_input.h"
#include "render/board_scroll.h"
#include "render/table_widget.h"
#include "shell/main_window/command_state.h"
#include "shell/help/help_window.h"
#include "shell/main_window/info_panel.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_menu_table.h"
#include "shell/main_window/pause.h"
#include "shell/main_window/pile_info_panels.h"
#include "shell/main_window/status_bar.h"
#include "shell/main_window/toolbar_prefs.h"

QPointer<TfrmMain> frmMain;

namespace {

// Commands whose windows are not written yet: present and
// disabled until their handler is connected.
const std::set<QString> kCommandsAwaitingWindows = {"mnuOpen",
                                                    "mnuGamesFastSearch",
                                                    "mnuSelect",
                                                    "mnuRandomFavorites",
                                                    "mnuRandomAll",
                                                    "mnuSave",
                                                    "mnuPlayers",
                                                    "mnuSnapshotPosition",
                                                    "mnuUndoToSnapshot",
                                                    "mnuMultiPlayersStart",
                                                    "mnuMultiPlayersStatistics",
                                                    "mnuMultiPlayersQuit",
                                                    "mnuTutorSuggestMove",
                                                    "mnuTutorDemo",
                                                    "mnuShowPilesInfo",
                                                    "mnuShowHiddenCards",
                                                    "mnuSeriesManager",
                                                    "mnuSeriesNextGame",
                                                    "mnuSeriesDisplay",
                                                    "mnuSeriesSituation",
                                                    "mnuSeriesStatistics",
                                                    "mnuSeriesEnd",
                                                    "mnuGameStatistics",
                                                    "mnuHiScores",
                                                    "mnuLogStatistics",
                                                    "mnuGameInformation",
                                                    "mnuOverallScore",
                                                    "mnuSingleGame",
                                                    "mnuAddFavorites",
                                                    "mnuOrganizeFavorite",
                                                    "mnuCustomize",
                                                    "mnuCustomizeRules",
                                                    "mnuCardCounter",
                                                    "mnuComments",
                                                    "mnuTips",
                                                    "mnuNewsletter",
                                                    "mnuCorvantaHomePage",
                                                    "mnuProductNews",
                                                    "mnuUpdate",
                                                    "mnuAbout",
                                                    "mnuPopGameInformation",
                                                    "mnuPopFavoriteGames",
                                                    "mnuPopChangeCardSet",
                                                    "mnuPopChangeDeck",
                                                    "mnuPopChangebackground",
                                                    "mnuPopCardCounter"};

bool isRandomTypeItem(const QString& name) { return name.startsWith("mnuRandom_") || name == "mnuRnaodm_FaerieQueen"; }

QString expandedCaption(const char* caption) { return QString::fromLatin1(fnExpandTextMacros(caption).c_str()); }

// Menu hints begin with a blank: that routes them to the status bar.
QString statusHint(const TMenuEntry& entry) { return entry.hint ? " " + QString::fromLatin1(entry.hint) : QString(); }

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
  frmMain = this;
  setWindowTitle(QString::fromLatin1(build::kTitle));
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  setFont(font);
  table_ = new TTableWidget;
  table_->setFocusPolicy(Qt::StrongFocus);
  buildTableView();
  C_TFullScreen1 = new C_TFullScreen(this);
  C_TFullScreen1->m_Form = this;

  buildCommands();
  buildMenus();
  buildTablePopup();
  buildToolbars();
  buildInfoPanels();
  buildStatusBar();
  buildBoardScrollBar();
  connectOwnCommands();

  Timer1.setInterval(1000);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer1.start();
  fnSetWaitClock([this] { showRunningClock(); });
  showClockText(QString::fromStdString(fnClockText(0)));
  showMoveCount(0);
  // No game is open before the first one is chosen.
  fnSetGameOpen(false);
  SetLargeToolbar(fnToolbarLargePref() == "Y", false);
  SetFlatButtons(fnCfgReadString("Preference", "ToolBar_Flat", "Y") == "Y", false);
}

TfrmMain::~TfrmMain() {
  fnSetWaitClock({});
  if (fnBoardScrollBar() == scrBarMain) fnSetBoardScrollBar(nullptr);
  if (frmMain == this) frmMain = nullptr;
}

void TfrmMain::buildCommands() {
  // Pop-up items show their shortcuts as text only.
  auto add = [this](const TMenuEntry& entry, bool withShortcut) {
    if (!*entry.name || actions_.count(entry.name)) return;
    auto* action = new QAction(expandedCaption(entry.caption), this);
    action->setObjectName(entry.name);
    if (withShortcut && *entry.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
    // Added to the window too, the shortcuts still act while the menu bar is hidden.
    addAction(action);
    action->setStatusTip(statusHint(entry));
    action->setProperty("helpContext", entry.helpContext);
    action->setProperty("tag", entry.tag);
    actions_[entry.name] = action;
    wanted_[entry.name] = true;
    if (kCommandsAwaitingWindows.count(entry.name) || isRandomTypeItem(entry.name)) waiting_.insert(entry.name);
  };
  for (const TMenuEntry& entry : fnMainMenuEntries())
    if (entry.level > 0) add(entry, true);
  for (const TMenuEntry& entry : fnTablePopupEntries()) add(entry, false);
  for (const char* checkable :
       {"mnuAutoPlay", "mnuPause", "mnuCardCounter", "mnuSeriesDisplay", "mnuFullScreen", "mnuMultiPlayersStart"})
    action(checkable)->setCheckable(true);
  // Disabled at design: multi-player mode turns them on.
  wanted_["mnuMultiPlayersStatistics"] = wanted_["mnuMultiPlayersQuit"] = false;
  for (const auto& [name, item] : actions_) applyEnabled(name);
}

void TfrmMain::buildMenus() {
  MainMenu1 = menuBar();
  std::vector<QMenu*> open;  // the menu of each level being filled
  const auto entries = fnMainMenuEntries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const TMenuEntry& entry = entries[i];
    const bool opensSubmenu = i + 1 < entries.size() && entries[i + 1].level > entry.level;
    open.resize(entry.level);
    if (entry.level == 0) {
      auto* menu = MainMenu1->addMenu(expandedCaption(entry.caption));
      menu->setObjectName(entry.name);
      menu->menuAction()->setObjectName(entry.name);
      menu->menuAction()->setStatusTip(statusHint(entry));
      open.push_back(menu);
    } else if (!*entry.name) {
      open.back()->addSeparator()->setProperty("tag", entry.tag);
    } else if (opensSubmenu) {
      auto* menu = open.back()->addMenu(expandedCaption(entry.caption));
      menu->setObjectName(entry.name);
      QAction* item = menu->menuAction();
      item->setObjectName(entry.name);
      item->setStatusTip(statusHint(entry));
      item->setProperty("helpContext", entry.helpContext);
      // The submenu opens through its own item; the command set does not need it.
      if (QAction* spare = actions_[entry.name]) spare->deleteLater();
      actions_[entry.name] = item;
      open.push_back(menu);
    } else {
      open.back()->addAction(actions_.at(entry.name));
    }
    if (entry.level == 0 || opensSubmenu) open.back()->installEventFilter(this);
  }
  for (const auto& [name, item] : actions_)
    if (isRandomTypeItem(name)) applyEnabled(name);
}

void TfrmMain::buildTablePopup() {
  popMain_ = new QMenu(this);
  popMain_->setObjectName("popMain");
  for (const TMenuEntry& entry : fnTablePopupEntries()) {
    if (!*entry.name) {
      popMain_->addSeparator();
      continue;
    }
    QAction* item = actions_.at(entry.name);
    // Shown as text only: the keys act through the main menu.
    const QString shortcut = QString::fromLatin1(entry.shortcut);
    item->setText(expandedCaption(entry.caption) + (shortcut.isEmpty() ? QString() : "\t" + shortcut));
    popMain_->addAction(item);
  }
}

QAction* TfrmMain::action(const QString& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

void TfrmMain::connectCommand(const QString& name, std::function<void()> handler) {
  QAction* item = action(name);
  if (!item) return;
  disconnect(item, &QAction::triggered, nullptr, nullptr);
  connect(item, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  waiting_.erase(name);
  applyEnabled(name);
}

void TfrmMain::setCommandEnabled(const QString& name, bool enabled) {
  wanted_[name] = enabled;
  applyEnabled(name);
}

bool TfrmMain::commandAvailable(const QString& name) const { return !waiting_.count(name); }

void TfrmMain::applyEnabled(const QString& name) {
  if (QAction* item = action(name)) item->setEnabled(wanted_[name] && !waiting_.count(name));
}

void TfrmMain::connectOwnCommands() {
  connectCommand("mnuUndo", [] {
    fnHandleInput([] { fnUndoRedo(1); });
    fnUpdateCommandState();
    fnRefreshPileInfo();
  });
  connectCommand("mnuRedo", [] {
    fnHandleInput([] { fnUndoRedo(0); });
    fnUpdateCommandState();
    fnRefreshPileInfo();
  });
  connectCommand("mnuAutoPlay", [this] { mnuAutoPlayClick(); });
  connectCommand("mnuPause", [this] { mnuPauseClick(); });
  connectCommand("mnuPopPause", [this] { mnuPauseClick(); });
  connectCommand("mnuFullScreen", [this] { mnuFullScreenClick(); });
  connectCommand("mnuRules", [this] { mnuRulesClick(); });
  connectCommand("mnuContents", [this] { mnuContentsClick(); });
  connectCommand("mnuEsci", [this] { close(); });
  // The pop-up repeats the menu's commands and follows their state.
  for (const auto& [pop, main] : {std::pair{"mnuPopPause", "mnuPause"}, {"mnuPopQuitGame", "mnuQuitGame"}}) {
    QAction* mainItem = action(main);
    QAction* popItem = action(pop);
    connect(mainItem, &QAction::changed, popItem, [mainItem, popItem] { popItem->setEnabled(mainItem->isEnabled()); });
    if (QString(pop) == "mnuPopQuitGame") connect(popItem, &QAction::triggered, mainItem, &QAction::trigger);
  }
}

void TfrmMain::mnuAutoPlayClick() {
  if (MainGame.m_TutorState != kTutorNone) LaterWindows.stopDemo();
  fnHandleInput(fnAutoPlayCommand);
  fnUpdateCommandState();
}

void TfrmMain::mnuPauseClick() { fnSetPause(!fnIsPaused()); }

void TfrmMain::mnuRulesClick() { fnShowGameRules(-1, ""); }

void TfrmMain::mnuContentsClick() { fnShowHelpContents(); }

void TfrmMain::showMoveCount(int moves) {
  if (panels_[1]) panels_[1]->setValue(QString::number(moves));
}

void TfrmMain::showScore(const QString& score) {
  if (panels_[2]) panels_[2]->setValue(score);
}

void TfrmMain::showClockText(const QString& text) {
  clockText_ = text;
  if (panels_[0]) panels_[0]->setValue(text);
}

QString TfrmMain::clockText() const { return clockText_; }

bool TfrmMain::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    showMenuHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

// A hint that begins with a blank covers the panels; any other leaves them.
void TfrmMain::showMenuHint(const QString& hint) {
  if (hint.startsWith(' ')) statusBar()->showMessage(hint);
  else statusBar()->clearMessage();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (scrTable_ && watched == scrTable_->viewport() && event->type() == QEvent::Resize) fitTableToView();
  // Buttons show their hints as tool tips only.
  if (event->type() == QEvent::StatusTip && qobject_cast<QToolBar*>(watched)) {
    statusBar()->clearMessage();
    return true;
  }
  // A menu left with Escape hands the keys to the menu bar: they go back to
  // the table once no menu is open.
  if (event->type() == QEvent::Hide && watched->parent() == MainMenu1)
    QTimer::singleShot(0, this, [this] {
      if (!QApplication::activePopupWidget() && MainMenu1->hasFocus()) table_->setFocus(Qt::OtherFocusReason);
    });
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    if (auto* menu = qobject_cast<QMenu*>(watched); menu && menu->activeAction()) {
      showContextHelp(menu->activeAction());
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::showContextHelp(QAction* item) {
  const int context = item->property("helpContext").toInt();
  if (context <= 0) return;
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) menu->close();
  MainMenu1->setActiveAction(nullptr);
  fnShowHelpTopic(context);
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  fnArrangeInfoPanels();
  // A shrinking window lays its table out and draws it at once, while the
  // status bar is still moving up over where the table was: the bar is
  // painted again once the window has its new layout.
  QTimer::singleShot(0, statusBar(), [bar = statusBar()] { bar->update(); });
}

void TfrmMain::fnRelayoutMainWindow() {
  fnArrangeInfoPanels();
  if (table_) table_->update();
}

void TfrmMain::fnShowTablePopupMenu(int x, int y) {
  if (fnReadCfgField(m_ShowMainPopupMenu) != "Y") return;
  popMain_->popup(QPoint(x, y));
}

bool TfrmMain::fnIsCursorBelowToolbar() const {
  const QPoint cursor = QCursor::pos();
  const QRect frame = frameGeometry();
  const int clientTop = frame.top() + frame.height() - height();
  return cursor.x() > frame.left() && cursor.x() < frame.right() && cursor.y() > clientTop + fnToolbarBottom() &&
         cursor.y() < frame.bottom();
}
