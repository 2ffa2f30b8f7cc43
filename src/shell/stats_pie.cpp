#include "shell/stats_pie.h"

#include <QPainter>
#include <QPainterPath>

C_TPieChart::C_TPieChart(QWidget* parent) : QWidget(parent) { setMinimumSize(60, 45); }

void C_TPieChart::setValue(int value) {
  if (value < 0) return;
  value_ = std::min(value, maximum_);
  update();
}

void C_TPieChart::setMaximum(int maximum) {
  maximum_ = std::max(1, maximum);
  value_ = std::min(value_, maximum_);
  update();
}

void C_TPieChart::setDepth(int depth) {
  depth_ = std::max(0, depth);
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

void C_TPieChart::setWonLostColors() {
  setUsedColor(kWonColor);
  setUsedShadowColor(kWonShadowColor);
  setFreeColor(kLostColor);
  setFreeShadowColor(kLostShadowColor);
}

void C_TPieChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF top(2, 2, width() - 4, height() - 4 - depth_);
  // Angles in 1/16 degree, counter-clockwise from three o'clock; the used
  // slice starts at twelve o'clock and runs clockwise.
  const int full = 360 * 16;
  const int used = static_cast<int>(static_cast<long long>(full) * value_ / maximum_);
  const int start = 90 * 16;
  auto slice = [&](const QRectF& rect, int from, int span, const QColor& color) {
    if (span == 0) return;
    painter.setBrush(color);
    painter.setPen(QPen(color.darker(130), 1));
    if (span == full) painter.drawEllipse(rect);
    else painter.drawPie(rect, from, span);
  };
  // The rim: the disc repeated downwards in the shadow colours.
  for (int d = depth_; d > 0; --d) {
    const QRectF layer = top.translated(0, d);
    slice(layer, start, -used, usedShadowColor_);
    slice(layer, start - used, -(full - used), freeShadowColor_);
  }
  slice(top, start, -used, usedColor_);
  slice(top, start - used, -(full - used), freeColor_);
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
