#include "input/end_after_input.h"

#include <QCoreApplication>
#include <QTimer>

#include "engine/game/end_game.h"

void fnHandleInput(const std::function<void()>& handle) {
  {
    const TEndGameAfterInput waits;
    handle();
  }
  if (fnEndGameWaiting() && QCoreApplication::instance())
    QTimer::singleShot(0, QCoreApplication::instance(), [] { fnEndWaitingGame(); });
}
