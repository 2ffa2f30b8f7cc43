#pragma once
// The statistics windows' 3D pie: a tilted disc of `depth` pixels whose
// "used" slice (Value out of Maximum) and "free" rest each have a face and a
// shadow colour; each setter redraws at once. Also the picture shown in
// place of the pie when nothing was played.
#include <QColor>
#include <QPixmap>
#include <QWidget>

class C_TPieChart : public QWidget {
  Q_OBJECT
 public:
  explicit C_TPieChart(QWidget* parent = nullptr);

  void setValue(int value);  // negative values are ignored
  int value() const { return value_; }
  void setMaximum(int maximum);
  int maximum() const { return maximum_; }
  void setDepth(int depth);
  void setUsedColor(const QColor& color);
  void setUsedShadowColor(const QColor& color);
  void setFreeColor(const QColor& color);
  void setFreeShadowColor(const QColor& color);
  QColor usedColor() const { return usedColor_; }
  QColor freeColor() const { return freeColor_; }

  // Won in green and lost in red, as every statistics window shows them.
  void setWonLostColors();

  QSize sizeHint() const override { return {120, 90}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int value_ = 0;
  int maximum_ = 100;
  int depth_ = 12;
  QColor usedColor_{Qt::blue};
  QColor usedShadowColor_{Qt::darkBlue};
  QColor freeColor_{Qt::white};
  QColor freeShadowColor_{Qt::gray};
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
