// Build rules 4 to 99.
#include <algorithm>
#include <span>

#include "core/card_codes.h"
#include "core/state.h"
#include "engine/board/board_queries.h"
#include "engine/rules/build_rules.h"
#include "engine/rules/foundation_rules.h"
#include "engine/board/main_game.h"
#include "engine/board/seq_lists.h"
#include "engine/rules/pick_up.h"
#include "engine/ports/special_hooks.h"

// Judges whether a card may be laid on a pile, for build-rule codes from 4 to 99. The query's card
// and target top are reduced to a rank pair, where r is the moved card and R the top, with flags
// for equal suit and colour. The handler that kLowRules lists for the code weighs that pair
// against the query and the current piles, stock and waste. It either settles the matter with
// fnRuleDecides or passes it on with fnRuleToCommon, in some cases after changing q.buildRule.
// Handlers shared by several codes read q.buildRule to tell them apart.
TRankPair fnRankPair(const TPlaceQuery& q) {
  return {fnCardRank(q.top), fnCardRank(q.card), fnCardSuit(q.top) == fnCardSuit(q.card),
          fnIsRedCard(q.top) == fnIsRedCard(q.card)};
}

// Foundations are compared in blocks of four: index 2 checks piles 0 to 3, index 5 checks piles 4
// to 7. An index above 7 would still be checked against the second block.
bool fnSuitsDistinctInGroupOf(int i, int card, int slot) {
  const int g = i <= 3 ? 0 : 4;
  return fnFoundationSuitsDistinct(g, g + 1, g + 2, g + 3, card, slot);
}

// The parameter need not be a rank: jokerStartRank treats -2 as a start that is still undecided.
int fnStartRankOf(int i) { return fnRuleParam(rpFoundationStartRule(i)); }

namespace {

bool topIsEmpty(const TPlaceQuery& q) { return q.top <= 0; }

// r = R + k, or past the King (R + k) mod 13.
bool stepUpWrapping(const TRankPair& p, int k) { return p.r == p.R + k || p.r == (p.R + k) % 13; }

// Suit after suit in the cycle hearts, clubs, diamonds, spades.
int nextSuitInCycle(int suit) {
  // Suit numbers do not follow the cycle: it runs 0, 2, 1, 3 and back to 0. The default branch
  // closes the circle for suit 3.
  switch (suit) {
    case 0: return 2;
    case 2: return 1;
    case 1: return 3;
    default: return 0;
  }
}

// Code 40: the rank the redeal count asks for.
int rankOfRedealCount() {
  // Ranks run from 1 to 13, so a remainder of 0 has to mean the King. Counts 0 and 13 both ask for
  // a King, and count 14 asks for an Ace.
  const int remainder = fnGetStateInt(siRedealCount) % 13;
  return remainder == 0 ? 13 : remainder;
}

// Code 70: pile j neighbours pile i in a grid of `columns` columns.
bool isGridNeighbourByColumns(int i, int j, int columns) {
  // Must come before the modulo below, which would divide by zero with no columns.
  if (columns <= 0) return false;
  if (j == i - columns || j == i + columns) return true;
  // Column within the row, counted from 1, with 0 for the last one. With 5 columns, pile 4 gives 0
  // and pile 5 gives 1, so the two are not taken for neighbours although their indices are
  // adjacent.
  const int position = (i + 1) % columns;
  if (position == 1) return j == i + 1;
  if (position == 0) return j == i - 1;
  return j == i - 1 || j == i + 1;
}

// Code 91: the step the first foundation with two cards sets; 0 while none.
int foundationStep() {
  // The search stops at the first foundation holding two cards, so that one sets the step for
  // every foundation.
  for (int j = 0; j < fnFoundationsInUse(); ++j) {
    const TPileString& pile = fnPileAt(FoundationPiles, j);
    if (fnPilePositionCount(pile) < 2) continue;
    const int bottom = fnCardRank(fnPileCodeAt(pile, 0));
    // Each position takes three characters in a pile string, so the second card from the bottom
    // starts at 3.
    const int second = fnCardRank(fnPileCodeAt(pile, 3));
    const int d = second - bottom;
    // Steps past the King would come out negative, so they are mapped by hand: King then Ace is 1
    // - 13 = -12 but counts as 1, and Queen then Ace or King then Two counts as 2.
    if (bottom == 13 && second == 1) return 1;
    if ((bottom == 13 && second == 2) || (bottom == 12 && second == 1)) return 2;
    return d;
  }
  return 0;
}

// While no foundation has two cards, a step of one or two is accepted, with its wraps past the
// King. The card accepted that way then fixes the step that later calls read back from the pile.
TRuleOutcome stepOfFoundations(const TRankPair& p) {
  const int d = foundationStep();
  if (d == 0)
    return fnRuleDecides(p.r == p.R + 1 || p.r == p.R + 2 || (p.R == 13 && (p.r == 1 || p.r == 2)) ||
                         (p.R == 12 && p.r == 1));
  // Covers steps that stay within the ranks. The wraps below exist for steps 1 and 2 alone, so any
  // other step ends at the King.
  if (p.r == p.R + d) return fnRuleDecides(true);
  if (d == 1) return fnRuleDecides(p.aceOnKing());
  if (d == 2) return fnRuleDecides((p.R == 13 && p.r == 2) || (p.R == 12 && p.r == 1));
  return fnRuleDecides(false);
}

// Codes 72 and 75: the rank that starts the foundations, -2 while undecided.
int jokerStartRank(int i) {
  // A start rank fixed by the rules wins. Otherwise it is derived from the first foundation that
  // can tell: an ordinary bottom card gives its own rank, and a joker at the bottom gives the rank
  // before the second card, so a joker under a 5 means 4. A lone joker tells nothing and the
  // search goes on.
  int start = fnStartRankOf(i);
  if (start != -2) return start;
  for (int j = 0; j < fnFoundationsInUse(); ++j) {
    const TPileString& pile = fnPileAt(FoundationPiles, j);
    if (pile.empty()) continue;
    const int bottom = fnPileCodeAt(pile, 0);
    if (!fnIsJoker(bottom)) return fnCardRank(bottom);
    if (fnPilePositionCount(pile) >= 2) return fnPrevRank(fnCardRank(fnPileCodeAt(pile, 3)));
  }
  return -2;
}

bool jokerFoundationAccepts(const TPlaceQuery& q, const TRankPair& p, bool jokerOnEmpty) {
  const int i = q.pileIndex;
  const TPileString& pile = fnPileAt(FoundationPiles, i);
  // A joker fits on any foundation that has cards, whatever the top is. On an empty one the
  // caller's flag decides.
  if (fnIsJoker(q.card)) return !pile.empty() || jokerOnEmpty;
  const int J = jokerStartRank(i);
  // Read from the rule parameter and not from J, so an Ace start that was merely derived from the
  // piles does not forbid the step from King to Ace.
  const bool startsWithAce = fnStartRankOf(i) == 1;
  bool verdict = false;
  if (pile.empty()) {
    verdict = p.r == J || J == -2;
  } else if (!fnIsJoker(q.top)) {
    // The normal continuation is tried first. If it fails, the card may still fit the place of a
    // joker buried in the pile.
    if (p.sameSuit && (p.up() || (p.aceOnKing() && !startsWithAce))) {
      verdict = true;
    } else {
      for (int k = 0; k < fnPilePositionCount(pile); ++k) {
        if (!fnIsJoker(fnPileCodeAt(pile, 3 * static_cast<size_t>(k)))) continue;
        // The lowest joker alone is considered, and the card must have the rank that joker stands
        // for: the start rank at the bottom, otherwise one above the card beneath it. In a pile of
        // 3, joker, 5 that is a 4.
        verdict = k == 0 ? p.r == J : p.r == fnCardRank(fnPileCodeAt(pile, 3 * static_cast<size_t>(k - 1))) + 1;
        break;
      }
    }
  } else if (fnPilePositionCount(pile) == 1) {
    // A lone joker stands for the start rank, so the card may match that rank or the one after it.
    // With the start undecided, any card is accepted.
    verdict = J > 0 ? p.r == J || p.r == J + 1 : J == -2;
  } else {
    // The joker is on top and at least one card lies under it, so size() - 6 reaches the second
    // card from the top.
    const int under = fnPileCodeAt(pile, pile.size() - 6);
    const int c = fnCardRank(under);
    // c + 1 is the rank the joker stands for and c + 2 the one that follows it: over a 6 and a
    // joker, a 7 or an 8 fits. Over a King these sums leave the ranks, so Ace and Two are named,
    // unless the foundations start with an Ace.
    verdict = fnCardSuit(under) == fnCardSuit(q.card) &&
              (p.r == c + 2 || p.r == c + 1 || (!startsWithAce && c == 13 && (p.r == 2 || p.r == 1)));
  }
  // With four foundations, a card that passed on rank must still keep the suits of the four apart.
  if (verdict && fnRuleParam(rpFoundationCount) == 4) verdict = fnFoundationSuitsDistinct(0, 1, 2, 3, q.card, i);
  return verdict;
}

// Code 93: tableau piles whose base rank is their empty rule.
TRuleOutcome misplacedBaseRule(const TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  // The empty rule doubles as the rank that belongs at the bottom of this pile.
  const int base = fnRuleParam(rpTableauEmptyRule(i));
  const TPileString& pile = fnPileAt(TableauPiles, i);
  if (pile.empty()) return fnRuleDecides(p.r == base);
  // A lone card of the wrong rank can be met by an exchange only. If a pile with base 2 holds a 3,
  // it accepts a single 2 from another tableau pile, provided that pile's own base is 3.
  if (fnPilePositionCount(pile) == 1 && fnCardRank(fnPileCodeAt(pile, 0)) != base) {
    const TPileLocation where = q.location();
    // Tableau locations count from 1 and piles from 0, hence where - 1. The location test has to
    // precede its use as a pile index in the return below.
    if (p.r != base || !fnIsTableauLocation(where) || where - 1 == i || fnRunLength(q.card) != 1)
      return fnRuleDecides(false);
    return fnRuleDecides(fnRuleParam(rpTableauEmptyRule(where - 1)) == fnCardRank(fnPileCodeAt(pile, 0)));
  }
  // From here on a wrong bottom card means the pile has two or more cards, and such a pile accepts
  // nothing.
  if (fnCardRank(fnPileCodeAt(pile, 0)) != base) return fnRuleDecides(false);
  // Piles climb by three in suit without wrapping: base 2 runs 2, 5, 8, Jack.
  return fnRuleDecides(p.sameSuit && p.r == p.R + 3);
}

// Shared first phase of the row-cell rules. While the waste holds a card, the special check alone
// settles the move and true is returned. With an empty waste, verdict stays untouched and the
// caller applies its own rule.
bool rowCellPart(const TPlaceQuery& q, int openingRank, bool& verdict) {
  if (!fnWasteHasCard()) return false;
  verdict = fnSpecialGames().canPlaceOnEmptyRowCell(q.card, q.pileIndex, openingRank);
  return true;
}

int foundationCards(int index) { return fnCardCountOf(FoundationPiles, index); }
int tableauCards(int index) { return fnCardCountOf(TableauPiles, index); }

TRuleOutcome refuseEverything(TPlaceQuery& q, const TRankPair& p) { return fnRuleDecides(false); }

TRuleOutcome besideRowNeighbour(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(fnSpecialGames().canPlaceByRowNeighbour(q.card, q.pileIndex, true));
}

TRuleOutcome alternateDownOnceFirstPileAndStockEmpty(TPlaceQuery& q, const TRankPair& p) {
  if (!fnIsPileEmpty(TableauPiles, 0) || fnStockHasCard()) return fnRuleDecides(false);
  // Once both conditions hold, an empty target takes any card, not just a King.
  return fnRuleDecides(topIsEmpty(q) || (p.down() && !p.sameColour));
}

TRuleOutcome noQueenOnKingOrJack(TPlaceQuery& q, const TRankPair& p) {
  // The Queen is barred from both of her neighbours in rank. Other pairs are left to the common
  // rule.
  if (p.r == 12 && (p.R == 13 || p.R == 11)) return fnRuleDecides(false);
  return fnRuleToCommon();
}

TRuleOutcome acceptEverything(TPlaceQuery& q, const TRankPair& p) { return fnRuleDecides(true); }

TRuleOutcome upByStepWrapping(TPlaceQuery& q, const TRankPair& p) {
  if (p.R <= 0) return fnRuleToCommon();
  // The step is the code minus 12, so codes 14, 15 and 16 climb by 2, 3 and 4. With code 15 a
  // Queen takes a Two: 12 + 3 = 15, and 15 mod 13 = 2.
  return fnRuleDecides(stepUpWrapping(p, q.buildRule - 12));
}

TRuleOutcome nothingFromTableau(TPlaceQuery& q, const TRankPair& p) { return fnRuleDecides(!q.fromTableau()); }

TRuleOutcome fromTableauOnlyOntoEmpty(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(!q.fromTableau() || fnIsPileEmpty(TableauPiles, q.pileIndex));
}

TRuleOutcome nothingFromTableauOrReserve(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(!q.fromTableau() && !(q.location() <= -21 && q.location() >= -36));
}

TRuleOutcome upAnySuitAceOnEmpty(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(p.up() || p.aceOnKing() || (topIsEmpty(q) && p.r == 1));
}

TRuleOutcome notOfTheTopSuit(TPlaceQuery& q, const TRankPair& p) {
  if (!topIsEmpty(q) && p.sameSuit) return fnRuleDecides(false);
  return fnRuleToCommon();
}

TRuleOutcome upInSuitWhileWasteEmpty(TPlaceQuery& q, const TRankPair& p) {
  if (fnWasteHasCard() || topIsEmpty(q)) return fnRuleDecides(false);
  return fnRuleDecides(p.up() && p.sameSuit);
}

TRuleOutcome inSuitNoQueenKingPair(TPlaceQuery& q, const TRankPair& p) {
  // Queen and King may not meet in either order, even in the same suit. For other pairs this rule
  // checks the suit and the common rule does the rest.
  if ((p.r == 12 && p.R == 13) || (p.r == 13 && p.R == 12)) return fnRuleDecides(false);
  if (p.R <= 0) return fnRuleToCommon();
  return p.sameSuit ? fnRuleToCommon() : fnRuleDecides(false);
}

TRuleOutcome twoRanksApartInSuit(TPlaceQuery& q, const TRankPair& p) {
  if (topIsEmpty(q)) return fnRuleToCommon();
  // Direction 1 goes up and any other value goes down. There is no wrap: a Queen going up would
  // need rank 14, which no card has.
  return fnRuleDecides(p.sameSuit && p.r == (q.direction == 1 ? p.R + 2 : p.R - 2));
}

TRuleOutcome oneRankOntoShortPiles(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (topIsEmpty(q)) {
    const int rule = fnRuleParam(rpTableauEmptyRule(i));
    // An empty rule of -1 admits any card and 13 admits Kings; any other value keeps the empty
    // pile closed.
    return fnRuleDecides(rule == -1 || (rule == 13 && p.r == 13));
  }
  // Counted before the card lands, so building stops at three cards.
  return fnRuleDecides(tableauCards(i) < 3 && p.upOrDown());
}

TRuleOutcome alternateNotFromFoundationOrReserve(TPlaceQuery& q, const TRankPair& p) {
  if (q.location() <= -1 && q.location() >= -41) return fnRuleDecides(false);
  // The query is passed by reference, so the common rule goes on to judge this move as code 3.
  q.buildRule = 3;
  return fnRuleToCommon();
}

TRuleOutcome oneRankAceTwoKingQueen(TPlaceQuery& q, const TRankPair& p) {
  if (topIsEmpty(q)) return fnRuleDecides(true);
  // Code 60 is code 28 with equal suits required. An empty pile has been accepted before this
  // test, as it has no suit to compare.
  if (q.buildRule == 60 && !p.sameSuit) return fnRuleDecides(false);
  // Both ends are spelled out so that building never runs round the corner: an Ace takes a Two and
  // a King takes a Queen.
  if (p.R == 1) return fnRuleDecides(p.r == 2);
  if (p.R == 13) return fnRuleDecides(p.r == 12);
  return fnRuleDecides(p.upOrDown());
}

TRuleOutcome upThenKingThenDownInSuit(TPlaceQuery& q, const TRankPair& p) {
  if (topIsEmpty(q)) return fnRuleDecides(fnCanStartFoundation(q.emptyRule, q.card));
  if (!p.sameSuit) return fnRuleDecides(false);
  const int n = foundationCards(q.pileIndex);
  // The first thirteen cards go up, the fourteenth must be a second King of the suit on the first,
  // and from then on the pile goes down again.
  return fnRuleDecides(n <= 12 ? p.up() : n == 13 ? p.r == 13 : p.down());
}

TRuleOutcome continuePileDirectionInSuit(TPlaceQuery& q, const TRankPair& p) {
  if (topIsEmpty(q) || p.kingOnAce() || p.aceOnKing() || !p.sameSuit) return fnRuleDecides(false);
  const TPileString& pile = fnPileAt(TableauPiles, q.pileIndex);
  // A single card has no direction yet, so the next card chooses it. The early return also
  // guarantees the two cards that size() - 6 needs.
  if (fnPilePositionCount(pile) <= 1) return fnRuleDecides(p.upOrDown());
  const int under = fnCardRank(fnPileCodeAt(pile, pile.size() - 6));
  // The two top cards show the direction: a 7 under a 6 means down, so a 5 is wanted; a 5 under a
  // 6 means up, so a 7.
  return fnRuleDecides(under > p.R ? p.down() : p.up());
}

TRuleOutcome downInSuitNotOnAce(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(!topIsEmpty(q) && p.R != 1 && p.sameSuit && p.down());
}

TRuleOutcome upInSuitNotOnKing(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(!topIsEmpty(q) && p.R != 13 && p.sameSuit && p.up());
}

TRuleOutcome outsideCardOntoShortPile(TPlaceQuery& q, const TRankPair& p) {
  // The pile may hold one card at most beforehand, so this rule never builds it beyond two.
  return fnRuleDecides(!q.fromTableau() && tableauCards(q.pileIndex) <= 1);
}

TRuleOutcome downAnySuit(TPlaceQuery& q, const TRankPair& p) {
  if (topIsEmpty(q)) return fnRuleToCommon();
  return fnRuleDecides(p.down());
}

TRuleOutcome oneRankEitherWayWrapping(TPlaceQuery& q, const TRankPair& p) {
  if (topIsEmpty(q)) return fnRuleToCommon();
  return fnRuleDecides(p.upOrDownWrapping());
}

TRuleOutcome baseRankInTurnThenDown(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  // Foundations open from left to right: each one after the first waits until its left neighbour
  // holds a card.
  if (topIsEmpty(q)) return fnRuleDecides(p.r == q.baseRank && (i == 0 || !fnIsPileEmpty(FoundationPiles, i - 1)));
  return fnRuleDecides(p.downOrKingOnAce());
}

TRuleOutcome doubleTheRank(TPlaceQuery& q, const TRankPair& p) {
  if (topIsEmpty(q)) return fnRuleToCommon();
  // Doubling never yields 13, so Kings need a condition of their own: 48 cards on foundation 0,
  // which is four rounds of the twelve other ranks.
  if (p.r == 13) return fnRuleDecides(fnCardCountOf(FoundationPiles, 0) >= 48);
  // Each rank is twice the one before, less 13 when it goes over: 1, 2, 4, 8, 3, 6, 12, 11, 9, 5,
  // 10, 7 and then 1 again.
  return fnRuleDecides(p.r == (2 * p.R) % 13);
}

TRuleOutcome kingCellsOfTheRow(TPlaceQuery& q, const TRankPair& p) {
  bool verdict = false;
  if (rowCellPart(q, 13, verdict)) return fnRuleDecides(verdict);
  if (q.top < 0) return fnRuleDecides(p.r == 13);
  // A lone King takes one more card of any rank but Queen or King. The count test then closes the
  // cell at two cards.
  return fnRuleDecides(tableauCards(q.pileIndex) == 1 && p.R == 13 && p.r != 12 && p.r != 13);
}

TRuleOutcome aceThenUpBelowQueen(TPlaceQuery& q, const TRankPair& p) {
  if (q.top < 0) return fnRuleDecides(p.r == 1);
  // The pile ends at the Jack, as Queens and Kings are refused.
  return fnRuleDecides(p.up() && p.r != 12 && p.r != 13);
}

TRuleOutcome rankFollowsRedeals(TPlaceQuery& q, const TRankPair& p) {
  // The last card left in stock and waste together is accepted whatever rank is being called.
  if (fnCardCountOf(StockPiles, kStockSlot) + fnWasteCardCount() == 1) return fnRuleDecides(true);
  // Only the card just turned hears its rank called: once a hit has gone
  // home, the card it uncovers was turned under an earlier call.
  const bool justTurned = fnSeqListLastHasCode(1, kMarkRedealCount);
  return fnRuleDecides(justTurned && p.r == rankOfRedealCount());
}

TRuleOutcome upByTwoInSuitDistinctStarts(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (topIsEmpty(q)) return fnRuleDecides(p.r == fnStartRankOf(i) && fnSuitsDistinctInGroupOf(i, q.card, -1));
  // The wrap lets one pile take a whole suit: from an Ace it runs through the odd ranks to the
  // King, goes on with the Two and ends at the Queen.
  return fnRuleDecides(p.sameSuit && stepUpWrapping(p, 2));
}

TRuleOutcome upInSuitKingAfterPartner(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!p.sameSuit || !p.up()) return fnRuleDecides(false);
  if (p.r != 13) return fnRuleDecides(true);
  // A King has to wait until the foundation six places further on shows a King. Where no such pile
  // exists, the King is refused.
  return fnRuleDecides(fnPileExists(FoundationPiles, i + 6) && fnCardRank(fnTopCardOf(FoundationPiles, i + 6)) == 13);
}

TRuleOutcome upByTwoInSuit(TPlaceQuery& q, const TRankPair& p) {
  if (p.R <= 0) return fnRuleToCommon();
  // Ends at Queen or King, since this rule has no wrap, unlike codes 41 and 61.
  return fnRuleDecides(p.sameSuit && p.r == p.R + 2);
}

TRuleOutcome aceThenUpBelowKing(TPlaceQuery& q, const TRankPair& p) {
  if (q.top < 0) return fnRuleDecides(p.r == 1);
  return fnRuleDecides(p.up() && p.r != 13);
}

TRuleOutcome kingThenDownInRowCells(TPlaceQuery& q, const TRankPair& p) {
  bool verdict = false;
  if (rowCellPart(q, 13, verdict)) return fnRuleDecides(verdict);
  if (q.top < 0) return fnRuleDecides(p.r == 13);
  if (p.r == 13) return fnRuleDecides(false);
  // The second card may have any rank but King, and from the third on the pile goes down: King, 5,
  // 4 is possible.
  return fnRuleDecides(tableauCards(q.pileIndex) == 1 || p.down());
}

TRuleOutcome startRankThenUpBelowQueen(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (topIsEmpty(q)) {
    if (p.r != fnStartRankOf(i)) return fnRuleDecides(false);
    // Three codes differ in how an empty foundation opens. Code 46 asks for the start rank alone,
    // 49 also needs a card in the tableau pile of the same index, and 51 needs that pile's bottom
    // card to share the suit as well.
    if (q.buildRule == 46) return fnRuleDecides(true);
    if (fnIsPileEmpty(TableauPiles, i)) return fnRuleDecides(false);
    return fnRuleDecides(q.buildRule == 49 || fnCardSuit(fnBottomCardOf(TableauPiles, i)) == fnCardSuit(q.card));
  }
  return fnRuleDecides(p.up() && p.r != 12 && p.r != 13);
}

TRuleOutcome startRankThenDownNoQueen(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (topIsEmpty(q)) {
    if (p.r != fnStartRankOf(i)) return fnRuleDecides(false);
    // Mirrors the upward rule for codes 47, 50 and 52, but foundations from 8 on are paired with
    // tableau pile i - 8. Those below 8 need the start rank alone.
    if (q.buildRule == 47 || i < 8) return fnRuleDecides(true);
    if (fnIsPileEmpty(TableauPiles, i - 8)) return fnRuleDecides(false);
    return fnRuleDecides(q.buildRule == 50 || fnCardSuit(fnBottomCardOf(TableauPiles, i - 8)) == fnCardSuit(q.card));
  }
  // An Ace may be followed by a King, but Queens are refused, so the pile ends at the King.
  return fnRuleDecides(p.downOrKingOnAce() && p.r != 12);
}

TRuleOutcome queenCellsOfTheRow(TPlaceQuery& q, const TRankPair& p) {
  bool verdict = false;
  if (rowCellPart(q, 12, verdict)) return fnRuleDecides(verdict);
  if (q.top < 0) return fnRuleDecides(p.r == 12);
  return fnRuleDecides(tableauCards(q.pileIndex) == 1 && p.R == 12 && p.r != 12);
}

TRuleOutcome firstFoundationFirst(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  // Foundation 0 has to hold exactly 13 cards before another foundation accepts anything.
  if (i != 0 && fnCardCountOf(FoundationPiles, 0) != 13) return fnRuleDecides(false);
  if (topIsEmpty(q)) return fnRuleDecides(p.r == fnStartRankOf(i));
  return fnRuleDecides(p.upOrAceOnKing());
}

TRuleOutcome downOntoEmptyFromStockOrWaste(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (topIsEmpty(q)) {
    if (q.fromReserve() || q.fromTableau()) return fnRuleDecides(false);
    const int rule = fnRuleParam(rpTableauEmptyRule(i));
    return fnRuleDecides(rule == -1 || p.r == rule);
  }
  // Going from Ace to King is allowed only where the end rank set for this pile is 1.
  return fnRuleDecides(p.down() || (p.kingOnAce() && fnRuleParam(rpTableauEndRank(i)) == 1));
}

TRuleOutcome upInColourWasteCardFirst(TPlaceQuery& q, const TRankPair& p) {
  const int waste = fnWasteCardCount();
  // Two or more waste cards block every move under this rule. With exactly one left, that card
  // must be the one moved.
  if (waste > 1 || (waste == 1 && q.location() != kLocWaste)) return fnRuleDecides(false);
  if (topIsEmpty(q)) {
    const int rule = fnRuleParam(rpTableauEmptyRule(q.pileIndex));
    return fnRuleDecides(rule == -1 || p.r == rule);
  }
  return fnRuleDecides(p.up() && p.sameColour);
}

TRuleOutcome sameRankFromLaterPile(TPlaceQuery& q, const TRankPair& p) {
  // The source location counts from 1 and the pile from 0: from location 5, which is pile 4, a
  // card may go to pile 2 but not to pile 6.
  return fnRuleDecides(!topIsEmpty(q) && p.r == p.R && q.location() - 1 >= q.pileIndex);
}

TRuleOutcome upOrDownWrappingOnceStockEmpty(TPlaceQuery& q, const TRankPair& p) {
  if (fnStockHasCard()) return fnRuleDecides(false);
  return fnRuleDecides(p.upOrDownWrapping());
}

TRuleOutcome foundationPairsByColour(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  bool verdict = false;
  // While the stock lasts, cards from locations 5 to 8 are each tied to one foundation, so
  // location 6 may feed foundation 1 alone.
  if (fnStockHasCard() && q.location() >= 5 && q.location() <= 8 && i != q.location() - 5) return fnRuleDecides(false);
  if (!topIsEmpty(q))
    return fnRuleDecides(p.sameSuit && (fnRuleParam(rpFoundationDirection(i)) == 1 ? p.up() : p.down()));
  // Foundations 0 and 1 open with an Ace or a King, 2 and 3 with a King. Any other empty
  // foundation stays closed, because verdict is still false.
  if (i == 0 || i == 1) verdict = p.r == 1 || p.r == 13;
  if (i == 2 || i == 3) verdict = p.r == 13;
  return fnRuleDecides(verdict && fnSpecialGames().isFoundationPairColourOk(i, q.card));
}

TRuleOutcome twoRanksApartInSuitTurning(TPlaceQuery& q, const TRankPair& p) {
  if (topIsEmpty(q)) return fnRuleToCommon();
  if (p.sameSuit && p.r == (q.direction == 1 ? p.R + 2 : p.R - 2)) return fnRuleDecides(true);
  // The wraps below are open only until the pile has 13 cards; after that the common rule decides.
  if (foundationCards(q.pileIndex) >= 13) return fnRuleToCommon(false);
  return fnRuleDecides(p.sameSuit && ((p.r == 2 && p.R == 13) || (p.r == 1 && p.R == 12)));
}

TRuleOutcome courtCards(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(fnSpecialGames().canPlaceCourtCard(q.card, q.top, q.pileIndex));
}

TRuleOutcome firstPassKeepsHalves(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  // During the first pass locations 1 to 4 feed foundations 0 to 3, and locations 7 to 10 feed
  // those from 4 on. Other locations are not restricted.
  if (MainGame.m_PassesMade <= 1) {
    if (q.location() >= 1 && q.location() <= 4 && i > 3) return fnRuleDecides(false);
    if (q.location() >= 7 && q.location() <= 10 && i < 4) return fnRuleDecides(false);
  }
  if (p.R <= 0) return fnRuleToCommon();
  return p.sameSuit ? fnRuleToCommon() : fnRuleDecides(false);
}

TRuleOutcome emptyTableauFromOutside(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(fnSpecialGames().isEmptyTableauFromOutside(q.card, q.pileIndex));
}

TRuleOutcome upOrDownWrappingOntoCards(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(!topIsEmpty(q) && p.upOrDownWrapping());
}

TRuleOutcome anyCardOntoEmpty(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(fnIsPileEmpty(TableauPiles, q.pileIndex));
}

TRuleOutcome gridNeighbourOntoEmpty(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  // The source must be a tableau pile, since location - 1 is used as its index in the grid.
  return fnRuleDecides(fnIsPileEmpty(TableauPiles, i) && q.fromTableau() &&
                       isGridNeighbourByColumns(i, q.location() - 1, fnRuleParam(rpJumpGridColumns)));
}

TRuleOutcome jumpOntoEmpty(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!fnIsPileEmpty(TableauPiles, i)) return fnRuleDecides(false);
  // The search needs somewhere to put the jumped cell. Only its yes or no matters for this rule.
  int jumped = -1;
  return fnRuleDecides(fnSpecialGames().findJumpedCell(q.location(), i, jumped));
}

TRuleOutcome foundationsWithJokers(TPlaceQuery& q, const TRankPair& p) {
  // Code 75 lets a joker open an empty foundation; code 72 does not.
  return fnRuleDecides(jokerFoundationAccepts(q, p, q.buildRule == 75));
}

TRuleOutcome rankOfFoundationNumber(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(p.r == q.pileIndex + 1);
}

TRuleOutcome lowerRankOrEmpty(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(fnIsPileEmpty(TableauPiles, q.pileIndex) || p.r < p.R);
}

TRuleOutcome fourOfEachRankInTurn(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (fnIsPileEmpty(FoundationPiles, i)) return fnRuleDecides(p.r == 1);
  // The integer division moves on after every fourth card: 0 to 3 cards ask for an Ace, 4 to 7 for
  // a Two. At 52 cards the result is 14, which no card matches.
  return fnRuleDecides(p.r == foundationCards(i) / 4 + 1);
}

TRuleOutcome aceThenUpInSuitAnyAceOnKing(TPlaceQuery& q, const TRankPair& p) {
  if (fnIsPileEmpty(FoundationPiles, q.pileIndex)) return fnRuleDecides(p.r == 1);
  // On a King any Ace will do, so the pile can carry on in another suit.
  if (p.R == 13) return fnRuleDecides(p.r == 1);
  return fnRuleDecides(p.sameSuit && p.up());
}

TRuleOutcome thirteenthFromOwnReserve(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  bool verdict = fnIsPileEmpty(FoundationPiles, i) ? p.r == fnStartRankOf(i) : p.upOrAceOnKing();
  // Twelve cards are down and the next completes the pile. That card must come from the reserve
  // with the foundation's own index, and reserve cards are refused at any other time.
  const bool thirteenth = foundationCards(i) == 12;
  if (q.fromReserve()) return fnRuleDecides(verdict && thirteenth && fnReserveIndexOf(q.location()) == i);
  return fnRuleDecides(verdict && !thirteenth);
}

TRuleOutcome wrappingInSuitNotFromTableau(TPlaceQuery& q, const TRankPair& p) {
  if (q.fromTableau()) return fnRuleDecides(false);
  return fnRuleDecides(fnIsPileEmpty(TableauPiles, q.pileIndex) || (p.sameSuit && p.upOrDownWrapping()));
}

TRuleOutcome wrappingInSuitOntoReserve(TPlaceQuery& q, const TRankPair& p) {
  if (q.fromTableau() || q.fromReserve()) return fnRuleDecides(false);
  return fnRuleDecides(fnIsPileEmpty(ReservePiles, q.pileIndex) || (p.sameSuit && p.upOrDownWrapping()));
}

TRuleOutcome inSuitOnceStockAndWasteEmpty(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (fnStockHasCard() || fnWasteHasCard()) return fnRuleDecides(false);
  if (fnIsPileEmpty(FoundationPiles, i))
    return fnSuitsDistinctInGroupOf(i, q.card, -1) ? fnRuleToCommon() : fnRuleDecides(false);
  return p.sameSuit ? fnRuleToCommon() : fnRuleDecides(false);
}

TRuleOutcome downSkippingOwnRank(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!p.downOrKingOnAce()) return fnRuleDecides(false);
  const bool topIsOwnRank = fnCardRank(fnTopCardOf(FoundationPiles, i)) == i + 1;
  // Foundation i stops once its top has rank i + 1. Foundation 6 is the exception: it may build on
  // past a Seven as long as it does not hold exactly 13 cards.
  return fnRuleDecides(!topIsOwnRank || (i == 6 && foundationCards(i) != 13));
}

TRuleOutcome suitCycle(TPlaceQuery& q, const TRankPair& p) {
  // On an empty pile code 87 accepts any card, while code 86 wants an Ace.
  if (q.top == -1) return fnRuleDecides(q.buildRule == 87 || p.r == 1);
  const bool step = q.buildRule == 86 ? p.up() : p.down();
  return fnRuleDecides(step && fnCardSuit(q.card) == nextSuitInCycle(fnCardSuit(q.top)));
}

TRuleOutcome stepOfFirstFoundation(TPlaceQuery& q, const TRankPair& p) {
  if (p.R <= 0) return fnRuleToCommon();
  return stepOfFoundations(p);
}

TRuleOutcome onlyAces(TPlaceQuery& q, const TRankPair& p) { return fnRuleDecides(p.r == 1); }

TRuleOutcome baseRankPiles(TPlaceQuery& q, const TRankPair& p) { return misplacedBaseRule(q, p); }

TRuleOutcome otherColourByCodeReservesFirst(TPlaceQuery& q, const TRankPair& p) {
  if (q.fromReserve() && !fnSpecialGames().areReservesEmptyAfter(fnReserveIndexOf(q.location())))
    return fnRuleDecides(false);
  if (fnIsPileEmpty(TableauPiles, q.pileIndex)) {
    if (q.fromTableau()) return fnRuleDecides(false);
    // A waste card may fill an empty pile only when no reserve holds a card.
    if (q.location() == kLocWaste) return fnRuleDecides(!fnAnyReserveHoldsCard());
    return fnRuleDecides(true);
  }
  // The wanted rank is read from the card code just below the top's, not computed as R - 1. The
  // test q.top > 1 keeps that code above zero.
  return fnRuleDecides(q.top > 1 && !p.sameColour && p.r == fnCardRank(q.top - 1));
}

TRuleOutcome inSuitByCodeReservesFirst(TPlaceQuery& q, const TRankPair& p) {
  if (q.fromReserve() && !fnSpecialGames().areReservesEmptyAfter(fnReserveIndexOf(q.location())))
    return fnRuleDecides(false);
  if (fnIsPileEmpty(FoundationPiles, q.pileIndex)) return fnRuleDecides(p.r == 1);
  // Uses the card code just above the top's. Code 208 is excluded first, so no rank is asked for
  // 209.
  return fnRuleDecides(q.top != 208 && p.sameSuit && p.r == fnCardRank(q.top + 1));
}

TRuleOutcome distinctSuitsThenSameSuit(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (fnIsPileEmpty(FoundationPiles, i) && !fnSuitsDistinctInGroupOf(i, q.card, i)) return fnRuleDecides(false);
  // After the suit check on an empty foundation, the common rule judges the move as code 0.
  q.buildRule = 0;
  return fnRuleToCommon();
}

TRuleOutcome sumWithPartnerFoundation(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  // Foundations form two halves, and pile i in the upper half is paired with pile i - h. The lower
  // half follows the common rule.
  const int h = fnRuleParam(rpFoundationCount) / 2;
  if (i < h) return fnRuleToCommon();
  if (fnIsPileEmpty(FoundationPiles, i)) return fnRuleDecides(p.r == fnStartRankOf(i));
  // An upper pile closes at twelve cards. It also waits while its partner is empty, because the
  // partner's bottom card supplies the step.
  if (foundationCards(i) > 11 || fnIsPileEmpty(FoundationPiles, i - h)) return fnRuleDecides(false);
  int sum = fnCardRank(fnBottomCardOf(FoundationPiles, i - h)) + p.R;
  // Keeps the sum within the ranks: a partner starting with 3 and a Queen on top give 15, so a Two
  // is wanted.
  if (sum > 13) sum -= 13;
  return fnRuleDecides(p.r == sum);
}

TRuleOutcome sevenOrTwoOnAce(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (fnIsPileEmpty(FoundationPiles, i)) return fnRuleDecides(p.r == fnStartRankOf(i));
  // An Ace can be followed by a Two or a Seven of its suit; from there the pile climbs one rank at
  // a time.
  if (p.R == 1) return fnRuleDecides(p.sameSuit && (p.r == 7 || p.r == 2));
  return fnRuleDecides(p.sameSuit && p.up());
}

TRuleOutcome fromFirstEightPilesRowsOf8(TPlaceQuery& q, const TRankPair& p) {
  bool verdict = false;
  if (q.location() < 1 || q.location() > 8) return fnRuleDecides(false);
  verdict = fnIsPileEmpty(FoundationPiles, q.pileIndex) ? p.r == 1 : p.sameSuit && p.up();
  // The check on the rows is consulted only for a card that already fits by rank and suit.
  return fnRuleDecides(verdict && fnCheckRowsOf8());
}

// One row per code with a rule of its own; the common rule decides the rest.
// clang-format off
constexpr TBuildRuleRow kLowRules[] = {
    {4, refuseEverything},
    {5, besideRowNeighbour},
    {7, alternateDownOnceFirstPileAndStockEmpty},
    {11, noQueenOnKingOrJack},
    {12, acceptEverything},
    {14, upByStepWrapping},
    {15, upByStepWrapping},
    {16, upByStepWrapping},
    {17, nothingFromTableau},
    {18, fromTableauOnlyOntoEmpty},
    {19, nothingFromTableauOrReserve},
    {20, upAnySuitAceOnEmpty},
    {21, notOfTheTopSuit},
    {23, upInSuitWhileWasteEmpty},
    {24, inSuitNoQueenKingPair},
    {25, twoRanksApartInSuit},
    {26, oneRankOntoShortPiles},
    {27, alternateNotFromFoundationOrReserve},
    {28, oneRankAceTwoKingQueen},
    {29, upThenKingThenDownInSuit},
    {30, continuePileDirectionInSuit},
    {31, downInSuitNotOnAce},
    {32, upInSuitNotOnKing},
    {33, outsideCardOntoShortPile},
    {34, downAnySuit},
    {35, oneRankEitherWayWrapping},
    {36, baseRankInTurnThenDown},
    {37, doubleTheRank},
    {38, kingCellsOfTheRow},
    {39, aceThenUpBelowQueen},
    {40, rankFollowsRedeals},
    {41, upByTwoInSuitDistinctStarts},
    {42, upInSuitKingAfterPartner},
    {43, upByTwoInSuit},
    {44, aceThenUpBelowKing},
    {45, kingThenDownInRowCells},
    {46, startRankThenUpBelowQueen},
    {47, startRankThenDownNoQueen},
    {48, queenCellsOfTheRow},
    {49, startRankThenUpBelowQueen},
    {50, startRankThenDownNoQueen},
    {51, startRankThenUpBelowQueen},
    {52, startRankThenDownNoQueen},
    {53, firstFoundationFirst},
    {54, downOntoEmptyFromStockOrWaste},
    {55, upInColourWasteCardFirst},
    {56, sameRankFromLaterPile},
    {57, upOrDownWrappingOnceStockEmpty},
    {58, foundationPairsByColour},
    {60, oneRankAceTwoKingQueen},
    {61, twoRanksApartInSuitTurning},
    {62, courtCards},
    {63, firstPassKeepsHalves},
    {64, foundationPairsByColour},
    {67, emptyTableauFromOutside},
    {68, upOrDownWrappingOntoCards},
    {69, anyCardOntoEmpty},
    {70, gridNeighbourOntoEmpty},
    {71, jumpOntoEmpty},
    {72, foundationsWithJokers},
    {73, rankOfFoundationNumber},
    {75, foundationsWithJokers},
    {76, lowerRankOrEmpty},
    {77, fourOfEachRankInTurn},
    {78, aceThenUpInSuitAnyAceOnKing},
    {79, thirteenthFromOwnReserve},
    {80, wrappingInSuitNotFromTableau},
    {81, wrappingInSuitOntoReserve},
    {82, inSuitOnceStockAndWasteEmpty},
    {83, downSkippingOwnRank},
    {86, suitCycle},
    {87, suitCycle},
    {91, stepOfFirstFoundation},
    {92, onlyAces},
    {93, baseRankPiles},
    {94, otherColourByCodeReservesFirst},
    {95, inSuitByCodeReservesFirst},
    {96, distinctSuitsThenSameSuit},
    {97, sumWithPartnerFoundation},
    {98, sevenOrTwoOnAce},
    {99, fromFirstEightPilesRowsOf8},
};
// clang-format on
static_assert(std::ranges::is_sorted(kLowRules, {}, &TBuildRuleRow::code));
// Together with the sort check this stops the build on a misplaced or out-of-range row. Sorting
// tolerates equal codes, so keeping one row per code is up to whoever edits the table.
static_assert(std::ranges::all_of(kLowRules, [](const TBuildRuleRow& row) { return row.code >= 4 && row.code < 100; }));

}  // namespace

// The span points at a constant table with static lifetime, so callers may keep it without copying
// the rows.
std::span<const TBuildRuleRow> fnLowBuildRules() { return kLowRules; }
