#include "shell/chooser/game_tree_pictures.h"

#include <vector>

#include "catalogue/catalogue_stats.h"
#include "catalogue/chooser_groups.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "shell/chooser/chooser_window.h"
#include "shell/later_windows.h"

namespace {

const std::vector<QIcon>& pictures() {
  static std::vector<QIcon> icons;
  if (icons.empty())
    for (const std::string& name : fnTreePictureNames()) {
      const QImage image = fnLoadTreePicture(name);
      icons.push_back(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    }
  return icons;
}

QIcon picture(int index) {
  const auto& icons = pictures();
  return index >= 0 && static_cast<size_t>(index) < icons.size() ? icons[static_cast<size_t>(index)] : QIcon();
}

}  // namespace

QIcon fnGameNodeIcon(int gameCode) {
  const TTypeRow* row = fnTypeRowOfType(MainGame.GameTypeOfCode(gameCode));
  if (!row) return {};
  const bool wonLost = LaterWindows.chooserShowsWonLost();
  const int status = wonLost ? CatalogueStats.playedStatus(gameCode, fnTrimStr(fnReadCfgField(m_PlayerName))) : 0;
  return picture(fnGameNodePicture(*row, wonLost, status));
}

QIcon fnFolderIcon(bool open) { return picture(open ? kOpenFolderPicture : kClosedFolderPicture); }

QTreeWidgetItem* fnAddGameNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& name, int code) {
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
  node->setText(0, name);
  node->setData(0, kGameNodeCodeRole, code);
  node->setIcon(0, code < 0 ? fnFolderIcon(false) : fnGameNodeIcon(code));
  return node;
}

void fnShowFavoriteTree(QTreeWidget* tree, const TFavoriteTree& favorites) {
  tree->clear();
  bool folders = false;
  for (const TFavoriteNode& node : favorites) {
    QTreeWidgetItem* top = fnAddGameNode(tree, nullptr, QString::fromLatin1(node.caption), node.code);
    folders = folders || node.isFolder();
    for (const TFavoriteNode& child : node.children)
      fnAddGameNode(tree, top, QString::fromLatin1(child.caption), child.code);
    if (node.isFolder()) {
      top->setIcon(0, fnFolderIcon(true));
      top->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    }
  }
  tree->setRootIsDecorated(folders);
  tree->expandAll();
}

TFavoritePos fnFavoritePosOf(const QTreeWidgetItem* node) {
  if (!node) return {};
  if (const QTreeWidgetItem* parent = node->parent()) {
    const QTreeWidget* tree = node->treeWidget();
    return {tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(parent)),
            parent->indexOfChild(const_cast<QTreeWidgetItem*>(node))};
  }
  return {node->treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(node)), -1};
}

QTreeWidgetItem* fnFavoriteNodeAt(QTreeWidget* tree, TFavoritePos pos) {
  if (!pos.valid() || pos.top >= tree->topLevelItemCount()) return nullptr;
  QTreeWidgetItem* top = tree->topLevelItem(pos.top);
  return pos.child < 0 ? top : top->child(pos.child);
}
