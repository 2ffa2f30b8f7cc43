// The winning figures on a stage of the test's own: every draw is counted,
// the clock moves only when the test says so, and a "key" pressed at some
// draw reaches the figure the next time it lets messages in, as the
// window's input filter would deliver it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>

#include "core/state.h"
#include "render/winning_animation.h"
#include "render/winning_figures.h"

namespace {

class WinningFigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnSetStateFlag(sfAnimating, false);
    stage_.top = 0;
    stage_.bottom = stage_.clientHeight = stage_.windowHeight = 600;
    stage_.clientWidth = stage_.windowWidth = 800;
    stage_.cardWidth = 71;
    stage_.cardHeight = 96;
    stage_.speed = 10;
    stage_.drawCard = [this](int code, int x, int y) {
      ++draws_;
      codes_.insert(code);
      if (keyAt_ > 0 && draws_ == keyAt_) keyPending_ = true;
      ++now_;
    };
    stage_.random = [this](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); };
    stage_.tick = [this] { return now_; };
    stage_.wait = [](int) {};
    stage_.processMessages = [this] {
      if (!keyPending_) return;
      keyPending_ = false;
      fnSetStateFlag(sfAnimating, false);
    };
    stage_.pauseProcessing = [this](int) { stage_.processMessages(); };
  }
  void TearDown() override { fnSetStateFlag(sfAnimating, false); }

  TWinningStage stage_;
  std::mt19937 random_{7};
  long long now_ = 0;
  int draws_ = 0;
  int keyAt_ = 0;
  bool keyPending_ = false;
  std::set<int> codes_;
};

struct TFigureSteps {
  const char* name;
  // Cards a figure may still draw between a key and its stop.
  int steps;
};

const TFigureSteps kFigureSteps[] = {{"Festoons", 4},   {"Lines", 4},         {"Circles", 4},
                                     {"Open order", 5}, {"Left to right", 5}, {"Up to down", 5}};

TEST_F(WinningFigureTest, EveryFigureStopsWithinItsStepsAfterAKey) {
  for (const TFigureSteps& figure : kFigureSteps)
    for (int keyAt : {1, 2, 3, 4, 5, 9, 58, 311, 1207}) {
      SCOPED_TRACE(std::string(figure.name) + " key at card " + std::to_string(keyAt));
      draws_ = 0;
      keyAt_ = keyAt;
      keyPending_ = false;
      fnRunWinningFigure(figure.name, 1000 * 1000 * 1000, stage_);
      EXPECT_GE(draws_, keyAt);
      EXPECT_LE(draws_ - keyAt, figure.steps);
      EXPECT_FALSE(fnGetStateFlag(sfAnimating));
    }
}

TEST_F(WinningFigureTest, ATimeAlreadyPassedStillDrawsOneRound) {
  struct TCase {
    const char* name;
    int fewest;
    int most;
  };
  // Festoons finish a fall, Lines a segment, Circles a ring; the others one card.
  const TCase cases[] = {{"Festoons", 4, 80},  {"Lines", 1, 200},       {"Circles", 1, 150},
                         {"Open order", 1, 1}, {"Left to right", 1, 1}, {"Up to down", 1, 1}};
  stage_.drawCard = [this](int, int, int) { ++draws_; };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    draws_ = 0;
    fnRunWinningFigure(c.name, 0, stage_);
    EXPECT_GE(draws_, c.fewest);
    EXPECT_LE(draws_, c.most);
    EXPECT_FALSE(fnGetStateFlag(sfAnimating));
  }
}

TEST_F(WinningFigureTest, TheFiguresRunUntilTheirTimeIsUp) {
  for (const TFigureSteps& figure : kFigureSteps) {
    SCOPED_TRACE(figure.name);
    draws_ = 0;
    now_ = 0;
    fnRunWinningFigure(figure.name, 5000, stage_);
    EXPECT_GE(now_, 5000);
    // One round at most past the time: a fall and a bounce, a segment, a ring.
    EXPECT_LE(now_, 5000 + 1300);
  }
}

TEST_F(WinningFigureTest, EveryCardOfTheDeckButTheKingOfSpadesShowsUp) {
  for (const TFigureSteps& figure : kFigureSteps) {
    SCOPED_TRACE(figure.name);
    codes_.clear();
    now_ = 0;
    fnRunWinningFigure(figure.name, 300000, stage_);
    ASSERT_EQ(codes_.size(), 51u);
    EXPECT_EQ(*codes_.begin(), 1);
    EXPECT_EQ(*codes_.rbegin(), 51);
  }
}

TEST(CirclePoints, GoRoundTheOutlineFromTheTopLeavingTheRestAlone) {
  std::array<int16_t, 300> xs, ys;
  xs.fill(-10000);
  ys.fill(-10000);
  fnCirclePoints(150, 299, xs.data(), ys.data());
  const auto filled = static_cast<size_t>(std::count_if(xs.begin(), xs.end(), [](int16_t x) { return x > -10000; }));
  EXPECT_EQ(filled, 150u);
  EXPECT_EQ(ys[0], 0);
  EXPECT_NEAR(xs[0], 150, 2);
  for (size_t i = 0; i < filled; ++i) {
    EXPECT_NEAR(std::hypot(xs[i] - 149.5, ys[i] - 149.5), 149.5, 1.5) << i;
    // One pixel per row: the points lie far apart only where the outline runs flat.
    const size_t next = (i + 1) % filled;
    EXPECT_LE(std::hypot(xs[next] - xs[i], ys[next] - ys[i]), 40.0) << i;
  }
  // Clockwise: the right half first, then the left.
  EXPECT_GT(xs[filled / 4], 250);
  EXPECT_LT(xs[3 * filled / 4], 50);
  EXPECT_EQ(ys[filled], -10000);
}

}  // namespace
