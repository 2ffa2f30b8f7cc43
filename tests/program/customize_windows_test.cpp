// The windows of Customize as the program opens them from its menu.
#include <QComboBox>
#include <QFileInfo>
#include <QTextBrowser>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QRadioButton>
#include <QTabWidget>

#include "customize/animations_page.h"
#include "customize/customize_dialog.h"
#include "customize/customize_pages.h"
#include "customize/options_advanced.h"
#include "program_fixture.h"
#include "shell/help/help_window.h"
#include "render/surfaces.h"

namespace {

class CustomizeWindows : public ProgramFixture {
 protected:
  // Opens Customize, presses Advanced and hands the advanced options to check.
  void inAdvancedOptions(const std::function<void(TfrmOptionsAdvanced&)>& check) {
    bool seen = false;
    answerNext({later([](QWidget* box) {
                  if (auto* customize = dynamic_cast<TfrmCustomize*>(box)) customize->btnAdvanced->click();
                  cancel(box);
                }),
                [&](QWidget* box) {
                  auto* dialog = dynamic_cast<TfrmOptionsAdvanced*>(box);
                  if (dialog != nullptr) {
                    seen = true;
                    check(*dialog);
                  }
                  cancel(box);
                }});
    command("mnuCustomize").trigger();
    EXPECT_TRUE(seen);
  }
};

TEST_F(CustomizeWindows, EveryGameOfTheAutoplayListIsShownWholeAtTheDialogsSize) {
  startProgram();
  inAdvancedOptions([](TfrmOptionsAdvanced& dialog) {
    dialog.PageControl1->setCurrentWidget(dialog.lbAutoplayGames->parentWidget()->parentWidget());
    dialog.rbAutoplayEachGame->click();
    QApplication::processEvents();
    QListWidget* list = dialog.lbAutoplayGames;
    ASSERT_TRUE(list->isVisible());
    ASSERT_GT(list->count(), 50);
    for (int i = 0; i < list->count(); ++i) {
      const QModelIndex index = list->model()->index(i, 0);
      const int needed = list->sizeHintForIndex(index).width();
      const QRect shown = list->visualRect(index);
      EXPECT_GE(shown.width(), needed) << list->item(i)->text().toStdString();
      EXPECT_GE(list->viewport()->width(), needed) << list->item(i)->text().toStdString();
    }
  });
}

// The dialog comes back over the table, not over the animation's last throw.
TEST_F(CustomizeWindows, AfterAWinningPreviewTheDialogComesBackOverTheTable) {
  startProgram();
  const QImage table = FormImage.copy();
  bool back = false;
  answerNext({[](QWidget* box) {
                auto* customize = dynamic_cast<TfrmCustomize*>(box);
                if (customize == nullptr) return cancel(box);
                auto* page = static_cast<TAnimationsPage*>(customize->page(kAnimationsPage));
                page->cboWinningAnim->setCurrentText("Circles");
                page->spnWinningTime->setValue(1);
                page->btnWinningPreview->click();
                // The same window opens again after the animation.
                box->setProperty("answeredByTest", false);
              },
              [&](QWidget* box) {
                back = true;
                EXPECT_TRUE(FormImage == table) << "the table is drawn again before the dialog shows";
                cancel(box);
              }});
  command("mnuCustomize").trigger();
  EXPECT_TRUE(back);
}

// F1 in each window of Customize opens that window's help page.
TEST_F(CustomizeWindows, F1OpensTheHelpOfEachCustomizeWindow) {
  startProgram();
  std::vector<std::string> opened;
  const auto pressF1 = [&opened](QWidget* box) {
    QTest::keyClick(box, Qt::Key_F1);
    opened.push_back(fnHelpBrowser() ? QFileInfo(fnHelpBrowser()->source().toLocalFile()).fileName().toStdString()
                                     : "(none)");
  };
  answerNext({later([&](QWidget* box) {
                pressF1(box);
                if (auto* customize = dynamic_cast<TfrmCustomize*>(box)) customize->btnAdvanced->click();
                cancel(box);
              }),
              later([&](QWidget* box) {
                pressF1(box);
                if (auto* advanced = dynamic_cast<TfrmOptionsAdvanced*>(box)) advanced->btnBrowseFolder->click();
                cancel(box);
              }),
              [&](QWidget* box) {
                pressF1(box);
                cancel(box);
              }});
  command("mnuCustomize").trigger();
  EXPECT_EQ(opened, (std::vector<std::string>{"1019.html", "1005.html", "2005.html"}));
}

}  // namespace
