// The Klondike model's search with every card known: depth first, the most
// promising move first, each position once. The stock is no move of its own:
// every card the presses can bring to the top of the waste is one move away,
// so the search never wanders through the stock.
#include <algorithm>
#include <bitset>

#include "corvanta-solve/klondike_search.h"

namespace {

// One whole-game search against the many short looks of a player's: it may take as long as ten of them.
constexpr long kKnownBudgetTimes = 10;

uint64_t mixed(uint64_t hash, uint8_t byte) { return (hash ^ byte) * 1099511628211ULL; }

bool won(const TKlondikeBoard& board) { return board.home[0] + board.home[1] + board.home[2] + board.home[3] == 52; }

}  // namespace

// Piles trade places freely. With one card a press and no end to the
// gathering, every card of the stock and waste is as near as any other, and
// taking one leaves the same stock and waste wherever the turning stood: the
// cards in turning order are the position, not how far they were turned.
uint64_t TKlondikeSearch::knownKey(const TKlondikeBoard& board) const {
  std::array<uint64_t, 16> piles{};
  const size_t count = board.piles.size();
  for (size_t p = 0; p < count; ++p) {
    uint64_t hash = mixed(1469598103934665603ULL, board.down[p]);
    for (const char card : board.piles[p]) hash = mixed(hash, static_cast<uint8_t>(card));
    piles[p] = hash;
  }
  std::sort(piles.begin(), piles.begin() + static_cast<long>(count));
  uint64_t hash = 1469598103934665603ULL;
  for (size_t p = 0; p < count; ++p) hash = (hash ^ piles[p]) * 0x9e3779b97f4a7c15ULL;
  for (const uint8_t rank : board.home) hash = mixed(hash, rank);
  if (rules_.gathers >= 0) hash = mixed(hash, static_cast<uint8_t>(board.gathered));
  for (const char card : board.waste) hash = mixed(hash, static_cast<uint8_t>(card));
  if (rules_.draw != 1 || rules_.gathers >= 0) hash = mixed(hash, 0xfe);
  for (auto card = board.stock.rbegin(); card != board.stock.rend(); ++card)
    hash = mixed(hash, static_cast<uint8_t>(*card));
  return hash;
}

// Each card the presses can bring to the top of the waste within one round,
// played home or onto a pile. Going round again only spends a pass.
void TKlondikeSearch::talonSteps(const TKlondikeBoard& board, std::vector<TStep>& out) const {
  std::string stock = board.stock;
  std::string waste = board.waste;
  int gathered = board.gathered;
  std::bitset<64> turned;
  turned.set(stock.size());
  for (int presses = 0;; ++presses) {
    if (!waste.empty()) {
      const auto card = static_cast<uint8_t>(waste.back());
      if (goesHome(board, card)) out.push_back({0, presses, {TKlondikeMove::wasteHome, 0, 0, 1}});
      bool spaceTried = false;
      for (int q = 0; q < rules_.piles; ++q) {
        if (board.piles[static_cast<size_t>(q)].empty()) {
          if (spaceTried) continue;
          spaceTried = true;
        }
        if (fits(card, board, q)) out.push_back({0, presses, {TKlondikeMove::waste, 0, static_cast<int8_t>(q), 1}});
      }
    }
    if (stock.empty()) {
      if (waste.empty() || (rules_.gathers >= 0 && gathered >= rules_.gathers)) return;
      stock.assign(waste.rbegin(), waste.rend());
      waste.clear();
      ++gathered;
    }
    for (int k = 0; k < rules_.draw && !stock.empty(); ++k) {
      waste += stock.back();
      stock.pop_back();
    }
    // Nothing leaves the stock and waste on the way round, so the stock's size says where the turning stands.
    if (turned.test(stock.size())) return;
    turned.set(stock.size());
  }
}

// A run moves to turn a card, to clear its pile, or to free the card under
// it for its foundation or, where any face-up card moves, for a card that
// waits for it.
bool TKlondikeSearch::worthMoving(const TKlondikeBoard& board, const TKlondikeMove& move) const {
  const std::string& pile = board.piles[static_cast<size_t>(move.from)];
  const size_t at = pile.size() - static_cast<size_t>(move.count);
  if (at == board.down[static_cast<size_t>(move.from)]) return true;
  const auto under = static_cast<uint8_t>(pile[at - 1]);
  if (goesHome(board, under)) return true;
  // Where only ordered runs move, one moved off a card that fits it rarely
  // does more than the card waiting for that one could do elsewhere.
  if (!rules_.anyFaceUp) return false;
  const auto fitsUnder = [&](char card) { return fitsOn(static_cast<uint8_t>(card), under); };
  if (std::ranges::any_of(board.stock, fitsUnder) || std::ranges::any_of(board.waste, fitsUnder)) return true;
  for (size_t q = 0; q < board.piles.size(); ++q)
    if (q != static_cast<size_t>(move.from) &&
        std::any_of(board.piles[q].begin() + board.down[q], board.piles[q].end(), fitsUnder))
      return true;
  return false;
}

// The moves of the blind search but the stock's, which the waste's cards
// within reach stand for; a card safe to go home goes alone.
void TKlondikeSearch::knownSteps(const TKlondikeBoard& board, std::vector<TStep>& out) const {
  out.clear();
  std::vector<std::pair<int, TKlondikeMove>> found;
  moves(board, found);
  const TKlondikeMove& first = found.empty() ? TKlondikeMove{} : found[0].second;
  const std::string& from =
      first.kind == TKlondikeMove::pileHome ? board.piles[static_cast<size_t>(first.from)] : board.waste;
  const bool forced = found.size() == 1 &&
                      (first.kind == TKlondikeMove::pileHome || first.kind == TKlondikeMove::wasteHome) &&
                      safeHome(board, static_cast<uint8_t>(from.back()));
  for (const auto& [penalty, move] : found)
    if (forced || move.kind == TKlondikeMove::pileHome || (move.kind == TKlondikeMove::run && worthMoving(board, move)))
      out.push_back({-penalty, 0, move});
  if (!forced) talonSteps(board, out);
}

TKlondikeBoard TKlondikeSearch::knownAfter(const TKlondikeBoard& board, const TStep& step) const {
  TKlondikeBoard after = board;
  for (int k = 0; k < step.presses; ++k) fnApplyKlondikeMove(rules_, after, {TKlondikeMove::stock, 0, 0, 0});
  fnApplyKlondikeMove(rules_, after, step.move);
  return after;
}

bool TKlondikeSearch::knownFrom(const TKlondikeBoard& board, std::vector<TKlondikeMove>& line) {
  if (won(board)) return true;
  if (expanded_ >= kKnownBudgetTimes * budget_) {
    spent_ = true;
    return false;
  }
  ++expanded_;
  std::vector<TStep> steps;
  knownSteps(board, steps);
  // Only the moves and their worth wait on the way down: the boards are made again.
  std::erase_if(steps, [&](TStep& step) {
    const TKlondikeBoard after = knownAfter(board, step);
    if (!visited_.insert(knownKey(after))) return true;
    step.value += value(after) - step.presses;
    return false;
  });
  std::stable_sort(steps.begin(), steps.end(), [](const TStep& a, const TStep& b) { return a.value > b.value; });
  const size_t at = line.size();
  for (const TStep& step : steps) {
    line.insert(line.end(), static_cast<size_t>(step.presses), TKlondikeMove{TKlondikeMove::stock, 0, 0, 0});
    line.push_back(step.move);
    if (knownFrom(knownAfter(board, step), line)) return true;
    if (spent_) return false;
    line.resize(at);
  }
  return false;
}

TCellVerdict TKlondikeSearch::solveKnown(const TKlondikeBoard& dealt, std::vector<TKlondikeMove>& line) {
  line.clear();
  expanded_ = 0;
  spent_ = false;
  visited_.clear();
  visited_.insert(knownKey(dealt));
  if (knownFrom(dealt, line)) return TCellVerdict::won;
  line.clear();
  return spent_ ? TCellVerdict::undecided : TCellVerdict::lost;
}
