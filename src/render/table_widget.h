#pragma once
// The window of the table: shows FormImage, paints changed parts at once when
// a busy wait asks, and lays the table out again when it is resized.
#include <QRegion>
#include <QWidget>
#include <functional>

class TTableWidget : public QWidget {
 public:
  explicit TTableWidget(QWidget* parent = nullptr);
  ~TTableWidget() override;
  // Called after a resize, once the pictures have the new size.
  void setRelayout(std::function<void()> relayout) { relayout_ = std::move(relayout); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void paintNow();
  QRegion pending_;
  std::function<void()> relayout_;
};
