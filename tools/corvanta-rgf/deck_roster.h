#pragma once
// Which SVG deck becomes which card set or deck, and under which name.
#include <QString>
#include <vector>

struct BuiltInSet {
  const char* number;
  const char* deck;
};
// 001 the standard look, 002 the classic Italian-style look, 003 flat with
// few colours, 004 for children.
inline const std::vector<BuiltInSet> kBuiltInSets = {
    {"001", "paris"}, {"002", "tigullio"}, {"003", "plastic"}, {"004", "ornamental"}};

struct AddOnItem {
  const char* deck;
  const char* name;      // shown to the player
  const char* category;  // catalogue section
  const char* sizes;     // size letters it comes in
  bool sixteenColours;
};
inline const std::vector<AddOnItem> kAddOnCardSets = {
    {"anglo", "Traditional English Playing Cards", "Traditional", "BSX", false},
    {"dondorf", "Dondorf", "Traditional", "B", false},
    {"guyenne-classic", "Guyenne", "Traditional", "B", false},
    {"atlasnye", "Atlas", "Traditional", "B", false},
    {"tigullio", "Tigullio", "Traditional", "B", false},
    {"neoclassical", "Neoclassical", "Modern", "B", false},
    {"gnomangelo", "Gnome", "Modern", "B", false},
    {"tango", "Children's Card Set", "Children", "B", false},
    {"plastic", "Small (16 colors)", "Modern", "N", true},
};
inline const std::vector<AddOnItem> kAddOnDecks = {
    {"anglo", "Anglo", "Classic", "B", false},
    {"dondorf", "Dondorf", "Classic", "B", false},
    {"neoclassical", "Neoclassical", "Classic", "B", false},
    {"atlasnye", "Atlas", "Classic", "B", false},
    {"gnomangelo", "Gnome", "Fun", "B", false},
    {"tango", "Tango", "Fun", "B", false},
    {"ornamental", "Ornamental", "Fun", "B", false},
    {"guyenne-classic", "Guyenne", "Classic", "B", false},
};
