// The rules pages tell the player facts that the game's data decides: how
// many cards there are, how many are dealt into how many piles, how many form
// the stock and how often the stock is gone through. Each such sentence of a
// page is checked against the game it describes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/main_game.h"
#include "engine/deal/deal.h"
#include "engine/rules/games_file.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/rule_params.h"
#include "engine_test_support.h"

namespace {

// "52", "Forty-eight", "thirteen", "All 52" ...
std::optional<int> numberOf(std::string word) {
  // The cast to unsigned char is needed because tolower and isdigit are undefined for negative
  // values, which a plain char can hold for bytes above 127.
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) return std::stoi(word);
  static const std::map<std::string, int> kUnits = {
      {"one", 1},      {"two", 2},        {"three", 3},     {"four", 4},      {"five", 5},
      {"six", 6},      {"seven", 7},      {"eight", 8},     {"nine", 9},      {"ten", 10},
      {"eleven", 11},  {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15},
      {"sixteen", 16}, {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19}};
  static const std::map<std::string, int> kTens = {{"twenty", 20}, {"thirty", 30},  {"forty", 40},  {"fifty", 50},
                                                   {"sixty", 60},  {"seventy", 70}, {"eighty", 80}, {"ninety", 90}};
  // Without a dash the whole word is taken as the tens part. "Forty-eight" splits into forty and
  // eight and gives 48, while "twenty-eleven" gives nothing because its unit is not below 10. A
  // word that is no number gives nothing either, and since an empty optional equals no int, the
  // comparison in the test then fails.
  const size_t dash = word.find('-');
  const std::string tens = word.substr(0, dash);
  if (kTens.count(tens)) {
    if (dash == std::string::npos) return kTens.at(tens);
    const auto unit = kUnits.find(word.substr(dash + 1));
    if (unit != kUnits.end() && unit->second < 10) return kTens.at(tens) + unit->second;
    return std::nullopt;
  }
  const auto unit = kUnits.find(word);
  if (unit != kUnits.end()) return unit->second;
  return std::nullopt;
}

// Code 7 reads help/3007.html. A page that cannot be opened gives an empty string, which the test
// rejects. Tags and runs of white space turn into blanks, so a sentence broken over two source
// lines still matches a pattern written with single blanks.
std::string pageText(int code) {
  const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
  std::ifstream file(std::string(programDir ? programDir : ".") + "/help/" + std::to_string(3000 + code) + ".html");
  std::stringstream html;
  html << file.rdbuf();
  return std::regex_replace(html.str(), std::regex("<[^>]*>|\\s+"), " ");
}

struct TGameFacts {
  int cards = 0;
  int stock = 0;        // after the deal
  int dealt = 0;        // into the tableau by the deal values
  int piles = 0;        // tableau piles that get cards
  int perPile = -1;     // the cards of every such pile, -1 when they differ
  bool oneMore = true;  // pile k gets k cards
  int passes = 0;
  int redeals = 0;  // how often the stock click lays the cards out again, -1 without limit
};

// A deal value above 1000 counts as a single card, a smaller one is the number of cards itself:
// 1001 gives 1 and 5 gives 5.
int dealtCards(int value) { return value > 1000 ? 1 : value; }

TGameFacts factsOf() {
  TGameFacts facts;
  facts.cards = fnRuleParam(rpCardCount);
  facts.passes = fnRuleParam(rpStockPasses);
  // The first pass is no redeal, so 3 passes give 2 redeals.
  if (fnRuleParam(rpRedealMethod) != 0) facts.redeals = facts.passes == -1 ? -1 : std::max(0, facts.passes - 1);
  for (int i = 0; i < fnRuleParam(rpTableauCount); ++i) {
    const int cards = dealtCards(fnRuleParam(rpTableauDeal(i)));
    if (cards <= 0) continue;
    // Here piles still counts the earlier piles alone, so the first filled pile must get 1 card,
    // the second 2 and so on.
    facts.oneMore = facts.oneMore && cards == facts.piles + 1;
    facts.dealt += cards;
    // Once set, -2 stays, because cards is above 0 here: deals of 4, 4, 5, 5 give 4, 4, -2, -2.
    // After the loop it becomes -1.
    facts.perPile = facts.piles == 0 || facts.perPile == cards ? cards : -2;
    ++facts.piles;
  }
  if (facts.perPile < 0) facts.perPile = -1;
  // The stock is measured on a real deal. The rules are put back afterwards because the test still
  // reads rpRedealMethod after this call.
  const TRuleParams rules = RuleParams;
  fnInitBoard();
  fnDealCardsOfNumber("0000000012345");
  // A pile text has three characters for each card, so 72 characters are 24 cards.
  facts.stock = static_cast<int>(StockPiles[0].size() / 3);
  RuleParams = rules;
  return facts;
}

// This matches any word, and numberOf decides later whether it is a number. It brings one capture
// group, which counts in the group numbers of every pattern built with it.
const std::string kNumber = "([A-Za-z]+(?:-[a-z]+)?|\\d+)";

// "once", "twice", "three times"
std::optional<int> timesOf(const std::string& words) {
  if (words == "once") return 1;
  if (words == "twice") return 2;
  const size_t blank = words.find(' ');
  return blank == std::string::npos ? std::nullopt : numberOf(words.substr(0, blank));
}

TEST(RulesPages, CountableFactsMatchTheGameData) {
  TGameDataGuard guard;
  const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
  ASSERT_NE(programDir, nullptr);
  ASSERT_TRUE(fnLoadGamesFile(std::string(programDir) + "/"));
  const std::regex allCards("[Mm]ove all " + kNumber + " cards");
  const std::regex stock(kNumber + " cards (?:left over )?form the stock");
  // Group 1 is the number of cards, group 2 the number of piles and group 3, if present, the cards
  // of each pile. The middle part may not cross a full stop, semicolon or colon, which keeps the
  // match within one statement.
  const std::regex dealt("(?:All )?" + kNumber + " cards are dealt[^.;:]*? into " + kNumber +
                         " (?:tableau )?piles(?: of " + kNumber + "\\b)?");
  const std::regex oneToN(kNumber + " (?:tableau )?piles (?:of|are dealt from left to right with) one to " + kNumber +
                          " cards");
  // The wordings are searched for exactly, upper and lower case included; -1 is the value for a
  // stock without a limit.
  const struct {
    const char* words;
    int passes;
  } passTexts[] = {{"gone through only once", 1},     {"only one pass through the stock", 1},
                   {"for a second and last pass", 2}, {"there are three passes in all", 3},
                   {"as often as you like", -1},      {"no limit to the number of passes", -1}};
  // The sentences that say how often the stock gathers the cards and lays them
  // out again; each names the number of redeals.
  const std::string kTimes = "(once|twice|[a-z]+ times)";
  // The first alternative fills group 1 and the second group 2, so the check below must ask which
  // of them matched.
  const std::regex redealTimes("(?:You may do this|[Tt]his can be done|to redeal,|You may gather the columns) " +
                               kTimes + "|" + kNumber + " such redeals are allowed");
  int checked = 0;
  for (int code = 0; code < static_cast<int>(MainGame.m_Catalogue.size()); ++code) {
    ASSERT_TRUE(fnLoadRulesOfGame(code));
    const std::string name = MainGame.GameNameOfCode(code);
    const std::string text = pageText(code);
    ASSERT_FALSE(text.empty()) << name;
    const TGameFacts facts = factsOf();
    std::smatch m;
    if (std::regex_search(text, m, allCards)) {
      EXPECT_EQ(numberOf(m[1]), facts.cards) << name << ": " << m[0];
      ++checked;
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), stock); it != std::sregex_iterator(); ++it) {
      const std::string word = (*it)[1];
      // "The cards form the stock" names no number and is passed over; another word that is no
      // number fails the comparison.
      if (word == "the" || word == "The") continue;
      EXPECT_EQ(numberOf(word), facts.stock) << name << ": " << (*it)[0];
      ++checked;
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), dealt); it != std::sregex_iterator(); ++it) {
      const std::smatch& d = *it;
      // For "All cards are dealt" the whole card count must equal the cards dealt to the tableau.
      const std::optional<int> dealt = d[1] == "All" ? facts.cards : numberOf(d[1]);  // "All cards are dealt"
      EXPECT_EQ(dealt, facts.dealt) << name << ": " << d[0];
      EXPECT_EQ(numberOf(d[2]), facts.piles) << name << ": " << d[0];
      if (d[3].matched) {
        EXPECT_EQ(numberOf(d[3]), facts.perPile) << name << ": " << d[0];
      }
      ++checked;
    }
    if (std::regex_search(text, m, oneToN)) {
      EXPECT_EQ(numberOf(m[1]), facts.piles) << name << ": " << m[0];
      EXPECT_EQ(numberOf(m[2]), facts.piles) << name << ": " << m[0];
      EXPECT_TRUE(facts.oneMore) << name << ": " << m[0];
      ++checked;
    }
    for (const auto& p : passTexts)
      if (text.find(p.words) != std::string::npos) {
        EXPECT_EQ(facts.passes, p.passes) << name << ": \"" << p.words << "\"";
        ++checked;
      }
    // Without a redeal method facts.redeals stays 0, so these general phrases are read just for
    // games that have one.
    if (fnRuleParam(rpRedealMethod) != 0)
      for (auto it = std::sregex_iterator(text.begin(), text.end(), redealTimes); it != std::sregex_iterator(); ++it) {
        const std::smatch& r = *it;
        EXPECT_EQ(r[1].matched ? timesOf(r[1]) : numberOf(r[2]), facts.redeals) << name << ": " << r[0];
        ++checked;
      }
  }
  // A page whose wording matches no pattern is passed over silently, so this lower limit is what
  // reveals that the patterns have stopped matching.
  EXPECT_GT(checked, 60) << "the sentences the check reads are no longer on the pages";
  RuleParams.fill(0);
  fnInitBoard();
}

}  // namespace
