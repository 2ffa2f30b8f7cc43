#include "core/platform/qt_waits.h"
#include "core/waits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>
#include <chrono>

namespace {

class TEventCounter : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) {
      ++handled;
      return true;
    }
    return QObject::event(e);
  }
  int handled = 0;
};

class TPaintCounter : public QWidget {
 public:
  int painted = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++painted; }
};

class QtWaitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QCoreApplication::processEvents();
    fnInstallQtWaits();
  }
  void TearDown() override {
    fnSetPaintFlush({});
    fnSetWaitHost(nullptr);
    QCoreApplication::removePostedEvents(&receiver);
  }

  void post() { QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User)); }

  static std::chrono::microseconds timed(void (*wait)(int32_t), int32_t ms) {
    const auto start = std::chrono::steady_clock::now();
    wait(ms);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  }

  TEventCounter receiver;
};

TEST_F(QtWaitsTest, PauseOfNoTimeHandlesPostedEvents) {
  post();
  post();
  fnPauseMs(0);
  EXPECT_EQ(receiver.handled, 2);
}

TEST_F(QtWaitsTest, PauseHandlesEventsArrivingDuringIt) {
  EXPECT_GE(timed(fnPauseMs, 20), std::chrono::milliseconds(20));
  int fired = 0;
  QObject context;
  QMetaObject::invokeMethod(
      &context, [&] { ++fired; }, Qt::QueuedConnection);
  EXPECT_GE(timed(fnPauseMs, 20), std::chrono::milliseconds(20));
  EXPECT_EQ(fired, 1);
}

TEST_F(QtWaitsTest, BusyWaitHandlesNoEvent) {
  post();
  EXPECT_GE(timed(fnWaitMs, 5), std::chrono::milliseconds(5));
  EXPECT_EQ(receiver.handled, 0);
  fnPauseMs(0);
  EXPECT_EQ(receiver.handled, 1);
}

TEST_F(QtWaitsTest, BusyWaitPaintsPendingUpdates) {
  TPaintCounter table;
  table.resize(100, 80);
  table.show();
  fnPauseMs(0);
  const int before = table.painted;
  post();
  table.update();
  fnWaitMs(0);
  EXPECT_GT(table.painted, before);
  EXPECT_EQ(receiver.handled, 0);
}

TEST_F(QtWaitsTest, PainterMayReplaceTheFlush) {
  int flushes = 0;
  fnSetPaintFlush([&] { ++flushes; });
  fnDelayMs(1);
  EXPECT_EQ(flushes, 1);
}

}  // namespace
