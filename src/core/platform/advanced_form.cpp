#include "core/platform/advanced_form.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <optional>

#include "core/platform/fonts.h"

namespace {

struct TFontTest {
  std::function<bool(const QString&)> query;
  std::optional<bool> missing;  // empty until the first window asks
};

TFontTest& fontTest() {
  static TFontTest instance;
  return instance;
}

bool isDesignFont(const QFont& font) { return font.family().compare(kDesignFontFamily, Qt::CaseInsensitive) == 0; }

// Only the family changes: size and style stay as designed.
void useFallback(QWidget* widget) {
  QFont font = widget->font();
  font.setFamily(fnFallbackFontFamily());
  widget->setFont(font);
}

void useFallbackIfDesignFont(QWidget* widget) {
  if (isDesignFont(widget->font())) useFallback(widget);
}

// Panels are plain frames; memos, lists and grids are frames as well but
// keep their fonts unless named below.
bool isPanel(QWidget* widget) {
  return qobject_cast<QFrame*>(widget) != nullptr && qobject_cast<QAbstractScrollArea*>(widget) == nullptr;
}

void applyFallback(QWidget* widget) {
  if (qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget) || qobject_cast<QPushButton*>(widget) ||
      isPanel(widget)) {
    useFallbackIfDesignFont(widget);
  } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
    if (isDesignFont(tabs->tabBar()->font())) {
      useFallback(tabs);
      useFallback(tabs->tabBar());
    }
  } else if (qobject_cast<QStackedWidget*>(widget) || qobject_cast<QComboBox*>(widget) ||
             qobject_cast<QTableView*>(widget)) {
    useFallbackIfDesignFont(widget);
  }
}

}  // namespace

QString fnFallbackFontFamily() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(); }

bool fnDesignFontMissing() {
  TFontTest& test = fontTest();
  if (!test.missing) test.missing = !(test.query ? test.query(kDesignFontFamily) : fnFontInstalled(kDesignFontFamily));
  return *test.missing;
}

void fnSetFontInstalledQuery(std::function<bool(const QString&)> query) {
  fontTest() = TFontTest{std::move(query), std::nullopt};
}

C_TAdvancedForm::C_TAdvancedForm(QWidget* owner) : QDialog(owner) {
  QFont design = font();
  design.setFamily(kDesignFontFamily);
  setFont(design);
  fnDesignFontMissing();
}

void C_TAdvancedForm::fnApplyFontFallback() {
  if (m_FontFallbackApplied) return;
  m_FontFallbackApplied = true;
  if (!fnDesignFontMissing()) return;
  useFallback(this);
  for (QWidget* widget : findChildren<QWidget*>()) applyFallback(widget);
}

void C_TAdvancedForm::setVisible(bool visible) {
  if (visible) fnApplyFontFallback();
  QDialog::setVisible(visible);
}

void C_TAdvancedForm::keyPressEvent(QKeyEvent* event) {
  if (m_EscapeButton && event->key() == Qt::Key_Escape) return m_EscapeButton->click();
  QDialog::keyPressEvent(event);
}
