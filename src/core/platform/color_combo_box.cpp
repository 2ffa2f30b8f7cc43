#include "core/platform/color_combo_box.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <algorithm>
#include <vector>

namespace {

constexpr int kValueRole = Qt::UserRole;

// The swatch and the name, on the list and in the closed box alike.
void paintColorItem(QPainter* painter, const QRect& rect, const QColor& color, const QString& name, int colorWidth,
                    const QPalette& palette, bool selected) {
  painter->save();
  painter->fillRect(rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
  painter->setPen(palette.color(QPalette::Text));
  painter->setBrush(color);
  painter->drawRect(
      QRect(QPoint(rect.left() + 2, rect.top() + 2), QPoint(rect.left() + colorWidth - 2, rect.bottom() - 1)));
  painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  const QRect textRect(rect.left() + colorWidth + 3, rect.top(), rect.width() - colorWidth - 3, rect.height());
  painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
  painter->restore();
}

class TColorItemDelegate : public QStyledItemDelegate {
 public:
  explicit TColorItemDelegate(C_TColorComboBox* box) : QStyledItemDelegate(box), box_(box) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QColor color = QColor::fromRgb(static_cast<QRgb>(index.data(kValueRole).toInt()));
    paintColorItem(painter, option.rect, color, index.data(Qt::DisplayRole).toString(), box_->colorWidth(),
                   option.palette, option.state & QStyle::State_Selected);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width() + box_->colorWidth(), 18};
  }

 private:
  C_TColorComboBox* box_;
};

}  // namespace

C_TColorComboBox::C_TColorComboBox(QWidget* parent) : QComboBox(parent) {
  setItemDelegate(new TColorItemDelegate(this));
  view()->setTextElideMode(Qt::ElideNone);
}

int C_TColorComboBox::valueAt(int index) const { return itemData(index, kValueRole).toInt(); }

void C_TColorComboBox::AddColor(const QString& name, const QColor& color) {
  const int value = colorValue(color);
  int at = count();
  if (m_SortBy == TColorComboSort::ccsColor) {
    for (int i = 0; i < count(); ++i)
      if (valueAt(i) > value) {
        at = i;
        break;
      }
  } else if (m_SortBy == TColorComboSort::ccsText) {
    for (int i = 0; i < count(); ++i)
      if (itemText(i).toLower() > name.toLower()) {
        at = i;
        break;
      }
  }
  insertItem(at, name, value);
}

int C_TColorComboBox::GetSelectedColor() const { return currentIndex() < 0 ? -1 : valueAt(currentIndex()); }

void C_TColorComboBox::SelectColor(const QColor& color) {
  const int value = colorValue(color);
  for (int i = 0; i < count(); ++i)
    if (valueAt(i) == value) return setCurrentIndex(i);
}

void C_TColorComboBox::SetSortBy(TColorComboSort order) {
  m_SortBy = order;
  if (order == TColorComboSort::ccsUnsorted) return;
  const int selected = GetSelectedColor();
  std::vector<std::pair<QString, int>> items;
  for (int i = 0; i < count(); ++i) items.emplace_back(itemText(i), valueAt(i));
  std::stable_sort(items.begin(), items.end(), [order](const auto& a, const auto& b) {
    return order == TColorComboSort::ccsColor ? a.second < b.second : a.first.toLower() < b.first.toLower();
  });
  clear();
  for (const auto& [name, value] : items) addItem(name, value);
  if (selected >= 0) SelectColor(QColor::fromRgb(static_cast<QRgb>(selected)));
}

void C_TColorComboBox::setColorWidth(int width) {
  if (width < 5) return;
  m_ColorWidth = width;
  update();
}

void C_TColorComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  if (currentIndex() < 0) return;
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  paintColorItem(&painter, field, QColor::fromRgb(static_cast<QRgb>(valueAt(currentIndex()))), itemText(currentIndex()),
                 m_ColorWidth, palette(), false);
}
