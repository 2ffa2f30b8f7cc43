// The dialog as a whole: its pages, Cancel, an untouched OK, the General
// page's options and the exchange with the advanced dialog.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <string>
#include <vector>

#include "customize/advanced_options_port.h"
#include "customize/customize_host.h"
#include "customize_fixture.h"
#include "engine/board/main_game.h"
#include "support/small_disk.h"

namespace {

using DialogTest = CustomizeFixture;

// The dialog is given page 3 and asked for its current page only after show(), then hidden and
// shown again with another page chosen.
TEST_F(DialogTest, ShowsSevenPagesInOrderAndStartsOnTheAskedPage) {
  TfrmCustomize dialog(nullptr, 3);
  EXPECT_EQ(dialog.windowTitle(), "Customize");
  ASSERT_EQ(dialog.TabbedNotebook1->count(), 7);
  // The captions are compared raw, with their & shortcut marks and padding spaces, so losing
  // either fails the test.
  const char* captions[] = {"&General", "  &Cards  ",  " Dec&ks  ", "&Backgrounds",
                            "S&kins",   "Anima&tions", " &Sounds "};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(dialog.TabbedNotebook1->tabText(i), captions[i]) << i;
  EXPECT_EQ(dialog.btnAdvanced->text(), "A&dvanced...");
  dialog.show();
  EXPECT_EQ(dialog.TabbedNotebook1->currentIndex(), 3);
  // Page 5 differs from the 3 given to the constructor, so a second show that applied the
  // constructor's page again would be caught.
  dialog.TabbedNotebook1->setCurrentIndex(5);
  dialog.hide();
  dialog.show();
  EXPECT_EQ(dialog.TabbedNotebook1->currentIndex(), 5) << "a later show keeps the page";
  dialog.btnCancel->click();
}

TEST_F(DialogTest, CancelLeavesCfgByteIdenticalAndTheRegisterAsItWas) {
  // Both states are taken before the dialog is built, so a write made while it loads its pages
  // would show up as well.
  const std::string before = cfgBytes();
  const std::string shown = fnReadCfgField(m_ShowTime);
  TfrmCustomize dialog(nullptr, 0);
  // One box of each sort: Show_Time has a position in the register, while ToolBar_Large lives in
  // Cfg alone.
  check(dialog, "chkShowTime")->click();
  check(dialog, "chkTBLargeIcons")->click();
  dialog.btnCancel->click();
  EXPECT_EQ(cfgBytes(), before);
  EXPECT_EQ(fnReadCfgField(m_ShowTime), shown);
}

TEST_F(DialogTest, CloseBoxLeavesCfgByteIdentical) {
  const std::string before = cfgBytes();
  TfrmCustomize dialog(nullptr, 0);
  dialog.show();
  check(dialog, "chkShowScore")->click();
  // close() sends the widget a close event instead of going through btnCancel, so this way out is
  // checked on its own.
  dialog.close();
  EXPECT_EQ(cfgBytes(), before);
}

// One option of the General page: the object name of its check box, its key in the Preference
// section, and its place in the register.
struct TGeneralRow {
  const char* box;
  const char* key;
  CfgField field;  // pos 0: the key has no register position
};
// googletest finds this by argument lookup, so it must stay in the namespace of TGeneralRow. A
// failing case is then printed with its box name instead of the raw bytes of the struct.
void PrintTo(const TGeneralRow& row, std::ostream* os) { *os << row.box; }

// The fixture is already a googletest test class, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class GeneralOptionTest : public CustomizeFixture, public ::testing::WithParamInterface<TGeneralRow> {};

// Each box flipped alone and OK: its key (and register position) holds the
// new state, whichever state it loaded with.
TEST_P(GeneralOptionTest, OkStoresTheFlippedBox) {
  const TGeneralRow& row = GetParam();
  // The second round loads what the first one stored, so both directions are covered. A box that
  // loads as Y must store N in round 0 and Y again in round 1.
  for (int round = 0; round < 2; ++round) {
    TfrmCustomize dialog(nullptr, 0);
    QCheckBox* box = check(dialog, row.box);
    // The expected state comes from the box itself, before the click, so a row need not know the
    // default of its option.
    const bool wanted = !box->isChecked();
    box->click();
    dialog.btnOK->click();
    const std::string flag = wanted ? "Y" : "N";
    EXPECT_EQ(pref(row.key), flag) << "round " << round;
    if (row.field.pos) {
      EXPECT_EQ(fnReadCfgField(row.field), flag) << "round " << round;
    }
  }
}

// Each row runs as a test with its own SetUp, so no option sees the flips of another. The four
// rows with {0, 0} are checked in Cfg only.
INSTANTIATE_TEST_SUITE_P(
    EveryBox, GeneralOptionTest,
    ::testing::Values(
        TGeneralRow{"chkTBLargeIcons", "ToolBar_Large", {0, 0}}, TGeneralRow{"chkTBFlatBtn", "ToolBar_Flat", {0, 0}},
        TGeneralRow{"chkShowToolTips", "Show_ToolTips", m_ShowToolTips},
        TGeneralRow{"chkShowTime", "Show_Time", m_ShowTime}, TGeneralRow{"chkShowScore", "Show_Score", m_ShowScore},
        TGeneralRow{"chkVertScrollBar", "VertScrollBar", m_VertScrollBar},
        TGeneralRow{"chkPilesSize", "ShowPilesSize", m_ShowPilesSize}, TGeneralRow{"chkStatusbar", "Statusbar", {0, 0}},
        TGeneralRow{"chkShowMoves", "Show_Total_Moves", {0, 0}},
        TGeneralRow{"chkRightFoundations", "RightClick_To_Foundations", m_RightClickToFoundations},
        TGeneralRow{"chkRightTableaus", "RightClick_To_Tableaus", m_RightClickToTableaus},
        TGeneralRow{"chkDoubleFoundations", "DoubleClick_To_Foundations", m_DoubleClickToFoundations},
        TGeneralRow{"chkDoubleTableaus", "DoubleClick_To_Tableaus", m_DoubleClickToTableaus},
        TGeneralRow{"chkMainPopupMenu", "Show_Main_PopUp_Menu", m_ShowMainPopupMenu},
        TGeneralRow{"chkPartialHiddenCard", "Show_Partial_Hidden_Card", m_ShowPartialHiddenCard}));

// The panels and the toolbar follow OK at once, without a new start.
TEST_F(DialogTest, OkShowsThePanelsAndTheToolbarAsStored) {
  // Both start as true and the boxes are set to false, so the test fails if OK never calls the
  // hooks.
  bool timeShown = true, large = true;
  CustomizeHost.showTimePanel = [&](bool shown) { timeShown = shown; };
  CustomizeHost.setLargeToolbar = [&](bool value) { large = value; };
  TfrmCustomize dialog(nullptr, 0);
  // setChecked instead of click, because the result must be false whatever state the box loaded
  // with.
  check(dialog, "chkShowTime")->setChecked(false);
  check(dialog, "chkTBLargeIcons")->setChecked(false);
  dialog.btnOK->click();
  // The hooks hold references to locals of this test, so the global host must let go of them
  // before the test returns.
  CustomizeHost = {};
  EXPECT_FALSE(timeShown);
  EXPECT_FALSE(large);
}

// OK on a full disk: neither the settings nor the random lists can be saved,
// and one box names both, whatever the number of settings changed.
TEST_F(DialogTest, OkOnAFullDiskSaysOnceThatTheSettingsWereNotSaved) {
  // Built from the old DataFolder before it is redirected below. The closing slash matters, as
  // file names are simply appended.
  const std::string folder = DataFolder + "disk/";
  const TSmallDisk disk(folder, TSmallDisk::Writable);
  if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  DataFolder = folder;
  // SetUp wrote its Cfg.dat to the former folder, so the new disk needs one too, and it must be
  // there before fill() takes the remaining space.
  writeCfg(kCfg);
  const std::string before = cfgBytes();
  disk.fill();
  TfrmCustomize dialog(nullptr, 0);
  // Five settings change, so a save that reported each failed write by itself would show more than
  // one box.
  for (const char* box : {"chkShowTime", "chkShowScore", "chkTBLargeIcons", "chkStatusbar", "chkShowMoves"})
    check(dialog, box)->click();
  // Only messages raised by OK itself may be counted.
  messages_.shown.clear();
  dialog.btnOK->click();
  std::vector<std::string> boxes;
  for (const std::string& text : messages_.shown)
    if (text.find("Error saving the file") != std::string::npos) boxes.push_back(text);
  // An ASSERT, because boxes[0] is read next and must exist.
  ASSERT_EQ(boxes.size(), 1u) << messages_.shown.size() << " messages";
  EXPECT_NE(boxes[0].find(folder + "Cfg.dat"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find(folder + "Rnd_cfg.dat"), std::string::npos) << boxes[0];
  // The failed save must leave the old file whole, neither cut short nor partly rewritten.
  EXPECT_EQ(cfgBytes(), before);
}

class AdvancedExchangeTest : public CustomizeFixture {
 protected:
  // The runner and the host hooks outlive a test and may refer to its locals. Clearing them here
  // also covers a test that stopped early on a failed assertion.
  void TearDown() override {
    fnSetAdvancedOptionsRunner(nullptr);
    CustomizeHost = {};
    CustomizeFixture::TearDown();
  }
};

TEST_F(AdvancedExchangeTest, OkStoresWhatTheAdvancedDialogGaveBack) {
  TAdvancedOptions seen;
  // The runner stands in for the advanced dialog: it copies what it was handed before changing it,
  // and true means it was closed with OK.
  fnSetAdvancedOptionsRunner([&](QWidget*, TAdvancedOptions& options) {
    seen = options;
    options.undoLevel = 2;
    // The two quit options get opposite values, so storing one under the key of the other is
    // noticed.
    options.confirmQuit = true;
    options.confirmQuitGame = false;
    options.statisticsOff = true;
    options.dragAndDrop = false;
    options.autoplayChoice = 2;
    options.autoplayGames = "YYN";
    // Each custom game is a four-digit number followed by its flag: this string must end up as
    // Cust_8001=N and Cust_8002=Y.
    options.autoplayCustom = "8001N8002Y";
    options.foundationMark = 3;
    options.foundationColor = 5;
    options.cursorCode = 12;
    return true;
  });
  int cursor = 0;
  CustomizeHost.setTableCursor = [&](int number) { cursor = number; };
  // Game 8003 is missing from the string above, so its key must survive an OK that writes the
  // other two.
  fnCfgWriteString("Autoplay", "Cust_8003", "N");
  TfrmCustomize dialog(nullptr, 0);
  dialog.btnAdvanced->click();
  EXPECT_TRUE(seen.dragAndDrop) << "the dialog opens with the stored values";
  EXPECT_EQ(pref("Undo_Enabled"), "(missing)") << "nothing is stored before OK";
  dialog.btnOK->click();

  EXPECT_EQ(pref("Undo_Enabled"), "2");
  EXPECT_EQ(fnReadCfgField(m_UndoEnabled), "2");
  EXPECT_EQ(pref("ConfirmQuit"), "Y");
  EXPECT_EQ(pref("ConfirmQuitGame"), "N");
  EXPECT_EQ(fnReadCfgField(m_ConfirmQuitGame), "N");
  EXPECT_EQ(pref("Disable_Statistics"), "Y");
  EXPECT_EQ(MainGame.m_bDisableStatistics, 1);
  // The register of play holds the opposite sense: dragAndDrop false is stored as N, while both
  // point-and-click members become 1.
  EXPECT_EQ(pref("Move_Cards_DragAndDrop"), "N");
  EXPECT_EQ(MainGame.m_bPointAndClickPref, 1);
  EXPECT_EQ(MainGame.m_bPointAndClick, 1);
  EXPECT_EQ(pref("AutoPlay_All_Games"), "2");
  EXPECT_EQ(MainGame.m_AutoPlayMode, 2);
  EXPECT_EQ(fnCfgReadString("Autoplay", "Games", ""), "YYN");
  EXPECT_EQ(fnCfgReadString("Autoplay", "Cust_8001", ""), "N");
  EXPECT_EQ(fnCfgReadString("Autoplay", "Cust_8002", ""), "Y");
  EXPECT_EQ(fnCfgReadString("Autoplay", "Cust_8003", ""), "N") << "an untouched custom game keeps its key";
  EXPECT_EQ(pref("HighLights_Foundations_Mark"), "3");
  EXPECT_EQ(MainGame.m_HighlightMark, 3);
  EXPECT_EQ(pref("HighLights_Foundations_Color"), "5");
  EXPECT_EQ(pref("Cursor"), "12");
  EXPECT_EQ(cursor, 12);
}

TEST_F(AdvancedExchangeTest, CancelledAdvancedDialogChangesNothing) {
  // The runner changes the options before it returns false, so the dialog has to drop values
  // already written through the reference.
  fnSetAdvancedOptionsRunner([](QWidget*, TAdvancedOptions& options) {
    options.undoLevel = 2;
    return false;
  });
  TfrmCustomize dialog(nullptr, 0);
  dialog.btnAdvanced->click();
  // Read while the dialog is still open, to show that its own working state stayed at 0 and not
  // merely that nothing was stored.
  EXPECT_EQ(dialog.state().options.undoLevel, 0);
  dialog.btnCancel->click();
}

}  // namespace
