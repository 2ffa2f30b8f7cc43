#include "shell/chooser/chooser_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>
#include <QPointer>

#include "catalogue/catalogue_stats.h"
#include "catalogue/chooser_groups.h"
#include "core/build_constants.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/platform/resources.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "shell/chooser/chooser_hooks.h"
#include "shell/main_window/command_state.h"
#include "shell/main_window/current_game.h"
#include "shell/main_window/current_game_prefs.h"
#include "shell/help/help_window.h"

TChooserActions ChooserActions;

namespace {

QPointer<TfrmOpenGame> chooser;

// The hourglass until the end of the scope.
class THourglass {
 public:
  THourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~THourglass() { QApplication::restoreOverrideCursor(); }
  THourglass(const THourglass&) = delete;
  THourglass& operator=(const THourglass&) = delete;
};

constexpr const char* kTreeNames[] = {"trvAllGames", "trvGameGroups", "trvSelected", "trvFavorites", "trvRecents"};

struct TViewButton {
  const char* name;
  const char* caption;
  const char* hint;
  int picture;
};
constexpr TViewButton kViewButtons[] = {
    {"tbAllGames", "All games", "List all the games in alphabetic order", 9},
    {"tbGameGroups", "Groups", "List the games grouped by type", 0},
    {"tbSelected", "Selected", "List a selection of the most popular games", 26},
    {"tbFavorites", "Favorites", "List your favorite games", 7},
    {"tbRecentGames", "Recent", "List the games most recently played", 21},
};

QTreeWidgetItem* selectedNodeOf(const QTreeWidget* tree) {
  const QList<QTreeWidgetItem*> selected = tree->selectedItems();
  return selected.isEmpty() ? nullptr : selected.first();
}

// Delete in a tree runs the pop-up's "Delete".
class TTreeKeys : public QObject {
 public:
  explicit TTreeKeys(TfrmOpenGame* owner) : QObject(owner), owner_(owner) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
      owner_->mnuRightClickDeleteCustomGame->setEnabled(owner_->GetSelectedGame().code >= kFirstCustomCode);
      owner_->mnuRightClickDeleteCustomGame->trigger();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TfrmOpenGame* owner_;
};

}  // namespace

TfrmOpenGame::TfrmOpenGame(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName("frmOpenGame");
  setWindowTitle("Open a game");
  setProperty("helpContext", 4015);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  loadPictures();
  LoadMiniatures();
  buildWindow();
  buildPopupMenu();
  for (QTreeWidget* tree : trees) {
    tree->setEnabled(false);
    tree->hide();
  }
  const int treeNum = fnCfgReadInteger("Preference", "Game_TreeNum", kDefaultGroupToOpen);
  m_GroupToOpen = treeNum < 0 ? treeNum : 0;
  chkPreview->setChecked(fnCfgReadString("Preference", "Open_Preview_Game", "Y") == "Y");
  chkWonLost->setChecked(fnCfgReadString("Preference", "Open_Show_Won_Lost", "N") == "Y");
  m_CatalogList = fnBuildCatalogList(MainGame.m_Catalogue);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    adjustSize();
    move((area.width() - width()) / 2, (area.height() - height()) / 2 - (area.height() < 500 ? 9 : 0));
  }
}

void TfrmOpenGame::loadPictures() {
  for (const std::string& name : fnTreePictureNames()) {
    QImage image = fnLoadTreePicture(name);
    m_TreePictures.push_back(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
  }
}

void TfrmOpenGame::buildWindow() {
  auto* outer = new QHBoxLayout(this);
  auto* bar = new QToolBar(this);
  bar->setObjectName("ToolBar1");
  bar->setOrientation(Qt::Vertical);
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  for (int i = 0; i < 5; ++i) {
    auto* button = new QToolButton(bar);
    button->setObjectName(kViewButtons[i].name);
    button->setText(kViewButtons[i].caption);
    button->setStatusTip(kViewButtons[i].hint);
    button->setIcon(m_TreePictures[static_cast<size_t>(kViewButtons[i].picture)]);
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setMinimumWidth(70);
    bar->addWidget(button);
    viewButtons[static_cast<size_t>(i)] = button;
    connect(button, &QToolButton::clicked, this, [this, i] { showView(i); });
  }
  outer->addWidget(bar);

  auto* middle = new QVBoxLayout;
  auto* keys = new TTreeKeys(this);
  for (int i = 0; i < 5; ++i) {
    auto* tree = new QTreeWidget(this);
    tree->setObjectName(kTreeNames[i]);
    tree->setHeaderHidden(true);
    tree->setIndentation(19);
    tree->setRootIsDecorated(i == GameGroups);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Narrow enough for the whole chooser to fit a screen of 640 x 480.
    tree->setMinimumSize(170, 330);
    tree->installEventFilter(keys);
    // A mouse press makes the node current before it selects it: only the
    // selection tells which game the player picked.
    connect(tree, &QTreeWidget::itemSelectionChanged, this, [this, tree] { trvGamesChange(tree); });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, tree] { trvGamesDblClick(tree); });
    connect(tree, &QTreeWidget::itemExpanded, this, [this, tree](QTreeWidgetItem* item) {
      if (m_TreesEnabled) {
        THourglass busy;
        FillGroupNode(item, -1, tree);
      }
      updateGroupIcon(item);
    });
    connect(tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { updateGroupIcon(item); });
    connect(tree, &QTreeWidget::customContextMenuRequested, this,
            [this, tree](const QPoint& at) { popupMenu->popup(tree->viewport()->mapToGlobal(at)); });
    middle->addWidget(tree);
    trees[static_cast<size_t>(i)] = tree;
  }
  // The group tree is stored with the window: every group starts unfilled.
  const std::function<void(QTreeWidgetItem*, const TGroupNode&)> addGroup = [&](QTreeWidgetItem* item,
                                                                                const TGroupNode& group) {
    std::string text = group.text;
    if (group.code == kNewGamesGroup) text += std::string(" (vers.") + build::kVersion + ")";
    item->setText(0, QString::fromLatin1(text));
    item->setData(0, Qt::UserRole, group.code);
    setPictures(item, group.closedPicture, group.openPicture);
    if (!group.placeholder.empty()) {
      auto* placeholder = new QTreeWidgetItem(item, QStringList(QString::fromLatin1(group.placeholder)));
      placeholder->setData(0, Qt::UserRole, kPlaceholderCode);
    }
    for (const auto& child : group.children) addGroup(new QTreeWidgetItem(item), child);
  };
  for (const auto& group : fnChooserGroupTree()) addGroup(new QTreeWidgetItem(trees[GameGroups]), group);

  auto* playerRow = new QHBoxLayout;
  auto* playerLabel = new QLabel("Pla&yer:", this);
  cboPlayers = new QComboBox(this);
  cboPlayers->setObjectName("cboPlayers");
  cboPlayers->setMinimumWidth(120);
  playerLabel->setBuddy(cboPlayers);
  connect(cboPlayers, &QComboBox::activated, this, [this] { cboPlayersChange(); });
  playerRow->addWidget(playerLabel);
  playerRow->addWidget(cboPlayers, 1);
  middle->addLayout(playerRow);
  chkWonLost = new QCheckBox("&Show won and lost", this);
  chkWonLost->setObjectName("chkWonLost");
  connect(chkWonLost, &QCheckBox::clicked, this, [this] { chkWonLostClick(); });
  middle->addWidget(chkWonLost);
  chkPreview = new QCheckBox("&Preview", this);
  chkPreview->setObjectName("chkPreview");
  chkPreview->setVisible(false);
  outer->addLayout(middle);

  auto* right = new QVBoxLayout;
  auto* statRules = new QHBoxLayout;
  tbStatistics = new QToolButton(this);
  tbStatistics->setObjectName("tbStatistics");
  tbStatistics->setText("Statistics  ");
  tbRules = new QToolButton(this);
  tbRules->setObjectName("tbRules");
  tbRules->setText("Rules");
  for (auto [button, picture] : {std::pair{tbStatistics, "TB_STAT_SMALL"}, std::pair{tbRules, "TB_RULES_SMALL"}}) {
    const QImage image = fnLoadTreePicture(picture);
    if (!image.isNull()) button->setIcon(QIcon(QPixmap::fromImage(image)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    statRules->addWidget(button);
  }
  statRules->addStretch(1);
  connect(tbStatistics, &QToolButton::clicked, this, [this] { showStatistics(); });
  connect(tbRules, &QToolButton::clicked, this, [this] { showRules(); });
  right->addLayout(statRules);
  right->addWidget(buildPreview(), 1);
  auto* buttons = new QHBoxLayout;
  btnOpen = new QPushButton("Open a sa&ved game...", this);
  btnOpen->setObjectName("btnOpen");
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");
  buttons->addWidget(btnOpen);
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  right->addLayout(buttons);
  outer->addLayout(right);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(btnOpen, &QPushButton::clicked, this, [this] { btnOpenClick(); });
}

void TfrmOpenGame::buildPopupMenu() {
  popupMenu = new QMenu(this);
  popupMenu->setObjectName("PopupMenu1");
  auto add = [this](const char* name, const char* caption, const char* shortcut, auto handler) {
    QAction* action = popupMenu->addAction(caption);
    action->setObjectName(name);
    if (*shortcut) {
      action->setShortcut(QKeySequence(shortcut));
      action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      addAction(action);
    }
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  mnuRightClickRules = add("mnuRightClickRules", "&Rules", "", [this] { showRules(); });
  mnuRightClickStatistics = add("mnuRightClickStatistics", "Statistics...", "F4", [this] { showStatistics(); });
  popupMenu->addSeparator();
  mnuRightClickFavorites = add("mnuRightClickFavorites", "Favorite games...", "Ctrl+F", [] {
    THourglass busy;
    ChooserActions.showFavorites();
  });
  mnuRightClickPlayers = add("mnuRightClickPlayers", "Players...", "", [this] {
    ChooserActions.showPlayers();
    fillPlayers();
  });
  popupMenu->addSeparator();
  mnuRightClickDeleteCustomGame = add("mnuRightClickDeleteCustomGame", "Delete", "", [this] { deleteCustomGame(); });
  connect(popupMenu, &QMenu::aboutToShow, this,
          [this] { mnuRightClickDeleteCustomGame->setEnabled(GetSelectedGame().code >= kFirstCustomCode); });
}

QTreeWidget* TfrmOpenGame::currentTree() const {
  for (QTreeWidget* tree : trees)
    if (!tree->isHidden()) return tree;
  return nullptr;
}

TSelectedNode TfrmOpenGame::GetSelectedGame() const {
  TSelectedNode selected;
  QTreeWidget* tree = currentTree();
  QTreeWidgetItem* node = tree ? selectedNodeOf(tree) : nullptr;
  if (!node) return selected;
  selected.code = selected.stateIndex = node->data(0, Qt::UserRole).toInt();
  selected.name = node->text(0).toLatin1().toStdString();
  selected.treeNumber = static_cast<int>(std::find(trees.begin(), trees.end(), tree) - trees.begin());
  selected.parentCode = node->parent() ? node->parent()->data(0, Qt::UserRole).toInt() : -1;
  int index = 0;
  for (QTreeWidgetItemIterator it(tree); *it; ++it, ++index)
    if (*it == node) selected.absoluteIndex = index;
  return selected;
}

void TfrmOpenGame::FocusCurrentTree() {
  if (!trees[AllGames]->isEnabled()) return;
  if (QTreeWidget* tree = currentTree()) tree->setFocus();
}

void TfrmOpenGame::ShowOnlyTree(QTreeWidget* shown) {
  // The others go first, for the same reason as the preview's panels.
  for (QTreeWidget* tree : trees)
    if (tree != shown) tree->hide();
  shown->show();
  for (int i = 0; i < 5; ++i) viewButtons[static_cast<size_t>(i)]->setChecked(trees[static_cast<size_t>(i)] == shown);
}

void TfrmOpenGame::showView(int view) {
  THourglass busy;
  const int current = fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1);
  switch (view) {
    case AllGames:
      if (trees[AllGames]->topLevelItemCount() == 0) FillAllGamesTree(current);
      break;
    case GameGroups:
      if (trees[GameGroups]->selectedItems().isEmpty())
        if (QTreeWidgetItem* spider = findNode(trees[GameGroups], kSpiderTypeGroup)) FillGroupNode(spider, 18);
      break;
    case Selected:
      if (trees[Selected]->topLevelItemCount() == 0) FillSelectedTree();
      break;
    case Favorites:
      if (trees[Favorites]->topLevelItemCount() == 0) RebuildFavoritesTree(trees[Favorites]);
      break;
    case Recents: {
      const bool wasEmpty = trees[Recents]->topLevelItemCount() == 0;
      ShowOnlyTree(trees[Recents]);
      FillLastPlayedList({}, wasEmpty ? current : -1);
      break;
    }
    default: return;
  }
  ShowOnlyTree(trees[static_cast<size_t>(view)]);
  FocusCurrentTree();
  RefreshPreview(false);
}

void TfrmOpenGame::showEvent(QShowEvent* event) {
  C_TAdvancedForm::showEvent(event);
  FormShow();
}

void TfrmOpenGame::FormShow() {
  THourglass busy;
  m_bGameChosen = false;
  const int view = fnCfgReadInteger("Preference", "Game_TreeType", 0);
  const int current = fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1);
  if (m_GroupToOpen != -1 && view == GameGroups) {
    if (QTreeWidgetItem* group = findNode(trees[GameGroups], m_GroupToOpen)) FillGroupNode(group, current);
    if (current >= kFirstCustomCode && trees[GameGroups]->selectedItems().isEmpty())
      if (QTreeWidgetItem* custom = findNode(trees[GameGroups], kCustomGamesGroup)) FillGroupNode(custom, current);
    m_GroupToOpen = -1;
  }
  if (view >= AllGames && view <= Recents) showView(view);
  // A game started elsewhere stores no view: the one shown last stays, and a
  // chooser that showed none yet opens on all games rather than on nothing.
  else if (!currentTree()) showView(AllGames);
  if (current >= kFirstCustomCode && GetSelectedGame().code != current) showCustomGame(current);
  for (QTreeWidget* tree : trees) tree->setEnabled(true);
  m_TreesEnabled = true;
  RefreshPreview(false);
  fillPlayers();
  FocusCurrentTree();
}

// The all-games and list views hold no custom game: the one played last is
// shown in its group, rather than nothing or a game chosen before it.
void TfrmOpenGame::showCustomGame(int code) {
  QTreeWidget* groups = trees[GameGroups];
  FillGroupNode(findNode(groups, kCustomGamesGroup), code);
  QTreeWidgetItem* game = findNode(groups, code);
  if (!game) return;
  selectNode(game);
  showView(GameGroups);
}

void TfrmOpenGame::fillPlayers() {
  cboPlayers->clear();
  for (const std::string& name : CatalogueStats.playerNames()) cboPlayers->addItem(QString::fromLatin1(name));
  cboPlayers->setCurrentIndex(
      cboPlayers->findText(QString::fromLatin1(currentPlayer()), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

std::string TfrmOpenGame::currentPlayer() const { return fnTrimStr(fnReadCfgField(m_PlayerName)); }

void TfrmOpenGame::cboPlayersChange() {
  fnWriteCfgField(m_PlayerName, cboPlayers->currentText().toLatin1().toStdString());
  chkWonLostClick();
}

void TfrmOpenGame::btnOKClick() {
  const TSelectedNode selected = GetSelectedGame();
  if (selected.code < 0) {
    fnShowInfoMsg("Open a game");
    FocusCurrentTree();
    return;
  }
  m_SelectedCode = selected.code;
  m_SelectedName = selected.name;
  if (!MainGame.CheckScreenForGame(selected.code, ChooserActions.screenWidth())) return;
  // One replace of the settings, on the sync thread: the deal does not wait for the disk.
  TIniValues choice = fnCurrentGamePrefs(selected.code, selected.name, selected.parentCode, selected.absoluteIndex,
                                         selected.treeNumber);
  choice.emplace_back("Open_Show_Won_Lost", chkWonLost->isChecked() ? "Y" : "N");
  fnCfgFile().replaceLater().writeValues("Preference", choice);
  hide();
  m_bGameChosen = true;
  accept();
}

void TfrmOpenGame::trvGamesDblClick(QTreeWidget* tree) {
  QTreeWidgetItem* node = selectedNodeOf(tree);
  if (!node) return;
  const int code = node->data(0, Qt::UserRole).toInt();
  if (code >= 0) {
    btnOKClick();
  } else if (code == kAddFavoriteHintCode) {
    mnuRightClickFavorites->trigger();
  } else if (code == kCustomizeHintCode || code == kCustomGamesGroup) {
    fnShowInfoMsg(
        "To customize a game:\nselect the game you want to customize,\nthen choose the \"Customize rules\" option from "
        "the Tools menu (or press Ctrl+R).");
  }
}

void TfrmOpenGame::trvGamesChange(QTreeWidget* tree) {
  if (!m_TreesEnabled) return;
  THourglass busy;
  if (QTreeWidgetItem* node = selectedNodeOf(tree)) FillGroupNode(node, -1, tree);
  RefreshPreview(true);
}

void TfrmOpenGame::showRules() {
  const TSelectedNode selected = GetSelectedGame();
  if (selected.code < 0) fnShowInfoMsg("Select a game");
  else fnShowGameRules(selected.code, selected.name);
  FocusCurrentTree();
}

void TfrmOpenGame::showStatistics() {
  if (ChooserActions.statisticsDisabled()) return;
  ChooserActions.showStatistics(GetSelectedGame().code, cboPlayers->currentText().toLatin1().toStdString());
  FocusCurrentTree();
}

void TfrmOpenGame::deleteCustomGame() {
  const TSelectedNode selected = GetSelectedGame();
  if (selected.code >= kFirstCustomCode) ChooserActions.deleteCustomGame(selected.code, selected.name);
}

void TfrmOpenGame::btnOpenClick() {
  // The chooser leaves its modal loop before the file dialog opens, and its
  // caller shows it again when no game came of it: a modal window hidden and
  // shown again inside its own loop leaves the main window deaf to the mouse.
  openAsked_ = true;
  done(QDialog::Rejected);
}

void TfrmOpenGame::done(int result) {
  C_TAdvancedForm::done(result);
  onClosed();
}

void TfrmOpenGame::onClosed() {
  if (fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1) < 0) fnSetGameOpen(false);
}

TfrmOpenGame* fnGameChooser() { return chooser.data(); }

void fnCloseChooserAfterStart() {
  if (chooser && chooser->isVisible()) chooser->reject();
}

void fnCreateGameChooser(QWidget* owner) {
  fnFreeGameChooser();
  chooser = new TfrmOpenGame(owner);
}

void fnFreeGameChooser() { delete chooser.data(); }

QImage fnLoadTreePicture(const std::string& name) { return fnLoadMaskedPicture(QString::fromLatin1(name)); }
