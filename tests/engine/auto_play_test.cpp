#include "auto_fixture.h"
#include "core/cfg_file.h"
#include "core/data_folder.h"
#include "engine/play/auto_play.h"
#include "engine/play/click_moves.h"
#include "engine/game/end_game.h"
#include "engine/play/game_autoplay.h"
#include "engine/board/pile_names.h"
#include "engine/ports/table_view.h"
#include "engine_test_support.h"

namespace {

std::string codes(std::initializer_list<int> list) {
  std::string text;
  for (const int code : list) text += fnCardCodeText(code);
  return text;
}

TEST_F(AutoTest, AutoplayPlaysWhatIsDueAndStopsWhenNothingMoves) {
  TParamList params = klondikeRules(3);
  params.push_back({rpAutoTurnUp, 1});
  fnSetTestParams(params);
  fnSetTestBoard("T1=30.2 T2=1 T3=31.3 W=41");
  fnSetCardFace(CardTable, 30, "0");
  EXPECT_TRUE(fnRunAutoPlay());
  EXPECT_EQ(FoundationPiles[0], codes({1, 2, 3}));
  // The uncovered card turns up; the waste's 2 of spades waits for its Ace.
  EXPECT_FALSE(fnIsCardFaceDown(30));
  EXPECT_EQ(StockPiles[kWasteSlot], codes({41}));
  EXPECT_FALSE(fnRunAutoPlay());
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
}

TEST_F(AutoTest, WasteNeverPlaysAutomaticallyUnderRuleEight) {
  TParamList params = klondikeRules(1);
  params.push_back({rpWasteNoAutoPlay, 1});
  fnSetTestParams(params);
  fnSetTestBoard("T1=20 W=1");
  EXPECT_FALSE(fnRunAutoPlay());
  EXPECT_EQ(StockPiles[kWasteSlot], codes({1}));
}

TEST_F(AutoTest, AutomaticMovesReachOnlyTheFoundationsRuleTwentyTwoAllows) {
  TParamList params = klondikeRules(2);
  params.push_back({rpAutoToFoundations, 1});
  fnSetTestParams(params);
  fnSetTestBoard("T1=1 T2=28 F4=27");
  EXPECT_TRUE(fnRunAutoPlay());
  EXPECT_EQ(FoundationPiles[3], codes({27, 28}));
  EXPECT_EQ(TableauPiles[0], codes({1}));
}

TEST_F(AutoTest, AWinningRunEndsTheGameOnce) {
  fnSetTestParams(klondikeRules(2, 1));
  fnSetTestBoard("T1=2 T2=1");
  fnRunMovesAfterRelease();
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
  EXPECT_TRUE(fnGetStateFlag(sfStopAutoMoves) == false);
  ASSERT_EQ(records.results.size(), 5u);
  EXPECT_TRUE(records.results[0].won);
}

TEST_F(AutoTest, TurningAutoplayOnFillsAnEmptyPileEvenWhenNothingPlays) {
  TParamList params = klondikeRules(2);
  params.push_back({rpAutoFillRule, 3});
  fnSetTestParams(params);
  fnSetTestBoard("T1=30 S=20");
  AutoPlayToggle.checked = false;
  fnAutoPlayCommand();
  EXPECT_TRUE(AutoPlayToggle.checked);
  EXPECT_EQ(TableauPiles[1], codes({20}));
  EXPECT_EQ(TableauPiles[0], codes({30}));

  // Switched off, it plays and fills nothing.
  fnSetTestBoard("T1=30 S=20");
  fnAutoPlayCommand();
  EXPECT_FALSE(AutoPlayToggle.checked);
  EXPECT_EQ(TableauPiles[1], "");
}

// A view that ends the game in the middle of the first automatic move and
// starts another (as a series would): the loops must not play on it.
class TReplacingView : public TTableView {
 public:
  void returnDraggedCards(int) override {}
  void liftDragImage() override {
    if (replaced) return;
    replaced = true;
    fnEndGame();
    StateFlags[sfGameInProgress] = true;
  }
  bool replaced = false;
};

TEST_F(AutoTest, NothingRunsOnAGameThatHasBeenReplaced) {
  fnSetTestParams(klondikeRules(3, 1));
  fnSetTestBoard("T1=1 T2=2 T3=3");
  fnWriteCfgField(m_CardsAnimate, "Y");
  TReplacingView view;
  fnSetTableView(&view);
  fnRunMovesAfterRelease();
  fnSetTableView(nullptr);
  EXPECT_TRUE(view.replaced);
  EXPECT_EQ(FoundationPiles[0], codes({1}));
  EXPECT_EQ(TableauPiles[1], codes({2}));
}

TEST_F(AutoTest, ClickMovesFollowThePreferencesAndThePileRules) {
  const TTableRect rect{0, 0, 71, 96};
  fnSetTestParams(klondikeRules(3));
  fnSetTestBoard("T1=1 T2=30.12.50 T3=5 F1=14 F2=27.28 W=11");

  fnWriteCfgField(m_RightClickToFoundations, "N");
  fnWriteCfgField(m_RightClickToTableaus, "N");
  EXPECT_FALSE(fnRightClickMove("Fila1", 1, rect));

  fnSetCardFace(CardTable, 30, "0");
  EXPECT_FALSE(fnMoveCardByClick(TClickKind::doubleClick, true, "Fila2", 30, rect));
  EXPECT_FALSE(fnGetStateFlag(sfSkipMouseDown));

  fnWriteCfgField(m_DoubleClickToTableaus, "N");
  EXPECT_TRUE(fnMoveCardByClick(TClickKind::doubleClick, true, "Fila1", 1, rect));
  EXPECT_EQ(FoundationPiles[2], codes({1}));
  EXPECT_TRUE(fnGetStateFlag(sfSkipMouseDown));
  EXPECT_FALSE(fnMoveCardByClick(TClickKind::doubleClick, true, "Fila3", 5, rect));

  // A buried card takes its run to the tableau, never to a foundation.
  fnWriteCfgField(m_DoubleClickToTableaus, "Y");
  EXPECT_TRUE(fnMoveCardByClick(TClickKind::doubleClick, true, "Fila2", 12, rect));
  EXPECT_EQ(TableauPiles[0], codes({12, 50}));
  EXPECT_EQ(TableauPiles[1], codes({30}));
}

TEST_F(AutoTest, ClickMovesTakeFromFoundationsAndTheTableauAsTheRulesSay) {
  const TTableRect rect{0, 0, 71, 96};
  TParamList params = klondikeRules(2);
  params.push_back({rpFoundationTakeBack, 2});
  params.push_back({rpPickUpRule, 0});
  fnSetTestParams(params);
  fnSetTestBoard("T1=29 T2=3 F1=40 F2=1.2 W=14");
  EXPECT_FALSE(fnMoveCardByClick(TClickKind::doubleClick, true, "Dest1", 40, rect));
  EXPECT_TRUE(fnMoveCardByClick(TClickKind::doubleClick, true, "Dest2", 2, rect));
  EXPECT_EQ(TableauPiles[0], codes({29, 2}));
  // No tableau card moves by click under pick-up rule 0; the waste's does.
  EXPECT_FALSE(fnMoveCardByClick(TClickKind::doubleClick, true, "Fila2", 3, rect));
  EXPECT_TRUE(fnMoveCardByClick(TClickKind::doubleClick, true, kWasteName, 14, rect));
}

// A click moves only what a press could lift: a joker goes back from its
// foundation under take-back rule 3, a run that is not built stays, and so
// does a reserve card while a reserve inward of it holds cards.
TEST_F(AutoTest, ClickMovesLiftWhatThePressLifts) {
  const TTableRect rect{0, 0, 71, 96};
  TParamList params = klondikeRules(5);
  params.push_back({rpFoundationTakeBack, 3});
  params.push_back({rpReserveCount, 2});
  params.push_back({rpReserveShape, -15});
  fnSetTestParams(params);
  constexpr int kJoker = 209;
  fnSetTestBoard("T1=30 T2=16.22 T3=5 F1=1." + std::to_string(kJoker) + " R1=43 R2=47");
  EXPECT_FALSE(fnMoveCardByClick(TClickKind::doubleClick, true, "Dest1", 1, rect));
  fnWriteCfgField(m_DoubleClickToTableaus, "Y");
  EXPECT_TRUE(fnMoveCardByClick(TClickKind::doubleClick, true, "Dest1", kJoker, rect));
  EXPECT_EQ(TableauPiles[3], codes({kJoker}));
  EXPECT_FALSE(fnMoveCardByClick(TClickKind::doubleClick, true, "Fila2", 16, rect));
  EXPECT_EQ(TableauPiles[1], codes({16, 22}));
  EXPECT_FALSE(fnMoveCardByClick(TClickKind::doubleClick, true, "Appogg2", 47, rect));
  EXPECT_EQ(ReservePiles[1], codes({47}));
  EXPECT_TRUE(fnMoveCardByClick(TClickKind::doubleClick, true, "Appogg1", 43, rect));
  EXPECT_EQ(TableauPiles[2], codes({5, 43}));
}

TEST_F(AutoTest, BuildRule129RefusesTheTableauOnceWhileTheStockHoldsCards) {
  const TTableRect rect{0, 0, 71, 96};
  TParamList params = klondikeRules(3);
  for (int t = 0; t < 3; ++t) params.push_back({rpTableauBuildRule(t), 129});
  fnSetTestParams(params);
  fnSetTestBoard("T1=13 T2=26 T3=40 W=12 S=5");
  EXPECT_FALSE(fnMoveCardByClick(TClickKind::doubleClick, true, kWasteName, 12, rect));
  EXPECT_EQ(messages.shown,
            std::vector<std::string>{"Building on the tableau is allowed only when the stock is empty."});
}

class GameAutoplayTest : public AutoTest {
 protected:
  void SetUp() override {
    AutoTest::SetUp();
    fnSetDataFolder(folder.path());
    fnWriteCfgField(m_CfgFileName, "Cfg.dat");
    MainGame.m_AutoPlayMode = 2;
  }
  TTempFolder folder;
};

TEST_F(GameAutoplayTest, OneCharacterPerGameInSectionAutoplay) {
  ASSERT_TRUE(fnCfgWriteString("Autoplay", "Games", "YNY"));
  EXPECT_TRUE(fnGetGameAutoplay(0));
  EXPECT_FALSE(fnGetGameAutoplay(1));
  EXPECT_TRUE(fnGetGameAutoplay(2));
  EXPECT_TRUE(fnGetGameAutoplay(40));

  AutoPlayToggle.checked = false;
  fnStoreGameAutoplay(5);
  EXPECT_EQ(fnCfgReadString("Autoplay", "Games", ""), "YNYYYNYYYYYYYYY");

  fnStoreGameAutoplay(8123);
  EXPECT_EQ(fnCfgReadString("Autoplay", "Cust_8123", ""), "N");
  EXPECT_FALSE(fnGetGameAutoplay(8123));

  // Applying follows the game's choice and plays what is due once it is on.
  fnSetTestParams(klondikeRules(1));
  fnSetTestBoard("T1=1");
  fnWriteCfgField(m_GameCode, "0");
  fnApplyGameAutoplay(0);
  EXPECT_TRUE(AutoPlayToggle.checked);
  EXPECT_EQ(FoundationPiles[0], codes({1}));
}

}  // namespace
