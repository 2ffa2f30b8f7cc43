#include "core/platform/advanced_form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QFont tahoma(int points = 9, bool bold = false) {
  QFont font(kDesignFontFamily, points);
  font.setBold(bold);
  return font;
}

// A window as the program designs them: labels in the design font, a memo in
// a font of its own.
class TSampleForm : public C_TAdvancedForm {
 public:
  TSampleForm() {
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{label, group, button, combo, notes, memo, tabs})
      layout->addWidget(widget);
    label->setFont(tahoma(11, true));
    group->setFont(tahoma());
    button->setFont(tahoma());
    combo->setFont(tahoma());
    notes->setFont(tahoma());
    memo->setFont(QFont("Courier", 10));
    tabs->addTab(new QWidget, "First");
    tabs->tabBar()->setFont(tahoma());
  }

  QLabel* label = new QLabel("Player");
  QGroupBox* group = new QGroupBox("Options");
  QPushButton* button = new QPushButton("OK");
  QComboBox* combo = new QComboBox;
  // Memos are frames too, yet not a kind the fallback touches.
  QPlainTextEdit* notes = new QPlainTextEdit;
  QPlainTextEdit* memo = new QPlainTextEdit;
  QTabWidget* tabs = new QTabWidget;
};

class AdvancedFormTest : public ::testing::Test {
 protected:
  void TearDown() override { fnSetFontInstalledQuery({}); }

  void designFontInstalled(bool installed) {
    fnSetFontInstalledQuery([this, installed](const QString& face) {
      asked.append(face);
      return installed;
    });
  }

  QStringList asked;
};

}  // namespace

TEST_F(AdvancedFormTest, MissingDesignFontIsReplacedInTheNamedKindsOnly) {
  designFontInstalled(false);
  TSampleForm form;
  form.show();
  const QString fallback = fnFallbackFontFamily();
  ASSERT_NE(fallback, kDesignFontFamily);

  EXPECT_EQ(form.font().family(), fallback);
  EXPECT_EQ(form.label->font().family(), fallback);
  EXPECT_EQ(form.label->font().pointSize(), 11);
  EXPECT_TRUE(form.label->font().bold());
  for (QWidget* widget :
       std::initializer_list<QWidget*>{form.group, form.button, form.combo, form.tabs, form.tabs->tabBar()})
    EXPECT_EQ(widget->font().family(), fallback) << widget->metaObject()->className();
  EXPECT_EQ(form.notes->font().family(), kDesignFontFamily);
  EXPECT_EQ(form.memo->font().family(), "Courier");
}

TEST_F(AdvancedFormTest, InstalledDesignFontStaysAndIsAskedForOnce) {
  designFontInstalled(true);
  TSampleForm first;
  TSampleForm second;
  first.show();
  second.show();
  EXPECT_EQ(asked, QStringList{kDesignFontFamily});
  EXPECT_EQ(first.font().family(), kDesignFontFamily);
  EXPECT_EQ(second.label->font().family(), kDesignFontFamily);
}
