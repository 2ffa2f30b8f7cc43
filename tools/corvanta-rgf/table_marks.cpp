#include "table_marks.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "card_shape.h"
#include "core/resource_names.h"
#include "suit_shapes.h"

namespace {
const QColor kMarkInk(236, 244, 230, 235);
const QColor kMarkFill(0, 0, 0, 46);

QPainterPath centredText(const QString& text, const QRectF& box, double pixelSize) {
  QFont font("DejaVu Serif", 10, QFont::Bold);
  font.setPixelSize(std::max(6, static_cast<int>(std::lround(pixelSize))));
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF bounds = path.boundingRect();
  const double scale = std::min({1.0, box.width() / bounds.width(), box.height() / bounds.height()});
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(scale, scale);
  t.translate(-bounds.center().x(), -bounds.center().y());
  return t.map(path);
}

// A circular arrow: the stock can be turned over again.
QPainterPath turnArrow(const QRectF& box, double width) {
  QPainterPath ring;
  ring.arcMoveTo(box, 120);
  ring.arcTo(box, 120, 290);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::FlatCap);
  QPainterPath arrow = stroker.createStroke(ring);
  const QPointF tip = ring.pointAtPercent(1.0);
  const double angle = ring.angleAtPercent(1.0) * M_PI / 180.0;
  const QPointF dir(std::cos(angle), -std::sin(angle)), normal(-dir.y(), dir.x());
  QPolygonF head({tip + dir * width * 1.6, tip + normal * width * 1.4, tip - normal * width * 1.4});
  arrow.addPolygon(head);
  return arrow.simplified();
}

QPainterPath noEntry(const QRectF& box, double width) {
  QPainterPath ring;
  ring.addEllipse(box);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  QPainterPath path = stroker.createStroke(ring);
  QPainterPath bar;
  bar.moveTo(box.left() + box.width() * 0.18, box.bottom() - box.height() * 0.18);
  bar.lineTo(box.right() - box.width() * 0.18, box.top() + box.height() * 0.18);
  path.addPath(stroker.createStroke(bar));
  return path.simplified();
}

QString rankText(const QString& suffix) {
  static const char* kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10"};
  const int n = suffix.toInt();
  if (n >= 12 && n <= 20) return kRanks[n - 12];
  switch (n) {
    case 3: return "Q";
    case 6: return "J";
    case 10: return "A";
    case 11: return "K";
    default: return {};
  }
}
}  // namespace

QStringList markerSuffixes() {
  QStringList suffixes;
  for (int n = 1; n <= kNumberedMarkerCount; ++n) suffixes << QString::fromStdString(fnThreeDigits(n));
  for (const char* named : kNamedMarkerSuffixes) suffixes << named;
  return suffixes;
}

QImage drawMarker(const QString& suffix, QSize card) {
  QImage image = blankCard(card);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double line = std::max(1.0, card.width() / 36.0);
  const QRectF outline = cardOutline(card).adjusted(line / 2, line / 2, -line / 2, -line / 2);
  QPen pen(kMarkInk, line);
  if (suffix == "_TABLEAU") pen.setStyle(Qt::DashLine);
  p.setPen(pen);
  p.setBrush(kMarkFill);
  p.drawRoundedRect(outline, cardRadius(card), cardRadius(card));

  const double w = card.width(), h = card.height();
  const QRectF emblem(w * 0.18, h * 0.2, w * 0.64, h * 0.6);
  const QRectF square(w / 2 - w * 0.32, h / 2 - w * 0.32, w * 0.64, w * 0.64);
  p.setPen(Qt::NoPen);
  p.setBrush(kMarkInk);
  const QString rank = rankText(suffix);
  if (!rank.isEmpty()) {
    p.drawPath(centredText(rank, emblem, h * 0.45));
  } else if (suffix == "004") {  // any foundation: the four suits
    const double s = w * 0.24;
    const char suits[] = {'S', 'H', 'C', 'D'};
    const QPointF centres[] = {
        {w / 2, h / 2 - s * 1.05}, {w / 2 + s * 1.05, h / 2}, {w / 2, h / 2 + s * 1.05}, {w / 2 - s * 1.05, h / 2}};
    for (int i = 0; i < 4; ++i)
      p.drawPath(suitPath(suits[i], QRectF(centres[i].x() - s / 2, centres[i].y() - s / 2, s, s)));
  } else if (suffix == "009") {
    p.drawPath(centredText("J", QRectF(0, h * 0.12, w, h * 0.26), h * 0.24));
    p.drawPath(centredText("Q", QRectF(0, h * 0.37, w, h * 0.26), h * 0.24));
    p.drawPath(centredText("K", QRectF(0, h * 0.62, w, h * 0.26), h * 0.24));
  } else if (suffix == "022") {
    p.drawPath(turnArrow(square, w * 0.1));
  } else if (suffix == "005") {  // pressed: the arrow sunk into a dark disc
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(square.adjusted(-w * 0.04, -w * 0.04, w * 0.04, w * 0.04));
    p.setBrush(QColor(255, 236, 150, 240));
    p.drawPath(turnArrow(square.adjusted(w * 0.05, w * 0.05, -w * 0.05, -w * 0.05), w * 0.09));
  } else if (suffix == "008") {
    p.setBrush(QColor(255, 150, 140, 235));
    p.drawPath(noEntry(square, w * 0.09));
  } else if (suffix == "_WASTE") {  // face-up cards go here: a small fan
    p.setPen(QPen(kMarkInk, line));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
      const QRectF mini(w * (0.22 + 0.1 * i), h * (0.3 + 0.04 * i), w * 0.36, h * 0.36);
      p.drawRoundedRect(mini, w * 0.04, w * 0.04);
    }
  } else if (suffix == "021") {  // special stock: a star
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
      const double r = (i % 2 ? 0.42 : 1.0) * w * 0.32, a = -M_PI / 2 + i * M_PI / 5;
      star << QPointF(w / 2 + r * std::cos(a), h / 2 + r * std::sin(a));
    }
    p.drawPolygon(star);
  } else if (suffix == "007") {  // reserve: a dot in a ring
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kMarkInk, line * 1.5));
    p.drawEllipse(QPointF(w / 2, h / 2), w * 0.2, w * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(kMarkInk);
    p.drawEllipse(QPointF(w / 2, h / 2), w * 0.07, w * 0.07);
  } else if (suffix == "002") {  // single card: an inner frame
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kMarkInk, line, Qt::DotLine));
    p.drawRoundedRect(outline.adjusted(w * 0.14, w * 0.14, -w * 0.14, -w * 0.14), w * 0.05, w * 0.05);
  }
  // 001 and the unassigned numbers are the bare outline.
  return image;
}

QImage drawShadowStrip(int edge, QSize card) {
  // Solid pixels on a white (see-through) ground, in a checker that keeps its
  // phase across both strips, so the shadow reads as half-transparent.
  constexpr int kShadow = 9;
  const QSize size = edge == 1 ? QSize(kShadow, card.height() - 7) : QSize(card.width() + 1, kShadow);
  const QPoint offset = edge == 1 ? QPoint(card.width(), 7) : QPoint(8, card.height());
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const int depth = edge == 1 ? x : y;  // distance from the card's edge
      const bool dark = (x + y + offset.x() + offset.y()) % 2 == 0;
      if (dark && depth < kShadow - 1) image.setPixel(x, y, depth < 5 ? qRgb(24, 24, 24) : qRgb(60, 60, 60));
    }
  return image;
}

QImage drawDepthStrip(int edge, QSize card) {
  // Pixel (c, r) of the right strip lies at base + (width - 16 + c, r - 13),
  // of the bottom strip at base + (c - 13, height - 16 + r); a stack d cards
  // deep shows the last d + 1 columns or rows. The staircase is the stack's side.
  constexpr QRgb kSeeThrough = qRgb(0, 0, 255);
  const QSize size = edge == 1 ? QSize(16, card.height() + 13) : QSize(card.width() + 11, 16);
  QImage image(size, QImage::Format_RGB32);
  image.fill(kSeeThrough);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const int layer = edge == 1 ? 15 - x : 15 - y;  // cards below the top one
      const int along = edge == 1 ? y - (13 - layer) : x - (13 - layer);
      if (along < 0) continue;
      QRgb colour = layer % 2 ? qRgb(206, 206, 198) : qRgb(236, 236, 228);
      if (layer == 0 || along == 0) colour = qRgb(70, 70, 70);
      image.setPixel(x, y, colour);
    }
  return image;
}

QImage drawPausePicture(int index) {
  const QSize size = index == 1 ? QSize(360, 90) : QSize(420, 34);
  QImage image(size, QImage::Format_RGB32);
  image.fill(qRgb(0, 128, 0));
  QPainter p(&image);
  // No smoothing: blended edge pixels would not match the see-through green.
  p.setRenderHint(QPainter::Antialiasing, false);
  const QString text = index == 1 ? "PAUSE" : "Press a key or click to play on";
  const QPainterPath path =
      centredText(text, QRectF(4, 4, size.width() - 10, size.height() - 10), index == 1 ? 72 : 22);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0));
  p.drawPath(path.translated(3, 3));
  p.setBrush(index == 1 ? QColor(255, 214, 64) : QColor(240, 240, 240));
  p.drawPath(path);
  return image;
}

QImage drawSuitIcon(char suit) {
  QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(suitColor(suit));
  p.drawPath(suitPath(suit, QRectF(3, 3, 26, 26)));
  return image;
}
