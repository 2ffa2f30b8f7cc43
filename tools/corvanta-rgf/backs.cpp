#include "backs.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "card_shape.h"
#include "core/resource_names.h"

namespace {
enum class Pattern { Lattice, Stripes, Checks, Diamonds, Waves, Dots, Frames, Weave };

struct BackStyle {
  Pattern pattern;
  QRgb base;
  QRgb ink;
};

// Number n is entry n - 1, coloured as its name in the Decks page says. 011 is
// the classic blue diamonds of the standard look, 029 the fallback.
constexpr BackStyle kStyles[kBuiltInBackCount] = {
    {Pattern::Lattice, 0xff1d3f8f, 0xff9fb8ef},  {Pattern::Lattice, 0xff9c1b1b, 0xfff0a0a0},
    {Pattern::Stripes, 0xff1f6b34, 0xffa5dcb0},  {Pattern::Checks, 0xff1d3f8f, 0xff5d7fcf},
    {Pattern::Diamonds, 0xff9c1b1b, 0xffd25454}, {Pattern::Waves, 0xff1d3f8f, 0xffb8cbf5},
    {Pattern::Dots, 0xff1f6b34, 0xffd8efc0},     {Pattern::Lattice, 0xff1f6b34, 0xffc9e8b0},
    {Pattern::Stripes, 0xff9c1b1b, 0xfff2c2a0},  {Pattern::Diamonds, 0xffa0142c, 0xffe87890},
    {Pattern::Diamonds, 0xff1d3f8f, 0xff4a6fc4}, {Pattern::Frames, 0xff7a1530, 0xffe8b7c4},
    {Pattern::Weave, 0xff5b3a1a, 0xffd9b07a},    {Pattern::Checks, 0xff9c1b1b, 0xffc94040},
    {Pattern::Waves, 0xffc89a10, 0xfffff2b0},    {Pattern::Dots, 0xff1d3f8f, 0xfff7e0a0},
    {Pattern::Frames, 0xff9c1b1b, 0xffe0d08a},   {Pattern::Weave, 0xff1d3f8f, 0xff9fb8ef},
    {Pattern::Stripes, 0xff2b2b2b, 0xffc8a040},  {Pattern::Lattice, 0xff1f5f8f, 0xffb8d8f0},
    {Pattern::Checks, 0xff4f86c6, 0xffdce8f6},   {Pattern::Waves, 0xff0f3f7a, 0xff8fc7ef},
    {Pattern::Diamonds, 0xff0f6470, 0xff3fa0ac}, {Pattern::Dots, 0xff2b2b2b, 0xffe05050},
    {Pattern::Frames, 0xff6e0f1a, 0xfff0b0a0},   {Pattern::Weave, 0xff3f6b1f, 0xffc8e0a0},
    {Pattern::Stripes, 0xff0f6470, 0xfff0f0e0},  {Pattern::Checks, 0xff5a2a7a, 0xff8a5aaa},
    {Pattern::Lattice, 0xff1a3a8c, 0xffc8d8ff},
};

void drawPattern(QPainter& p, const QRectF& r, const BackStyle& style, double unit) {
  const QColor ink = QColor::fromRgba(style.ink);
  QPen pen(ink, std::max(1.0, unit * 0.18));
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const double step = unit;
  switch (style.pattern) {
    case Pattern::Lattice:
      for (double d = -r.height(); d < r.width() + r.height(); d += step) {
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
        p.drawLine(QPointF(r.left() + d, r.bottom()), QPointF(r.left() + d + r.height(), r.top()));
      }
      break;
    case Pattern::Stripes:
      pen.setWidthF(step * 0.35);
      p.setPen(pen);
      for (double d = -r.height(); d < r.width() + r.height(); d += step)
        p.drawLine(QPointF(r.left() + d, r.bottom()), QPointF(r.left() + d + r.height(), r.top()));
      break;
    case Pattern::Checks: {
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      const double cell = step * 0.6;
      for (int row = 0; r.top() + row * cell < r.bottom(); ++row)
        for (int col = row % 2; r.left() + col * cell < r.right(); col += 2)
          p.drawRect(QRectF(r.left() + col * cell, r.top() + row * cell, cell, cell));
      break;
    }
    case Pattern::Diamonds: {
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      const double w = step * 1.2, h = step * 1.8;
      for (int row = -1; r.top() + row * h / 2 < r.bottom() + h; ++row)
        for (double x = r.left() + (row % 2 ? w / 2 : 0) - w; x < r.right() + w; x += w) {
          const double cy = r.top() + row * h / 2, cx = x;
          QPolygonF diamond({{cx, cy - h * 0.32}, {cx + w * 0.32, cy}, {cx, cy + h * 0.32}, {cx - w * 0.32, cy}});
          p.drawPolygon(diamond);
        }
      p.setPen(QPen(QColor::fromRgba(style.ink).lighter(140), std::max(0.8, unit * 0.1)));
      for (double d = -r.height(); d < r.width() + r.height(); d += w)
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height() * w / h, r.bottom()));
      break;
    }
    case Pattern::Waves:
      for (double y = r.top() - step; y < r.bottom() + step; y += step * 0.7) {
        QPainterPath path;
        path.moveTo(r.left(), y);
        for (double x = r.left(); x <= r.right() + 1; x += 1)
          path.lineTo(x, y + std::sin((x - r.left()) / step * 2.2) * step * 0.25);
        p.drawPath(path);
      }
      break;
    case Pattern::Dots: {
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      const double radius = std::max(0.8, step * 0.18);
      int row = 0;
      for (double y = r.top() + step / 2; y < r.bottom(); y += step * 0.6, ++row)
        for (double x = r.left() + (row % 2 ? step / 2 : 0); x < r.right() + step; x += step)
          p.drawEllipse(QPointF(x, y), radius, radius);
      break;
    }
    case Pattern::Frames:
      for (double inset = step * 0.4; inset * 2 < std::min(r.width(), r.height()); inset += step * 0.55)
        p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), step * 0.3, step * 0.3);
      break;
    case Pattern::Weave: {
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      const double cell = step * 0.8;
      for (int row = 0; r.top() + row * cell < r.bottom(); ++row)
        for (int col = 0; r.left() + col * cell < r.right(); ++col) {
          const QRectF c(r.left() + col * cell, r.top() + row * cell, cell, cell);
          if ((row + col) % 2) p.drawRect(c.adjusted(0, cell * 0.3, 0, -cell * 0.3));
          else p.drawRect(c.adjusted(cell * 0.3, 0, -cell * 0.3, 0));
        }
      break;
    }
  }
}
}  // namespace

QImage drawBack(int number, QSize size) {
  const BackStyle& style = kStyles[(number - 1) % kBuiltInBackCount];
  QImage image = blankCard(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF card = cardOutline(size);
  p.setPen(QPen(QColor(110, 110, 110), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, cardRadius(size), cardRadius(size));

  const double margin = std::max(2.0, size.width() * 0.07);
  const QRectF panel = card.adjusted(margin, margin, -margin, -margin);
  const double panelRadius = std::max(1.0, cardRadius(size) - margin / 2);
  QPainterPath clip;
  clip.addRoundedRect(panel, panelRadius, panelRadius);
  p.setClipPath(clip);
  p.fillRect(panel, QColor::fromRgba(style.base));
  drawPattern(p, panel, style, std::max(3.0, size.width() / 9.0));
  p.setClipping(false);
  p.setPen(QPen(QColor::fromRgba(style.base).darker(150), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(panel, panelRadius, panelRadius);
  return image;
}
