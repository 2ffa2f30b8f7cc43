// The windows of Customize as the program opens them from its menu.
#include <QComboBox>
#include <QFontInfo>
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
#include "customize/card_single_editor.h"
#include "customize/customize_dialog.h"
#include "customize/customize_pages.h"
#include "customize/custom_pictures.h"
#include "customize/options_advanced.h"
#include "customize/skins.h"
#include "program_fixture.h"
#include "shell/help/help_window.h"
#include "render/surfaces.h"
#include "support/picture_files.h"

namespace {

// What a skin changes of the main window: the menu bar's font, places and
// picture, and where the table lies.
struct TWindowLook {
  // The family and pixel size that QFontInfo resolves, which are those of the font really used,
  // not of the one asked for.
  QString font;
  // Compared by position: the bar's hinted and actual height, the right edge of each visible menu,
  // then the table's left, top and height within the window.
  std::vector<int> places;
  QImage bar;
  bool operator==(const TWindowLook& other) const {
    return font == other.font && places == other.places && bar == other.bar;
  }
};
// Used by the test library when a comparison fails. The picture is left out, so two looks that
// print alike differ in the bar's pixels.
void PrintTo(const TWindowLook& look, std::ostream* out) {
  *out << look.font.toStdString() << " " << ::testing::PrintToString(look.places);
}

// The helpers queue their answers first and then trigger the menu command. The answers hold
// references to locals of the helper, so the dialogs must be answered before trigger() returns;
// the check of seen right after it relies on the same order.
class CustomizeWindows : public ProgramFixture {
 protected:
  TWindowLook look() {
    // Lets pending layout and style changes take effect, so that the measures are not those of the
    // state before.
    QApplication::processEvents();
    QMenuBar* bar = window().menuBar();
    const QFontInfo font(bar->font());
    TWindowLook shown{font.family() + " " + QString::number(font.pixelSize()),
                      {bar->sizeHint().height(), bar->height()},
                      bar->grab().toImage()};
    for (QAction* item : bar->actions())
      if (item->isVisible()) shown.places.push_back(bar->actionGeometry(item).right());
    const QPoint corner = table().mapTo(&window(), QPoint(0, 0));
    shown.places.insert(shown.places.end(), {corner.x(), corner.y(), table().height()});
    return shown;
  }
  // Has to run before startProgram, since the skin is meant to be on from the start.
  void storeSkin(const std::string& skin) {
    writeDataFile("Cfg.dat", "[Preference]\r\nUse_Skins=Y\r\nSkin_name=" + skin + "\r\n");
  }
  // Opens Customize on the skins, picks that skin and hands the dialog on.
  void withSkinPicked(const QString& skin, const std::function<void(TfrmCustomize&)>& then) {
    bool seen = false;
    answerNext({[&](QWidget* box) {
      auto* customize = dynamic_cast<TfrmCustomize*>(box);
      if (customize == nullptr) return cancel(box);
      seen = true;
      customize->findChild<QRadioButton*>("rbSelectSkin")->click();
      auto* skins = customize->findChild<QTreeWidget*>("trvSkins");
      // Without the recursive flag only top-level entries are searched. The count is checked
      // before found[0] is used.
      const auto found = skins->findItems(skin, Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      skins->setCurrentItem(found[0]);
      // The callback must close the dialog itself, by OK or Cancel; nothing here does so after it.
      then(*customize);
    }});
    command("mnuCustomize").trigger();
    EXPECT_TRUE(seen);
  }
  // Opens Customize, presses Advanced and hands the advanced options to check.
  void inAdvancedOptions(const std::function<void(TfrmOptionsAdvanced&)>& check) {
    // The first answer presses Advanced, which brings up the box for the second answer. If that
    // box is of another type it is cancelled unchecked, and seen stays false so the test fails.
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
    // setCurrentWidget needs the tab's own page, which lies two parents above the list.
    dialog.PageControl1->setCurrentWidget(dialog.lbAutoplayGames->parentWidget()->parentWidget());
    dialog.rbAutoplayEachGame->click();
    QApplication::processEvents();
    QListWidget* list = dialog.lbAutoplayGames;
    ASSERT_TRUE(list->isVisible());
    // Keeps the loop below from passing on an empty or barely filled list.
    ASSERT_GT(list->count(), 50);
    for (int i = 0; i < list->count(); ++i) {
      const QModelIndex index = list->model()->index(i, 0);
      const int needed = list->sizeHintForIndex(index).width();
      const QRect shown = list->visualRect(index);
      // Both widths count: an entry can have room enough in its own rectangle and still run past
      // the visible part of the list.
      EXPECT_GE(shown.width(), needed) << list->item(i)->text().toStdString();
      EXPECT_GE(list->viewport()->width(), needed) << list->item(i)->text().toStdString();
    }
  });
}

// The dialog comes back over the table, not over the animation's last throw.
TEST_F(CustomizeWindows, AfterAWinningPreviewTheDialogComesBackOverTheTable) {
  startProgram();
  // A separate copy, so that what the animation draws into FormImage cannot change the picture
  // compared with.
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
                // Compared while the dialog is up and before it is cancelled, so drawing done on
                // closing cannot hide a leftover of the animation.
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
    // A missing help window is noted as "(none)", which keeps one entry for each key press and
    // shows in the failure which window had no page.
    opened.push_back(fnHelpBrowser() ? QFileInfo(fnHelpBrowser()->source().toLocalFile()).fileName().toStdString()
                                     : "(none)");
  };
  answerNext({later([&](QWidget* box) {
                // F1 comes before the click that opens the next window, so the pages are listed
                // from the outer window to the inner one.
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
  // The limit depends on the photo. At 60 by 40 both 500% and 9000 are cut to 400%, while 75%
  // stays. At 7000 by 5000 the most is 117%, so even 200 and the listed 400% are cut.
  const struct {
    const char* typed;
    bool enter;
    const char* shown;
    QSize photo;
  } cases[] = {{"500%", false, "400%", {60, 40}},
               {"500%", true, "400%", {60, 40}},
               {"9000", true, "400%", {60, 40}},
               {"75%", true, "75%", {60, 40}},
               {"500%", false, "117%", {7000, 5000}},
               // The list's own entries: what the box completes must not undo the cut.
               {"400%", false, "117%", {7000, 5000}},
               {"400%", true, "117%", {7000, 5000}},
               {"200", true, "117%", {7000, 5000}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.enter ? " Enter" : ""));
    const std::string picture = dataFolder() + "photo.bmp";
    ASSERT_NO_FATAL_FAILURE(writeBlackBitmap(picture, c.photo.width(), c.photo.height()));
    QString shown;
    QSize working;
    // One answer for each box on the way: Customize, the file dialog opened from its Decks page,
    // and the editor of the chosen photo.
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
                  // QFileDialog declares accept() protected while QDialog has it public. The call
                  // is virtual, so the file dialog's own accept still runs.
                  static_cast<QDialog*>(files)->accept();
                },
                [&](QWidget* box) {
                  auto* zoom = box->findChild<QComboBox*>("cboZoom");
                  if (zoom == nullptr) return cancel(box);
                  // Typed as the player types: into the focused box, whose list completes it.
                  QApplication::setActiveWindow(box);
                  zoom->lineEdit()->setFocus();
                  // With the old text selected, the first key replaces it; otherwise the number
                  // would be typed into the zoom already there.
                  zoom->lineEdit()->selectAll();
                  QTest::keyClicks(zoom->lineEdit(), c.typed);
                  // Without Enter the text is read straight after the last key, so the cut must
                  // already have happened while typing.
                  if (c.enter) QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
                  shown = zoom->currentText();
                  // If no editor came up, working keeps its invalid default size and the
                  // comparison at the end fails.
                  if (auto* editor = qobject_cast<TfrmCustomizeCardSingle*>(box)) {
                    // The frame stops at the working picture's far edges.
                    editor->moveFrameTo({1 << 30, 1 << 30});
                    working = {editor->framePosition().x(), editor->framePosition().y()};
                  }
                  cancel(box);
                }});
    command("mnuCustomize").trigger();
    EXPECT_EQ(shown, c.shown);
    // Drops the percent sign and works out the expected size in whole numbers: 117% of 7000 by
    // 5000 is 8190 by 5850, and 75% of 60 by 40 is 45 by 30.
    const int used = QString(c.shown).chopped(1).toInt();
    EXPECT_EQ(working, QSize(used * c.photo.width() / 100, used * c.photo.height() / 100)) << "the zoom shown is used";
  }
}

// A skin tried on and cancelled: the menu bar is spaced as before it.
TEST_F(CustomizeWindows, ASkinPreviewedAndCancelledLeavesTheMenuBarAsItWas) {
  startProgram();
  QMenuBar* bar = window().menuBar();
  // Called before, during and after the preview. The right edges show any change of spacing or
  // font width, and the hinted height shows one of padding.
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
    // The bar takes its new places only once the events of the style change have run, and it is
    // measured while the dialog is still open.
    QApplication::processEvents();
    skinned = places();
    customize->btnCancel->click();
  }});
  command("mnuCustomize").trigger();
  QApplication::processEvents();
  // Proves that the preview did something; if it had not, the bar would equal its old state
  // without any restoring.
  EXPECT_NE(skinned, before) << "the skin spaces the menu bar out";
  EXPECT_EQ(places(), before);
}

// The editor of a new card set stands in the wizard's place at every size;
// Back brings the wizard again.
TEST_F(CustomizeWindows, TheCardSetEditorHidesTheWizardAtEverySize) {
  startProgram();
  for (const char* size : {"rbSExtraLarge", "rbSLarge", "rbSNormal", "rbSMedium", "rbSSmall"}) {
    SCOPED_TRACE(size);
    // Each starts at the value that fails the test, so a window that never opens cannot pass
    // unnoticed.
    bool wizardShownUnderEditor = true, editorShown = false, wizardBack = false;
    // Set by the wizard's answer and read by the editor's, which runs while the wizard's last Next
    // is still under way.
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
                  // Opens the editor and comes back only after the editor's Back. The next line
                  // therefore sees the wizard as the player finds it on return.
                  wizard->btnNextClick();
                  wizardBack = wizard->isVisible() && wizard->page() == TfrmCustomizeCardSetAdd1::pgAddDefault;
                  cancel(box);
                }),
                [&](QWidget* box) {
                  auto* editor = qobject_cast<TfrmCustomizeCardSet*>(box);
                  if (editor == nullptr) return cancel(box);
                  editorShown = editor->isVisible();
                  wizardShownUnderEditor = wizard != nullptr && wizard->isVisible();
                  // Back alone closes the editor here, with no cancel after it, since the way back
                  // to the wizard is what is tested.
                  editor->findChild<QPushButton*>("btnBack")->click();
                }});
    command("mnuCustomize").trigger();
    EXPECT_TRUE(editorShown);
    EXPECT_FALSE(wizardShownUnderEditor);
    EXPECT_TRUE(wizardBack);
  }
}

// A set the wizard makes or modifies is listed on the Cards page and
// selected there as soon as the wizard closes.
TEST_F(CustomizeWindows, TheWizardsSetIsListedAndSelectedOnTheCardsPage) {
  startProgram();
  // The steps build on each other: a set is made, then modified, then a second one is made. The
  // last step modifies the older set, so selecting merely the newest one would fail.
  const struct {
    const char* choice;
    const char* name;
  } steps[] = {{"chkNew", "Mine"}, {"chkModify", "Mine"}, {"chkNew", "Other"}, {"chkModify", "Mine"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.choice) + " " + step.name);
    const bool modify = std::string(step.choice) == "chkModify";
    QStringList listed;
    QString selected;
    answerNext({later([&](QWidget* box) {
                  auto* customize = dynamic_cast<TfrmCustomize*>(box);
                  if (customize == nullptr) return cancel(box);
                  QWidget* page = customize->page(kCardsPage);
                  // Returns once the wizard and the windows after it are closed. The tree is then
                  // read with Customize still open, which is where the new set has to appear.
                  page->findChild<QPushButton*>("btnCustomizedCardsSetAdd")->click();
                  auto* tree = page->findChild<QTreeWidget*>("trvCards");
                  // The wildcard fetches the entries of all levels. Only those without children
                  // directly under "Customized" are sets of the player's, so group headings and
                  // the built-in sets stay out.
                  for (QTreeWidgetItem* item : tree->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
                    if (item->childCount() == 0 && item->parent() && item->parent()->text(0) == "Customized")
                      listed << item->text(0);
                  if (tree->currentItem()) selected = tree->currentItem()->text(0);
                  cancel(box);
                }),
                later([&](QWidget* box) {
                  auto* wizard = qobject_cast<TfrmCustomizeCardSetAdd1*>(box);
                  if (wizard == nullptr) return cancel(box);
                  wizard->btnNextClick();
                  wizard->findChild<QRadioButton*>(step.choice)->click();
                  wizard->btnNextClick();
                  // Modifying needs a set picked on this page, while a new set goes on with what
                  // the page offers.
                  if (modify) {
                    auto* sets = wizard->findChild<QTreeWidget*>("trvCards");
                    const auto found = sets->findItems(step.name, Qt::MatchExactly | Qt::MatchRecursive);
                    if (found.size() == 1) sets->setCurrentItem(found[0]);
                  }
                  wizard->btnNextClick();
                }),
                later([&](QWidget* box) {
                  auto* editor = qobject_cast<TfrmCustomizeCardSet*>(box);
                  if (editor == nullptr) return cancel(box);
                  editor->findChild<QPushButton*>("btnNext")->click();
                }),
                [&](QWidget* box) {
                  auto* save = qobject_cast<TfrmCustomizeCardSetSave*>(box);
                  if (save == nullptr) return cancel(box);
                  // A modified set is given its own name again, so the path checked below is that
                  // of the same set.
                  save->edtName->setText(step.name);
                  save->btnFinishClick();
                }});
    command("mnuCustomize").trigger();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(fnCustomCardSetPath(step.name))));
    EXPECT_TRUE(listed.contains(step.name)) << listed.join(", ").toStdString();
    EXPECT_EQ(selected, step.name);
  }
}

// With a skin on, Customize closed without a change (another skin at most
// tried on) leaves the window's look as it was: the menu bar's font, places
// and picture, and where the table lies.
TEST_F(CustomizeWindows, CustomizeClosedWithoutAChangeLeavesTheSkinnedWindowAsItWas) {
  // Written before the start, so the first look is that of a window which began with the skin.
  storeSkin("Slate");
  startProgram();
  ASSERT_FALSE(qApp->styleSheet().isEmpty()) << "the skin is on";
  const TWindowLook before = look();
  // Every round is compared with the look taken at the start, not with the round before, so small
  // shifts that add up are caught. The second OK also shows that OK still changes nothing after a
  // Cancel.
  for (const bool ok : {true, false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    answerNext({[ok](QWidget* box) {
      auto* customize = dynamic_cast<TfrmCustomize*>(box);
      if (customize == nullptr) return cancel(box);
      (ok ? customize->btnOK : customize->btnCancel)->click();
    }});
    command("mnuCustomize").trigger();
    EXPECT_EQ(look(), before);
  }
  SCOPED_TRACE("another skin previewed, then Cancel");
  // Differs from the stored skin, so the preview really replaces Slate and Cancel has something to
  // put back.
  withSkinPicked("Meadow", [](TfrmCustomize& customize) {
    customize.findChild<QPushButton*>("btnSkinsPreview")->click();
    customize.btnCancel->click();
  });
  EXPECT_EQ(look(), before);
}

// A skin put on in another's place, as OK and a preview put it on, looks as
// the program started with it.
class SkinAfterSkin : public CustomizeWindows, public ::testing::WithParamInterface<const char*> {};

// The look at the start is the measure. Each of the other two skins is put on over it and then
// replaced by the first again, so anything that a skin leaves behind shows as a difference.
TEST_P(SkinAfterSkin, LooksAsAtAFreshStart) {
  const std::string skin = GetParam();
  storeSkin(skin);
  startProgram();
  const TWindowLook fresh = look();
  for (const std::string other : {"Meadow", "Slate", "Sunset"}) {
    if (other == skin) continue;
    SCOPED_TRACE("after " + other);
    fnApplySkin(true, true, other);
    // Makes sure the other skin took effect; otherwise the comparison after the return would hold
    // without any change of skin. look() runs the pending events, so each skin is fully shown
    // before the next one is applied.
    ASSERT_NE(look(), fresh) << "each skin draws its own menu bar";
    fnApplySkin(true, true, skin);
    EXPECT_EQ(look(), fresh);
  }
}

// Three skins with two others each give six changes there and back.
INSTANTIATE_TEST_SUITE_P(EachSkin, SkinAfterSkin, ::testing::Values("Meadow", "Slate", "Sunset"));

}  // namespace
