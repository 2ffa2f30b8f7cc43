#include "corvanta-games/game_source.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <sstream>

#include "core/cfg_register.h"
#include "core/encoders.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/deal/card_order.h"
#include "engine/board/column_text.h"
#include "engine/deal/deal.h"
#include "engine/deal/deal_number.h"
#include "engine/deal/random_numbers.h"
#include "engine/rules/rule_param_names.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "layout/layout_codes.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxNameLength = 50;
constexpr int kFirstTypeCode = 2;
constexpr int kLastTypeCode = 28;

// "Name", "Name[3]" or "Name[1..10]": the name and the piles (0..0 for none).
bool fnSplitParamKey(const std::string& key, std::string& name, int& firstPile, int& lastPile) {
  const auto open = key.find('[');
  firstPile = lastPile = 0;
  if (open == std::string::npos) {
    name = key;
    return true;
  }
  if (key.back() != ']') return false;
  name = fnTrimStr(key.substr(0, open));
  const std::string inside = key.substr(open + 1, key.size() - open - 2);
  const auto dots = inside.find("..");
  if (dots == std::string::npos) {
    if (!fnTryStrToInt(inside, firstPile)) return false;
    lastPile = firstPile;
    return true;
  }
  return fnTryStrToInt(inside.substr(0, dots), firstPile) && fnTryStrToInt(inside.substr(dots + 2), lastPile) &&
         firstPile <= lastPile;
}

bool fnSetParams(const std::string& key, int value, TGameSource& game, std::string& error) {
  std::string name;
  int firstPile = 0;
  int lastPile = 0;
  if (!fnSplitParamKey(key, name, firstPile, lastPile)) {
    error = "'" + key + "' is not a parameter name with an optional [pile] or [first..last]";
    return false;
  }
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
    error = key + ": " + std::to_string(value) + " does not fit in 16 bits";
    return false;
  }
  for (int pile = firstPile; pile <= lastPile; ++pile) {
    const int number = fnRuleParamNumber(name, pile);
    if (number < 1 || number > kLastRuleParam) {
      error = "'" + key + "' names no rule parameter" +
              (firstPile == 0 && lastPile == 0 ? std::string() : " (pile " + std::to_string(pile) + ")");
      return false;
    }
    if (!game.params.emplace(number, value).second) {
      error = "parameter " + std::to_string(number) + " (" + key + ") is set twice";
      return false;
    }
  }
  return true;
}

bool fnSetHeaderField(const std::string& key, const std::string& value, TGameSource& game, bool& known,
                      std::string& error) {
  known = true;
  if (key == "name") {
    game.name = value;
    return true;
  }
  int* field = key == "code"           ? &game.code
               : key == "type"         ? &game.type
               : key == "new"          ? &game.isNew
               : key == "large_screen" ? &game.largeScreen
                                       : nullptr;
  if (field == nullptr) {
    known = false;
    return true;
  }
  if (!fnTryStrToInt(value, *field)) {
    error = key + ": '" + value + "' is not a number";
    return false;
  }
  return true;
}

bool fnIsBlankOrComment(const std::string& line) {
  const std::string text = fnTrimStr(line);
  return text.empty() || text[0] == '#';
}

std::string fnWithoutTrailingComment(const std::string& value) { return fnTrimStr(value.substr(0, value.find('#'))); }

constexpr int kDealsChecked = 300;

// The game's column of rule parameters, unnamed ones 0.
TRuleParams fnParamsOf(const TGameSource& game) {
  TRuleParams params{};
  for (const auto& [number, value] : game.params) params[static_cast<size_t>(number)] = static_cast<int16_t>(value);
  return params;
}

// Deck variants that lay out part of the order and leave the rest out of play.
bool fnPlaysPartOfDeck(const TGameSource& game) {
  const auto it = game.params.find(rpDeckVariant);
  const int variant = it == game.params.end() ? 0 : it->second;
  return variant == 24 || variant == 25 || variant == 31;
}

// Deals many game numbers: every card of the deck must end on the board
// exactly once (or out of play where the rules say so), and no deal may meet
// a rule case that the deal has to step around.
std::string fnCheckDeal(const TGameSource& game) {
  const TRuleParams savedParams = RuleParams;
  const std::string savedScore = fnReadCfgField(m_Score);
  const TRuleParams column = fnParamsOf(game);
  fnSeedRandom(1);
  std::string fault;
  unsigned long long number = 1;
  for (int k = 0; k < kDealsChecked && fault.empty(); ++k) {
    const std::string digits = fnNormalizeDealNumber(std::to_string(number));
    RuleParams = column;
    fnInitBoard();
    const TDealReport report = fnDealCardsOfNumber(digits);
    if (!report.guards.empty()) fault = report.guards.front();
    else fault = fnDealConservationFault(fnCardsArrayOfNumber(digits), report, fnPlaysPartOfDeck(game));
    if (!fault.empty()) fault = "the deal of game number " + digits + " goes wrong: " + fault;
    number = (number * 6364136223846793005ull + 1442695040888963407ull) % 10000000000000ull;
  }
  RuleParams = savedParams;
  fnWriteCfgField(m_Score, savedScore);
  fnInitBoard();
  return fault;
}

int fnParam(const TGameSource& game, int number) {
  const auto it = game.params.find(number);
  return it == game.params.end() ? 0 : it->second;
}

std::string fnCheckCount(const TGameSource& game, int number, const char* what, int max) {
  const int value = fnParam(game, number);
  if (value >= 0 && value <= max) return {};
  return std::string(what) + " is " + std::to_string(value) + "; it must be 0 to " + std::to_string(max);
}

// A count of 0 would mark every empty foundation as complete.
std::string fnCheckFullCards(const TGameSource& game) {
  const int cards = fnParam(game, rpCardCount) + fnParam(game, rpJokerCount);
  for (int i = 0; i < fnParam(game, rpFoundationCount); ++i) {
    const int full = fnParam(game, rpFoundationFullCard(i));
    const int count = full == -1 ? fnParam(game, rpFoundationMaxCards) : full;
    if (count >= 1 && count <= cards) continue;
    return "FoundationFullCards[" + std::to_string(i + 1) + "] is " + std::to_string(full) +
           (full == -1 ? " with FoundationMaxCards " + std::to_string(count) : std::string()) +
           "; a foundation is complete with 1 to " + std::to_string(cards) + " cards";
  }
  return {};
}

std::string fnCheckGame(const TGameSource& game) {
  if (game.code < 0 || game.code > 999) return "the code must be 0 to 999";
  if (fnTrimStr(game.name).empty()) return "the game has no name (its rules page needs one)";
  if (static_cast<int>(game.name.size()) > kMaxNameLength) return "the name is longer than 50 characters";
  if (game.type < kFirstTypeCode || game.type > kLastTypeCode) return "the type must be 2 to 28";
  if ((game.isNew != 0 && game.isNew != 1) || (game.largeScreen != 0 && game.largeScreen != 1))
    return "new and large_screen are 0 or 1";
  const std::string shifted = fnShiftText(fnCatalogueLine(game));
  if (shifted.front() == '[' || shifted.find_first_of("\r\n") != std::string::npos)
    return "the catalogue line cannot be stored: a character of the name becomes a line break or a '['";
  const int jokers = fnParam(game, rpJokers);
  if (jokers != 0 && jokers != 1) return "Jokers must be 0 or 1, not " + std::to_string(jokers);
  // A joker's value would count in the score of the gathered cards.
  const bool tenCount = fnSpecialTraitsOf(fnParam(game, rpSpecialGameCode)).family == sgfTenCount;
  if (tenCount && (jokers != 0 || fnParam(game, rpJokerCount) != 0)) return "a ten-count game deals no jokers";
  const int cards = fnParam(game, rpCardCount);
  if (cards != 52 && cards != 104 && cards != 156 && cards != 208)
    return "CardCount must be 52, 104, 156 or 208, not " + std::to_string(cards);
  for (const std::string& fault : {fnCheckCount(game, rpStockSlotCount, "StockSlotCount", 3),
                                   fnCheckCount(game, rpFoundationCount, "FoundationCount", kMaxFoundations),
                                   fnCheckCount(game, rpTableauCount, "TableauCount", kMaxTableauPiles),
                                   fnCheckCount(game, rpReserveCount, "ReserveCount", kMaxReserves)})
    if (!fault.empty()) return fault;
  if (std::string fault = fnLayoutFault(fnParamsOf(game)); !fault.empty()) return fault;
  if (std::string fault = fnCheckFullCards(game); !fault.empty()) return fault;
  return fnCheckDeal(game);
}

std::string fnCellText(int value) { return fnShiftText(fnPadRightStr(std::to_string(value), kCellWidth)); }

void fnAppendList(std::vector<std::string>& out, const char* header, const std::vector<int>& codes) {
  out.emplace_back(header);
  for (int code : codes) out.push_back(fnShiftText(std::to_string(code)));
}

}  // namespace

bool fnParseGameSource(const std::string& file, const std::vector<std::string>& lines, TGameSource& game,
                       std::string& error) {
  game = TGameSource{};
  game.file = file;
  std::set<std::string> headerKeys;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (fnIsBlankOrComment(lines[i])) continue;
    const std::string where = "line " + std::to_string(i + 1) + ": ";
    const auto equals = lines[i].find('=');
    if (equals == std::string::npos) {
      error = where + "expected 'key = value'";
      return false;
    }
    const std::string key = fnTrimStr(lines[i].substr(0, equals));
    const std::string rest = fnTrimStr(lines[i].substr(equals + 1));
    bool known = false;
    const std::string value = key == "name" ? rest : fnWithoutTrailingComment(rest);
    if (!fnSetHeaderField(key, value, game, known, error)) {
      error = where + error;
      return false;
    }
    if (known) {
      if (!headerKeys.insert(key).second) {
        error = where + key + " is given twice";
        return false;
      }
      continue;
    }
    int number = 0;
    if (!fnTryStrToInt(value, number)) {
      error = where + key + ": '" + value + "' is not a number";
      return false;
    }
    if (!fnSetParams(key, number, game, error)) {
      error = where + error;
      return false;
    }
  }
  for (const char* required : {"code", "name", "type"})
    if (headerKeys.count(required) == 0) {
      error = std::string("'") + required + "' is missing";
      return false;
    }
  // The pile information words each pile's own build rule unless the game
  // names one relation for all its foundations or tableau piles.
  for (const int override : {rpPileInfo1, rpPileInfo2}) game.params.emplace(override, -1);
  // Foundations the game does not say otherwise of are complete when full.
  if (fnParam(game, rpFoundationMaxCards) > 0)
    for (int i = 0; i < std::min(fnParam(game, rpFoundationCount), kMaxFoundations); ++i)
      game.params.emplace(rpFoundationFullCard(i), -1);
  return true;
}

bool fnParseListsSource(const std::vector<std::string>& lines, TGameLists& lists, std::string& error) {
  lists = TGameLists{};
  for (size_t i = 0; i < lines.size(); ++i) {
    if (fnIsBlankOrComment(lines[i])) continue;
    const std::string where = "line " + std::to_string(i + 1) + ": ";
    const auto equals = lines[i].find('=');
    const std::string key = equals == std::string::npos ? std::string() : fnTrimStr(lines[i].substr(0, equals));
    std::vector<int>* list = key == "selected"   ? &lists.selected
                             : key == "original" ? &lists.original
                             : key == "children" ? &lists.children
                                                 : nullptr;
    if (list == nullptr) {
      error = where + "expected 'selected', 'original' or 'children' = codes";
      return false;
    }
    std::istringstream words(fnWithoutTrailingComment(lines[i].substr(equals + 1)));
    std::string word;
    while (words >> word) {
      int code = 0;
      if (!fnTryStrToInt(word, code)) {
        error = where + "'" + word + "' is not a game code";
        return false;
      }
      list->push_back(code);
    }
  }
  return true;
}

std::vector<std::string> fnValidateGames(const std::vector<TGameSource>& games, const TGameLists& lists) {
  std::vector<std::string> errors;
  std::set<int> codes;
  std::set<std::string> names;
  for (const auto& game : games) {
    const std::string fault = fnCheckGame(game);
    if (!fault.empty()) errors.push_back(game.file + ": " + fault);
    if (game.code >= 0 && !codes.insert(game.code).second)
      errors.push_back(game.file + ": code " + std::to_string(game.code) + " is used by another game");
    // The chooser and the driver find a game by its name.
    if (!names.insert(fnTrimStr(game.name)).second)
      errors.push_back(game.file + ": the name " + game.name + " is used by another game");
  }
  for (int expected = 0; expected < static_cast<int>(games.size()); ++expected)
    if (codes.count(expected) == 0) {
      errors.push_back("no game has code " + std::to_string(expected) + "; codes must run from 0 without gaps");
      break;
    }
  for (const auto* list : {&lists.selected, &lists.original, &lists.children})
    for (int code : *list)
      if (codes.count(code) == 0) errors.push_back("lists: no game has code " + std::to_string(code));
  return errors;
}

std::string fnCatalogueLine(const TGameSource& game) {
  return fnPadRightStr(std::to_string(game.type), 3) + " " + fnZeroPadInt(game.code, 3) + " " +
         (game.largeScreen == 1 ? "1" : "0") + (game.isNew == 1 ? "1" : "0") + fnPadRightStr(game.name, 50);
}

std::vector<std::string> fnBuildGamesFile(const std::vector<TGameSource>& games, const TGameLists& lists) {
  std::vector<std::string> out{"[Sect1]"};
  for (const auto& game : games) out.push_back(fnShiftText(fnCatalogueLine(game)));
  out.emplace_back("[Sect2]");
  for (int number = 1; number <= kLastRuleParam; ++number) {
    std::string line = fnZeroPadInt(number, 4) + fnRuleParamLabel(number);
    for (size_t c = 0; c < games.size(); ++c) {
      if (c > 0) line += ' ';
      const auto it = games[c].params.find(number);
      line += fnCellText(it == games[c].params.end() ? 0 : it->second);
    }
    out.push_back(line);
  }
  fnAppendList(out, "[SectS]", lists.selected);
  fnAppendList(out, "[SectO]", lists.original);
  fnAppendList(out, "[SectK]", lists.children);
  out.emplace_back(kGamesFileEnd);
  return out;
}

std::string fnRulesPageName(int code) { return std::to_string(3000 + code) + ".html"; }

namespace {

std::string fnHtmlText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

}  // namespace

std::vector<std::string> fnCheckRulesPages(const std::vector<TGameSource>& games, const std::string& helpFolder) {
  std::vector<std::string> errors;
  for (const auto& game : games) {
    const std::string page = fnRulesPageName(game.code);
    std::string html;
    if (!fnReadFileBytes((fs::path(helpFolder) / page).string(), html))
      errors.push_back(game.file + ": the rules page " + page + " is missing");
    else if (html.find("<title>" + fnHtmlText(game.name) + "</title>") == std::string::npos)
      errors.push_back(game.file + ": the rules page " + page + " is not titled '" + game.name + "'");
  }
  return errors;
}

bool fnGenerateGamesFile(const std::string& sourceFolder, const std::string& outputPath,
                         std::vector<std::string>& errors, const std::string& helpFolder) {
  errors.clear();
  std::vector<fs::path> files;
  std::error_code fsError;
  for (fs::directory_iterator it(sourceFolder, fsError), end; !fsError && it != end; it.increment(fsError))
    if (it->path().extension() == ".game") files.push_back(it->path());
  if (fsError) {
    errors.push_back(sourceFolder + ": " + fsError.message());
    return false;
  }
  std::sort(files.begin(), files.end());

  std::vector<TGameSource> games;
  for (const auto& path : files) {
    std::vector<std::string> lines;
    TGameSource game;
    std::string error;
    if (!fnReadLineFile(path.string(), lines)) errors.push_back(path.string() + ": cannot be read");
    else if (!fnParseGameSource(path.filename().string(), lines, game, error))
      errors.push_back(path.filename().string() + ": " + error);
    else games.push_back(std::move(game));
  }
  TGameLists lists;
  std::vector<std::string> listLines;
  std::string error;
  if (fnReadLineFile((fs::path(sourceFolder) / "lists").string(), listLines) &&
      !fnParseListsSource(listLines, lists, error))
    errors.push_back("lists: " + error);
  if (!errors.empty()) return false;

  errors = fnValidateGames(games, lists);
  if (!helpFolder.empty())
    for (auto& fault : fnCheckRulesPages(games, helpFolder)) errors.push_back(std::move(fault));
  if (!errors.empty()) return false;
  std::sort(games.begin(), games.end(), [](const TGameSource& a, const TGameSource& b) { return a.code < b.code; });
  if (!fnWriteLineFileAtomic(outputPath, fnBuildGamesFile(games, lists))) {
    errors.push_back(outputPath + ": cannot be written");
    return false;
  }
  return true;
}
