#pragma once
// The window of the table: shows FormImage, paints changed parts at once when
// a busy wait asks, and lays the table out again when it is resized.
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <functional>

class TTableWidget : public QWidget {
 public:
  explicit TTableWidget(QWidget* parent = nullptr);
  ~TTableWidget() override;
  // Called after a resize, once the pictures have the new size.
  void setRelayout(std::function<void()> relayout) { relayout_ = std::move(relayout); }
  // The part of the table the window shows: the scroll area's view when the
  // table lies in one, else the whole table.
  QSize shownSize() const;
  // The x of the table at the right edge of what the window shows.
  int shownRight() const;
  // The width the piles need, 0 when they fit what is shown; set while the
  // layout places them, so the table and its pictures follow at once, with
  // no other layout.
  void setNeededWidth(int width);
  // Back to the view's width for a fresh table, the view's bar for a wider
  // table gone at once: the next layout measures the view as it stays.
  void fitViewNow();
  // The size the table takes in a view of that size.
  QSize sizeForView(const QSize& view) const { return {std::max(view.width(), needed_), view.height()}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void paintNow();
  QRegion pending_;
  bool layingOut_ = false;
  int needed_ = 0;
  std::function<void()> relayout_;
};
