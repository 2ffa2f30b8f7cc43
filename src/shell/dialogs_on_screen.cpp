#include "shell/dialogs_on_screen.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The frame the window system puts around a window: the main window's, or
// the dialog's own once it has been shown.
QMargins frameOf(const QWidget& dialog) {
  const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  for (const QWidget* window : {&dialog, owner}) {
    if (!window || !window->isVisible()) continue;
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    if (outer != inner)
      return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
              outer.bottom() - inner.bottom()};
  }
  return {};
}

}  // namespace

void fnFitDialogOnScreen(QWidget& dialog) {
  const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  const QMargins frame = frameOf(dialog);
  // Never below what the contents need.
  dialog.resize(dialog.size().boundedTo((room - frame).size()));
  // pos() and move() place the frame.
  const QSize outer = dialog.size().grownBy(frame);
  const int left = std::clamp(dialog.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width()));
  const int top = std::clamp(dialog.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
  if (left != dialog.x() || top != dialog.y()) dialog.move(left, top);
}

bool TDialogsOnScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show)
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) fnFitDialogOnScreen(*dialog);
  return QObject::eventFilter(watched, event);
}
