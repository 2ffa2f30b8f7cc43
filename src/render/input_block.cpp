#include "render/input_block.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "engine/game/end_game.h"

namespace {

int depth = 0;

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return true;
    default: return false;
  }
}

bool gateShut() { return depth > 0 || fnEndPending(); }

// The windows shown since the gate shut: a box the engine opens meanwhile (a
// refusal explained, a question) and the windows of an end wait for the
// player's answer, so their own input passes, or the program would wait for
// ever. Every window already up when the gate shut stays deaf to the player
// until it opens again, even the modal window that set off the transition.
std::vector<QPointer<QObject>> shownWhileShut;

bool shownSinceShut(QObject* watched) {
  QObject* window = watched;
  if (watched->isWidgetType()) window = static_cast<QWidget*>(watched)->window();
  else if (!watched->isWindowType()) return false;
  return std::ranges::any_of(shownWhileShut, [window](const QPointer<QObject>& shown) { return shown == window; });
}

void noteShownWindow(QObject* watched) {
  if (!watched->isWidgetType()) return;
  auto* widget = static_cast<QWidget*>(watched);
  if (!widget->isWindow()) return;
  shownWhileShut.emplace_back(widget);
  if (QWindow* handle = widget->windowHandle()) shownWhileShut.emplace_back(handle);
}

class TBlockFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!gateShut()) {
      shownWhileShut.clear();
      return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Show) noteShownWindow(watched);
    if (isInput(event->type()) && !visibleShownSinceShut(watched)) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  static bool visibleShownSinceShut(QObject* watched) {
    if (!shownSinceShut(watched)) return false;
    if (watched->isWidgetType()) return static_cast<QWidget*>(watched)->window()->isVisible();
    return static_cast<QWindow*>(watched)->isVisible();
  }
};

// The filter belongs to the application and goes with it.
void installOnce() {
  static QPointer<TBlockFilter> filter;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || filter) return;
  filter = new TBlockFilter;
  filter->setParent(app);
  app->installEventFilter(filter);
}

}  // namespace

void fnBlockInput(bool block) {
  if (block) {
    installOnce();
    ++depth;
  } else if (depth > 0) {
    --depth;
  }
}

bool fnInputBlocked() { return depth > 0; }

bool fnInputReachesGame() { return !gateShut(); }

void fnInstallInputGate() { installOnce(); }
