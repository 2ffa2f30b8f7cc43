#include "shell/stats/stats_pie.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

C_TPieChart::C_TPieChart(QWidget* parent) : QWidget(parent) {
  setMinimumSize(60, 45);
  resize(135, 75);
}

void C_TPieChart::setValue(int value) {
  if (value < 0) return;
  value_ = value;
  update();
}

void C_TPieChart::setMaximum(int maximum) {
  if (maximum <= 0) return;
  maximum_ = maximum;
  update();
}

void C_TPieChart::setDepth(int depth) {
  if (depth < 0) return;
  depth_ = depth;
  update();
}

void C_TPieChart::setUsedColor(const QColor& color) {
  usedColor_ = color;
  update();
}
void C_TPieChart::setUsedShadowColor(const QColor& color) {
  usedShadowColor_ = color;
  update();
}
void C_TPieChart::setFreeColor(const QColor& color) {
  freeColor_ = color;
  update();
}
void C_TPieChart::setFreeShadowColor(const QColor& color) {
  freeShadowColor_ = color;
  update();
}
void C_TPieChart::setLineColor(const QColor& color) {
  lineColor_ = color;
  update();
}

void C_TPieChart::setWonLostColors() {
  setUsedColor(kWonColor);
  setUsedShadowColor(kWonShadowColor);
  setFreeColor(kLostColor);
  setFreeShadowColor(kLostShadowColor);
}

void C_TPieChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal w = width(), h = height(), d = std::min<qreal>(depth_, h - 2);
  const QRectF top(0.5, 0.5, w - 1, h - d - 1);
  const QRectF bottom = top.translated(0, d);
  // Angles in degrees, counter-clockwise from three o'clock: the used share
  // runs clockwise from nine o'clock, so its far edge E lies at 180 - share.
  const int share = std::clamp(static_cast<int>(std::lround(360.0 * value_ / maximum_)), 0, 360);
  // The side's thresholds (99 and 53) are per cent of the maximum, which is
  // the value itself at the maximum of 100 every window uses.
  const double percent = 100.0 * value_ / maximum_;
  const bool full = percent >= 99;
  const qreal edge = 180 - share + (share > 180 ? 360 : 0);

  // The visible side between angles from and to of the lower half.
  auto side = [&](qreal from, qreal to, const QColor& colour) {
    QPainterPath band;
    band.arcMoveTo(bottom, from);
    band.arcTo(bottom, from, to - from);
    band.arcTo(top, to, from - to);
    band.closeSubpath();
    painter.setPen(QPen(lineColor_, 1));
    painter.setBrush(colour);
    painter.drawPath(band);
  };
  side(180, 360, full ? usedShadowColor_ : freeShadowColor_);
  const bool edgeBelow = !full && share > 180 && share < 360;
  if (edgeBelow && percent > 53) side(edge, 360, usedShadowColor_);
  if (edgeBelow) {
    QPainterPath at;
    at.arcMoveTo(top, edge);
    painter.setPen(QPen(lineColor_, 1));
    painter.drawLine(at.currentPosition(), at.currentPosition() + QPointF(0, d));
  }

  painter.setPen(QPen(lineColor_, 1));
  if (full || share == 360) {
    painter.setBrush(usedColor_);
    painter.drawEllipse(top);
  } else if (share == 0) {
    painter.setBrush(freeColor_);
    painter.drawEllipse(top);
  } else {
    painter.setBrush(usedColor_);
    painter.drawPie(top, 180 * 16, -share * 16);
    painter.setBrush(freeColor_);
    painter.drawPie(top, (180 - share) * 16, -(360 - share) * 16);
  }
}

QPixmap fnNoValuesPicture() {
  QPixmap picture(93, 81);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF top(6, 8, 81, 52);
  for (int d = 12; d > 0; --d) {
    painter.setBrush(QColor(160, 160, 160));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(top.translated(0, d));
  }
  painter.setBrush(QColor(224, 224, 224));
  painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
  painter.drawEllipse(top);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(28);
  painter.setFont(font);
  painter.setPen(QColor(128, 128, 128));
  painter.drawText(top, Qt::AlignCenter, QStringLiteral("?"));
  return picture;
}
