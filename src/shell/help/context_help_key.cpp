#include "shell/help/context_help_key.h"

#include <QKeyEvent>
#include <QWidget>

#include "shell/help/help_window.h"

bool TContextHelpKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
    return QObject::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  const int topic = widget ? widget->window()->property("helpContext").toInt() : 0;
  if (topic <= 0) return QObject::eventFilter(watched, event);
  fnShowHelpTopic(topic);
  return true;
}
