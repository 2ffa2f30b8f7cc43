// The toolbar band: the large and small toolbars with their pictures, the
// restore buttons of full screen and the time, moves and score panels.
#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/platform/full_screen.h"
#include "core/platform/resources.h"
#include "core/preferences.h"
#include "core/state.h"
#include "render/display_info.h"
#include "shell/main_window/info_panel.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/toolbar_pixmap.h"
#include "shell/main_window/toolbar_prefs.h"

namespace {

// One place in the row of buttons. Both toolbars are built from the same rows, and
// loadToolbarPictures takes the picture names from them.
struct TToolbarButton {
  const char* command;  // nullptr for a separator
  const char* picture;  // name between "TB_" and the size
  bool greyedPicture;   // a picture of its own when disabled
  // The large toolbar puts a separator where this button would be.
  bool smallOnly;
};

// buildToolbars refers to the separator after mnuSave by its index, 5. A row added or removed
// above it means changing that index too.
constexpr TToolbarButton kButtons[] = {
    {"mnuNew", "NEW", false, false},
    {"mnuOpen", "OPEN", false, false},
    {nullptr, nullptr, false, false},
    {"mnuRestartGame", "RESTART", true, false},
    {"mnuSave", "SAVE", true, true},
    {nullptr, nullptr, false, false},
    {"mnuUndo", "UNDO", true, false},
    {"mnuRedo", "REDO", true, false},
    {"mnuAutoPlay", "AUTOPLAY", true, false},
    {nullptr, nullptr, false, false},
    {"mnuGameStatistics", "STAT", false, false},
    {"mnuRules", "RULES", false, false},
    {nullptr, nullptr, false, false},
    {"mnuEsci", "EXIT", false, false},
};

constexpr const char* kToolbarHints[][2] = {
    {"mnuNew", "Start a new game"},
    {"mnuOpen", "Select a new game"},
    {"mnuRestartGame", "Restart the current game"},
    {"mnuSave", "Save"},
    {"mnuUndo", "Undo"},
    {"mnuRedo", "Redo"},
    {"mnuAutoPlay", "Autoplay"},
    {"mnuGameStatistics", "Statistics"},
    {"mnuRules", "Game Rules"},
    {"mnuEsci", "Exit"},
};

// Menu pictures of commands that have no toolbar button.
constexpr const char* kMenuPictures[][2] = {
    {"mnuSelect", "MN_SELECT"},
    {"mnuSnapshotPosition", "MN_BOOKMARK"},
    {"mnuPause", "MN_PAUSE"},
    {"mnuSeriesManager", "MN_SERIES"},
    {"mnuAddFavorites", "MN_FAVORITES"},
    {"mnuCustomize", "MN_CUSTOMIZE"},
    {"mnuCustomizeRules", "MN_RULESWIZARD"},
    {"mnuCardCounter", "MN_CARDCOUNTER"},
    {"mnuCorvantaHomePage", "MN_WEB"},
    {"mnuProductNews", "MN_WEB"},
    {"mnuUpdate", "MN_WEB"},
};

constexpr int kTimeWidth = 80;
constexpr int kCountWidth = 70;

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void TfrmMain::buildToolbars() {
  // The actions must exist before this runs, since the result of action() is used unchecked.
  // Toolbars and menu share them, so a tip, picture or enabled state set once shows in both bars.
  for (const auto& [command, hint] : kToolbarHints) action(command)->setToolTip(hint);
  auto build = [this](bool large) {
    auto* bar = new QToolBar(large ? "toolBarLarge" : "toolBarSmall", this);
    bar->setObjectName(large ? "toolBarLarge" : "toolBarSmall");
    bar->setMovable(false);
    bar->setFloatable(false);
    // Qt lists a toolbar's toggle action in the main window's own context menu; hidden, it gives
    // no second way to switch a bar off past the stored preference.
    bar->toggleViewAction()->setVisible(false);
    bar->setIconSize(large ? QSize(35, 39) : QSize(17, 17));
    bar->setContextMenuPolicy(Qt::CustomContextMenu);
    // popTB_ is created further down, after both bars. That works because the lambda reads the
    // member when the menu is requested, not when the connection is made.
    connect(bar, &QToolBar::customContextMenuRequested, this,
            [this, bar](const QPoint& at) { popTB_->popup(bar->mapToGlobal(at)); });
    bar->installEventFilter(this);
    for (const TToolbarButton& button : kButtons) {
      if (button.smallOnly && large) {
        bar->addSeparator();
        continue;
      }
      if (!button.command) {
        // The large toolbar's Save place is its separator.
        if (!large || &button != &kButtons[5]) bar->addSeparator();
        continue;
      }
      bar->addAction(action(button.command));
    }
    addToolBar(Qt::TopToolBarArea, bar);
    return bar;
  };
  toolBarLarge_ = build(true);
  toolBarSmall_ = build(false);

  popTB_ = new QMenu(this);
  popTB_->setObjectName("popTB");
  // The object name matters: SetLargeToolbar, SetFlatButtons and switchPanel find these entries
  // again with findChild, so a renamed entry must be renamed there as well.
  auto item = [this](const char* name, const char* caption, std::function<void()> run) {
    QAction* entry = popTB_->addAction(caption, this, std::move(run));
    entry->setObjectName(name);
    return entry;
  };
  // Checkable only gives the entry a mark; SetLargeToolbar sets both marks of the pair itself, so
  // choosing the size already in use leaves its mark on.
  item("Largeicons1", "Large icons", [this] { SetLargeToolbar(true, true); })->setCheckable(true);
  item("Smallicons1", "Small icons", [this] { SetLargeToolbar(false, true); })->setCheckable(true);
  popTB_->addSeparator();
  item("Buttonflat1", "Flat button", [this] { SetFlatButtons(true, true); })->setCheckable(true);
  item("Buttonnoflat1", "No flat button", [this] { SetFlatButtons(false, true); })->setCheckable(true);
  popTB_->addSeparator();
  // Stores the look, then runs SetLargeToolbar with the size already preferred, which reloads the
  // pictures and sets the two style marks. The size itself has not changed, hence store is false.
  auto switchLook = [this](bool xp) {
    fnSetXPToolbarPref(xp);
    SetLargeToolbar(fnToolbarLargePref() == "Y", false);
  };
  item("popXPstyle", "XP style", [switchLook] { switchLook(true); })->setCheckable(true);
  item("popWin98style", "Win 98 style", [switchLook] { switchLook(false); })->setCheckable(true);
  popTB_->addSeparator();
  // The three show entries start disabled; switchPanel enables one when its panel is switched off.
  item("mnuShowTime", "Show time", [this] { fnShowTimePanel(true, true); })->setEnabled(false);
  item("mnuShowMoves", "Show Moves", [this] { fnShowMovesPanel(true, true); })->setEnabled(false);
  item("mnuShowScore", "Show score", [this] { fnShowScorePanel(true, true); })->setEnabled(false);

  // Index 0 of restore_ is the large button and index 1 the small one, an order the other methods
  // rely on.
  for (bool large : {true, false}) {
    auto* button = new QToolButton(this);
    button->setObjectName(large ? "tbRestoreAfterFS_Large" : "tbRestoreAfterFS_Small");
    button->setAutoRaise(true);
    button->setFixedSize(large ? QSize(30, 42) : QSize(18, 22));
    button->setIconSize(large ? QSize(26, 38) : QSize(16, 18));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip("Restore");
    button->hide();
    connect(button, &QToolButton::clicked, this, [this] { imgRestoreAfterFSClick(); });
    restore_[large ? 0 : 1] = button;
  }
}

void TfrmMain::buildInfoPanels() {
  panels_[0] = new TInfoPanel("Time:", kTimeWidth, "00:00:00", "&Hide", this);
  panels_[1] = new TInfoPanel("Moves:", kCountWidth, "9999", "&Hide", this);
  panels_[2] = new TInfoPanel("Score:", kCountWidth, "-9999", "Hide", this);
  const char* names[] = {"pnlTempo", "pnlMoves", "pnlScore"};
  for (int i = 0; i < 3; ++i) {
    panels_[i]->setObjectName(names[i]);
    panels_[i]->hide();
  }
  // Hiding from the panel itself also stores the choice, as the show entries of the toolbar menu
  // do.
  panels_[0]->onHide([this] { fnShowTimePanel(false, true); });
  panels_[1]->onHide([this] { fnShowMovesPanel(false, true); });
  panels_[2]->onHide([this] { fnShowScorePanel(false, true); });
}

QWidget* TfrmMain::timePanel() const { return panels_[0]; }
QWidget* TfrmMain::movesPanel() const { return panels_[1]; }
QWidget* TfrmMain::scorePanel() const { return panels_[2]; }
QWidget* TfrmMain::restoreButton(bool large) const { return restore_[large ? 0 : 1]; }

// Asks for the bar's own hidden flag rather than isVisible, which would be false for both bars
// while the window is hidden, as it is in the middle of mnuFullScreenClick.
bool TfrmMain::largeToolbarShown() const { return !toolBarLarge_->isHidden(); }

void TfrmMain::loadToolbarPictures(bool large) {
  const QString prefix = q(fnToolbarPicturePrefix());
  for (const TToolbarButton& button : kButtons) {
    if (!button.command) continue;
    QIcon icon;
    // Each icon holds both sizes because the two bars share the action; Qt picks the pixmap that
    // suits the bar's icon size, 17 or 35 by 39. Without a picture of its own for the disabled
    // state, Qt makes a greyed one.
    for (const char* size : {"_SMALL", "_LARGE"}) {
      const QString name = prefix + "TB_" + button.picture + size;
      icon.addPixmap(fnToolbarPixmap(name), QIcon::Normal);
      if (button.greyedPicture) icon.addPixmap(fnToolbarPixmap(name + "_DIS"), QIcon::Disabled);
    }
    action(button.command)->setIcon(icon);
  }
  for (const auto& [command, picture] : kMenuPictures)
    if (QAction* item = action(command)) item->setIcon(QIcon(fnToolbarPixmap(picture)));
  for (int i = 0; i < 2; ++i)
    restore_[i]->setIcon(
        QIcon(fnToolbarPixmap(prefix + (i == 0 ? "TB_RESTORE_AFTER_F11_LARGE" : "TB_RESTORE_AFTER_F11_SMALL"))));
  // At most one restore button shows, the one of the chosen size, and only in full screen.
  restore_[0]->setVisible(large && fullScreen());
  restore_[1]->setVisible(!large && fullScreen());
}

// Switches everything that depends on the toolbar size: bars, menu marks, panel heights, pictures
// and finally the window layout. With store false, large must agree with the stored preference,
// because ShowActiveToolbar goes by the preference and not by this argument.
void TfrmMain::SetLargeToolbar(bool large, bool store) {
  statusBar()->setVisible(fnStatusBarVisible());
  // Has to come before ShowActiveToolbar, which reads the preference to choose the bar.
  if (store) fnCfgWriteString("Preference", "ToolBar_Large", large ? "Y" : "N");
  ShowActiveToolbar();
  popTB_->findChild<QAction*>("Largeicons1")->setChecked(large);
  popTB_->findChild<QAction*>("Smallicons1")->setChecked(!large);
  const int height = large ? 24 : 20;
  // Uses the panels unchecked, so buildInfoPanels must have run before the first call.
  for (TInfoPanel* panel : panels_) panel->setPanelHeight(height, large ? 4 : 3);
  ArrangeToolbars();
  const bool xp = fnUseXPToolbar();
  popTB_->findChild<QAction*>("popXPstyle")->setChecked(xp);
  popTB_->findChild<QAction*>("popWin98style")->setChecked(!xp);
  loadToolbarPictures(large);
  fnRelayoutMainWindow();
}

void TfrmMain::SetFlatButtons(bool flat, bool store) {
  for (QToolBar* bar : {toolBarLarge_, toolBarSmall_})
    for (QAction* item : bar->actions())
      if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(item))) button->setAutoRaise(flat);
  popTB_->findChild<QAction*>("Buttonflat1")->setChecked(flat);
  popTB_->findChild<QAction*>("Buttonnoflat1")->setChecked(!flat);
  ArrangeToolbars();
  const bool tips = fnReadCfgField(m_ShowToolTips) != "N";
  for (QToolBar* bar : {toolBarLarge_, toolBarSmall_}) bar->setToolTipDuration(tips ? -1 : 1);
  // An empty tip text makes Qt show no tip at all.
  for (QToolButton* button : restore_) button->setToolTip(tips ? "Restore" : "");
  fnArrangeInfoPanels();
  if (store) fnCfgWriteString("Preference", "ToolBar_Flat", flat ? "Y" : "N");
}

void TfrmMain::ArrangeToolbars() {
  // Below 650 pixels of screen width the large buttons are 46 instead of 50 pixels wide. Equal
  // minimum and maximum widths keep the buttons uniform.
  const bool narrow = fnScreenWidth() < 650;
  // The extension button keeps its own size: a button's width would push it out of a folded toolbar.
  const QString extension = " QToolButton#qt_toolbar_ext_button { min-width: 12px; max-width: 12px; }";
  toolBarLarge_->setStyleSheet(
      QString("QToolButton { min-width: %1px; max-width: %1px; min-height: 45px; }").arg(narrow ? 46 : 50) + extension);
  toolBarSmall_->setStyleSheet("QToolButton { min-width: 24px; max-width: 24px; min-height: 23px; }" + extension);
  placeRestoreButtons();
}

// Sets the vertical place only and keeps each button's x, which fnArrangeInfoPanels chooses. The
// button of a hidden bar is left alone.
void TfrmMain::placeRestoreButtons() {
  for (int i = 0; i < 2; ++i) {
    QToolBar* bar = i == 0 ? toolBarLarge_ : toolBarSmall_;
    if (bar->isHidden()) continue;
    QWidget* newButton = bar->widgetForAction(action("mnuNew"));
    const int buttonHeight = newButton ? newButton->height() : restore_[i]->height();
    restore_[i]->setGeometry(restore_[i]->x(), bar->y() + 1, restore_[i]->width(),
                             std::min(buttonHeight, bar->height()));
  }
}

void TfrmMain::ShowActiveToolbar() {
  const bool large = fnToolbarLargePref() == "Y";
  toolBarLarge_->setVisible(large);
  toolBarSmall_->setVisible(!large);
}

int TfrmMain::fnToolbarBottom() const {
  const QToolBar* bar = largeToolbarShown() ? toolBarLarge_ : toolBarSmall_;
  // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the first free row:
  // a bar at y 0 with height 47 has bottom 46 and gives 47.
  return bar->geometry().bottom() + 1;
}

// Lays out the right end of the toolbar band from right to left: restore button, time, moves,
// score. It then limits the toolbars to the room that is left, and shows each wanted panel only if
// it clears the toolbar. It reads the stored preferences, so a change must be stored before the
// call.
void TfrmMain::fnArrangeInfoPanels() {
  // SetFlatButtons also leads here, and that may happen before buildInfoPanels has made the
  // panels.
  if (!panels_[0]) return;
  int right = width();
  if (restore_[0]->isVisible() || restore_[1]->isVisible()) {
    for (QToolButton* button : restore_) button->move(width() - button->width() - 10, button->y());
    // In a window 1000 wide the large button, 30 wide, stands at 960 and right becomes 965. The 15
    // taken off for the outermost panel then ends it at 950, 10 short of the button.
    right = width() - restore_[largeToolbarShown() ? 0 : 1]->width() - 5;
  }
  const bool showTime = fnReadCfgField(m_ShowTime) == "Y";
  const bool showMoves = fnShowMovesPref();
  const bool showScore = fnReadCfgField(m_ShowScore) == "Y";
  TInfoPanel* time = panels_[0];
  TInfoPanel* moves = panels_[1];
  TInfoPanel* score = panels_[2];
  const int timeLeft = right - time->width() - 15;
  // A panel that is switched off gives up its place. With right at 965 and widths of 80 and 70,
  // time stands at 870 and moves at 795; without time, moves goes to 880.
  const int movesLeft = showTime ? timeLeft - moves->width() - 5 : right - moves->width() - 15;
  const int scoreLeft = showMoves  ? movesLeft - score->width() - 5
                        : showTime ? timeLeft - score->width() - 5
                                   : right - score->width() - 15;

  const QToolBar* bar = largeToolbarShown() ? toolBarLarge_ : toolBarSmall_;
  const int top = bar->y() + (bar->height() - time->height()) / 2;
  // A panel that moves is hidden first; it comes back only where it fits.
  auto place = [](TInfoPanel* panel, int left, int top) {
    // A panel already in place is left as it is, so repeated calls do not make it flicker.
    if (panel->x() == left && panel->y() == top) return;
    panel->hide();
    panel->move(left, top);
  };
  place(time, timeLeft, top);
  place(moves, movesLeft, top);
  place(score, scoreLeft, top);

  // A narrow window folds the toolbar's last buttons into its extension
  // menu rather than lose the panels, down to the toolbar's own least width.
  int leftmost = right;
  for (auto [panel, wanted] : {std::pair{score, showScore}, {moves, showMoves}, {time, showTime}})
    if (wanted) leftmost = std::min(leftmost, panel->x());
  // With the leftmost panel at 720 and the bar at x 0, the bar gets 716 pixels. If its least width
  // is larger, that wins, and panels it reaches stay hidden below.
  const int room = std::max(leftmost - 4 - bar->x(), bar->minimumSizeHint().width());
  for (QToolBar* each : {toolBarLarge_, toolBarSmall_}) each->setMaximumWidth(room);
  QWidget* exitButton = bar->widgetForAction(action("mnuEsci"));
  // When the whole bar fits, the space after Exit is free for panels, so the button's right edge
  // counts; its geometry is relative to the bar, hence bar->x(). A folded bar counts up to its own
  // end.
  const int exitRight = exitButton && bar->sizeHint().width() <= room ? bar->x() + exitButton->geometry().right() + 1
                                                                      : bar->x() + std::min(bar->width(), room);
  for (auto [panel, wanted] : {std::pair{score, showScore}, {moves, showMoves}, {time, showTime}})
    if (panel->x() > exitRight + 3 && wanted) {
      panel->show();
      panel->raise();
    }
}

namespace {
// The switch of one panel: its visibility, the toolbar menu's show item, and
// the stored preference.
void switchPanel(QWidget* panel, QMenu* menu, const char* showItem, bool show) {
  // The menu entry set below follows this switch only. A panel that fnArrangeInfoPanels later
  // hides for lack of room does not enable its entry.
  panel->setVisible(show);
  // Asked of the panel itself: before the window shows, no panel is visible.
  if (QAction* item = menu->findChild<QAction*>(showItem)) item->setEnabled(panel->isHidden());
}
}  // namespace

// Stores before arranging, since fnArrangeInfoPanels reads m_ShowTime and has the last word on
// whether the panel shows. With store false, the preference already kept decides.
void TfrmMain::fnShowTimePanel(bool show, bool store) {
  switchPanel(panels_[0], popTB_, "mnuShowTime", show);
  if (store) {
    fnWriteCfgField(m_ShowTime, show ? "Y" : "N");
    fnCfgWriteString("Preference", "Show_Time", show ? "Y" : "N");
  }
  fnArrangeInfoPanels();
}

void TfrmMain::fnShowMovesPanel(bool show, bool store) {
  switchPanel(panels_[1], popTB_, "mnuShowMoves", show);
  // No field is written here as for time and score; the layout asks fnShowMovesPref instead.
  if (store) fnCfgWriteString("Preference", "Show_Total_Moves", show ? "Y" : "N");
  fnArrangeInfoPanels();
}

void TfrmMain::fnShowScorePanel(bool show, bool store) {
  switchPanel(panels_[2], popTB_, "mnuShowScore", show);
  if (store) {
    fnWriteCfgField(m_ShowScore, show ? "Y" : "N");
    fnCfgWriteString("Preference", "Show_Score", show ? "Y" : "N");
  }
  fnArrangeInfoPanels();
}
