#include "shell/main_window/tutor_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "core/waits.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "input/table_press.h"
#include "layout/pile_geometry.h"
#include "render/hint_arrow.h"
#include "render/surfaces.h"
#include "render/table_widget.h"
#include "shell/main_window/command_state.h"
#include "shell/main_window/demo_window.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/tick_hooks.h"
#include "tutor/tutor.h"

namespace {

QPointer<TfrmDemo> demoWindow;

class TWindowTutorScreen : public TTutorScreen {
 public:
  void drawArrow(int x1, int y1, int x2, int y2) override { fnShowHintArrow({x1, y1}, {x2, y2}); }

  void describeDemoMove(const std::string& text) override {
    if (!demoWindow) return;
    demoWindow->describe(QString::fromLatin1(text));
    // The player reads what comes before the card moves.
    if (text != kEndOfDemo) fnWaitMs(kDemoStepMs);
  }

  void showDemoMoves(int moves) override {
    if (demoWindow) demoWindow->showMoves(moves);
  }

  void tutorEnded() override {
    fnRemoveHintArrow();
    if (demoWindow && demoWindow->isVisible()) demoWindow->hide();
    fnUpdateCommandState();
    fnCopyBufferToForm();
    fnUpdateWindow();
  }

  bool pressStock(int slot) override {
    if (MainGame.GetStockX(slot) <= -10000) return false;
    return fnTableMouseDown(TMouseButton::left, false, MainGame.GetStockX(slot) + 1, MainGame.GetStockY(slot)).result;
  }

  bool pressTableauNextPlace(int index) override {
    const std::string name = fnTableauPileName(index + 1);
    return fnTableMouseDown(TMouseButton::left, false, fnCardLeftInPile(name, index, 0, true),
                            fnCardTopInPile(name, index, 0, true))
        .result;
  }
};

TWindowTutorScreen& screen() {
  static TWindowTutorScreen instance;
  return instance;
}

// A press on the table ends a hint or the demonstration before it acts.
class TTutorEnds : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        MainGame.m_TutorState != kTutorNone)
      fnStopDemo(true);
    return QObject::eventFilter(watched, event);
  }
};

// Qt marks the region of an expose deprecated for widgets, which get their
// paint events instead; this filter watches the window itself.
QRegion exposedRegion(const QExposeEvent& event) {
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  return event.region();
  QT_WARNING_POP
}

// The window system asks the main window to paint again (it was uncovered):
// that ends a shown hint, after the event, since the end repaints. What a
// closing menu uncovers does not: the hint may have been asked for from it.
class TExposeEnds : public QObject {
 public:
  explicit TExposeEnds(TfrmMain* main) : main_(main) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && qobject_cast<QMenu*>(watched)) {
      menuTrail_ += static_cast<QWidget*>(watched)->geometry();
    } else if (event->type() == QEvent::Expose && main_ && watched == main_->windowHandle()) {
      const QRegion exposed =
          exposedRegion(*static_cast<QExposeEvent*>(event)).translated(main_->mapToGlobal(QPoint(0, 0)));
      const bool menuTrail = !exposed.isEmpty() && menuTrail_.intersected(exposed) == exposed;
      menuTrail_ = menuTrail ? menuTrail_.subtracted(exposed) : QRegion();
      if (!menuTrail && MainGame.m_TutorState == kTutorHint && MainGame.m_bSimulatedClick == 0)
        QTimer::singleShot(0, [] { fnStopDemo(false); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<TfrmMain> main_;
  QRegion menuTrail_;
};

std::unique_ptr<TExposeEnds> exposeEnds;

void mnuTutorSuggestMoveClick() {
  if (demoWindow && demoWindow->isVisible()) demoWindow->close();
  fnSuggestMove();
}

}  // namespace

TfrmDemo* fnDemoWindow() { return demoWindow; }

void fnConnectTutor(TfrmMain& window) {
  fnInstallTutor(&screen());
  fnAttachHintOverlay(window.table());
  static const QString kName = QStringLiteral("tutorEnds");
  if (!window.table()->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) {
    auto* ends = new TTutorEnds(window.table());
    ends->setObjectName(kName);
    window.table()->installEventFilter(ends);
  }
  exposeEnds = std::make_unique<TExposeEnds>(&window);
  QCoreApplication::instance()->installEventFilter(exposeEnds.get());
  TfrmMain* main = &window;
  LaterWindows.createDemoWindow = [main] {
    if (!demoWindow) demoWindow = new TfrmDemo(main, screen());
  };
  LaterWindows.stopDemo = [] { fnStopDemo(true); };
  LaterWindows.demoWindowShown = [] { return demoWindow && demoWindow->isVisible(); };
  LaterWindows.closeDemoWindow = [] {
    if (demoWindow) demoWindow->close();
  };
  TickHooks.stopHint = [] { fnStopDemo(false); };
  window.connectCommand("mnuTutorSuggestMove", mnuTutorSuggestMoveClick);
  window.connectCommand("mnuTutorDemo", [main] {
    LaterWindows.createDemoWindow();
    demoWindow->mnuTutorDemoClick();
  });
}

void fnDisconnectTutor() {
  exposeEnds.reset();
  fnRemoveTutor();
  TickHooks.stopHint = nullptr;
  delete demoWindow;
}
