#include "render/input_block.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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

// A box the engine opens while it holds the block (a refusal explained, a
// question) waits for the player's answer: its own input must pass, or the
// program would wait for ever. The windows under it are shut by its modality.
bool belongsToModalBox(QObject* watched) {
  const QWidget* box = QApplication::activeModalWidget();
  if (!box) return false;
  if (watched->isWidgetType()) return static_cast<QWidget*>(watched)->window() == box;
  if (watched->isWindowType()) return watched == box->windowHandle();
  return false;
}

class TBlockFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (depth > 0 && isInput(event->type()) && !belongsToModalBox(watched)) return true;
    return QObject::eventFilter(watched, event);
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
