#include "render/pile_redraw.h"

#include <algorithm>

#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "engine/game/tableau_places.h"
#include "layout/pile_geometry.h"
#include "render/card_painter.h"
#include "render/pile_marks.h"
#include "render/stock_depth.h"
#include "render/table_background.h"
#include "render/table_drawing.h"

namespace {

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The stock slot a "Mazzo" name draws at: the waste for "Mazzo_Vis", else the stock.
void drawSlotTop(const std::string& name, int pileIndex, const TCanvas& canvas, int code) {
  const int slot = name == kWasteName ? kWasteSlot : kStockSlot;
  const TPileString& pile = StockPiles[static_cast<size_t>(slot)];
  fnApplyStockDepth(canvas, kDepthGroupStock, slot, static_cast<int>(pile.size()), false, false);
  const int x = MainGame.GetStockX(slot), y = MainGame.GetStockY(slot);
  const bool backRule = fnRuleParam(slot == kWasteSlot ? rpWasteNoAutoPlay : rpStockFaceDown) != 0;
  if (fnIsCardFaceDown(code) || backRule) fnDrawCardBack(x, y, CardHeight, canvas, true);
  else
    fnDrawCardAt(code, x, y, slot == kWasteSlot ? pkWaste : pkStock, pileIndex, canvas, true,
                 MainGame.GetStockAngle(slot));
  const QRect base = fnCardRectAt(MainGame.m_BasePos[kBaseStockX + slot], MainGame.m_BasePos[kBaseStockY + slot]);
  fnCopyBottomRightCorner(BackgroundBitmap, base.translated(0, fnScrollPosition()), canvas.image(),
                          canvas.toCanvas(base));
  canvas.changed(base);
}

void redrawInBuffer(const std::string& name) { fnRedrawPile(name, 0, 0, false, TCanvas::buffer()); }

// The top card of a named pile; 0 when it is empty or not a pile.
int topCardOf(const std::string& name) {
  const TPileString* pile = nullptr;
  if (name == kStockName) pile = &StockPiles[kStockSlot];
  else if (name == kWasteName) pile = &StockPiles[kWasteSlot];
  else if (name == kDiscardName) pile = &StockPiles[kDiscardSlot];
  else pile = fnPilePlaceOfName(name).pile;
  return pile && !pile->empty() ? std::max(0, fnPileTopCode(*pile)) : 0;
}

bool spansMeet(int a, int b) { return (b >= a && b <= a + CardWidth) || (a >= b && a <= b + CardWidth); }

}  // namespace

void fnDrawPileByName(const std::string& name, int pileIndex, const TCanvas& canvas) {
  const int x = fnCardLeftInPile(name, pileIndex, 0, false);
  const int y = fnCardTopInPile(name, pileIndex, 0, false);
  const int code = topCardOf(name);
  const bool foundation = startsWith(name, kFoundationPrefix);
  if (foundation && fnPileNumberOfName(name, kFoundationPrefix, kMaxFoundations) == 0) return;
  if (startsWith(name, kReservePrefix) && fnPileNumberOfName(name, kReservePrefix, kMaxReserves) == 0) return;
  if (startsWith(name, kTableauPrefix) && fnPileNumberOfName(name, kTableauPrefix, kMaxTableauPiles) == 0) return;
  if (code < 1) {
    if (name == kStockName)
      fnDrawEmptyPile(emkStock, MainGame.GetStockX(kStockSlot), MainGame.GetStockY(kStockSlot), pileIndex, canvas, 0);
    else if (name == kWasteName)
      fnDrawEmptyPile(emkWaste, MainGame.GetStockX(kWasteSlot), MainGame.GetStockY(kWasteSlot), pileIndex, canvas,
                      MainGame.GetStockAngle(kWasteSlot));
    else if (foundation)
      fnDrawEmptyPile(emkFoundation, x, y, pileIndex, canvas, MainGame.GetFoundationAngle(pileIndex));
    else if (startsWith(name, kReservePrefix))
      fnDrawEmptyPile(emkReserve, x, y, pileIndex, canvas, MainGame.GetReserveAngle(pileIndex));
    return;
  }
  if (startsWith(name, kStockName)) {
    if (name == kStockName || name == kWasteName || fnIsCardFaceDown(code)) drawSlotTop(name, pileIndex, canvas, code);
    return;
  }
  if (fnIsCardFaceDown(code)) {
    fnDrawCardBack(x, y, CardHeight, canvas, false);
    return;
  }
  if (foundation) {
    const int fanType = fnRuleParam(rpFoundationFanType);
    const bool depthLook = fanType != ftRight && fanType != ftStackedStep;
    const TPileString& pile = FoundationPiles[static_cast<size_t>(pileIndex)];
    if (depthLook)
      fnApplyStockDepth(canvas, kDepthGroupFoundation, pileIndex, static_cast<int>(pile.size()), false, false);
    const int angle = MainGame.GetFoundationAngle(pileIndex);
    fnDrawCardAt(code, MainGame.GetFoundationX(pileIndex), MainGame.GetFoundationY(pileIndex), pkFoundation, pileIndex,
                 canvas, depthLook, angle);
    if (pile.size() == kCodeWidth && angle == 0)
      fnRestoreCardCorners(fnCardRectAt(MainGame.m_BasePos[kBaseFoundationX + pileIndex],
                                        MainGame.m_BasePos[kBaseFoundationY + pileIndex]));
  } else if (startsWith(name, kTableauPrefix)) {
    fnDrawCardAt(code, x, y, pkTableau, pileIndex, canvas, false, TableauAngle[pileIndex]);
  } else {
    fnDrawCardAt(code, x, y, pkReserve, pileIndex, canvas, false, MainGame.GetReserveAngle(pileIndex));
  }
}

void fnRedrawPile(const std::string& name, int sourceX, int sourceY, bool animate, const TCanvas& canvas) {
  if (const int r = fnPileNumberOfName(name, kReservePrefix, kMaxReserves)) {
    const int i = r - 1;
    if (!fnIsShownPosition(MainGame.GetReserveX(i))) return;
    const TPileString& pile = ReservePiles[static_cast<size_t>(i)];
    for (int card = 0; card <= fnPilePositionCount(pile); ++card)
      fnDrawPileCard(kReservePrefix, pile, pkReserve, i, card, sourceX, sourceY, MainGame.GetReserveX(i),
                     MainGame.GetReserveY(i), animate, canvas, false, false, MainGame.GetReserveAngle(i));
  } else if (const int t = fnPileNumberOfName(name, kTableauPrefix, kMaxTableauPiles)) {
    const int i = t - 1;
    if (!fnIsShownPosition(TableauX[i])) return;
    const TPileString& pile = TableauPiles[static_cast<size_t>(i)];
    for (int card = 0; card <= fnPilePositionCount(pile); ++card)
      fnDrawPileCard(kTableauPrefix, pile, pkTableau, i, card, sourceX, sourceY, TableauX[i], fnTableauPileY(i),
                     animate, canvas, false, false, TableauAngle[i]);
  } else if (const int f = fnPileNumberOfName(name, kFoundationPrefix, kMaxFoundations)) {
    if (fnRuleParam(rpFoundationFanType) != ftRight) fnDrawPileByName(fnFoundationPileName(f), f - 1, canvas);
  }
}

void fnRedrawChangedPile(const std::string& current, const std::string& saved, int pileX, const std::string& name,
                         const TCanvas& canvas) {
  bool changed = current.size() < saved.size();
  for (size_t pos = 0; !changed && pos + 1 < saved.size(); pos += kCodeWidth)
    changed = current.compare(pos, kCodeWidth, saved, pos, kCodeWidth) != 0;
  int i = 0;
  int fanType = 0;
  const bool tableau = fnPileNumberOfName(name, kTableauPrefix, kMaxTableauPiles) != 0;
  const bool reserve = fnPileNumberOfName(name, kReservePrefix, kMaxReserves) != 0;
  if (tableau) {
    i = fnPileNumberOfName(name, kTableauPrefix, kMaxTableauPiles) - 1;
    fanType = fnTableauFanTypeOf(i);
    if (fanType == ftStacked && !current.empty()) return;
  } else if (reserve) {
    i = fnPileNumberOfName(name, kReservePrefix, kMaxReserves) - 1;
    fanType = fnRuleParam(rpReserveFanType);
  }
  if (!changed) return;
  const int dragHeight = DragRect.bottom - DragRect.top;
  if (fanType == ftDown || fanType == ftDownFixed || fanType == ftStackedStep || fanType == ftDownWide ||
      fanType == ftDownWider) {
    const int y = fnCardTopInPile(name, i, 0, true);
    const int step =
        fanType == ftDown || fanType == ftStackedStep ? MainGame.m_VertStepFaceUp : MainGame.m_VertStepFixed;
    fnDrawBackgroundRect(canvas, QRect(pileX - 2, y, CardWidth + 4, step + dragHeight));
    if (fnReadCfgField(m_PilesTT) != "N") redrawInBuffer(fnTableauPileName(i + 1));
    if (tableau && (fanType == ftDown || fanType == ftStackedStep)) {
      for (int k = i + 1; k < fnTableauPilesInUse(); ++k) {
        if (TableauY[k] > TableauY[i] && TableauX[k] >= TableauX[i] && TableauX[k] <= TableauX[i] + CardWidth) {
          redrawInBuffer(fnTableauPileName(k + 1));
          break;
        }
      }
      for (int r = 0; r < fnReservesInUse(); ++r) {
        if (MainGame.m_ReserveY[r] > TableauY[i] && spansMeet(TableauX[i], MainGame.GetReserveX(r))) {
          redrawInBuffer(fnReservePileName(r + 1));
          break;
        }
      }
    }
    if (reserve && fnRuleParam(rpReserveFanType) == ftDown) {
      for (int f = 0; f < fnFoundationsInUse(); ++f) {
        if (MainGame.GetFoundationY(f) > MainGame.GetReserveY(i) &&
            spansMeet(MainGame.GetReserveX(i), MainGame.GetFoundationX(f))) {
          fnDrawPileByName(fnFoundationPileName(f + 1), f, TCanvas::buffer());
          break;
        }
      }
    }
  } else if (fanType == ftRight || fanType == ftSpread || fanType == ftRightFixed || fanType == ftLeft) {
    const int x = fnCardLeftInPile(name, i, 0, true);
    const int y = tableau ? fnTableauPileY(i) : MainGame.GetReserveY(i);
    fnDrawBackgroundRect(canvas, fnCardRectAt(x, y));
    if (!canvas.isBuffer()) fnDrawBackgroundRect(TCanvas::buffer(), fnCardRectAt(x, y));
    if (tableau) {
      for (int k = i + 1; k < fnTableauPilesInUse(); ++k) {
        if (TableauX[k] > TableauX[i] && TableauY[k] >= TableauY[i] && TableauY[k] <= TableauY[i] + CardHeight) {
          redrawInBuffer(fnTableauPileName(k + 1));
          break;
        }
      }
      for (int f = 0; f < fnFoundationsInUse(); ++f) {
        const int fy = MainGame.m_FoundationY[f];
        if (MainGame.GetFoundationX(f) > TableauX[i] && fy >= TableauY[i] && fy <= TableauY[i] + CardHeight) {
          fnDrawPileByName(fnFoundationPileName(f + 1), f, TCanvas::buffer());
          break;
        }
      }
    }
  }
  if (tableau && TableauPiles[static_cast<size_t>(i)].empty())
    fnDrawEmptyPile(emkTableau, fnCardLeftInPile(fnTableauPileName(i + 1), i, 0, false), fnTableauPileY(i), i, canvas,
                    TableauAngle[i]);
  if (fnGameRedrawsStockAfterTableau(fnStrToIntDef(fnReadCfgField(m_GameCode), -1))) {
    if (!StockPiles[kStockSlot].empty())
      fnDrawCardBack(MainGame.GetStockX(kStockSlot), MainGame.GetStockY(kStockSlot), CardHeight, canvas, true);
    else fnDrawEmptyPile(emkStock, MainGame.GetStockX(kStockSlot), MainGame.GetStockY(kStockSlot), -1, canvas, 0);
  }
}
