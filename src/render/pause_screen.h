#pragma once
// The pause screen: the table disappears behind a green-to-black gradient,
// and the first picture slides to and fro above the second one. Whoever runs
// the pause calls step() on its timer.
#include <QImage>
#include <QRect>

class TPauseScreen {
 public:
  // Pixels the first picture moves per step, and the step's interval.
  static constexpr int kStep = 3;
  static constexpr int kIntervalMs = 80;

  // Covers the table (window, buffer and background) and draws the pictures,
  // whose green is see-through. The table must be scrolled to its top.
  void show(const QImage& first, const QImage& second);
  // One step of the slide, painted on the window at once.
  void step();

  int firstX() const { return x_; }
  int firstY() const { return y1_; }
  int secondX() const { return x2_; }
  int secondY() const { return y2_; }
  // What each step repaints.
  QRect area() const { return area_; }

 private:
  QImage first_;
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  int range_ = 0;
  int x_ = 0;
  bool right_ = true;
  QRect area_;
};
