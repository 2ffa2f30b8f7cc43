#include "cursors.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kSize = 32;

QPainterPath arrowPath() {
  QPainterPath p;
  p.moveTo(1, 1);
  p.lineTo(1, 22);
  p.lineTo(6, 17);
  p.lineTo(10, 26);
  p.lineTo(13.5, 24.5);
  p.lineTo(9.5, 16);
  p.lineTo(16.5, 16);
  p.closeSubpath();
  return p;
}

// A right hand pointing up with the index finger; the tip is at (9, 1).
QPainterPath handPath() {
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  p.addRoundedRect(QRectF(6.5, 1, 5, 16), 2.5, 2.5);   // index finger
  p.addRoundedRect(QRectF(11, 9, 4.5, 10), 2.2, 2.2);  // middle
  p.addRoundedRect(QRectF(15, 10, 4.5, 9), 2.2, 2.2);  // ring
  p.addRoundedRect(QRectF(19, 11.5, 4, 8), 2, 2);      // little
  p.addRoundedRect(QRectF(6.5, 14, 16.5, 13), 4, 4);   // palm
  QPainterPath thumb;
  thumb.moveTo(7.5, 23);
  thumb.lineTo(1.5, 16.5);
  thumb.quadTo(1.5, 13.5, 4.5, 14.5);
  thumb.lineTo(8.5, 18);
  thumb.closeSubpath();
  p.addPath(thumb);
  return p.simplified();
}

void paintCarriedCard(QPainter& p) {
  const QRectF card(17, 15, 12, 16);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 16, 32));
  p.drawEllipse(card.center(), 2.5, 2.5);
}
}  // namespace

CursorPicture drawCursor(const QString& name) {
  const bool hand = name.contains("HAND");
  const bool left = name.contains("LEFT");
  const bool second = name.contains("2");
  const bool carrying = name.endsWith("B");
  QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (left) {  // the left hand is the right one mirrored
    p.translate(kSize, 0);
    p.scale(-1, 1);
  }
  QColor fill = second ? QColor(255, 214, 64) : Qt::white;
  QColor outline = Qt::black;
  if (!hand && second) std::swap(fill, outline);  // the second arrow is dark with a light rim
  p.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(hand ? handPath() : arrowPath());
  if (carrying) paintCarriedCard(p);
  p.end();
  QPoint hotSpot = hand ? QPoint(9, 1) : QPoint(1, 1);
  if (left) hotSpot.setX(kSize - 1 - hotSpot.x());
  return {image, hotSpot};
}
