#include "shell/help/help_owner.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Narrower than this the pages are no longer readable beside the window.
constexpr int kNarrowestBeside = 320;

// Beside the modal window, on the side with the more room, narrowed to that
// room if need be, when the help covers it; where neither side has a
// readable width the help stays put.
void placeBeside(QWidget* help, const QWindow* modal) {
  const QRect owner = modal->frameGeometry();
  const QRect frame = help->frameGeometry();
  if (!frame.intersects(owner) || !modal->screen()) return;
  const QRect screen = modal->screen()->availableGeometry();
  const int roomRight = screen.right() - owner.right();
  const int roomLeft = owner.left() - screen.left();
  const int width = std::min(frame.width(), std::max(roomRight, roomLeft));
  if (width < kNarrowestBeside) return;
  const int left = roomRight >= roomLeft ? owner.right() + 1 : owner.left() - width;
  const int top = std::clamp(frame.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - frame.height()));
  help->resize(help->width() - (frame.width() - width), help->height());
  help->move(left, top);
}

class THelpOwner : public QObject {
 public:
  explicit THelpOwner(QWidget* help) : QObject(help), help_(help) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) follow();
    return QObject::eventFilter(watched, event);
  }

 private:
  // The modal window on top, or the help's own owner when none is up. A
  // modal window lets its transients through; made its child instead, the
  // help would go with it.
  void follow() {
    QWindow* handle = help_->windowHandle();
    if (!handle) return;
    QWindow* modal = QGuiApplication::modalWindow();
    const bool changed = modal != modal_;
    if (modal_) modal_->disconnect(this);
    modal_ = modal;
    QWidget* owner = help_->parentWidget() ? help_->parentWidget()->window() : nullptr;
    handle->setTransientParent(modal ? modal : owner ? owner->windowHandle() : nullptr);
    if (!modal) return;
    if (changed && help_->isVisible()) placeBeside(help_, modal);
    // Once that window has closed, the modal list tells who is next.
    const auto release = [this] {
      QMetaObject::invokeMethod(
          this, [this] { follow(); }, Qt::QueuedConnection);
    };
    connect(modal, &QWindow::visibleChanged, this, release);
    connect(modal, &QObject::destroyed, this, release);
  }

  QWidget* help_;
  QPointer<QWindow> modal_;
};

}  // namespace

void fnFollowModalWindows(QWidget* help) { help->installEventFilter(new THelpOwner(help)); }
