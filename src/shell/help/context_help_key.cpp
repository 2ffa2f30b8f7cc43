#include "shell/help/context_help_key.h"

#include <QKeyEvent>
#include <QWidget>

#include "shell/help/help_window.h"

namespace {

int windowTopic(QObject* watched) {
  auto* widget = qobject_cast<QWidget*>(watched);
  return widget ? widget->window()->property("helpContext").toInt() : 0;
}

}  // namespace

bool TContextHelpKey::eventFilter(QObject* watched, QEvent* event) {
  const bool override = event->type() == QEvent::ShortcutOverride;
  if ((!override && event->type() != QEvent::KeyPress) || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
    return QObject::eventFilter(watched, event);
  const int topic = windowTopic(watched);
  if (topic <= 0) return QObject::eventFilter(watched, event);
  // A tool window shares its owner's shortcuts: claimed here, F1 comes to
  // the window as a key instead of running the main window's Rules.
  if (override) {
    event->accept();
    return true;
  }
  fnShowHelpTopic(topic);
  return true;
}
