// Build rules 4 to 99.
#include "core/card_codes.h"
#include "core/state.h"
#include "engine/board/board_queries.h"
#include "engine/rules/build_rules.h"
#include "engine/rules/foundation_rules.h"
#include "engine/board/main_game.h"
#include "engine/rules/pick_up.h"
#include "engine/ports/special_hooks.h"

TRankPair fnRankPair(const TPlaceQuery& q) {
  return {fnCardRank(q.top), fnCardRank(q.card), fnCardSuit(q.top) == fnCardSuit(q.card),
          fnIsRedCard(q.top) == fnIsRedCard(q.card)};
}

bool fnSuitsDistinctInGroupOf(int i, int card, int slot) {
  const int g = i <= 3 ? 0 : 4;
  return fnFoundationSuitsDistinct(g, g + 1, g + 2, g + 3, card, slot);
}

int fnStartRankOf(int i) { return fnRuleParam(rpFoundationStartRule(i)); }

namespace {

bool topIsEmpty(const TPlaceQuery& q) { return q.top <= 0; }

// r = R + k, or past the King (R + k) mod 13.
bool stepUpWrapping(const TRankPair& p, int k) { return p.r == p.R + k || p.r == (p.R + k) % 13; }

// Suit after suit in the cycle hearts, clubs, diamonds, spades.
int nextSuitInCycle(int suit) {
  switch (suit) {
    case 0: return 2;
    case 2: return 1;
    case 1: return 3;
    default: return 0;
  }
}

// Code 40: the rank the redeal count asks for.
int rankOfRedealCount() {
  const int remainder = fnGetStateInt(siRedealCount) % 13;
  return remainder == 0 ? 13 : remainder;
}

// Code 70: pile j neighbours pile i in a grid of `columns` columns.
bool isGridNeighbourByColumns(int i, int j, int columns) {
  if (columns <= 0) return false;
  if (j == i - columns || j == i + columns) return true;
  const int position = (i + 1) % columns;
  if (position == 1) return j == i + 1;
  if (position == 0) return j == i - 1;
  return j == i - 1 || j == i + 1;
}

// Code 91: the step the first foundation with two cards sets; 0 while none.
int foundationStep() {
  for (int j = 0; j < fnFoundationsInUse(); ++j) {
    const TPileString& pile = fnPileAt(FoundationPiles, j);
    if (fnPilePositionCount(pile) < 2) continue;
    const int bottom = fnCardRank(fnPileCodeAt(pile, 0));
    const int second = fnCardRank(fnPileCodeAt(pile, 3));
    const int d = second - bottom;
    if (bottom == 13 && second == 1) return 1;
    if ((bottom == 13 && second == 2) || (bottom == 12 && second == 1)) return 2;
    return d;
  }
  return 0;
}

TRuleOutcome stepOfFoundations(const TRankPair& p) {
  const int d = foundationStep();
  if (d == 0)
    return fnRuleDecides(p.r == p.R + 1 || p.r == p.R + 2 || (p.R == 13 && (p.r == 1 || p.r == 2)) ||
                         (p.R == 12 && p.r == 1));
  if (p.r == p.R + d) return fnRuleDecides(true);
  if (d == 1) return fnRuleDecides(p.aceOnKing());
  if (d == 2) return fnRuleDecides((p.R == 13 && p.r == 2) || (p.R == 12 && p.r == 1));
  return fnRuleDecides(false);
}

// Codes 72 and 75: the rank that starts the foundations, -2 while undecided.
int jokerStartRank(int i) {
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
  if (fnIsJoker(q.card)) return !pile.empty() || jokerOnEmpty;
  const int J = jokerStartRank(i);
  const bool startsWithAce = fnStartRankOf(i) == 1;
  bool verdict = false;
  if (pile.empty()) {
    verdict = p.r == J || J == -2;
  } else if (!fnIsJoker(q.top)) {
    if (p.sameSuit && (p.up() || (p.aceOnKing() && !startsWithAce))) {
      verdict = true;
    } else {
      for (int k = 0; k < fnPilePositionCount(pile); ++k) {
        if (!fnIsJoker(fnPileCodeAt(pile, 3 * static_cast<size_t>(k)))) continue;
        verdict = k == 0 ? p.r == J : p.r == fnCardRank(fnPileCodeAt(pile, 3 * static_cast<size_t>(k - 1))) + 1;
        break;
      }
    }
  } else if (fnPilePositionCount(pile) == 1) {
    verdict = J > 0 ? p.r == J || p.r == J + 1 : J == -2;
  } else {
    const int under = fnPileCodeAt(pile, pile.size() - 6);
    const int c = fnCardRank(under);
    verdict = fnCardSuit(under) == fnCardSuit(q.card) &&
              (p.r == c + 2 || p.r == c + 1 || (!startsWithAce && c == 13 && (p.r == 2 || p.r == 1)));
  }
  if (verdict && fnRuleParam(rpFoundationCount) == 4) verdict = fnFoundationSuitsDistinct(0, 1, 2, 3, q.card, i);
  return verdict;
}

// Code 93: tableau piles whose base rank is their empty rule.
TRuleOutcome misplacedBaseRule(const TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  const int base = fnRuleParam(rpTableauEmptyRule(i));
  const TPileString& pile = fnPileAt(TableauPiles, i);
  if (pile.empty()) return fnRuleDecides(p.r == base);
  if (fnPilePositionCount(pile) == 1 && fnCardRank(fnPileCodeAt(pile, 0)) != base) {
    const TPileLocation where = q.location();
    if (p.r != base || !fnIsTableauLocation(where) || where - 1 == i || fnRunLength(q.card) != 1)
      return fnRuleDecides(false);
    return fnRuleDecides(fnRuleParam(rpTableauEmptyRule(where - 1)) == fnCardRank(fnPileCodeAt(pile, 0)));
  }
  if (fnCardRank(fnPileCodeAt(pile, 0)) != base) return fnRuleDecides(false);
  return fnRuleDecides(p.sameSuit && p.r == p.R + 3);
}

bool rowCellPart(const TPlaceQuery& q, int openingRank, bool& verdict) {
  if (!fnWasteHasCard()) return false;
  verdict = fnSpecialGames().canPlaceOnEmptyRowCell(q.card, q.pileIndex, openingRank);
  return true;
}

}  // namespace

TRuleOutcome fnApplyLowBuildRule(TPlaceQuery& q) {
  const TRankPair p = fnRankPair(q);
  const int i = q.pileIndex;
  TSpecialGameHooks& special = fnSpecialGames();
  const auto from = [&q]() { return q.location(); };
  const auto fromTableau = [&q]() { return fnIsTableauLocation(q.location()); };
  const auto fromReserve = [&q]() { return fnIsReserveLocation(q.location()); };
  const auto foundationCount = [i]() { return fnCardCountOf(FoundationPiles, i); };
  const auto tableauCount = [i]() { return fnCardCountOf(TableauPiles, i); };
  bool verdict = false;
  switch (q.buildRule) {
    case 4: return fnRuleDecides(false);
    case 5: return fnRuleDecides(special.canPlaceByRowNeighbour(q.card, i, true));
    case 7:
      if (!fnIsPileEmpty(TableauPiles, 0) || fnStockHasCard()) return fnRuleDecides(false);
      return fnRuleDecides(topIsEmpty(q) || (p.down() && !p.sameColour));
    case 11:
      if (p.r == 12 && (p.R == 13 || p.R == 11)) return fnRuleDecides(false);
      return fnRuleToCommon();
    case 12: return fnRuleDecides(true);
    case 14:
    case 15:
    case 16:
      if (p.R <= 0) return fnRuleToCommon();
      return fnRuleDecides(stepUpWrapping(p, q.buildRule - 12));
    case 17: return fnRuleDecides(!fromTableau());
    case 18: return fnRuleDecides(!fromTableau() || fnIsPileEmpty(TableauPiles, i));
    case 19: return fnRuleDecides(!fromTableau() && !(from() <= -21 && from() >= -36));
    case 20: return fnRuleDecides(p.up() || p.aceOnKing() || (topIsEmpty(q) && p.r == 1));
    case 21:
      if (!topIsEmpty(q) && p.sameSuit) return fnRuleDecides(false);
      return fnRuleToCommon();
    case 23:
      if (fnWasteHasCard() || topIsEmpty(q)) return fnRuleDecides(false);
      return fnRuleDecides(p.up() && p.sameSuit);
    case 24:
      if ((p.r == 12 && p.R == 13) || (p.r == 13 && p.R == 12)) return fnRuleDecides(false);
      if (p.R <= 0) return fnRuleToCommon();
      return p.sameSuit ? fnRuleToCommon() : fnRuleDecides(false);
    case 25:
      if (topIsEmpty(q)) return fnRuleToCommon();
      return fnRuleDecides(p.sameSuit && p.r == (q.direction == 1 ? p.R + 2 : p.R - 2));
    case 26:
      if (topIsEmpty(q)) {
        const int rule = fnRuleParam(rpTableauEmptyRule(i));
        return fnRuleDecides(rule == -1 || (rule == 13 && p.r == 13));
      }
      return fnRuleDecides(tableauCount() < 3 && p.upOrDown());
    case 27:
      if (from() <= -1 && from() >= -41) return fnRuleDecides(false);
      q.buildRule = 3;
      return fnRuleToCommon();
    case 28:
    case 60:
      if (topIsEmpty(q)) return fnRuleDecides(true);
      if (q.buildRule == 60 && !p.sameSuit) return fnRuleDecides(false);
      if (p.R == 1) return fnRuleDecides(p.r == 2);
      if (p.R == 13) return fnRuleDecides(p.r == 12);
      return fnRuleDecides(p.upOrDown());
    case 29: {
      if (topIsEmpty(q)) return fnRuleDecides(fnCanStartFoundation(q.emptyRule, q.card));
      if (!p.sameSuit) return fnRuleDecides(false);
      const int n = foundationCount();
      return fnRuleDecides(n <= 12 ? p.up() : n == 13 ? p.r == 13 : p.down());
    }
    case 30: {
      if (topIsEmpty(q) || p.kingOnAce() || p.aceOnKing() || !p.sameSuit) return fnRuleDecides(false);
      const TPileString& pile = fnPileAt(TableauPiles, i);
      if (fnPilePositionCount(pile) <= 1) return fnRuleDecides(p.upOrDown());
      const int under = fnCardRank(fnPileCodeAt(pile, pile.size() - 6));
      return fnRuleDecides(under > p.R ? p.down() : p.up());
    }
    case 31: return fnRuleDecides(!topIsEmpty(q) && p.R != 1 && p.sameSuit && p.down());
    case 32: return fnRuleDecides(!topIsEmpty(q) && p.R != 13 && p.sameSuit && p.up());
    case 33: return fnRuleDecides(!fromTableau() && tableauCount() <= 1);
    case 34:
      if (topIsEmpty(q)) return fnRuleToCommon();
      return fnRuleDecides(p.down());
    case 35:
      if (topIsEmpty(q)) return fnRuleToCommon();
      return fnRuleDecides(p.upOrDownWrapping());
    case 36:
      if (topIsEmpty(q)) return fnRuleDecides(p.r == q.baseRank && (i == 0 || !fnIsPileEmpty(FoundationPiles, i - 1)));
      return fnRuleDecides(p.downOrKingOnAce());
    case 37:
      if (topIsEmpty(q)) return fnRuleToCommon();
      if (p.r == 13) return fnRuleDecides(fnCardCountOf(FoundationPiles, 0) >= 48);
      return fnRuleDecides(p.r == (2 * p.R) % 13);
    case 38:
      if (rowCellPart(q, 13, verdict)) return fnRuleDecides(verdict);
      if (q.top < 0) return fnRuleDecides(p.r == 13);
      return fnRuleDecides(tableauCount() == 1 && p.R == 13 && p.r != 12 && p.r != 13);
    case 39:
      if (q.top < 0) return fnRuleDecides(p.r == 1);
      return fnRuleDecides(p.up() && p.r != 12 && p.r != 13);
    case 40:
      if (fnCardCountOf(StockPiles, kStockSlot) + fnWasteCardCount() == 1) return fnRuleDecides(true);
      return fnRuleDecides(p.r == rankOfRedealCount());
    case 41:
      if (topIsEmpty(q)) return fnRuleDecides(p.r == fnStartRankOf(i) && fnSuitsDistinctInGroupOf(i, q.card, -1));
      return fnRuleDecides(p.sameSuit && stepUpWrapping(p, 2));
    case 42:
      if (!p.sameSuit || !p.up()) return fnRuleDecides(false);
      if (p.r != 13) return fnRuleDecides(true);
      return fnRuleDecides(fnPileExists(FoundationPiles, i + 6) && fnCardRank(fnTopCardOf(FoundationPiles, i + 6)) == 13);
    case 43:
      if (p.R <= 0) return fnRuleToCommon();
      return fnRuleDecides(p.sameSuit && p.r == p.R + 2);
    case 44:
      if (q.top < 0) return fnRuleDecides(p.r == 1);
      return fnRuleDecides(p.up() && p.r != 13);
    case 45:
      if (rowCellPart(q, 13, verdict)) return fnRuleDecides(verdict);
      if (q.top < 0) return fnRuleDecides(p.r == 13);
      if (p.r == 13) return fnRuleDecides(false);
      return fnRuleDecides(tableauCount() == 1 || p.down());
    case 46:
    case 49:
    case 51:
      if (topIsEmpty(q)) {
        if (p.r != fnStartRankOf(i)) return fnRuleDecides(false);
        if (q.buildRule == 46) return fnRuleDecides(true);
        if (fnIsPileEmpty(TableauPiles, i)) return fnRuleDecides(false);
        return fnRuleDecides(q.buildRule == 49 || fnCardSuit(fnBottomCardOf(TableauPiles, i)) == fnCardSuit(q.card));
      }
      return fnRuleDecides(p.up() && p.r != 12 && p.r != 13);
    case 47:
    case 50:
    case 52:
      if (topIsEmpty(q)) {
        if (p.r != fnStartRankOf(i)) return fnRuleDecides(false);
        if (q.buildRule == 47 || i < 8) return fnRuleDecides(true);
        if (fnIsPileEmpty(TableauPiles, i - 8)) return fnRuleDecides(false);
        return fnRuleDecides(q.buildRule == 50 || fnCardSuit(fnBottomCardOf(TableauPiles, i - 8)) == fnCardSuit(q.card));
      }
      return fnRuleDecides(p.downOrKingOnAce() && p.r != 12);
    case 48:
      if (rowCellPart(q, 12, verdict)) return fnRuleDecides(verdict);
      if (q.top < 0) return fnRuleDecides(p.r == 12);
      return fnRuleDecides(tableauCount() == 1 && p.R == 12 && p.r != 12);
    case 53:
      if (i != 0 && fnCardCountOf(FoundationPiles, 0) != 13) return fnRuleDecides(false);
      if (topIsEmpty(q)) return fnRuleDecides(p.r == fnStartRankOf(i));
      return fnRuleDecides(p.upOrAceOnKing());
    case 54: {
      if (topIsEmpty(q)) {
        if (fromReserve() || fromTableau()) return fnRuleDecides(false);
        const int rule = fnRuleParam(rpTableauEmptyRule(i));
        return fnRuleDecides(rule == -1 || p.r == rule);
      }
      return fnRuleDecides(p.down() || (p.kingOnAce() && fnRuleParam(rpTableauEndRank(i)) == 1));
    }
    case 55: {
      const int waste = fnWasteCardCount();
      if (waste > 1 || (waste == 1 && from() != kLocWaste)) return fnRuleDecides(false);
      if (topIsEmpty(q)) {
        const int rule = fnRuleParam(rpTableauEmptyRule(i));
        return fnRuleDecides(rule == -1 || p.r == rule);
      }
      return fnRuleDecides(p.up() && p.sameColour);
    }
    case 56: return fnRuleDecides(!topIsEmpty(q) && p.r == p.R && from() - 1 >= i);
    case 57:
      if (fnStockHasCard()) return fnRuleDecides(false);
      return fnRuleDecides(p.upOrDownWrapping());
    case 58:
    case 64:
      if (fnStockHasCard() && from() >= 5 && from() <= 8 && i != from() - 5) return fnRuleDecides(false);
      if (!topIsEmpty(q))
        return fnRuleDecides(p.sameSuit && (fnRuleParam(rpFoundationDirection(i)) == 1 ? p.up() : p.down()));
      if (i == 0 || i == 1) verdict = p.r == 1 || p.r == 13;
      if (i == 2 || i == 3) verdict = p.r == 13;
      return fnRuleDecides(verdict && special.isFoundationPairColourOk(i, q.card));
    case 61:
      if (topIsEmpty(q)) return fnRuleToCommon();
      if (p.sameSuit && p.r == (q.direction == 1 ? p.R + 2 : p.R - 2)) return fnRuleDecides(true);
      if (foundationCount() >= 13) return fnRuleToCommon(false);
      return fnRuleDecides(p.sameSuit && ((p.r == 2 && p.R == 13) || (p.r == 1 && p.R == 12)));
    case 62: return fnRuleDecides(special.canPlaceCourtCard(q.card, q.top, i));
    case 63:
      if (MainGame.m_PassesMade <= 1) {
        if (from() >= 1 && from() <= 4 && i > 3) return fnRuleDecides(false);
        if (from() >= 7 && from() <= 10 && i < 4) return fnRuleDecides(false);
      }
      if (p.R <= 0) return fnRuleToCommon();
      return p.sameSuit ? fnRuleToCommon() : fnRuleDecides(false);
    case 67: return fnRuleDecides(special.isEmptyTableauFromOutside(q.card, i));
    case 68: return fnRuleDecides(!topIsEmpty(q) && p.upOrDownWrapping());
    case 69: return fnRuleDecides(fnIsPileEmpty(TableauPiles, i));
    case 70:
      return fnRuleDecides(fnIsPileEmpty(TableauPiles, i) && fromTableau() &&
                           isGridNeighbourByColumns(i, from() - 1, fnRuleParam(rpJumpGridColumns)));
    case 71: {
      if (!fnIsPileEmpty(TableauPiles, i)) return fnRuleDecides(false);
      int jumped = -1;
      return fnRuleDecides(special.findJumpedCell(from(), i, jumped));
    }
    case 72:
    case 75: return fnRuleDecides(jokerFoundationAccepts(q, p, q.buildRule == 75));
    case 73: return fnRuleDecides(p.r == i + 1);
    case 76: return fnRuleDecides(fnIsPileEmpty(TableauPiles, i) || p.r < p.R);
    case 77:
      if (fnIsPileEmpty(FoundationPiles, i)) return fnRuleDecides(p.r == 1);
      return fnRuleDecides(p.r == foundationCount() / 4 + 1);
    case 78:
      if (fnIsPileEmpty(FoundationPiles, i)) return fnRuleDecides(p.r == 1);
      if (p.R == 13) return fnRuleDecides(p.r == 1);
      return fnRuleDecides(p.sameSuit && p.up());
    case 79: {
      verdict = fnIsPileEmpty(FoundationPiles, i) ? p.r == fnStartRankOf(i) : p.upOrAceOnKing();
      const bool thirteenth = foundationCount() == 12;
      if (fromReserve()) return fnRuleDecides(verdict && thirteenth && fnReserveIndexOf(from()) == i);
      return fnRuleDecides(verdict && !thirteenth);
    }
    case 80:
      if (fromTableau()) return fnRuleDecides(false);
      return fnRuleDecides(fnIsPileEmpty(TableauPiles, i) || (p.sameSuit && p.upOrDownWrapping()));
    case 81:
      if (fromTableau() || fromReserve()) return fnRuleDecides(false);
      return fnRuleDecides(fnIsPileEmpty(ReservePiles, i) || (p.sameSuit && p.upOrDownWrapping()));
    case 82:
      if (fnStockHasCard() || fnWasteHasCard()) return fnRuleDecides(false);
      if (fnIsPileEmpty(FoundationPiles, i))
        return fnSuitsDistinctInGroupOf(i, q.card, -1) ? fnRuleToCommon() : fnRuleDecides(false);
      return p.sameSuit ? fnRuleToCommon() : fnRuleDecides(false);
    case 83: {
      if (!p.downOrKingOnAce()) return fnRuleDecides(false);
      const bool topIsOwnRank = fnCardRank(fnTopCardOf(FoundationPiles, i)) == i + 1;
      return fnRuleDecides(!topIsOwnRank || (i == 6 && foundationCount() != 13));
    }
    case 86:
    case 87: {
      if (q.top == -1) return fnRuleDecides(q.buildRule == 87 || p.r == 1);
      const bool step = q.buildRule == 86 ? p.up() : p.down();
      return fnRuleDecides(step && fnCardSuit(q.card) == nextSuitInCycle(fnCardSuit(q.top)));
    }
    case 91:
      if (p.R <= 0) return fnRuleToCommon();
      return stepOfFoundations(p);
    case 92: return fnRuleDecides(p.r == 1);
    case 93: return misplacedBaseRule(q, p);
    case 94:
      if (fromReserve() && !special.areReservesEmptyAfter(fnReserveIndexOf(from()))) return fnRuleDecides(false);
      if (fnIsPileEmpty(TableauPiles, i)) {
        if (fromTableau()) return fnRuleDecides(false);
        if (from() == kLocWaste) return fnRuleDecides(!fnAnyReserveHoldsCard());
        return fnRuleDecides(true);
      }
      return fnRuleDecides(q.top > 1 && !p.sameColour && p.r == fnCardRank(q.top - 1));
    case 95:
      if (fromReserve() && !special.areReservesEmptyAfter(fnReserveIndexOf(from()))) return fnRuleDecides(false);
      if (fnIsPileEmpty(FoundationPiles, i)) return fnRuleDecides(p.r == 1);
      return fnRuleDecides(q.top != 208 && p.sameSuit && p.r == fnCardRank(q.top + 1));
    case 96:
      if (fnIsPileEmpty(FoundationPiles, i) && !fnSuitsDistinctInGroupOf(i, q.card, i)) return fnRuleDecides(false);
      q.buildRule = 0;
      return fnRuleToCommon();
    case 97: {
      const int h = fnRuleParam(rpFoundationCount) / 2;
      if (i < h) return fnRuleToCommon();
      if (fnIsPileEmpty(FoundationPiles, i)) return fnRuleDecides(p.r == fnStartRankOf(i));
      if (foundationCount() > 11 || fnIsPileEmpty(FoundationPiles, i - h)) return fnRuleDecides(false);
      int sum = fnCardRank(fnBottomCardOf(FoundationPiles, i - h)) + p.R;
      if (sum > 13) sum -= 13;
      return fnRuleDecides(p.r == sum);
    }
    case 98:
      if (fnIsPileEmpty(FoundationPiles, i)) return fnRuleDecides(p.r == fnStartRankOf(i));
      if (p.R == 1) return fnRuleDecides(p.sameSuit && (p.r == 7 || p.r == 2));
      return fnRuleDecides(p.sameSuit && p.up());
    case 99:
      if (from() < 1 || from() > 8) return fnRuleDecides(false);
      verdict = fnIsPileEmpty(FoundationPiles, i) ? p.r == 1 : p.sameSuit && p.up();
      return fnRuleDecides(verdict && fnCheckRowsOf8());
    default: return fnRuleToCommon();
  }
}
