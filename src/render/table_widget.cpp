#include "render/table_widget.h"

#include <QPainter>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "core/platform/qt_waits.h"
#include "layout/hit_test.h"
#include "render/board_scroll.h"
#include "render/surfaces.h"

TTableWidget::TTableWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  fnSetWindowHooks({[this](const QRect& rect) {
                      pending_ += rect;
                      update(rect);
                    },
                    [this] { paintNow(); }});
  fnSetPaintFlush([this] { paintNow(); });
  fnSetBareTableTest([](int x, int y) {
    const QPoint window(x, y), table(x, y + fnScrollPosition());
    if (!FormImage.rect().contains(window) || !BackgroundBitmap.rect().contains(table)) return true;
    return FormImage.pixel(window) == BackgroundBitmap.pixel(table);
  });
}

TTableWidget::~TTableWidget() {
  fnSetWindowHooks({});
  fnSetPaintFlush({});
  fnSetBareTableTest(nullptr);
}

void TTableWidget::paintNow() {
  if (pending_.isEmpty() || !isVisible()) return;
  const QRegion region = pending_;
  pending_ = QRegion();
  repaint(region);
}

// The wheel turns the scroll bar while the table is taller than the window.
void TTableWidget::wheelEvent(QWheelEvent* event) {
  if (fnBoardScrollBarShown()) QCoreApplication::sendEvent(fnBoardScrollBar(), event);
  else QWidget::wheelEvent(event);
}

void TTableWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QRect& rect : event->region()) painter.drawImage(rect, FormImage, rect);
}

void TTableWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fnSizeSurfaces(width(), height());
  fnPlaceBoardScrollBar();
  if (relayout_) relayout_();
  pending_ += rect();
  update();
}
