#pragma once
// The statistics windows' 3D pie: a tilted disc of `depth` pixels whose
// "used" slice (Value out of Maximum, from nine o'clock clockwise over the
// top) and "free" rest each have a face and a shadow colour, outlined in the
// line colour; each setter redraws at once. Also the picture shown in place
// of the pie when nothing was played.
#include <QColor>
#include <QPixmap>
#include <QWidget>

class C_TPieChart : public QWidget {
  Q_OBJECT
 public:
  explicit C_TPieChart(QWidget* parent = nullptr);

  // Negative values, a maximum of 0 or less and a negative depth are ignored.
  void setValue(int value);
  int value() const { return value_; }
  void setMaximum(int maximum);
  int maximum() const { return maximum_; }
  void setDepth(int depth);
  int depth() const { return depth_; }
  void setUsedColor(const QColor& color);
  void setUsedShadowColor(const QColor& color);
  void setFreeColor(const QColor& color);
  void setFreeShadowColor(const QColor& color);
  void setLineColor(const QColor& color);
  QColor usedColor() const { return usedColor_; }
  QColor usedShadowColor() const { return usedShadowColor_; }
  QColor freeColor() const { return freeColor_; }
  QColor freeShadowColor() const { return freeShadowColor_; }
  QColor lineColor() const { return lineColor_; }

  // Won in green and lost in red, as every statistics window shows them.
  void setWonLostColors();

  QSize sizeHint() const override { return {135, 75}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int value_ = 80;
  int maximum_ = 100;
  int depth_ = 10;
  QColor usedColor_{0, 0, 255};
  QColor usedShadowColor_{0, 0, 128};
  QColor freeColor_{255, 0, 255};
  QColor freeShadowColor_{128, 0, 128};
  QColor lineColor_{0, 0, 0};
};

// The picture of a game never finished (93 x 81).
QPixmap fnNoValuesPicture();

// The colours of won, lost, the player's own bar and the published average.
inline const QColor kWonColor{153, 255, 102};
inline const QColor kWonShadowColor{91, 183, 0};
inline const QColor kLostColor{255, 121, 75};
inline const QColor kLostShadowColor{177, 54, 1};
inline const QColor kOwnColor{255, 255, 153};
inline const QColor kAverageColor{0, 131, 215};
