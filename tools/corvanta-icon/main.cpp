// corvanta-icon: draws the program's icon, two fanned cards on a table, as a
// PNG of each size asked for.
//
//   corvanta-icon <out.png> <size>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

#include "corvanta-rgf/suit_shapes.h"

namespace {

void drawCard(QPainter& painter, const QRectF& card, double angle, char suit) {
  painter.save();
  painter.translate(card.center());
  painter.rotate(angle);
  const QRectF box(-card.width() / 2, -card.height() / 2, card.width(), card.height());
  const double radius = card.width() * 0.12;
  painter.setPen(QPen(QColor(60, 60, 60), card.width() * 0.03));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(box, radius, radius);
  const double pip = card.width() * 0.55;
  painter.setPen(Qt::NoPen);
  painter.setBrush(suitColor(suit));
  painter.drawPath(suitPath(suit, QRectF(-pip / 2, -pip / 2, pip, pip)));
  painter.restore();
}

QImage drawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  const QRectF table(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
  QLinearGradient felt(table.topLeft(), table.bottomRight());
  felt.setColorAt(0, QColor(40, 140, 70));
  felt.setColorAt(1, QColor(15, 85, 40));
  painter.setPen(Qt::NoPen);
  painter.setBrush(felt);
  painter.drawRoundedRect(table, s * 0.16, s * 0.16);
  const QSizeF card(s * 0.38, s * 0.54);
  drawCard(painter, QRectF(QPointF(s * 0.13, s * 0.24), card), -12, 'S');
  drawCard(painter, QRectF(QPointF(s * 0.48, s * 0.20), card), 10, 'H');
  return image;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int size = argc == 3 ? std::atoi(argv[2]) : 0;
  if (size < 16 || size > 1024) {
    std::fprintf(stderr, "usage: corvanta-icon <out.png> <size 16..1024>\n");
    return 2;
  }
  if (!drawIcon(size).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "corvanta-icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
