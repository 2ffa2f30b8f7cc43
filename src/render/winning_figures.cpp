/*
 * Computes and draws a card that falls and bounces, a card that slides between the edges, and
 * rings of cards. A figure repeats whole rounds with a fresh random face, and within a round it
 * draws, moves, waits and lets input in through the stage's functions. Input may clear
 * sfAnimating, so running() breaks the inner loops and is asked again before timeUp; this keeps a
 * stop by the player apart from the end of the time. The time is checked between parts of a round,
 * so a figure can run somewhat past its limit.
 */
#include "render/winning_figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/state.h"

namespace {

// Marks an entry that fnCirclePoints left unfilled. Real points lie between 0 and 2 * radius - 1,
// so none can be taken for it.
constexpr int kUnset = -10000;
// The figures draw from a deck without its last card, the King of spades.
constexpr int kWinningFaces = 51;

bool running() { return fnGetStateFlag(sfAnimating); }

int randomBelow(const TWinningStage& stage, int n) { return n > 0 ? stage.random(n) : 0; }

// True when the time is up: the figure ends by itself.
bool timeUp(const TWinningStage& stage, long long startTick, int durationMs) {
  if (stage.tick() < startTick + durationMs) return false;
  fnSetStateFlag(sfAnimating, false);
  return true;
}

// A start column over the whole window, held inside the client width.
int startColumn(const TWinningStage& stage) {
  // With a window of 800, a client width of 780 and a card 70 wide, a draw of 750 would reach 820
  // and is moved back to 710.
  const int x = randomBelow(stage, stage.windowWidth);
  return x + stage.cardWidth > stage.clientWidth ? stage.clientWidth - stage.cardWidth : x;
}

// One step of a fall or a bounce: draw, move, and every fourth step of the
// segment (counted from 0) wait and let input in.
void festoonStep(const TWinningStage& stage, int code, int& x, int& y, int dx, int dy, int count, int pause) {
  // Drawing comes before moving, so afterwards x and y hold a place not drawn yet. The fall tests
  // its landing on that place, and the bounce draws its first card there.
  stage.drawCard(code, x, y);
  y += dy;
  x += dx;
  if (count % 4 == 0) {
    stage.wait(pause);
    stage.processMessages();
  }
}

// Pixels down per step in each part of the fall; kFallSteps holds the last count of the same part.
// Counts start at 0, so an entry of 3 means four steps: the second part falls 4 * 3 = 12 pixels.
constexpr int kFallDY[10] = {0, 3, 5, 7, 9, 11, 13, 15, 17, 19};
// The last part allows 101 steps of 19 pixels, 1919 in all, so in a window of usual height the
// fall ends by landing and not by running out of parts.
constexpr int kFallSteps[10] = {0, 3, 5, 7, 9, 11, 13, 15, 17, 100};

// One arc per row: up, two level steps, down.
// clang-format off
constexpr int kBounceDY[65] = {
    -19, -17, -15, -13, -11, -9, -7, -5, -3, -1, 0, 0, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19,
    -15, -13, -11, -9, -7, -5, -3, -1, 0, 0, 1, 3, 5, 7, 9, 11, 13, 15,
    -11, -9, -7, -5, -3, -1, 0, 0, 1, 3, 5, 7, 9, 11,
    -7, -5, -3, -1, 0, 0, 1, 3, 5, 7,
    0};
// clang-format on
constexpr int kFirstArcEven[22] = {0, 0, 3, 4, 5, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 5, 4, 3, 0, 0};
// The even arc rises 372 pixels and this one 308. Both sink by as much as they rose, so the card
// comes back to the height where it landed.
constexpr int kFirstArcOdd[22] = {0, 0, 2, 3, 4, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 4, 3, 2, 0, 0};
// The later arcs are the same for both kinds. The closing 1000 belongs to a rise of 0: the card
// slides level for up to 1001 steps, at least 2002 pixels sideways, until it leaves the window.
constexpr int kLaterArcs[43] = {1, 3, 4, 5, 5, 4, 3, 1, 0, 0, 1, 3, 4, 5, 4, 4, 3, 1, 0, 1, 3,   4,
                                3, 1, 0, 0, 1, 3, 4, 3, 1, 0, 0, 1, 3, 4, 3, 0, 1, 3, 4, 3, 1000};
// 22 entries and 43 entries must cover the 65 rises, or bounceSteps would read past the end of its
// table.
static_assert(std::size(kFirstArcEven) + std::size(kLaterArcs) == std::size(kBounceDY));

int bounceSteps(bool even, int segment) {
  if (segment < 22) return even ? kFirstArcEven[segment] : kFirstArcOdd[segment];
  return kLaterArcs[segment - 22];
}

}  // namespace

int fnRandomWinningCard(const TWinningStage& stage) { return 1 + randomBelow(stage, kWinningFaces); }

void fnWinFestoons(const TWinningStage& stage, long long startTick, int durationMs) {
  for (;;) {
    const int pause = stage.speed / 2;
    const int direction = (1 + randomBelow(stage, 10)) % 2 == 0 ? 1 : -1;
    const int code = fnRandomWinningCard(stage);
    // Between 50 and 11 pixels above the top, so the card comes in from over the edge.
    int y = stage.top - 50 + randomBelow(stage, 40);
    int x = startColumn(stage);
    if (!running()) return;
    // 2 to 6 pixels sideways, kept for the fall and the bounce. It is never 0, so the card moves
    // towards a side with each step.
    const int dx = direction * (2 + randomBelow(stage, 5));
    bool landed = false;
    for (int segment = 0; segment < 10 && !landed; ++segment)
      for (int count = 0; count <= kFallSteps[segment]; ++count) {
        festoonStep(stage, code, x, y, dx, kFallDY[segment], count, pause);
        // A stop is treated like a landing here to leave both loops; running() below tells the two
        // apart.
        if (y + stage.cardHeight >= stage.bottom || !running()) {
          landed = true;
          break;
        }
      }
    stage.processMessages();
    if (!running()) return;
    if (timeUp(stage, startTick, durationMs)) return;
    const bool even = (1 + randomBelow(stage, 10)) % 2 == 0;
    bool gone = false;
    for (int segment = 0; segment < static_cast<int>(std::size(kBounceDY)) && !gone; ++segment) {
      for (int count = 0; count <= bounceSteps(even, segment); ++count) {
        festoonStep(stage, code, x, y, dx, kBounceDY[segment], count, pause);
        if (x < -stage.cardWidth || x > stage.windowWidth || !running()) {
          gone = true;
          break;
        }
      }
      stage.processMessages();
    }
    if (!running()) return;
    if (timeUp(stage, startTick, durationMs)) return;
  }
}

void fnWinLines(const TWinningStage& stage, long long startTick, int durationMs) {
  const int pause = stage.speed;
  int x = startColumn(stage);
  int y = stage.top;
  int dx = randomBelow(stage, 2) == 0 ? 1 : -1;
  int dy = randomBelow(stage, 2) == 0 ? 1 : -1;
  const auto outside = [&stage](int left, int top) {
    return left <= 0 || left + stage.cardWidth >= stage.clientWidth || top <= stage.top ||
           top + stage.cardHeight >= stage.bottom;
  };
  for (;;) {
    // 4 to 11 pixels, the same on both axes, so the card moves at 45 degrees. The sign of dx and
    // dy carries the direction over from the run before.
    const int length = 4 + randomBelow(stage, 8);
    dx = dx < 0 ? -length : length;
    dy = dy < 0 ? -length : length;
    const int code = fnRandomWinningCard(stage);
    if (x + dx <= 0 || x + dx + stage.cardWidth >= stage.clientWidth) dx = -dx;
    if (y + dy <= stage.top || y + dy + stage.cardHeight >= stage.bottom) dy = -dy;
    for (int count = 1;; ++count) {
      stage.drawCard(code, x, y);
      x += dx;
      y += dy;
      // This place is not drawn now; it becomes the first card of the next run, with a new face
      // and length.
      if (outside(x, y)) break;
      // The counter goes from 1 to 4 and starts again, so four steps at speed 10 take two pauses
      // of 10 ms and four of 5 ms, 40 ms in all.
      if (count % 2 == 0) stage.wait(pause);
      stage.wait(5);
      if (count % 4 == 0) {
        stage.processMessages();
        count = 0;
      }
      if (!running()) break;
    }
    stage.processMessages();
    if (!running()) return;
    if (timeUp(stage, startTick, durationMs)) return;
  }
}

// Marks the outline on a grid, then reads it back row by row, searching outwards from the middle,
// so the points come in order round the circle with one for each row on either side. Both arrays
// need room for highest + 1 entries; a radius of 0 or a negative highest leaves them alone.
void fnCirclePoints(int radius, int highest, int16_t* xs, int16_t* ys) {
  const int side = 2 * radius;
  if (side <= 0 || highest < 0) return;
  // The outline of a circle filling the square, one pixel wide.
  std::vector<std::vector<bool>> outline(static_cast<size_t>(side), std::vector<bool>(static_cast<size_t>(side)));
  // The centre lies between two pixels: radius 150 gives a side of 300 and a centre of 149.5, so
  // the outline reaches from 0 to 299.
  const double centre = (side - 1) / 2.0;
  // A side of 300 gets 4800 samples, about five for each pixel of the outline, so no row is left
  // without one.
  const int samples = 16 * side;
  for (int i = 0; i < samples; ++i) {
    const double angle = 2 * M_PI * i / samples;
    const int col = std::clamp(static_cast<int>(std::lround(centre + centre * std::cos(angle))), 0, side - 1);
    const int row = std::clamp(static_cast<int>(std::lround(centre + centre * std::sin(angle))), 0, side - 1);
    outline[static_cast<size_t>(row)][static_cast<size_t>(col)] = true;
  }
  // Down the right half, then up the left half: once round from the top.
  std::vector<std::pair<int, int>> found;
  for (int row = 0; row < side; ++row)
    for (int col = radius; col < side; ++col)
      if (outline[static_cast<size_t>(row)][static_cast<size_t>(col)]) {
        found.emplace_back(col, row);
        break;
      }
  for (int row = side - 1; row >= 0; --row)
    for (int col = radius - 1; col >= 0; --col)
      if (outline[static_cast<size_t>(row)][static_cast<size_t>(col)]) {
        found.emplace_back(col, row);
        break;
      }
  int index = 0;
  // Every fourth point is kept: radius 150 finds 600 points, two per row, and fills entries 0 to
  // 149.
  for (size_t i = 0; i < found.size() && index <= highest; i += 4, ++index) {
    xs[index] = static_cast<int16_t>(found[i].first);
    ys[index] = static_cast<int16_t>(found[i].second);
  }
}

void fnWinCircles(const TWinningStage& stage, long long startTick, int durationMs) {
  constexpr int kRadius = 150;
  constexpr int kPoints = 300;
  // Worked out on the first call and kept, as the radius is fixed. The fill has to come first,
  // because half of the 300 entries are not written.
  static const auto points = [] {
    std::pair<std::array<int16_t, kPoints>, std::array<int16_t, kPoints>> p;
    p.first.fill(kUnset);
    p.second.fill(kUnset);
    fnCirclePoints(kRadius, kPoints - 1, p.first.data(), p.second.data());
    return p;
  }();
  const int pause = stage.speed / 2;
  // True when either edge of the card is inside, so cards partly in view are drawn too: x = -30
  // with a width of 70 passes because 40 is inside.
  const auto within = [](int low, int high, int limit) {
    return (low >= 0 && low <= limit) || (high >= 0 && high <= limit);
  };
  for (;;) {
    int cy = randomBelow(stage, stage.clientHeight);
    // cx and cy are the corner of the ring's square, not its centre. In a height of 600 a draw of
    // 500 is past 450 and becomes 450 - 500 = -50, so the ring hangs over the top and not far
    // below the bottom.
    if (cy > stage.clientHeight - kRadius) cy = stage.clientHeight - kRadius - cy;
    int cx = randomBelow(stage, stage.clientWidth);
    if (cx > stage.clientWidth - kRadius) cx = stage.clientWidth - kRadius - cx;
    const int code = fnRandomWinningCard(stage);
    for (int i = 0; i < kPoints; ++i) {
      if (points.first[i] <= kUnset || points.second[i] <= kUnset) continue;
      const int x = cx + points.first[i], y = cy + points.second[i];
      if (within(x, x + stage.cardWidth, stage.clientWidth) && within(y, y + stage.cardHeight, stage.clientHeight)) {
        stage.drawCard(code, x, y);
        if (i % 4 == 0) stage.wait(pause);
      }
      // Input is handled for points out of view too, so a partly hidden ring can still be stopped.
      if (i % 4 == 0) stage.processMessages();
      if (!running()) break;
    }
    if (!running()) return;
    if (timeUp(stage, startTick, durationMs)) return;
  }
}
