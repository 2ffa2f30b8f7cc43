#pragma once
// The main window: the card table in the middle, the menu bar, the toolbar
// band with its time, moves and score panels, and the status bar. Every
// command is one QAction shared by menu, toolbar and keys; its enabled state
// lives in the action.
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <set>

#include "shell/main_window/game_clock.h"

class C_TFullScreen;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollArea;
class QScrollBar;
class QToolBar;
class QToolButton;
class TInfoPanel;
class TStatusPanels;
class TTableWidget;

class TfrmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  TTableWidget* table() const { return table_; }
  QScrollBar* boardScrollBar() const { return scrBarMain; }
  // The view of the table: it scrolls sideways when the table is wider.
  QScrollArea* tableView() const { return scrTable_; }
  // The command of a menu item by its name ("mnuUndo"); nullptr for none.
  QAction* action(const QString& name) const;
  QMenu* tablePopupMenu() const { return popMain_; }

  // Gives a command its handler. A command whose window comes with a later
  // part of the program stays disabled until it has one.
  void connectCommand(const QString& name, std::function<void()> handler);
  // The state the command is asked to have; a command without its window
  // stays disabled.
  void setCommandEnabled(const QString& name, bool enabled);
  bool commandAvailable(const QString& name) const;

  // Info panels.
  void showMoveCount(int moves);
  void showScore(const QString& score);
  void showClockText(const QString& text);
  QString clockText() const;
  TGameClock& gameClock() { return clock_; }
  // The one-second tick (also run at once by fnRefreshTimeLabel).
  void Timer1Timer();
  // The time panel shows the running game's time; the tick and every busy
  // wait (a deal, a flight) run it.
  void showRunningClock();
  QTimer& timer() { return Timer1; }

  // Toolbars and info panels.
  void SetLargeToolbar(bool large, bool store);
  void SetFlatButtons(bool flat, bool store);
  void ArrangeToolbars();
  void ShowActiveToolbar();
  void fnArrangeInfoPanels();
  void fnShowTimePanel(bool show, bool store);
  void fnShowMovesPanel(bool show, bool store);
  void fnShowScorePanel(bool show, bool store);
  int fnToolbarBottom() const;
  bool largeToolbarShown() const;
  QToolBar* toolBarLarge() const { return toolBarLarge_; }
  QToolBar* toolBarSmall() const { return toolBarSmall_; }
  QWidget* timePanel() const;
  QWidget* movesPanel() const;
  QWidget* scorePanel() const;
  QWidget* restoreButton(bool large) const;

  // Status bar.
  int StatusBarTop() const;
  int StatusBarHeight() const;
  TStatusPanels* statusPanels() const { return statusPanels_; }
  void fnScaleStatusPanels();

  // Full screen.
  void mnuFullScreenClick();
  void imgRestoreAfterFSClick();
  bool fullScreen() const;
  C_TFullScreen& fullScreenSwitch() { return *C_TFullScreen1; }

  // Keys.
  // Runs the command of a shortcut while the menu bar is hidden; true when a
  // command matched.
  bool ShortcutKey(int key, Qt::KeyboardModifiers shift);
  // Character keys of the table: space, Esc and M.
  void tableKeyPress(QChar key);

  // Relays out the band, the table and the status bar.
  void fnRelayoutMainWindow();
  // The table's right-click menu at a screen point, when the preference asks for it.
  void fnShowTablePopupMenu(int x, int y);
  bool fnIsCursorBelowToolbar() const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildCommands();
  void buildMenus();
  void buildTablePopup();
  void buildToolbars();
  void buildInfoPanels();
  void buildStatusBar();
  void buildBoardScrollBar();
  void buildTableView();
  void fitTableToView();
  void followDrag(int x, int y);
  void dragScrollStep();
  void connectOwnCommands();
  void applyEnabled(const QString& name);
  void loadToolbarPictures(bool large);
  void placeRestoreButtons();
  void showMenuHint(const QString& hint);
  void showContextHelp(QAction* action);
  void mnuAutoPlayClick();
  void mnuPauseClick();
  void mnuRulesClick();
  void mnuContentsClick();

  TTableWidget* table_ = nullptr;
  QScrollBar* scrBarMain = nullptr;
  QScrollArea* scrTable_ = nullptr;
  bool fitting_ = false;
  bool fitPending_ = false;
  QTimer* dragScroll_ = nullptr;
  QPoint dragPointer_;  // in the view's coordinates
  std::map<QString, QAction*> actions_;
  std::map<QString, bool> wanted_;
  std::set<QString> waiting_;
  QMenu* popMain_ = nullptr;
  QMenu* popTB_ = nullptr;
  QToolBar* toolBarLarge_ = nullptr;
  QToolBar* toolBarSmall_ = nullptr;
  std::array<TInfoPanel*, 3> panels_{};
  std::array<QToolButton*, 2> restore_{};
  TStatusPanels* statusPanels_ = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  C_TFullScreen* C_TFullScreen1 = nullptr;
  bool savedStatusBar_ = true;
  QTimer Timer1;
  TGameClock clock_;
  QString clockText_;
};

// The one main window of the program; set while it exists.
extern QPointer<TfrmMain> frmMain;
