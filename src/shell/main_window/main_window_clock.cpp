// The one-second tick of the main window: clock text, hint end, pile-size
// tip and the timed steps of two games.
#include "core/state.h"
#include "engine/board/main_game.h"
#include "engine/game/game_start.h"
#include "engine/play/after_move_rules.h"
#include "engine/ports/shell_services.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "render/input_block.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/tick_hooks.h"

TTickHooks TickHooks;

namespace {

void run(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

void TfrmMain::showRunningClock() {
  if (!fnGetStateFlag(sfClockRunning)) return;
  clock_.follow(fnGetStateTime(stGameStart));
  const std::string separator = fnShellServices().timeSeparator();
  const QString text = QString::fromStdString(fnClockText(clock_.elapsedSeconds(), separator));
  if (text != clockText_) showClockText(text);
}

void TfrmMain::Timer1Timer() {
  if (!fnGetStateFlag(sfClockRunning)) return;
  showRunningClock();
  // A tick inside a deal or an animation must not start engine work.
  if (fnGetStateFlag(sfAnimating) || fnInputBlocked()) return;

  if (MainGame.m_TutorState == kTutorHint && ++MainGame.m_TutorTicks >= 3) {
    MainGame.m_TutorTicks = 0;
    run(TickHooks.stopHint);
  }
  run(TickHooks.pileSizeTip);

  const int elapsed = fnElapsedSeconds();
  if (fnSpecialHas(hkForgetMeNotTimedStep) && elapsed > 10) run(TickHooks.forgetMeNotTimedStep);
  if (fnSpecialHas(ruleTurnDownAfterThreeSeconds) && elapsed > 3) fnTurnTableauCardsDown();
}
