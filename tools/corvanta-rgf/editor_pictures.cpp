#include "editor_pictures.h"

#include <QPainter>

namespace {
// A clipboard with a sheet on it, on white (the see-through colour of the
// top-left pixel).
QImage pastePicture() {
  QImage image(17, 17, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(QColor(90, 60, 20));
  painter.setBrush(QColor(196, 150, 80));
  painter.drawRect(2, 2, 10, 13);
  painter.setBrush(QColor(150, 150, 150));
  painter.setPen(QColor(60, 60, 60));
  painter.drawRect(5, 1, 4, 2);
  painter.setBrush(Qt::white);
  painter.setPen(QColor(40, 60, 120));
  painter.drawRect(7, 6, 8, 10);
  for (int y = 8; y <= 14; y += 2) painter.drawLine(9, y, 13, y);
  return image;
}
}  // namespace

std::vector<std::pair<QString, QImage>> drawEditorPictures() { return {{"MN_PASTE", pastePicture()}}; }
