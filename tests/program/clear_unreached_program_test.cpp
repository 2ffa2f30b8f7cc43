// A clear or the deletion of a custom game while a statistics file is a link
// into a folder that is away, in the program: the box says what stayed, and
// what stayed never becomes a new custom game's.
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/game/game_start.h"
#include "noting_program_fixture.h"
#include "player_steps.h"
#include "shell/chooser/custom_game_delete.h"
#include "shell/main_window/current_game.h"
#include "shell/stats/stats_clear.h"
#include "stats/game_stats.h"
#include "stats/stat_files.h"

namespace fs = std::filesystem;

namespace {

// Runs a clear and a custom game's deletion while one statistics file is out of reach, then brings
// the file back and checks what survived. Both tests first make sure a lost game is on record,
// call sendAway, empty said, and queue their answers with answerNext before the call that opens
// the boxes. The answers are listed in the order in which the boxes come up, and note() gathers
// the texts in said for comparison. bringBack has to come before the unreached file is read again.
class ClearUnreachedProgram : public NotingProgramFixture {
 protected:
  // Undoes the absence by giving the folder its old name, so that a link into it leads to the file
  // again.
  void bringBack() { fs::rename(dataFolder() + "gone", dataFolder() + "away"); }
  std::string bytes(const std::string& name) const {
    std::string text;
    fnReadFileBytes(dataFolder() + name, text);
    return text;
  }

  // Yes to a question; any other box noted and closed.
  TAnswer yes() {
    return [this](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(message, nullptr);
      ASSERT_NE(message->button(QMessageBox::Yes), nullptr) << message->text().toStdString();
      message->button(QMessageBox::Yes)->click();
    };
  }
  // The box's text without the break chances it gives a path.
  TAnswer note() {
    // U+200B is the zero-width space. Left in, the text would never equal an expected message
    // built from the plain dataFolder() path.
    return [this](QWidget* box) {
      if (auto* message = qobject_cast<QMessageBox*>(box))
        said.push_back(message->text().remove(QChar(0x200B)).toStdString());
      cancel(box);
    };
  }
};

TEST_F(ClearUnreachedProgram, ClearingAPlayersStatisticsWithTheLogAwaySaysTheLogWasNotCleared) {
  ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
  endAGame();
  const std::string log = bytes(kStatLogFile);
  ASSERT_NE(log.find("Player 1"), std::string::npos);
  const int game = fnStrToIntDef(fnReadCfgField(m_GameCode), -1);
  // The one lost game is what makes the zero after the clear mean something.
  ASSERT_EQ(fnReadGameStats(nullptr, game, "Player 1").record.lost, 1);
  sendAway(kStatLogFile);
  said.clear();
  answerNext({later([](QWidget* box) {
                auto* values = qobject_cast<TfrmClearValues*>(box);
                ASSERT_NE(values, nullptr);
                values->rbSelect->setChecked(true);
                values->cboSelect->setCurrentIndex(0);
                values->btnOK->click();
              }),
              later([](QWidget* box) {
                auto* clear = qobject_cast<TfrmStatisDelete*>(box);
                ASSERT_NE(clear, nullptr);
                clear->cboPlayers->setCurrentIndex(clear->cboPlayers->findText("Player 1"));
                clear->btnOK->click();
              }),
              yes(), note()});
  fnShowClearValues();
  // The question answered by yes() is not noted, so said holds just the final report and can be
  // compared whole.
  EXPECT_EQ(said, std::vector<std::string>{"The Log records could not be cleared: the file " + dataFolder() +
                                           kStatLogFile + " cannot be read.\nEverything else has been cleared."});
  // Stat.dat was within reach, so the player's record goes even though the log's could not.
  EXPECT_EQ(fnReadGameStats(nullptr, game, "Player 1").record.lost, 0);
  bringBack();
  EXPECT_EQ(bytes(kStatLogFile), log) << "the log kept its lines";
}

TEST_F(ClearUnreachedProgram, ACustomGameDeletedWhileItsStatisticsAreAwayLeavesNothingToTheNextOne) {
  ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
  const int builtIn = fnStrToIntDef(fnReadCfgField(m_GameCode), -1);
  const int first = makeCustomGame(*this, "My First Variant");
  // The searches for the section [8000] further down depend on this exact code.
  ASSERT_EQ(first, 8000);
  ASSERT_EQ(fnStrToIntDef(fnReadCfgField(m_GameCode), -1), first);
  endAGame();
  ASSERT_EQ(fnReadGameStats(nullptr, first, "Player 1").record.lost, 1);

  sendAway(kStatFile);
  said.clear();
  // The game closed is lost, and waits for Stat.dat too.
  answerNext({yes(), note(), note()});
  fnDeleteGame(first, 1, "My First Variant");
  const std::string told = "The statistics of My First Variant could not be deleted: the file " + dataFolder() +
                           kStatFile + " cannot be read.\nEverything else has been deleted.";
  // Searched for, not compared whole, because two boxes are noted here and the game closed has its
  // own message.
  EXPECT_NE(std::ranges::find(said, told), said.end()) << said.front();

  bringBack();
  {
    const TFlightsNotWaited flights;
    ASSERT_TRUE(fnSelectGame(builtIn, fnRTrimStr(MainGame.GameNameOfCode(builtIn)),
                             fnTrimStr(fnReadCfgField(m_PlayerName)), false, kStoredNumber));
  }
  // The old section is still in the file once it is back. Without it the checks on the next game
  // would pass with nothing to inherit or erase.
  ASSERT_NE(bytes(kStatFile).find("[8000]"), std::string::npos);
  said.clear();
  const int next = makeCustomGame(*this, "My Second Variant");
  // Either outcome is accepted: the code 8000 used again or a higher one. In both cases the record
  // must start empty.
  ASSERT_GE(next, 8000);
  const TGameStats stats = fnReadGameStats(nullptr, next, "Player 1");
  EXPECT_EQ(stats.record.won + stats.record.lost, 0) << "the new game inherits the old one's";
  EXPECT_EQ(bytes(kStatFile).find("[8000]"), std::string::npos) << "erased once it could be";
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(said.empty()) << said.front();
}

}  // namespace
