#include "layout/pile_geometry.h"

#include <algorithm>
#include <vector>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/rules/rule_params.h"
#include "engine/game/tableau_places.h"
#include "engine/rules/special_traits.h"
#include "layout/jitter_rows.h"
#include "layout/layout_screen.h"

namespace {

constexpr int kLastJitterPosition = 12;
constexpr int kElevenCardRow = 11;

const TPileString& groupPile(const TPileGroup& group, int index) { return group[static_cast<size_t>(index)]; }

// The codes of entries 0..count-1 that take part in the loops: entries that
// are not numbers are passed over.
std::vector<int> countedCodes(const TPileString& pile, int count) {
  std::vector<int> codes;
  for (int j = 0; j < count; ++j) {
    const int code = fnPileCodeAt(pile, static_cast<size_t>(j) * kCodeWidth);
    if (code >= 0) codes.push_back(code);
  }
  return codes;
}

// Entries whose step counts: all of them with forNewCard, else all but the last.
std::vector<int> steppedCodes(const TPileString& pile, int k, bool forNewCard) {
  std::vector<int> codes = countedCodes(pile, k);
  if (!forNewCard && !codes.empty()) codes.pop_back();
  return codes;
}

bool isVerticalFan(const TPilePlace& p) {
  switch (p.kind) {
    case pkTableau: return p.fanType == ftDown || p.fanType == ftDownWide || p.fanType == ftDownWider;
    case pkFoundation: return p.fanType == ftDown;
    case pkReserve: return p.fanType == ftDown || p.fanType == ftDownFixed || p.fanType == ftDownWider;
    default: return false;
  }
}

bool isRightwardFan(const TPilePlace& p) {
  if (p.kind == pkTableau) return p.fanType == ftRight || p.fanType == ftSpread || p.fanType == ftRightFixed;
  if (p.kind == pkFoundation || p.kind == pkReserve) return p.fanType == ftRight || p.fanType == ftSpread;
  return false;
}

int verticalStep(int fanType, int code) {
  if (fanType == ftDownFixed) return MainGame.m_VertStepFixed;
  if (fanType == ftDown || fanType == ftDownWide || fanType == ftDownWider)
    return fnIsFaceDownEntry(code) ? MainGame.m_VertStepFaceDown : MainGame.m_VertStepFaceUp;
  return 0;
}

int horizontalFaceStep(int code) {
  return fnIsFaceDownEntry(code) ? MainGame.m_HorzStepFaceDown : MainGame.m_HorzStepFaceUp;
}

int horizontalStep(int fanType, int code) {
  switch (fanType) {
    case ftRight: return horizontalFaceStep(code);
    case ftSpread: return CardWidth + MainGame.m_SpreadGap;
    case ftRightFixed: return MainGame.m_RowGapY;
    default: return 0;
  }
}

int entryCount(const TPilePlace& p) { return p.pile ? fnPilePositionCount(*p.pile) : 0; }

bool isGridOrSpread(const TPilePlace& p) {
  return p.kind == pkTableau && (p.fanType == ftGrid || p.fanType == ftHorizontalSpread);
}

bool jitterOn() { return fnReadCfgField(m_PilesTT) != "N"; }

int jitterRowOfPile(int pileIndex) { return pileIndex <= 6 ? pileIndex + 1 : pileIndex % 6 + 1; }

// Games where a new card covers a lone card of the wrong rank.
bool coversLoneCard(const TPilePlace& p, bool forNewCard) {
  if (!fnSpecialHas(ruleLoneCardReturns) || !forNewCard || p.kind != pkTableau) return false;
  if (entryCount(p) != 1) return false;
  return fnCardRank(fnPileCodeAt(*p.pile, 0)) != fnRuleParam(rpTableauEmptyRule(p.index));
}

void gridCellPosition(int cell, int& x, int& y) {
  const int perRow = std::max(1, fnGridCardsPerRow());
  const int row = cell / perRow;
  const int pitchX = CardWidth + MainGame.m_GridGapX;
  x = (cell % perRow) * pitchX;
  if (row % 2 == 1) x = (perRow - 1) * pitchX - x;
  x += TableauX[0];
  y = row * (CardHeight + MainGame.m_GridGapY) + TableauY[0] - MainGame.m_ScrollOffset;
}

int fanPositionY(const TPilePlace& p, int k) {
  int x = 0, y = 0, code = 0;
  fnFanCardPosition(x, y, code, p.index, std::max(0, 3 * k));
  return y;
}

int fanPositionX(const TPilePlace& p, int k) {
  int x = 0, y = 0, code = 0;
  fnFanCardPosition(x, y, code, p.index, 3 * k);
  return x;
}

}  // namespace

bool fnIsFaceDownEntry(int code) { return code > 0 && fnIsCardFaceDown(code); }

TPilePlace fnPilePlaceOfName(const std::string& name) {
  TPilePlace p;
  if (name == kStockName || name == kWasteName) {
    const int slot = name == kStockName ? kStockSlot : kWasteSlot;
    p.kind = slot == kStockSlot ? pkStock : pkWaste;
    p.index = slot;
    p.x = MainGame.GetStockX(slot);
    p.y = MainGame.GetStockY(slot);
    return p;
  }
  if (const int n = fnPileNumberOfName(name, kTableauPrefix, kMaxTableauPiles)) {
    p.kind = pkTableau;
    p.index = n - 1;
    p.x = TableauX[p.index];
    p.y = fnTableauPileY(p.index);
    p.pile = &groupPile(TableauPiles, p.index);
    p.fanType = fnTableauFanTypeOf(p.index);
  } else if (const int f = fnPileNumberOfName(name, kFoundationPrefix, kMaxFoundations)) {
    p.kind = pkFoundation;
    p.index = f - 1;
    p.x = MainGame.GetFoundationX(p.index);
    p.y = MainGame.GetFoundationY(p.index);
    p.pile = &groupPile(FoundationPiles, p.index);
    p.fanType = fnRuleParam(rpFoundationFanType);
  } else if (const int r = fnPileNumberOfName(name, kReservePrefix, kMaxReserves)) {
    p.kind = pkReserve;
    p.index = r - 1;
    p.x = MainGame.GetReserveX(p.index);
    p.y = MainGame.GetReserveY(p.index);
    p.pile = &groupPile(ReservePiles, p.index);
    p.fanType = fnRuleParam(rpReserveFanType);
  }
  return p;
}

int fnCardTopInPile(const std::string& pileName, int pileIndex, int depth, bool forNewCard) {
  const TPilePlace p = fnPilePlaceOfName(pileName);
  if (p.kind == pkNone) return 0;
  if (!p.pile) return p.y;
  const int count = entryCount(p);
  const int k = count - depth;
  int y = p.y;
  if (p.fanType == ftStackedStep && k >= 1 && (count > 1 || forNewCard)) y += MainGame.m_VertStepFaceUp;
  if (isVerticalFan(p)) {
    for (const int code : steppedCodes(*p.pile, k, forNewCard)) y += verticalStep(p.fanType, code);
  } else if (isGridOrSpread(p)) {
    y = fanPositionY(p, k);
  }
  if (coversLoneCard(p, forNewCard)) y = fnTableauPileY(p.index);
  return y;
}

int fnCardLeftInPile(const std::string& pileName, int pileIndex, int depth, bool forNewCard) {
  const TPilePlace p = fnPilePlaceOfName(pileName);
  if (p.kind == pkNone) return 0;
  if (!p.pile) return p.x;
  const int count = entryCount(p);
  const int k = count - depth;
  int x = p.x;
  if (isRightwardFan(p)) {
    for (const int code : steppedCodes(*p.pile, k, forNewCard)) x += horizontalStep(p.fanType, code);
  } else if (p.kind == pkTableau && p.fanType == ftLeft) {
    for (const int code : steppedCodes(*p.pile, k, forNewCard)) x -= horizontalFaceStep(code);
  } else if (isGridOrSpread(p)) {
    x = fanPositionX(p, k);
  }
  if (jitterOn() && p.kind == pkTableau && p.fanType == ftDown) {
    int position = forNewCard ? k : k - 1;
    if (position > kLastJitterPosition) position %= kLastJitterPosition;
    if (position >= 0) x += fnGetStateRow(jitterRowOfPile(pileIndex), position);
  }
  return x;
}

int fnPileBottom(const std::string& pileName) {
  const TPilePlace p = fnPilePlaceOfName(pileName);
  if (!p.pile) return 0;
  const std::vector<int> codes = countedCodes(*p.pile, entryCount(p));
  int y = p.y;
  if (p.fanType == ftStackedStep && entryCount(p) > 1) y += MainGame.m_VertStepFaceUp;
  if (codes.empty()) return y + CardHeight;
  for (size_t j = 0; j + 1 < codes.size(); ++j) y += verticalStep(p.fanType, codes[j]);
  return y + CardHeight;
}

int fnPileAngle(const std::string& pileName, int index) {
  const auto starts = [&pileName](const char* prefix) { return pileName.rfind(prefix, 0) == 0; };
  if (index < 0) return 0;
  if (starts(kTableauPrefix)) return index < kTableauPlaces ? TableauAngle[index] : 0;
  if (starts(kFoundationPrefix)) return index < kMaxFoundations ? MainGame.GetFoundationAngle(index) : 0;
  if (pileName == kStockName || pileName == kWasteName)
    return index < kStockGroupSize ? MainGame.GetStockAngle(index) : 0;
  if (starts(kReservePrefix)) return index < kMaxReserves ? MainGame.GetReserveAngle(index) : 0;
  return 0;
}

int fnTableauPileX(int index) { return index >= 0 && index < kTableauPlaces ? TableauX[index] : kHiddenPosition; }
int fnTableauPileY(int index) {
  return index >= 0 && index < kTableauPlaces ? TableauY[index] - MainGame.m_ScrollOffset : kHiddenPosition;
}

int fnMixedSchemeFanType(int index) { return fnMixedSchemeFanType(fnRuleParam(rpMixedFanScheme), index); }

int fnMixedSchemeFanType(int scheme, int index) {
  switch (scheme) {
    case 1:
      if (index >= 0 && index <= 6) return ftRight;
      if (index >= 7 && index <= 11) return ftLeft;
      return -1;
    case 2:
      if (index >= 0 && index <= 4) return ftDown;
      if (index >= 5 && index <= 9) return ftRight;
      return -1;
    case 3:
      if (index >= 0 && index <= 3) return ftLeft;
      if (index >= 4 && index <= 7) return ftRight;
      return -1;
    case 4:
      if (index >= 0 && index <= 3) return ftLeft;
      if (index >= 4 && index <= 7) return ftStacked;
      if (index >= 8 && index <= 11) return ftRight;
      return -1;
    default: return -1;
  }
}

int fnTableauFanTypeOf(int index) {
  const int type = fnRuleParam(rpTableauFanType);
  return type == ftMixed ? fnMixedSchemeFanType(index) : type;
}

int fnGridCardsPerRow() {
  if (fnSpecialHas(picElevenCardRows)) return kElevenCardRow;
  const int fixed = fnRuleParam(rpGridRowCards);
  if (fixed != -1) return fixed;
  const int pitch = CardWidth + MainGame.m_GridGapX;
  return pitch > 0 ? fnLayoutScreen().screenWidth() / pitch : 1;
}

bool fnGridCardPosition(int pileIndex, int code, int& x, int& y) {
  const int type = fnTableauFanTypeOf(pileIndex);
  if (type == ftHorizontalSpread) {
    const bool found = fnFindCardInSpread(x, code, pileIndex);
    y = fnTableauPileY(pileIndex);
    return found;
  }
  if (type != ftGrid) return false;
  x = -1;
  y = -1;
  const TPileString& pile = groupPile(TableauPiles, 0);
  int cell = 0;
  for (size_t offset = 0; offset < pile.size(); offset += kCodeWidth) {
    const int entry = fnPileCodeAt(pile, offset);
    if (entry == 0) ++cell;
    if (entry == code) {
      gridCellPosition(cell, x, y);
      return true;
    }
  }
  return false;
}

void fnFanCardPosition(int& x, int& y, int& code, int pileIndex, int charPos) {
  const int type = fnTableauFanTypeOf(pileIndex);
  if (type == ftGrid) {
    x = 0;
    y = 0;
    code = -1;
    const TPileString& pile = groupPile(TableauPiles, 0);
    int cell = 0;
    // Entry j begins at character 3j + 1.
    for (int j = 0; 3 * j + 1 < charPos && static_cast<size_t>(j) * kCodeWidth < pile.size(); ++j) {
      code = fnPileCodeAt(pile, static_cast<size_t>(j) * kCodeWidth);
      if (code == 0) ++cell;
    }
    gridCellPosition(cell, x, y);
  } else if (type == ftHorizontalSpread) {
    y = fnTableauPileY(pileIndex);
    x = fnHorizontalFanCardX(charPos / 3, pileIndex);
    const TPileString& pile = groupPile(TableauPiles, pileIndex);
    code = charPos >= 1 && static_cast<int>(pile.size()) >= charPos + 2
               ? fnPileCodeAt(pile, static_cast<size_t>(charPos - 1))
               : 0;
  }
}

bool fnFindCardInSpread(int& x, int code, int pileIndex) {
  x = -1;
  const TPileString& pile = groupPile(TableauPiles, pileIndex);
  for (int j = 0; j < fnPilePositionCount(pile); ++j) {
    if (fnPileCodeAt(pile, static_cast<size_t>(j) * kCodeWidth) != code) continue;
    x = fnHorizontalFanCardX(j, pileIndex);
    return true;
  }
  return false;
}

int fnHorizontalFanCardX(int position, int pileIndex) {
  return TableauX[pileIndex] + position * (CardWidth + MainGame.m_HorzSpreadStep);
}
