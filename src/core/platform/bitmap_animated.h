#pragma once
// A film strip played in place: the frames lie side by side in one picture,
// each as wide as the control, and a timer steps through them.
#include <QColor>
#include <QPixmap>
#include <QWidget>

class QTimer;

class C_TBitmapAnimated : public QWidget {
  Q_OBJECT
 public:
  explicit C_TBitmapAnimated(QWidget* parent = nullptr);

  // Copies the strip; the control takes its height (30 for an empty one).
  void setBitMap(const QPixmap& strip);
  const QPixmap& bitMap() const { return m_BitMap; }
  void setFrameCount(int count);
  int frameCount() const { return m_FrameCount; }
  // A negative value shows the last frame, any other the value modulo the count.
  void SetFrame(int value);
  int frame() const { return m_Frame; }
  void SetInterval(int milliseconds);
  int interval() const { return m_Interval; }
  void SetPlay(bool play);
  bool play() const { return m_Timer != nullptr; }
  void setLoop(bool loop) { m_Loop = loop; }
  bool loop() const { return m_Loop; }
  void setReverse(bool reverse) { m_Reverse = reverse; }
  bool reverse() const { return m_Reverse; }
  // Pixels of this colour show the control's own colour; invalid for none.
  void setTransparentColor(const QColor& color);
  QColor transparentColor() const { return m_TransparentColor; }

  // One step of the timer.
  void NextFrame();

  QSize sizeHint() const override { return size(); }

 signals:
  void OnChangeFrame(int value);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void rebuildShown();

  QPixmap m_BitMap;
  QPixmap m_Shown;  // the strip with the transparent colour replaced
  int m_FrameCount = 1;
  int m_Frame = 0;
  int m_Interval = 0;
  bool m_Loop = true;
  bool m_Reverse = false;
  QColor m_TransparentColor;
  QTimer* m_Timer = nullptr;
};
