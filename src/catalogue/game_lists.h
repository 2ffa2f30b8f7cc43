#pragma once
// What the chooser's trees hold: the catalogue sorted by name and the games
// of each group, each fill giving its games in alphabetical order (case
// ignored). Plain data; the chooser window turns them into tree nodes.
#include <string>
#include <vector>

struct TCatalogEntry {
  std::string name;  // without trailing blanks
  int type = 0;
  int code = 0;
  bool isNew = false;
};

// One entry per catalogue line (as MainGame.m_Catalogue holds them), sorted
// by name without regard to case, then type and code.
std::vector<TCatalogEntry> fnBuildCatalogList(const std::vector<std::string>& catalogue);

struct TGameNode {
  std::string name;
  int code = 0;
  int type = 0;
};

// The games of a group that fills from the catalogue: a type group, a
// feature level, "New games", "Original games" or "Games for Children".
// Empty for any other code.
std::vector<TGameNode> fnGamesOfGroup(const std::vector<TCatalogEntry>& catalog, int groupCode);

// Every catalogue game.
std::vector<TGameNode> fnAllGames(const std::vector<TCatalogEntry>& catalog);

// Games of a list of codes, by name; codes without a catalogue name are left out.
std::vector<TGameNode> fnGamesOfCodes(const std::vector<int>& codes);

// "[SectS]": the selected games.
std::vector<TGameNode> fnSelectedGames();

// A custom game as the chooser keeps it for the preview.
struct TCustomEntry {
  int code = 0;
  int baseCode = 0;
  int redealCode = -1;
  std::string name;
};
// The custom games by name (none when GAM_CUST.DAT is missing or empty).
std::vector<TCustomEntry> fnCustomGameEntries();
