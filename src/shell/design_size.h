#pragma once
// Fixed-size windows keep their designed size, grown where the system's
// font needs more room than the design font did.
#include <QWidget>

inline void fnSetDesignSize(QWidget* window, int width, int height) {
  window->setFixedSize(QSize(width, height).expandedTo(window->sizeHint()));
}
