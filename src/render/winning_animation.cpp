/*
 * Runs a winning figure on the game table and draws three of the figures itself.
 * fnPlayWinningAnimation settles the figure and its length, fnTableWinningStage turns the table's
 * sizes, clock and waits into a TWinningStage, and fnRunWinningFigure sets sfAnimating and hands
 * the stage to the figure's loop. The loops share one way to stop: input handled during a message
 * call may clear sfAnimating, so running() is asked again after it. The time limit is a separate
 * check, made after a card is drawn.
 */
#include "render/winning_animation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/waits.h"
#include "engine/board/board_types.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "render/board_scroll.h"
#include "render/card_painter.h"
#include "render/surfaces.h"
#include "render/winning_figures.h"

namespace {

constexpr int kRowGap = 35;
constexpr int kTurnPauseMs = 700;

bool running() { return fnGetStateFlag(sfAnimating); }

// A size of zero or less gives 0 here, so stage.random is not asked to pick from an empty range.
int randomBelow(const TWinningStage& stage, int n) { return n > 0 ? stage.random(n) : 0; }

// The start and the tick must come from the same clock. The loops below ask after drawing, so even
// a duration of 0 leaves one card on the table.
bool timeIsUp(const TWinningStage& stage, long long startTick, int durationMs) {
  return stage.tick() >= startTick + durationMs;
}

// Where a new row or column starts: a little before the edge, by turns.
int restart(int cardSize, int passes) { return -(passes % 2 == 0 ? cardSize / 4 : cardSize / 3); }

void processMessages() {
  if (TWaitHost* host = fnWaitHost()) host->processEvents();
  else QCoreApplication::processEvents();
}

long long steadyMs() {
  // Started by the first call and kept running for later ones; only the difference between two
  // readings means anything.
  static QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return clock.elapsed();
}

// A wait that lets input in and ends as soon as the figure is stopped.
void pauseProcessing(int ms) {
  const long long end = steadyMs() + ms;
  // Messages are handled before the clock is looked at, so a wait of 0 ms still lets input in
  // once. With headless waits the loop ends after that first round.
  do {
    processMessages();
    if (!running() || fnHeadlessWaits()) return;
    QThread::msleep(5);
  } while (steadyMs() < end);
}

}  // namespace

// Sizes and speed are read once, so a figure keeps to them for its whole run.
TWinningStage fnTableWinningStage() {
  TWinningStage stage;
  stage.top = 0;
  stage.clientWidth = FormImage.width() - fnBoardScrollBarWidth();
  stage.clientHeight = FormImage.height();
  stage.bottom = stage.clientHeight;
  stage.windowWidth = stage.clientWidth;
  stage.windowHeight = stage.clientHeight;
  stage.cardWidth = CardWidth;
  stage.cardHeight = CardHeight;
  // A negative setting becomes 0, since the figures derive their pauses from this value.
  stage.speed = std::max(0, fnStrToIntDef(fnTrimStr(fnReadCfgField(m_SpeedMoveCard)), 10));
  stage.drawCard = [](int code, int x, int y) {
    fnDrawCardAt(code, x, y, pkNone, 0, TCanvas::window(), false, 0);
    fnDrawCardAt(code, x, y, pkNone, 0, TCanvas::buffer(), false, 0);
  };
  stage.random = [](int n) { return static_cast<int>(QRandomGenerator::global()->bounded(n)); };
  stage.tick = steadyMs;
  stage.wait = [](int ms) { fnWaitMs(ms); };
  stage.processMessages = processMessages;
  stage.pauseProcessing = pauseProcessing;
  return stage;
}

void fnWinOpenOrder(const TWinningStage& stage, long long startTick, int durationMs) {
  const int pause = stage.speed / 2;
  const int w = stage.cardWidth / 2, h = stage.cardHeight / 2;
  for (int count = 1;; ++count) {
    const int code = fnRandomWinningCard(stage);
    // With a card 70 wide and a window of 800, x runs from -35 to 799, so cards may be cut off at
    // the edges.
    const int x = -w + randomBelow(stage, stage.windowWidth + w);
    const int y = -h + randomBelow(stage, stage.windowHeight + h);
    if (!running()) return;
    stage.drawCard(code, x, y);
    if (count % 5 == 0) {
      stage.wait(pause);
      stage.processMessages();
      if (!running()) return;
    }
    if (timeIsUp(stage, startTick, durationMs)) return;
  }
}

void fnWinLeftToRight(const TWinningStage& stage, long long startTick, int durationMs) {
  const int pause = stage.speed / 2;
  // A card 70 wide gives 70 / 5.8, cut to 12, so the next card leaves a strip 12 pixels wide of
  // this one showing.
  const int step = static_cast<int>(stage.cardWidth / 5.8);
  int x = -20, y = stage.top, passes = 0;
  for (int count = 1;; ++count) {
    if (!running()) return;
    stage.drawCard(fnRandomWinningCard(stage), x, y);
    if (count % 5 == 0) {
      stage.wait(pause);
      stage.processMessages();
      if (!running()) return;
    }
    // At least one pixel: the step is 0 for a card less than 6 wide, and the row would never end.
    x += std::max(1, step);
    if (x >= stage.windowWidth) {
      ++passes;
      x = restart(stage.cardWidth, passes);
      stage.pauseProcessing(kTurnPauseMs);
      if (!running()) return;
      y += kRowGap;
      // Back to the top when the next row would reach the window's bottom. Cards 96 high in a
      // window of 600 lie in rows at 0, 35 and so on to 490, as 525 + 96 passes 600.
      if (y + stage.cardHeight >= stage.windowHeight) {
        x = restart(stage.cardWidth, passes);
        y = stage.top;
      }
    }
    if (timeIsUp(stage, startTick, durationMs)) return;
  }
}

void fnWinUpToDown(const TWinningStage& stage, long long startTick, int durationMs) {
  const int pause = stage.speed / 2;
  const int step = static_cast<int>(stage.cardHeight / 5.3);
  const int columnStep = static_cast<int>(stage.cardWidth / 1.5);
  int x = -10, y = stage.top, passes = 0, offset = 0;
  for (int count = 1;; ++count) {
    if (!running()) return;
    stage.drawCard(fnRandomWinningCard(stage), x, y);
    if (count % 2 == 0) stage.wait(pause);
    // The reset makes the next card number 1 again, so the pauses fall on cards 2 and 4 of each
    // five and input is let in on the fifth.
    if (count == 5) {
      stage.processMessages();
      count = 0;
      if (!running()) return;
    }
    y += std::max(1, step);
    if (y >= stage.windowHeight) {
      ++passes;
      y = restart(stage.cardHeight, passes);
      stage.pauseProcessing(kTurnPauseMs);
      if (!running()) return;
      x += std::max(1, columnStep);
      if (x >= stage.windowWidth) {
        y = restart(stage.cardHeight, passes);
        // The first sweep starts at -10, the later ones at 35, 70 and so on, until the offset
        // reaches the window's width and goes back to 35.
        offset += kRowGap;
        if (offset >= stage.windowWidth) offset = kRowGap;
        x = offset;
      }
    }
    if (timeIsUp(stage, startTick, durationMs)) return;
  }
}

void fnRunWinningFigure(const std::string& name, int durationMs, const TWinningStage& stage) {
  std::string figure = name;
  if (figure == kRandomWinningFigure)
    figure = kWinningFigures[static_cast<size_t>(randomBelow(stage, static_cast<int>(kWinningFigures.size())))];
  // Must be set before the figure starts, as its loop returns at the first running() that finds
  // the flag clear.
  fnSetStateFlag(sfAnimating, true);
  const long long start = stage.tick();
  // A name that matches none of the six draws nothing.
  if (figure == "Festoons") fnWinFestoons(stage, start, durationMs);
  else if (figure == "Circles") fnWinCircles(stage, start, durationMs);
  else if (figure == "Lines") fnWinLines(stage, start, durationMs);
  else if (figure == "Open order") fnWinOpenOrder(stage, start, durationMs);
  else if (figure == "Left to right") fnWinLeftToRight(stage, start, durationMs);
  else if (figure == "Up to down") fnWinUpToDown(stage, start, durationMs);
  // Open order, Left to right and Up to down return with the flag still set when their time is up,
  // so it is cleared here.
  fnSetStateFlag(sfAnimating, false);
}

void fnPlayWinningAnimation(const std::string& name, int seconds) {
  std::string figure = name;
  if (figure.empty()) {
    // An empty name replaces the seconds passed in as well as the figure.
    figure = fnCfgReadString("Preference", "Winning_Animations", kRandomWinningFigure);
    seconds = fnCfgReadInteger("Preference", "Winning_Animations_Time", 30);
  }
  // The cards thrown on the table are not piles: the scroll range ignores them.
  const int16_t lowest = MainGame.m_LowestDrawnY;
  fnRunWinningFigure(figure, std::max(0, seconds) * 1000, fnTableWinningStage());
  MainGame.m_LowestDrawnY = lowest;
  fnUpdateWindow();
}
