#pragma once
// Readable game sources (data/games/*.game) and the lists file, their checks,
// and the GAMES.DAT they become.
//
// A .game file holds "key = value" lines; "#" starts a comment line. Keys:
//   code = 18            game code, dense from 0 (catalogue index = code)
//   name = Spider        up to 50 characters; also the rules page title
//   type = 8             game type code of the chooser (2..28)
//   new = 0              1: listed under "New games"
//   large_screen = 0     1: needs a screen of 800 x 600 or more
// and rule parameters by name, with the pile (from 1) or a pile range for
// per-pile parameters:
//   TableauCount = 10
//   TableauBuildRule[1..10] = 2
//   FoundationStartRule[3] = 1
// Parameters not named are 0, but PileInfo1 and PileInfo2 (one relation
// the pile information words for every foundation or tableau pile) are -1.
//
// The lists file holds "selected = 0 2 18", "original = ..." and
// "children = ..." lines: the game codes of "[SectS]", "[SectO]", "[SectK]".
#include <map>
#include <string>
#include <vector>

#include "engine/rules/games_file.h"

struct TGameSource {
  std::string file;  // where it came from, for messages
  int code = -1;
  std::string name;
  int type = -1;
  int isNew = 0;
  int largeScreen = 0;
  std::map<int, int> params;  // parameter number -> value
};

bool fnParseGameSource(const std::string& file, const std::vector<std::string>& lines, TGameSource& game,
                       std::string& error);
bool fnParseListsSource(const std::vector<std::string>& lines, TGameLists& lists, std::string& error);

// Every fault of the set, one message each; empty when the set may be written.
std::vector<std::string> fnValidateGames(const std::vector<TGameSource>& games, const TGameLists& lists);

// The catalogue line of a game before the text shift (60 characters).
std::string fnCatalogueLine(const TGameSource& game);

// The lines of GAMES.DAT for games sorted by code.
std::vector<std::string> fnBuildGamesFile(const std::vector<TGameSource>& games, const TGameLists& lists);

// The rules page of a game: help topic 3000 + code.
std::string fnRulesPageName(int code);

// Every game needs its rules page in the help folder, titled with the game's
// name, so the page shown is the page of that game.
std::vector<std::string> fnCheckRulesPages(const std::vector<TGameSource>& games, const std::string& helpFolder);

// Reads every *.game of the folder and its "lists" file, checks them (and,
// when a help folder is given, their rules pages) and writes GAMES.DAT; on
// failure `errors` says why and nothing is written.
bool fnGenerateGamesFile(const std::string& sourceFolder, const std::string& outputPath,
                         std::vector<std::string>& errors, const std::string& helpFolder = {});
