// Nothing the player does between two transitions of a game acts on one: a
// window that starts a game starts one, whatever is pressed in it again
// while the deal is dealt; only the move that decides a game decides it,
// whatever input waits behind it; and a command chosen in the window of an
// end that runs inside a larger action follows that whole action.
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue/custom_games_store.h"
#include "engine/board/undo_history.h"
#include "engine/game/end_game.h"
#include "engine/game/win_check.h"
#include "end_game_steps.h"
#include "shell/chooser/custom_game_delete.h"
#include "shell/game_panels/memory_end_dialog.h"
#include "shell/players/players_dialog.h"
#include "shell/stats/stats_log_window.h"
#include "shell/stats/stats_overall.h"
#include "shell/stats/stats_window.h"
#include "engine/ports/table_view.h"
#include "stats/overall_score.h"
#include "stats/series_play.h"
#include "stats/player_names.h"
#include "stats/series_store.h"
#include "support/lay_board.h"

namespace {

// How the player activates the same button a second time.
enum class TAgain { click, returnKey };

// A second activation queued behind the first, so that it arrives while the
// first one's deal is dealt.
void postAgain(QAbstractButton* button, TAgain again) {
  if (again == TAgain::returnKey) {
    QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
    return;
  }
  const QPointF at = button->rect().center();
  const QPointF global = button->mapToGlobal(at);
  QCoreApplication::postEvent(
      button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(
      button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// The Play button of the window the row plays from, its game row selected;
// null while the box is one on the way to it.
using TFindPlay = std::function<QAbstractButton*(QWidget* box)>;

QAbstractButton* logPlay(QWidget* box) {
  auto* log = expectBox<TfrmStatisLog>(box);
  if (!log || !selectGameRow(log->stgLog, 3, "Spider")) return nullptr;
  return log->btnPlay;
}

QAbstractButton* statisticsPlay(QWidget* box) {
  auto* statistics = expectBox<TfrmStatistics>(box);
  if (!statistics) return nullptr;
  statistics->TabbedNotebook1->setCurrentIndex(2);
  if (!selectGameRow(statistics->stgGames, 0, "Spider")) return nullptr;
  return statistics->findChild<QPushButton*>("btnPlay");
}

QAbstractButton* overallPlay(QWidget* box) {
  if (auto* ranking = qobject_cast<TfrmStatisOverall*>(box)) {
    QTimer::singleShot(0, ranking->btnDetails, &QPushButton::click);
    return nullptr;
  }
  // A game other than the one running: the current game again is no new start.
  auto* details = expectBox<TfrmStatisOverallDetails>(box);
  if (!details || !selectGameRow(details->slDetails, 0, "Klondike")) return nullptr;
  return details->btnPlay;
}

struct TStartingWindowRow {
  const char* name;
  const char* command;
  TFindPlay play;
  TAgain again;
  int game = kSpider;
};
void PrintTo(const TStartingWindowRow& row, std::ostream* out) { *out << row.name; }

const TStartingWindowRow kStartingWindows[] = {
    {"LogClickedTwice", "mnuLogStatistics", logPlay, TAgain::click},
    {"LogClickedThenReturn", "mnuLogStatistics", logPlay, TAgain::returnKey},
    {"StatisticsClickedTwice", "mnuGameStatistics", statisticsPlay, TAgain::click},
    {"StatisticsClickedThenReturn", "mnuGameStatistics", statisticsPlay, TAgain::returnKey},
    {"OverallDetailsClickedTwice", "mnuOverallScore", overallPlay, TAgain::click, kKlondike},
    {"OverallDetailsClickedThenReturn", "mnuOverallScore", overallPlay, TAgain::returnKey, kKlondike},
};

class StartingWindows : public GameEndFixture, public ::testing::WithParamInterface<TStartingWindowRow> {};

TEST_P(StartingWindows, StartOneGameWhateverIsPressedDuringItsDeal) {
  const TStartingWindowRow& row = GetParam();
  startOnTestClock();
  fnUpdateOverallScore(kKlondike, fnTrimStr(fnReadCfgField(m_PlayerName)), 50, 60, false);
  const TFlightsNotWaited flights;
  // A Spider deal in the log, and another one running.
  command("mnuNew").trigger();
  ASSERT_TRUE(fnGetStateFlag(sfGameInProgress));
  const size_t loggedBefore = loggedGames().size();
  ASSERT_GE(loggedBefore, 1U);
  const int serial = fnGameSerial();

  bool played = false;
  const auto answer = ProgramFixture::later([&](QWidget* box) {
    QAbstractButton* play = played ? nullptr : row.play(box);
    if (!play) {
      if (!qobject_cast<TfrmStatisOverall*>(box)) answerOther(box);
      return;
    }
    played = true;
    postAgain(play, row.again);
    play->click();
  });
  answerNext(std::deque<TAnswer>(8, answer));
  command(row.command).trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return played && !QApplication::activeModalWidget(); }, 20000));
  QTest::qWait(50);

  EXPECT_EQ(loggedGames().size(), loggedBefore + 1) << "a game ended that was never played, or none";
  EXPECT_EQ(fnGameSerial(), serial + 1);
  ASSERT_TRUE(fnGetStateFlag(sfGameInProgress)) << "no deal after the window's Play";
  EXPECT_EQ(storedGame(), row.game);
  EXPECT_EQ(fnUndoStepCount(), 0);
  playOnePress(*this);
  EXPECT_EQ(fnUndoStepCount(), 1) << "the press played nothing";
}

INSTANTIATE_TEST_SUITE_P(EveryWindowThatStartsAGame, StartingWindows, ::testing::ValuesIn(kStartingWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// A drag of the player, posted as its button and moves: it waits in the queue.
void postDrag(QWidget& table, QPoint from, QPoint to) {
  const auto post = [&table](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const QPointF point(at);
    QCoreApplication::postEvent(
        &table, new QMouseEvent(type, point, table.mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier));
  };
  post(QEvent::MouseButtonPress, from, Qt::LeftButton);
  post(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
  post(QEvent::MouseMove, to, Qt::LeftButton);
  post(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// The deciding move and a move behind it, as the player's last two drags.
struct TDecidingRow {
  const char* name;
  int game;
  const char* number;
  // Plays up to the deciding move; gives the deciding drag and the one after.
  std::function<std::pair<std::pair<QPoint, QPoint>, std::pair<QPoint, QPoint>>(ProgramFixture&)> prepare;
  int decidingMoves;
};
void PrintTo(const TDecidingRow& row, std::ostream* out) { *out << row.name; }

constexpr int kKnightsColours = 126;

// The script's moves but the last, played; its last move, and that move back.
auto knightsColours(ProgramFixture& f) {
  const std::vector<std::string> lines = fnPlayScriptLines("knights-colours-win.play");
  for (size_t i = 2; i + 1 < lines.size(); ++i) playLine(f, lines[i]);
  const auto [from, to] = placeMove(lines.back());
  return std::pair{std::pair{from, to}, std::pair{to, from}};
}

// One card left to play; the move after it tries to take it back.
auto freeCellLastCard(ProgramFixture&) {
  fnLayBoard(
      "F1=H1.H2.H3.H4.H5.H6.H7.H8.H9.H10.H11.H12.H13 F2=D1.D2.D3.D4.D5.D6.D7.D8.D9.D10.D11.D12.D13 "
      "F3=C1.C2.C3.C4.C5.C6.C7.C8.C9.C10.C11.C12.C13 F4=S1.S2.S3.S4.S5.S6.S7.S8.S9.S10.S11.S12 T1=S13");
  fnTableView().drawTable(false);
  fnTableView().copyBufferToForm();
  const QPoint card = ProgramFixture::topCardOf(1);
  const QPoint foundation = middleOf(fnFoundationPileName(4), 3);
  return std::pair{std::pair{card, foundation}, std::pair{foundation, card}};
}

const TDecidingRow kDecidingMoves[] = {
    {"KnightsColours", kKnightsColours, "0000000000001", knightsColours, 5},
    {"FreeCellLastCard", kFreeCell, "0000000000023", freeCellLastCard, 1},
};

class DecidingMoveFirst : public GameEndFixture, public ::testing::WithParamInterface<TDecidingRow> {};

TEST_P(DecidingMoveFirst, AMoveQueuedBehindItPlaysNothing) {
  const TDecidingRow& row = GetParam();
  startOnTestClock();
  deal(row.game, row.number);
  const auto [deciding, behind] = row.prepare(*this);
  ASSERT_TRUE(fnGetStateFlag(sfGameInProgress)) << "decided before its last move";
  const size_t loggedBefore = loggedGames().size();

  answerNext(std::deque<TAnswer>(8, ProgramFixture::later(answerOther)));
  {
    const TFlightsNotWaited flights;
    postDrag(table(), deciding.first, deciding.second);
    postDrag(table(), behind.first, behind.second);
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return !fnGetStateFlag(sfGameInProgress) && !fnEndPending() && !QApplication::activeModalWidget(); },
        20000));
  }
  const std::vector<TStatLogLine> logged = loggedGames();
  ASSERT_EQ(logged.size(), loggedBefore + 1);
  EXPECT_EQ(logged.back().gameCode, row.game);
  EXPECT_TRUE(logged.back().won) << "the move behind the deciding one undid the win";
  EXPECT_EQ(logged.back().moves, row.decidingMoves);
  EXPECT_TRUE(fnIsGameWon()) << "the table is not the winning one";
}

INSTANTIATE_TEST_SUITE_P(TheDecidingMoveDecides, DecidingMoveFirst, ::testing::ValuesIn(kDecidingMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// The larger actions that end a memory game as one of their steps, each set
// going in a fresh program and carried out; true when the action leads on to
// a game the result window's commands may choose.
struct TLargerAction {
  const char* name;
  std::function<void(ProgramFixture&)> setUp;
  std::function<void(ProgramFixture&)> carryOut;
  bool leadsOn;
};
void PrintTo(const TLargerAction& row, std::ostream* out) { *out << row.name; }

constexpr const char* kSecondPlayer = "Second";

void twoPlayers(ProgramFixture&) {
  ASSERT_TRUE(fnSavePlayerList({fnCurrentPlayer(), kSecondPlayer}, fnCurrentPlayer()));
  deal(kAceToKing, "0000000000001");
}

void changeOfPlayer(ProgramFixture& f) { f.command("mnuPlayers").trigger(); }

void memorySeries(ProgramFixture&) {
  const TSavedSeries saved = fnSaveUserSeries(-1, "Memories", {kAceToKing, kAceToKing});
  ASSERT_TRUE(saved.ok) << saved.message;
  const TFlightsNotWaited flights;
  ASSERT_TRUE(fnPlaySeries(saved.id, false, fnCurrentPlayer(), "Memories", -10));
  ASSERT_EQ(storedGame(), kAceToKing);
}

void quitSeries(ProgramFixture& f) { f.command("mnuSeriesEnd").trigger(); }

int customMemoryGame = -1;
constexpr const char* kCustomName = "My Ace-To-King";

void customMemory(ProgramFixture&) {
  const TCustomAdded added = fnAppendCustomGame(kCustomName, kAceToKing, {});
  ASSERT_EQ(added.result, TCustomStoreResult::Ok);
  customMemoryGame = added.code;
  deal(added.code, "0000000000001");
}

void deletePlayedCustomGame(ProgramFixture&) { fnDeleteGame(customMemoryGame, 1, kCustomName); }

const TLargerAction kLargerActions[] = {
    {"ChangeOfPlayer", twoPlayers, changeOfPlayer, true},
    {"QuitSeries", memorySeries, quitSeries, true},
    {"ClosingThePlayedCustomGame", customMemory, deletePlayedCustomGame, false},
};

// What the player presses in the memory result window, and the game expected
// on the table afterwards when the action leads on.
struct TResultCommand {
  const char* name;
  QPushButton* TfrmMemoryEnd::*button;
  int game;
};
void PrintTo(const TResultCommand& row, std::ostream* out) { *out << row.name; }

const TResultCommand kResultCommands[] = {
    {"New", &TfrmMemoryEnd::btnNew, kAceToKing},
    {"Open", &TfrmMemoryEnd::btnOpen, kKlondike},
    {"Restart", &TfrmMemoryEnd::btnRestart, kAceToKing},
};

// Every box of the action: the result window's command, the other player,
// Yes to each question, Klondike in the chooser.
void answerAction(QWidget* box, const TResultCommand& chosen, bool& offered, bool& shown) {
  if (auto* result = dynamic_cast<TfrmMemoryEnd*>(box)) {
    shown = true;
    QPushButton* button = result->*chosen.button;
    offered = button->isVisibleTo(result) && button->isEnabled();
    return (offered ? button : result->btnOK)->click();
  }
  if (auto* players = qobject_cast<TfrmPlayers*>(box)) {
    const QList<QListWidgetItem*> items = players->lboOperatori->findItems(kSecondPlayer, Qt::MatchExactly);
    if (items.isEmpty()) return ProgramFixture::cancel(box);
    players->lboOperatori->setCurrentItem(items.first());
    return players->btnOK->click();
  }
  if (auto* message = qobject_cast<QMessageBox*>(box); message && message->button(QMessageBox::Yes))
    return message->button(QMessageBox::Yes)->click();
  answerOther(box);
}

using TActionCase = std::tuple<TLargerAction, TResultCommand>;

class EndInsideAnAction : public GameEndFixture, public ::testing::WithParamInterface<TActionCase> {};

TEST_P(EndInsideAnAction, TheChosenGameFollowsTheWholeAction) {
  const auto& [action, chosen] = GetParam();
  startOnTestClock();
  action.setUp(*this);
  if (HasFatalFailure()) return;
  // A memory game, its first card turned up.
  click(*this, ProgramFixture::topCardOf(1));
  ASSERT_EQ(fnUndoStepCount(), 1);
  const std::string number = fnTrimStr(fnReadCfgField(m_DealNumber));
  const size_t loggedBefore = loggedGames().size();
  passSeconds(7);

  bool offered = false, shown = false;
  answerNext(
      std::deque<TAnswer>(12, ProgramFixture::later([&](QWidget* box) { answerAction(box, chosen, offered, shown); })));
  {
    const TFlightsNotWaited flights;
    action.carryOut(*this);
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
  }
  QTest::qWait(50);
  ASSERT_TRUE(shown) << "no result window";
  EXPECT_EQ(offered, action.leadsOn) << "the result window's " << chosen.name;
  // A deleted game's lines go with it.
  if (action.leadsOn) EXPECT_EQ(loggedGames().size(), loggedBefore + 1) << "the game that ended is not written once";

  if (!offered) {
    EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
    const QColor shown = table().grab().toImage().pixelColor(ProgramFixture::topCardOf(1));
    EXPECT_TRUE(shown.green() > shown.red() && shown.green() > shown.blue()) << "cards of no game on the table";
    EXPECT_FALSE(fnGetStateFlag(sfClockRunning)) << "a clock runs over no game";
    for (const char* name : {"mnuNew", "mnuRestartGame", "mnuPause", "mnuQuitGame", "mnuSave"})
      EXPECT_FALSE(command(name).isEnabled()) << name;
    // Nor its number, time or score.
    EXPECT_FALSE(window().windowTitle().contains(QString::fromStdString(number)))
        << window().windowTitle().toStdString();
    EXPECT_EQ(clock(), "0:00:00");
    const auto score = window().scorePanel()->findChildren<QLabel*>();
    ASSERT_EQ(score.size(), 2);
    EXPECT_EQ(score[1]->text(), "");
    return;
  }
  ASSERT_TRUE(fnGetStateFlag(sfGameInProgress)) << "a bare table after " << chosen.name;
  EXPECT_EQ(storedGame(), chosen.game);
  if (chosen.button == &TfrmMemoryEnd::btnRestart) EXPECT_EQ(fnTrimStr(fnReadCfgField(m_DealNumber)), number);
  EXPECT_TRUE(cardPaintedOnFirstPile(*this)) << "the table is bare";
  EXPECT_EQ(fnUndoStepCount(), 0);
  playOnePress(*this);
  EXPECT_EQ(fnUndoStepCount(), 1) << "the press played nothing";
  passSeconds(5);
  EXPECT_EQ(clock(), "0:00:05") << "the chosen game's clock does not count";
}

INSTANTIATE_TEST_SUITE_P(EveryActionAndCommand, EndInsideAnAction,
                         ::testing::Combine(::testing::ValuesIn(kLargerActions), ::testing::ValuesIn(kResultCommands)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
