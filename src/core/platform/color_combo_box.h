#pragma once
// A drop-down list of named colours, each item drawn as a swatch followed by
// its name. A colour's value is its 0xRRGGBB number.
#include <QColor>
#include <QComboBox>

enum class TColorComboSort { ccsUnsorted, ccsColor, ccsText };

class C_TColorComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit C_TColorComboBox(QWidget* parent = nullptr);

  // Placed by SortBy: appended, or before the first larger value or name.
  void AddColor(const QString& name, const QColor& color);
  // The selected colour's value, -1 when nothing is selected.
  int GetSelectedColor() const;
  // Selects the first item of that colour; nothing changes when none has it.
  void SelectColor(const QColor& color);
  // Sorts the items by the new order (keeping the selected colour selected).
  void SetSortBy(TColorComboSort order);
  TColorComboSort sortBy() const { return m_SortBy; }
  // Width of the swatch; values below 5 are ignored.
  void setColorWidth(int width);
  int colorWidth() const { return m_ColorWidth; }
  QString version() const { return "1.00.00"; }

  static int colorValue(const QColor& color) { return static_cast<int>(color.rgb() & 0xFFFFFF); }
  int valueAt(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TColorComboSort m_SortBy = TColorComboSort::ccsUnsorted;
  int m_ColorWidth = 20;
};
