#include "catalogue/chooser_groups.h"

#include <algorithm>

namespace {

constexpr std::array<TTypeRow, 28> kTypeTable{{
    {-202005, 12, 25, 52, 73, 98},     {-202010, 2, 11, 42, 63, 88},      {-202015, 11, 12, 51, 72, 97},
    {-202020, 3, 13, 43, 64, 89},      {-202025, 4, 14, 44, 65, 90},      {-202030, 5, 15, 45, 66, 91},
    {-202035, 6, 16, 46, 67, 92},      {-202040, 13, 34, 53, 74, 99},     {-202045, 7, 17, 47, 68, 93},
    {-202050, 8, 18, 48, 69, 94},      {-202055, 9, 19, 49, 70, 95},      {-202060, 10, 20, 50, 71, 96},
    {-202070, 14, 30, 54, 75, 100},    {-202080, 15, 31, 55, 76, 101},    {-202090, 16, 32, 56, 77, 102},
    {-202100, 17, 33, 57, 78, 103},    {-202110, 18, 36, 58, 79, 104},    {-202120, 19, 24, 59, 80, 105},
    {-202130, 20, 37, 60, 81, 106},    {-202140, 21, 38, 61, 82, 107},    {-202150, 22, 39, 62, 83, 108},
    {0, 800, 23, 40, 41, 109},         {-202160, 23, 84, 85, 86, 87},     {-202170, 24, 110, 111, 112, 113},
    {-202180, 25, 114, 115, 116, 117}, {-202190, 26, 118, 119, 120, 121}, {-202200, 27, 122, 123, 124, 125},
    {-202210, 28, 126, 127, 128, 129},
}};

struct TTypeKey {
  int typeCode;
  const char* key;
};

constexpr TTypeKey kTypeKeys[] = {
    {2, "TREE5_CANFIELD_TYPE"},      {3, "TREE5_FORTYTHIEVES_TYPE"},
    {4, "TREE5_FREECELL_TYPE"},      {5, "TREE5_KLONDIKE_TYPE"},
    {6, "TREE5_PAIRING_TYPE"},       {7, "TREE5_SIMPLEGAMES_TYPE"},
    {8, "TREE5_SPIDER_TYPE"},        {9, "TREE5_1DECK_TYPE"},
    {10, "TREE5_2DECK_TYPE"},        {11, "TREE5_FAN_TYPE"},
    {12, "TREE5_BAKERSDOZEN_TYPE"},  {13, "TREE5_ROW_TYPE"},
    {14, "TREE5_PUZZLE_TYPE"},       {15, "TREE5_ADDITION_TYPE"},
    {16, "TREE5_MEMORY_TYPE"},       {17, "TREE5_BELEAGUEREDCASTLE_TYPE"},
    {18, "TREE5_QUEENOFITALY_TYPE"}, {19, "TREE5_YUKON_TYPE"},
    {20, "TREE5_MATHEMATICAL_TYPE"}, {21, "TREE5_SIRTOMMY_TYPE"},
    {22, "TREE5_NONBUILDERS_TYPE"},  {23, "TREE5_STRIPPEDDECK_TYPE"},
    {24, "TREE5_FOURSEASONS_TYPE"},  {25, "TREE5_FAERIEQUEEN_TYPE"},
    {26, "TREE5_FLOWERGARDEN_TYPE"}, {27, "TREE5_SLYFOX_TYPE"},
    {28, "TREE5_4DECK_TYPE"},        {800, "TREE5_CUSTOMIZED_GAMES"},
};

constexpr TFeatureLevel kFeatureLevels[] = {
    {-203010, 513, 2}, {-203020, 513, 1}, {-203030, 513, 0}, {-204010, 514, 0}, {-204020, 514, 1}, {-204030, 514, 2},
    {-205050, 515, 4}, {-205040, 515, 3}, {-205030, 515, 2}, {-205020, 515, 1}, {-205010, 515, 0}, {-206010, 516, 4},
    {-206020, 516, 3}, {-206030, 516, 2}, {-206040, 516, 1}, {-206050, 516, 0},
};

TGroupNode group(const char* text, int code, int closed = kClosedGroupPicture, int open = kOpenGroupPicture) {
  return TGroupNode{text, code, closed, open, "nil", {}};
}

TGroupNode folder(const char* text, int code, int closed, int open, std::vector<TGroupNode> children) {
  return TGroupNode{text, code, closed, open, "", std::move(children)};
}

std::vector<TGroupNode> buildTree() {
  std::vector<TGroupNode> types{
      group("Adding games type", -202080),
      group("Baker's Dozen type", -202005),
      group("Beleaguered Castle type", -202100),
      group("Canfield type", -202010),
      group("Faerie Queen type", -202180),
      group("Fan games type", -202015),
      group("Flower Garden type", -202190),
      group("Forty Thieves type", -202020),
      group("Four Seasons type", -202170),
      group("FreeCell type", -202025),
      group("Klondike type", -202030),
      group("Mathematical games", -202130),
      group("Memory games type", -202090, kClosedGroupPicture, kClosedGroupPicture),
      group("Non-Builders games", -202150),
      group("Pairing games type", -202035),
      group("Puzzle games type", -202070),
      group("Queen of Italy type", -202110),
      group("Row games type", -202040),
      group("Simple games type", -202045),
      group("Sir Tommy type", -202140),
      group("Sly Fox type", -202200),
      group("Spider type", -202050),
      group("Yukon type", -202120),
      group("One-Deck games type", -202055),
      group("Two-Deck games type", -202060),
      group("Four-Deck games type", -202210),
      group("Stripped Deck games type", -202160),
  };
  std::vector<TGroupNode> features{
      folder("by Game Time", -2030, 0, 1, {group("Quick", -203010), group("Medium", -203020), group("Long", -203030)}),
      folder("by Difficulty Level", -2040, 0, 1,
             {group("Easy", -204010), group("Medium", -204020), group("Hard", -204030)}),
      folder("by Skill or Chance", -2050, 0, 1,
             {group("Chance only", -205050), group("Mostly chance", -205040), group("Moderate", -205030),
              group("Mostly skill", -205020), group("Difficult", -205010)}),
      folder("by Chance of Winning", -2060, 0, 1,
             {group("Very low", -206010), group("Low", -206020), group("Medium", -206030), group("High", -206040),
              group("Very high", -206050)}),
  };
  TGroupNode custom = group("Customized games", kCustomGamesGroup, 5, 6);
  TGroupNode newGames = group("New games", kNewGamesGroup, 21, 22);
  newGames.placeholder = "Nil";
  return {custom, folder("Game Type", kGameTypeGroup, 9, 10, std::move(types)),
          folder("Games by Features", -1, 28, 29, std::move(features)),
          folder("Other Groups", kOtherGroups, 26, 27,
                 {group("Original games", kOriginalGamesGroup), group("Games for Children", kChildrenGamesGroup)}),
          newGames};
}

}  // namespace

const std::array<TTypeRow, 28>& fnTypeTable() { return kTypeTable; }

const TTypeRow* fnTypeRowOfType(int typeCode) {
  const auto* row = std::find_if(kTypeTable.begin(), kTypeTable.end(),
                                 [typeCode](const TTypeRow& r) { return r.typeCode == typeCode; });
  return row == kTypeTable.end() ? nullptr : row;
}

const TTypeRow* fnTypeRowOfGroup(int groupCode) {
  if (groupCode == 0) return nullptr;
  const auto* row = std::find_if(kTypeTable.begin(), kTypeTable.end(),
                                 [groupCode](const TTypeRow& r) { return r.groupCode == groupCode; });
  return row == kTypeTable.end() ? nullptr : row;
}

std::string fnGameTypeKey(int typeCode) {
  for (const auto& entry : kTypeKeys)
    if (entry.typeCode == typeCode) return entry.key;
  return {};
}

std::vector<std::string> fnTreePictureNames() {
  std::vector<std::string> names{"TREE1",   "TREE2",   "N_TREE3", "N_TREE4", "N_TREE5", "F_TREE1",
                                 "F_TREE2", "S_TREE1", "S_TREE2", "D_TREE1", "D_TREE2"};
  for (int type : {2, 11, 3, 4, 5, 6, 7, 8, 9, 10}) names.push_back(fnGameTypeKey(type));
  for (const char* name : {"C_TREE1", "C_TREE2", "TREE5_CUSTOMIZED_GAMES"}) names.emplace_back(name);
  names.push_back(fnGameTypeKey(19));
  names.push_back(fnGameTypeKey(12));
  for (const char* name : {"T_TREE1", "T_TREE2", "I_TREE1", "I_TREE2"}) names.emplace_back(name);
  for (int type : {14, 15, 16, 17, 13}) names.push_back(fnGameTypeKey(type));
  names.emplace_back("TREE5_ORIGINAL_TYPE");
  for (int type : {18, 20, 21, 22}) names.push_back(fnGameTypeKey(type));
  names.emplace_back("TREE5_CUSTOMIZED_GAMES_WIN");
  names.emplace_back("TREE5_CUSTOMIZED_GAMES_NOWIN");
  for (const char* suffix : {"_WIN", "_NOWIN"})
    for (int type = 2; type <= 22; ++type) names.push_back(fnGameTypeKey(type) + suffix);
  for (const char* suffix : {"", "_WIN", "_NOWIN", "_NOPLAYED"}) names.push_back(fnGameTypeKey(23) + suffix);
  for (int type = 2; type <= 22; ++type) names.push_back(fnGameTypeKey(type) + "_NOPLAYED");
  names.emplace_back("TREE5_CUSTOMIZED_GAMES_NOPLAYED");
  for (int type = 24; type <= 28; ++type)
    for (const char* suffix : {"", "_WIN", "_NOWIN", "_NOPLAYED"}) names.push_back(fnGameTypeKey(type) + suffix);
  return names;
}

const std::vector<TGroupNode>& fnChooserGroupTree() {
  static const std::vector<TGroupNode> tree = buildTree();
  return tree;
}

const TFeatureLevel* fnFeatureLevelOfGroup(int groupCode) {
  for (const auto& level : kFeatureLevels)
    if (level.groupCode == groupCode) return &level;
  return nullptr;
}

int fnGameNodePicture(const TTypeRow& row, bool showWonLost, int playedStatus) {
  if (!showWonLost) return row.plain;
  switch (playedStatus) {
    case 0: return row.notPlayed;
    case 1: return row.won;
    case 2: return row.notWon;
    default: return -1;
  }
}
