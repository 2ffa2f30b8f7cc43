#include "render/input_block.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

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

class TBlockFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    return depth > 0 && isInput(event->type()) ? true : QObject::eventFilter(watched, event);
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
