#include "catalogue/game_lists.h"

#include <algorithm>

#include "catalogue/chooser_groups.h"
#include "core/ascii_case.h"
#include "core/text_utils.h"
#include "engine/board/column_text.h"
#include "engine/board/main_game.h"
#include "engine/rules/games_file.h"
#include "engine/rules/rule_loader.h"

namespace {

bool lessByName(const std::string& a, const std::string& b) { return fnAsciiLowerStr(a) < fnAsciiLowerStr(b); }

TGameNode nodeOf(const TCatalogEntry& entry) { return {entry.name, entry.code, entry.type}; }

template <typename Keep>
std::vector<TGameNode> gamesWhere(const std::vector<TCatalogEntry>& catalog, Keep keep) {
  std::vector<TGameNode> games;
  for (const auto& entry : catalog)
    if (keep(entry)) games.push_back(nodeOf(entry));
  return games;
}

std::vector<TGameNode> featureGames(const std::vector<TCatalogEntry>& catalog, const TFeatureLevel& level) {
  return gamesWhere(catalog, [&level](const TCatalogEntry& entry) {
    return fnReadGameParams(entry.code, {level.parameter})[0] == level.value;
  });
}

}  // namespace

std::vector<TCatalogEntry> fnBuildCatalogList(const std::vector<std::string>& catalogue) {
  std::vector<std::pair<std::string, TCatalogEntry>> keyed;
  for (const auto& line : catalogue) {
    const std::string padded = fnPadRightStr(line, 60);
    const std::string name = fnColumnText(padded, 11, 50);
    TCatalogEntry entry{fnRTrimStr(name), fnStrToIntDef(fnColumnText(padded, 1, 3), -1),
                        fnStrToIntDef(fnColumnText(padded, 5, 3), -1), fnColumnText(padded, 10, 1) == "1"};
    keyed.emplace_back(name + fnColumnText(padded, 1, 3) + fnColumnText(padded, 5, 3), entry);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return lessByName(a.first, b.first); });
  std::vector<TCatalogEntry> list;
  for (auto& [key, entry] : keyed) list.push_back(std::move(entry));
  return list;
}

std::vector<TGameNode> fnGamesOfGroup(const std::vector<TCatalogEntry>& catalog, int groupCode) {
  if (groupCode == kOriginalGamesGroup) return fnGamesOfCodes(GameLists.original);
  if (groupCode == kChildrenGamesGroup) return fnGamesOfCodes(GameLists.children);
  if (groupCode == kNewGamesGroup) return gamesWhere(catalog, [](const TCatalogEntry& e) { return e.isNew; });
  if (const TFeatureLevel* level = fnFeatureLevelOfGroup(groupCode)) return featureGames(catalog, *level);
  const TTypeRow* row = fnTypeRowOfGroup(groupCode);
  if (!row) return {};
  return gamesWhere(catalog, [row](const TCatalogEntry& e) { return e.type == row->typeCode; });
}

std::vector<TGameNode> fnAllGames(const std::vector<TCatalogEntry>& catalog) {
  return gamesWhere(catalog, [](const TCatalogEntry&) { return true; });
}

std::vector<TGameNode> fnGamesOfCodes(const std::vector<int>& codes) {
  std::vector<std::pair<std::string, TGameNode>> keyed;
  for (int code : codes) {
    if (code < 0) continue;
    const std::string name = MainGame.GameNameOfCode(code);
    if (name.empty()) continue;
    keyed.emplace_back(fnPadRightStr(name, 50) + std::to_string(code),
                       TGameNode{name, code, MainGame.GameTypeOfCode(code)});
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return lessByName(a.first, b.first); });
  std::vector<TGameNode> games;
  for (auto& [key, node] : keyed) games.push_back(std::move(node));
  return games;
}

std::vector<TGameNode> fnSelectedGames() { return fnGamesOfCodes(GameLists.selected); }

std::vector<TCustomEntry> fnCustomGameEntries() {
  std::vector<std::string> names, codes, bases, heads;
  std::vector<TCustomEntry> entries;
  if (!MainGame.ReadCustomGames(names, codes, bases, heads)) return entries;
  for (size_t i = 0; i < names.size(); ++i) {
    const int code = fnStrToIntDef(codes[i], -1);
    if (code < 0) continue;
    entries.push_back(
        {code, fnStrToIntDef(bases[i], 0), fnStrToIntDef(fnColumnText(heads[i], 4, 3), -1), fnRTrimStr(names[i])});
  }
  return entries;
}
