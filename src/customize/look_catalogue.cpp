/*
 * Keeps the tree of card sets, decks or backgrounds that a look page shows, and turns it into and
 * out of the random look's lists. The constructor builds the built-in part from a table,
 * mergeAddOnIndex adds the items of an add-on package, and setCustomizedItems replaces the
 * player's own. An item's icon is its included or excluded state, so randomList reads icons and
 * applyRandomList sets them. The free functions below translate names to list keys and back, and
 * keep the numbered list of customized backgrounds in the preferences.
 */
#include "customize/look_catalogue.h"

#include <algorithm>
#include <filesystem>

#include "core/ascii_case.h"
#include "core/file_utils.h"
#include "core/text_utils.h"

namespace {

// A row of a built-in table. Rows of one category must stand together, because treeOf starts a new
// category whenever the name changes.
struct TBuiltInItem {
  const char* category;
  const char* text;
  int number;
};

// The numbers select a code in fnBuiltInCardSetCode: Classic medium is 6 and gives "003M".
constexpr TBuiltInItem kCardSets[] = {
    {"Large size", "Classic large", 4},           {"Normal size", "Classic", 2},
    {"Normal size", "Classic 02 (16 colors)", 3}, {"Normal size", "Default", 1},
    {"Medium size", "Classic medium", 6},         {"Small size", "Classic small", 7},
};

// The number is also the back's picture number, which the deck page pads to three digits: 4
// becomes "004".
constexpr TBuiltInItem kDecks[] = {
    {"Animals", "Birds", 27},
    {"Animals", "Eagle", 18},
    {"Animals", "Penguin", 24},
    {"Animals", "Tropical fish", 19},
    {"Children", "Dragon", 4},
    {"Children", "Flowers", 5},
    {"Children", "Snowman", 3},
    {"Children", "Teddy Bear", 13},
    {"Classics", "Classic", 8},
    {"Classics", "Classic Blue", 29},
    {"Classics", "Classic Blue 02", 6},
    {"Classics", "Classic Blue 03", 16},
    {"Classics", "Classic Green", 7},
    {"Classics", "Classic Red", 9},
    {"Classics", "Classic Red 02", 17},
    {"Classics", "Classic Red 03", 25},
    {"Classics", "Plaiting", 11},
    {"Famous pictures", "Monet", 2},
    {"Famous pictures", "Van Gogh", 1},
    {"Famous pictures", "Klimt", 28},
    {"Famous pictures", "Seurat", 12},
    {"Flowers", "Red Rose", 10},
    {"Flowers", "Roses", 14},
    {"Flowers", "Yellow Flowers", 15},
    {"Nature", "Clouds", 21},
    {"Nature", "Hills", 26},
    {"Nature", "Lake", 20},
    {"Nature", "Mountains", 23},
    {"Nature", "Sea", 22},
};

constexpr TBuiltInItem kBackgrounds[] = {
    {"Abstract", "Abstract", 297},   {"Abstract", "Abstract 02", 299},   {"Abstract", "Blue", 274},
    {"Abstract", "Bubbles", 265},    {"Abstract", "Honeycomb", 405},     {"Abstract", "Zigzag", 276},
    {"Bricks", "Brick", 403},        {"Bricks", "Brick 02", 404},        {"Bricks", "Brick 03", 406},
    {"Colors", "(Custom color)", 1}, {"Colors", "Blue", 16711680},       {"Colors", "Green", 32768},
    {"Colors", "Navy", 8388608},     {"Colors", "Olive", 32896},         {"Colors", "Teal", 8421376},
    {"Colors", "White", 16777215},   {"Colors fantasy", "Fantasy", 279}, {"Colors fantasy", "Puzzle", 316},
    {"Fabrics", "Carpet", 267},      {"Fabrics", "Cloth", 323},          {"Fabrics", "Flowers", 266},
    {"Fabrics", "Moquette", 321},    {"Fabrics", "Tablecloth", 268},     {"Fabrics", "Yellow", 296},
    {"Floors", "Floor", 285},        {"Floors", "Floor 02", 407},        {"Marble", "Marble", 401},
    {"Marble", "Marble 02", 260},    {"Metallic", "Metallic", 272},      {"Metallic", "Ribbon", 301},
    {"Nature", "Algae", 408},        {"Nature", "Meadow", 324},          {"Nature", "Ocean", 257},
    {"Paper", "Fold paper", 303},    {"Paper", "Rough paper", 259},      {"Paper", "Straw", 258},
    {"Patterns", "Pattern", 302},    {"Patterns", "Pattern 02", 318},    {"Patterns", "Pattern 03", 319},
    {"Patterns", "Pattern 04", 320}, {"Stucco", "Letters", 284},         {"Stucco", "Stucco", 291},
    {"Stucco", "Stucco 02", 306},    {"Stucco", "Stucco 03", 402},       {"Stucco", "Stucco 04", 288},
    {"Wood", "Carved wood", 270},    {"Wood", "Dark brown", 315},        {"Wood", "Light", 269},
    {"Wood", "Light 02", 313},       {"Wood", "Light brown", 312},       {"Wood", "Parquet", 311},
    {"Wood", "Ply-wood", 289},
};

constexpr const char* kCustomizedBackgroundsSection = "Customized backgrounds";

// Puts the empty Customized category first, then one category for each run of equal names. The
// card table gives five nodes: Customized, Large, Normal, Medium and Small size.
template <size_t N>
std::vector<TLookNode> treeOf(const TBuiltInItem (&items)[N], int itemIcon) {
  std::vector<TLookNode> nodes;
  nodes.push_back({"Customized", kCustomizedCategory, kCategoryIcon, {}});
  for (const TBuiltInItem& item : items) {
    if (nodes.back().text != item.category) {
      // Classics alone gets a number of its own; the string_view makes this a comparison of text,
      // not of pointers.
      const int number = std::string_view(item.category) == "Classics" ? kClassicsCategory : kCategoryNode;
      nodes.push_back({item.category, number, kCategoryIcon, {}});
    }
    nodes.back().children.push_back({item.text, item.number, itemIcon, {}});
  }
  return nodes;
}

// Visits a parent before its children; a false from the visitor ends the whole walk, at every
// depth.
bool visitNodes(const std::vector<TLookNode>& nodes, const std::function<bool(const TLookNode&)>& visitor) {
  for (const TLookNode& node : nodes) {
    if (!visitor(node)) return false;
    if (!visitNodes(node.children, visitor)) return false;
  }
  return true;
}

void visitNodesMutable(std::vector<TLookNode>& nodes, const std::function<void(TLookNode&)>& visitor) {
  for (TLookNode& node : nodes) {
    visitor(node);
    visitNodesMutable(node.children, visitor);
  }
}

// Counter 7 gives "Background007".
std::string backgroundKey(int counter) { return "Background" + fnZeroPadInt(counter, 3); }

// The percent sign starts an escape and the hash starts the number suffix, so neither may stand
// plain in a name; the others have a meaning in INI text.
bool escaped(char c) { return c == '%' || c == '=' || c == '[' || c == '#' || c == ';'; }

// An equals sign becomes "%3D". The unsigned type keeps both table indexes within 0 to 15 for
// bytes above 127.
std::string hex(unsigned char c) {
  static const char digits[] = "0123456789ABCDEF";
  return {'%', digits[c >> 4], digits[c & 15]};
}

// Accepts the upper-case digits that hex writes; anything else gives -1.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

TLookCatalogue::TLookCatalogue(TLookKind kind) : kind_(kind) {
  switch (kind) {
    case TLookKind::Cards: nodes_ = treeOf(kCardSets, includedIcon()); break;
    case TLookKind::Decks: nodes_ = treeOf(kDecks, includedIcon()); break;
    case TLookKind::Backgrounds: nodes_ = treeOf(kBackgrounds, includedIcon()); break;
  }
}

// Each section of the index joins the category of the same name or becomes a new one, placed
// before the first category with a greater name. Among the decks a section "Cars" would land
// between Animals and Children.
void TLookCatalogue::mergeAddOnIndex(const TIniDocument& index) {
  for (const std::string& section : index.sectionNames()) {
    // In the card table Medium size stands after Normal size, so the alphabetical test would stop
    // at Normal size and create a second Medium size. This section therefore joins the existing
    // one, or goes to the end.
    const bool joinOnly = kind_ == TLookKind::Cards && section == "Medium size";
    auto category = nodes_.end();
    for (auto it = nodes_.begin(); it != nodes_.end(); ++it) {
      // Passes over an empty category, as Customized is until it is filled, so new categories do
      // not go in front of it.
      if (it->children.empty()) continue;
      if (it->text == section) {
        category = it;
        break;
      }
      if (!joinOnly && it->text > section) {
        // The insertion invalidates the loop's iterators, so the returned one is kept and the loop
        // is left at once.
        category = nodes_.insert(it, TLookNode{section, kCategoryNode, kCategoryIcon, {}});
        break;
      }
    }
    if (category == nodes_.end())
      category = nodes_.insert(nodes_.end(), TLookNode{section, kCategoryNode, kCategoryIcon, {}});
    // The name alone goes into the tree; the key is not kept and has to be looked up from the name
    // later.
    for (const auto& [key, name] : index.sectionValues(section)) {
      auto& children = category->children;
      const auto place =
          std::find_if(children.begin(), children.end(), [&](const TLookNode& child) { return child.text > name; });
      // Goes before the first greater name, so a name equal to an existing one lands after it.
      children.insert(place, TLookNode{name, kAddOnItem, kCategoryIcon, {}});
    }
  }
}

// Replaces the whole list, so it can be called again after a file is added or deleted; the new
// items start as included.
void TLookCatalogue::setCustomizedItems(const std::vector<std::string>& names) {
  for (TLookNode& node : nodes_) {
    if (node.number != kCustomizedCategory) continue;
    node.children.clear();
    for (const std::string& name : names) node.children.push_back({name, kCustomizedItem, includedIcon(), {}});
    // Decks and backgrounds get a line that invites a double click when there is nothing to show;
    // for card sets the category stays empty.
    if (node.children.empty() && kind_ != TLookKind::Cards) {
      const char* text =
          kind_ == TLookKind::Decks ? "(Double click to add a deck)" : "(Double click to add a background)";
      node.children.push_back({text, kPlaceholderItem, includedIcon(), {}});
    }
    return;
  }
}

void TLookCatalogue::visit(const std::function<bool(const TLookNode&)>& visitor) const { visitNodes(nodes_, visitor); }

void TLookCatalogue::visitMutable(const std::function<void(TLookNode&)>& visitor) {
  visitNodesMutable(nodes_, visitor);
}

// Returns the first match in tree order, or null. The pointer leads into the tree itself, so do
// not keep it across a merge or a new customized list.
const TLookNode* TLookCatalogue::findItem(const std::function<bool(const TLookNode&)>& match) const {
  const TLookNode* found = nullptr;
  visit([&](const TLookNode& node) {
    if (node.isItem() && match(node)) found = &node;
    return found == nullptr;
  });
  return found;
}

// Writes a key and value for each item, the value starting with y, n or a blank for its icon. Deck
// 29 included gives "y 29"; card set 4 gives "yS001" if sizeLetter returns "S", since only the
// first three characters of its code are used.
TIniValues TLookCatalogue::randomList(
    const std::function<std::string(const TLookNode& item, const std::string& category)>& sizeLetter) const {
  TIniValues values;
  std::vector<std::string> used;
  for (const TLookNode& category : nodes_) {
    for (const TLookNode& item : category.children) {
      if (!item.isItem()) continue;
      const std::string flag = item.icon == includedIcon() ? "y" : item.icon == excludedIcon() ? "n" : " ";
      std::string value;
      if (kind_ == TLookKind::Cards) {
        const std::string code = fnBuiltInCardSetCode(item.number);
        value =
            flag + sizeLetter(item, category.text) + (code.empty() ? std::to_string(item.number) : code.substr(0, 3));
      } else {
        value = flag + " " + std::to_string(item.number);
      }
      // A text seen before gets its number in the key. Blue occurs twice among the backgrounds:
      // 274 is listed as "Blue", the later one as "Blue#16711680".
      const bool repeated = std::find(used.begin(), used.end(), item.text) != used.end();
      used.push_back(item.text);
      values.emplace_back(fnRandomListKey(item.text, item.number, repeated), value);
    }
  }
  return values;
}

// Rebuilds each item's key just as randomList does; both must walk the items in the same order, or
// the repeated names would swap keys.
void TLookCatalogue::applyRandomList(const TIniValues& values) {
  std::vector<std::string> used;
  visitMutable([&](TLookNode& node) {
    if (!node.isItem()) return;
    const bool repeated = std::find(used.begin(), used.end(), node.text) != used.end();
    used.push_back(node.text);
    const std::string key = fnRandomListKey(node.text, node.number, repeated);
    // An item missing from the list counts as included, so newly added items take part at once.
    std::string value = "y";
    for (const auto& [k, v] : values)
      if (k == key) {
        value = v;
        break;
      }
    // Anything but a leading y excludes the item, including the blank that randomList may write.
    node.icon = !value.empty() && value[0] == 'y' ? includedIcon() : excludedIcon();
  });
}

void TLookCatalogue::includeAll(bool included) {
  visitMutable([&](TLookNode& node) {
    if (node.isItem()) node.icon = included ? includedIcon() : excludedIcon();
  });
}

// Valid for 1 to 7; any other number gives an empty string, which randomList takes as the sign to
// write the number instead.
std::string fnBuiltInCardSetCode(int item) {
  static const char* const kCodes[] = {"001B", "002B", "003B", "001S", "005B", "003M", "003N"};
  return item >= 1 && item <= 7 ? kCodes[item - 1] : std::string();
}

// Makes a name fit to be an INI key. A blank is escaped only at either end, where trimming could
// lose it: " A=1" becomes "%20A%3D1". The suffix is added after the escaping, so a plain hash can
// only be the suffix.
std::string fnRandomListKey(const std::string& text, int number, bool repeated) {
  std::string key;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool edgeBlank = c == ' ' && (i == 0 || i + 1 == text.size());
    key += escaped(c) || edgeBlank ? hex(static_cast<unsigned char>(c)) : std::string(1, c);
  }
  if (repeated) key += "#" + std::to_string(number);
  return key;
}

// Undoes fnRandomListKey and drops the suffix: "A%3D1#12" gives "A=1". A percent sign without two
// valid digits after it is kept as it is, so "50%" stays "50%".
std::string fnRandomListName(const std::string& key) {
  std::string name;
  for (size_t i = 0; i < key.size(); ++i) {
    if (key[i] == '#') break;
    const int high = i + 2 < key.size() ? hexDigit(key[i + 1]) : -1;
    const int low = i + 2 < key.size() ? hexDigit(key[i + 2]) : -1;
    if (key[i] == '%' && high >= 0 && low >= 0) {
      name += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      name += key[i];
    }
  }
  return name;
}

// Puts the file name first and its folder after it in brackets; this text is the entry kept in the
// preferences.
std::string fnBackgroundEntryOfPath(const std::string& path) {
  const std::filesystem::path file(path);
  return file.filename().string() + " (" + fnWithTrailingSlash(file.parent_path().string()) + ")";
}

// Counts up from 0 and stops at the first missing key, so entries behind a gap would not be seen.
std::vector<std::string> fnCustomizedBackgrounds(const TIniDocument& cfg) {
  std::vector<std::string> entries;
  for (int counter = 0; cfg.valueExists(kCustomizedBackgroundsSection, backgroundKey(counter)); ++counter)
    entries.push_back(cfg.readString(kCustomizedBackgroundsSection, backgroundKey(counter), ""));
  return entries;
}

void fnAddCustomizedBackground(TIniDocument& cfg, const std::string& entry) {
  // The count is also the next free number: with 000 and 001 in use the new entry becomes 002.
  const int counter = static_cast<int>(fnCustomizedBackgrounds(cfg).size());
  cfg.writeString(kCustomizedBackgroundsSection, backgroundKey(counter), entry);
}

// Closes the gap that would otherwise cut the list short. Deleting B from A, B, C writes A to 000
// and C to 001, then erases 002. Every entry equal to the given one goes; if there is none, the
// list stays the same.
void fnDeleteCustomizedBackground(TIniDocument& cfg, const std::string& entry) {
  const std::vector<std::string> entries = fnCustomizedBackgrounds(cfg);
  int kept = 0;
  for (const std::string& each : entries)
    if (each != entry) cfg.writeString(kCustomizedBackgroundsSection, backgroundKey(kept++), each);
  for (int counter = kept; counter < static_cast<int>(entries.size()); ++counter)
    cfg.eraseKey(kCustomizedBackgroundsSection, backgroundKey(counter));
}

// Lists the names without their extension. A folder that is missing or cannot be opened gives an
// empty list, as the error code replaces the exception.
std::vector<std::string> fnCustomizedFileItems(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& file = it->path();
    if (!it->is_regular_file(ec) || !fnSameText(file.extension().string(), extension)) continue;
    names.push_back(fnRTrimStr(file.stem().string()));
  }
  // The order in which a directory is read is unspecified, so sorting gives the tree a steady
  // order.
  std::sort(names.begin(), names.end());
  return names;
}
