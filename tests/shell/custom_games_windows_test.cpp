#include <QHeaderView>
#include <QTest>
#include <algorithm>

#include "catalogue/catalogue_stats.h"
#include "catalogue/custom_games_store.h"
#include "catalogue/favorite_list.h"
#include "core/cfg_file.h"
#include "core/line_file.h"
#include "core/text_utils.h"
#include "engine/rules/rule_loader.h"
#include "shell/catalogue/fast_search.h"
#include "shell/catalogue/favorites_dialogs.h"
#include "shell/catalogue/game_number_dialog.h"
#include "shell/catalogue/rules_wizard.h"
#include "shell_fixture.h"
#include "stats/stat_log.h"

namespace {

class CustomGamesWindowsTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    saved_ = CatalogueStats;
    fnWriteCfgField(m_PlayerName, "Ann");
    playAt(0);
  }
  void TearDown() override {
    fnFreeFastSearch();
    CatalogueStats = saved_;
    ShellFixture::TearDown();
  }
  static void playAt(int code) {
    fnWriteCfgField(m_GameCode, std::to_string(code));
    fnWriteCfgField(m_GameName, MainGame.GameNameOfCode(code));
    ASSERT_TRUE(fnLoadRulesOfGame(code));
  }
  bool said(const std::string& message) const {
    return std::find(messages.shown.begin(), messages.shown.end(), message) != messages.shown.end();
  }
  static std::vector<std::string> store() {
    std::vector<std::string> lines;
    fnReadLineFile(fnCustomStorePath(), lines);
    return lines;
  }
  static QStringList captions(QTreeWidget* tree) {
    QStringList texts;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) texts << (*it)->text(0);
    return texts;
  }

  TCatalogueStats saved_;
};

TEST_F(CustomGamesWindowsTest, TheWizardRefusesTakenNamesAndStoresWhatItsPagesShow) {
  TfrmWizardRules wizard;
  ASSERT_FALSE(wizard.m_bNothingToCustomize);
  for (int page = 0; page < 5; ++page) wizard.btnNextClick();
  EXPECT_EQ(wizard.Notebook1->currentIndex(), TfrmWizardRules::Finish);
  EXPECT_EQ(wizard.btnNext->text(), "&Finish");

  wizard.edtName->setText("  klondike ");
  wizard.btnNextClick();
  EXPECT_TRUE(said("This game name already exists."));
  wizard.edtName->setText("a/b");
  wizard.btnNextClick();
  EXPECT_TRUE(store().empty()) << "nothing written for a refused name";

  wizard.edtCardsShuffeled->setText("0");
  EXPECT_EQ(wizard.edtCardsShuffeled->text(), "1");
  TCustomRules expected;
  ASSERT_TRUE(wizard.ReadChoices(false, expected));
  wizard.edtName->setText(" My Klondike ");
  wizard.btnNextClick();
  ASSERT_EQ(wizard.m_CreatedCode, 8000);
  const std::vector<std::string> lines = store();
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[1], "8000" + fnPadRightStr("My Klondike", 50) + "0000");
  EXPECT_EQ(lines[2], fnFormatRuleLine(expected));
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress)) << "without a game in progress nothing starts";
}

TEST_F(CustomGamesWindowsTest, AGameWithoutOptionsCannotLeaveTheFirstPage) {
  for (int n = 506; n <= 512; ++n) GameRuleColumns[0][static_cast<size_t>(n)] = 0;
  TfrmWizardRules wizard;
  EXPECT_TRUE(wizard.m_bNothingToCustomize);
  wizard.btnNextClick();
  wizard.btnNextClick();
  EXPECT_EQ(wizard.Notebook1->currentIndex(), TfrmWizardRules::Start);
  EXPECT_EQ(std::count(messages.shown.begin(), messages.shown.end(), "The game Klondike can't be customized."), 2);
  EXPECT_FALSE(wizard.rb_Redeal_Unlimited->isChecked() || wizard.rb_Redeal_Specified->isChecked());
}

TEST_F(CustomGamesWindowsTest, TheAddDialogDropsItsPlaceholderAndOrganizeStoresOnlyOnOK) {
  {
    TfrmFavoriteAdd add;
    ASSERT_EQ(captions(add.trvGames), QStringList{"Favorite games"});
    add.trvGames->setCurrentItem(add.trvGames->topLevelItem(0));
    add.btnOKClick();
  }
  std::vector<TFavoriteEntry> entries = fnReadFavorites(fnCfgFile());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(fnFavoriteValue(entries[0]), "010000Klondike");

  TfrmFavorite organize;
  organize.lbAll->clearSelection();
  for (const char* name : {"Spider", "FreeCell"})
    organize.lbAll->findItems(name, Qt::MatchExactly).first()->setSelected(true);
  organize.addSelectedGames({});
  EXPECT_EQ(captions(organize.trvSelected), (QStringList{"FreeCell", "Klondike", "Spider"}));
  organize.reject();
  EXPECT_EQ(fnReadFavorites(fnCfgFile()).size(), 1u) << "Cancel stores nothing";
  organize.btnOKClick();
  EXPECT_EQ(fnReadFavorites(fnCfgFile()).size(), 3u);
}

TEST_F(CustomGamesWindowsTest, TheGameNumberDialogWantsDigitsAndRefusesZero) {
  TfrmSelectGameNumber dialog;
  const std::string before = fnTrimStr(fnReadCfgField(m_DealNumber));
  // Each refusal says why, and the dialog stays open with nothing dealt.
  const std::pair<const char*, const char*> refused[] = {
      {"4x2", "Numbers only are required."},    {"4 2", "Numbers only are required."},
      {"000", "Select a correct game number."}, {"0", "Select a correct game number."},
      {"", "Select a correct game number."},    {"   ", "Select a correct game number."},
  };
  for (const auto& [typed, message] : refused) {
    messages.shown.clear();
    dialog.cboNumbers->setEditText(typed);
    dialog.btnOkClick();
    EXPECT_EQ(messages.shown, std::vector<std::string>{message}) << "'" << typed << "'";
    EXPECT_EQ(dialog.result(), 0) << "'" << typed << "'";
  }
  EXPECT_EQ(fnTrimStr(fnReadCfgField(m_DealNumber)), before);

  messages.shown.clear();
  dialog.TabbedNotebook1->setCurrentIndex(1);
  dialog.btnOkClick();
  EXPECT_TRUE(said("Select a correct game number.")) << "no log, no row";

  TStatLogLine logged;
  logged.date = "20240301";
  logged.timeOfDay = "10:00:00";
  logged.gameCode = 2;
  logged.gameName = MainGame.GameNameOfCode(2);
  logged.player = "Ann";
  logged.dealNumber = "0000000000777";
  ASSERT_TRUE(fnWriteLineFileAtomic(DataFolder + "Stat_log.dat", {fnFormatStatLogLine(logged)}));
  TfrmSelectGameNumber again;
  for (int page : {1, 0, 1}) again.TabbedNotebook1->setCurrentIndex(page);
  EXPECT_EQ(again.m_LogReads, 1) << "the previous games are read once";
  EXPECT_EQ(again.stgPrevious->CellText(0, 0), "0000000000777");
  EXPECT_EQ(again.stgPrevious->CellText(0, 2), "Lost");

  dialog.TabbedNotebook1->setCurrentIndex(0);
  dialog.cboNumbers->setEditText("42");
  dialog.btnOkClick();
  EXPECT_EQ(fnTrimStr(fnReadCfgField(m_DealNumber)), "0000000000042");
}

TEST_F(CustomGamesWindowsTest, ThePreviousGamesSortByTheClickedColumnWithoutRegardToCase) {
  std::vector<std::string> lines;
  for (const char* player : {"cid", "Bob", "ann"}) {
    TStatLogLine logged;
    logged.date = "20240301";
    logged.timeOfDay = "10:00:00";
    logged.gameCode = 2;
    logged.gameName = MainGame.GameNameOfCode(2);
    logged.player = player;
    logged.dealNumber = "0000000000777";
    lines.push_back(fnFormatStatLogLine(logged));
  }
  ASSERT_TRUE(fnWriteLineFileAtomic(DataFolder + "Stat_log.dat", lines));
  TfrmSelectGameNumber dialog;
  dialog.show();
  dialog.TabbedNotebook1->setCurrentIndex(1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  TSortGrid* grid = dialog.stgPrevious;
  const auto players = [grid] {
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row) texts << grid->CellText(row, 4);
    return texts;
  };
  const auto click = [grid](Qt::MouseButton button) {
    const int x = grid->horizontalHeader()->sectionViewportPosition(4) + grid->columnWidth(4) / 2;
    QTest::mouseClick(grid->horizontalHeader()->viewport(), button, {}, QPoint(x, 5));
  };
  click(Qt::LeftButton);
  EXPECT_EQ(players(), QStringList({"ann", "Bob", "cid"}));
  click(Qt::RightButton);
  EXPECT_EQ(players(), QStringList({"cid", "Bob", "ann"}));
}

TEST_F(CustomGamesWindowsTest, FastSearchViewsLeaveOutUnknownCodesAndLoseWonGames) {
  GameLists.selected = {0, 7777, 2};
  CatalogueStats.playedStatus = [](int code, const std::string&) { return code == 1 ? 1 : 0; };
  MainGame.m_FastSearchType = TfrmFastSearch::SelectedGames;
  fnCreateFastSearch(nullptr);
  TfrmFastSearch* window = fnFastSearch();
  window->FillTree();
  EXPECT_EQ(window->trvFastSearch->topLevelItemCount(), 2);
  EXPECT_FALSE(captions(window->trvFastSearch).contains(""));

  window->viewItems[TfrmFastSearch::SelectedGames]->trigger();
  EXPECT_EQ(fnFastSearch(), window) << "the view shown already is not rebuilt";

  MainGame.m_FastSearchType = TfrmFastSearch::LostGames;
  window->FillTree();
  const QString spider = QString::fromLatin1(MainGame.GameNameOfCode(1));
  const QString klondike = QString::fromLatin1(MainGame.GameNameOfCode(0));
  EXPECT_FALSE(captions(window->trvFastSearch).contains(spider)) << "won already";
  ASSERT_TRUE(captions(window->trvFastSearch).contains(klondike));
  fnRemoveWonGameFromFastSearch(0);
  EXPECT_FALSE(captions(window->trvFastSearch).contains(klondike));
}

}  // namespace
