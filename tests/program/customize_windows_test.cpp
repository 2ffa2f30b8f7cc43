// The windows of Customize as the program opens them from its menu.
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QTreeWidget>
#include <QFileInfo>
#include <QTextBrowser>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QRadioButton>
#include <QTabWidget>

#include "customize/animations_page.h"
#include "customize/card_set_editor.h"
#include "customize/card_set_wizard.h"
#include "customize/customize_dialog.h"
#include "customize/customize_pages.h"
#include "customize/options_advanced.h"
#include "program_fixture.h"
#include "shell/help/help_window.h"
#include "render/surfaces.h"
#include "support/picture_files.h"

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

// Zoom typed past the most: the box shows the most, whatever follows the
// number; for a photo larger than the toolkit reads whole, the most its room
// holds.
TEST_F(CustomizeWindows, ADeckZoomTypedPastTheMostShowsTheMost) {
  startProgram();
  const struct {
    const char* typed;
    bool enter;
    const char* shown;
    QSize photo;
  } cases[] = {{"500%", false, "400%", {60, 40}},
               {"500%", true, "400%", {60, 40}},
               {"9000", true, "400%", {60, 40}},
               {"75%", true, "75%", {60, 40}},
               {"500%", false, "117%", {7000, 5000}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.enter ? " Enter" : ""));
    const std::string picture = dataFolder() + "photo.bmp";
    ASSERT_NO_FATAL_FAILURE(writeBlackBitmap(picture, c.photo.width(), c.photo.height()));
    QString shown;
    answerNext({later([](QWidget* box) {
                  auto* customize = dynamic_cast<TfrmCustomize*>(box);
                  if (customize == nullptr) return cancel(box);
                  customize->page(kDecksPage)->findChild<QPushButton*>("btnCustomizedDecks")->click();
                  cancel(box);
                }),
                [&](QWidget* box) {
                  auto* files = qobject_cast<QFileDialog*>(box);
                  if (files == nullptr) return cancel(box);
                  files->selectFile(QString::fromStdString(picture));
                  static_cast<QDialog*>(files)->accept();
                },
                [&](QWidget* box) {
                  auto* zoom = box->findChild<QComboBox*>("cboZoom");
                  if (zoom == nullptr) return cancel(box);
                  zoom->lineEdit()->selectAll();
                  QTest::keyClicks(zoom->lineEdit(), c.typed);
                  if (c.enter) QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
                  shown = zoom->currentText();
                  cancel(box);
                }});
    command("mnuCustomize").trigger();
    EXPECT_EQ(shown, c.shown);
  }
}

// A skin tried on and cancelled: the menu bar is spaced as before it.
TEST_F(CustomizeWindows, ASkinPreviewedAndCancelledLeavesTheMenuBarAsItWas) {
  startProgram();
  QMenuBar* bar = window().menuBar();
  const auto places = [bar] {
    std::vector<int> rights;
    for (QAction* item : bar->actions())
      if (item->isVisible()) rights.push_back(bar->actionGeometry(item).right());
    rights.push_back(bar->sizeHint().height());
    return rights;
  };
  const std::vector<int> before = places();
  std::vector<int> skinned;
  answerNext({[&](QWidget* box) {
    auto* customize = dynamic_cast<TfrmCustomize*>(box);
    if (customize == nullptr) return cancel(box);
    customize->findChild<QRadioButton*>("rbSelectSkin")->click();
    auto* skins = customize->findChild<QTreeWidget*>("trvSkins");
    ASSERT_GT(skins->topLevelItemCount(), 0);
    skins->setCurrentItem(skins->topLevelItem(0));
    customize->findChild<QPushButton*>("btnSkinsPreview")->click();
    QApplication::processEvents();
    skinned = places();
    customize->btnCancel->click();
  }});
  command("mnuCustomize").trigger();
  QApplication::processEvents();
  EXPECT_NE(skinned, before) << "the skin spaces the menu bar out";
  EXPECT_EQ(places(), before);
}

// The editor of a new card set stands in the wizard's place at every size;
// Back brings the wizard again.
TEST_F(CustomizeWindows, TheCardSetEditorHidesTheWizardAtEverySize) {
  startProgram();
  for (const char* size : {"rbSExtraLarge", "rbSLarge", "rbSNormal", "rbSMedium", "rbSSmall"}) {
    SCOPED_TRACE(size);
    bool wizardShownUnderEditor = true, editorShown = false, wizardBack = false;
    TfrmCustomizeCardSetAdd1* wizard = nullptr;
    answerNext({later([](QWidget* box) {
                  auto* customize = dynamic_cast<TfrmCustomize*>(box);
                  if (customize == nullptr) return cancel(box);
                  customize->page(kCardsPage)->findChild<QPushButton*>("btnCustomizedCardsSetAdd")->click();
                  cancel(box);
                }),
                later([&](QWidget* box) {
                  wizard = qobject_cast<TfrmCustomizeCardSetAdd1*>(box);
                  if (wizard == nullptr) return cancel(box);
                  wizard->btnNextClick();
                  wizard->btnNextClick();
                  wizard->findChild<QRadioButton*>(size)->click();
                  wizard->btnNextClick();
                  wizardBack = wizard->isVisible() && wizard->page() == TfrmCustomizeCardSetAdd1::pgAddDefault;
                  cancel(box);
                }),
                [&](QWidget* box) {
                  auto* editor = qobject_cast<TfrmCustomizeCardSet*>(box);
                  if (editor == nullptr) return cancel(box);
                  editorShown = editor->isVisible();
                  wizardShownUnderEditor = wizard != nullptr && wizard->isVisible();
                  editor->findChild<QPushButton*>("btnBack")->click();
                }});
    command("mnuCustomize").trigger();
    EXPECT_TRUE(editorShown);
    EXPECT_FALSE(wizardShownUnderEditor);
    EXPECT_TRUE(wizardBack);
  }
}

}  // namespace
