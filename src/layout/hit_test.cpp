#include "layout/hit_test.h"

#include <vector>

#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/rules/lift_rules.h"
#include "engine/rules/rule_params.h"
#include "engine/game/tableau_places.h"
#include "engine/rules/special_traits.h"
#include "layout/pile_geometry.h"

namespace {

TBareTableTest bareTableTest;

bool inside(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

bool inside(int x, int y, const TRect& r) { return inside(x, y, r.left, r.top, r.right, r.bottom); }

TRect cardPlace(int x, int y) { return {x, y, x + CardWidth, y + CardHeight}; }

int topCardOf(const TPileString& pile) { return pile.empty() ? 0 : fnPileTopCode(pile); }

// The counted entries of a pile with their 0-based positions.
struct TEntry {
  int position;
  int code;
};

std::vector<TEntry> entriesOf(const TPileString& pile) {
  std::vector<TEntry> entries;
  for (int j = 0; j < fnPilePositionCount(pile); ++j) {
    const int code = fnPileCodeAt(pile, static_cast<size_t>(j) * kCodeWidth);
    if (code >= 0) entries.push_back({j, code});
  }
  return entries;
}

// The empty places lying directly on a card: the card shows through them, so
// their strips are the card's. Gaps above a later card belong to that card.
int gapsAbove(const TPileString& pile, int position) {
  int gaps = 0;
  for (int j = position + 1; j < fnPilePositionCount(pile); ++j, ++gaps)
    if (fnPileCodeAt(pile, static_cast<size_t>(j) * kCodeWidth) != 0) break;
  return gaps;
}

int verticalStrip(int fanType, int code, bool bottomEntry) {
  switch (fanType) {
    case ftDownFixed: return MainGame.m_VertStepFixed;
    case ftStackedStep: return bottomEntry ? MainGame.m_VertStepFaceUp : 0;
    default: return fnIsFaceDownEntry(code) ? MainGame.m_VertStepFaceDown : MainGame.m_VertStepFaceUp;
  }
}

int sidewaysStrip(int fanType, int code) {
  switch (fanType) {
    case ftSpread: return CardWidth;
    case ftRightFixed: return fnIsFaceDownEntry(code) ? MainGame.m_RowGapX : MainGame.m_RowGapY;
    case ftLeft: return -(fnIsFaceDownEntry(code) ? MainGame.m_HorzStepFaceDown : MainGame.m_HorzStepFaceUp);
    default: return fnIsFaceDownEntry(code) ? MainGame.m_HorzStepFaceDown : MainGame.m_HorzStepFaceUp;
  }
}

bool isVerticalSearch(int t) {
  return t == ftDown || t == ftStacked || t == ftDownFixed || t == ftStackedStep || t == ftDownWide || t == ftDownWider;
}
bool isSidewaysSearch(int t) { return t == ftRight || t == ftSpread || t == ftRightFixed || t == ftLeft; }

// The coarse box of a tableau pile by its fan type.
TRect tableauBox(int i, int fanType, int x, int y) {
  const std::string name = fnTableauPileName(i + 1);
  switch (fanType) {
    case ftDown:
    case ftStacked:
    case ftStackedStep:
    case ftDownWide:
    case ftDownWider: return {x, y, x + CardWidth, fnPileBottom(name)};
    case ftRight:
    case ftRightFixed: return {x, y, fnCardLeftInPile(name, i, 0, false) + CardWidth, y + CardHeight};
    case ftLeft: return {fnCardLeftInPile(name, i, 0, false), y, x + CardWidth, y + CardHeight};
    case ftHorizontalSpread:
      return {x, y, fnHorizontalFanCardX(fnPilePositionCount(TableauPiles[static_cast<size_t>(i)]), i) + CardWidth,
              y + CardHeight};
    default: return cardPlace(x, y);
  }
}

// Searches the card of a tableau pile or reserve inside its box; the hit's
// rectangle as the pile searches ask for it.
bool searchPile(const char* prefix, const TPileString& pile, int i, int px, int py, const TRect& box, bool reportEmpty,
                TPileHit& hit) {
  int left = box.left;
  int top = 0;
  hit.card = fnPileCardAtPoint(prefix, pile, i, px, py, left, top, reportEmpty);
  if (reportEmpty && top == 0) top = box.top;
  hit.rect = {left, top, left + CardWidth, top + CardHeight};
  return hit.card != 0 || reportEmpty;
}

bool searchTableau(int px, int py, bool reportEmpty, TPileHit& hit) {
  const int piles = fnTableauPilesInUse();
  if (fnRuleParam(rpTableauFanType) == ftSpread) {
    for (int i = piles - 1; i >= 0; --i) {
      const int x = TableauX[i];
      const int y = fnTableauPileY(i);
      const TRect box{x, y, fnCardLeftInPile(fnTableauPileName(i + 1), i, 0, false) + CardWidth, y + CardHeight};
      if (!inside(px, py, box)) continue;
      if (searchPile(kTableauPrefix, TableauPiles[static_cast<size_t>(i)], i, px, py, box, reportEmpty, hit)) {
        hit.pileName = fnTableauPileName(i + 1);
        return true;
      }
    }
    return false;
  }
  const bool keepLooking = fnSpecialHas(ruleSlotGaps);
  bool named = false;
  for (int i = 0; i < piles; ++i) {
    const int type = fnTableauFanTypeOf(i);
    const int x = TableauX[i];
    const int y = fnTableauPileY(i);
    const TRect box = type == ftGrid ? TRect{px, py, px, py} : tableauBox(i, type, x, y);
    if (!inside(px, py, box)) continue;
    TPileHit candidate;
    if (searchPile(kTableauPrefix, TableauPiles[static_cast<size_t>(i)], i, px, py, box, reportEmpty, candidate)) {
      candidate.pileName = fnTableauPileName(i + 1);
      hit = candidate;
      named = true;
    }
    // Only the gap game looks past a pile whose box holds no card at the point.
    if (!keepLooking || candidate.card != 0) return named;
  }
  return named;
}

bool searchRotatedFoundation(int i, int px, int py, TPileHit& hit) {
  TRect r;
  MainGame.GetRotatedCardRect(i, r);
  const int x = MainGame.GetFoundationX(i) + r.left;
  const int y = MainGame.GetFoundationY(i) + r.top;
  const TRect box{x, y, x + r.right, y + r.bottom};
  if (!inside(px, py, box)) return false;
  if (bareTableTest && bareTableTest(px, py)) return false;
  const TPileString& pile = FoundationPiles[static_cast<size_t>(i)];
  hit.pileName = fnFoundationPileName(i + 1);
  hit.rect = box;
  if (!pile.empty()) {
    hit.card = topCardOf(pile);
    const int left = box.left + (r.right - CardWidth) / 2;
    const int top = box.top + (r.bottom - CardHeight) / 2;
    hit.rect = {left, top, left + CardWidth, top + CardHeight};
  }
  return true;
}

bool searchFoundations(int px, int py, TPileHit& hit) {
  for (int i = 0; i < kMaxFoundations; ++i) {
    if (MainGame.GetFoundationAngle(i) != 0) {
      if (searchRotatedFoundation(i, px, py, hit)) return true;
      continue;
    }
    const std::string name = fnFoundationPileName(i + 1);
    const int x = MainGame.GetFoundationX(i);
    const int y = MainGame.GetFoundationY(i);
    TRect box;
    switch (fnRuleParam(rpFoundationFanType)) {
      case ftDown:
      case ftStacked:
      case ftStackedStep: box = {x, fnPileBottom(name) - CardHeight, x + CardWidth, fnPileBottom(name)}; break;
      case ftRight:
      case ftRightFixed: {
        const int topX = fnCardLeftInPile(name, i, 0, false);
        box = {topX, y, topX + CardWidth, y + CardHeight};
        break;
      }
      default: box = cardPlace(x, y);
    }
    if (!inside(px, py, box)) continue;
    hit.pileName = name;
    hit.card = topCardOf(FoundationPiles[static_cast<size_t>(i)]);
    hit.rect = box;
    return true;
  }
  return false;
}

bool searchReserves(int px, int py, bool reportEmpty, TPileHit& hit) {
  for (int i = 0; i < fnReservesInUse(); ++i) {
    const std::string name = fnReservePileName(i + 1);
    const int x = MainGame.GetReserveX(i);
    const int y = MainGame.GetReserveY(i);
    TRect box;
    switch (fnRuleParam(rpReserveFanType)) {
      case ftDown:
      case ftStacked:
      case ftDownFixed:
      case ftDownWider: box = {x, y, x + CardWidth, fnPileBottom(name)}; break;
      case ftRight: box = {x, y, fnCardLeftInPile(name, i, 0, false) + CardWidth, y + CardHeight}; break;
      default: box = cardPlace(x, y);
    }
    if (!inside(px, py, box)) continue;
    int left = box.left;
    int top = 0;
    const int card =
        fnPileCardAtPoint(kReservePrefix, ReservePiles[static_cast<size_t>(i)], i, px, py, left, top, reportEmpty);
    if (reportEmpty && top == 0) top = box.top;
    if (card == 0 && !reportEmpty) continue;
    hit.pileName = name;
    hit.card = card;
    hit.rect = {left, top, box.right, box.bottom};
    if (card != 0 && fnRuleParam(rpReserveShape) == rsFromInside) hit.rect.bottom = top + CardHeight;
    return true;
  }
  return false;
}

int verticalCardAtPoint(const std::string& name, const TPileString& pile, int i, int type, int x0, int y0, int px,
                        int py, int& left, int& top) {
  const std::vector<TEntry> entries = entriesOf(pile);
  const bool gapGame = fnSpecialHas(ruleSlotGaps) && type == ftDownWide;
  const int count = fnPilePositionCount(pile);
  int cursor = y0;
  for (size_t e = 0; e < entries.size(); ++e) {
    const TEntry& entry = entries[e];
    int strip = verticalStrip(type, entry.code, e == 0);
    if (gapGame) strip = entry.code == 0 ? 0 : strip + MainGame.m_VertStepFaceUp * gapsAbove(pile, entry.position);
    if (e + 1 == entries.size()) strip = CardHeight - 1;
    if (py >= cursor && py <= cursor + strip) {
      if (type == ftStacked) {
        left = x0;
        top = y0;
        return topCardOf(pile);
      }
      left = fnCardLeftInPile(name, i, count - entry.position - 1, false);
      top = cursor;
      return entry.code;
    }
    cursor += strip;
  }
  return 0;
}

int placedCardAtPoint(const TPileString& pile, int i, int type, int px, int py, bool reportEmpty, int& left, int& top) {
  for (const TEntry& entry : entriesOf(pile)) {
    int x = 0, y = 0, code = 0;
    const int charPos = type == ftGrid ? 3 * (entry.position + 1) : 3 * entry.position;
    fnFanCardPosition(x, y, code, i, charPos);
    if (!inside(px, py, x, y, x + CardWidth, y + CardHeight)) continue;
    if (entry.code == 0 && !reportEmpty) continue;
    left = x;
    top = y;
    return entry.code;
  }
  return 0;
}

// Fanned left, each card below the top shows the strip right of the card on
// it; the search goes from the top card down.
int leftFanCardAtPoint(const TPileString& pile, int x0, int y0, int px, int& left, int& top) {
  const std::vector<TEntry> entries = entriesOf(pile);
  std::vector<int> xs;
  int cursor = x0;
  for (const TEntry& entry : entries) {
    xs.push_back(cursor);
    cursor += sidewaysStrip(ftLeft, entry.code);
  }
  int coveredFrom = xs.empty() ? 0 : xs.back();
  for (size_t e = entries.size(); e-- > 0;) {
    const int from = e + 1 == entries.size() ? xs[e] : coveredFrom + CardWidth;
    if (px >= from && px <= xs[e] + CardWidth - 1) {
      left = xs[e];
      top = y0;
      return entries[e].code;
    }
    coveredFrom = xs[e];
  }
  return 0;
}

int sidewaysCardAtPoint(const TPileString& pile, int type, int x0, int y0, int px, int& left, int& top) {
  if (type == ftLeft) return leftFanCardAtPoint(pile, x0, y0, px, left, top);
  const std::vector<TEntry> entries = entriesOf(pile);
  int cursor = x0;
  for (size_t e = 0; e < entries.size(); ++e) {
    const bool last = e + 1 == entries.size();
    const int strip = last ? CardWidth - 1 : sidewaysStrip(type, entries[e].code);
    if (strip >= 0 && px >= cursor && px <= cursor + strip) {
      left = cursor;
      top = y0;
      return entries[e].code;
    }
    cursor += type == ftSpread ? CardWidth + MainGame.m_SpreadGap : strip;
  }
  return 0;
}

}  // namespace

void fnSetBareTableTest(TBareTableTest test) { bareTableTest = std::move(test); }

bool fnHitTestFindsCardsIn(int fanType, bool reserve) {
  return isVerticalSearch(fanType) || isSidewaysSearch(fanType) ||
         (!reserve && (fanType == ftGrid || fanType == ftHorizontalSpread));
}

int fnPileCardAtPoint(const std::string& prefix, const std::string& pileText, int pileIndex, int x, int y, int& left,
                      int& top, bool reportEmpty) {
  top = 0;
  if (pileText.empty() || pileIndex < 0) return 0;
  const bool reserve = prefix == kReservePrefix;
  if (reserve ? pileIndex >= kMaxReserves : pileIndex >= kMaxTableauPiles) return 0;
  const std::string name = reserve ? fnReservePileName(pileIndex + 1) : fnTableauPileName(pileIndex + 1);
  const int x0 = reserve ? MainGame.GetReserveX(pileIndex) : TableauX[pileIndex];
  const int y0 = reserve ? MainGame.GetReserveY(pileIndex) : fnTableauPileY(pileIndex);
  const int type = reserve ? RuleParams[rpReserveFanType] : fnTableauFanTypeOf(pileIndex);
  if (!fnHitTestFindsCardsIn(type, reserve)) return 0;
  if (isVerticalSearch(type)) return verticalCardAtPoint(name, pileText, pileIndex, type, x0, y0, x, y, left, top);
  if (type == ftGrid || type == ftHorizontalSpread)
    return placedCardAtPoint(pileText, pileIndex, type, x, y, reportEmpty, left, top);
  return sidewaysCardAtPoint(pileText, type, x0, y0, x, left, top);
}

TPileHit fnPileAtPoint(int x, int y, bool reportEmpty) {
  TPileHit hit;
  static const char* const slotNames[] = {kStockName, kWasteName, kDiscardName};
  for (int slot = 0; slot < kStockGroupSize; ++slot) {
    const int sx = MainGame.GetStockX(slot);
    const int sy = MainGame.GetStockY(slot);
    if (!inside(x, y, cardPlace(sx, sy))) continue;
    hit.pileName = slotNames[slot];
    hit.rect = cardPlace(sx, sy);
    hit.card = topCardOf(StockPiles[static_cast<size_t>(slot)]);
    return hit;
  }
  if (searchTableau(x, y, reportEmpty, hit)) return hit;
  hit = {};
  if (searchFoundations(x, y, hit)) return hit;
  hit = {};
  if (searchReserves(x, y, reportEmpty, hit)) return hit;
  return {};
}

TTableRect fnShownCardRect(int code) {
  TRect r;
  fnFindCardRect(code, r);
  return {r.left, r.top, r.right, r.bottom};
}

bool fnFindCardRect(int code, TRect& rect) {
  rect = {};
  const auto probe = [&](int px, int py) {
    const TPileHit hit = fnPileAtPoint(px, py, false);
    if (hit.pileName.empty() || hit.card != code) return false;
    rect = hit.rect;
    return true;
  };
  for (int slot = 0; slot < kStockGroupSize; ++slot) {
    if (!fnIsShownPosition(MainGame.GetStockY(slot))) continue;
    if (fnFindCodeOffset(StockPiles[static_cast<size_t>(slot)], code) == std::string::npos) continue;
    rect = cardPlace(MainGame.GetStockX(slot), MainGame.GetStockY(slot));
    return true;
  }
  for (int i = 0; i < kMaxFoundations; ++i) {
    if (!fnIsShownPosition(MainGame.GetFoundationY(i))) continue;
    const std::string name = fnFoundationPileName(i + 1);
    const int type = RuleParams[rpFoundationFanType];
    if ((type == ftDown || type == ftStacked || type == ftDownWide) &&
        probe(MainGame.GetFoundationX(i) + 1, fnPileBottom(name) - 1))
      return true;
    if (type == ftRight && probe(fnCardLeftInPile(name, i, 0, false) + 1, MainGame.GetFoundationY(i) + 1)) return true;
  }
  for (int i = 0; i < fnTableauPilesInUse(); ++i) {
    if (!fnIsShownPosition(fnTableauPileY(i))) continue;
    const std::string name = fnTableauPileName(i + 1);
    const int y = fnTableauPileY(i);
    const int topX = fnCardLeftInPile(name, i, 0, false);
    switch (fnTableauFanTypeOf(i)) {
      case ftDown:
      case ftStacked:
      case ftStackedStep:
      case ftDownWide:
      case ftDownWider:
        if (probe(topX + 1, fnPileBottom(name) - 1)) return true;
        break;
      case ftSpread: {
        const int count = fnPilePositionCount(TableauPiles[static_cast<size_t>(i)]);
        for (int depth = 0; depth < count; ++depth)
          if (probe(fnCardLeftInPile(name, i, depth, false) + 1, y + 1)) return true;
        break;
      }
      case ftRight:
      case ftRightFixed:
        if (probe(topX + CardWidth - 1, y + 1)) return true;
        break;
      case ftLeft:
        if (probe(topX + 1, y + 1)) return true;
        break;
      case ftGrid:
      case ftHorizontalSpread: {
        int x = 0, gy = 0;
        if (fnGridCardPosition(i, code, x, gy)) {
          rect = cardPlace(x, gy);
          return true;
        }
        break;
      }
      default: break;
    }
  }
  for (int i = 0; i < fnReservesInUse(); ++i) {
    if (!fnIsShownPosition(MainGame.GetReserveY(i))) continue;
    const std::string name = fnReservePileName(i + 1);
    const int type = RuleParams[rpReserveFanType];
    if ((type == ftDown || type == ftStacked || type == ftDownFixed || type == ftDownWider) &&
        probe(MainGame.GetReserveX(i) + 1, fnPileBottom(name) - 1))
      return true;
    if (type == ftRight && probe(fnCardLeftInPile(name, i, 0, false) + 1, MainGame.GetReserveY(i) + 1)) return true;
  }
  rect = {};
  return false;
}

bool fnFindCardPosition(int code, int& x, int& y, int& angle) {
  x = -1;
  y = -1;
  const auto searchGroup = [&](const TPileGroup& group, int count, auto nameOf, auto angleOf) {
    for (int i = 0; i < fnPilesToSearch(group, count); ++i) {
      const TPileString& pile = group[static_cast<size_t>(i)];
      const size_t offset = fnFindCodeOffset(pile, code);
      if (offset == std::string::npos) continue;
      const int depth = fnPilePositionCount(pile) - static_cast<int>(offset / kCodeWidth) - 1;
      const std::string name = nameOf(i + 1);
      x = fnCardLeftInPile(name, i, depth, false);
      y = fnCardTopInPile(name, i, depth, false);
      angle = angleOf(i);
      return true;
    }
    return false;
  };
  return searchGroup(TableauPiles, fnTableauPilesInUse(), fnTableauPileName, [](int i) { return TableauAngle[i]; }) ||
         searchGroup(ReservePiles, fnReservesInUse(), fnReservePileName,
                     [](int i) { return MainGame.GetReserveAngle(i); }) ||
         searchGroup(FoundationPiles, fnFoundationsInUse(), fnFoundationPileName,
                     [](int i) { return MainGame.GetFoundationAngle(i); });
}
