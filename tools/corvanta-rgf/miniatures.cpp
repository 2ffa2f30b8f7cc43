#include "miniatures.h"

#include <QPainter>

#include "backs.h"
#include "core/resource_names.h"
#include "suit_shapes.h"
#include "table_marks.h"

namespace {
const QSize kCard(25, 32);

// A plain face-up miniature with one pip, alternating red and black.
void paintFace(QPainter& p, QPointF at, int index) {
  const QRectF r(at, QSizeF(kCard));
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
  const char suit = "HSDC"[index % 4];
  p.setPen(Qt::NoPen);
  p.setBrush(suitColor(suit));
  p.drawPath(suitPath(suit, QRectF(at.x() + 2, at.y() + 2, 7, 7)));
}

void paintBack(QPainter& p, QPointF at) { p.drawImage(at, drawBack(1, kCard)); }

QImage canvas(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QString twoDigits(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

// A fan of `count` cards, the first `faceDown` of them backs.
QImage fan(int count, int faceDown, QPoint step, QPoint downStep) {
  QPoint end(0, 0);
  for (int i = 0; i + 1 < count; ++i) end += i < faceDown ? downStep : step;
  QImage image = canvas(QSize(kCard.width() + end.x(), kCard.height() + end.y()));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPoint at(0, 0);
  for (int i = 0; i < count; ++i) {
    if (i < faceDown) paintBack(p, at);
    else paintFace(p, at, i);
    at += i < faceDown ? downStep : step;
  }
  return image;
}

// A squared stack seen with its depth.
QImage stack(int depth, bool faceUp) {
  QImage image = canvas(QSize(kCard.width() + depth, kCard.height() + depth));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = depth; i >= 0; --i) {
    if (faceUp && i == 0) paintFace(p, QPointF(0, 0), 0);
    else paintBack(p, QPointF(i, i));
  }
  return image;
}
}  // namespace

std::vector<std::pair<QString, QImage>> drawPreviewPiles() {
  std::vector<std::pair<QString, QImage>> piles;
  for (int n = 1; n <= 10; ++n) {
    piles.emplace_back("Tab_v_" + twoDigits(n), fan(n, 0, QPoint(0, 6), QPoint(0, 3)));
    piles.emplace_back("Tab_h_" + twoDigits(n), fan(n, 0, QPoint(6, 0), QPoint(3, 0)));
    piles.emplace_back("Tab_a_" + twoDigits(n), fan(n, n - 1, QPoint(0, 6), QPoint(0, 3)));
  }
  piles.emplace_back("Tab_d_01", stack(3, false));
  piles.emplace_back("Tab_d_02", stack(6, false));
  piles.emplace_back("Tab_s_01", stack(3, true));
  // Stock, waste and discard slots.
  piles.emplace_back("SL001", drawMarker("022", kCard));
  piles.emplace_back("SL002", drawMarker("_WASTE", kCard));
  piles.emplace_back("SL003", drawMarker("008", kCard));
  return piles;
}
