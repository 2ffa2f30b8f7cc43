// Ctrl+F2 in the program's window deals the game again as a fresh deal of
// its number: a card left selected is forgotten, and the sums a deal sets
// are set again.
#include <QMessageBox>
#include <string>

#include "core/card_codes.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/game/game_start.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "render/card_motion.h"
#include "shell/main_window/current_game.h"
#include "shell/stats/stats_game_won.h"

namespace {

constexpr int kPyramid = 74;
constexpr int kFourSums = 105;

class RestartWindow : public ProgramFixture {
 protected:
  void deal(int code, const char* number) {
    startProgram();
    fnWriteCfgField(m_ConfirmQuitGame, "N");
    fnWriteCfgField(m_DealNumber, number);
    const TFlightsNotWaited flights;
    ASSERT_TRUE(fnSelectGame(code, fnRTrimStr(MainGame.GameNameOfCode(code)), fnTrimStr(fnReadCfgField(m_PlayerName)),
                             false, kStoredNumber));
  }

  // Ctrl+F2, and OK to "Restart this game?".
  void restart() {
    bool asked = false;
    answerNext({later([&asked](QWidget* box) {
      asked = qobject_cast<QMessageBox*>(box) != nullptr;
      pressOkInMessage(box);
    })});
    const TFlightsNotWaited flights;
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_F2, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_TRUE(asked) << "no question before the restart";
    answerNext({});
  }

  // A click a few pixels inside the top-left corner of the card.
  void press(int card) {
    int x = 0, y = 0;
    ASSERT_TRUE(fnCardPlaceOnPile(card, fnPileNameOfLocation(fnLocateCard(card)), x, y)) << card;
    QTest::mouseClick(&table(), Qt::LeftButton, {}, QPoint(x + 6, y + 6));
    QTest::qWait(20);
  }

  // The n-th card from the bottom of a tableau pile, gaps not counted.
  static int cardOf(int pile, int n) {
    for (const int code : fnPileCodes(TableauPiles[static_cast<size_t>(pile - 1)]))
      if (code > 0 && --n == 0) return code;
    return 0;
  }

  static bool onTableau(int card) {
    for (const std::string& pile : TableauPiles)
      if (fnCodeInList(fnCardCodeText(card), pile)) return true;
    return false;
  }
};

// Pyramid number 3: the 8 of hearts selected, Ctrl+F2; then the 8 of hearts
// and the 5 of spades make thirteen and leave the table.
TEST_F(RestartWindow, APyramidPairLeavesAfterARestartWithACardSelected) {
  deal(kPyramid, "0000000000003");
  const int eight = cardOf(7, 2), five = cardOf(7, 3);
  ASSERT_EQ(fnCardRank(eight) + fnCardRank(five), 13);
  press(eight);
  ASSERT_FALSE(FoundationPiles[0].empty()) << "the card was not selected";
  restart();
  EXPECT_TRUE(FoundationPiles[0].empty()) << "the selection outlived the restart";
  EXPECT_FALSE(command("mnuUndo").isEnabled());

  press(eight);
  press(five);
  EXPECT_FALSE(onTableau(eight));
  EXPECT_FALSE(onTableau(five));
  EXPECT_TRUE(command("mnuUndo").isEnabled());
  EXPECT_NE(fnTrimStr(fnReadCfgField(m_Score)), "-52");
}

// Four Sums number 1, a card selected, Ctrl+F2: the rows' sums are those
// dealt, and the four exchanges that make them win the deal.
TEST_F(RestartWindow, FourSumsKeepsItsRowSumsAfterARestart) {
  deal(kFourSums, "0000000000001");
  const int16_t sums[] = {MainGame.m_PileDirs1, MainGame.m_PileDirs2, MainGame.m_TargetSum1, MainGame.m_TargetSum2};
  EXPECT_EQ(sums[0], 11);
  EXPECT_EQ(sums[1], 20);
  EXPECT_EQ(sums[2], 34);
  EXPECT_EQ(sums[3], 21);
  press(cardOf(1, 1));
  restart();
  EXPECT_EQ(MainGame.m_PileDirs1, sums[0]);
  EXPECT_EQ(MainGame.m_PileDirs2, sums[1]);
  EXPECT_EQ(MainGame.m_TargetSum1, sums[2]);
  EXPECT_EQ(MainGame.m_TargetSum2, sums[3]);

  // The exchanges of the winning line: 1 and 9, 2 and 13, 8 and 13, 11 and 13.
  fnCfgWriteInteger("Preference", "Winning_Animations_Time", 1);
  std::string boxes;
  const TAnswer note = later([&boxes](QWidget* box) {
    boxes += std::string(box->metaObject()->className()) + " ";
    cancel(box);
  });
  answerNext({note, note, note, note});
  for (const int pile : {1, 9, 2, 13, 8, 13, 11, 13}) press(cardOf(pile, 1));
  EXPECT_TRUE(QTest::qWaitFor([&boxes] { return boxes.find("TfrmGameWon") != std::string::npos; }, 10000))
      << "the deal was not won: " << boxes << TableauPiles[0] << " " << fnGetStateFlag(sfGameInProgress);
}

}  // namespace
