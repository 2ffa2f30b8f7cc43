#include "corvanta-solve/cell_search.h"

#include <algorithm>
#include <queue>
#include <unordered_set>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_names.h"
#include "engine/rules/rule_params.h"
#include "corvanta-solve/model_common.h"

namespace {

constexpr char kPileEnd = '\xff';

int suitOf(uint8_t card) { return (card - 1) / 13; }
int rankOf(uint8_t card) { return (card - 1) % 13 + 1; }
bool isRed(uint8_t card) { return suitOf(card) <= 1; }
// The rank at home of a suit, in the round it is building.
int homeRank(const TCellBoard& board, int suit) { return board.home[static_cast<size_t>(suit)] % 13; }

std::string encode(const TCellBoard& board) {
  std::string text(board.home.begin(), board.home.end());
  text.append(board.cells.begin(), board.cells.end());
  for (const std::string& pile : board.piles) text += pile + kPileEnd;
  return text;
}

TCellBoard decode(const std::string& text, int cells, int piles) {
  TCellBoard board;
  std::copy(text.begin(), text.begin() + 4, board.home.begin());
  board.cells.assign(text.begin() + 4, text.begin() + 4 + cells);
  size_t from = 4 + static_cast<size_t>(cells);
  for (int p = 0; p < piles; ++p) {
    const size_t end = text.find(kPileEnd, from);
    board.piles.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return board;
}

}  // namespace

void fnApplyCellMove(TCellBoard& board, const TCellMove& move) {
  uint8_t card = 0;
  if (move.fromKind == TCellMove::cell) {
    card = board.cells[static_cast<size_t>(move.from)];
    board.cells[static_cast<size_t>(move.from)] = 0;
  } else {
    std::string& pile = board.piles[static_cast<size_t>(move.from)];
    if (move.count > 1) {
      const size_t from = pile.size() - static_cast<size_t>(move.count);
      board.piles[static_cast<size_t>(move.to)] += pile.substr(from);
      pile.resize(from);
      return;
    }
    card = static_cast<uint8_t>(pile.back());
    pile.pop_back();
  }
  if (move.toKind == TCellMove::foundation) ++board.home[static_cast<size_t>(suitOf(card))];
  else if (move.toKind == TCellMove::cell) board.cells[static_cast<size_t>(move.to)] = card;
  else board.piles[static_cast<size_t>(move.to)] += static_cast<char>(card);
}

bool TCellSearch::fits(uint8_t card, const std::string& pile) const {
  if (pile.empty()) return rules_.spaces && (!rules_.kingsOnly || rankOf(card) == 13);
  const auto top = static_cast<uint8_t>(pile.back());
  if (rankOf(top) != rankOf(card) + 1) return false;
  if (rules_.build == 0) return suitOf(top) == suitOf(card);
  if (rules_.build == 3) return isRed(top) != isRed(card);
  return true;
}

bool TCellSearch::goesHome(const TCellBoard& board, uint8_t card) const {
  const int suit = suitOf(card);
  return board.home[static_cast<size_t>(suit)] < 13 * rules_.decks && homeRank(board, suit) + 1 == rankOf(card);
}

// A card no other card can still need to be built on goes home at once;
// with two decks, once both cards of the rank below are home.
bool TCellSearch::safeHome(const TCellBoard& board, uint8_t card) const {
  const int rank = rankOf(card);
  if (rank == 1 || rules_.build == 0 || (rank == 2 && rules_.decks == 1)) return true;
  for (int s = 0; s < 4; ++s) {
    if (s == suitOf(card)) continue;
    if (rules_.build == 3 && (s <= 1) == isRed(card)) continue;
    if (board.home[static_cast<size_t>(s)] < 13 * (rules_.decks - 1) + rank - 1) return false;
  }
  return true;
}

// Each move with how good it looks; a card that may go home safely is the
// only move.
void TCellSearch::moves(const TCellBoard& board, std::vector<std::pair<int, TCellMove>>& out) const {
  out.clear();
  const int cells = rules_.cells;
  const int piles = rules_.piles;
  for (int c = 0; c < cells; ++c) {
    const uint8_t card = board.cells[static_cast<size_t>(c)];
    if (card != 0 && goesHome(board, card) && safeHome(board, card)) {
      out.push_back({0, {TCellMove::cell, static_cast<int8_t>(c), TCellMove::foundation, 0}});
      return;
    }
  }
  for (int p = 0; p < piles; ++p) {
    const std::string& pile = board.piles[static_cast<size_t>(p)];
    if (!pile.empty() && goesHome(board, static_cast<uint8_t>(pile.back())) &&
        safeHome(board, static_cast<uint8_t>(pile.back()))) {
      out.push_back({0, {TCellMove::pile, static_cast<int8_t>(p), TCellMove::foundation, 0}});
      return;
    }
  }
  int freeCell = -1;
  for (int c = 0; c < cells && freeCell < 0; ++c)
    if (board.cells[static_cast<size_t>(c)] == 0) freeCell = c;
  // One empty pile stands for all.
  auto toPiles = [&](uint8_t card, TCellMove::TPlace kind, int from, bool onParent) {
    bool spaceTried = false;
    for (int p = 0; p < piles; ++p) {
      if (kind == TCellMove::pile && p == from) continue;
      const std::string& target = board.piles[static_cast<size_t>(p)];
      if (target.empty()) {
        if (spaceTried || (kind == TCellMove::pile && board.piles[static_cast<size_t>(from)].size() == 1)) continue;
        spaceTried = true;
      }
      if (!fits(card, target)) continue;
      // Shifting a card from one fitting card to another only helps to free the first.
      out.push_back({target.empty() ? 1
                     : onParent     ? 0
                                    : 3,
                     {kind, static_cast<int8_t>(from), TCellMove::pile, static_cast<int8_t>(p)}});
    }
  };
  for (int c = 0; c < cells; ++c) {
    const uint8_t card = board.cells[static_cast<size_t>(c)];
    if (card == 0) continue;
    if (goesHome(board, card)) out.push_back({4, {TCellMove::cell, static_cast<int8_t>(c), TCellMove::foundation, 0}});
    toPiles(card, TCellMove::cell, c, false);
  }
  for (int p = 0; p < piles; ++p) {
    const std::string& pile = board.piles[static_cast<size_t>(p)];
    if (pile.empty()) continue;
    const auto card = static_cast<uint8_t>(pile.back());
    if (goesHome(board, card)) out.push_back({4, {TCellMove::pile, static_cast<int8_t>(p), TCellMove::foundation, 0}});
    const bool onParent = pile.size() > 1 && fits(card, pile.substr(0, pile.size() - 1));
    toPiles(card, TCellMove::pile, p, onParent);
    if (freeCell >= 0)
      out.push_back({1, {TCellMove::pile, static_cast<int8_t>(p), TCellMove::cell, static_cast<int8_t>(freeCell)}});
  }
  runMoves(board, out);
}

int TCellSearch::runCapacity(const TCellBoard& board, bool ontoSpace) const {
  const auto freeCells = static_cast<int>(std::count(board.cells.begin(), board.cells.end(), 0));
  int spaces = 0;
  if (rules_.spaces && !rules_.kingsOnly)
    spaces = static_cast<int>(
        std::count_if(board.piles.begin(), board.piles.end(), [](const std::string& p) { return p.empty(); }));
  if (ontoSpace) spaces = std::max(spaces - 1, 0);
  return (freeCells + 1) * (spaces + 1);
}

// Runs of two cards or more moved whole onto a card that takes them or onto
// a space.
void TCellSearch::runMoves(const TCellBoard& board, std::vector<std::pair<int, TCellMove>>& out) const {
  const int ontoCard = runCapacity(board, false);
  const int ontoSpace = runCapacity(board, true);
  const int piles = rules_.piles;
  for (int p = 0; p < piles; ++p) {
    const std::string& pile = board.piles[static_cast<size_t>(p)];
    const auto size = static_cast<int>(pile.size());
    int run = 1;
    while (run < size && fits(static_cast<uint8_t>(pile[static_cast<size_t>(size - run)]),
                              pile.substr(0, static_cast<size_t>(size - run))))
      ++run;
    for (int count = 2; count <= std::min(run, ontoCard); ++count) {
      const auto bottom = static_cast<uint8_t>(pile[static_cast<size_t>(size - count)]);
      // A run that lies on the card it builds on moves only to free that card.
      const bool onParent = count < size && count < run;
      bool spaceTried = false;
      for (int t = 0; t < piles; ++t) {
        if (t == p) continue;
        const std::string& target = board.piles[static_cast<size_t>(t)];
        if (target.empty()) {
          if (spaceTried || count == size || count > ontoSpace) continue;
          spaceTried = true;
        }
        if (!fits(bottom, target)) continue;
        out.push_back({target.empty() ? 2
                       : onParent     ? 3
                                      : 0,
                       {TCellMove::pile, static_cast<int8_t>(p), TCellMove::pile, static_cast<int8_t>(t),
                        static_cast<int8_t>(count)}});
      }
    }
  }
}

// The line with each run taken apart: the cards above the run's last part
// go to the free cells, in parts to the spaces, and come back in turn.
std::vector<TCellMove> TCellSearch::cardByCard(TCellBoard board, const std::vector<TCellMove>& line) const {
  std::vector<TCellMove> single;
  const auto play = [&](TCellMove move) {
    fnApplyCellMove(board, move);
    single.push_back(move);
  };
  for (const TCellMove& move : line) {
    if (move.count <= 1) {
      play(move);
      continue;
    }
    std::vector<int8_t> cells;
    for (size_t c = 0; c < board.cells.size(); ++c)
      if (board.cells[c] == 0) cells.push_back(static_cast<int8_t>(c));
    std::vector<int8_t> spaces;
    for (int p = 0; p < rules_.piles && rules_.spaces && !rules_.kingsOnly; ++p)
      if (p != move.to && board.piles[static_cast<size_t>(p)].empty()) spaces.push_back(static_cast<int8_t>(p));
    const auto shift = [&](int8_t from, int8_t to, int count) {
      for (int c = 0; c + 1 < count; ++c) play({TCellMove::pile, from, TCellMove::cell, cells[static_cast<size_t>(c)]});
      play({TCellMove::pile, from, TCellMove::pile, to});
      for (int c = count - 2; c >= 0; --c) play({TCellMove::cell, cells[static_cast<size_t>(c)], TCellMove::pile, to});
    };
    const int part = static_cast<int>(cells.size()) + 1;
    std::vector<std::pair<int8_t, int>> parked;
    int left = move.count;
    while (left > part) {
      parked.push_back({spaces[parked.size()], part});
      shift(move.from, parked.back().first, part);
      left -= part;
    }
    shift(move.from, move.to, left);
    for (auto at = parked.rbegin(); at != parked.rend(); ++at) shift(at->first, move.to, at->second);
  }
  return single;
}

// Higher is closer to a win: cards home, the next card of each suit near
// the top, ordered runs, cells and spaces free, and how long a run may move.
int TCellSearch::value(const TCellBoard& board) const {
  constexpr int home = 60, cell = 12, space = 20, order = 3;
  // A card needed within the next ranks costs for every card above it, the
  // sooner it is needed the more. Without free cells only a space frees a
  // card, so the search looks less far ahead there and runs weigh nothing.
  const bool freeCells = rules_.cells > 0;
  const int buried = freeCells ? 8 : 5, reach = freeCells ? 5 : 3, capacity = freeCells ? 2 : 0;
  int value = 0;
  for (const uint8_t rank : board.home) value += home * rank;
  for (const uint8_t card : board.cells) value -= card != 0 ? cell : 0;
  for (const std::string& pile : board.piles) {
    if (pile.empty()) {
      value += space;
      continue;
    }
    size_t ordered = 1;
    while (ordered < pile.size() &&
           fits(static_cast<uint8_t>(pile[pile.size() - ordered]), pile.substr(0, pile.size() - ordered)))
      ++ordered;
    value += order * static_cast<int>(ordered);
    for (size_t at = 0; at < pile.size(); ++at) {
      const auto card = static_cast<uint8_t>(pile[at]);
      const int need = rankOf(card) - homeRank(board, suitOf(card));
      const int above = static_cast<int>(pile.size() - at - 1);
      if (need <= reach) value -= above * (buried - need);
    }
  }
  value += capacity * runCapacity(board, false);
  return value;
}

uint64_t TCellSearch::key(const TCellBoard& board) const {
  std::vector<uint8_t> cells = board.cells;
  std::sort(cells.begin(), cells.end());
  std::vector<std::string> piles = board.piles;
  std::sort(piles.begin(), piles.end());
  uint64_t hash = 1469598103934665603ULL;
  auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 1099511628211ULL; };
  for (const uint8_t rank : board.home) mix(rank);
  for (const uint8_t card : cells) mix(card);
  for (const std::string& pile : piles) {
    for (const char card : pile) mix(static_cast<uint8_t>(card));
    mix(0xff);
  }
  return hash;
}

TCellVerdict TCellSearch::solve(const TCellBoard& dealt, std::vector<TCellMove>& line) {
  std::priority_queue<TOpenBoard> open;
  std::unordered_set<uint64_t> seen;
  nodes_.assign(1, {-1, {}});
  expanded_ = 0;
  seen.insert(key(dealt));
  open.push({value(dealt), 0, encode(dealt)});
  std::vector<std::pair<int, TCellMove>> found;
  while (!open.empty()) {
    if (expanded_ >= budget_) return TCellVerdict::undecided;
    const TOpenBoard top = open.top();
    open.pop();
    ++expanded_;
    const TCellBoard board = decode(top.board, rules_.cells, rules_.piles);
    moves(board, found);
    for (const auto& [penalty, move] : found) {
      TCellBoard next = board;
      fnApplyCellMove(next, move);
      if (!seen.insert(key(next)).second) continue;
      nodes_.push_back({top.node, move});
      const auto index = static_cast<int32_t>(nodes_.size() - 1);
      if (next.home[0] + next.home[1] + next.home[2] + next.home[3] == 52 * rules_.decks) {
        line = cardByCard(dealt, fnLineTo(nodes_, index));
        return TCellVerdict::won;
      }
      open.push({value(next) - penalty, index, encode(next)});
    }
  }
  return TCellVerdict::lost;
}

bool fnCellGameFromEngine(TCellRules& rules, TCellBoard& board) {
  rules.piles = fnTableauPilesInUse();
  rules.cells = fnReservesInUse();
  // Two decks only on four foundations that each build their suit twice round.
  rules.decks = RuleParams[rpCardCount] / 52;
  if (RuleParams[rpSpecialGameCode] != 0 || RuleParams[rpCardCount] % 52 != 0 || fnFoundationsInUse() != 4)
    return false;
  if (rules.decks == 2 && (!fnSameRules(rpFoundationBuildRules, 4) || RuleParams[rpFoundationBuildRule(0)] != 127))
    return false;
  if (rules.decks != 1 && rules.decks != 2) return false;
  // A stock press that gathers the piles again is a move the model lacks.
  if (fnStockHasCard() || fnWasteHasCard() || RuleParams[rpStockPressable] != 0 || rules.piles < 1) return false;
  if (RuleParams[rpGridRows] != 0 || RuleParams[rpTableauGridRows] != 0) return false;
  for (const int first :
       {rpTableauEmptyRules, rpTableauDirections, rpTableauBuildRules, rpTableauEndRanks, rpTableauPlayDeals})
    if (!fnSameRules(first, rules.piles)) return false;
  if (!fnSameRules(rpReserveRules, rules.cells) || (rules.cells > 0 && RuleParams[rpReserveRule(0)] != 0)) return false;
  // Foundations that build in suit (or, with two decks, their suit twice round).
  for (int f = 0; f < 4; ++f)
    if (RuleParams[rpFoundationStartRule(f)] != 1 || RuleParams[rpFoundationDirection(f)] != 1 ||
        (rules.decks == 1 && RuleParams[rpFoundationBuildRule(f)] != 0))
      return false;
  if (RuleParams[rpTableauDirection(0)] != 0) return false;
  const int empty = RuleParams[rpTableauEmptyRule(0)];
  if (empty != -1 && empty != 13 && empty != 0) return false;
  rules.spaces = empty != 0;
  rules.kingsOnly = empty == 13;
  rules.build = RuleParams[rpTableauBuildRule(0)];
  if (rules.build != 0 && rules.build != 2 && rules.build != 3) return false;
  board = {};
  auto byte = [](int code) { return static_cast<uint8_t>(fnCardSuit(code) * 13 + fnCardRank(code)); };
  for (int t = 0; t < rules.piles; ++t) {
    std::string pile;
    for (const int code : fnPileCodes(TableauPiles[static_cast<size_t>(t)])) {
      if (code <= 0 || code > RuleParams[rpCardCount] || fnIsCardFaceDown(code)) return false;
      pile += static_cast<char>(byte(code));
    }
    board.piles.push_back(pile);
  }
  for (int r = 0; r < rules.cells; ++r) {
    const std::vector<int> codes = fnPileCodes(ReservePiles[static_cast<size_t>(r)]);
    if (codes.size() > 1) return false;
    board.cells.push_back(codes.empty() ? 0 : byte(codes[0]));
  }
  for (int f = 0; f < 4; ++f) {
    const std::vector<int> codes = fnPileCodes(FoundationPiles[static_cast<size_t>(f)]);
    if (codes.empty()) continue;
    board.home[static_cast<size_t>(fnCardSuit(codes[0]))] = static_cast<uint8_t>(codes.size());
  }
  return true;
}

int fnFoundationOfSuit(std::array<int, 4>& foundationOfSuit, int suit) {
  int& slot = foundationOfSuit[static_cast<size_t>(suit)];
  if (slot < 0)
    for (int f = 0; f < 4 && slot < 0; ++f)
      if (std::find(foundationOfSuit.begin(), foundationOfSuit.end(), f) == foundationOfSuit.end()) slot = f;
  return slot;
}

std::string fnCellCommand(const TCellBoard& before, const TCellMove& move, std::array<int, 4>& foundationOfSuit) {
  const bool fromCell = move.fromKind == TCellMove::cell;
  const uint8_t card = fromCell ? before.cells[static_cast<size_t>(move.from)]
                                : static_cast<uint8_t>(before.piles[static_cast<size_t>(move.from)].back());
  std::string command =
      "drop " + (fromCell ? fnReservePileName(move.from + 1) : fnTableauPileName(move.from + 1)) + " 1 ";
  if (move.toKind == TCellMove::foundation)
    return command + "foundation " + std::to_string(fnFoundationOfSuit(foundationOfSuit, suitOf(card)) + 1);
  return command + (move.toKind == TCellMove::cell ? "reserve " : "tableau ") + std::to_string(move.to + 1);
}

std::string fnCellBoardText(const TCellBoard& board) {
  static const char kRanks[] = "A23456789TJQK";
  // Our suits in order are two red ones, then two black ones.
  static const char kSuits[] = "HDCS";
  auto name = [](uint8_t card) { return std::string{kRanks[rankOf(card) - 1], kSuits[suitOf(card)]}; };
  std::string text = "Foundations:";
  for (int s = 0; s < 4; ++s)
    text += std::string(" ") + kSuits[s] + "-" +
            (board.home[static_cast<size_t>(s)] == 0 ? "0"
                                                     : std::string(1, kRanks[board.home[static_cast<size_t>(s)] - 1]));
  text += "\nFreecells:";
  for (const uint8_t card : board.cells) text += " " + (card == 0 ? std::string("-") : name(card));
  text += "\n";
  for (const std::string& pile : board.piles) {
    std::string line;
    for (const char card : pile) line += (line.empty() ? "" : " ") + name(static_cast<uint8_t>(card));
    text += line + "\n";
  }
  return text;
}
