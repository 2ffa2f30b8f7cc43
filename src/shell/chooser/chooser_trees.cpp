// The chooser's trees: filling groups on first use, the views of all,
// selected, favorite and recent games, and the game pictures.
#include <QApplication>
#include <algorithm>

#include "catalogue/catalogue_stats.h"
#include "catalogue/chooser_groups.h"
#include "catalogue/favorite_list.h"
#include "catalogue/recent_lists.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "shell/chooser/chooser_window.h"
#include "shell/catalogue/fast_search.h"
#include "shell/later_windows.h"

namespace {

constexpr int kCodeRole = kNodeCodeRole;
constexpr int kClosedRole = kNodeClosedPictureRole;
constexpr int kOpenRole = kNodeOpenPictureRole;

int codeOf(const QTreeWidgetItem* node) { return node->data(0, kCodeRole).toInt(); }

bool isUnfilledGroup(const QTreeWidgetItem* node) {
  return codeOf(node) < 0 && node->childCount() > 0 && codeOf(node->child(0)) == kPlaceholderCode;
}

int currentGame() { return fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1); }

QTreeWidgetItem* newNode(QTreeWidget* tree, QTreeWidgetItem* parent, const std::string& text, int code) {
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
  node->setText(0, QString::fromLatin1(text));
  node->setData(0, kCodeRole, code);
  return node;
}

}  // namespace

void TfrmOpenGame::setPictures(QTreeWidgetItem* node, int closed, int open) {
  node->setData(0, kClosedRole, closed);
  node->setData(0, kOpenRole, open);
  updateGroupIcon(node);
}

void TfrmOpenGame::updateGroupIcon(QTreeWidgetItem* node) {
  const QVariant closed = node->data(0, kClosedRole);
  if (!closed.isValid()) return;
  const int picture = node->isExpanded() ? node->data(0, kOpenRole).toInt() : closed.toInt();
  if (picture >= 0 && picture < static_cast<int>(m_TreePictures.size()))
    node->setIcon(0, m_TreePictures[static_cast<size_t>(picture)]);
}

QTreeWidgetItem* TfrmOpenGame::findNode(QTreeWidget* tree, int code) const {
  for (QTreeWidgetItemIterator it(tree); *it; ++it)
    if (codeOf(*it) == code) return *it;
  return nullptr;
}

void TfrmOpenGame::selectNode(QTreeWidgetItem* node) {
  QTreeWidget* tree = node->treeWidget();
  for (QTreeWidgetItem* parent = node->parent(); parent; parent = parent->parent()) parent->setExpanded(true);
  tree->setCurrentItem(node);
  node->setSelected(true);
  tree->scrollToItem(node);
}

void TfrmOpenGame::SetGameNodeIcon(int gameCode, const TTypeRow& row, QTreeWidgetItem* node) {
  const int status = chkWonLost->isChecked() ? CatalogueStats.playedStatus(gameCode, currentPlayer()) : 0;
  const int picture = fnGameNodePicture(row, chkWonLost->isChecked(), status);
  if (picture >= 0) setPictures(node, picture, picture);
}

QTreeWidgetItem* TfrmOpenGame::addGameNode(QTreeWidget* tree, QTreeWidgetItem* parent, const TGameNode& game,
                                           int selectCode, bool selectOnlyWithRow) {
  QTreeWidgetItem* node = newNode(tree, parent, game.name, game.code);
  const TTypeRow* row = fnTypeRowOfType(game.type);
  if (row) SetGameNodeIcon(game.code, *row, node);
  if (game.code == selectCode && (row || !selectOnlyWithRow)) selectNode(node);
  return node;
}

void TfrmOpenGame::FillGroupNode(QTreeWidgetItem* node, int selectCode, QTreeWidget* tree) {
  if (!node || !isUnfilledGroup(node)) return;
  if (!tree) tree = trees[GameGroups];
  const int group = codeOf(node);
  if (group == kCustomGamesGroup) {
    delete node->child(0);
    RebuildCustomGamesNode(tree);
    if (selectCode >= 0)
      if (QTreeWidgetItem* game = findNode(tree, selectCode)) selectNode(game);
    return;
  }
  delete node->child(0);
  const bool rowNeeded = group == kNewGamesGroup;
  for (const TGameNode& game : fnGamesOfGroup(m_CatalogList, group))
    addGameNode(tree, node, game, selectCode, rowNeeded);
  node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void TfrmOpenGame::FillAllGamesTree(int selectCode) {
  for (const TGameNode& game : fnAllGames(m_CatalogList)) addGameNode(trees[AllGames], nullptr, game, selectCode, true);
}

void TfrmOpenGame::FillSelectedTree() {
  if (trees[Selected]->topLevelItemCount() > 0) return;
  const int current = currentGame();
  for (const TGameNode& game : fnSelectedGames()) addGameNode(trees[Selected], nullptr, game, current, false);
}

void TfrmOpenGame::RebuildCustomGamesNode(QTreeWidget* tree) {
  QTreeWidgetItem* group = findNode(tree, kCustomGamesGroup);
  if (!group) {
    fnShowInfoMsg("Node not found");
    return;
  }
  while (group->childCount() > 0) delete group->child(group->childCount() - 1);
  m_CustomGames = fnCustomGameEntries();
  if (m_CustomGames.empty()) {
    QTreeWidgetItem* hint = newNode(tree, group, "(How to customize a game)", kCustomizeHintCode);
    setPictures(hint, kHintPicture, kHintPicture);
    return;
  }
  for (const TCustomEntry& game : m_CustomGames) {
    QTreeWidgetItem* node = newNode(tree, group, game.name, game.code);
    setPictures(node, kCustomGamePicture, kCustomGamePicture);
  }
}

void TfrmOpenGame::RebuildFavoritesTree(QTreeWidget* tree) {
  RebuildCustomGamesNode(trees[GameGroups]);
  // A folder the player closed stays closed; any other shows its games.
  QStringList closedFolders;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* node = tree->topLevelItem(i);
    if (codeOf(node) == kFavoriteFolderCode && node->childCount() > 0 && !node->isExpanded())
      closedFolders << node->text(0);
  }
  tree->clear();
  tree->setRootIsDecorated(false);
  QTreeWidgetItem* folder = nullptr;
  std::vector<QTreeWidgetItem*> folders;
  for (const TFavoriteEntry& entry : fnReadFavorites(fnCfgFile())) {
    if (entry.code < 0) {
      folder = newNode(tree, nullptr, entry.caption, kFavoriteFolderCode);
      folder->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
      setPictures(folder, kClosedFolderPicture, kOpenFolderPicture);
      tree->setRootIsDecorated(true);
      folders.push_back(folder);
      continue;
    }
    QTreeWidgetItem* parent = entry.level == 2 ? folder : nullptr;
    if (entry.level != 2) folder = nullptr;
    const std::string name = MainGame.GameNameOfCode(entry.code);
    if (name.empty()) continue;
    addGameNode(tree, parent, {name, entry.code, MainGame.GameTypeOfCode(entry.code)}, -1, false);
  }
  for (QTreeWidgetItem* each : folders)
    each->setExpanded(each->childCount() > 0 && !closedFolders.contains(each->text(0)));
  const int position = fnCfgReadInteger("Preference", "Game_TreePos", -1);
  int index = 0;
  for (QTreeWidgetItemIterator it(tree); *it; ++it, ++index)
    if (index == position) selectNode(*it);
  if (tree->topLevelItemCount() == 0) {
    QTreeWidgetItem* hint = newNode(tree, nullptr, "(Double click to add a game)", kAddFavoriteHintCode);
    setPictures(hint, kHintPicture, kHintPicture);
  }
}

void TfrmOpenGame::FillLastPlayedList(const std::vector<int>& codes, int selectCode) {
  QTreeWidget* tree = trees[Recents];
  if (tree->isHidden()) return;
  std::vector<TGameNode> games = fnGamesOfCodes(codes.empty() ? fnLastPlayedGames(fnCfgFile()) : codes);
  std::vector<QString> names;
  for (const TGameNode& game : games) {
    const QString name = QString::fromLatin1(game.name);
    names.push_back(name);
    if (!tree->findItems(name, Qt::MatchExactly).isEmpty()) continue;
    int at = 0;
    while (at < tree->topLevelItemCount() && tree->topLevelItem(at)->text(0) <= name) ++at;
    auto* node = new QTreeWidgetItem(QStringList(name));
    node->setData(0, kCodeRole, game.code);
    tree->insertTopLevelItem(at, node);
    if (const TTypeRow* row = fnTypeRowOfType(game.type)) SetGameNodeIcon(game.code, *row, node);
  }
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    if (std::find(names.begin(), names.end(), tree->topLevelItem(i)->text(0)) == names.end()) {
      delete tree->takeTopLevelItem(i);
      break;
    }
  if (selectCode != -1)
    if (QTreeWidgetItem* node = findNode(tree, selectCode)) selectNode(node);
}

void TfrmOpenGame::RefreshGameIcons(int gameCode) {
  if (!chkWonLost->isChecked()) return;
  const TTypeRow* row = fnTypeRowOfType(MainGame.GameTypeOfCode(gameCode));
  if (!row) return;
  for (QTreeWidget* tree : trees)
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      if (codeOf(*it) == gameCode) SetGameNodeIcon(gameCode, *row, *it);
}

void TfrmOpenGame::chkWonLostClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (QTreeWidget* tree : trees)
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
      const int code = codeOf(*it);
      if (code < 0) continue;
      if (const TTypeRow* row = fnTypeRowOfType(MainGame.GameTypeOfCode(code))) SetGameNodeIcon(code, *row, *it);
    }
  // The favorites menu and the fast search show the same marks.
  LaterWindows.buildFavoritesMenu(false);
  fnRefreshFastSearch(false);
  QApplication::restoreOverrideCursor();
}
