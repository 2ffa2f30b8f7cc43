// The game clock of the time panel: play time on a monotonic clock, paused
// time left out, and the system's clock never consulted.
#include <QLabel>

#include "engine/board/main_game.h"
#include "main_window_fixture.h"
#include "shell/main_window/pause.h"
#include "shell/main_window/tick_hooks.h"

namespace {

TEST(ClockText, HoursWithoutLeadingZeroMinutesAndSecondsWithTwoDigits) {
  // The hours wrap after a day: 24 * 3600 gives 0:00:00 again, and 25 * 3600 + 62 gives 1:01:02.
  const std::pair<long long, const char*> cases[] = {
      {0, "0:00:00"},
      {59, "0:00:59"},
      {61, "0:01:01"},
      {3600, "1:00:00"},
      {10 * 3600 + 5, "10:00:05"},
      {24 * 3600 - 1, "23:59:59"},
      {24 * 3600, "0:00:00"},
      {25 * 3600 + 62, "1:01:02"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(fnClockText(seconds), text) << seconds;
  EXPECT_EQ(fnClockText(3725, "."), "1.02.05");
}

TEST(GameClock, CountsFromEachNewStartAndLeavesPausesOut) {
  TTestClock now;
  TGameClock clock;
  clock.setNow(now.source());
  // The system clock was set back a day after the start: the start stamp
  // lies in the future of the wall clock, and the count does not care.
  const TDateTime first = TStateClock::now() + std::chrono::hours(24);
  clock.follow(first);
  now.advance(30);
  // Following the same stamp again keeps the count running; only a stamp the clock does not know
  // yet starts it anew.
  clock.follow(first);
  EXPECT_EQ(clock.elapsedSeconds(), 30);
  clock.pause();
  now.advance(100);
  EXPECT_EQ(clock.elapsedSeconds(), 30);
  // The stamp moves on by the 100 paused seconds. resume() is told of it first, so the follow()
  // after it does not take it for a new game, and the count goes on from 30 to 35.
  const TDateTime resumed = first + std::chrono::seconds(100);
  clock.resume(resumed);
  clock.follow(resumed);
  now.advance(5);
  EXPECT_EQ(clock.elapsedSeconds(), 35);
  // A new game's stamp starts again from 0.
  clock.follow(resumed + std::chrono::seconds(50));
  EXPECT_EQ(clock.elapsedSeconds(), 0);
}

TEST(GameClock, AStartStampedInThePastCountsOnFromItsAge) {
  TTestClock now;
  TGameClock clock;
  clock.setNow(now.source());
  clock.follow(TStateClock::now() - std::chrono::seconds(754));
  // One second of leeway, because the age of the stamp is measured with the real system clock,
  // which moves on between the two calls.
  EXPECT_NEAR(clock.elapsedSeconds(), 754, 1);
  now.advance(6);
  EXPECT_NEAR(clock.elapsedSeconds(), 760, 1);
  // A day or more starts again from 0.
  clock.follow(TStateClock::now() - std::chrono::hours(25));
  EXPECT_EQ(clock.elapsedSeconds(), 0);
}

class ClockPanelTest : public TMainWindowFixture {
 protected:
  // The time is the second label of the panel, so this depends on the order in which the panel
  // creates its labels.
  QString shownTime() const { return window_->timePanel()->findChildren<QLabel*>().at(1)->text(); }
};

TEST_F(ClockPanelTest, ShowsElapsedPlayTimeOnEachTick) {
  startGame(0);
  EXPECT_EQ(shownTime(), "0:00:00");
  clock_.advance(75);
  // The tick is called by hand: advancing the test clock alone does not redraw the label.
  window_->Timer1Timer();
  EXPECT_EQ(shownTime(), "0:01:15");
  EXPECT_EQ(fnElapsedSeconds(), 75);
}

TEST_F(ClockPanelTest, StandsWhilePausedAndGoesOnAfterwards) {
  startGame(0);
  clock_.advance(10);
  fnSetPause(true);
  EXPECT_TRUE(window_->action("mnuPause")->isChecked());
  clock_.advance(600);
  // A tick during the pause must leave the label at the 10 seconds played before it.
  window_->Timer1Timer();
  EXPECT_EQ(shownTime(), "0:00:10");
  fnSetPause(false);
  clock_.advance(2);
  window_->Timer1Timer();
  EXPECT_EQ(shownTime(), "0:00:12");
  EXPECT_FALSE(window_->action("mnuPause")->isChecked());
}

TEST_F(ClockPanelTest, AFiveMinutePauseLeavesTheGameClockFiveMinutesBehindTheWallClock) {
  startGame(0);
  const auto began = clock_.now;
  clock_.advance(42);
  fnSetPause(true);
  clock_.advance(5 * 60);
  fnSetPause(false);
  clock_.advance(18);
  window_->Timer1Timer();
  // The wall clock sees 42 + 300 + 18 = 360 seconds and the game clock 42 + 18 = 60, so they
  // differ by the pause of 300.
  const auto wall = std::chrono::duration_cast<std::chrono::seconds>(clock_.now - began).count();
  EXPECT_EQ(wall - fnElapsedSeconds(), 5 * 60);
  EXPECT_EQ(shownTime(), "0:01:00");
}

TEST_F(ClockPanelTest, CountsOnTheMonotonicClockNotTheSystemClock) {
  startGame(0);
  clock_.advance(20);
  window_->Timer1Timer();
  clock_.advance(1);
  window_->Timer1Timer();
  // Hardly any wall time has passed in the test.
  EXPECT_EQ(shownTime(), "0:00:21");
}

TEST_F(ClockPanelTest, StoppedClockChangesNothingOnATick) {
  startGame(0);
  clock_.advance(5);
  window_->Timer1Timer();
  fnSetStateFlag(sfClockRunning, false);
  // A hint is marked as shown, so that a tick which went on despite the stopped clock would be
  // seen in m_TutorTicks as well as in the label.
  MainGame.m_TutorState = 1;
  MainGame.m_TutorTicks = 0;
  clock_.advance(50);
  window_->Timer1Timer();
  EXPECT_EQ(shownTime(), "0:00:05");
  EXPECT_EQ(MainGame.m_TutorTicks, 0);
  MainGame.m_TutorState = 0;
}

TEST_F(ClockPanelTest, AShownHintEndsAtTheThirdTick) {
  startGame(0);
  int stopped = 0;
  TickHooks.stopHint = [&] {
    ++stopped;
    // The hook itself ends the hint here; the tick then has to leave m_TutorTicks at 0 for the
    // next one.
    MainGame.m_TutorState = 0;
  };
  MainGame.m_TutorState = 1;
  MainGame.m_TutorTicks = 0;
  for (int tick = 1; tick <= 2; ++tick) window_->Timer1Timer();
  EXPECT_EQ(stopped, 0);
  window_->Timer1Timer();
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(MainGame.m_TutorTicks, 0);
  // The hook holds a reference to the local counter, so it must be gone before the test returns.
  TickHooks.stopHint = nullptr;
}

}  // namespace
