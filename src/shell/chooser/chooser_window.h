#pragma once
// "Open a game": the window in which the player picks the next game from
// five views (all games, groups, selected games, favorites, recent games),
// with a preview of the selected game and the player whose results the
// game pictures show.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/game_lists.h"
#include "core/platform/advanced_form.h"

struct TTypeRow;

// What the chooser's commands open in windows outside the chooser. Each does
// nothing until its owner connects it.
struct TChooserActions {
  std::function<void(int code, const std::string& player)> showStatistics = [](int, const std::string&) {};
  std::function<void()> showFavorites = [] {};
  std::function<void()> showPlayers = [] {};
  std::function<void(int code, const std::string& name)> deleteCustomGame = [](int, const std::string&) {};
  // Opens a saved game with its file dialog; true when a game is in progress afterwards.
  std::function<bool()> openSavedGame = [] { return false; };
  // True, after saying so, while the statistics are switched off.
  std::function<bool()> statisticsDisabled = [] { return false; };
  std::function<int()> screenWidth = [] { return 1024; };
};
extern TChooserActions ChooserActions;

// The selected node of the current tree.
struct TSelectedNode {
  int code = -1;
  std::string name;
  int treeNumber = -1;
  int absoluteIndex = -1;
  int parentCode = -1;
  int stateIndex = -1;
};

// Node data: the code, and the pictures shown closed and open.
inline constexpr int kNodeCodeRole = Qt::UserRole;
inline constexpr int kNodeClosedPictureRole = Qt::UserRole + 1;
inline constexpr int kNodeOpenPictureRole = Qt::UserRole + 2;

class TfrmOpenGame : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmOpenGame(QWidget* owner = nullptr);

  enum TTree { AllGames, GameGroups, Selected, Favorites, Recents };

  std::array<QTreeWidget*, 5> trees{};
  std::array<QToolButton*, 5> viewButtons{};
  QToolButton* tbStatistics;
  QToolButton* tbRules;
  QComboBox* cboPlayers;
  QCheckBox* chkWonLost;
  QCheckBox* chkPreview;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QPushButton* btnOpen;
  QMenu* popupMenu;
  QAction* mnuRightClickRules;
  QAction* mnuRightClickStatistics;
  QAction* mnuRightClickFavorites;
  QAction* mnuRightClickPlayers;
  QAction* mnuRightClickDeleteCustomGame;
  // Preview.
  QLabel* imgShareware;
  QWidget* pnlDescGame;
  QLabel* lblGameName;
  std::array<QLabel*, 4> featureLabels{};
  std::array<QLabel*, 4> featureGauges{};
  QLabel* lblDecks;
  QLabel* lblRedeal;
  QLabel* imgGame;

  bool m_bGameChosen = false;
  int m_SelectedCode = -1;
  std::string m_SelectedName;
  // "Open a saved game..." closed the chooser; its caller opens the game.
  bool openAsked_ = false;

  TSelectedNode GetSelectedGame() const;
  QTreeWidget* currentTree() const;
  void FocusCurrentTree();
  void ShowOnlyTree(QTreeWidget* tree);
  void showView(int view);

  void FillGroupNode(QTreeWidgetItem* node, int selectCode, QTreeWidget* tree = nullptr);
  void FillAllGamesTree(int selectCode);
  void FillSelectedTree();
  void RebuildCustomGamesNode(QTreeWidget* tree);
  void RebuildFavoritesTree(QTreeWidget* tree);
  void FillLastPlayedList(const std::vector<int>& codes, int selectCode);
  void SetGameNodeIcon(int gameCode, const TTypeRow& row, QTreeWidgetItem* node);
  void RefreshGameIcons(int gameCode);
  void chkWonLostClick();
  void RefreshPreview(bool withHourglass);
  void DrawMiniatureTable(int gameCode);
  void fillPlayers();
  // The first node (pre-order, all trees' nodes) with that code; nullptr when none.
  QTreeWidgetItem* findNode(QTreeWidget* tree, int code) const;
  const std::vector<TCustomEntry>& customGames() const { return m_CustomGames; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void buildWindow();
  QWidget* buildPreview();
  void buildPopupMenu();
  void loadPictures();
  void LoadMiniatures();
  void FormShow();
  void showCustomGame(int code);
  void btnOKClick();
  void trvGamesChange(QTreeWidget* tree);
  void trvGamesDblClick(QTreeWidget* tree);
  void showRules();
  void showStatistics();
  void deleteCustomGame();
  void btnOpenClick();
  void cboPlayersChange();
  void onClosed();
  QTreeWidgetItem* addGameNode(QTreeWidget* tree, QTreeWidgetItem* parent, const TGameNode& game, int selectCode,
                               bool selectOnlyWithRow);
  void selectNode(QTreeWidgetItem* node);
  void setPictures(QTreeWidgetItem* node, int closed, int open);
  void updateGroupIcon(QTreeWidgetItem* node);
  std::string currentPlayer() const;

  std::vector<TCatalogEntry> m_CatalogList;
  std::vector<TCustomEntry> m_CustomGames;
  int m_GroupToOpen = -1;
  bool m_TreesEnabled = false;
  std::vector<QIcon> m_TreePictures;
  std::vector<QImage> m_Miniatures;  // index 0 unused
  QImage m_PreviewBackground;
};

// The chooser of the run, created once the main window exists; nullptr before.
TfrmOpenGame* fnGameChooser();
void fnCreateGameChooser(QWidget* owner);
void fnFreeGameChooser();

// A picture of the resource library with the colour of its top-left pixel
// drawn transparent; null when the library lacks it.
QImage fnLoadTreePicture(const std::string& name);
