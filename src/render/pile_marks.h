#pragma once
// What an empty pile shows, the mark over a completed foundation, and the
// inverted look of selected cards.
#include <QImage>
#include <QRect>
#include <QRgb>
#include <string>

#include "render/surfaces.h"

enum TEmptyMarkKind : int {
  emkStock = 1,
  emkWaste = 2,
  emkFoundation = 3,
  emkNone = 4,
  emkReserve = 5,
  emkTableau = 6,
  emkDiscard = 7,
};

void fnDrawEmptyPile(int kind, int x, int y, int pileIndex, const TCanvas& canvas, int angle);
bool fnDrawFoundationMark(int ruleCode, int x, int y, const TCanvas& canvas, int angle);

inline constexpr int kHighlightColours = 15;
QRgb fnHighlightColor(int paletteIndex, QRgb fallback);

enum THighlightStyle : int {
  hsNone = 0,
  hsDiagonalLines = 1,
  hsSolid = 2,
  hsBackDiagonal = 3,
  hsCross = 4,
  hsDiagCross = 5
};
void fnDrawHighlightMark(int x, int y, int width, int height, const TCanvas& canvas, int style, int paletteIndex,
                         bool wholeRect);
// The same mark on any picture (the advanced options' sample).
void fnPaintHighlightMark(QImage& image, int x, int y, int width, int height, int style, int paletteIndex,
                          bool wholeRect);
void fnHighlightFoundations(int foundationIndex);

// onWindow false inverts in the buffer (at table y); the rectangle is in
// window coordinates either way.
void fnInvertCardRect(const TCanvas& canvas, bool onWindow, const QRect& rect);
void fnInvertCardRectKeepCorners(const TCanvas& canvas, bool onWindow, const QRect& rect);

void fnShowSelectedCards(const TCanvas& canvas, bool onWindow);
// Whether the whole drawing shows the card as one of the chosen ones.
bool fnIsCardShownSelected(int card);
void fnDrawSelectedCardsInverted();
void fnClearCardSelection();
