#include "corvanta-solve/spider_search.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <queue>
#include <unordered_set>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_string.h"

namespace {

// A card as one byte: rank 1..13, suit in bits 4-5, face down in bit 7.
constexpr uint8_t kDown = 0x80;
inline int rankOf(uint8_t card) { return card & 0x0f; }
inline int suitOf(uint8_t card) { return (card >> 4) & 0x03; }
inline bool isDown(uint8_t card) { return (card & kDown) != 0; }
inline bool suitedOn(uint8_t card, uint8_t below) {
  return !isDown(below) && rankOf(below) == rankOf(card) + 1 && suitOf(below) == suitOf(card);
}

uint8_t cardByte(int code, bool down) {
  return static_cast<uint8_t>(fnCardRank(code) | (fnCardSuit(code) << 4) | (down ? kDown : 0));
}

void turnUpTop(std::string& pile) {
  if (!pile.empty()) pile.back() = static_cast<char>(static_cast<uint8_t>(pile.back()) & ~kDown);
}

// A King-to-Ace run in suit on top of the pile leaves it.
void clearCompleteRun(TSpiderBoard& board, std::string& pile) {
  const size_t n = pile.size();
  if (n < 13 || rankOf(static_cast<uint8_t>(pile[n - 1])) != 1) return;
  for (size_t k = 1; k < 13; ++k)
    if (!suitedOn(static_cast<uint8_t>(pile[n - k]), static_cast<uint8_t>(pile[n - k - 1]))) return;
  pile.resize(n - 13);
  ++board.home;
  turnUpTop(pile);
}

void applyMove(TSpiderBoard& board, const TSpiderMove& move) {
  std::string& from = board.piles[static_cast<size_t>(move.from)];
  std::string& to = board.piles[static_cast<size_t>(move.to)];
  to.append(from, from.size() - static_cast<size_t>(move.count), static_cast<size_t>(move.count));
  from.resize(from.size() - static_cast<size_t>(move.count));
  turnUpTop(from);
  clearCompleteRun(board, to);
}

int suitedRun(const std::string& pile) {
  if (pile.empty()) return 0;
  int run = 1;
  for (size_t p = pile.size() - 1; p > 0 && suitedOn(static_cast<uint8_t>(pile[p]), static_cast<uint8_t>(pile[p - 1]));
       --p)
    ++run;
  return run;
}

std::vector<TSpiderMove> movesOf(const TSpiderBoard& board) {
  std::vector<TSpiderMove> moves;
  int firstEmpty = -1;
  for (int t = 0; t < 10; ++t)
    if (board.piles[static_cast<size_t>(t)].empty()) {
      firstEmpty = t;
      break;
    }
  for (int i = 0; i < 10; ++i) {
    const std::string& pile = board.piles[static_cast<size_t>(i)];
    const int n = static_cast<int>(pile.size());
    const int longest = suitedRun(pile);
    for (int k = 1; k <= longest; ++k) {
      const uint8_t card = static_cast<uint8_t>(pile[static_cast<size_t>(n - k)]);
      const bool onTop = k == n;
      const uint8_t below = onTop ? 0 : static_cast<uint8_t>(pile[static_cast<size_t>(n - k - 1)]);
      const bool natural = !onTop && !isDown(below) && rankOf(below) == rankOf(card) + 1;
      for (int j = 0; j < 10; ++j) {
        const std::string& target = board.piles[static_cast<size_t>(j)];
        if (j == i || target.empty()) continue;
        const uint8_t top = static_cast<uint8_t>(target.back());
        if (rankOf(top) != rankOf(card) + 1) continue;
        // A card already on its next rank only moves onto its own suit.
        if (natural && suitOf(top) != suitOf(card)) continue;
        moves.push_back({static_cast<int8_t>(i), static_cast<int8_t>(j), static_cast<int8_t>(k)});
      }
      if (firstEmpty >= 0 && !onTop && k == longest)
        moves.push_back({static_cast<int8_t>(i), static_cast<int8_t>(firstEmpty), static_cast<int8_t>(k)});
    }
  }
  return moves;
}

long boardValue(const TSpiderBoard& board) {
  long value = 5000L * board.home;
  for (const std::string& pile : board.piles) {
    if (pile.empty()) {
      value += 120;
      continue;
    }
    for (size_t p = 0; p < pile.size(); ++p) {
      const uint8_t card = static_cast<uint8_t>(pile[p]);
      if (isDown(card)) {
        value -= 60;
        continue;
      }
      if (p == 0) {
        if (rankOf(card) == 13) value += 15;
        continue;
      }
      const uint8_t below = static_cast<uint8_t>(pile[p - 1]);
      if (isDown(below) || rankOf(below) != rankOf(card) + 1) continue;
      value += suitOf(below) == suitOf(card) ? 30 : 6;
    }
  }
  return value;
}

uint64_t boardHash(const TSpiderBoard& board) {
  std::array<const std::string*, 10> sorted;
  for (size_t t = 0; t < 10; ++t) sorted[t] = &board.piles[t];
  std::sort(sorted.begin(), sorted.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
  std::string text;
  for (const std::string* pile : sorted) text += *pile + '\xff';
  return std::hash<std::string>{}(text) ^ static_cast<uint64_t>(board.dealt) * 0x9e3779b97f4a7c15ULL;
}

bool noEmptyPile(const TSpiderBoard& board) {
  return std::none_of(board.piles.begin(), board.piles.end(), [](const std::string& p) { return p.empty(); });
}

}  // namespace

TSpiderSearch::TSpiderSearch(const TSpiderBoard& dealt, std::vector<uint8_t> stock, const TSpiderOptions& options)
    : dealt_(dealt), stock_(std::move(stock)), options_(options), start_(std::chrono::steady_clock::now()) {}

bool TSpiderSearch::solve(std::vector<TSpiderMove>& line) {
  line.clear();
  return stage(dealt_, line, 0);
}

bool TSpiderSearch::outOfTime() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count() > options_.seconds;
}

void TSpiderSearch::deal(TSpiderBoard& board) const {
  for (size_t t = 0; t < 10; ++t) {
    const size_t at = stock_.size() - 1 - static_cast<size_t>(board.dealt) * 10 - t;
    board.piles[t] += static_cast<char>(stock_[at]);
  }
  ++board.dealt;
  for (std::string& pile : board.piles) clearCompleteRun(board, pile);
}

TSpiderBoard TSpiderSearch::boardAt(const TSpiderBoard& root, const std::vector<TNode>& nodes, int32_t index) const {
  TSpiderBoard board = root;
  for (const TSpiderMove& move : pathTo(nodes, index)) applyMove(board, move);
  return board;
}

std::vector<TSpiderMove> TSpiderSearch::pathTo(const std::vector<TNode>& nodes, int32_t index) const {
  std::vector<TSpiderMove> path;
  for (int32_t at = index; at > 0; at = nodes[static_cast<size_t>(at)].parent)
    path.push_back(nodes[static_cast<size_t>(at)].move);
  std::reverse(path.begin(), path.end());
  return path;
}

// Best-first between two deals; a win ends it, otherwise the best boards
// that allow the next deal are dealt on in turn.
bool TSpiderSearch::stage(const TSpiderBoard& root, std::vector<TSpiderMove>& line, int level) {
  const bool lastStage = static_cast<size_t>(root.dealt) * 10 >= stock_.size();
  std::vector<TNode> nodes{{-1, {}, 0}};
  std::priority_queue<std::pair<long, int32_t>> open;
  std::unordered_set<uint64_t> seen{boardHash(root)};
  std::vector<TCandidate> candidates;
  std::unordered_set<uint64_t> candidateHashes;
  open.push({boardValue(root), 0});
  const long budget = lastStage ? options_.stageBudget * 4 : options_.stageBudget;
  long expanded = 0;
  while (!open.empty() && expanded < budget) {
    const int32_t index = open.top().second;
    open.pop();
    ++expanded;
    const TSpiderBoard board = boardAt(root, nodes, index);
    const long value = boardValue(board);
    if (value > closestValue_) {
      closestValue_ = value;
      closest_ = board;
    }
    if (!lastStage && noEmptyPile(board)) candidates.push_back({value, index});
    for (const TSpiderMove& move : movesOf(board)) {
      TSpiderBoard next = board;
      applyMove(next, move);
      if (next.home == 8) {
        const std::vector<TSpiderMove> path = pathTo(nodes, index);
        line.insert(line.end(), path.begin(), path.end());
        line.push_back(move);
        return true;
      }
      if (!seen.insert(boardHash(next)).second) continue;
      const int16_t depth = static_cast<int16_t>(nodes[static_cast<size_t>(index)].depth + 1);
      nodes.push_back({index, move, depth});
      open.push({boardValue(next) - depth, static_cast<int32_t>(nodes.size() - 1)});
    }
  }
  if (options_.progress)
    std::cerr << "stage " << level << " (dealt " << root.dealt << "): " << expanded << " expanded, best "
              << closestValue_ << ", home " << closest_.home << "\n";
  if (lastStage) return false;
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const TCandidate& a, const TCandidate& b) { return a.value > b.value; });
  int tried = 0;
  for (const TCandidate& candidate : candidates) {
    if (tried >= options_.branches || outOfTime()) break;
    TSpiderBoard board = boardAt(root, nodes, candidate.node);
    deal(board);
    if (!candidateHashes.insert(boardHash(board)).second) continue;
    ++tried;
    const size_t mark = line.size();
    const std::vector<TSpiderMove> path = pathTo(nodes, candidate.node);
    line.insert(line.end(), path.begin(), path.end());
    line.push_back({});
    if (stage(board, line, level + 1)) return true;
    line.resize(mark);
  }
  return false;
}

TSpiderBoard fnSpiderBoardFromEngine(std::vector<uint8_t>& stock) {
  TSpiderBoard board;
  for (size_t t = 0; t < 10; ++t)
    for (const int code : fnPileCodes(TableauPiles[t]))
      board.piles[t] += static_cast<char>(cardByte(code, fnIsCardFaceDown(code)));
  stock.clear();
  for (const int code : fnPileCodes(fnPileAt(StockPiles, kStockSlot))) stock.push_back(cardByte(code, false));
  return board;
}

std::string fnSpiderCommand(const TSpiderMove& move) {
  if (move.from < 0) return "stock";
  return "drop Fila" + std::to_string(move.from + 1) + " " + std::to_string(move.count) + " tableau " +
         std::to_string(move.to + 1);
}
