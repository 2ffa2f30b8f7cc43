// A move taken back in the program's window no longer counts towards a
// loss: Hidden Forty back at its deal after a drag and Undo goes on.
#include <QMessageBox>
#include <string>
#include <vector>

#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/main_game.h"
#include "engine/game/game_start.h"
#include "program_fixture.h"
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

}  // namespace
