// The boxes the special games show at their end, in the program's own
// window: each carries the title its game gives it.
#include <QMessageBox>
#include <functional>
#include <string>

#include "core/cfg_register.h"
#include "engine/board/board_piles.h"
#include "engine/board/main_game.h"
#include "engine/game/game_start.h"
#include "engine/game/end_game.h"
#include "engine/ports/score_view.h"
#include "program_fixture.h"
#include "shell/main_window/current_game.h"

namespace {

// One case: the game with code `game` is dealt, then `end` runs to bring up its closing box.
struct TEndBoxRow {
  const char* what;
  int game;
  std::function<void()> end;
  const char* title;
  const char* text;  // what the box says first
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const TEndBoxRow& row, std::ostream* out) { *out << row.what; }

// The box the win check of Ninety-One asks the main window for.
void topsOfNinetyOne() { fnScoreView().showMessageBox("Game won", "Your sequence is equal to 91.\rThe game is won."); }

const TEndBoxRow kRows[] = {
    {"NinetyOneWon", 87, topsOfNinetyOne, "Game won", "Your sequence is equal to 91."},
    {"KnightsColoursScored", 126, [] { fnEndGame(); }, "Information", "Score for each card correctly placed:"},
    {"OneColourScored", 122, [] { fnEndGame(); }, "Information", "Score for each card removed:"},
    {"AceToKingLost", 94, [] { fnEndGame(); }, "Game Lost", ""},
};

class EndBoxRows : public ProgramFixture, public ::testing::WithParamInterface<TEndBoxRow> {};

TEST_P(EndBoxRows, CarriesItsGamesTitle) {
  const TEndBoxRow& row = GetParam();
  startProgram();
  fnWriteCfgField(m_ConfirmQuitGame, "N");
  fnWriteCfgField(m_DealNumber, "0000000000004");
  ASSERT_TRUE(fnSelectGame(row.game, MainGame.GameNameOfCode(row.game), "Player 1", false, kStoredNumber));
  QString title, text;
  // Queued before `row.end()`, so the answer is ready when the box opens. The text stays empty for
  // a box that is not a QMessageBox.
  answerNext({[&](QWidget* box) {
    title = box->windowTitle();
    if (auto* message = qobject_cast<QMessageBox*>(box)) text = message->text();
    cancel(box);
  }});
  row.end();
  // Gives a box opened from the event loop time to be answered. If none came, the title is still
  // empty and the comparison fails.
  QTest::qWait(50);
  EXPECT_EQ(title.toStdString(), row.title);
  // An empty expected text, as in AceToKingLost, leaves only the title checked. Otherwise a prefix
  // is enough: NinetyOneWon's message continues after "91." with a second sentence.
  if (*row.text) {
    EXPECT_TRUE(text.startsWith(QString::fromLatin1(row.text))) << text.toStdString();
  }
}

// `what` becomes the test name's suffix, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Games, EndBoxRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<TEndBoxRow>& info) { return std::string(info.param.what); });

}  // namespace
