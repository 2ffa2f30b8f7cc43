#include "shell/main_window/input_filters.h"

#include <QApplication>
#include <QEvent>
#include <memory>

#include "core/state.h"
#include "engine/board/main_game.h"
#include "shell/main_window/pause.h"

namespace {

std::unique_ptr<TInputFilter> installed;

// A key that matches a command's shortcut arrives as the shortcut alone.
bool isPress(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress: return true;
    default: return false;
  }
}

}  // namespace

// The first delivery of a swallowed message is its only one: it travels no
// further to windows or parents.
bool TInputFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  switch (kind_) {
    case TInputFilterKind::Animation:
      if (!isPress(type)) return false;
      StopAnimation();
      return true;
    case TInputFilterKind::Pause:
      // The pause screen stands still under the wheel.
      if (type == QEvent::Wheel) return true;
      if (!isPress(type)) return false;
      fnSetPause(false);
      return true;
  }
  return false;
}

void fnInstallInputFilter(TInputFilterKind kind) {
  fnRemoveInputFilter();
  installed = std::make_unique<TInputFilter>(kind);
  QApplication::instance()->installEventFilter(installed.get());
}

void fnRemoveInputFilter() {
  if (!installed) return;
  QApplication::instance()->removeEventFilter(installed.get());
  installed.reset();
}

bool fnInputFilterInstalled(TInputFilterKind kind) { return installed && installed->kind() == kind; }

bool StopAnimation() {
  const bool running = fnGetStateFlag(sfAnimating);
  fnSetStateFlag(sfAnimating, false);
  if (MainGame.m_ShowHiddenCards > 0) MainGame.m_ShowHiddenCards = 0;
  if (MainGame.m_bPileInfoShown > 0) MainGame.m_bPileInfoShown = 0;
  return running;
}
