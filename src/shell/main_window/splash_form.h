#pragma once
// The window shown while the program starts: one picture of our own drawing,
// borderless, on top, centred on the screen.
#include <QImage>
#include <QWidget>

class QPainter;

inline constexpr int kSplashWidth = 398;
inline constexpr int kSplashHeight = 247;

// The splash picture: felt, a fan of cards, the program's title and version.
QImage fnDrawSplashPicture();
// The product's picture for a frame of its own size: the fan and the title.
QImage fnDrawProductPicture(int width, int height);
// The same pictures painted on any device of their size.
void fnPaintSplashPicture(QPainter& painter);
void fnPaintProductPicture(QPainter& painter, int width, int height);

class TfrmSplashForm : public QWidget {
 public:
  TfrmSplashForm();
  // Shows the window and paints it once it is on the screen (a window system
  // may take a moment to map it; half a second at most is waited for).
  void showPainted();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};
