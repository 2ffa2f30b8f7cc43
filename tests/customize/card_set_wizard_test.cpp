// The card-set wizard: a new set of each size, a set modified in place, the
// choice page without sets, and the look put back however it ends.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <tuple>

#include "card_editors_fixture.h"
#include "core/cfg_file.h"
#include "core/ini_file.h"
#include "customize/card_set_editor.h"
#include "customize/card_set_layout.h"
#include "customize/card_set_wizard.h"
#include "customize/random_look.h"
#include "engine/board/card_metrics.h"
#include "render/look_names.h"

namespace {

using TPage = TfrmCustomizeCardSetAdd1::TPage;

// Walks the wizard from page to page with btnNextClick, picking radio buttons by object name, and
// stands in for the card-set editor through the runEditor hook. A choice of size is tried on at
// once: it changes the settings and the table's card size while the wizard is open. The tests
// therefore check the look during the walk and again after the wizard is gone. From the opening
// page one step leads to the choice page, and the next to the size page or the Modify page. The
// hook must be set before the step that opens the editor.
class CardSetWizardTest : public CardEditorsFixture {
 protected:
  static void check(TfrmCustomizeCardSetAdd1& wizard, const char* name) {
    auto* button = wizard.findChild<QRadioButton*>(name);
    // A failed assertion leaves this helper alone and the calling test goes on, so the name is
    // printed to show which button was missing.
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }
  // Runs the editor as the player who names the set and finishes.
  static void nameAndFinish(TfrmCustomizeCardSetAdd1& wizard, const std::string& name) {
    // Both lambdas hold the name by value, since the wizard calls them after this function has
    // returned and the caller's string may be gone.
    wizard.runEditor = [name](TfrmCustomizeCardSet& editor) {
      editor.askName = [name](std::string& given) {
        given = name;
        return true;
      };
      editor.btnNextClick();
    };
  }
};

// width and height are those of the stored set picture, not of one card: a card is a fifth of the
// width and a twelfth of the height.
struct TNewSetRow {
  const char* button;
  int width, height;
};
void PrintTo(const TNewSetRow& row, std::ostream* os) { *os << row.button; }

// Each size, with the look as the player stored it and with Random cards
// having drawn an add-on set of size B for the deal.
class NewSetTest : public CardSetWizardTest, public ::testing::WithParamInterface<std::tuple<TNewSetRow, bool>> {
 protected:
  void TearDown() override {
    // The working look is kept outside the fixture, so a random draw would otherwise still hold in
    // the next test.
    fnSetWorkingLookNames(std::nullopt);
    CardSetWizardTest::TearDown();
  }
  static std::string cfgBytes() {
    std::string bytes;
    fnReadFileBytes(fnCfgFilePath(), bytes);
    return bytes;
  }
  // Random cards on with only Guyenne left in, and a deal's draw.
  void drawGuyenneAtRandom() {
    fnRebuildRandomLists();
    // The entry is taken from the list just rebuilt and written back below as the sole card set,
    // so the draw can end on nothing else.
    const std::string guyenne = TIniFile(DataFolder + "Rnd_cfg.dat").readString("Cards", "Guyenne", "");
    ASSERT_FALSE(guyenne.empty());
    fnCfgWriteString("Parameters", "Plus_Date", "29991231");
    fnWriteFileAtomic(DataFolder + "Rnd_cfg.dat", "[Version]\r\nV01=1900\r\n[Cards]\r\nGuyenne=" + guyenne + "\r\n");
    fnWriteCfgField(m_RandomCard, "Y");
    fnApplyRandomLook();
    // Confirms that the draw took effect: an add-on set is in force through working names. Without
    // this the random cases could pass as plain repeats of the stored look.
    ASSERT_EQ(fnReadCfgField(m_AdditionalCardSet), "Y");
    ASSERT_TRUE(fnWorkingLookNames());
  }
};

TEST_P(NewSetTest, UneditedSetIsStoredWithTheStandardFacesOfItsSize) {
  const auto [row, random] = GetParam();
  // Assertions in the helper end the helper only; this wrapper ends the test as well, so it never
  // goes on with half a setup.
  if (random) ASSERT_NO_FATAL_FAILURE(drawGuyenneAtRandom());
  // Taken after the draw, whose setup writes settings itself; from here on the file must not
  // change in the random case.
  const std::string cfg = cfgBytes();
  {
    TfrmCustomizeCardSetAdd1 wizard(nullptr, QImage());
    wizard.show();
    wizard.btnNextClick();
    wizard.btnNextClick();
    ASSERT_EQ(wizard.page(), TPage::pgAddDefault);
    check(wizard, row.button);
    // Clicking the button already changes the table's metrics: for the extra large row 510 / 5 =
    // 102 and 1656 / 12 = 138.
    EXPECT_EQ(QSize(CardWidth, CardHeight), QSize(row.width / 5, row.height / 12)) << "the sample's cards";
    nameAndFinish(wizard, "Plain");
    wizard.btnNextClick();
    EXPECT_EQ(wizard.m_SetName, "Plain");
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
  }
  EXPECT_EQ(pictureSize(fnCustomCardSetPath("Plain")), QSize(row.width, row.height));
  // Checked outside the block, once the wizard has been destroyed. For the four sizes other than
  // 71 wide this shows that the tried size was undone.
  EXPECT_EQ(CardWidth, 71) << "the table's faces come back";
  if (random) EXPECT_EQ(cfgBytes(), cfg) << "the stored look stays the player's";
}

INSTANTIATE_TEST_SUITE_P(
    AllSizes, NewSetTest,
    ::testing::Combine(::testing::Values(TNewSetRow{"rbSExtraLarge", 510, 1656}, TNewSetRow{"rbSLarge", 425, 1380},
                                         TNewSetRow{"rbSNormal", 355, 1152}, TNewSetRow{"rbSMedium", 295, 960},
                                         TNewSetRow{"rbSSmall", 245, 792}),
                       ::testing::Bool()),
    [](const auto& info) {
      // Skips the three letters "rbS", which gives names such as ExtraLarge_StoredLook; GoogleTest
      // wants test names of letters, digits and underscores.
      return std::string(std::get<0>(info.param).button + 3) +
             (std::get<1>(info.param) ? "_RandomAddOnSet" : "_StoredLook");
    });

TEST_F(CardSetWizardTest, ClosingPutsBackTheLookItTriedOn) {
  TfrmCustomizeCardSet mine(nullptr, QRect(0, 0, 71, 96));
  ASSERT_TRUE(mine.StoreCardSetFile("Mine"));
  // A customized set is in use and no add-on set, the reverse of what trying a size does, so each
  // of these settings has something to be put back.
  fnWriteCfgField(m_CustomizedCardSet, "Y");
  fnWriteCfgField(m_AdditionalCardSet, "N");
  fnCfgWriteString("Preference", "Customized_Cards_Set", "Mine");
  fnCfgWriteString("Preference", "Additional_Cards_Set", "");
  {
    TfrmCustomizeCardSetAdd1 wizard(nullptr, QImage());
    wizard.show();
    wizard.btnNextClick();
    wizard.btnNextClick();
    check(wizard, "rbSExtraLarge");
    EXPECT_EQ(fnReadCfgField(m_CardSize), "X");
    EXPECT_EQ(fnCfgReadString("Preference", "Additional_Cards_Set", ""), "B_CLASSIC_EXTRA_LARGE_1");
    // A second size is tried before closing: the look put back must be the one from before the
    // wizard, not the one from the previous click.
    check(wizard, "rbSSmall");
    EXPECT_EQ(CardWidth, 49);
    wizard.reject();
  }
  EXPECT_EQ(fnReadCfgField(m_CustomizedCardSet), "Y");
  EXPECT_EQ(fnReadCfgField(m_AdditionalCardSet), "N");
  // The test never wrote this field or the card size below, so both must return to the values they
  // had from the start.
  EXPECT_EQ(fnReadCfgField(m_CardSet), "001");
  EXPECT_EQ(fnReadCfgField(m_CardSize), "B");
  EXPECT_EQ(fnCfgReadString("Preference", "Customized_Cards_Set", "?"), "Mine");
  // The fallback "?" tells an empty value that was put back from an entry that has gone missing.
  EXPECT_EQ(fnCfgReadString("Preference", "Additional_Cards_Set", "?"), "");
}

TEST_F(CardSetWizardTest, ModifyWithoutSetsStaysOnTheChoicePage) {
  TfrmCustomizeCardSetAdd1 wizard(nullptr, QImage());
  wizard.show();
  wizard.btnNextClick();
  check(wizard, "chkModify");
  // The second attempt shows that a refusal leaves the page usable and is reported again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    messages_.shown.clear();
    wizard.btnNextClick();
    EXPECT_EQ(wizard.page(), TPage::pgDefault) << attempt;
    EXPECT_TRUE(said("There aren't Customized Card Set to modify.")) << attempt;
  }
}

TEST_F(CardSetWizardTest, ModifyRewritesTheChosenSetWithoutAskingItsName) {
  for (const char* name : {"Alpha", "Beta"}) {
    TfrmCustomizeCardSet editor(nullptr, QRect(0, 0, 59, 80));
    editor.prepare();
    ASSERT_TRUE(editor.StoreCardSetFile(name));
  }
  // The name is given in lower case on purpose; the editor must still receive the set's own
  // spelling.
  TfrmCustomizeCardSetAdd1 wizard(nullptr, QImage(), "beta");
  wizard.show();
  wizard.btnNextClick();
  check(wizard, "chkModify");
  wizard.btnNextClick();
  ASSERT_EQ(wizard.page(), TPage::pgModify);
  std::string edited;
  wizard.runEditor = [&](TfrmCustomizeCardSet& editor) {
    edited = editor.setName();
    editor.askName = [](std::string&) {
      ADD_FAILURE() << "a modified set keeps its name";
      return false;
    };
    editor.btnNextClick();
  };
  wizard.btnNextClick();
  EXPECT_EQ(edited, "Beta") << "the preselected set, whatever its letter case";
  EXPECT_EQ(wizard.m_SetName, "Beta");
  // The set was rewritten in place: no third name appears, and none was renamed to the spelling
  // passed in.
  EXPECT_EQ(fnCustomCardSetNames(), (std::vector<std::string>{"Alpha", "Beta"}));
}

// The six faces of the Modify page's sample, of sets of one colour.
TEST_F(CardSetWizardTest, TheModifySampleShowsEveryCardWholeAtEverySize) {
  const QRgb red = qRgb(220, 0, 0);
  const char letters[] = {'X', 'S', 'B', 'M', 'N'};
  // No editor has stored a set here, so the folder has to be made before files can be moved into
  // it.
  std::filesystem::create_directories(std::filesystem::path(fnCustomCardSetPath("x")).parent_path());
  for (const char letter : letters) {
    const TPixelSize set = fnCardSetPictureSize(letter);
    writePicture("x.bmp", QSize(set.width, set.height), red);
    // The helper writes straight into the data folder, so each picture is then moved to where the
    // wizard looks for sets.
    std::rename((DataFolder + "x.bmp").c_str(), fnCustomCardSetPath(std::string("Set ") + letter).c_str());
  }
  TfrmCustomizeCardSetAdd1 wizard(nullptr, QImage());
  wizard.show();
  wizard.btnNextClick();
  check(wizard, "chkModify");
  wizard.btnNextClick();
  ASSERT_EQ(wizard.page(), TPage::pgModify);
  auto* sets = wizard.findChild<QTreeWidget*>("trvCards");
  const auto* sample = wizard.findChild<QLabel*>("imgCardsBackground");
  for (const char letter : letters) {
    // The search goes below the top level of the tree too, and exactly one match is needed for the
    // choice to be clear.
    const auto found = sets->findItems(QString("Set ") + letter, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << letter;
    sets->setCurrentItem(found.front());
    int width = 0, height = 0;
    fnCardSizeOfLetter(letter, width, height);
    const QImage shown = sample->pixmap().toImage();
    // Grows into the smallest rectangle around all red pixels; the gaps between cards are not red
    // but end up inside it.
    QRect faces;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) == red) faces |= QRect(x, y, 1, 1);
    // Three cards across with two gaps of 2, and two down with one gap. At size B that is 217 x
    // 194, and a card cut off at an edge would make it smaller.
    EXPECT_EQ(faces.size(), QSize(3 * width + 4, 2 * height + 2)) << letter;
    EXPECT_TRUE(shown.rect().adjusted(1, 1, -1, -1).contains(faces)) << letter << ": a margin all round";
  }
  wizard.reject();
}

TEST_F(CardSetWizardTest, BackFromTheEditorReturnsToTheSizePage) {
  TfrmCustomizeCardSetAdd1 wizard(nullptr, QImage());
  wizard.show();
  wizard.btnNextClick();
  wizard.btnNextClick();
  // Leaves the editor by its Back button, so nothing is stored and the wizard has to offer the
  // size page again with no set name.
  wizard.runEditor = [](TfrmCustomizeCardSet& editor) { editor.findChild<QPushButton*>("btnBack")->click(); };
  wizard.btnNextClick();
  EXPECT_EQ(wizard.page(), TPage::pgAddDefault);
  EXPECT_TRUE(wizard.m_SetName.empty());
  EXPECT_NE(wizard.result(), QDialog::Accepted);
}

}  // namespace
