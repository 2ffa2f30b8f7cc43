#include "shell/main_window/splash_form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/build_constants.h"

namespace {

struct TSplashCard {
  QString rank;
  QString suit;
  bool red;
  double angle;
};

std::vector<TSplashCard> fanCards() {
  return {
      {"A", QString(QChar(0x2660)), false, -24},
      {"K", QString(QChar(0x2665)), true, -8},
      {"Q", QString(QChar(0x2663)), false, 8},
      {"J", QString(QChar(0x2666)), true, 24},
  };
}

void paintFelt(QPainter& painter, const QRect& rect) {
  QRadialGradient felt(QPointF(rect.width() * 0.4, rect.height() * 0.45), std::max(rect.width(), rect.height()) * 0.75);
  felt.setColorAt(0, QColor(32, 128, 72));
  felt.setColorAt(1, QColor(8, 60, 34));
  painter.fillRect(rect, felt);
}

// One card of the fan that turns about `pivot`, drawn at `scale`.
void drawCard(QPainter& painter, const TSplashCard& card, QPointF pivot = {300, 190}, double scale = 1) {
  constexpr double kWidth = 62;
  constexpr double kHeight = 88;
  painter.save();
  painter.translate(pivot);
  painter.scale(scale, scale);
  painter.rotate(card.angle);
  painter.translate(-kWidth / 2, -kHeight - 20);
  QPainterPath outline;
  outline.addRoundedRect(QRectF(0, 0, kWidth, kHeight), 6, 6);
  painter.fillPath(outline.translated(3, 3), QColor(0, 0, 0, 70));
  painter.fillPath(outline, Qt::white);
  painter.setPen(QPen(QColor(90, 90, 90), 1));
  painter.drawPath(outline);
  painter.setPen(card.red ? QColor(200, 20, 30) : QColor(20, 20, 20));
  QFont corner = painter.font();
  corner.setPixelSize(15);
  corner.setBold(true);
  painter.setFont(corner);
  painter.drawText(QRectF(5, 3, 20, 18), Qt::AlignCenter, card.rank);
  painter.drawText(QRectF(5, 19, 20, 18), Qt::AlignCenter, card.suit);
  QFont middle = corner;
  middle.setPixelSize(38);
  painter.setFont(middle);
  painter.drawText(QRectF(0, 20, kWidth, kHeight - 20), Qt::AlignCenter, card.suit);
  painter.restore();
}

// The title in bold, as large as `largest` pixels allows while it fits the band.
void drawTitle(QPainter& painter, const QRectF& band, int largest, Qt::Alignment alignment) {
  const QString title = QString::fromLatin1(build::kTitle);
  QFont font = painter.font();
  font.setBold(true);
  for (int size = largest; size > 6; --size) {
    font.setPixelSize(size);
    if (QFontMetricsF(font, painter.device()).horizontalAdvance(title) <= band.width()) break;
  }
  painter.setFont(font);
  painter.drawText(band, alignment | Qt::AlignVCenter, title);
}

}  // namespace

namespace {

QImage pictureOf(int width, int height, const std::function<void(QPainter&)>& paint) {
  QImage picture(width, height, QImage::Format_RGB888);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  paint(painter);
  return picture;
}

}  // namespace

void fnPaintProductPicture(QPainter& painter, int width, int height) {
  paintFelt(painter, QRect(0, 0, width, height));
  // The fan spans about 150 x 115 at full size; it fills the upper part.
  const double scale = std::min(width * 0.85 / 150.0, height * 0.6 / 115.0);
  for (const TSplashCard& card : fanCards()) drawCard(painter, card, {width / 2.0, height * 0.72}, scale);
  painter.setPen(QColor(250, 236, 170));
  drawTitle(painter, QRectF(width * 0.05, height * 0.76, width * 0.9, height * 0.2), std::max(10, width / 6),
            Qt::AlignHCenter);
}

void fnPaintSplashPicture(QPainter& painter) {
  paintFelt(painter, QRect(0, 0, kSplashWidth, kSplashHeight));
  for (const TSplashCard& card : fanCards()) drawCard(painter, card);

  painter.setPen(QColor(250, 236, 170));
  drawTitle(painter, QRectF(22, 40, kSplashWidth - 44, 56), 44, Qt::AlignLeft);

  QFont line = painter.font();
  line.setPixelSize(14);
  line.setBold(false);
  painter.setFont(line);
  painter.setPen(QColor(225, 240, 225));
  painter.drawText(QRectF(24, 96, 240, 20), Qt::AlignLeft, "Solitaire card games");
  painter.drawText(QRectF(24, 116, 240, 20), Qt::AlignLeft, QString("Version %1").arg(build::kVersion));
  line.setPixelSize(10);
  painter.setFont(line);
  painter.drawText(QRectF(24, 218, 260, 16), Qt::AlignLeft, build::kCopyright);

  painter.setPen(QPen(QColor(250, 236, 170), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(1, 1, kSplashWidth - 2, kSplashHeight - 2));
}

QImage fnDrawProductPicture(int width, int height) {
  return pictureOf(width, height, [&](QPainter& painter) { fnPaintProductPicture(painter, width, height); });
}

QImage fnDrawSplashPicture() { return pictureOf(kSplashWidth, kSplashHeight, fnPaintSplashPicture); }

TfrmSplashForm::TfrmSplashForm()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(fnDrawSplashPicture()) {
  setFixedSize(kSplashWidth, kSplashHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - QPoint(kSplashWidth / 2, kSplashHeight / 2));
}

void TfrmSplashForm::showPainted() {
  constexpr int kLongestWaitMs = 500;
  show();
  QElapsedTimer waited;
  waited.start();
  while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < kLongestWaitMs)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  repaint();
  QApplication::processEvents();
}

void TfrmSplashForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}
