/*
 * Turns the flat favorites list into a two-level tree, edits it and flattens it again. Nodes are
 * addressed by index pairs that fnFavoriteAt checks against the tree, and the editing functions
 * look up their targets through it. Adding, removing or moving a node shifts its later siblings,
 * so positions held from before an edit may point elsewhere; adding and moving therefore hand back
 * the new place.
 */
#include "catalogue/favorite_tree.h"

namespace {

using TNodes = std::vector<TFavoriteNode>;

// Where a game dropped at `target` is added: that folder's children, or the top level.
TNodes* targetLevel(TFavoriteTree& tree, TFavoritePos target, int& folder) {
  // Sets folder to the top-level index of the chosen folder, or -1 for the top level. A game
  // inside a folder selects the folder around it. The pointer returned is good only until the tree
  // changes.
  folder = -1;
  const TFavoriteNode* node = fnFavoriteAt(tree, target);
  if (node == nullptr) return &tree;
  if (target.child >= 0 || node->isFolder()) folder = target.top;
  return folder < 0 ? &tree : &tree[static_cast<size_t>(folder)].children;
}

}  // namespace

TFavoriteTree fnFavoriteTree(const std::vector<TFavoriteEntry>& entries) {
  TFavoriteTree tree;
  for (const TFavoriteEntry& entry : entries) {
    TFavoriteNode node{entry.caption, entry.code < 0 ? kLoadedFolderCode : entry.code, {}};
    // A first entry with level 2 has nothing to go into, so it is placed at the top and back() is
    // never called on an empty tree.
    if (entry.level == 1 || tree.empty()) tree.push_back(std::move(node));
    else tree.back().children.push_back(std::move(node));
  }
  return tree;
}

std::vector<TFavoriteEntry> fnFavoriteEntries(const TFavoriteTree& tree) {
  std::vector<TFavoriteEntry> entries;
  for (const TFavoriteNode& node : tree) {
    entries.push_back({1, node.code, node.caption});
    for (const TFavoriteNode& child : node.children) entries.push_back({2, child.code, child.caption});
  }
  return entries;
}

const TFavoriteNode* fnFavoriteAt(const TFavoriteTree& tree, TFavoritePos pos) {
  if (pos.top < 0 || static_cast<size_t>(pos.top) >= tree.size()) return nullptr;
  const TFavoriteNode& top = tree[static_cast<size_t>(pos.top)];
  if (pos.child < 0) return &top;
  return static_cast<size_t>(pos.child) < top.children.size() ? &top.children[static_cast<size_t>(pos.child)] : nullptr;
}

int fnFavoriteAbsoluteIndex(const TFavoriteTree& tree, TFavoritePos pos) {
  if (fnFavoriteAt(tree, pos) == nullptr) return -1;
  int index = 0;
  // Each earlier top-level node counts itself and its children. After a folder with two games at
  // index 0, the node {1, -1} gets 3, while the folder's second game {0, 1} gets 2.
  for (int i = 0; i < pos.top; ++i) index += 1 + static_cast<int>(tree[static_cast<size_t>(i)].children.size());
  return index + (pos.child < 0 ? 0 : 1 + pos.child);
}

TFavoritePos fnAddFavoriteGame(TFavoriteTree& tree, TFavoritePos target, const std::string& caption, int code,
                               const std::function<bool()>& askAgain) {
  int folder = -1;
  TNodes& level = *targetLevel(tree, target, folder);
  size_t place = level.size();
  bool asked = false;
  for (size_t i = 0; i < level.size(); ++i) {
    // At the top level, folders take no part in the caption order: adding "Golf" to a folder,
    // "Ace" and "King" skips the folder and stops at "King", giving place 2.
    if (folder < 0 && level[i].isFolder()) continue;
    if (askAgain && !asked && level[i].caption == caption) {
      asked = true;
      // Nothing has been inserted yet, so a refusal can return the empty position with the tree
      // untouched.
      if (!askAgain()) return {};
    }
    if (level[i].caption > caption) {
      place = i;
      break;
    }
  }
  level.insert(level.begin() + static_cast<std::ptrdiff_t>(place), TFavoriteNode{caption, code, {}});
  return folder < 0 ? TFavoritePos{static_cast<int>(place), -1} : TFavoritePos{folder, static_cast<int>(place)};
}

TFavoritePos fnAddFavoriteFolder(TFavoriteTree& tree, const std::string& caption, int code) {
  // Counts the folders at the front, so a new folder goes behind them and ahead of the first game.
  size_t place = 0;
  while (place < tree.size() && tree[place].isFolder()) ++place;
  tree.insert(tree.begin() + static_cast<std::ptrdiff_t>(place), TFavoriteNode{caption, code, {}});
  return {static_cast<int>(place), -1};
}

void fnRemoveFavorite(TFavoriteTree& tree, TFavoritePos pos) {
  if (fnFavoriteAt(tree, pos) == nullptr) return;
  if (pos.child < 0) tree.erase(tree.begin() + pos.top);
  else {
    TNodes& children = tree[static_cast<size_t>(pos.top)].children;
    children.erase(children.begin() + pos.child);
  }
}

bool fnMoveFavorite(TFavoriteTree& tree, TFavoritePos from, TFavoritePos onto, TFavoritePos* moved) {
  const TFavoriteNode* node = fnFavoriteAt(tree, from);
  if (node == nullptr) return false;
  const TFavoriteNode* target = fnFavoriteAt(tree, onto);
  if (target != nullptr) {
    // The second test catches a folder dropped onto one of its own games, which would vanish with
    // the folder when it is removed below.
    if (onto == from || (from.child < 0 && onto.top == from.top)) return false;  // onto itself or inside itself
    // A folder stays at the top level: never inside another folder.
    const bool intoFolder = target->isFolder() || onto.child >= 0;
    if (node->isFolder() && intoFolder) return false;
  }
  // The node is copied and every fact about the target is settled before the removal, because
  // erasing can invalidate both pointers.
  TFavoriteNode taken = *node;
  int folder = target == nullptr ? -1 : onto.top;
  const bool firstOfLevel = target != nullptr && !target->isFolder();
  if (firstOfLevel && onto.child < 0) folder = -1;
  fnRemoveFavorite(tree, from);
  // Removing a top-level node moves later ones down by one: a game at 0 dropped onto the folder at
  // 2 must go into index 1. Taking out a folder's child leaves the top-level indexes alone.
  if (folder > from.top && from.child < 0) --folder;

  TFavoritePos place;
  if (folder < 0) {
    // The size is read after the removal, so a node moved within its own level still lands at the
    // end.
    const size_t at = firstOfLevel ? 0 : tree.size();
    tree.insert(tree.begin() + static_cast<std::ptrdiff_t>(at), std::move(taken));
    place = {static_cast<int>(at), -1};
  } else {
    TNodes& children = tree[static_cast<size_t>(folder)].children;
    const size_t at = firstOfLevel ? 0 : children.size();
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(at), std::move(taken));
    place = {folder, static_cast<int>(at)};
  }
  if (moved) *moved = place;
  return true;
}
