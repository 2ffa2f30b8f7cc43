// The Skins page of Customize: the listed skins, Preview, Cancel and OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "customize/skins.h"
#include "customize_fixture.h"
#include "engine/board/main_game.h"

namespace {

// Works the skins page of TfrmCustomize through widgets found by their object names, then compares
// what the dialog left behind: the stored preferences, the application's style sheet, SkinData1
// and MainGame.m_bSkinsOn. Choosing, previewing and confirming are checked as separate steps,
// because only a preview or OK may change the look and only OK may store it. The style sheet
// belongs to the whole process, so TearDown switches the skin off before the base fixture cleans
// up.
class SkinsPageTest : public CustomizeFixture {
 protected:
  void TearDown() override {
    fnApplySkin(false, false, "");
    CustomizeFixture::TearDown();
  }
  static QTreeWidget* skins(TfrmCustomize& dialog) { return dialog.findChild<QTreeWidget*>("trvSkins"); }
  // The radio button comes first because the tree is disabled while skins are off. A failed ASSERT
  // leaves only this helper, not the calling test.
  static void choose(TfrmCustomize& dialog, const char* skin) {
    dialog.findChild<QRadioButton*>("rbSelectSkin")->click();
    const auto found = skins(dialog)->findItems(skin, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << skin;
    skins(dialog)->setCurrentItem(found[0]);
  }
};

TEST_F(SkinsPageTest, ListsTheSkinsSortedAndSelectsTheStoredOneWhateverItsCase) {
  std::string cfg = kCfg;
  // The two keys go in right after the first line of the settings. The stored "meadow" differs in
  // case from the listed "Meadow".
  cfg.insert(cfg.find("\r\n") + 2, "Use_Skins=N\r\nSkin_name=meadow\r\n");
  writeCfg(cfg);
  TfrmCustomize dialog(nullptr, 4);
  QTreeWidget* tree = skins(dialog);
  ASSERT_EQ(tree->topLevelItemCount(), 3);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "Meadow");
  EXPECT_EQ(tree->topLevelItem(2)->text(0), "Sunset");
  ASSERT_NE(tree->currentItem(), nullptr);
  EXPECT_EQ(tree->currentItem()->text(0), "Meadow");
  EXPECT_FALSE(tree->isEnabled()) << "skins are off";
  EXPECT_FALSE(dialog.findChild<QPushButton*>("btnSkinsPreview")->isEnabled());
  dialog.btnCancel->click();
}

// A skin is an item like a card set or a deck, and shows the same picture.
TEST_F(SkinsPageTest, SkinsShowTheItemPictureOfTheOtherLookTrees) {
  TfrmCustomize dialog(nullptr, 4);
  const auto* cards = dialog.findChild<QTreeWidget*>("trvCards");
  ASSERT_NE(cards, nullptr);
  // The search is recursive because the card sets may sit below category items.
  const auto found = cards->findItems("Default", Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1);
  // QIcon has no comparison of its own, so both icons are drawn at 16 pixels and compared as
  // images.
  const QImage item = found[0]->icon(0).pixmap(16).toImage();
  QTreeWidget* tree = skins(dialog);
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    EXPECT_EQ(tree->topLevelItem(i)->icon(0).pixmap(16).toImage(), item)
        << tree->topLevelItem(i)->text(0).toStdString();
  dialog.btnCancel->click();
}

TEST_F(SkinsPageTest, PreviewShowsTheSkinAndCancelTakesItAway) {
  // Taken before the dialog exists, so a write on opening, previewing or cancelling would show up.
  const std::string before = cfgBytes();
  TfrmCustomize dialog(nullptr, 4);
  choose(dialog, "Sunset");
  EXPECT_TRUE(qApp->styleSheet().isEmpty()) << "choosing alone changes nothing";
  dialog.findChild<QPushButton*>("btnSkinsPreview")->click();
  EXPECT_TRUE(SkinData1().Active());
  EXPECT_FALSE(qApp->styleSheet().isEmpty());
  dialog.btnCancel->click();
  EXPECT_FALSE(SkinData1().Active());
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
  EXPECT_EQ(cfgBytes(), before);
}

TEST_F(SkinsPageTest, OkStoresTheChoice) {
  {
    TfrmCustomize dialog(nullptr, 4);
    choose(dialog, "Slate");
    dialog.btnOK->click();
  }
  EXPECT_EQ(pref("Use_Skins"), "Y");
  EXPECT_EQ(pref("Skin_name"), "Slate");
  EXPECT_EQ(MainGame.m_bSkinsOn, 1);
  {
    // A second dialog starts from what the first one stored, and turning skins off must change
    // Use_Skins but leave Skin_name alone.
    TfrmCustomize dialog(nullptr, 4);
    dialog.findChild<QRadioButton*>("rbNoSkins")->click();
    dialog.btnOK->click();
  }
  EXPECT_EQ(pref("Use_Skins"), "N");
  EXPECT_EQ(pref("Skin_name"), "Slate") << "the skin stays chosen for next time";
  EXPECT_EQ(MainGame.m_bSkinsOn, 0);
}

}  // namespace
