#include "corvanta-solve/discard_search.h"

#include <algorithm>
#include <map>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_names.h"
#include "engine/rules/rule_params.h"

bool TDiscardSearch::follows(int a, int b) const {
  if (b == 0 || a == b + 1 || b == a + 1) return true;
  return rules_.kingAndAce && ((a == 13 && b == 1) || (a == 1 && b == 13));
}

uint64_t TDiscardSearch::key(const TDiscardBoard& board) const {
  std::vector<std::string> piles = board.piles;
  std::sort(piles.begin(), piles.end());
  uint64_t hash = 1469598103934665603ULL;
  auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 1099511628211ULL; };
  mix(static_cast<uint8_t>(board.top));
  mix(static_cast<uint8_t>(board.stock.size()));
  for (const std::string& pile : piles) {
    for (const char rank : pile) mix(static_cast<uint8_t>(rank));
    mix(0xff);
  }
  return hash;
}

bool TDiscardSearch::search(TDiscardBoard& board, std::vector<int>& line) {
  // With the piles cleared the game ends once the stock is turned out too.
  if (std::all_of(board.piles.begin(), board.piles.end(), [](const std::string& p) { return p.empty(); })) {
    line.insert(line.end(), board.stock.size(), -1);
    return true;
  }
  if (expanded_ >= budget_ || !seen_.insert(key(board)).second) return false;
  ++expanded_;
  std::vector<int> order;
  for (int p = 0; p < static_cast<int>(board.piles.size()); ++p)
    if (!board.piles[static_cast<size_t>(p)].empty() && follows(board.piles[static_cast<size_t>(p)].back(), board.top))
      order.push_back(p);
  std::stable_sort(order.begin(), order.end(), [&board](int a, int b) {
    return board.piles[static_cast<size_t>(a)].size() > board.piles[static_cast<size_t>(b)].size();
  });
  const int8_t top = board.top;
  for (const int p : order) {
    std::string& pile = board.piles[static_cast<size_t>(p)];
    board.top = static_cast<int8_t>(pile.back());
    pile.pop_back();
    line.push_back(p);
    if (search(board, line)) return true;
    line.pop_back();
    pile += static_cast<char>(board.top);
    board.top = top;
  }
  // The stock last: a card turned can never come back.
  if (!board.stock.empty()) {
    board.top = static_cast<int8_t>(board.stock.back());
    board.stock.pop_back();
    line.push_back(-1);
    if (search(board, line)) return true;
    line.pop_back();
    board.stock += static_cast<char>(board.top);
    board.top = top;
  }
  return false;
}

TCellVerdict TDiscardSearch::solve(const TDiscardBoard& dealt, std::vector<int>& line) {
  TDiscardBoard board = dealt;
  line.clear();
  seen_.clear();
  expanded_ = 0;
  return fnDepthFirstVerdict(search(board, line), expanded_, budget_);
}

bool fnDiscardGameFromEngine(TDiscardRules& rules, TDiscardBoard& board) {
  // The games whose press plays a pile's top card onto the discard pile, and
  // whether a King and an Ace follow each other there.
  static const std::map<int, bool> kingAndAce = {{2, false}, {15, true}};
  const auto game = kingAndAce.find(RuleParams[rpSpecialGameCode]);
  if (game == kingAndAce.end() || RuleParams[rpCardCount] != 52 || fnReservesInUse() != 0) return false;
  rules.kingAndAce = game->second;
  // One pass through a stock that turns one card onto the discard pile.
  if (fnStockHasCard() && (RuleParams[rpStockTurnCount] != 1 || RuleParams[rpStockPasses] != 1)) return false;
  board = {};
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    std::string pile;
    for (const int code : fnPileCodes(TableauPiles[static_cast<size_t>(t)])) {
      if (code <= 0 || code > 52) return false;
      pile += static_cast<char>(fnCardRank(code));
    }
    board.piles.push_back(pile);
  }
  for (const int code : fnPileCodes(StockPiles[kStockSlot])) board.stock += static_cast<char>(fnCardRank(code));
  const int top = fnTopCardOf(StockPiles, kDiscardSlot);
  board.top = static_cast<int8_t>(top > 0 ? fnCardRank(top) : 0);
  return true;
}

std::string fnDiscardCommand(int move) { return move < 0 ? "stock" : "press " + fnTableauPileName(move + 1); }
