#include "render/table_widget.h"

#include <QPainter>
#include <algorithm>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QScrollArea>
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

namespace {
const QWidget* scrollView(const QWidget* table) {
  const QWidget* port = table->parentWidget();
  return port && qobject_cast<const QScrollArea*>(port->parentWidget()) ? port : nullptr;
}
}  // namespace

QSize TTableWidget::shownSize() const {
  const QWidget* port = scrollView(this);
  return port ? port->size() : size();
}

int TTableWidget::shownRight() const {
  const QWidget* port = scrollView(this);
  return port ? std::min(width(), port->width() - x()) : width();
}

void TTableWidget::setNeededWidth(int needed) {
  needed_ = needed;
  const int newWidth = sizeForView(shownSize()).width();
  if (newWidth == width()) return;
  layingOut_ = true;
  resize(newWidth, height());
  layingOut_ = false;
}

void TTableWidget::fitViewNow() {
  setNeededWidth(0);
  const QWidget* port = scrollView(this);
  if (!port) return;
  // The view shows or hides its bars in a queued call; the fresh layout
  // that follows places the piles, so this resize lays nothing out.
  layingOut_ = true;
  QCoreApplication::sendPostedEvents(port->parentWidget(), QEvent::MetaCall);
  layingOut_ = false;
}

void TTableWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The relayout draws the whole table anew over what the resize uncovers;
  // without one (the layout's own resize) it is left black until drawn.
  const bool redrawn = relayout_ && !layingOut_;
  fnSizeSurfaces(width(), height(), redrawn ? TUncovered::Redrawn : TUncovered::Black);
  fnPlaceBoardScrollBar();
  if (relayout_ && !layingOut_) relayout_();
  pending_ += rect();
  update();
}
