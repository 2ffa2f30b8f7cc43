#include "shell/toolbar_pixmap.h"

#include <QImage>

#include "core/platform/resources.h"

QPixmap fnToolbarPixmap(const QString& name) {
  QImage image = fnLoadNamedPicture(name);
  if (image.isNull()) return {};
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
  }
  return QPixmap::fromImage(image);
}
