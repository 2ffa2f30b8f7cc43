#pragma once
// The hint arrow: a yellow arrow with a dotted grey shadow, shown over the
// table window and never drawn into the table buffer, so it leaves no trace
// when it goes. An overlay child of the table paints it.
#include <QPoint>
#include <utility>

class QPainter;
class QWidget;

// The two ends of the barbs of an arrow's head at `to`: 35 pixels long, 15
// degrees either side of the shaft.
std::pair<QPoint, QPoint> fnArrowBarbs(QPoint from, QPoint to);

// One arrow (solid) or its shadow.
void fnDrawArrow(QPainter& painter, bool solid, QPoint from, QPoint to);
// The shadow 4 pixels down and right, then the arrow.
void fnDrawHintArrow(QPainter& painter, QPoint from, QPoint to);

// The overlay over the table widget (once per widget).
void fnAttachHintOverlay(QWidget* table);
// Adds an arrow to those shown since the last removal.
void fnShowHintArrow(QPoint from, QPoint to);
void fnRemoveHintArrow();
bool fnHintArrowShown();
