#include "shell/dialogs_on_screen.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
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

// Contents that need more room than the screen has scroll inside the
// dialog, so that every control can still be reached.
void scrollContents(QWidget& dialog) {
  QLayout* contents = dialog.layout();
  if (!contents || dialog.findChild<QScrollArea*>(kContentsScrollName, Qt::FindDirectChildrenOnly)) return;
  auto* inner = new QWidget;
  // Takes the layout and its widgets from the dialog.
  inner->setLayout(contents);
  auto* scroll = new QScrollArea(&dialog);
  scroll->setObjectName(kContentsScrollName);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(inner);
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  dialog.setMinimumSize(0, 0);
  dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

}  // namespace

void fnFitDialogOnScreen(QWidget& dialog) {
  const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  const QMargins frame = frameOf(dialog);
  const QSize most = (room - frame).size();
  const QSize needed = dialog.minimumSizeHint().expandedTo(dialog.minimumSize());
  if (needed.width() > most.width() || needed.height() > most.height()) scrollContents(dialog);
  dialog.resize(dialog.size().boundedTo(most));
  const QSize outer = dialog.size().grownBy(frame);
  const QPoint corner = dialog.geometry().topLeft() - QPoint(frame.left(), frame.top());
  const int left = std::clamp(corner.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width()));
  const int top = std::clamp(corner.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
  if (QPoint(left, top) != corner) dialog.move(dialog.pos() + QPoint(left, top) - corner);
}

bool TDialogsOnScreen::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Show && type != QEvent::Resize) return false;
  auto* dialog = qobject_cast<QDialog*>(watched);
  if (!dialog || !dialog->isWindow()) return false;
  // Shown: once the dialog has placed itself over its owner. Grown while
  // shown (a longer text, another view): at once.
  if (type == QEvent::Show) QTimer::singleShot(0, dialog, [dialog] { fnFitDialogOnScreen(*dialog); });
  else if (dialog->isVisible()) fnFitDialogOnScreen(*dialog);
  return false;
}
