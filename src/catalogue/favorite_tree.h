#pragma once
// The favorites as a tree of folders and games, as the organize and add
// dialogs change it. Folders hold games; a folder never goes inside another
// folder, since the list keeps two levels only.
#include <functional>
#include <string>
#include <vector>

#include "catalogue/favorite_list.h"

struct TFavoriteNode {
  std::string caption;
  int code = kNewFolderCode;  // a game code, or negative for a folder
  std::vector<TFavoriteNode> children;
  bool isFolder() const { return code < 0; }
};
using TFavoriteTree = std::vector<TFavoriteNode>;

// A node: its top-level index, and its index among that node's children
// (-1: the top-level node itself). `top` -1 is no node.
struct TFavoritePos {
  int top = -1;
  int child = -1;
  bool valid() const { return top >= 0; }
  bool operator==(const TFavoritePos&) const = default;
};

// Level 1 entries at the top, any other level inside the last level-1 entry
// before it. Folders read get kLoadedFolderCode.
TFavoriteTree fnFavoriteTree(const std::vector<TFavoriteEntry>& entries);
// Every node in tree order; level 2 for a node inside another.
std::vector<TFavoriteEntry> fnFavoriteEntries(const TFavoriteTree& tree);

const TFavoriteNode* fnFavoriteAt(const TFavoriteTree& tree, TFavoritePos pos);
// Position in tree order, counting every node from 0; -1 for no node.
int fnFavoriteAbsoluteIndex(const TFavoriteTree& tree, TFavoritePos pos);

// Adds a game where `target` points: into the target's folder, else among the
// top-level games (folders passed over), before the first greater caption
// (case-sensitive), else last. With `askAgain`, the scan stops at the first
// greater caption and an equal caption on the way asks once whether to add
// the game again; a refusal adds nothing. Answers the new node, or no node.
TFavoritePos fnAddFavoriteGame(TFavoriteTree& tree, TFavoritePos target, const std::string& caption, int code,
                               const std::function<bool()>& askAgain = nullptr);

// A folder before the first top-level game, else last.
TFavoritePos fnAddFavoriteFolder(TFavoriteTree& tree, const std::string& caption, int code = kNewFolderCode);

// Removes a node, a folder with its games.
void fnRemoveFavorite(TFavoriteTree& tree, TFavoritePos pos);

// Moves a node (a folder with its games) dropped onto `onto`: onto a game it
// becomes the first node of that game's level, onto a folder that folder's
// last child, onto no node the last top-level node. A drop that would put a
// folder inside a folder, or a node onto itself or inside itself, is refused:
// false, and the tree is unchanged. Answers the moved node's new place in `moved`.
bool fnMoveFavorite(TFavoriteTree& tree, TFavoritePos from, TFavoritePos onto, TFavoritePos* moved = nullptr);
