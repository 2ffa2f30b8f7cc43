#include "shell/help/help_owner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// Narrower than this the pages are no longer readable beside the window.
constexpr int kNarrowestBeside = 320;
// Lower than this a page shows too few lines to be read.
constexpr int kLowestBeside = 200;

// The help as large as it is, or as the room leaves, at the place in the
// room nearest to where it stands.
QRect within(const QRect& help, const QRect& room) {
  const QSize size = help.size().boundedTo(room.size());
  const int left = std::clamp(help.left(), room.left(), std::max(room.left(), room.right() + 1 - size.width()));
  const int top = std::clamp(help.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
  return {QPoint(left, top), size};
}

// As within, or empty when the room is too small to read the pages in.
QRect fittedInto(const QRect& help, const QRect& room) {
  const QRect fitted = within(help, room);
  return fitted.width() < kNarrowestBeside || fitted.height() < kLowestBeside ? QRect() : fitted;
}

// The largest place for the help on the screen that reaches over none of
// the buttons, the nearest to where it stands among equals; empty when no
// room between the buttons is large enough to read the pages in. Each side
// of a room is a side of the screen or lies along a button.
QRect offButtons(const QRect& help, const std::vector<QRect>& buttons, const QRect& screen) {
  std::vector<int> lefts{screen.left()}, rights{screen.right()}, tops{screen.top()}, bottoms{screen.bottom()};
  for (const QRect& button : buttons) {
    lefts.push_back(button.right() + 1);
    rights.push_back(button.left() - 1);
    tops.push_back(button.bottom() + 1);
    bottoms.push_back(button.top() - 1);
  }
  QRect best;
  long long bestArea = 0;
  int bestMove = 0;
  for (const int left : lefts)
    for (const int right : rights) {
      if (right + 1 - left < kNarrowestBeside) continue;
      for (const int top : tops)
        for (const int bottom : bottoms) {
          if (bottom + 1 - top < kLowestBeside) continue;
          const QRect room = QRect(QPoint(left, top), QPoint(right, bottom)) & screen;
          if (std::any_of(buttons.begin(), buttons.end(),
                          [&room](const QRect& button) { return button.intersects(room); }))
            continue;
          const QRect place = fittedInto(help, room);
          const long long area = static_cast<long long>(place.width()) * place.height();
          const int move = (place.topLeft() - help.topLeft()).manhattanLength();
          if (area > bestArea || (area == bestArea && area > 0 && move < bestMove)) {
            best = place;
            bestArea = area;
            bestMove = move;
          }
        }
    }
  return best;
}

QRect largest(std::initializer_list<QRect> places) {
  QRect best;
  for (const QRect& place : places)
    if (static_cast<long long>(place.width()) * place.height() > static_cast<long long>(best.width()) * best.height())
      best = place;
  return best;
}

// The help's frame beside the window, on the side that leaves it the most
// room; else off the window's buttons.
QRect placed(const QRect& frame, const QRect& window, const std::vector<QRect>& buttons, const QRect& screen) {
  // Where the help ends up on the screen, as every dialog is kept on it.
  const QRect help = within(frame, screen);
  if (!help.intersects(window)) return help;
  const QRect beside = largest({
      fittedInto(help, QRect(QPoint(window.right() + 1, screen.top()), screen.bottomRight())),
      fittedInto(help, QRect(screen.topLeft(), QPoint(window.left() - 1, screen.bottom()))),
      fittedInto(help, QRect(screen.topLeft(), QPoint(screen.right(), window.top() - 1))),
      fittedInto(help, QRect(QPoint(screen.left(), window.bottom() + 1), screen.bottomRight())),
  });
  if (!beside.isEmpty()) return beside;
  if (std::none_of(buttons.begin(), buttons.end(), [&help](const QRect& button) { return button.intersects(help); }))
    return help;
  const QRect off = offButtons(help, buttons, screen);
  return off.isEmpty() ? help : off;
}

// The frames of the buttons the player sees in the window, its tabs among
// them, not those of the windows it owns.
std::vector<QRect> shownButtons(const QWidget* window) {
  std::vector<QRect> frames;
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->window() != window || !button->isVisible()) continue;
    frames.emplace_back(button->mapToGlobal(QPoint(0, 0)), button->size());
  }
  for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
    if (tabs->window() != window || !tabs->isVisible()) continue;
    for (int index = 0; index < tabs->count(); ++index)
      if (tabs->isTabVisible(index))
        frames.emplace_back(tabs->tabRect(index).translated(tabs->mapToGlobal(QPoint(0, 0))));
  }
  return frames;
}

QWidget* widgetOf(const QWindow* handle) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->windowHandle() == handle) return window;
  return nullptr;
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
  QWindow* ownerHandle() const {
    QWidget* owner = help_->parentWidget() ? help_->parentWidget()->window() : nullptr;
    return owner ? owner->windowHandle() : nullptr;
  }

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
    handle->setTransientParent(modal ? modal : ownerHandle());
    if (!modal) return;
    if (changed && help_->isVisible()) fnPlaceHelpBeside(help_, widgetOf(modal));
    // Given back at once: left without a transient parent, the help would be
    // a window of its own that keeps the program running after its main
    // window has closed. The modal list tells who is next once that window
    // is gone.
    const auto release = [this] {
      if (QWindow* own = help_->windowHandle()) own->setTransientParent(ownerHandle());
      QMetaObject::invokeMethod(
          this, [this] { follow(); }, Qt::QueuedConnection);
    };
    connect(modal, &QWindow::visibleChanged, this, [release](bool visible) {
      if (!visible) release();
    });
    connect(modal, &QObject::destroyed, this, release);
  }

  QWidget* help_;
  QPointer<QWindow> modal_;
};

}  // namespace

void fnFollowModalWindows(QWidget* help) { help->installEventFilter(new THelpOwner(help)); }

void fnPlaceHelpBeside(QWidget* help, const QWidget* window) {
  if (!window || window == help || !window->isVisible() || !window->screen()) return;
  const QRect frame = help->frameGeometry();
  const QRect place =
      placed(frame, window->frameGeometry(), shownButtons(window), window->screen()->availableGeometry());
  if (place == frame) return;
  help->resize(help->size() - (frame.size() - place.size()));
  help->move(place.topLeft());
}
