// A move taken back in the program's window no longer counts towards a
// loss: Hidden Forty back at its deal after a drag and Undo goes on. And a
// step that counts no move, the first card of a memory pair, is offered to
// Undo as soon as it is turned.
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/game/game_start.h"
#include "program_fixture.h"
#include "end_game_steps.h"
#include "shell/main_window/current_game.h"

namespace {

constexpr int kHiddenForty = 172;

class UndoneMoveWindow : public ProgramFixture {};

TEST_F(UndoneMoveWindow, HiddenFortyBackAtItsDealIsNotLost) {
  startProgram();
  fnWriteCfgField(m_ConfirmQuitGame, "N");
  fnWriteCfgField(m_DealNumber, "0000000000016");
  {
    const TFlightsNotWaited flights;  // the deal's
    ASSERT_TRUE(fnSelectGame(kHiddenForty, fnRTrimStr(MainGame.GameNameOfCode(kHiddenForty)),
                             fnTrimStr(fnReadCfgField(m_PlayerName)), false, kStoredNumber));
  }
  std::vector<std::string> said;
  answerNext({[&](QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) said.push_back(message->text().toStdString());
    ProgramFixture::cancel(box);
  }});
  const std::string dealt = TableauPiles[10];
  drag(1, 11);
  ASSERT_NE(TableauPiles[10], dealt) << "the first card was not moved to its cell";
  command("mnuUndo").trigger();
  ASSERT_EQ(TableauPiles[10], dealt);
  const std::string second = TableauPiles[1];
  drag(2, 40);
  EXPECT_EQ(TableauPiles[1], second) << "the refused drop moved a card";
  EXPECT_TRUE(said.empty()) << said.front();
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
}

// Every toolbar button of the command shows its state.
bool buttonsEnabled(TfrmMain& window, const char* command) {
  bool any = false;
  for (QToolBar* bar : window.findChildren<QToolBar*>())
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(window.action(command)))) {
      any = true;
      if (!button->isEnabled()) return false;
    }
  return any;
}

TEST_F(UndoneMoveWindow, TheFirstCardOfAMemoryPairCanBeTakenBack) {
  struct TRow {
    const char* name;
    int code;
  };
  startProgram();
  fnWriteCfgField(m_ConfirmQuitGame, "N");
  for (const TRow& row : {TRow{"Pairs", 95}, TRow{"Concentration", 90}}) {
    SCOPED_TRACE(row.name);
    deal(row.code, "0000000000001");
    ASSERT_EQ(StateInts[siMoveCount], 0);
    ASSERT_FALSE(command("mnuUndo").isEnabled());
    const int card = fnTopCardOf(TableauPiles, 0);
    ASSERT_TRUE(fnIsCardFaceDown(card));
    click(*this, topCardOf(1));
    ASSERT_FALSE(fnIsCardFaceDown(card)) << "the press turned no card";
    EXPECT_EQ(StateInts[siMoveCount], 0) << "one card of a pair is no move";
    EXPECT_TRUE(command("mnuUndo").isEnabled());
    EXPECT_TRUE(buttonsEnabled(window(), "mnuUndo"));

    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_TRUE(fnIsCardFaceDown(card)) << "Ctrl+Z left the card up";
    EXPECT_FALSE(command("mnuUndo").isEnabled());
    EXPECT_TRUE(command("mnuRedo").isEnabled());
  }
}

}  // namespace
