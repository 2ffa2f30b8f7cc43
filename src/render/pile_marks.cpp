/*
 * Draws the marks of empty piles, highlight patterns over cards, and the inverted look of selected
 * cards. Rule parameters choose the marks, while highlights and inversions work on a canvas for
 * the window or the buffer, whose rows differ by the scroll position. The selection is the code
 * string of the first foundation pile, which showing, testing and clearing all read. MarkerBitmap
 * and DragBitmap serve as shared scratch surfaces, so their former contents are lost when these
 * functions load or draw into them.
 */
#include "render/pile_marks.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/resource_names.h"
#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/board/seq_lists.h"
#include "engine/play/stock_actions.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "layout/hit_test.h"
#include "layout/pile_geometry.h"
#include "render/card_images.h"
#include "render/card_painter.h"
#include "render/table_texts.h"

namespace {

constexpr std::array<QRgb, kHighlightColours> kPalette{0xff000000, 0xff0000ff, 0xff00ffff, 0xff00ff00, 0xffffb9dc,
                                                       0xffff4646, 0xffffff80, 0xff0000a0, 0xff008080, 0xff008040,
                                                       0xffff80ff, 0xff800040, 0xff808000, 0xff800000, 0xffc0c0c0};
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr int kBareTableRule = 94;
constexpr int kUndoMarks = 1;  // the sequence list of the undo history

void drawMarker(const std::string& name, int x, int y, const TCanvas& canvas, int angle) {
  fnLoadPileMarker(MarkerBitmap, name);
  fnDrawBitmapAt(MarkerBitmap, x, y, canvas, angle);
}

bool specialStockMarker() {
  // Shown until the game's one special move, which marks its undo step.
  if (fnSpecialHas(picOwnStockMarkUntilSpecialMove)) return fnSeqListCountCode(kUndoMarks, kMarkSpecialMove) == 0;
  return fnSpecialHas(picOwnStockMark);
}

// Only the first character of the field counts, and an empty field is taken as B.
char sizeLetter() {
  const std::string letter = fnReadCfgField(m_CardSize);
  return letter.empty() ? 'B' : letter[0];
}

void drawStockMark(int x, int y, const TCanvas& canvas, int angle) {
  if (specialStockMarker()) {
    QImage special;
    fnLoadMarkerBitmap(special, fnMarkerPictureName(sizeLetter(), "021"));
    fnDrawBitmapAt(special, x, y, canvas, angle);
    return;
  }
  // The up mark needs passes left. Without a redeal method it also gives way to the stop mark when
  // the stock is empty and the waste holds at most one card, one card being kCodeWidth characters.
  const bool left = fnPassesRemain();
  if (fnRuleParam(rpRedealMethod) > 0 && left) drawMarker("StockUp", x, y, canvas, angle);
  else if (StockPiles[kStockSlot].empty() && StockPiles[kWasteSlot].size() <= kCodeWidth)
    drawMarker("StockStop", x, y, canvas, angle);
  else drawMarker(left ? "StockUp" : "StockStop", x, y, canvas, angle);
}

void drawWasteMark(int x, int y, const TCanvas& canvas, int angle) {
  // The order decides: a pressable value of 1 wins over the pass count, and 0 passes wins over the
  // redeal method. What is left gets a mark only with a redeal method and a pressable value of 0;
  // otherwise the place stays bare.
  if (fnRuleParam(rpStockPressable) == 1) drawMarker("StockVisible", x, y, canvas, angle);
  else if (fnRuleParam(rpStockPasses) == 0) drawMarker("StockStop", x, y, canvas, angle);
  else if (fnRuleParam(rpRedealMethod) <= 0 || fnRuleParam(rpStockPressable) != 0) return;
  else drawMarker(fnPassesRemain() ? "StockUp" : "StockStop", x, y, canvas, angle);
}

const char* reserveMarkerOfRule(int rule) {
  switch (rule) {
    case 88: return "Foundation11";
    case 89:
    case 119: return "Foundation12";
    case 90: return "Foundation13";
    case 107:
    case 147: return "FoundationA";
    case 148: return "Foundation2";
    default: return "EmptyPosition";
  }
}

void drawReserveMark(int i, int x, int y, const TCanvas& canvas, int angle) {
  const int rule = fnRuleParam(rpReserveRule(i));
  // The pile's own rule 4 comes before the settings 9 and 8 that hold for all reserves; the table
  // of single rules is asked last.
  if (rule == 4) drawMarker("Position", x, y, canvas, angle);
  else if (fnRuleParam(rpReserveRules) == 9) fnDrawBitmapAt(EmptyPositionJqkBitmap, x, y, canvas, angle);
  else if (fnRuleParam(rpReserveRules) == 8) drawMarker("Foundation13", x, y, canvas, angle);
  else drawMarker(reserveMarkerOfRule(rule), x, y, canvas, angle);
}

// The selection of the pairing games, as codes above 0.
std::vector<int> selectedCards() {
  std::vector<int> codes;
  const TPileString& selection = FoundationPiles[0];
  for (size_t offset = 0; offset < selection.size(); offset += kCodeWidth) {
    const int code = fnPileCodeAt(selection, offset);
    if (code > 0) codes.push_back(code);
  }
  return codes;
}

// With withHeldImage false, only the games that invert in place pass, which is how
// fnShowSelectedCards picks its path. Testing and clearing pass true to cover both ways of showing
// a selection.
bool usesSelection(bool withHeldImage) {
  return fnSpecialHas(picSelectionInverted) || (withHeldImage && fnSpecialHas(picSelectionHeldImage)) ||
         fnRuleParam(rpSelectionBuffer) != 0;
}

// The right and bottom of a TRect lie just outside it, while QRect's corner points belong to it.
// Left 10 and right 81 become columns 10 to 80, a width of 71.
QRect toQRect(const TRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// The cut to the image keeps the row writes inside its memory. Flipping only the colour bits
// leaves alpha alone, and a second call on the same pixels restores them: 0xff00ff00 becomes
// 0xffff00ff and back.
void invertOn(QImage& image, const QRect& rect) {
  const QRect r = rect.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) row[x] ^= 0x00ffffffu;
  }
}

// Where inverting happens: the canvas itself on the window, else the buffer.
void invertRect(const TCanvas& canvas, bool onWindow, const QRect& rect) {
  const TCanvas target = onWindow ? canvas : TCanvas::buffer();
  invertOn(target.image(), target.toCanvas(rect));
  target.changed(rect);
}

}  // namespace

void fnDrawEmptyPile(int kind, int x, int y, int pileIndex, const TCanvas& canvas, int angle) {
  const int i = pileIndex < 0 ? 0 : pileIndex;
  switch (kind) {
    case emkStock: drawStockMark(x, y, canvas, angle); break;
    case emkWaste: drawWasteMark(x, y, canvas, angle); break;
    case emkFoundation:
      // The bound is checked before the index reaches the rule parameters; a pile beyond it gets
      // no mark.
      if (i >= kMaxFoundations) break;
      // Build rule 10 forces the mark of code 12 whatever the start rule says. Otherwise the start
      // rule chooses, and the plain mark stands in when its code has none.
      if (fnRuleParam(rpFoundationBuildRule(i)) == 10) fnDrawFoundationMark(12, x, y, canvas, angle);
      else if (!fnDrawFoundationMark(fnRuleParam(rpFoundationStartRule(i)), x, y, canvas, angle))
        drawMarker("Foundation", x, y, canvas, angle);
      break;
    case emkReserve:
      if (i < kMaxReserves) drawReserveMark(i, x, y, canvas, angle);
      break;
    case emkTableau: {
      if (i >= kMaxTableauPiles) break;
      const int rule = fnRuleParam(rpTableauEmptyRule(i));
      if (!fnDrawFoundationMark(rule, x, y, canvas, angle))
        drawMarker(rule == 0 ? "Position" : "FirstTableauAll", x, y, canvas, angle);
      break;
    }
    case emkDiscard: drawMarker("StockVisible", x, y, canvas, angle); break;
    default: break;
  }
  // Reached for every kind, also when the place was left bare or the index was out of range.
  fnRaiseLowestDrawn(y);
}

// False means the code has no mark of its own and nothing was drawn, so the caller must draw its
// general mark.
bool fnDrawFoundationMark(int ruleCode, int x, int y, const TCanvas& canvas, int angle) {
  std::string name;
  if (ruleCode == 1 || ruleCode == 58 || ruleCode == 81 || ruleCode == 85) name = "FoundationA";
  else if (ruleCode == 2 || ruleCode == 90) name = "Foundation2";
  else if (ruleCode >= 3 && ruleCode <= 12) name = "Foundation" + std::to_string(ruleCode);
  else if (ruleCode == 13 || ruleCode == 64 || ruleCode == 84) name = "Foundation13";
  if (!name.empty()) {
    drawMarker(name, x, y, canvas, angle);
    return true;
  }
  if (ruleCode != kBareTableRule) return false;
  // A bare place is made by drawing the table's own background as if it were a marker, which
  // covers whatever stood there. The background is not scrolled: with a scroll position of 40, a
  // card place at y 100 is copied from row 140.
  MarkerBitmap = BackgroundBitmap.copy(fnCardRectAt(x, y).translated(0, fnScrollPosition()));
  fnDrawBitmapAt(MarkerBitmap, x, y, canvas, angle);
  return true;
}

QRgb fnHighlightColor(int paletteIndex, QRgb fallback) {
  return paletteIndex >= 0 && paletteIndex < kHighlightColours ? kPalette[static_cast<size_t>(paletteIndex)] : fallback;
}

void fnPaintHighlightMark(QImage& image, int x, int y, int width, int height, int style, int paletteIndex,
                          bool wholeRect) {
  if (style == hsNone) return;
  // Moves the left and top edges in by one but keeps the right and bottom ones: a 71 x 96 card at
  // (0, 0) is marked from (1, 1) over 70 x 95. The line style below takes one more off, leaving a
  // margin on all four sides.
  if (!wholeRect) {
    ++x;
    ++y;
    --width;
    --height;
  }
  // An index outside the palette draws black.
  const QColor colour = QColor::fromRgb(fnHighlightColor(paletteIndex, kBlack));
  if (style == hsDiagonalLines) {
    --width;
    --height;
    // An image without width or height could not be painted on.
    if (width <= 0 || height <= 0) return;
    QImage lines(width, height, QImage::Format_RGB32);
    // White is the see-through key of the final blit, so the pattern must never be drawn in white;
    // neither the palette nor the black fallback holds it.
    lines.fill(kWhite);
    {
      QPainter painter(&lines);
      painter.setPen(colour);
      // Both loops draw parallel diagonals two pixels apart, the first starting on the left edge
      // and the second on the top edge, so together they fill the rectangle. What runs past the
      // image is clipped.
      for (int i = 0; i <= height; i += 2) painter.drawLine(0, i, height, i + height);
      for (int i = 0; i <= width; i += 2) painter.drawLine(i, 0, i + height, height);
    }
    // Corners set to the key colour drop out of the blit, so the card's rounded corners stay
    // unmarked.
    if (!wholeRect) fnSetCardCorners(kWhite, lines, QRect(0, 0, width, height));
    fnBlitKeyed(lines, lines.rect(), image, {x, y}, kWhite);
  } else {
    // Any style not named here fills solid.
    Qt::BrushStyle brush = Qt::SolidPattern;
    if (style == hsBackDiagonal) brush = Qt::BDiagPattern;
    if (style == hsCross) brush = Qt::CrossPattern;
    if (style == hsDiagCross) brush = Qt::DiagCrossPattern;
    QPainter painter(&image);
    painter.fillRect(QRect(x, y, width, height), QBrush(colour, brush));
  }
}

void fnDrawHighlightMark(int x, int y, int width, int height, const TCanvas& canvas, int style, int paletteIndex,
                         bool wholeRect) {
  if (style == hsNone) return;
  // Painting needs the image's own rows, hence the offset; the change is reported in the unshifted
  // coordinates the caller gave.
  fnPaintHighlightMark(canvas.image(), x, y + canvas.yOffset(), width, height, style, paletteIndex, wholeRect);
  canvas.changed(QRect(x, y, width, height));
}

void fnHighlightFoundations(int foundationIndex) {
  const int style = fnCfgReadInteger("Preference", "HighLights_Foundations_Mark", 0);
  const int colour = fnCfgReadInteger("Preference", "HighLights_Foundations_Color", 0);
  const int count = fnFoundationsInUse();
  for (int i = 0; i < count; ++i) {
    // A negative index means all foundations in use.
    if (foundationIndex >= 0 && i != foundationIndex) continue;
    const int cards = fnPilePositionCount(FoundationPiles[static_cast<size_t>(i)]);
    const int full = fnRuleParam(rpFoundationFullCard(i));
    // A pile is marked when it holds exactly its full count. A full count of -1 sets no number
    // there, and the general maximum decides instead.
    if (cards != full && !(full == -1 && cards == fnRuleParam(rpFoundationMaxCards))) continue;
    const std::string name = fnFoundationPileName(i + 1);
    const int x = fnCardLeftInPile(name, i, 0, false);
    const int y = fnCardTopInPile(name, i, 0, false);
    const QRect place = fnCardRectAt(x, y);
    for (const TCanvas& canvas : fnWritingCanvases(place))
      fnDrawHighlightMark(x, y, CardWidth, CardHeight, canvas, style, colour, false);
    if (!fnWritingClipped()) fnRepaintRect(place);
  }
}

// Inverts a card and then gives its corners the plain background, so it suits cards whose corners
// lie over the bare table. For a card that lies on others, fnInvertCardRectKeepCorners puts back
// what was there.
void fnInvertCardRect(const TCanvas& canvas, bool onWindow, const QRect& rect) {
  invertRect(canvas, onWindow, rect);
  const QRect onBackground = rect.translated(0, fnScrollPosition());
  // The inversion may have gone to either surface, so the corners are mended on both.
  for (const TCanvas& target : {TCanvas::buffer(), canvas}) {
    fnCopyTopCorners(BackgroundBitmap, onBackground, target.image(), target.toCanvas(rect));
    fnCopyBottomCorners(BackgroundBitmap, onBackground, target.image(), target.toCanvas(rect));
  }
}

void fnInvertCardRectKeepCorners(const TCanvas& canvas, bool onWindow, const QRect& rect) {
  const QRect inBuffer = rect.translated(0, fnScrollPosition());
  // Taken before inverting, since the inversion may run on this same buffer and would spoil the
  // pixels to be put back.
  const TCornerColours top = fnSaveCornerPixels(TableBuffer, inBuffer, TCornerPart::Top);
  const TCornerColours bottom = fnSaveCornerPixels(TableBuffer, inBuffer, TCornerPart::Bottom);
  invertRect(canvas, onWindow, rect);
  fnPutCornerPixels(canvas.image(), canvas.toCanvas(rect), TCornerPart::Top, top);
  fnPutCornerPixels(canvas.image(), canvas.toCanvas(rect), TCornerPart::Bottom, bottom);
}

void fnShowSelectedCards(const TCanvas& canvas, bool onWindow) {
  if (usesSelection(false)) {
    const std::vector<int> codes = selectedCards();
    // Inverting waits until every card has been redrawn with its normal face. A card still
    // inverted from an earlier call would otherwise be turned back to normal, and a later redraw
    // could cover a neighbour already inverted.
    std::vector<QRect> rects;
    for (const int code : codes) {
      TRect r;
      if (!fnFindCardRect(code, r)) continue;
      fnDrawCardAt(code, r.left, r.top, pkNone, -1, canvas, false, MainGame.GetFoundationAngle(0));
      rects.push_back(toQRect(r));
    }
    fnUpdateWindow();
    for (const QRect& rect : rects) fnInvertCardRect(canvas, onWindow, rect);
  } else if (fnSpecialHas(picSelectionHeldImage)) {
    fnDrawSelectedCardsInverted();
  }
}

bool fnIsCardShownSelected(int card) {
  const std::vector<int> codes = selectedCards();
  // The game must use a selection at all, because elsewhere the same pile string is an ordinary
  // foundation whose cards are not selected.
  return usesSelection(true) && std::find(codes.begin(), codes.end(), card) != codes.end();
}

void fnDrawSelectedCardsInverted() {
  const std::vector<int> codes = selectedCards();
  if (codes.empty()) return;
  DragBitmap = QImage(CardWidth, CardHeight, QImage::Format_RGB32);
  // Runs from the card selected last to the first, so where places overlap the earlier selection
  // ends up on top.
  for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
    TRect r;
    if (!fnFindCardRect(*it, r)) continue;
    const int index = fnCardDeckIndex(*it);
    // A code without a card picture is skipped, which also keeps the array access in range.
    if (index < 0 || index >= kCardPictures) continue;
    fnBlit(CardBitmaps[static_cast<size_t>(index)], CardRect, DragBitmap, {0, 0});
    invertOn(DragBitmap, CardRect);
    // The buffer holds the unscrolled table, so the window position is shifted before the corners
    // are read from it.
    const QRect place = toQRect(r).translated(0, fnScrollPosition());
    // The corners show what lies under the card: the row above, a stack's edge.
    fnCopyCardCorners(TableBuffer, place, DragBitmap, CardRect);
    // Drawn on both surfaces, so a later repaint of the window from the buffer keeps the inverted
    // look.
    for (const TCanvas& target : {TCanvas::window(), TCanvas::buffer()}) {
      fnBlit(DragBitmap, CardRect, target.image(), target.toCanvas(toQRect(r)).topLeft());
      target.changed(toQRect(r));
    }
  }
}

void fnClearCardSelection() {
  // Without this test, a game that keeps real cards on its first foundation would lose them to the
  // clear below.
  if (!usesSelection(true)) return;
  for (const int code : selectedCards()) {
    TRect r;
    // A card with no place on the table is not redrawn, but it still leaves the selection, as the
    // whole string is emptied afterwards.
    if (!fnFindCardRect(code, r)) continue;
    for (const TCanvas& target : {TCanvas::buffer(), TCanvas::window()})
      fnDrawCardAt(code, r.left, r.top, pkNone, -1, target, false, MainGame.GetFoundationAngle(0));
  }
  FoundationPiles[0].clear();
  fnUpdateWindow();
}
