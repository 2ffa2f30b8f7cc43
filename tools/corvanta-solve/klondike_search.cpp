/*
 * Looks for a winning line of moves in a Klondike-like deal, on a compact board of byte strings.
 * solve() runs stage() repeatedly: each stage expands boards by value from the board reached so
 * far and ends at a win or at the best move that turns an unseen card, and solve() plays that line
 * onto its own board before the next stage. Within a stage moves() proposes, fnApplyKlondikeMove()
 * plays, key() recognises repeated boards and nodes_ holds the parent links the line is read back
 * from. fnKlondikeGameFromEngine() fills the model from the engine's tables, and
 * fnKlondikeCommand() turns a move into driver text.
 */
#include "corvanta-solve/klondike_search.h"

#include <algorithm>
#include <queue>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_names.h"
#include "engine/rules/rule_params.h"
#include "corvanta-solve/model_common.h"

namespace {

// Card bytes run from 1 to 52, so this byte can end a pile or the stock in the encoded text
// without being taken for a card.
constexpr char kEnd = '\xff';

// Cards count from 1, hence the step down before dividing: card 27 gives 26 / 13 = suit 2 and 26 %
// 13 + 1 = rank 1.
int suitOf(uint8_t card) { return (card - 1) / 13; }
int rankOf(uint8_t card) { return (card - 1) % 13 + 1; }
bool isRed(uint8_t card) { return suitOf(card) <= 1; }
uint64_t bitOf(uint8_t card) { return uint64_t{1} << (card - 1); }
uint8_t topOf(const std::string& pile) { return static_cast<uint8_t>(pile.back()); }
bool faceUpTop(const TKlondikeBoard& board, int p) {
  return board.down[static_cast<size_t>(p)] < board.piles[static_cast<size_t>(p)].size();
}

// Layout: four home counts, one byte for gathered, eight for seen, one face-down count per pile,
// then each pile and the stock closed by kEnd, and the waste up to the end. The leading fields are
// read by position because a byte of seen may itself be 0xff. Any change here must be matched in
// decode().
std::string encode(const TKlondikeBoard& board) {
  std::string text(board.home.begin(), board.home.end());
  text += static_cast<char>(board.gathered);
  for (int shift = 0; shift < 64; shift += 8) text += static_cast<char>((board.seen >> shift) & 0xff);
  text.append(board.down.begin(), board.down.end());
  for (const std::string& pile : board.piles) text += pile + kEnd;
  return text + board.stock + kEnd + board.waste;
}

// The number of piles is not in the text, so the caller must pass the one the board was encoded
// with; it fixes where the face-down counts end and the cards begin.
TKlondikeBoard decode(const std::string& text, int piles) {
  TKlondikeBoard board;
  std::copy(text.begin(), text.begin() + 4, board.home.begin());
  board.gathered = static_cast<int8_t>(text[4]);
  // The cast to uint8_t comes first because a plain char may be negative, and its sign bits would
  // then spill into the higher bytes of seen.
  for (int b = 0; b < 8; ++b) board.seen |= uint64_t{static_cast<uint8_t>(text[5 + static_cast<size_t>(b)])} << (8 * b);
  size_t from = 13;
  board.down.assign(text.begin() + static_cast<long>(from), text.begin() + static_cast<long>(from) + piles);
  from += static_cast<size_t>(piles);
  // Runs one round past the last pile: that extra round reads the stock, which is closed by kEnd
  // just like a pile.
  for (int p = 0; p <= piles; ++p) {
    const size_t end = text.find(kEnd, from);
    (p < piles ? board.piles.emplace_back() : board.stock) = text.substr(from, end - from);
    from = end + 1;
  }
  board.waste = text.substr(from);
  return board;
}

// A face-down card left on top turns up, as the engine turns it.
void turnUp(TKlondikeBoard& board, int p) {
  const std::string& pile = board.piles[static_cast<size_t>(p)];
  uint8_t& down = board.down[static_cast<size_t>(p)];
  // The count equals the pile size only when no face-up card is left. An empty pile has a count of
  // 0 too, so it must be ruled out first or topOf() would read from nothing.
  if (!pile.empty() && down == pile.size()) {
    --down;
    board.seen |= bitOf(topOf(pile));
  }
}

int homeTotal(const TKlondikeBoard& board) { return board.home[0] + board.home[1] + board.home[2] + board.home[3]; }

}  // namespace

// Plays the move without checking it: the source must hold the cards and the move must be legal,
// as those from moves() are. The search and the replay in solve() both go through here, so they
// reach the same boards.
void fnApplyKlondikeMove(const TKlondikeRules& rules, TKlondikeBoard& board, const TKlondikeMove& move) {
  const auto from = static_cast<size_t>(move.from);
  const auto to = static_cast<size_t>(move.to);
  switch (move.kind) {
    case TKlondikeMove::run: {
      std::string& pile = board.piles[from];
      board.piles[to] += pile.substr(pile.size() - static_cast<size_t>(move.count));
      pile.resize(pile.size() - static_cast<size_t>(move.count));
      turnUp(board, move.from);
      break;
    }
    case TKlondikeMove::pileHome:
      // The suit is read from the top card, so the count must go up before the card is popped.
      ++board.home[static_cast<size_t>(suitOf(topOf(board.piles[from])))];
      board.piles[from].pop_back();
      turnUp(board, move.from);
      break;
    case TKlondikeMove::waste:
      board.piles[to] += board.waste.back();
      board.waste.pop_back();
      break;
    case TKlondikeMove::wasteHome:
      ++board.home[static_cast<size_t>(suitOf(topOf(board.waste)))];
      board.waste.pop_back();
      break;
    case TKlondikeMove::stock:
      // A press on the empty stock gathers the waste and turns at once.
      if (board.stock.empty()) {
        // Reversed, so that the card turned first in the last pass is turned first again: a waste
        // of A B C with C on top becomes a stock of C B A with A on top.
        board.stock.assign(board.waste.rbegin(), board.waste.rend());
        board.waste.clear();
        ++board.gathered;
      }
      // A short stock gives what it has: with draw 3 and two cards left, two are turned.
      for (int k = 0; k < rules.draw && !board.stock.empty(); ++k) {
        board.waste += board.stock.back();
        board.seen |= bitOf(topOf(board.stock));
        board.stock.pop_back();
      }
      break;
  }
}

bool TKlondikeSearch::fits(uint8_t card, const TKlondikeBoard& board, int pile) const {
  const std::string& target = board.piles[static_cast<size_t>(pile)];
  // An empty pile has no top card to compare with, so it is settled before topOf() is called.
  if (target.empty()) return !rules_.kingsOnly || rankOf(card) == 13;
  if (!faceUpTop(board, pile)) return false;
  return fitsOn(card, topOf(target));
}

// The card must be exactly one rank lower than the one below it. With build 3, card 18 (suit 1,
// rank 5) fits on card 32 (suit 2, rank 6), since one is red and the other is not; with build 0 it
// does not, as the suits differ.
bool TKlondikeSearch::fitsOn(uint8_t card, uint8_t below) const {
  if (rankOf(below) != rankOf(card) + 1) return false;
  if (rules_.build == 0) return suitOf(below) == suitOf(card);
  if (rules_.build == 3) return isRed(below) != isRed(card);
  return true;
}

bool TKlondikeSearch::goesHome(const TKlondikeBoard& board, uint8_t card) const {
  // A home count is also the rank of its top card, so an empty one at 0 takes the Ace.
  return board.home[static_cast<size_t>(suitOf(card))] + 1 == rankOf(card);
}

// A card no other card can still need to be built on goes home at once.
bool TKlondikeSearch::safeHome(const TKlondikeBoard& board, uint8_t card) const {
  const int rank = rankOf(card);
  // Only an Ace could be built on a Two, and an Ace can go home itself at any time. In suit
  // building the one card that fits on this one is the next lower of its suit, which is home
  // already if this card may go.
  if (rank <= 2 || rules_.build == 0) return true;
  for (int s = 0; s < 4; ++s) {
    // Leaves only the suits whose cards could be built on this one; lower cards of its own suit
    // are home already. For a red Five under alternate colours, both black suits must be home up
    // to the Four; in any-suit building all three other suits must be.
    if (s == suitOf(card) || (rules_.build == 3 && (s <= 1) == isRed(card))) continue;
    if (board.home[static_cast<size_t>(s)] < rank - 1) return false;
  }
  return true;
}

bool TKlondikeSearch::mayGather(const TKlondikeBoard& board) const {
  // With gathers at 2 the waste may go back while gathered is 0 or 1.
  return rules_.gathers < 0 || board.gathered < rules_.gathers;
}

// Each move with how much worse it looks than the board it leaves; a card
// that may go home safely is the only move.
void TKlondikeSearch::moves(const TKlondikeBoard& board, std::vector<std::pair<int, TKlondikeMove>>& out) const {
  out.clear();
  const int piles = rules_.piles;
  // This pass comes before all others because its first hit ends the list: nothing is lost by such
  // a move, so no alternatives to it need exploring.
  for (int p = 0; p < piles; ++p)
    if (faceUpTop(board, p) && goesHome(board, topOf(board.piles[static_cast<size_t>(p)])) &&
        safeHome(board, topOf(board.piles[static_cast<size_t>(p)]))) {
      out.push_back({0, {TKlondikeMove::pileHome, static_cast<int8_t>(p), 0, 1}});
      return;
    }
  if (!board.waste.empty() && goesHome(board, topOf(board.waste)) && safeHome(board, topOf(board.waste))) {
    out.push_back({0, {TKlondikeMove::wasteHome, 0, 0, 1}});
    return;
  }
  for (int p = 0; p < piles; ++p) {
    const std::string& pile = board.piles[static_cast<size_t>(p)];
    if (pile.empty() || !faceUpTop(board, p)) continue;
    // Here the card may still be wanted as a place to build on, so going home is one choice among
    // the others.
    if (goesHome(board, topOf(pile))) out.push_back({0, {TKlondikeMove::pileHome, static_cast<int8_t>(p), 0, 1}});
    const int down = board.down[static_cast<size_t>(p)];
    const int size = static_cast<int>(pile.size());
    // Walks from the top card down to the lowest face-up one; the run taken is everything from
    // `at` upwards, size - at cards.
    for (int at = size - 1; at >= down; --at) {
      const auto card = static_cast<uint8_t>(pile[static_cast<size_t>(at)]);
      if (!rules_.anyFaceUp && at < size - 1) {
        // An ordered run only: the card above must fit on this one.
        if (!fitsOn(static_cast<uint8_t>(pile[static_cast<size_t>(at + 1)]), card)) break;
      }
      // Off a card it already fits on only to free that card: penalised, not left out.
      int penalty = 0;
      if (at > down) {
        const auto below = static_cast<uint8_t>(pile[static_cast<size_t>(at - 1)]);
        // The move only trades one fitting place for another, unless it frees a card that can go
        // home next.
        if (fitsOn(card, below) && !goesHome(board, below)) penalty = 8;
      }
      bool spaceTried = false;
      for (int q = 0; q < piles; ++q) {
        if (q == p) continue;
        if (board.piles[static_cast<size_t>(q)].empty()) {
          // Moving a whole pile into a space changes nothing but the pile order, and all spaces
          // are alike, so one space is tried and only for part of a pile.
          if (at == 0 || spaceTried) continue;
          spaceTried = true;
        }
        if (!fits(card, board, q)) continue;
        out.push_back(
            {penalty,
             {TKlondikeMove::run, static_cast<int8_t>(p), static_cast<int8_t>(q), static_cast<int8_t>(size - at)}});
      }
    }
  }
  if (!board.waste.empty()) {
    const uint8_t card = topOf(board.waste);
    if (goesHome(board, card)) out.push_back({0, {TKlondikeMove::wasteHome, 0, 0, 1}});
    bool spaceTried = false;
    for (int q = 0; q < piles; ++q) {
      if (board.piles[static_cast<size_t>(q)].empty()) {
        if (spaceTried) continue;
        spaceTried = true;
      }
      if (fits(card, board, q)) out.push_back({0, {TKlondikeMove::waste, 0, static_cast<int8_t>(q), 1}});
    }
  }
  // With the stock empty a press is a move only if there is a waste to gather and a pass left.
  if (!board.stock.empty() || (!board.waste.empty() && mayGather(board)))
    out.push_back({1, {TKlondikeMove::stock, 0, 0, 0}});
}

// Higher is closer to a win, judged by the cards the player has seen only:
// cards home, few cards face down, the next cards of each suit near the top.
int TKlondikeSearch::value(const TKlondikeBoard& board) const {
  // A card home weighs far more than any single term below, which mostly rank boards with equal
  // counts.
  int value = 100 * homeTotal(board);
  for (size_t p = 0; p < board.piles.size(); ++p) {
    const std::string& pile = board.piles[p];
    const int down = board.down[p];
    value -= 12 * down;
    // Cards piled on face-down ones must move before those can turn.
    if (down > 0) value -= 10 * static_cast<int>(pile.size() - static_cast<size_t>(down));
    if (pile.empty()) value += 10;
    // Face-up cards under the ordered run on top are as good as buried.
    size_t run = pile.size();
    // Steps down while each card fits on the one under it, and stops with run - 1 at the lowest
    // card of the ordered run. With 2 face down, 6 cards and the top 3 in order, run ends at 4, so
    // 4 - 1 - 2 = 1 card is buried and costs 6.
    while (run > static_cast<size_t>(down) + 1 &&
           fitsOn(static_cast<uint8_t>(pile[run - 1]), static_cast<uint8_t>(pile[run - 2])))
      --run;
    if (run > static_cast<size_t>(down)) value -= 6 * static_cast<int>(run - 1 - static_cast<size_t>(down));
    // Starts above the face-down cards, so their ranks never influence the value.
    for (size_t at = static_cast<size_t>(down); at < pile.size(); ++at) {
      const auto card = static_cast<uint8_t>(pile[at]);
      // The distance to going home, 1 for the next card of its suit. Each card lying above then
      // costs 8, 6 or 4 for a distance of 1, 2 or 3.
      const int need = rankOf(card) - board.home[static_cast<size_t>(suitOf(card))];
      const int above = static_cast<int>(pile.size() - at - 1);
      if (need <= 3) value -= above * 2 * (5 - need);
    }
  }
  return value - static_cast<int>(board.stock.size() + board.waste.size());
}

// How promising a line ending in a card turned is, judged without that card.
int TKlondikeSearch::turnValue(const TKlondikeBoard& before, const TKlondikeBoard& after,
                               const TKlondikeMove& move) const {
  TKlondikeBoard unseen = after;
  unseen.seen = before.seen;
  if (move.kind == TKlondikeMove::stock) {
    // Looking through a stock that comes round again costs nothing.
    int value = this->value(unseen);
    // The bonus puts a stock turn ahead of nearly every pile turn while passes are unlimited; with
    // limited passes it gets no advantage.
    return rules_.gathers < 0 ? value + 1000 : value;
  }
  const auto from = static_cast<size_t>(move.from);
  // Counts the card just turned as face down again, so that value() does not read its rank.
  // Outside the stock only a card leaving a pile can turn one, so `from` is the right pile.
  ++unseen.down[from];
  // Deeper piles are preferred: turning the top of 4 face-down cards adds 40 + 12 = 52.
  return value(unseen) + 40 + 3 * before.down[from];
}

// An FNV-style hash of the position. The cards seen are left out, because within one stage every
// stored board has the same ones.
uint64_t TKlondikeSearch::key(const TKlondikeBoard& board) const {
  std::vector<std::string> piles;
  // The face-down count is joined to its pile before sorting so that the two stay together;
  // sorting makes boards that differ only in pile order count as one.
  for (size_t p = 0; p < board.piles.size(); ++p) piles.push_back(static_cast<char>(board.down[p]) + board.piles[p]);
  std::sort(piles.begin(), piles.end());
  uint64_t hash = 1469598103934665603ULL;
  auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 1099511628211ULL; };
  for (const uint8_t rank : board.home) mix(rank);
  // Passes used matter only when they are limited. Mixing them in otherwise would make the same
  // cards after another round of the stock look new, and the stage might never run dry.
  if (rules_.gathers >= 0) mix(static_cast<uint8_t>(board.gathered));
  for (const std::string& pile : piles) {
    for (const char card : pile) mix(static_cast<uint8_t>(card));
    // Marks where a pile ends, so that the same cards split differently between piles give
    // different input to the hash.
    mix(0xff);
  }
  for (const char card : board.stock) mix(static_cast<uint8_t>(card));
  mix(0xfe);
  for (const char card : board.waste) mix(static_cast<uint8_t>(card));
  return hash;
}

// Every line from the start that turns no unseen card, best first. The line
// to the best card to turn, or to a win, goes into `line`.
TKlondikeSearch::TStage TKlondikeSearch::stage(const TKlondikeBoard& start, std::vector<TKlondikeMove>& line,
                                               long budget) {
  std::priority_queue<TOpenBoard> open;
  TPositionSet known;
  // Node 0 is the start and has no parent; indices into nodes_ hold for this stage only, as the
  // next one starts the list afresh.
  nodes_.assign(1, {-1, {}});
  known.insert(key(start));
  open.push({value(start), 0, encode(start)});
  std::vector<std::pair<int, TKlondikeMove>> found;
  bool haveLeaf = false;
  TLeaf best{0, 0, {}};
  long spent = 0;
  while (!open.empty() && spent < budget) {
    const TOpenBoard top = open.top();
    open.pop();
    ++spent;
    const TKlondikeBoard board = decode(top.board, rules_.piles);
    moves(board, found);
    for (const auto& [penalty, move] : found) {
      TKlondikeBoard next = board;
      fnApplyKlondikeMove(rules_, next, move);
      // The board behind a turned card is never expanded, since that would use the card's
      // identity. The move is only weighed as a possible end of the stage, and the search goes on
      // for a win or a better turn.
      if (next.seen != board.seen) {
        const int worth = turnValue(board, next, move);
        // The first such move is taken whatever its worth, which can be below zero; on a tie the
        // earlier one stays.
        if (!haveLeaf || worth > best.value) best = {worth, top.node, move};
        haveLeaf = true;
        continue;
      }
      if (!known.insert(key(next))) continue;
      // Stored before the test for a win, because the line is traced back from this index.
      nodes_.push_back({top.node, move});
      const auto index = static_cast<int32_t>(nodes_.size() - 1);
      if (homeTotal(next) == 52) {
        expanded_ += spent;
        line = fnLineTo(nodes_, index);
        return TStage::won;
      }
      open.push({value(next) - penalty, index, encode(next)});
    }
  }
  expanded_ += spent;
  // Holds also when the budget ran out: a turn already found is used rather than given up.
  if (haveLeaf) {
    line = fnLineTo(nodes_, best.node);
    line.push_back(best.move);
    return TStage::turned;
  }
  // An empty queue means every board reachable without a turn was expanded; otherwise the budget
  // stopped it.
  return open.empty() ? TStage::stuck : TStage::spent;
}

TCellVerdict TKlondikeSearch::solve(const TKlondikeBoard& dealt, std::vector<TKlondikeMove>& line) {
  TKlondikeBoard board = dealt;
  line.clear();
  expanded_ = 0;
  // Each look may use the whole budget; there are no more looks than cards to turn.
  bool guessed = false;
  for (;;) {
    std::vector<TKlondikeMove> part;
    const TStage outcome = stage(board, part, budget_);
    // Brings the board up to the end of the line just found, turned card included, since the next
    // stage starts from it.
    for (const TKlondikeMove& move : part) fnApplyKlondikeMove(rules_, board, move);
    line.insert(line.end(), part.begin(), part.end());
    if (outcome == TStage::won) return TCellVerdict::won;
    // Once a card was turned on a guess, a stuck end proves nothing of the deal.
    if (outcome == TStage::stuck) return guessed ? TCellVerdict::undecided : TCellVerdict::lost;
    if (outcome == TStage::spent) return TCellVerdict::undecided;
    guessed = true;
  }
}

bool fnKlondikeGameFromEngine(TKlondikeRules& rules, TKlondikeBoard& board) {
  // Set first because the checks below depend on the number of piles. On a false return rules and
  // board may be partly filled and must not be used.
  rules.piles = fnTableauPilesInUse();
  if (RuleParams[rpSpecialGameCode] != 0 || RuleParams[rpCardCount] != 52 || fnFoundationsInUse() != 4 ||
      fnReservesInUse() != 0 || rules.piles < 1 || rules.piles > 16)
    return false;
  if (RuleParams[rpGridRows] != 0 || RuleParams[rpTableauGridRows] != 0 || RuleParams[rpAutoFillRule] != 0 ||
      RuleParams[rpPickUpRule] != -1 || RuleParams[rpTableauMaxCards] != -1 || RuleParams[rpFoundationBases] != 0)
    return false;
  for (const int first :
       {rpTableauEmptyRules, rpTableauDirections, rpTableauBuildRules, rpTableauEndRanks, rpTableauPlayDeals})
    if (!fnSameRules(first, rules.piles)) return false;
  for (int f = 0; f < 4; ++f)
    if (RuleParams[rpFoundationStartRule(f)] != 1 || RuleParams[rpFoundationDirection(f)] != 1 ||
        RuleParams[rpFoundationBuildRule(f)] != 0)
      return false;
  if (RuleParams[rpTableauDirection(0)] != 0 || RuleParams[rpTableauEndRank(0)] != 0) return false;
  // Read for pile 0 but used for the whole tableau: -1 lets any card into a space, 13 only a King.
  const int empty = RuleParams[rpTableauEmptyRule(0)];
  if (empty != -1 && empty != 13) return false;
  rules.kingsOnly = empty == 13;
  rules.build = RuleParams[rpTableauBuildRule(0)];
  if (rules.build != 0 && rules.build != 2 && rules.build != 3) return false;
  rules.anyFaceUp = RuleParams[rpRunRule] == 0;
  const bool pressable = RuleParams[rpStockPressable] != 0;
  if (!pressable && (fnStockHasCard() || fnWasteHasCard())) return false;
  // A stock that deals onto the piles, not to a waste, is not the model's.
  if (fnStockHasCard() && (RuleParams[rpStockSlotCount] < 2 || RuleParams[rpStockTurnCount] < 1)) return false;
  // At least 1, as a game without a stock may have a smaller count here.
  rules.draw = std::max(1, static_cast<int>(RuleParams[rpStockTurnCount]));
  const int passes = RuleParams[rpStockPasses];
  // The first pass needs no gathering, so 3 passes allow 2 gathers; 0 or 1 passes allow none.
  rules.gathers = passes < 0 ? -1 : std::max(0, passes - 1);
  board = {};
  // The inverse of suitOf() and rankOf(): suit 2 with rank 1 gives 27.
  auto byte = [](int code) { return static_cast<uint8_t>(fnCardSuit(code) * 13 + fnCardRank(code)); };
  bool hidden = false;
  for (int t = 0; t < rules.piles; ++t) {
    std::string pile;
    uint8_t down = 0;
    for (const int code : fnPileCodes(TableauPiles[static_cast<size_t>(t)])) {
      if (code <= 0 || code > 52) return false;
      if (fnIsCardFaceDown(code)) {
        // The model keeps just a count of face-down cards at the bottom, so one lying above a
        // face-up card cannot be expressed.
        if (down != pile.size()) return false;
        ++down;
        hidden = true;
      } else {
        board.seen |= bitOf(byte(code));
      }
      pile += static_cast<char>(byte(code));
    }
    board.piles.push_back(pile);
    board.down.push_back(down);
  }
  // The model turns a face-down card as soon as it lies on top.
  if (hidden && RuleParams[rpAutoTurnUp] == 0) return false;
  for (const int code : fnPileCodes(StockPiles[kStockSlot])) {
    if (code <= 0 || code > 52) return false;
    board.stock += static_cast<char>(byte(code));
    // A stock card already face up counts as seen, so turning it later is an ordinary move and not
    // a guess.
    if (!fnIsCardFaceDown(code)) board.seen |= bitOf(byte(code));
  }
  if (fnWasteHasCard()) return false;
  for (int f = 0; f < 4; ++f) {
    const std::vector<int> codes = fnPileCodes(FoundationPiles[static_cast<size_t>(f)]);
    if (codes.empty()) continue;
    // The size serves as the top rank because the checks above admit only foundations with start
    // rule 1, direction 1 and build rule 0; the suit comes from the first card, as a foundation's
    // position does not tell it.
    board.home[static_cast<size_t>(fnCardSuit(codes[0]))] = static_cast<uint8_t>(codes.size());
  }
  return true;
}

// Needs the board as it was before the move, since a card going home is named by the top card it
// still shows there. Piles and foundations count from 0 in the model and from 1 in the command.
std::string fnKlondikeCommand(const TKlondikeBoard& before, const TKlondikeMove& move,
                              std::array<int, 4>& foundationOfSuit) {
  const std::string pile = fnTableauPileName(move.from + 1);
  const auto home = [&](uint8_t card) {
    return " 1 foundation " + std::to_string(fnFoundationOfSuit(foundationOfSuit, suitOf(card)) + 1);
  };
  switch (move.kind) {
    case TKlondikeMove::run:
      return "drop " + pile + " " + std::to_string(move.count) + " tableau " + std::to_string(move.to + 1);
    case TKlondikeMove::pileHome: return "drop " + pile + home(topOf(before.piles[static_cast<size_t>(move.from)]));
    case TKlondikeMove::waste: return std::string("drop ") + kWasteName + " 1 tableau " + std::to_string(move.to + 1);
    case TKlondikeMove::wasteHome: return std::string("drop ") + kWasteName + home(topOf(before.waste));
    case TKlondikeMove::stock: break;
  }
  return "stock";
}
