// Build rules 100 to 212.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/board_queries.h"
#include "engine/rules/build_rules.h"
#include "engine/rules/foundation_rules.h"
#include "engine/board/main_game.h"
#include "engine/rules/pick_up.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/ports/special_hooks.h"

namespace {

bool topIsEmpty(const TPlaceQuery& q) { return q.top <= 0; }
bool tableauEmpty(int index) { return fnIsPileEmpty(TableauPiles, index); }
bool foundationEmpty(int index) { return fnIsPileEmpty(FoundationPiles, index); }
int foundationCards(int index) { return fnCardCountOf(FoundationPiles, index); }

bool tableauRangeEmpty(int first, int last) {
  for (int index = first; index <= last; ++index)
    if (!tableauEmpty(index)) return false;
  return true;
}

bool anyTableauEmpty(int first, int last) {
  for (int index = first; index <= last; ++index)
    if (tableauEmpty(index)) return true;
  return false;
}

bool inRange(int value, int first, int last) { return value >= first && value <= last; }

// Rows of `width` piles, four rows: a pile takes cards from the next row's
// piles, the last row only the waste's card.
bool comesFromNextRow(TPileLocation where, int i, int width) {
  const int row = i / width;
  if (row < 3) return fnIsTableauLocation(where) && (where - 1) / width == row + 1;
  if (row == 3) return where == kLocWaste;
  return false;
}

// Code 102: the direction the foundations have taken; 0 not yet, 1 up, -1 down.
int directionOfFoundations() {
  int direction = 0;
  for (int j = 0; j < fnFoundationsInUse(); ++j) {
    const TPileString& pile = fnPileAt(FoundationPiles, j);
    if (fnPilePositionCount(pile) < 2) continue;
    const int bottom = fnCardRank(fnPileCodeAt(pile, 0));
    const int second = fnCardRank(fnPileCodeAt(pile, 3));
    if (bottom == 13 && second == 1) direction = 1;
    else if (bottom == 1 && second == 13) direction = -1;
    else direction = second > bottom ? 1 : -1;
  }
  return direction;
}

// Code 139: a pile's direction from its first two cards; 0 for a single card.
int directionOfPile(const TPileString& pile) {
  if (fnPilePositionCount(pile) < 2) return 0;
  const int first = fnCardRank(fnPileCodeAt(pile, 0));
  const int second = fnCardRank(fnPileCodeAt(pile, 3));
  if (first == 13 && second == 1) return 1;
  if (first == 1 && second == 13) return -1;
  return first < second ? 1 : -1;
}

// Codes 155 and 162: the rank that the length of a pile prescribes.
int prescribedRank(const std::array<int, 13>& order, int length) {
  return length >= 1 && length <= 12 ? order[static_cast<size_t>(length)] : 0;
}

// Code 155: the bottom cards of piles first..first+3 as a row of codes.
std::string bottomRow(int first) {
  std::string row;
  for (int index = first; index < first + 4; ++index)
    if (!tableauEmpty(index)) row += fnCardCodeText(fnBottomCardOf(TableauPiles, index));
  return row;
}

// Code 188: the step of pile i.
int stepOfPile(int i) {
  switch (i) {
    case 0:
    case 6:
    case 12: return 1;
    case 1:
    case 2:
    case 7:
    case 8:
    case 13:
    case 14: return 2;
    case 3:
    case 4:
    case 5:
    case 9:
    case 10:
    case 11:
    case 15:
    case 16:
    case 17: return 3;
    default: return 0;
  }
}

// Code 205: a card of the middle row is free while its column is open.
bool middleRowCardFree(TPileLocation where) {
  if (!inRange(where, 5, 8)) return true;
  return tableauEmpty(where - 1 - 4) && tableauEmpty(where - 1 + 4);
}

// Code 109: a tableau card is free while a neighbouring row is open.
bool rowsOfEightCardFree(TPileLocation where) {
  if (!fnIsTableauLocation(where)) return true;
  const int j = where - 1;
  if (j <= 7) return fnIsPileEmpty(ReservePiles, j) || tableauEmpty(j + 8);
  if (j <= 31) return tableauEmpty(j - 8) || tableauEmpty(j + 8);
  return true;
}

// Code 117: which tableau piles are free.
bool pyramidCardFree(int j) {
  switch (j) {
    case 5: return true;
    case 0:
    case 6: return tableauRangeEmpty(3, 5);
    case 1:
    case 3:
    case 7: return tableauRangeEmpty(4, 5);
    case 2:
    case 4:
    case 8: return tableauEmpty(5);
    default: return false;
  }
}

bool isBuiltInGame() { return fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), 0) < kFirstCustomCode; }

TRuleOutcome builtInGameRule(TPlaceQuery& q) {
  if (isBuiltInGame()) {
    q.buildRule = 0;
    q.direction = 1;
  }
  return fnRuleToCommon();
}

// Code 128: the eight foundations around the Ace (3) and Jack (4) piles.
bool twoSuitFoundations(const TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  const int suit = fnCardSuit(q.card);
  const auto bottomSuit = [](int j) {
    return foundationEmpty(j) ? -1 : fnCardSuit(fnBottomCardOf(FoundationPiles, j));
  };
  bool verdict = false;
  if (i == 3 || i == 4) {
    const int other = i == 3 ? 4 : 3;
    if (foundationEmpty(i)) verdict = p.r == (i == 3 ? 1 : 11) && (foundationEmpty(other) || bottomSuit(other) == suit);
    else verdict = p.sameSuit && (i == 3 ? p.upOrAceOnKing() : p.downOrKingOnAce());
    for (int j = 0; j <= 7 && verdict; ++j)
      if (j != 3 && j != 4 && bottomSuit(j) == suit) verdict = false;
    return verdict;
  }
  if (bottomSuit(3) == suit || (foundationEmpty(3) && bottomSuit(4) == suit)) return false;
  verdict = foundationEmpty(i) ? p.r == fnStartRankOf(i) : p.sameSuit && p.downOrKingOnAce();
  if (verdict && foundationEmpty(3) && foundationEmpty(4)) verdict = fnFoundationSuitCountOk(q.card, 3);
  return verdict;
}

// Code 169: the outer and inner groups of twelve cells.
bool outerInnerRule(const TPlaceQuery& q, const TRankPair& p) {
  TSpecialGameHooks& special = fnSpecialGames();
  const TPileLocation where = q.location();
  if (fnIsReserveLocation(where)) return false;
  const bool countsAsWaste = where == kLocWaste || (!fnStockHasCard() && !fnWasteHasCard());
  const bool targetOuter = special.isOuterPileGroup(q.pileIndex);
  const bool red = fnIsRedCard(q.card);
  const bool fromTableau = fnIsTableauLocation(where);
  const bool sourceOuter = fromTableau && special.isOuterPileGroup(where - 1);
  const bool empty = topIsEmpty(q);
  if (empty || p.sameColour) {
    if (red) return (empty || p.down()) && targetOuter && (countsAsWaste || sourceOuter);
    return (empty || p.up()) && !targetOuter && (countsAsWaste || (fromTableau && !sourceOuter));
  }
  if (countsAsWaste || !fromTableau || sourceOuter == targetOuter) return false;
  return red ? targetOuter : !targetOuter;
}

// Code 183: a knight's move on the 5 x 5 board of cells 1 to 25.
bool knightMove(int fromCell, int toCell) {
  if (fromCell < 1 || fromCell > 25 || toCell < 1 || toCell > 25) return false;
  const int difference = toCell > fromCell ? toCell - fromCell : fromCell - toCell;
  const int rows = (toCell - 1) / 5 - (fromCell - 1) / 5;
  const int rowsApart = rows < 0 ? -rows : rows;
  if (rowsApart == 2) return difference == 9 || difference == 11;
  if (rowsApart == 1) return difference == 3 || difference == 7;
  return false;
}

TRuleOutcome downAlternatingFromNextRowOf8(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!comesFromNextRow(q.location(), i, 8)) return fnRuleDecides(false);
  if (tableauEmpty(i)) return fnRuleDecides(true);
  return fnRuleDecides(p.down() && !p.sameColour && fnCheckRowsOf8());
}

TRuleOutcome outwardInRowsOfTen(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!fnIsOutwardSideEmpty(q.card)) return fnRuleDecides(false);
  const int position = i % 10;
  const int rowStart = i - position;
  if (tableauEmpty(i)) {
    if (position == 4) return fnRuleDecides(tableauRangeEmpty(rowStart, i));
    if (position == 5) return fnRuleDecides(tableauRangeEmpty(i, rowStart + 9));
    return fnRuleDecides(false);
  }
  const bool open = position <= 4 ? tableauRangeEmpty(rowStart, i - 1) : tableauRangeEmpty(i + 1, rowStart + 9);
  return fnRuleDecides(open && p.sameSuit && p.upOrDownWrapping());
}

TRuleOutcome outwardFollowingFoundations(TPlaceQuery& q, const TRankPair& p) {
  if (!fnIsOutwardSideEmpty(q.card) || !p.sameSuit) return fnRuleDecides(false);
  const int direction = directionOfFoundations();
  return fnRuleDecides((direction >= 0 && p.upOrAceOnKing()) || (direction <= 0 && p.downOrKingOnAce()));
}

TRuleOutcome upInSuitNotOnPileRank(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if ((i == 0 && p.R == 12) || (i >= 1 && i <= 11 && p.R == i)) return fnRuleDecides(false);
  return fnRuleDecides(p.sameSuit && p.upOrAceOnKing());
}

TRuleOutcome downInSuitOntoCards(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(!tableauEmpty(q.pileIndex) && p.sameSuit && p.downOrKingOnAce());
}

TRuleOutcome startRankThenUpByTwoInSuit(TPlaceQuery& q, const TRankPair& p) {
  if (topIsEmpty(q)) return fnRuleDecides(p.r == fnStartRankOf(q.pileIndex));
  return fnRuleDecides(p.sameSuit && p.r == p.R + 2);
}

TRuleOutcome wrappingInSuitOnceStockEmpty(TPlaceQuery& q, const TRankPair& p) {
  if (fnStockHasCard()) return fnRuleDecides(false);
  return fnRuleDecides(topIsEmpty(q) || (p.sameSuit && p.upOrDownWrapping()));
}

TRuleOutcome upInSuitFreeInRowsOf8(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(p.sameSuit && p.up() && rowsOfEightCardFree(q.location()));
}

TRuleOutcome upInSuitFromOwnPile(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!q.fromTableau()) return fnRuleDecides(false);
  if (p.r != 1 && q.location() != i + 1) return fnRuleDecides(false);
  if (foundationEmpty(i)) {
    for (int j = 0; j < i; ++j)
      if (foundationEmpty(j)) return fnRuleDecides(false);
    return fnRuleDecides(p.r == 1);
  }
  return fnRuleDecides(p.sameSuit && (foundationCards(i) == 1 ? p.r == 7 : p.up()));
}

TRuleOutcome foundationDirectionNotFromPiles9To16(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (inRange(q.location(), 9, 16)) return fnRuleDecides(false);
  if (foundationEmpty(i)) return fnRuleDecides(p.r == fnStartRankOf(i) && fnSuitsDistinctInGroupOf(i, q.card, i));
  return fnRuleDecides(p.sameSuit && (fnRuleParam(rpFoundationDirection(i)) == 1 ? p.up() : p.down()));
}

TRuleOutcome upOrDownInSuitAwayFromPiles9To16(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (inRange(q.location(), 9, 16) || inRange(i, 8, 15)) return fnRuleDecides(false);
  return fnRuleDecides(tableauEmpty(i) || (p.sameSuit && p.upOrDown()));
}

TRuleOutcome nextToLastPlaced(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(fnSpecialGames().isNextToLastPlaced(q.pileIndex));
}

TRuleOutcome gapRowsToFoundations(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  bool verdict = false;
  const bool lowGap = anyTableauEmpty(0, 12);
  const bool highGap = anyTableauEmpty(13, 21);
  if (inRange(q.location(), 1, 13)) {
    verdict = true;
  } else if (inRange(q.location(), 14, 22)) {
    verdict = lowGap || foundationEmpty(i);
  } else if (q.fromWaste()) {
    verdict = foundationEmpty(i) || (lowGap && highGap);
  }
  if (!verdict) return fnRuleDecides(false);
  if (foundationEmpty(i)) return fnRuleDecides(p.r == fnStartRankOf(0));
  return fnRuleDecides(p.sameSuit && p.upOrAceOnKing());
}

TRuleOutcome gapRowsToTableau(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (i <= 12) {
    if (inRange(q.location(), 14, 22)) return fnRuleDecides(tableauEmpty(i));
    if (q.fromWaste()) return fnRuleDecides(tableauEmpty(i) && anyTableauEmpty(13, 21));
    return fnRuleDecides(false);
  }
  if (!inRange(q.location(), 14, 22) && !q.fromWaste()) return fnRuleDecides(false);
  return fnRuleDecides(tableauEmpty(i) || (!p.sameColour && p.downOrKingOnAce()));
}

TRuleOutcome gridNeighbourOf3Wrapping(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!q.fromTableau() || !fnIsGridNeighbour(i, q.location() - 1, 3)) return fnRuleDecides(false);
  return fnRuleDecides(tableauEmpty(i) || p.upOrDownWrapping());
}

TRuleOutcome freePyramidCardUp(TPlaceQuery& q, const TRankPair& p) {
  if (!inRange(q.location(), 1, 9) || !pyramidCardFree(q.location() - 1)) return fnRuleDecides(false);
  if (foundationEmpty(q.pileIndex)) return fnRuleDecides(p.r == 1);
  return fnRuleDecides(p.upOrAceOnKing());
}

TRuleOutcome foundationsInTurnUp(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (i != 0 && foundationCards(i - 1) != 13) return fnRuleDecides(false);
  if (topIsEmpty(q)) return fnRuleDecides(p.r == q.baseRank);
  return fnRuleDecides(p.upOrAceOnKing());
}

TRuleOutcome kingUnderPartnerSuit(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (i < 8 || !foundationEmpty(i) || foundationEmpty(i - 8)) return fnRuleDecides(false);
  return fnRuleDecides(p.r == 13 && fnCardSuit(fnBottomCardOf(FoundationPiles, i - 8)) == fnCardSuit(q.card));
}

TRuleOutcome jackThenDownInSuit(TPlaceQuery& q, const TRankPair& p) {
  if (topIsEmpty(q)) return fnRuleDecides(p.r == 11);
  return fnRuleDecides(p.sameSuit && p.down());
}

TRuleOutcome besideRowNeighbourAfterStart(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(fnSpecialGames().canPlaceByRowNeighbour(q.card, q.pileIndex, false));
}

TRuleOutcome baseRankAlternatingFromFirstSuit(TPlaceQuery& q, const TRankPair& p) {
  if (p.r != q.baseRank) return fnRuleDecides(false);
  if (foundationEmpty(q.pileIndex)) return fnRuleDecides(fnCardSuit(q.card) == MainGame.m_PileDirs1);
  return fnRuleDecides(!p.sameColour);
}

TRuleOutcome reservedRankOnFifthFoundation(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  const int reserved = fnRuleParam(rpFoundationStartRule(4));
  if ((i == 4) != (p.r == reserved)) return fnRuleDecides(false);
  if (foundationEmpty(i)) {
    const bool distinct =
        i <= 3 ? fnFoundationSuitsDistinct(0, 1, 2, 3, q.card, i) : fnFoundationSuitsDistinct(5, 6, 7, 8, q.card, i);
    return fnRuleDecides(p.r == fnStartRankOf(i) && distinct);
  }
  const bool upward = fnRuleParam(rpFoundationDirection(i)) == 1;
  return fnRuleDecides(p.sameSuit && (upward ? p.upOrAceOnKing() : p.downOrKingOnAce()));
}

TRuleOutcome suitStartedAtMostTwice(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (foundationEmpty(i)) return fnSuitStartedLessThanTwice(q.card) ? fnRuleToCommon() : fnRuleDecides(false);
  if (foundationCards(i) >= 13 || !p.sameSuit) return fnRuleDecides(false);
  return fnRuleToCommon(p.upOrAceOnKing());
}

TRuleOutcome sameRankOrEmpty(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(tableauEmpty(q.pileIndex) || p.r == p.R);
}

TRuleOutcome twoRoundsUpDistinctSuits(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (foundationEmpty(i))
    return fnRuleDecides(p.r == fnStartRankOf(i) &&
                         (q.buildRule == 178 || fnFoundationSuitsDistinct(0, 1, 2, 3, q.card, i)));
  if (foundationCards(i) > 26) return fnRuleDecides(false);
  return fnRuleDecides(p.upOrAceOnKing() && (q.buildRule == 178 || p.sameSuit));
}

TRuleOutcome twoSuitsPerFoundation(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(twoSuitFoundations(q, p));
}

TRuleOutcome wrappingInSuitOntoCardsOnceStockEmpty(TPlaceQuery& q, const TRankPair& p) {
  if (fnStockHasCard() || tableauEmpty(q.pileIndex)) return fnRuleDecides(false);
  return fnRuleDecides(p.sameSuit && p.upOrDownWrapping());
}

TRuleOutcome firstFourFromOutsideOnly(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (i <= 3) return fnRuleDecides(!q.fromTableau() && tableauEmpty(i));
  if (inRange(q.location(), 1, 4)) return fnRuleDecides(false);
  if (q.fromReserve() && !anyTableauEmpty(4, 8)) return fnRuleDecides(false);
  return fnRuleDecides(tableauEmpty(i) || (p.sameSuit && p.upOrDown()));
}

TRuleOutcome unblockedPilesInFoundationDirection(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  const TPileLocation where = q.location();
  if ((where == 1 && (!tableauEmpty(2) || !tableauEmpty(6))) || (where == 2 && !tableauEmpty(5)) ||
      (where == 3 && !tableauEmpty(6)) || (where == 4 && !tableauEmpty(7)))
    return fnRuleDecides(false);
  if (foundationEmpty(i)) return fnRuleDecides(p.r == fnStartRankOf(i) && fnSuitsDistinctInGroupOf(i, q.card, i));
  return fnRuleDecides(p.sameSuit && (fnRuleParam(rpFoundationDirection(i)) == 1 ? p.up() : p.down()));
}

TRuleOutcome acesInTurnThenUp(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (foundationEmpty(i)) return fnRuleDecides(p.r == 1 && (i == 0 || foundationCards(i - 1) == 13));
  return fnRuleDecides(p.up());
}

TRuleOutcome downByTwoWrapping(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(tableauEmpty(q.pileIndex) || p.r == p.R - 2 || (p.R == 1 && p.r == 12) ||
                       (p.R == 2 && p.r == 13));
}

TRuleOutcome firstPileDownOthersUp(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (tableauEmpty(i)) return fnRuleDecides(q.fromWaste());
  if (fnIsFoundationLocation(q.location())) return fnRuleDecides(false);
  if (i == 0) return fnRuleDecides(p.down() && !inRange(q.location(), 2, 4));
  return fnRuleDecides(p.up() && q.location() != 1);
}

TRuleOutcome firstFoundationLeadsOtherSuits(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (i == 0) {
    if (!foundationEmpty(0)) return fnRuleDecides(p.sameSuit && p.up());
    const bool early = foundationCards(1) <= 1 && foundationCards(2) <= 1 && foundationCards(3) <= 1;
    return fnRuleDecides(p.r == 1 && (!early || fnFoundationSuitsDistinct(0, 1, 2, 3, q.card, i)));
  }
  if (!foundationEmpty(0) && fnCardSuit(fnBottomCardOf(FoundationPiles, 0)) == fnCardSuit(q.card))
    return fnRuleDecides(false);
  return fnRuleDecides(foundationEmpty(i) ? p.r == 13 : p.down());
}

TRuleOutcome pilesOpenWithCompleteFoundations(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (i >= 4 && tableauEmpty(i)) {
    int complete = 0;
    for (int j = 0; j < fnFoundationsInUse(); ++j) complete += foundationCards(j) == 13 ? 1 : 0;
    if (complete < i - 3) return fnRuleDecides(false);
  }
  q.buildRule = 3;
  return fnRuleToCommon();
}

TRuleOutcome shortPilesFromOutside(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (q.fromTableau() || fnCardCountOf(TableauPiles, i) >= 5) return fnRuleDecides(false);
  return fnRuleDecides(tableauEmpty(i) || p.upOrDown());
}

TRuleOutcome openGridLineToFoundations(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  const TPileLocation where = q.location();
  if (!fnIsTableauLocation(where) || (where >= 15 && !fnSpecialGames().isGridLineOpen(where - 15)))
    return fnRuleDecides(false);
  if (foundationEmpty(i)) return fnRuleDecides(p.r == 1 && fnFoundationSuitsDistinct(0, 1, 2, 3, q.card, i));
  if (!p.sameSuit) return fnRuleDecides(false);
  const int n = foundationCards(i);
  return fnRuleDecides(n < 13 ? p.up() : n == 13 ? p.r == 13 : p.down());
}

TRuleOutcome gridLineInPileDirection(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  TSpecialGameHooks& special = fnSpecialGames();
  const TPileLocation where = q.location();
  if (!fnIsTableauLocation(where) || i > 13) return fnRuleDecides(false);
  if (tableauEmpty(i)) return fnRuleDecides(where >= 15 && special.isInGridLine(i, where - 15));
  if (where >= 15 && !special.isGridLineOpen(where - 15)) return fnRuleDecides(false);
  const int direction = directionOfPile(fnPileAt(TableauPiles, i));
  return fnRuleDecides(p.sameSuit && ((direction >= 0 && p.up()) || (direction <= 0 && p.down())));
}

TRuleOutcome acesAlternatingColoursThenUp(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (foundationEmpty(i)) {
    if (p.r != 1) return fnRuleDecides(false);
    int firstEmpty = 0;
    while (firstEmpty < kFoundationCount && !foundationEmpty(firstEmpty)) ++firstEmpty;
    if (firstEmpty == 0) return fnRuleDecides(true);
    return fnRuleDecides(fnIsRedCard(fnBottomCardOf(FoundationPiles, firstEmpty - 1)) != fnIsRedCard(q.card));
  }
  return fnRuleDecides(foundationCards(i) < 10 && p.sameSuit && p.up());
}

TRuleOutcome kingsOnFourthPileOnly(TPlaceQuery& q, const TRankPair& p) {
  if (q.fromTableau()) return fnRuleDecides(false);
  return fnRuleDecides(q.pileIndex == 3 ? p.r == 13 : p.r != 13);
}

TRuleOutcome fromOwnPileUpInSuit(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (q.location() != i + 1 && !tableauEmpty(i)) return fnRuleDecides(false);
  return fnRuleDecides(foundationEmpty(i) ? p.r == 1 : p.sameSuit && p.up());
}

TRuleOutcome firstReservesWaitForThird(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if ((q.location() == -21 || q.location() == -22) && !fnIsPileEmpty(ReservePiles, 2)) return fnRuleDecides(false);
  if (q.buildRule == 143) return fnRuleDecides(tableauEmpty(i) ? !q.fromReserve() : p.sameSuit && p.down());
  return fnRuleDecides(foundationEmpty(i) ? p.r == 1 : p.sameSuit && p.up());
}

TRuleOutcome onlyAcesAnyTop(TPlaceQuery& q, const TRankPair& p) { return fnRuleDecides(p.r == 1); }

TRuleOutcome twoOfDistinctRowSuit(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(p.r == 2 && fnRowSuitsDistinct(fnPileAt(TableauPiles, 1), q.card));
}

TRuleOutcome alternateInPileDirection(TPlaceQuery& q, const TRankPair& p) {
  if (q.top < 0) return fnRuleDecides(true);
  return fnRuleDecides(!p.sameColour && (fnSpecialGames().pileDirection(q.pileIndex - 2) == 2 ? p.up() : p.down()));
}

TRuleOutcome uncoveredRowPilesDownInSuit(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  TSpecialGameHooks& special = fnSpecialGames();
  bool verdict = false;
  const TPileLocation where = q.location();
  if (!special.isRowPileUncovered(q.card)) return fnRuleDecides(false);
  if (inRange(where, 1, 12) || (inRange(where, 13, 24) && i >= 12) || (inRange(where, 25, 36) && i >= 24))
    return fnRuleDecides(false);
  if (q.top >= 0) {
    verdict = special.isPileBelow(q.card, q.top) || special.isRowPileUncovered(q.top);
    return fnRuleDecides(verdict && p.down() && p.sameSuit);
  }
  verdict = special.isRowPileUncovered(-(i + 1));
  if (i >= 12) verdict = verdict && !tableauEmpty(i - 12);
  if (i >= 24) verdict = verdict && !tableauEmpty(i - 24);
  return fnRuleDecides(verdict);
}

TRuleOutcome uncoveredRowPilesUpInSuit(TPlaceQuery& q, const TRankPair& p) {
  if (!fnSpecialGames().isRowPileUncovered(q.card)) return fnRuleDecides(false);
  if (q.top < 0) return fnRuleDecides(p.r == 1);
  return fnRuleDecides(p.sameSuit && p.up());
}

TRuleOutcome reserveWasteOrFirstRowDownInSuit(TPlaceQuery& q, const TRankPair& p) {
  if (q.pileIndex <= 4) return fnRuleDecides(false);
  const bool reserveOrWaste = q.fromReserve() || q.fromWaste();
  if (!reserveOrWaste && !inRange(q.location(), 1, 13)) return fnRuleDecides(false);
  if (q.top == -1) return fnRuleDecides(reserveOrWaste);
  return fnRuleDecides(p.sameSuit && p.down());
}

TRuleOutcome builtInGameNotFromDiscard(TPlaceQuery& q, const TRankPair& p) {
  if (q.location() == kLocDiscard && fnGetStateFlag(sfGameInProgress)) return fnRuleDecides(false);
  return builtInGameRule(q);
}

TRuleOutcome rankOrderFromBase(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  const int base = fnRuleParam(rpTableauEmptyRule(i));
  if (q.top < 0) return fnRuleDecides(p.r == base && fnRowSuitsDistinct(bottomRow(i <= 3 ? 0 : 4), q.card));
  static constexpr std::array<int, 13> kFromAce{1, 13, 2, 12, 3, 11, 4, 10, 5, 9, 6, 8, 7};
  static constexpr std::array<int, 13> kFromKing{13, 1, 12, 2, 11, 3, 10, 4, 9, 5, 8, 6, 7};
  if (base != 1 && base != 13) return fnRuleDecides(false);
  const int wanted = prescribedRank(base == 1 ? kFromAce : kFromKing, fnCardCountOf(TableauPiles, i));
  return fnRuleDecides(p.sameSuit && p.r == wanted);
}

TRuleOutcome partnerFoundationsShareSuit(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  const int partner = i <= 7 ? (i ^ 1) : 0;
  const int suit = fnCardSuit(q.card);
  if (!foundationEmpty(partner) && fnCardSuit(fnBottomCardOf(FoundationPiles, partner)) != suit)
    return fnRuleDecides(false);
  if (foundationEmpty(i)) {
    for (int j = 0; j < fnFoundationsInUse(); ++j)
      if (j != partner && j != i && !foundationEmpty(j) && fnCardSuit(fnBottomCardOf(FoundationPiles, j)) == suit)
        return fnRuleDecides(false);
  }
  return builtInGameRule(q);
}

TRuleOutcome onlyFromReserves(TPlaceQuery& q, const TRankPair& p) { return fnRuleDecides(q.fromReserve()); }

TRuleOutcome emptyFromNextRowOf8(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!tableauEmpty(i)) return fnRuleDecides(false);
  if (q.fromReserve()) return fnRuleDecides(fnCheckRowsOf8());
  return fnRuleDecides(comesFromNextRow(q.location(), i, 8));
}

TRuleOutcome freeBlockSideUpInSuit(TPlaceQuery& q, const TRankPair& p) {
  TSpecialGameHooks& special = fnSpecialGames();
  bool verdict = foundationEmpty(q.pileIndex) ? p.r == 1 : p.sameSuit && p.up();
  if (!verdict || q.fromWaste()) return fnRuleDecides(verdict);
  return fnRuleDecides(q.buildRule == 159 ? special.isBlockFreeLeft(q.location())
                                          : special.isBlockFreeRight(q.location()));
}

TRuleOutcome leftBlockFreeDownInSuit(TPlaceQuery& q, const TRankPair& p) {
  if (q.fromTableau() && !fnSpecialGames().isBlockFreeLeft(q.location())) return fnRuleDecides(false);
  if (tableauEmpty(q.pileIndex)) return fnRuleDecides(p.r == 13 || q.fromWaste());
  return fnRuleDecides(p.sameSuit && p.down());
}

TRuleOutcome prescribedRankOrder(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (q.top < 0) return fnRuleDecides(p.r == fnStartRankOf(i));
  static constexpr std::array<int, 13> kAfterBase{0, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6, 12};
  return fnRuleDecides(p.sameSuit && p.r == prescribedRank(kAfterBase, foundationCards(i)));
}

TRuleOutcome emptyWhileStockBarsTableau(TPlaceQuery& q, const TRankPair& p) {
  if ((fnStockHasCard() || fnWasteHasCard()) && q.fromTableau()) return fnRuleDecides(false);
  return fnRuleDecides(tableauEmpty(q.pileIndex));
}

TRuleOutcome foundationsInTurnAceUp(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (i != 0 && foundationCards(i - 1) != 13) return fnRuleDecides(false);
  return fnRuleDecides(foundationEmpty(i) ? p.r == 1 : p.up());
}

TRuleOutcome pilesInTurnDown(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (i != 0 && foundationCards(i - 1) != 13) return fnRuleDecides(false);
  return fnRuleDecides(tableauEmpty(i) || (!topIsEmpty(q) && p.down()));
}

TRuleOutcome upFromPiles16To20OrWaste(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(p.upOrAceOnKing() && (inRange(q.location(), 16, 20) || q.fromWaste()));
}

TRuleOutcome gridNeighbourOf5Wrapping(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!q.fromTableau() || !fnSpecialGames().isGridNeighbour5(q.location() - 1, i)) return fnRuleDecides(false);
  if (tableauEmpty(i)) return fnRuleDecides((q.location() - 1) / 5 == i / 5);
  return fnRuleDecides(p.upOrDownWrapping());
}

TRuleOutcome sourcePilesOfFoundationGroup(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  const TPileLocation where = q.location();
  bool source = q.fromWaste() || q.fromReserve();
  if (i <= 3) source = source || inRange(where, 1, 3) || inRange(where, 10, 12);
  if (inRange(i, 4, 7)) source = source || inRange(where, 4, 9);
  if (!source) return fnRuleDecides(false);
  return fnRuleDecides(p.sameSuit && (i <= 3 ? p.up() : p.down()));
}

TRuleOutcome outerAndInnerGroups(TPlaceQuery& q, const TRankPair& p) { return fnRuleDecides(outerInnerRule(q, p)); }

TRuleOutcome neighbourCellOf12Wrapping(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (tableauEmpty(i)) return fnRuleDecides(q.fromWaste());
  if (!p.upOrDownWrapping()) return fnRuleDecides(false);
  if (q.fromWaste()) return fnRuleDecides(true);
  const TPileLocation where = q.location();
  return fnRuleDecides(fnSpecialGames().isNeighbourCell12(fnIsFoundationLocation(where) ? where : where - 1, i));
}

TRuleOutcome fromChosenPilesUp(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  const TPileLocation where = q.location();
  const bool source = q.fromWaste() || inRange(where, 2, 4) || where == 6 || where == 7 || inRange(where, 9, 11);
  if (!source) return fnRuleDecides(false);
  return fnRuleDecides(foundationEmpty(i) ? p.r == fnStartRankOf(i) : p.upOrAceOnKing());
}

TRuleOutcome baseRankOfOneColour(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!tableauEmpty(i) || p.r != fnRuleParam(rpTableauEmptyRule(i))) return fnRuleDecides(false);
  for (int j = 0; j < fnTableauPilesInUse(); ++j)
    if (!tableauEmpty(j) && fnIsRedCard(fnBottomCardOf(TableauPiles, j)) != fnIsRedCard(q.card))
      return fnRuleDecides(false);
  return fnRuleDecides(true);
}

TRuleOutcome fourOfEachRankFollowingFirst(TPlaceQuery& q, const TRankPair& p) {
  if (foundationEmpty(0)) return fnRuleDecides(false);
  const int T = fnCardRank(fnTopCardOf(FoundationPiles, 0));
  const int n = foundationCards(0);
  return fnRuleDecides(p.r == (n % 4 == 0 ? fnNextRank(T) : T));
}

TRuleOutcome rightBlockFreeDown(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  TSpecialGameHooks& special = fnSpecialGames();
  if (q.fromTableau() && !special.isBlockFreeRight(q.location())) return fnRuleDecides(false);
  if (!special.isBlockFreeRight(i + 1)) return fnRuleDecides(false);
  if (tableauEmpty(i)) return fnRuleDecides(p.r == 13 && fnRuleParam(rpTableauEmptyRule(i)) == 13);
  return fnRuleDecides(p.down());
}

TRuleOutcome upOrDownByStartRank(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (foundationEmpty(i)) return fnRuleDecides(p.r == fnStartRankOf(i));
  return fnRuleDecides(fnStartRankOf(i) == 13 ? p.down() : p.up());
}

TRuleOutcome fromTableauOnlyOntoEmptyNoReserves(TPlaceQuery& q, const TRankPair& p) {
  if (q.fromTableau() && !tableauEmpty(q.pileIndex)) return fnRuleDecides(false);
  return fnRuleDecides(!inRange(q.location(), -36, -21));
}

TRuleOutcome singleCardsDownWrapping(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (q.fromTableau() && fnTableauPileFanType(i) == 2 && fnRunLength(q.card) != 1) return fnRuleDecides(false);
  return fnRuleDecides(tableauEmpty(i) || p.downOrKingOnAce());
}

TRuleOutcome downFromTableauAnyFromOutside(TPlaceQuery& q, const TRankPair& p) {
  if (tableauEmpty(q.pileIndex) || !q.fromTableau()) return fnRuleDecides(true);
  return fnRuleDecides(p.down());
}

TRuleOutcome gridColumnOfFoundationSuit(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (i + 8 >= kFoundationCount || foundationEmpty(i + 8)) return fnRuleDecides(false);
  return fnRuleDecides(fnCardSuit(fnTopCardOf(FoundationPiles, i + 8)) == fnCardSuit(q.card) &&
                       fnSpecialGames().locateGridCard(q.card) == i + 1);
}

TRuleOutcome jackByKnightMove(TPlaceQuery& q, const TRankPair& p) {
  if (p.r != 11 || !knightMove(q.location(), q.pileIndex + 1)) return fnRuleDecides(false);
  return fnRuleDecides(topIsEmpty(q) || !p.sameColour);
}

TRuleOutcome rowRankAndSuit(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  static constexpr std::array<int, 4> kSuitOfRow{0, 2, 1, 3};
  if (i < 0 || i >= kTableauCount || fnCardCountOf(TableauPiles, i) > 1) return fnRuleDecides(false);
  return fnRuleDecides(p.r == i % 10 + 1 && fnCardSuit(q.card) == kSuitOfRow[static_cast<size_t>(i / 10)]);
}

TRuleOutcome doubleRankOfBase(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!tableauEmpty(i)) return fnRuleDecides(false);
  const int base = i <= 12 ? fnBottomCardOf(FoundationPiles, i) : fnBottomCardOf(TableauPiles, i - 13);
  if (base <= 0) return fnRuleDecides(false);
  int wanted = 2 * fnCardRank(base);
  if (wanted > 13) wanted -= 13;
  return fnRuleDecides(p.r == wanted);
}

TRuleOutcome coloursBalancedUpOrDown(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (i > 7) return fnRuleDecides(false);
  if (foundationEmpty(i)) {
    const int g = i <= 3 ? 0 : 4;
    return fnRuleDecides(p.r == (i <= 3 ? 1 : 13) && fnFoundationColoursBalanced(g, g + 1, g + 2, g + 3, q.card));
  }
  return fnRuleDecides(p.sameColour && (i <= 3 ? p.up() : p.down()));
}

TRuleOutcome diamondJumpOntoEmpty(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!tableauEmpty(i)) return fnRuleDecides(false);
  int jumped = -1;
  return fnRuleDecides(fnSpecialGames().findJumpedCellDiamond(q.location(), i, jumped));
}

TRuleOutcome alternateByPileStep(TPlaceQuery& q, const TRankPair& p) {
  if (q.top < 1) return fnRuleDecides(false);
  return fnRuleDecides(!p.sameColour && p.r == (p.R - 1 + stepOfPile(q.pileIndex)) % 13 + 1);
}

TRuleOutcome upToSevenDownToEight(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (i <= 3) return fnRuleDecides(foundationEmpty(i) ? p.r == 1 : p.R != 7 && p.sameSuit && p.up());
  if (i <= 7) return fnRuleDecides(foundationEmpty(i) ? p.r == 13 : p.R != 8 && p.sameSuit && p.down());
  return fnRuleDecides(false);
}

TRuleOutcome pairedPilesWhileStockHolds(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (i > 7) return fnRuleDecides(false);
  static constexpr std::array<int, 8> kPairedPile{1, 2, 3, 4, 7, 8, 9, 10};
  if (foundationEmpty(i)) return fnRuleDecides(p.r == (i <= 3 ? 1 : 13) && fnSuitsDistinctInGroupOf(i, q.card, i));
  if (fnStockHasCard() && q.fromTableau()) {
    const int j = q.location() - 1;
    if (j != 0 && j != 5 && j != 6 && j != 11 && j != kPairedPile[static_cast<size_t>(i)]) return fnRuleDecides(false);
  }
  return fnRuleDecides(p.sameSuit && (i <= 3 ? p.up() : p.down()));
}

TRuleOutcome upOrDownOntoCardsOnceStockEmpty(TPlaceQuery& q, const TRankPair& p) {
  if (fnStockHasCard() || tableauEmpty(q.pileIndex)) return fnRuleDecides(false);
  return fnRuleDecides(p.upOrDown());
}

TRuleOutcome inSuitTotallingThirteen(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(!tableauEmpty(q.pileIndex) && p.sameSuit && p.r + p.R == 13);
}

TRuleOutcome onlyKings(TPlaceQuery& q, const TRankPair& p) { return fnRuleDecides(p.r == 13); }

TRuleOutcome fromOwnPileOrWasteUp(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (q.location() != i + 1 && !q.fromWaste()) return fnRuleDecides(false);
  return fnRuleDecides(foundationEmpty(i) ? p.r == 1 : p.up());
}

TRuleOutcome lowerFromWasteOrEmpty(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(tableauEmpty(q.pileIndex) || (q.fromWaste() && p.r < p.R));
}

TRuleOutcome downFromWasteOnly(TPlaceQuery& q, const TRankPair& p) {
  if (!q.fromWaste()) return fnRuleDecides(false);
  return fnRuleDecides(topIsEmpty(q) || p.downOrKingOnAce());
}

TRuleOutcome exposedRowEndPairs(TPlaceQuery& q, const TRankPair& p) {
  TSpecialGameHooks& special = fnSpecialGames();
  if (topIsEmpty(q) || !q.fromTableau()) return fnRuleDecides(false);
  if (p.r != p.R && !(p.r >= 11 && p.R >= 11)) return fnRuleDecides(false);
  return fnRuleDecides(special.isRowEndOrExposed(q.location() - 1) && special.isRowEndOrExposed(q.pileIndex));
}

TRuleOutcome upAnySuitOrEmpty(TPlaceQuery& q, const TRankPair& p) {
  return fnRuleDecides(topIsEmpty(q) || p.upOrAceOnKing());
}

TRuleOutcome totalsOfSevens(TPlaceQuery& q, const TRankPair& p) {
  if (topIsEmpty(q)) return fnRuleDecides(p.r == q.pileIndex + 1);
  return fnRuleDecides(p.r + p.R == 7 || p.r + p.R == 14 || p.r + p.R == 21);
}

TRuleOutcome emptyPilesInTurn(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!tableauEmpty(i) || q.fromReserve()) return fnRuleDecides(false);
  return fnRuleDecides(i < 8 || !anyTableauEmpty(7, i - 1));
}

TRuleOutcome sixesDownSevensUp(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (i > 7 || (!topIsEmpty(q) && (p.R == 1 || p.R == 12))) return fnRuleDecides(false);
  const int suitPile = i <= 3 ? i : i - 4;
  if (!foundationEmpty(suitPile) && fnCardSuit(fnBottomCardOf(FoundationPiles, suitPile)) != fnCardSuit(q.card))
    return fnRuleDecides(false);
  if (foundationEmpty(i)) return fnRuleDecides(p.r == (i <= 3 ? 6 : 7));
  return fnRuleDecides(i <= 3 ? p.down() : p.up());
}

TRuleOutcome queenThenDownRowsOf7(TPlaceQuery& q, const TRankPair& p) {
  bool verdict = false;
  if (!inRange(q.location(), 1, 7) && !q.fromWaste()) return fnRuleDecides(false);
  verdict = foundationEmpty(q.pileIndex) ? p.r == 12 : p.sameSuit && p.down();
  return fnRuleDecides(verdict && fnCheckRowsOf7());
}

TRuleOutcome upFromNextRowOf7(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!comesFromNextRow(q.location(), i, 7)) return fnRuleDecides(false);
  if (tableauEmpty(i)) return fnRuleDecides(true);
  return fnRuleDecides(p.up() && fnCheckRowsOf7());
}

TRuleOutcome middleRowBetweenRows(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!middleRowCardFree(q.location())) return fnRuleDecides(false);
  if (i <= 3) {
    if (tableauEmpty(i + 4)) return fnRuleDecides(false);
    if (tableauEmpty(i)) return fnRuleDecides(p.r == fnCardRank(fnBottomCardOf(TableauPiles, i + 4)) - 1);
    return fnRuleDecides(p.down());
  }
  if (i <= 7) return fnRuleDecides(tableauEmpty(i));
  if (i <= 11) {
    if (tableauEmpty(i - 4)) return fnRuleDecides(false);
    if (tableauEmpty(i)) return fnRuleDecides(p.r == fnCardRank(fnBottomCardOf(TableauPiles, i - 4)) + 1);
    return fnRuleDecides(p.up());
  }
  return fnRuleDecides(false);
}

TRuleOutcome middleRowFreeAceUpInSuit(TPlaceQuery& q, const TRankPair& p) {
  if (!middleRowCardFree(q.location())) return fnRuleDecides(false);
  return fnRuleDecides(foundationEmpty(q.pileIndex) ? p.r == 1 : p.sameSuit && p.up());
}

TRuleOutcome onLineOf12AceUpInSuit(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (q.fromTableau() && !fnSpecialGames().isOnLine12(i, q.location() - 1)) return fnRuleDecides(false);
  return fnRuleDecides(foundationEmpty(i) ? p.r == 1 : p.sameSuit && p.up());
}

TRuleOutcome adjacentCellOf12Down(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  TSpecialGameHooks& special = fnSpecialGames();
  if (!special.isUncoveredInRowsOf8(q.card)) return fnRuleDecides(false);
  if (q.fromTableau() && !special.isAdjacentCell12(i, q.location() - 1)) return fnRuleDecides(false);
  return fnRuleDecides(tableauEmpty(i) || p.down());
}

TRuleOutcome referenceRowOf8(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  TSpecialGameHooks& special = fnSpecialGames();
  if (!special.isUncoveredInRowsOf8(q.card) || !tableauEmpty(i)) return fnRuleDecides(false);
  if (i <= 7) return fnRuleDecides(true);
  if (tableauEmpty(i - 8)) return fnRuleDecides(false);
  return fnRuleDecides(special.canBuildByReferenceRow(i, q.card));
}

TRuleOutcome uncoveredRowsOf8Foundations(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (!fnSpecialGames().isUncoveredInRowsOf8(q.card)) return fnRuleDecides(false);
  if (foundationEmpty(i)) return fnRuleDecides(p.r == fnStartRankOf(i) && fnSuitsDistinctInGroupOf(i, q.card, i));
  return fnRuleDecides(p.sameSuit && (i <= 3 ? p.up() : p.down()));
}

TRuleOutcome startRankThenDownNotOnTwo(TPlaceQuery& q, const TRankPair& p) {
  const int i = q.pileIndex;
  if (foundationEmpty(i)) return fnRuleDecides(p.r == fnStartRankOf(i));
  return fnRuleDecides(p.R != 2 && p.sameSuit && p.down());
}

TRuleOutcome acesAlternatingColours(TPlaceQuery& q, const TRankPair& p) {
  if (p.r != 1) return fnRuleDecides(false);
  return fnRuleDecides(foundationEmpty(q.pileIndex) || !p.sameColour);
}

// One row per code with a rule of its own; the common rule decides the rest.
// clang-format off
constexpr TBuildRuleRow kHighRules[] = {
    {100, downAlternatingFromNextRowOf8},
    {101, outwardInRowsOfTen},
    {102, outwardFollowingFoundations},
    {104, upInSuitNotOnPileRank},
    {105, downInSuitOntoCards},
    {106, startRankThenUpByTwoInSuit},
    {108, wrappingInSuitOnceStockEmpty},
    {109, upInSuitFreeInRowsOf8},
    {110, upInSuitFromOwnPile},
    {111, foundationDirectionNotFromPiles9To16},
    {112, upOrDownInSuitAwayFromPiles9To16},
    {113, nextToLastPlaced},
    {114, gapRowsToFoundations},
    {115, gapRowsToTableau},
    {116, gridNeighbourOf3Wrapping},
    {117, freePyramidCardUp},
    {118, foundationsInTurnUp},
    {120, kingUnderPartnerSuit},
    {121, jackThenDownInSuit},
    {122, besideRowNeighbourAfterStart},
    {123, baseRankAlternatingFromFirstSuit},
    {124, reservedRankOnFifthFoundation},
    {125, suitStartedAtMostTwice},
    {126, sameRankOrEmpty},
    {127, twoRoundsUpDistinctSuits},
    {128, twoSuitsPerFoundation},
    {129, wrappingInSuitOntoCardsOnceStockEmpty},
    {130, firstFourFromOutsideOnly},
    {131, unblockedPilesInFoundationDirection},
    {132, acesInTurnThenUp},
    {133, downByTwoWrapping},
    {134, firstPileDownOthersUp},
    {135, firstFoundationLeadsOtherSuits},
    {136, pilesOpenWithCompleteFoundations},
    {137, shortPilesFromOutside},
    {138, openGridLineToFoundations},
    {139, gridLineInPileDirection},
    {140, acesAlternatingColoursThenUp},
    {141, kingsOnFourthPileOnly},
    {142, fromOwnPileUpInSuit},
    {143, firstReservesWaitForThird},
    {144, firstReservesWaitForThird},
    {147, onlyAcesAnyTop},
    {148, twoOfDistinctRowSuit},
    {149, alternateInPileDirection},
    {150, uncoveredRowPilesDownInSuit},
    {151, uncoveredRowPilesUpInSuit},
    {152, reserveWasteOrFirstRowDownInSuit},
    {153, builtInGameNotFromDiscard},
    {155, rankOrderFromBase},
    {156, partnerFoundationsShareSuit},
    {157, onlyFromReserves},
    {158, emptyFromNextRowOf8},
    {159, freeBlockSideUpInSuit},
    {160, leftBlockFreeDownInSuit},
    {162, prescribedRankOrder},
    {163, emptyWhileStockBarsTableau},
    {164, foundationsInTurnAceUp},
    {165, pilesInTurnDown},
    {166, upFromPiles16To20OrWaste},
    {167, gridNeighbourOf5Wrapping},
    {168, sourcePilesOfFoundationGroup},
    {169, outerAndInnerGroups},
    {170, neighbourCellOf12Wrapping},
    {171, fromChosenPilesUp},
    {172, baseRankOfOneColour},
    {173, fourOfEachRankFollowingFirst},
    {174, freeBlockSideUpInSuit},
    {175, rightBlockFreeDown},
    {176, upOrDownByStartRank},
    {177, fromTableauOnlyOntoEmptyNoReserves},
    {178, twoRoundsUpDistinctSuits},
    {179, singleCardsDownWrapping},
    {181, downFromTableauAnyFromOutside},
    {182, gridColumnOfFoundationSuit},
    {183, jackByKnightMove},
    {184, rowRankAndSuit},
    {185, doubleRankOfBase},
    {186, coloursBalancedUpOrDown},
    {187, diamondJumpOntoEmpty},
    {188, alternateByPileStep},
    {189, upToSevenDownToEight},
    {190, pairedPilesWhileStockHolds},
    {191, upOrDownOntoCardsOnceStockEmpty},
    {192, inSuitTotallingThirteen},
    {193, onlyKings},
    {194, fromOwnPileOrWasteUp},
    {195, lowerFromWasteOrEmpty},
    {196, downFromWasteOnly},
    {197, exposedRowEndPairs},
    {198, upAnySuitOrEmpty},
    {199, totalsOfSevens},
    {200, emptyPilesInTurn},
    {202, sixesDownSevensUp},
    {203, queenThenDownRowsOf7},
    {204, upFromNextRowOf7},
    {205, middleRowBetweenRows},
    {206, middleRowFreeAceUpInSuit},
    {207, onLineOf12AceUpInSuit},
    {208, adjacentCellOf12Down},
    {209, referenceRowOf8},
    {210, uncoveredRowsOf8Foundations},
    {211, startRankThenDownNotOnTwo},
    {212, acesAlternatingColours},
};
// clang-format on
static_assert(std::ranges::is_sorted(kHighRules, {}, &TBuildRuleRow::code));
static_assert(std::ranges::all_of(kHighRules,
                                  [](const TBuildRuleRow& row) { return row.code >= 100 && row.code <= 212; }));

}  // namespace

std::span<const TBuildRuleRow> fnHighBuildRules() { return kHighRules; }
