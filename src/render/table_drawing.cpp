#include "render/table_drawing.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/cfg_register.h"
#include "core/sounds.h"
#include "core/state.h"
#include "core/waits.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_runs.h"
#include "engine/board/pile_string.h"
#include "engine/rules/rule_params.h"
#include "engine/game/tableau_places.h"
#include "engine/ports/special_hooks.h"
#include "engine/rules/special_traits.h"
#include "layout/pile_geometry.h"
#include "render/board_scroll.h"
#include "render/card_flight.h"
#include "render/card_motion.h"
#include "render/card_painter.h"
#include "render/drag_image.h"
#include "render/pile_marks.h"
#include "render/pile_redraw.h"
#include "render/pile_show.h"
#include "render/stock_depth.h"
#include "render/table_background.h"
#include "render/table_captions_qt.h"
#include "render/table_texts.h"
#include "render/window_hook_state.h"

namespace {

TTableHooks tableHooks;

// The tableau layout whose sixth pile passes its cards on to the right.
constexpr int kArrowLayout = 172;

// Where the deal's cards fly from.
enum TDealSource : int {
  dsNone = 0,
  dsStock = 1,
  dsReserve = 2,
  dsDiscard = 3,
  dsFoundation = 4,
  dsWaste = 5,
  dsTableau = 6
};

// Whole drawings of the table finished so far: the events a deal lets
// through between its cards may lay the table out again and draw it whole.
int wholeDrawings = 0;

void processMessages() {
  if (TWaitHost* host = fnWaitHost()) host->processEvents();
}

void afterCard(bool animate) {
  if (!animate) return;
  processMessages();
  fnUpdateWindow();
}

struct TSource {
  int kind = dsNone;
  int x = 0;
  int y = 0;
};

TSource chooseDealSource() {
  TSource s{dsStock, MainGame.GetStockX(kStockSlot), MainGame.GetStockY(kStockSlot)};
  if (s.x < 0 || (StockPiles[kStockSlot].empty() && !StockPiles[kWasteSlot].empty()))
    s = {dsWaste, MainGame.GetStockX(kWasteSlot), MainGame.GetStockY(kWasteSlot)};
  if (s.x < 0 && ReservePiles[0].size() <= kCodeWidth)
    s = {dsReserve, MainGame.GetReserveX(0), MainGame.GetReserveY(0)};
  if (s.x < 0) s = {dsDiscard, MainGame.GetStockX(kDiscardSlot), MainGame.GetStockY(kDiscardSlot)};
  if (s.x < 0) s = {dsFoundation, MainGame.GetFoundationX(0), MainGame.GetFoundationY(0)};
  if (s.x < 0) {
    if (fnSpecialHas(picDealFromBelow)) s = {dsTableau, (FormImage.width() - CardWidth) / 2, FormImage.height() + 10};
    else s = {dsTableau, TableauX[0], fnTableauPileY(0)};
  }
  return s;
}

// The source pile as it stands after the deal, on the window and in the buffer.
void redrawSource(const TSource& s) {
  for (const TCanvas& canvas : {TCanvas::window(), TCanvas::buffer()}) {
    switch (s.kind) {
      case dsStock:
        if (StockPiles[kStockSlot].empty()) fnDrawEmptyPile(emkStock, s.x, s.y, -1, canvas, 0);
        break;
      case dsReserve:
        if (!ReservePiles[0].empty())
          fnDrawCardAt(fnPileTopCode(ReservePiles[0]), s.x, s.y, pkReserve, 0, canvas, false,
                       MainGame.GetReserveAngle(0));
        else fnDrawEmptyPile(emkReserve, s.x, s.y, -1, canvas, MainGame.GetReserveAngle(0));
        break;
      case dsDiscard:
        if (!StockPiles[kDiscardSlot].empty())
          fnDrawCardAt(fnPileTopCode(StockPiles[kDiscardSlot]), s.x, s.y, pkDiscard, 0, canvas, false,
                       MainGame.GetStockAngle(kDiscardSlot));
        else fnDrawEmptyPile(emkDiscard, s.x, s.y, -1, canvas, MainGame.GetStockAngle(kDiscardSlot));
        break;
      case dsFoundation:
        if (!FoundationPiles[0].empty()) {
          fnDrawCardAt(fnPileTopCode(FoundationPiles[0]), s.x, s.y, pkFoundation, 0, canvas, true,
                       MainGame.GetFoundationAngle(0));
          if (fnRuleParam(rpFoundationFanType) != 7 && FoundationPiles[0].size() == kCodeWidth)
            fnRestoreCardCorners(
                fnCardRectAt(MainGame.m_BasePos[kBaseFoundationX], MainGame.m_BasePos[kBaseFoundationY]));
        } else {
          fnDrawEmptyPile(emkFoundation, s.x, s.y, -1, canvas, MainGame.GetFoundationAngle(0));
        }
        break;
      case dsWaste:
        if (!StockPiles[kWasteSlot].empty()) {
          if (fnRuleParam(rpWasteNoAutoPlay) != 0) fnDrawCardBack(s.x, s.y, CardHeight, canvas, false);
          else
            fnDrawCardAt(fnPileTopCode(StockPiles[kWasteSlot]), s.x, s.y, pkWaste, 0, canvas, false,
                         MainGame.GetStockAngle(kWasteSlot));
        } else {
          fnDrawEmptyPile(emkStock, s.x, s.y, -1, canvas, 0);
        }
        break;
      case dsTableau:
        if (!TableauPiles[0].empty()) fnRedrawPile("Fila01", s.x, s.y, false, canvas);
        else fnDrawEmptyPile(emkTableau, s.x, s.y, -1, canvas, TableauAngle[0]);
        break;
      default: break;
    }
  }
}

bool tableHasCards() {
  for (int i = 0; i < fnTableauPilesInUse(); ++i)
    if (!TableauPiles[static_cast<size_t>(i)].empty()) return true;
  for (int i = 0; i < fnReservesInUse(); ++i)
    if (!ReservePiles[static_cast<size_t>(i)].empty()) return true;
  return false;
}

void drawCardFace(int code, int x, int y, int kind, int pileIndex, const TCanvas& canvas, bool depthLook, int angle) {
  fnDrawCardAt(code, x, y, kind, pileIndex, canvas, depthLook, angle);
}

// One drawing of the reserves and the tableau in the whole drawing's order:
// where its cards fly from, and which piles it takes (all without a test).
struct TPileDrawing {
  const TCanvas& canvas;
  bool animate;
  TSource source;
  bool restoreSource;
  std::function<bool()> overtaken;
  std::function<bool(const QRect&)> takes;
};

void drawReservesAndTableau(const TPileDrawing& d) {
  const auto taken = [&d](const char* prefix, int i) { return !d.takes || d.takes(fnPileArea(prefix, i)); };
  for (int i = 0; i < fnReservesInUse(); ++i) {
    if (!fnIsShownPosition(MainGame.GetReserveX(i))) continue;
    if ((i == 0 && d.source.kind == dsReserve) || !taken(kReservePrefix, i)) continue;
    const TPileString& pile = ReservePiles[static_cast<size_t>(i)];
    for (int card = 0; card <= fnPilePositionCount(pile) && !d.overtaken(); ++card) {
      fnDrawPileCard(kReservePrefix, pile, pkReserve, i, card, d.source.x, d.source.y, MainGame.GetReserveX(i),
                     MainGame.GetReserveY(i), d.animate, d.canvas, d.restoreSource, false, MainGame.GetReserveAngle(i));
      afterCard(d.animate);
    }
  }
  const int longest = fnLongestTableauPile();
  const int piles = fnTableauPilesInUse();
  std::vector<bool> takes(static_cast<size_t>(std::max(piles, 0)));
  for (int i = 0; i < piles; ++i) takes[static_cast<size_t>(i)] = taken(kTableauPrefix, i);
  const auto drawTableauCard = [&](int i, int j) {
    if (d.overtaken() || !takes[static_cast<size_t>(i)]) return;
    const std::string name = fnTableauPileName(i + 1);
    if (!fnIsShownPosition(fnCardLeftInPile(name, i, 0, false))) return;
    const TPileString& pile = TableauPiles[static_cast<size_t>(i)];
    fnDrawPileCard(kTableauPrefix, pile, pkTableau, i, j, d.source.x, d.source.y, fnCardLeftInPile(name, i, 0, false),
                   fnTableauPileY(i), d.animate, d.canvas, d.restoreSource, false, TableauAngle[i]);
    afterCard(d.animate);
  };
  if (fnRuleParam(rpTableauOrder) == 0) {
    for (int j = 0; j <= longest; ++j)
      for (int i = 0; i < piles; ++i)
        if (!(i == 0 && d.source.kind == dsTableau)) drawTableauCard(i, j);
  } else {
    for (int i = 0; i < piles; ++i)
      for (int j = 0; j <= longest; ++j) drawTableauCard(i, j);
  }
}

// What the whole drawing puts over the piles: what some games write on the
// table between them, their captions and counters, and the marks of full
// foundations. A part of the table drawn again draws it too, within a
// writing clip.
void drawTableWriting() {
  fnForgetTableCaptions();
  if (fnSpecialHas(picRowSums)) fnDrawRowSums();
  // The marks under the columns that total 30 belong to the table, not to the score.
  if (fnCurrentSpecialTraits().score == scoreGridColumns) fnDrawColumnSums();
  fnSpecialGames().drawTableIndicators();
  if (fnRuleParam(rpTableauLayout) == kArrowLayout && fnTableauPilesInUse() > 5 && fnIsShownPosition(TableauX[5])) {
    const int x = TableauX[5] + CardWidth + 5;
    fnDrawRightArrow(x, fnTableauPileY(5) + CardHeight / 2, x + 20);
  }
  if (MainGame.m_HighlightMark != 0) fnHighlightFoundations(-1);
}

}  // namespace

void fnSetTableHooks(TTableHooks hooks) { tableHooks = std::move(hooks); }

const TTableHooks& fnTableHooks() { return tableHooks; }

void fnSyncBoardScroll(int position) {
  MainGame.m_ScrollOffset = static_cast<int16_t>(position);
  for (int i = 0; i < kStockGroupSize; ++i)
    MainGame.m_BasePos[kBaseStockY + i] = static_cast<int16_t>(MainGame.m_BasePos[kBaseStockTableY + i] - position);
  for (int i = 0; i < kMaxFoundations; ++i)
    MainGame.m_BasePos[kBaseFoundationY + i] =
        static_cast<int16_t>(MainGame.m_BasePos[kBaseFoundationTableY + i] - position);
  MainGame.m_PanelY = static_cast<int16_t>(MainGame.m_PanelTableY - position);
}

void fnDrawEmptyTableauAndReserves(const TCanvas& canvas) {
  for (int i = 0; i < fnTableauPilesInUse(); ++i)
    if (fnIsShownPosition(TableauX[i]))
      fnDrawEmptyPile(emkTableau, TableauX[i], fnTableauPileY(i), i, canvas, TableauAngle[i]);
  for (int i = 0; i < fnReservesInUse(); ++i)
    if (fnIsShownPosition(MainGame.GetReserveX(i)))
      fnDrawEmptyPile(emkReserve, MainGame.GetReserveX(i), MainGame.GetReserveY(i), i, canvas,
                      MainGame.GetReserveAngle(i));
}

void fnDrawPileCard(const std::string& prefix, const std::string& pileString, int kind, int pileIndex, int cardIndex,
                    int sourceX, int sourceY, int pileX, int pileY, bool animate, const TCanvas& canvas,
                    bool restoreSource, bool depthLook, int angle) {
  const std::string name = prefix + std::to_string(pileIndex + 1);
  const int count = fnPilePositionCount(pileString);
  const size_t offset = static_cast<size_t>(cardIndex) * kCodeWidth;
  const int code = offset + kCodeWidth <= pileString.size() ? std::max(0, fnPileCodeAt(pileString, offset)) : 0;
  const int x = fnCardLeftInPile(name, pileIndex, count - cardIndex, true);
  const int y = fnCardTopInPile(name, pileIndex, count - cardIndex, true);
  const QRect sourceRect = fnCardRectAt(sourceX, sourceY);
  if (code < 1) {
    if (prefix == kTableauPrefix && fnTableauFanTypeOf(pileIndex) == ftDownWide && cardIndex < count) {
      const QRect place = fnCardRectAt(x, y);
      const QRect erase = cardIndex == 0 ? place
                                         : QRect(x, place.bottom() + 1 - MainGame.m_VertStepFaceUp, CardWidth,
                                                 MainGame.m_VertStepFaceUp);
      fnDrawBackgroundRect(canvas, erase);
      fnDrawPileByName(name, pileIndex, canvas);
    }
  } else if (fnIsCardFaceDown(code) && MainGame.m_ShowHiddenCards == 0) {
    if (animate) {
      fnWaitMs(2);
      if (restoreSource) fnRestoreCanvasCardCorners(TCanvas::buffer(), sourceRect);
      const int fromX = sourceX + CardWidth / 7, fromY = sourceY + CardHeight / 7;
      fnDrawCardBack(fromX, fromY, CardHeight, TCanvas::window(), true);
      fnWaitMs(1);
      fnAnimateCardMove(-1, fromX, fromY, x, y, angle);
      fnDrawCardBack(x, y, CardHeight, TCanvas::buffer(), depthLook);
    } else {
      fnDrawCardBack(x, y, CardHeight, canvas, depthLook);
    }
  } else {
    if (animate) {
      fnWaitMs(2);
      drawCardFace(code, sourceX, sourceY, kind, pileIndex, TCanvas::window(), true, 0);
      if (restoreSource) fnRestoreCanvasCardCorners(TCanvas::buffer(), sourceRect);
      fnWaitMs(2);
      fnDrawCardBack(sourceX, sourceY, CardHeight, TCanvas::window(), true);
      const int fromX = sourceX + CardWidth / 7, fromY = sourceY + CardHeight / 7;
      drawCardFace(code, fromX, fromY, kind, pileIndex, TCanvas::window(), true, 0);
      fnWaitMs(1);
      fnAnimateCardMove(code, fromX, fromY, x, y, angle);
      drawCardFace(code, x, y, kind, pileIndex, TCanvas::buffer(), depthLook, angle);
    } else {
      drawCardFace(code, x, y, kind, pileIndex, canvas, depthLook, angle);
    }
    if (MainGame.m_ShowHiddenCards > 0) {
      const bool reserveBelowTop =
          kind == pkReserve && RuleParams[rpReserveFanType] == ftDownFixed && count > 0 && cardIndex != count - 1;
      // Only the cards the display uncovers are marked, so they stand out.
      if (fnIsCardFaceDown(code) || reserveBelowTop) {
        fnDrawHighlightMark(x, y, CardWidth, CardHeight, canvas, hsDiagonalLines, 11, false);
        MainGame.m_ShowHiddenCards = 2;
      }
    }
  }
  if (cardIndex != 0) return;
  const int bottomX = prefix == kTableauPrefix ? TableauX[pileIndex] : pileX;
  const int bottomY = prefix == kTableauPrefix ? y : pileY;
  const QRect bottomRect = fnCardRectAt(bottomX, bottomY);
  const std::vector<TCanvas> targets =
      animate ? std::vector<TCanvas>{TCanvas::window(), TCanvas::buffer()} : std::vector<TCanvas>{canvas};
  if (count == 0) {
    const int markKind = prefix == kTableauPrefix      ? emkTableau
                         : prefix == kFoundationPrefix ? emkFoundation
                                                       : emkReserve;
    for (const TCanvas& target : targets) fnDrawEmptyPile(markKind, pileX, pileY, pileIndex, target, angle);
  } else if (angle == 0 && (count == 1 || !fnSpecialHas(rulePyramidSlots))) {
    for (const TCanvas& target : targets) fnRestoreCanvasCardCorners(target, bottomRect);
  }
}

void fnDrawTable(const TCanvas& canvas, bool animate) {
  if (!fnGetStateFlag(sfGameInProgress)) return;
  const int drawingsBefore = wholeDrawings;
  // A window resized during the deal lays the table out and draws it whole
  // at its new size, the cards still to come with it: the places this
  // drawing started from are gone, and so is the rest of its deal.
  const auto overtaken = [&] { return animate && wholeDrawings != drawingsBefore; };
  fnScrollBoardToTop();
  MainGame.m_LowestDrawnY = 0;
  const bool hasCards = tableHasCards();
  if (animate && fnRuleParam(rpTableauFanType) != ftSpread) {
    fnDrawEmptyTableauAndReserves(canvas);
    fnDrawEmptyTableauAndReserves(TCanvas::buffer());
  }
  fnDrawStockAndFoundations(TCanvas::buffer(), false, 0, 0, 0);
  TSource source;
  bool restoreSource = false;
  if (animate && hasCards) {
    source = chooseDealSource();
    fnDrawCardBack(source.x, source.y, CardHeight, TCanvas::buffer(), true);
    fnCopyBufferToForm();
    restoreSource = source.kind > dsStock || StockPiles[kStockSlot].empty();
    if (restoreSource) fnRestoreCanvasCardCorners(canvas, fnCardRectAt(source.x, source.y));
    fnUpdateWindow();
    fnDelayMs(100);
    fnPlayGameSoundLoop("Shuffle", fnCfgFlag(m_SoundsShuffle));
  } else {
    fnDrawStockAndFoundations(canvas, false, 0, 0, 0);
  }
  drawReservesAndTableau({canvas, animate, source, restoreSource, overtaken, nullptr});
  if (animate && hasCards) fnStopGameSound();
  if (overtaken()) {
    MainGame.m_bTableDrawn = 1;
    return;
  }
  if (animate) {
    if (source.kind != dsNone) {
      redrawSource(source);
    } else if (!StockPiles[kStockSlot].empty() && fnRuleParam(rpStockFaceDown) == 0) {
      for (const TCanvas& target : {TCanvas::window(), TCanvas::buffer()})
        fnDrawCardAt(fnPileTopCode(StockPiles[kStockSlot]), MainGame.GetStockX(kStockSlot),
                     MainGame.GetStockY(kStockSlot), pkStock, -1, target, true, MainGame.GetStockAngle(kStockSlot));
    }
  }
  drawTableWriting();
  fnSpecialGames().placeTablePanels();
  if (tableHooks.adjustScrollBar) tableHooks.adjustScrollBar();
  else fnAdjustBoardScrollBar();
  fnRememberShownPiles();
  MainGame.m_bTableDrawn = 1;
  if (!animate) ++wholeDrawings;
}

QRect fnPileArea(const char* prefix, int pileIndex) {
  const std::string kind = prefix;
  const bool tableau = kind == kTableauPrefix;
  const bool foundation = kind == kFoundationPrefix;
  const TPileGroup& group = tableau ? TableauPiles : foundation ? FoundationPiles : ReservePiles;
  // Every foundation the table shows, in use by the rules or not.
  const int inUse = tableau ? fnTableauPilesInUse() : foundation ? static_cast<int>(group.size()) : fnReservesInUse();
  if (pileIndex < 0 || pileIndex >= inUse) return {};
  const TPileString& pile = group[static_cast<size_t>(pileIndex)];
  const std::string name = prefix + std::to_string(pileIndex + 1);
  const int count = fnPilePositionCount(pile);
  QRect area;
  if (foundation) {
    // Its top card moves with its depth.
    area = fnStackArea(kDepthGroupFoundation, pileIndex);
    if (area.isEmpty()) return {};
  } else {
    const int baseX = tableau ? fnCardLeftInPile(name, pileIndex, 0, false) : MainGame.GetReserveX(pileIndex);
    if (!fnIsShownPosition(baseX)) return {};
    area = fnCardRectAt(baseX, tableau ? fnTableauPileY(pileIndex) : MainGame.GetReserveY(pileIndex));
  }
  for (int card = 0; card < count; ++card)
    area |= fnCardRectAt(fnCardLeftInPile(name, pileIndex, count - card, true),
                         fnCardTopInPile(name, pileIndex, count - card, true));
  if (tableau) area |= fnCardRectAt(TableauX[pileIndex], area.top());
  // A turned card reaches beyond its upright rectangle (a foundation's area says so itself).
  if (!foundation && (tableau ? TableauAngle[pileIndex] : MainGame.GetReserveAngle(pileIndex)) != 0)
    area.adjust(-CardHeight, -CardHeight, CardHeight, CardHeight);
  return area;
}

void fnDrawTableArea(const QRect& area) {
  if (!fnGetStateFlag(sfGameInProgress) || TableBuffer.isNull()) return;
  const QRect inBuffer = area.translated(0, fnScrollPosition()).intersected(TableBuffer.rect());
  if (inBuffer.isEmpty()) return;
  // The whole drawing reaches beyond the area: it is made on a picture of
  // its own, kept from call to call (a move shows a pile several times), and
  // only the area comes back.
  static QImage scratch;
  if (scratch.size() != TableBuffer.size() || scratch.format() != TableBuffer.format())
    scratch = QImage(TableBuffer.size(), TableBuffer.format());
  fnBlit(TableBuffer, inBuffer, scratch, inBuffer.topLeft());
  TableBuffer.swap(scratch);
  const TCanvas buffer = TCanvas::buffer();
  fnDrawBackgroundRect(buffer, area);
  fnDrawStockAndFoundations(buffer, false, 0, 0, 0);
  drawReservesAndTableau({buffer, false, TSource{}, false, [] { return false; },
                          [&area](const QRect& pile) { return pile.intersects(area); }});
  {
    const TTableWritingClip clip(area);
    drawTableWriting();
  }
  fnShowSelectedCards(buffer, false);
  TableBuffer.swap(scratch);
  fnBlit(scratch, inBuffer, TableBuffer, inBuffer.topLeft());
}

void fnRedrawBoard() {
  if (tableHooks.computePileLayout) tableHooks.computePileLayout();
  fnPaintChosenBackground(TCanvas::buffer());
  fnDrawTable(TCanvas::buffer(), false);
  const bool dragging = fnLiftDraggedCardsAgain();
  fnCopyBufferToForm();
  fnShowSelectedCards(TCanvas::buffer(), false);
  fnShowSelectedCards(TCanvas::window(), true);
  if (MainGame.m_bPointAndClick == 1 && MainGame.m_SelectedCard != 0) {
    MainGame.m_SelectedCard = 0;
    MainGame.m_ClickCount = 0;
  }
  if (dragging) fnShowDragImageAgain();
  fnUpdateWindow();
}
