#include "core/platform/qt_waits.h"

#include <QCoreApplication>
#include <QEvent>

#include "core/waits.h"

namespace {

class TQtWaitHost : public TWaitHost {
 public:
  void processEvents() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }

  void flushPaint() override {
    if (m_PaintFlush) m_PaintFlush();
    // update() posts these; delivering only them paints without taking input.
    else QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    if (m_ClockFlush) m_ClockFlush();
  }

  bool takesLaterCalls() const override { return QCoreApplication::instance() != nullptr; }

  void callLater(std::function<void()> call) override {
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
  }

  std::function<void()> m_PaintFlush;
  std::function<void()> m_ClockFlush;
};

TQtWaitHost& qtHost() {
  static TQtWaitHost instance;
  return instance;
}

}  // namespace

TWaitHost& fnQtWaitHost() { return qtHost(); }

void fnInstallQtWaits() { fnSetWaitHost(&qtHost()); }

void fnSetPaintFlush(std::function<void()> flush) { qtHost().m_PaintFlush = std::move(flush); }

void fnSetWaitClock(std::function<void()> show) { qtHost().m_ClockFlush = std::move(show); }
