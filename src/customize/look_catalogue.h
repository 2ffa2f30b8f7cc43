#pragma once
// The catalogues of card sets, card backs ("decks") and backgrounds that the
// Customize pages and the random look share: the built-in items, the player's
// own ("customized") items and those of the graphics add-on package, as a tree
// of categories and items.
#include <functional>
#include <string>
#include <vector>

#include "core/ini_file.h"

enum class TLookKind { Cards, Decks, Backgrounds };

// Item numbers besides the built-in ones (positive).
inline constexpr int kCategoryNode = 0;
inline constexpr int kClassicsCategory = -1;  // the deck category "Classics"
inline constexpr int kCustomizedCategory = -100;
inline constexpr int kPlaceholderItem = -101;
inline constexpr int kCustomizedItem = -102;
inline constexpr int kAddOnItem = -103;
// Backgrounds: 1 the custom colour, 2..1000 a picture, above that a colour.
inline constexpr int kCustomColourItem = 1;
inline constexpr int kLastPictureItem = 1000;

// Icons of the trees' image list.
inline constexpr int kCategoryIcon = 0;
inline constexpr int kCategoryOpenIcon = 1;

struct TLookNode {
  std::string text;
  int number = kCategoryNode;
  int icon = kCategoryIcon;
  std::vector<TLookNode> children;

  // An item the player can choose and the random look can draw.
  bool isItem() const { return number > 0 || number == kCustomizedItem || number == kAddOnItem; }
};

class TLookCatalogue {
 public:
  // The built-in tree of that kind, with an empty "Customized" category.
  explicit TLookCatalogue(TLookKind kind);

  TLookKind kind() const { return kind_; }
  const std::vector<TLookNode>& nodes() const { return nodes_; }

  int includedIcon() const { return kind_ == TLookKind::Backgrounds ? 3 : 2; }
  int excludedIcon() const { return kind_ == TLookKind::Backgrounds ? 6 : 5; }

  // Merges an add-on index (a section per category, key = catalogue key,
  // value = the item's name) into the tree in sorted places.
  void mergeAddOnIndex(const TIniDocument& index);
  // The player's own items under "Customized", or the placeholder where the
  // kind has one and there are none.
  void setCustomizedItems(const std::vector<std::string>& names);

  // Every node in tree order; stops early when the visitor answers false.
  void visit(const std::function<bool(const TLookNode&)>& visitor) const;
  void visitMutable(const std::function<void(TLookNode&)>& visitor);
  // The first item matching, or nullptr.
  const TLookNode* findItem(const std::function<bool(const TLookNode&)>& match) const;

  // The random look's list of this tree: one value per item (see SaveRandomList).
  // sizeLetter gives a card-set item its card-size letter.
  TIniValues randomList(
      const std::function<std::string(const TLookNode& item, const std::string& category)>& sizeLetter) const;
  // Marks each item included or excluded from the list's values; items the
  // list does not hold count as included.
  void applyRandomList(const TIniValues& values);
  void includeAll(bool included);

 private:
  TLookKind kind_;
  std::vector<TLookNode> nodes_;
};

// The card-set code (three digits and the size letter) of a built-in set item;
// empty for other numbers.
std::string fnBuiltInCardSetCode(int item);

// The random look's key of an item in its section: the node's text, with "%",
// "=", "[" and "#" escaped so that any text makes one line of the file; a text
// already used in the section gets "#" and the item number after it, so that a
// picture and a colour of the same name stay apart.
std::string fnRandomListKey(const std::string& text, int number, bool repeated);
// The node text back from such a key.
std::string fnRandomListName(const std::string& key);

// Customized backgrounds: the entry of a picture file ("name (folder/)"), and
// the list in section "Customized backgrounds" of Cfg.dat.
std::string fnBackgroundEntryOfPath(const std::string& path);
std::vector<std::string> fnCustomizedBackgrounds(const TIniDocument& cfg);
// Adds under the first free key; deleting moves the later entries down so that
// the keys stay contiguous from "Background000".
void fnAddCustomizedBackground(TIniDocument& cfg, const std::string& entry);
void fnDeleteCustomizedBackground(TIniDocument& cfg, const std::string& entry);

// The player's own card sets ("*.crs") and decks ("*.bmp") of a data-folder
// sub-folder: the file names without their extension (any case), sorted.
std::vector<std::string> fnCustomizedFileItems(const std::string& folder, const std::string& extension);
