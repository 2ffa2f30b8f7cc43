#pragma once
// "Games FastSearch": a small tool window in front of the main window with
// one tree of game names; a double click starts that game at once. It shows
// one of six views (all, favorite, selected, custom, not yet won and recent
// games), chosen from its Options menu.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <array>

#include "core/platform/advanced_form.h"

class TfrmFastSearch : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmFastSearch(QWidget* owner = nullptr);

  enum TView { AllGames, FavoriteGames, SelectedGames, CustomGames, LostGames, RecentGames };

  QTreeWidget* trvFastSearch;
  QWidget* pnlOptions;
  QPushButton* btnOptions;
  QMenu* popFastSearch;
  std::array<QAction*, 6> viewItems{};
  QAction* mnuStayOnTop;

  void FillTree();
  void RestorePlacement();
  // Opens the game of the node as a double click does.
  void trvFastSearchClick(QTreeWidgetItem* node);
  void RemoveGame(const std::string& name);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPoint anchor() const;
  void chooseView(int view);
  bool m_bFirstShow = true;
};

// The window of the run; nullptr before the first activation.
TfrmFastSearch* fnFastSearch();
void fnCreateFastSearch(QWidget* owner);
// Replaces the window by a new one at its stored place, when it exists.
void fnRecreateFastSearch();
// Recreates it only while it is shown, with the favorites when `favoritesOnly`.
void fnRefreshFastSearch(bool favoritesOnly);
void fnRemoveWonGameFromFastSearch(int gameCode);
// The picture of the game's first node, after a result changed its mark.
void fnRefreshFastSearchIcon(int gameCode);
void fnFreeFastSearch();
// Shows or hides the window (the menu command).
void fnToggleFastSearch();
// A press on the table hides the window unless it stays on top.
void fnHideFastSearchOnPress(QWidget* table);
// The recent games view follows the list of games played.
void fnRefreshFastSearchRecents();
