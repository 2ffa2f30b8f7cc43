#include "render/corners.h"

namespace {

struct TCornerPixel {
  bool left;
  bool top;
  int dx;  // inward from the corner column
  int dy;  // inward from the corner row
};

constexpr std::array<TCornerPixel, 12> kWideSet{{
    {true, true, 0, 0},
    {true, true, 1, 0},
    {true, true, 0, 1},
    {false, true, 0, 0},
    {false, true, 1, 0},
    {false, true, 0, 1},
    {true, false, 0, 0},
    {true, false, 1, 0},
    {true, false, 0, 1},
    {false, false, 0, 0},
    {false, false, 1, 0},
    {false, false, 0, 1},
}};

bool wanted(const TCornerPixel& p, TCornerPart part) {
  switch (part) {
    case TCornerPart::All: return true;
    case TCornerPart::Top: return p.top;
    case TCornerPart::Bottom: return !p.top;
    case TCornerPart::BottomRight: return !p.top && !p.left;
    case TCornerPart::LeftHalf: return p.left;
    case TCornerPart::RightHalf: return !p.left;
  }
  return false;
}

QPoint place(const QRect& r, const TCornerPixel& p) {
  // QRect's right() and bottom() are the last pixels inside.
  const int x = p.left ? r.left() + p.dx : r.right() - p.dx;
  const int y = p.top ? r.top() + p.dy : r.bottom() - p.dy;
  return {x, y};
}

std::vector<TCornerPixel> pixelsOf(const QRect& rect, TCornerPart part) {
  std::vector<TCornerPixel> pixels;
  const bool wide = rect.width() >= kWideCardWidth;
  for (const auto& p : kWideSet) {
    if (!wide && (p.dx != 0 || p.dy != 0)) continue;
    if (wanted(p, part)) pixels.push_back(p);
  }
  return pixels;
}

QRgb pixelAt(const QImage& image, const QPoint& at) {
  return image.rect().contains(at) ? reinterpret_cast<const QRgb*>(image.constScanLine(at.y()))[at.x()] : 0xff000000u;
}

void setPixelAt(QImage& image, const QPoint& at, QRgb colour) {
  if (image.rect().contains(at)) reinterpret_cast<QRgb*>(image.scanLine(at.y()))[at.x()] = colour;
}

}  // namespace

std::vector<QPoint> fnCornerSet(const QRect& rect, TCornerPart part) {
  std::vector<QPoint> points;
  for (const auto& p : pixelsOf(rect, part)) points.push_back(place(rect, p));
  return points;
}

void fnSetCardCorners(QRgb color, QImage& canvas, const QRect& rect) {
  for (const QPoint& at : fnCornerSet(rect)) setPixelAt(canvas, at, color);
}

void fnCopyCorners(const QImage& source, const QRect& sourceRect, QImage& dest, const QRect& destRect,
                   TCornerPart part) {
  for (const auto& p : pixelsOf(destRect, part))
    setPixelAt(dest, place(destRect, p), pixelAt(source, place(sourceRect, p)));
}

void fnCopyBottomCornersDepth(const QImage& source, const QRect& sourceRect, QImage& dest, const QRect& destRect) {
  for (const auto& p : pixelsOf(destRect, TCornerPart::Bottom))
    setPixelAt(dest, place(destRect, p), p.left ? pixelAt(source, place(sourceRect, p)) : kDepthCornerGrey);
}

TCornerColours fnSaveCornerPixels(const QImage& canvas, const QRect& rect, TCornerPart part) {
  TCornerColours colours;
  for (const QPoint& at : fnCornerSet(rect, part)) colours.push_back(pixelAt(canvas, at));
  return colours;
}

void fnPutCornerPixels(QImage& canvas, const QRect& rect, TCornerPart part, const TCornerColours& colours) {
  const std::vector<QPoint> points = fnCornerSet(rect, part);
  for (size_t i = 0; i < points.size() && i < colours.size(); ++i) setPixelAt(canvas, points[i], colours[i]);
}
