#include "shell/main_window/toolbar_pixmap.h"

#include <QImage>
#include <QToolBar>
#include <QToolButton>

#include "core/platform/resources.h"

QPixmap fnToolbarPixmap(const QString& name) {
  const QImage image = fnLoadMaskedPicture(name);
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QIcon fnLibraryIcon(const QString& name, const QString& disabledName) {
  const QPixmap normal = fnToolbarPixmap(name);
  if (normal.isNull()) return {};
  QIcon icon(normal);
  if (!disabledName.isEmpty())
    if (const QPixmap disabled = fnToolbarPixmap(disabledName); !disabled.isNull())
      icon.addPixmap(disabled, QIcon::Disabled);
  return icon;
}

QToolButton* fnNewToolButton(QToolBar* bar, const char* objectName, const QString& caption, const QString& picture) {
  auto* button = new QToolButton(bar);
  button->setObjectName(objectName);
  button->setText(caption);
  button->setIcon(fnLibraryIcon(picture));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  bar->addWidget(button);
  return button;
}
