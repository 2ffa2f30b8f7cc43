#pragma once
// The pictures of game and folder nodes outside the chooser (fast search,
// favorites), taken from the same image list, and the favorites shown in a
// tree widget: each node carries its code and its place in the favorites.
#include <QIcon>
#include <QTreeWidget>

#include "catalogue/favorite_tree.h"

// The picture of the game's type, with the won/lost marks when the chooser
// shows them; null for a type without a picture.
QIcon fnGameNodeIcon(int gameCode);
QIcon fnFolderIcon(bool open);

// Node data: the code (a game, or negative for a folder).
inline constexpr int kGameNodeCodeRole = Qt::UserRole;

// Adds a game node (its code and picture).
QTreeWidgetItem* fnAddGameNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& name, int code);
// Replaces the tree's nodes by the favorites, folders expanded.
void fnShowFavoriteTree(QTreeWidget* tree, const TFavoriteTree& favorites);
// Place in the favorites of a node shown by fnShowFavoriteTree; no node for nullptr.
TFavoritePos fnFavoritePosOf(const QTreeWidgetItem* node);
QTreeWidgetItem* fnFavoriteNodeAt(QTreeWidget* tree, TFavoritePos pos);
