/*
 * Paints hint arrows on a transparent child widget that covers the table and lets the mouse
 * through. Attaching creates the overlay, and showing, hiding and asking go through one guarded
 * pointer, so they do nothing before that or once the table has been destroyed with its child.
 * Arrows gather while the overlay is shown; the list is emptied by the first arrow after a hide,
 * not by the hide itself.
 */
#include "render/hint_arrow.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr int kBarbLength = 35;
constexpr int kBarbAngle = 15;
constexpr int kShadowOffset = 4;
constexpr int kPenWidth = 4;

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// The direction of from - to, in whole degrees.
int shaftAngle(QPoint from, QPoint to) {
  const int dx = from.x() - to.x();
  const int dy = from.y() - to.y();
  if (dx != 0) {
    int a = static_cast<int>(std::lround(degrees(std::atan(static_cast<double>(dy) / dx))));
    // atan covers only -90 to 90 degrees, so a tail left of the tip needs a half turn. From (0, 0)
    // to (100, 0) gives 0 + 180 = 180, and the barbs lean back along the shaft at 165 and 195.
    if (from.x() < to.x()) a += 180;
    return a;
  }
  if (dy != 0) {
    // Here dx is 0, so the angle is 90, or 270 when the tail is above the tip, as y grows
    // downwards.
    int a = static_cast<int>(std::lround(degrees(std::atan(static_cast<double>(dx) / dy)) + 90));
    if (from.y() < to.y()) a += 180;
    return a;
  }
  return 0;
}

QPoint barb(QPoint to, int angle) {
  return {to.x() + static_cast<int>(std::lround(kBarbLength * std::cos(radians(angle)))),
          to.y() + static_cast<int>(std::lround(kBarbLength * std::sin(radians(angle))))};
}

class THintOverlay : public QWidget {
 public:
  explicit THintOverlay(QWidget* table) : QWidget(table) {
    setObjectName(QStringLiteral("hintOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    table->installEventFilter(this);
  }
  // A hint may show several arrows at once (the cards of a group).
  void showArrow(QPoint from, QPoint to) {
    // isHidden is the overlay's own flag: arrows added in a row are kept even while the table
    // itself is not visible.
    if (isHidden()) arrows_.clear();
    arrows_.push_back({from, to});
    // Resizes are ignored while the overlay is hidden, so its size is caught up here.
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && isVisible()) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [from, to] : arrows_) fnDrawHintArrow(painter, from, to);
  }

 private:
  std::vector<std::pair<QPoint, QPoint>> arrows_;
};

QPointer<THintOverlay> overlay;

}  // namespace

std::pair<QPoint, QPoint> fnArrowBarbs(QPoint from, QPoint to) {
  const int a = shaftAngle(from, to);
  return {barb(to, a - kBarbAngle), barb(to, a + kBarbAngle)};
}

void fnDrawArrow(QPainter& painter, bool solid, QPoint from, QPoint to) {
  painter.save();
  QPen pen(solid ? QColor(255, 240, 0) : QColor(0x80, 0x80, 0x80), kPenWidth, solid ? Qt::SolidLine : Qt::DotLine);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.setBrush(Qt::SolidPattern);
  painter.drawLine(to, from);
  const auto [left, right] = fnArrowBarbs(from, to);
  painter.drawPolyline(QPolygon({left, to, right}));
  painter.restore();
}

void fnDrawHintArrow(QPainter& painter, QPoint from, QPoint to) {
  const QPoint shadow(kShadowOffset, kShadowOffset);
  fnDrawArrow(painter, false, from + shadow, to + shadow);
  fnDrawArrow(painter, true, from, to);
}

void fnAttachHintOverlay(QWidget* table) {
  // The object name marks a table that already has its overlay; the pointer then stays as it is.
  if (!table->findChild<QWidget*>(QStringLiteral("hintOverlay"), Qt::FindDirectChildrenOnly))
    overlay = new THintOverlay(table);
}

void fnShowHintArrow(QPoint from, QPoint to) {
  if (overlay) overlay->showArrow(from, to);
}

void fnRemoveHintArrow() {
  if (overlay) overlay->hide();
}

bool fnHintArrowShown() { return overlay && !overlay->isHidden(); }
