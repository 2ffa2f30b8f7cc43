#pragma once
// The five panels of the status bar: what lies under the pointer (pile type,
// number of piles, cards, rule, redeals), each with its own tool tip.
#include <QString>
#include <QWidget>
#include <array>

class QPainter;

class TStatusPanels : public QWidget {
 public:
  static constexpr int kPanels = 6;
  static constexpr std::array<int, kPanels> kDesignWidths = {77, 23, 57, 350, 94, 10};

  explicit TStatusPanels(QWidget* parent = nullptr);
  void setPanelText(int panel, const QString& text);
  QString panelText(int panel) const { return texts_.at(panel); }
  int panelWidth(int panel) const { return widths_.at(panel); }
  // The panel whose right edge is first at or right of x; -1 past the last.
  int panelAt(int x) const;
  // The tool tip of a panel; empty for the last.
  static QString panelToolTip(int panel);
  // Widens the panels for a screen of that height at large font sizes.
  void scale(int dotsPerInch, int screenHeight);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QRect panelRect(int panel) const;
  bool fitText(int panel);
  void drawPileType(QPainter& painter, const QRect& rect, const QString& text) const;
  void drawRule(QPainter& painter, const QRect& rect, const QString& text) const;
  std::array<QString, kPanels> texts_;
  std::array<int, kPanels> widths_ = kDesignWidths;
};

// The pile-kind picture (by the start of the text) at (left + 3, y) and
// the text after it; without a picture the text at left + 6.
void fnDrawPileTypeText(QPainter& painter, const QString& text, int left, int y);
// How far right of `left` that text ends.
int fnPileTypeTextWidth(const QFontMetrics& metrics, const QString& text);

// The status bar's panel widths for large screen fonts: the factor is 1.3 on
// screens 501 to 699 pixels high, else 1.6; nothing changes at 96 dpi.
std::array<int, TStatusPanels::kPanels> fnScaledStatusWidths(int dotsPerInch, int screenHeight);
