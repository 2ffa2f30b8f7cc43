#include "core/platform/bitmap_animated.h"

#include <QImage>
#include <QPainter>
#include <QTimer>

C_TBitmapAnimated::C_TBitmapAnimated(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(30, 30);
}

void C_TBitmapAnimated::setBitMap(const QPixmap& strip) {
  m_BitMap = strip;
  resize(width(), strip.height() > 0 ? strip.height() : 30);
  rebuildShown();
}

void C_TBitmapAnimated::setFrameCount(int count) {
  m_FrameCount = std::max(count, 1);
  update();
}

void C_TBitmapAnimated::SetFrame(int value) {
  const int frame = value < 0 ? m_FrameCount - 1 : value % m_FrameCount;
  if (frame == m_Frame) return;
  m_Frame = frame;
  emit OnChangeFrame(value);
  update();
}

void C_TBitmapAnimated::SetInterval(int milliseconds) {
  m_Interval = milliseconds;
  if (m_Timer) {
    SetPlay(false);
    SetPlay(true);
  }
}

void C_TBitmapAnimated::SetPlay(bool play) {
  if (!play) {
    delete m_Timer;
    m_Timer = nullptr;
    return;
  }
  if (m_Timer || m_Interval <= 0) return;
  m_Timer = new QTimer(this);
  connect(m_Timer, &QTimer::timeout, this, &C_TBitmapAnimated::NextFrame);
  m_Timer->start(m_Interval);
}

void C_TBitmapAnimated::NextFrame() {
  SetFrame(m_Reverse ? (m_Frame == 0 ? m_FrameCount - 1 : m_Frame - 1) : m_Frame + 1);
  const int end = m_Reverse ? 0 : m_FrameCount - 1;
  if (m_Frame == end && !m_Loop) SetPlay(false);
}

void C_TBitmapAnimated::setTransparentColor(const QColor& color) {
  m_TransparentColor = color;
  rebuildShown();
}

void C_TBitmapAnimated::rebuildShown() {
  if (m_BitMap.isNull() || !m_TransparentColor.isValid()) {
    m_Shown = m_BitMap;
  } else {
    QImage image = m_BitMap.toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb key = m_TransparentColor.rgb();
    const QRgb own = palette().color(backgroundRole()).rgb();
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = own;
    }
    m_Shown = QPixmap::fromImage(image);
  }
  update();
}

void C_TBitmapAnimated::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (m_Shown.isNull()) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  painter.fillRect(rect(), palette().color(backgroundRole()));
  painter.drawPixmap(QPoint(0, 0), m_Shown, QRect(m_Frame * width(), 0, width(), height()));
}
