// Exit ends the program whatever is left up beside the main window: the
// help, whether the main window opened it or a window that has closed since,
// and the tool windows. The program's own message loop must end.
#include <QKeyEvent>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

#include "end_game_steps.h"
#include "help_steps.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "shell/game_panels/memory_end_dialog.h"
#include "shell/saved/hold_and_exit_dialog.h"
#include "shell/series/series_windows.h"
#include "stats/series_play.h"
#include "stats/series_store.h"

namespace {

constexpr int kConcentration = 90;
constexpr int kLongestExitMs = 20000;

struct TExitRow {
  const char* name;
  // Opens the help and leaves up what Exit finds beside it.
  std::function<void(ProgramFixture&)> before;
  // The boxes the close brings up, answered in turn.
  std::deque<ProgramFixture::TAnswer> atExit = {};
  const char* command = "mnuEsci";
};
void PrintTo(const TExitRow& row, std::ostream* out) { *out << row.name; }

// The player's Return in the memory games' result window.
void returnInResult(QWidget* box) {
  if (dynamic_cast<TfrmMemoryEnd*>(box)) return QTest::keyClick(box, Qt::Key_Return);
  ADD_FAILURE() << "not the result window: " << box->metaObject()->className();
  ProgramFixture::cancel(box);
}

const TExitRow kExits[] = {
    {"AMemoryGamesResultWindow",
     [](ProgramFixture& f) {
       deal(kConcentration, "0000000000001");
       pressF1In(&f.window());
     },
     {ProgramFixture::later(returnInResult)}},
    {"ASeriesGameAndTheSeriesDisplay",
     [](ProgramFixture&) {
       const TSavedSeries saved = fnSaveUserSeries(-1, "Memories", {kConcentration, kConcentration});
       ASSERT_TRUE(saved.ok) << saved.message;
       {
         const TFlightsNotWaited flights;
         ASSERT_TRUE(fnPlaySeries(saved.id, false, fnCurrentPlayer(), "Memories", -10));
       }
       fnSeriesDisplay().show();
       pressF1In(&fnSeriesDisplay());
     },
     {ProgramFixture::later(returnInResult)}},
    {"TheCardCounter",
     [](ProgramFixture& f) {
       f.command("mnuCardCounter").trigger();
       QWidget* counter = shownWindow("frmCardCounter");
       ASSERT_NE(counter, nullptr);
       pressF1In(counter);
     }},
    {"AStatisticsWindowThatHasClosed",
     [](ProgramFixture& f) {
       f.answerNext({ProgramFixture::later([](QWidget* box) {
         pressF1In(box);
         ProgramFixture::cancel(box);
       })});
       f.command("mnuGameStatistics").trigger();
       ASSERT_TRUE(
           QTest::qWaitFor([&f] { return f.answerer_->allAnswered() && !QApplication::activeModalWidget(); }, 10000));
     }},
    {"TheHoldAndExitDialog",
     [](ProgramFixture& f) { pressF1In(&f.window()); },
     {ProgramFixture::later([](QWidget* box) {
       auto* hold = expectBox<TfrmHoldAndExit>(box);
       if (!hold) return;
       pressF1In(hold);
       hold->btnOK->click();
     })},
     "mnuHoldAndExit"},
};

class ExitWithHelp : public ProgramFixture, public ::testing::WithParamInterface<TExitRow> {};

TEST_P(ExitWithHelp, EndsTheProgramsMessageLoop) {
  const TExitRow& row = GetParam();
  startProgram();
  ASSERT_NO_FATAL_FAILURE(row.before(*this));
  ASSERT_TRUE(helpShown()) << "no help up at Exit";

  answerNext(row.atExit);
  QTimer::singleShot(0, &window(), [this, &row] { command(row.command).trigger(); });
  const int code = runLoop(kLongestExitMs);

  EXPECT_EQ(code, 0) << "the program ran on after its main window closed";
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(answerer_->allAnswered()) << "a box of the close was not offered";
}

INSTANTIATE_TEST_SUITE_P(Windows, ExitWithHelp, ::testing::ValuesIn(kExits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
