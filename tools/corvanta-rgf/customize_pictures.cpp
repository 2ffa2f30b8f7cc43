#include "customize_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "suit_shapes.h"

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 90;
constexpr int kCardWidth = 36;
constexpr int kCardHeight = 50;
const QColor kFelt(0, 128, 64);
const QColor kStripKey(255, 0, 0);  // the film strips' transparent colour

QImage felt(const QColor& colour = kFelt) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

void card(QPainter& p, QPointF at, char suit, bool shadow) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF face(at, QSizeF(kCardWidth, kCardHeight));
  if (shadow) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(face.translated(5, 5), 4, 4);
  }
  p.setPen(QColor(60, 60, 60));
  p.setBrush(Qt::white);
  p.drawRoundedRect(face, 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(suitColor(suit));
  const QPointF centre = face.center();
  p.drawPath(suitPath(suit, QRectF(centre.x() - 9, centre.y() - 9, 18, 18)));
  p.drawPath(suitPath(suit, QRectF(face.left() + 3, face.top() + 3, 7, 7)));
  p.restore();
}

QImage shadowSample(bool shadow) {
  QImage image = felt();
  QPainter p(&image);
  card(p, {30, 16}, 'H', shadow);
  card(p, {56, 22}, 'S', shadow);
  return image;
}

QImage pilesSample(bool irregular) {
  QImage image = felt();
  QPainter p(&image);
  const double shifts[] = {0, 3, -2, 2, -3};
  for (int i = 0; i < 4; ++i) {
    const double dx = irregular ? shifts[i] : 0;
    card(p, {30 + dx, 8.0 + 11 * i}, i % 2 ? 'S' : 'D', false);
    card(p, {72 - dx, 8.0 + 11 * i}, i % 2 ? 'H' : 'C', false);
  }
  return image;
}

// Frames side by side, each kWidth wide: the card's places in turn.
QImage filmStrip(const std::vector<QPointF>& places) {
  QImage strip(kWidth * static_cast<int>(places.size()), kHeight, QImage::Format_RGB32);
  strip.fill(kStripKey);
  QPainter p(&strip);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const double left = kWidth * static_cast<double>(i);
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(left + 8, 30, kCardWidth, kCardHeight), 4, 4);
    p.drawRoundedRect(QRectF(left + kWidth - 8 - kCardWidth, 30, kCardWidth, kCardHeight), 4, 4);
    card(p, {left + places[i].x(), places[i].y()}, 'H', false);
  }
  return strip;
}

QImage flyingCard() {
  std::vector<QPointF> places;
  const double from = 8;
  const double to = kWidth - 8 - kCardWidth;
  for (int i = 0; i < 12; ++i) {
    const double t = std::min(1.0, i / 9.0);  // the last frames rest on the target
    places.emplace_back(from + (to - from) * t, 30 - 24 * std::sin(t * M_PI));
  }
  return filmStrip(places);
}

QImage jumpingCard() { return filmStrip({{8, 30}, {kWidth - 8 - kCardWidth, 30}}); }

QImage speaker() {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(20, 60, 20), 1));
  p.setBrush(QColor(60, 170, 60));
  p.drawPolygon(QPolygonF({{2, 6}, {5, 6}, {9, 2.5}, {9, 13.5}, {5, 10}, {2, 10}}));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(8, 4, 5, 8), -60 * 16, 120 * 16);
  p.drawArc(QRectF(8, 1.5, 7.5, 13), -60 * 16, 120 * 16);
  return image;
}

}  // namespace

std::vector<std::pair<QString, QImage>> drawCustomizePictures() {
  return {{"CARD_WITH_SHADOW", shadowSample(true)},
          {"CARD_WITHOUT_SHADOW", shadowSample(false)},
          {"CARD_IRR_PILES_YES", pilesSample(true)},
          {"CARD_IRR_PILES_NO", pilesSample(false)},
          {"Animated_Yes", flyingCard()},
          {"Animated_No", jumpingCard()},
          {"SOUND_ENABLED", speaker()}};
}
