#include "shell/toolbar_pixmap.h"

#include <QImage>

#include "core/platform/resources.h"

QPixmap fnToolbarPixmap(const QString& name) {
  const QImage image = fnLoadMaskedPicture(name);
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
