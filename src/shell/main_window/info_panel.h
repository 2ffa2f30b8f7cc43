#pragma once
// One of the time, moves and score panels of the toolbar band: a bold
// caption on the left, the value right-aligned, and a menu to hide it.
#include <QFrame>
#include <functional>

class QLabel;
class QMenu;

class TInfoPanel : public QFrame {
 public:
  // A panel grows past its width when the font needs room for the caption
  // and a value as wide as widest.
  TInfoPanel(const QString& caption, int width, const QString& widest, const QString& hideCaption, QWidget* parent);
  void setValue(const QString& value);
  QString value() const;
  // The panel's height with its labels' tops.
  void setPanelHeight(int height, int labelTop);
  QMenu* menu() const { return menu_; }
  // What the menu's hide item does.
  void onHide(std::function<void()> hide) { hide_ = std::move(hide); }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* caption_;
  QLabel* value_;
  QMenu* menu_;
  std::function<void()> hide_;
};
