// The end of the desktop session (SIGTERM, SIGHUP, the session manager's
// request to commit the data) closes the program as File > Exit does, but
// asks nothing: the program's own loop returns whatever is up, the game in
// progress is held where Exit would ask and posted where it would not, once,
// and the data folder's lock goes with the program.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QHash>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <thread>

#include "core/cfg_file.h"
#include "core/durable_files.h"
#include "core/file_utils.h"
#include "end_game_steps.h"
#include "engine/game/end_game.h"
#include "help_steps.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "render/input_block.h"
#include "render/table_drawing.h"
#include "customize/customize_dialog.h"
#include "shell/data_folder_claim.h"
#include "shell/saved/hold_and_exit_dialog.h"
#include "shell/game_panels/memory_end_dialog.h"
#include "shell/help/comment_files.h"
#include "shell/help/comments_window.h"
#include "shell/players/players_dialog.h"
#include "shell/series/series_manager.h"
#include "shell/series/series_windows.h"
#include "shell/stats/stats_window.h"
#include "stats/game_end_journal.h"
#include "stats/series_run.h"
#include "stats/series_store.h"
#include "support/change_kill.h"
#include "support/small_disk.h"
#include "support/test_paths.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kLongestEndMs = 15000;
// A program of its own starts slowly on a busy machine.
constexpr int kLongestStartMs = 60000;

// How the session tells the program that it ends.
struct TEnder {
  const char* name;
  std::function<void()> send;
};
void PrintTo(const TEnder& ender, std::ostream* out) { *out << ender.name; }

// The platform's own session manager, as a logout reaches it.
void requestCommitData() {
  auto* manager = qGuiApp->findChild<QSessionManager*>();
  ASSERT_NE(manager, nullptr) << "no session manager";
  emit qGuiApp->commitDataRequest(*manager);
}

const TEnder kEnders[] = {
    {"SIGTERM", [] { ::raise(SIGTERM); }},
    {"SIGHUP", [] { ::raise(SIGHUP); }},
    {"SessionCloseRequest", requestCommitData},
};

enum class TLeft { nothing, lost, won, held };

// The program as the session's end finds it: `before` sets it up, `during`
// runs in the program's loop and calls `end` at the moment to test.
struct TSituation {
  const char* name;
  std::function<void(ProgramFixture&)> before;
  std::function<void(ProgramFixture&, std::function<void()> end)> during;
  TLeft left;
};

void PrintTo(const TSituation& situation, std::ostream* out) { *out << situation.name; }

// The chooser of the first start deals Spider.
void spiderAfterOneStockPress(ProgramFixture& f) {
  ASSERT_EQ(storedGame(), kSpider);
  playOnePress(f);
  ASSERT_TRUE(fnGetStateFlag(sfGameInProgress));
}

void noGame(ProgramFixture& f) {
  fnWriteCfgField(m_ConfirmQuitGame, "N");
  f.command("mnuQuitGame").trigger();
  ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
  ASSERT_FALSE(fnGetStateFlag(sfGameInProgress));
}

void endAtOnce(ProgramFixture&, const std::function<void()>& end) { end(); }

// The session ends while the command's modal window waits for the player.
auto whileUp(const char* command, std::function<bool(QWidget*)> isTheWindow) {
  return [command, isTheWindow](ProgramFixture& f, const std::function<void()>& end) {
    f.answerNext({[isTheWindow, end](QWidget* box) {
      EXPECT_TRUE(isTheWindow(box)) << "an unexpected box: " << box->metaObject()->className();
      end();
    }});
    f.command(command).trigger();
  };
}

template <typename TWindow>
bool is(QWidget* box) {
  return dynamic_cast<TWindow*>(box) != nullptr;
}

// Calls `end` once, the first time `now` holds, looking as often as the
// loop lets it; `start` sets off what is looked for.
void endWhen(std::function<bool()> now, const std::function<void()>& end, const std::function<void()>& start) {
  auto* watch = new QTimer(qApp);
  watch->setInterval(1);
  QObject::connect(watch, &QTimer::timeout, [watch, now, end] {
    if (!now()) return;
    watch->stop();
    watch->deleteLater();
    end();
  });
  watch->start();
  start();
}

void writePreference(const char* key, const char* value) { fnCfgWriteString("Preference", key, value); }

constexpr int kMemoryGames = 2;
constexpr int kFreecellVariations = 6;
constexpr int kKnightsColours = 126;

// Series `id` played from the Series Manager, its games in their order.
void playSeries(ProgramFixture& f, int id) {
  f.answerNext({[id](QWidget* box) {
    auto* manager = qobject_cast<TfrmSeriesManager*>(box);
    if (!manager) return ProgramFixture::cancel(box);
    manager->selectNumber(id);
    manager->chkRandom->setChecked(false);
    manager->btnPlay->click();
  }});
  const TFlightsNotWaited flights;
  f.command("mnuSeriesManager").trigger();
}

// The game on the table dealt again at `number`, still the Series' game.
void dealAgainAt(const char* number) {
  const TFlightsNotWaited flights;
  fnWriteCfgField(m_DealNumber, number);
  ASSERT_TRUE(fnStartGame(true, true, kStoredNumber, false));
}

void oneMoveFromAFreeCellWin(ProgramFixture&) {
  // Longer than the test waits: only the end of the session stops it.
  fnCfgWriteInteger("Preference", "Winning_Animations_Time", 60);
  layFreeCellOneMoveFromAWin();
  fnRedrawBoard();
}

void winFreeCellWhileAnimated(ProgramFixture& f, const std::function<void()>& end) {
  endWhen([] { return fnGetStateFlag(sfAnimating); }, end,
          [&f] { f.drag(ProgramFixture::topCardOf(1), middleOf(fnFoundationPileName(1), 0)); });
}

// `decide` decides the game; the session ends beneath the end's window
// `isTheWindow` names, every other box answered.
auto beneath(std::function<bool(QWidget*)> isTheWindow, std::function<void(ProgramFixture&)> decide) {
  return [isTheWindow, decide](ProgramFixture& f, const std::function<void()>& end) {
    const auto answer = [isTheWindow, end](QWidget* box) { isTheWindow(box) ? end() : closeEveryWindow(box); };
    f.answerNext({answer, answer, answer, answer});
    decide(f);
  };
}

bool isScoredGamesBox(QWidget* box) {
  auto* message = qobject_cast<QMessageBox*>(box);
  return message && message->text().startsWith("Score for each");
}

// One card of Concentration turned, then the Series' Next-game button.
void turnACardAndPressNext(ProgramFixture& f) {
  click(f, ProgramFixture::topCardOf(1));
  ASSERT_TRUE(fnGetStateFlag(sfGameInProgress));
  fnSeriesDisplay().tbNext->click();
}

// Clock played to the move that loses it by its rule, its box answered:
// the Series waits for its Next-game button.
void loseClockByItsRule(ProgramFixture& f, const std::function<void()>& then) {
  f.answerNext({closeEveryWindow, closeEveryWindow, closeEveryWindow});
  endWhen([] { return !fnGetStateFlag(sfGameInProgress) && !QApplication::activeModalWidget() && !fnEndPending(); },
          then, [&f] { playScript(f, "clock-score.play"); });
}

const TSituation kSituations[] = {
    {"NoGame", noGame, endAtOnce, TLeft::nothing},
    {"AGameExitPosts", spiderAfterOneStockPress, endAtOnce, TLeft::lost},
    {"AGameExitAsksToHold",
     [](ProgramFixture& f) {
       spiderAfterOneStockPress(f);
       writePreference("ConfirmSaveAndExit", "Y");
     },
     endAtOnce, TLeft::held},
    {"AGameExitAsksToConfirm",
     [](ProgramFixture& f) {
       spiderAfterOneStockPress(f);
       writePreference("ConfirmQuit", "Y");
     },
     endAtOnce, TLeft::held},
    {"AGameExitHoldsUnasked",
     [](ProgramFixture& f) {
       spiderAfterOneStockPress(f);
       fnCfgWriteInteger("Preference", "ConfirmSaveAndExitType", 1);
     },
     endAtOnce, TLeft::held},
    {"TheHoldAndExitDialogUp", spiderAfterOneStockPress, whileUp("mnuHoldAndExit", is<TfrmHoldAndExit>), TLeft::held},
    {"TheExitQuestionUp",
     [](ProgramFixture& f) {
       spiderAfterOneStockPress(f);
       writePreference("ConfirmQuit", "Y");
     },
     whileUp("mnuEsci", is<QMessageBox>), TLeft::held},
    {"CustomizeUp", spiderAfterOneStockPress, whileUp("mnuCustomize", is<TfrmCustomize>), TLeft::lost},
    {"TheStatisticsWindowUpExitAsksToHold",
     [](ProgramFixture& f) {
       spiderAfterOneStockPress(f);
       writePreference("ConfirmSaveAndExit", "Y");
     },
     whileUp("mnuGameStatistics", is<TfrmStatistics>), TLeft::held},
    {"TheHelpUp",
     [](ProgramFixture& f) {
       spiderAfterOneStockPress(f);
       pressF1In(&f.window());
       ASSERT_TRUE(helpShown());
     },
     endAtOnce, TLeft::lost},
    {"ADeal", noGame,
     [](ProgramFixture& f, const std::function<void()>& end) {
       endWhen(fnInputBlocked, end, [&f] { f.command("mnuNew").trigger(); });
     },
     TLeft::lost},
    {"TheWinningAnimation",
     [](ProgramFixture& f) {
       fnWriteCfgField(m_ConfirmQuitGame, "N");
       deal(kFreeCell, "0000000001234");
       // Longer than the test waits: only the end of the session stops it.
       fnCfgWriteInteger("Preference", "Winning_Animations_Time", 60);
       layFreeCellOneMoveFromAWin();
       fnRedrawBoard();
     },
     [](ProgramFixture& f, const std::function<void()>& end) {
       endWhen([] { return fnGetStateFlag(sfAnimating); }, end,
               [&f] { f.drag(ProgramFixture::topCardOf(1), middleOf(fnFoundationPileName(1), 0)); });
     },
     TLeft::won},
};

// Every modal window shown from the end of the session on: a question nobody
// answers.
class TBoxesShown : public QObject {
 public:
  bool counting = false;
  QStringList boxes;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (counting && event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow() && widget->isModal()) boxes << widget->metaObject()->className();
    }
    return false;
  }
};

class EndOfSession : public ProgramFixture {
 protected:
  // Whatever the shell that started the tests ignores, the program is told;
  // what an ended program left ignored is not ignored by the tests after it.
  void SetUp() override {
    ProgramFixture::SetUp();
    defaultSignals();
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    defaultSignals();
  }
  static void defaultSignals() {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::signal(signal, SIG_DFL);
  }

  std::string heldFile() const { return dataFolder() + "Stat_e01.dat"; }
};

class SessionEnd : public EndOfSession, public ::testing::WithParamInterface<std::tuple<TEnder, TSituation>> {};

TEST_P(SessionEnd, ClosesAsExitAskingNothing) {
  const auto& [ender, situation] = GetParam();
  ASSERT_NO_FATAL_FAILURE(startProgram());
  ASSERT_NO_FATAL_FAILURE(situation.before(*this));
  const size_t logged = loggedGames().size();
  ASSERT_FALSE(fs::exists(heldFile()));

  TBoxesShown shown;
  qApp->installEventFilter(&shown);
  bool ended = false;
  const std::function<void()> end = [&] {
    ended = true;
    shown.counting = true;
    ender.send();
  };
  QTimer::singleShot(0, &window(), [&] { situation.during(*this, end); });
  const int code = runLoop(kLongestEndMs);
  qApp->removeEventFilter(&shown);

  ASSERT_TRUE(ended) << "the moment to end never came";
  EXPECT_EQ(code, 0) << "the program ran on";
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(answerer_->allAnswered()) << "the window to end beneath was never up";
  EXPECT_TRUE(shown.boxes.isEmpty()) << "asked at the end: " << shown.boxes.join(", ").toStdString();

  const std::vector<TStatLogLine> log = loggedGames();
  const bool posted = situation.left == TLeft::lost || situation.left == TLeft::won;
  EXPECT_EQ(log.size(), logged + (posted ? 1 : 0)) << "games posted";
  if (posted && log.size() == logged + 1) EXPECT_EQ(log.back().won, situation.left == TLeft::won);
  EXPECT_EQ(fs::exists(heldFile()), situation.left == TLeft::held);

  program_.reset();
  EXPECT_FALSE(fs::exists(dataFolder() + kDataFolderLockFile)) << "the lock is left";
}

// What the program writes to its standard error stream while this lives.
class TStandardError {
 public:
  TStandardError() : copy_(std::tmpfile()) {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    if (copy_) ::dup2(::fileno(copy_), STDERR_FILENO);
  }
  ~TStandardError() {
    restore();
    if (copy_) std::fclose(copy_);
  }
  TStandardError(const TStandardError&) = delete;
  TStandardError& operator=(const TStandardError&) = delete;

  std::string text() {
    restore();
    std::string text;
    if (!copy_) return text;
    std::rewind(copy_);
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, copy_)) > 0;) text.append(buffer, read);
    return text;
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
  }
  std::FILE* copy_;
  int saved_ = -1;
};

// Every window shown from the end of the session on, and how long each stayed.
class TWindowsUp : public QObject {
 public:
  bool counting = false;
  QStringList boxes;
  QStringList waited;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!counting || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || !widget->isModal()) return false;
    const QString name = widget->metaObject()->className();
    if (event->type() == QEvent::Show) {
      if (qobject_cast<QMessageBox*>(widget)) boxes << static_cast<QMessageBox*>(widget)->text();
      shownAt_[widget].start();
    } else if (event->type() == QEvent::Hide && shownAt_.contains(widget)) {
      if (shownAt_.take(widget).hasExpired(kLongestUpMs)) waited << name;
    }
    return false;
  }

  // Windows that are still up.
  void noteOpen() {
    for (auto at = shownAt_.begin(); at != shownAt_.end(); ++at)
      if (at.key()->isVisible()) waited << at.key()->metaObject()->className() + QString(" (still up)");
  }

 private:
  // Longer than the end's own steps take to dismiss a window.
  static constexpr qint64 kLongestUpMs = 1000;
  QHash<QWidget*, QElapsedTimer> shownAt_;
};

// What refuses the results while the session ends: a full disk from the
// deciding move on (the settings the close writes, the window's place among
// them, and every result), or a folder that took no journal of an earlier
// game, which waits in memory.
struct TRefusal {
  const char* name;
  bool fullDisk;
  // What the standard error stream holds: a full disk refuses what it
  // happens to have no room for, a game kept is named as the program ends.
  const char* told;
};
void PrintTo(const TRefusal& refusal, std::ostream* out) { *out << refusal.name; }

const TRefusal kRefusals[] = {
    {"AFullDisk", true, "Corvanta: "},
    {"AGameKeptInMemory", false, "cannot take the results"},
};

bool isJournalCopy(int fd) {
  std::error_code error;
  const std::string name = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error).filename();
  return name.rfind(std::string(".") + kGameEndJournal + ".", 0) == 0;
}

// Where the session ends: `before` sets it up and `now` refuses what it
// refuses; `during` runs in the program's loop and calls `end`.
struct TWaitingWindow {
  const char* name;
  std::function<void(ProgramFixture&, const std::function<void()>& refuse)> before;
  std::function<void(ProgramFixture&, std::function<void()> end)> during;
};
void PrintTo(const TWaitingWindow& row, std::ostream* out) { *out << row.name; }

const TWaitingWindow kWaitingWindows[] = {
    {"TheWinningAnimation",
     [](ProgramFixture&, const std::function<void()>& refuse) {
       fnWriteCfgField(m_ConfirmQuitGame, "N");
       deal(kFreeCell, "0000000001234");
       fnCfgWriteInteger("Preference", "Winning_Animations_Time", 60);
       layFreeCellOneMoveFromAWin();
       fnRedrawBoard();
       refuse();
     },
     [](ProgramFixture& f, const std::function<void()>& end) {
       endWhen([] { return fnGetStateFlag(sfAnimating); }, end,
               [&f] { f.drag(ProgramFixture::topCardOf(1), middleOf(fnFoundationPileName(1), 0)); });
     }},
    // Ninety-One's box that the game is won; a box that the folder keeps the
    // result is answered before it.
    {"AGamesOwnBox",
     [](ProgramFixture&, const std::function<void()>& refuse) {
       deal(kNinetyOne, "0000000000004");
       refuse();
     },
     [](ProgramFixture& f, const std::function<void()>& end) {
       const auto answer = [end](QWidget* box) {
         auto* message = qobject_cast<QMessageBox*>(box);
         if (message && message->text().contains("equal to 91")) return end();
         closeEveryWindow(box);
       };
       f.answerNext({answer, answer, answer, answer});
       playScript(f, "ninety-one-win.play");
     }},
    {"ASeriesMemoryGamesResultWindow",
     [](ProgramFixture& f, const std::function<void()>& refuse) {
       fnWriteCfgField(m_ConfirmQuitGame, "N");
       playSeries(f, kMemoryGames);
       ASSERT_EQ(MainGame.m_SeriesGameNum, 1);
       refuse();
     },
     beneath(is<TfrmMemoryEnd>, turnACardAndPressNext)},
    // A box that the settings could not be saved comes before it on a full disk.
    {"HoldAndExit",
     [](ProgramFixture& f, const std::function<void()>& refuse) {
       playOnePress(f);
       refuse();
     },
     [](ProgramFixture& f, const std::function<void()>& end) {
       const auto answer = [end](QWidget* box) { is<TfrmHoldAndExit>(box) ? end() : closeEveryWindow(box); };
       f.answerNext({answer, answer, answer});
       f.command("mnuHoldAndExit").trigger();
     }},
};

class SessionEndUnattended : public EndOfSession,
                             public ::testing::WithParamInterface<std::tuple<TWaitingWindow, TRefusal>> {
 protected:
  void TearDown() override {
    fnWaitForSyncs();
    fnFailSyncs(nullptr);
    EndOfSession::TearDown();
    disk_.reset();
  }
  std::unique_ptr<TSmallDisk> disk_;
};

// Nobody is there to answer a box: what it would have said goes to the
// standard error stream, and the program ends as it would with the folder
// taking every file.
TEST_P(SessionEndUnattended, NoWindowWaitsAndEachBoxIsWrittenOut) {
  const auto& [row, refusal] = GetParam();
  if (refusal.fullDisk) {
    disk_ = std::make_unique<TSmallDisk>(dataFolder(), TSmallDisk::Writable, "1m");
    if (!disk_->mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  }
  ASSERT_NO_FATAL_FAILURE(startProgram());
  if (!refusal.fullDisk) {
    fnFailSyncs(isJournalCopy);
    fnWriteCfgField(m_ConfirmQuitGame, "N");
    playOnePress(*this);
    const TFlightsNotWaited flights;
    command("mnuNew").trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
  }
  ASSERT_NO_FATAL_FAILURE(row.before(*this, [this] {
    if (disk_) disk_->fill();
  }));

  TStandardError standardError;
  TWindowsUp windows;
  qApp->installEventFilter(&windows);
  QElapsedTimer sinceEnd;
  const std::function<void()> end = [&] {
    sinceEnd.start();
    windows.counting = true;
    // Nobody answers from here on.
    QTimer::singleShot(0, &window(), [this] { answerer_.reset(); });
    ::raise(SIGTERM);
  };
  QTimer::singleShot(0, &window(), [&] { row.during(*this, end); });
  const int code = runLoop(kLongestEndMs);
  const qint64 endedIn = sinceEnd.isValid() ? sinceEnd.elapsed() : -1;
  windows.noteOpen();
  qApp->removeEventFilter(&windows);
  const std::string told = standardError.text();

  ASSERT_GE(endedIn, 0) << "the moment to end never came";
  EXPECT_EQ(code, 0) << "the program ran on";
  EXPECT_LT(endedIn, 5000);
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(windows.boxes.isEmpty()) << "a box was shown: " << windows.boxes.join(" | ").toStdString();
  EXPECT_TRUE(windows.waited.isEmpty()) << "waited: " << windows.waited.join(", ").toStdString();
  EXPECT_NE(told.find(refusal.told), std::string::npos) << "told: " << told;
  program_.reset();
  EXPECT_FALSE(fs::exists(dataFolder() + kDataFolderLockFile)) << "the lock is left";
}

INSTANTIATE_TEST_SUITE_P(Refused, SessionEndUnattended,
                         ::testing::Combine(::testing::ValuesIn(kWaitingWindows), ::testing::ValuesIn(kRefusals)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Where Exit would hold the game, the folder refuses the hold: the close goes
// on and posts the game, and the standard error stream says so, not that the
// game goes on.
std::vector<TSituation> heldSituations() {
  std::vector<TSituation> held;
  for (const TSituation& situation : kSituations)
    if (situation.left == TLeft::held) held.push_back(situation);
  return held;
}

class SessionEndWithTheHoldRefused : public EndOfSession, public ::testing::WithParamInterface<TSituation> {};

TEST_P(SessionEndWithTheHoldRefused, TheGameIsPostedAndTheStandardErrorSaysSo) {
  const TSituation& situation = GetParam();
  ASSERT_NO_FATAL_FAILURE(startProgram());
  ASSERT_NO_FATAL_FAILURE(situation.before(*this));
  // Nothing can replace it.
  ASSERT_TRUE(fs::create_directory(heldFile()));
  const size_t logged = loggedGames().size();

  TStandardError standardError;
  bool ended = false;
  const std::function<void()> end = [&] {
    ended = true;
    ::raise(SIGTERM);
  };
  QTimer::singleShot(0, &window(), [&] { situation.during(*this, end); });
  const int code = runLoop(kLongestEndMs);
  const std::string told = standardError.text();

  ASSERT_TRUE(ended) << "the moment to end never came";
  EXPECT_EQ(code, 0) << "the program ran on";
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(loggedGames().size(), logged + 1) << "the game is not posted";
  EXPECT_NE(told.find("could not be held"), std::string::npos) << told;
  EXPECT_EQ(told.find("The game goes on."), std::string::npos) << told;
  EXPECT_NE(told.find("the game is ended where it stands and recorded."), std::string::npos) << told;
}

INSTANTIATE_TEST_SUITE_P(ExitHolds, SessionEndWithTheHoldRefused, ::testing::ValuesIn(heldSituations()),
                         [](const auto& info) { return std::string(info.param.name); });

// Comments typed when the session ends are kept as Esc keeps them; a folder
// that refuses them is named where the box would have told it.
struct TCommentsFolder {
  const char* name;
  bool takesThem;
};
void PrintTo(const TCommentsFolder& row, std::ostream* out) { *out << row.name; }

const TCommentsFolder kCommentsFolders[] = {
    {"TheFolderTakesThem", true},
    {"TheFolderRefusesThem", false},
};

class SessionEndUnderTheComments : public EndOfSession, public ::testing::WithParamInterface<TCommentsFolder> {};

TEST_P(SessionEndUnderTheComments, TheTypedTextIsSaved) {
  const TCommentsFolder& folder = GetParam();
  ASSERT_NO_FATAL_FAILURE(startProgram());
  const std::string game = fnRTrimStr(fnReadCfgField(m_GameName));
  const std::optional<std::string> file = fnCommentFilePath(game);
  ASSERT_TRUE(file) << game;
  // Nothing can replace it.
  if (!folder.takesThem) ASSERT_TRUE(fs::create_directory(*file));

  TStandardError standardError;
  bool ended = false;
  answerNext({[&](QWidget* box) {
    auto* comments = qobject_cast<TfrmComments*>(box);
    ASSERT_NE(comments, nullptr) << "an unexpected box: " << box->metaObject()->className();
    QTest::keyClicks(comments->rchEdit, "Kings first");
    ended = true;
    // Nobody answers from here on.
    QTimer::singleShot(0, &window(), [this] { answerer_.reset(); });
    ::raise(SIGTERM);
  }});
  QTimer::singleShot(0, &window(), [this] { command("mnuComments").trigger(); });
  const int code = runLoop(kLongestEndMs);
  const std::string told = standardError.text();

  ASSERT_TRUE(ended) << "the comments never came up";
  EXPECT_EQ(code, 0) << "the program ran on";
  EXPECT_FALSE(window().isVisible());
  if (folder.takesThem) EXPECT_NE(fnReadComment(game).find("Kings first"), std::string::npos) << "not saved";
  else EXPECT_NE(told.find("could not be saved"), std::string::npos) << told;
}

INSTANTIATE_TEST_SUITE_P(Folders, SessionEndUnderTheComments, ::testing::ValuesIn(kCommentsFolders),
                         [](const auto& info) { return std::string(info.param.name); });

// A name Players refuses opens it at the first activation, where the session
// ends: Players closes as Cancel without asking for a name, nothing is
// renamed, and the next start checks the names again.
TEST_F(EndOfSession, PlayersWithARefusedNameClosesUnchecked) {
  constexpr qint64 kLongestCloseMs = 5000;
  writeDataFile("Cfg.dat", "[Preference]\r\nUserDefault=Ann\r\n[Users]\r\nUser001=Ann\r\nUser002=Bad*Name\r\n");
  TStandardError standardError;
  QElapsedTimer sinceEnd;
  qint64 closedIn = -1;
  ASSERT_NO_FATAL_FAILURE(startProgram({[&](QWidget* box) {
    auto* players = qobject_cast<TfrmPlayers*>(box);
    ASSERT_NE(players, nullptr) << "an unexpected box: " << box->metaObject()->className();
    QObject::connect(players, &QDialog::finished, [&] { closedIn = sinceEnd.elapsed(); });
    // A loop that never returns is ended here, past the patience.
    QTimer::singleShot(kLongestCloseMs, players, [players] { players->QDialog::done(QDialog::Rejected); });
    sinceEnd.start();
    QTimer::singleShot(0, &window(), [this] { answerer_.reset(); });
    ::raise(SIGTERM);
  }}));
  const int code = runLoop(kLongestEndMs);
  const std::string told = standardError.text();

  ASSERT_GE(closedIn, 0) << "Players never came";
  EXPECT_LT(closedIn, kLongestCloseMs) << "Players looped";
  EXPECT_EQ(code, 0) << "the program ran on";
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(told.find("renamed"), std::string::npos) << told.substr(0, 2000);
  program_.reset();
  std::string cfg;
  ASSERT_TRUE(fnReadFileBytes(dataFolder() + "Cfg.dat", cfg));
  EXPECT_NE(cfg.find("=Bad*Name\r\n"), std::string::npos) << cfg;
  EXPECT_EQ(cfg.find("Players_Names_V01=Y"), std::string::npos) << "the names count as checked";

  defaultSignals();
  bool askedAgain = false;
  ASSERT_NO_FATAL_FAILURE(startProgram({[&](QWidget* box) {
    askedAgain = qobject_cast<TfrmPlayers*>(box) != nullptr;
    QTimer::singleShot(0, &window(), [this] { answerer_.reset(); });
    ::raise(SIGTERM);
  }}));
  EXPECT_EQ(runLoop(kLongestEndMs), 0);
  EXPECT_TRUE(askedAgain) << "the next start did not check the names";
}

// A command that ended a memory game waits for its result window; the
// session ends there: the command deals nothing, and nothing the player never
// saw is posted.
struct TWaitingCommand {
  const char* name;
  const char* command;
};
void PrintTo(const TWaitingCommand& row, std::ostream* out) { *out << row.name; }

const TWaitingCommand kWaitingCommands[] = {
    {"NewGame", "mnuNew"},
    {"AGameNumber", "mnuSelect"},
    {"TheChoosersOk", "mnuOpen"},
    {"Restart", "mnuRestartGame"},
};

class SessionEndUnderAResultWindow : public EndOfSession, public ::testing::WithParamInterface<TWaitingCommand> {};

TEST_P(SessionEndUnderAResultWindow, TheCommandDealsNothing) {
  ASSERT_NO_FATAL_FAILURE(startProgram());
  fnWriteCfgField(m_ConfirmQuitGame, "N");
  deal(kAceToKing, "0000000000001");
  playOnePress(*this);
  const size_t logged = loggedGames().size();
  const std::string number = fnTrimStr(fnReadCfgField(m_DealNumber));

  size_t loggedUnderTheWindow = 0;
  bool ended = false;
  const auto answer = [&](QWidget* box) {
    if (is<TfrmMemoryEnd>(box)) {
      fnWaitForSyncs();
      loggedUnderTheWindow = loggedGames().size();
      ended = true;
      ::raise(SIGTERM);
      return;
    }
    answerOther(box);
  };
  answerNext({later(answer), later(answer), later(answer)});
  QTimer::singleShot(0, &window(), [&] { command(GetParam().command).trigger(); });
  const int code = runLoop(kLongestEndMs);
  fnWaitForSyncs();

  ASSERT_TRUE(ended) << "the result window never came";
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(loggedUnderTheWindow, logged + 1) << "the game is not posted before its window";
  EXPECT_EQ(loggedGames().size(), loggedUnderTheWindow) << "a deal nobody saw was posted";
  EXPECT_EQ(storedGame(), kAceToKing);
  EXPECT_EQ(fnTrimStr(fnReadCfgField(m_DealNumber)), number) << "a deal nobody saw was made";
  EXPECT_FALSE(fs::exists(heldFile()));
}

INSTANTIATE_TEST_SUITE_P(Commands, SessionEndUnderAResultWindow, ::testing::ValuesIn(kWaitingCommands),
                         [](const auto& info) { return std::string(info.param.name); });

// A logout in the middle of a Series: its game is held, and the next start
// resumes the Series where it was, with the results it gathered.
TEST_F(EndOfSession, ASeriesGameIsHeldAndTheSeriesResumesAtTheNextStart) {
  ASSERT_NO_FATAL_FAILURE(startProgram());
  const TFlightsNotWaited flights;
  const TSavedSeries series = fnSaveUserSeries(-1, "Three", {kKlondike, kSpider, kKlondike});
  ASSERT_TRUE(series.ok) << series.message;
  answerNext({[&series](QWidget* box) {
    auto* manager = qobject_cast<TfrmSeriesManager*>(box);
    if (!manager) return cancel(box);
    manager->selectNumber(series.id);
    manager->btnPlay->click();
  }});
  command("mnuSeriesManager").trigger();
  ASSERT_EQ(MainGame.m_SeriesGameNum, 1);
  playOnePress(*this);
  answerNext({later(closeEveryWindow), later(closeEveryWindow), later(closeEveryWindow)});
  command("mnuSeriesNextGame").trigger();
  ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
  ASSERT_GT(MainGame.m_SeriesGameNum, 0);
  ASSERT_EQ(storedGame(), kSpider) << "the Series' second game was not dealt";
  playOnePress(*this);
  TSeriesRun before;
  ASSERT_TRUE(fnReadSeriesRun(before));
  ASSERT_FALSE(before.scores.empty());
  ASSERT_NE(before.scores[0].find("Lost"), std::string::npos) << "the first game is not in the Series";
  const size_t logged = loggedGames().size();

  QTimer::singleShot(0, &window(), [] { ::raise(SIGTERM); });
  EXPECT_EQ(runLoop(kLongestEndMs), 0);
  EXPECT_EQ(loggedGames().size(), logged) << "the Series game was posted";
  EXPECT_TRUE(fs::exists(heldFile())) << "the Series game is not held";
  program_.reset();

  ASSERT_NO_FATAL_FAILURE(startProgram());
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
  EXPECT_EQ(storedGame(), kSpider);
  EXPECT_GT(MainGame.m_SeriesGameNum, 0) << "the Series is not in progress";
  TSeriesRun after;
  ASSERT_TRUE(fnReadSeriesRun(after)) << "the Series is gone";
  EXPECT_EQ(after.id, series.id);
  EXPECT_EQ(after.played, before.played);
  EXPECT_EQ(after.scores, before.scores);
}

// A Series between its games when the session ends: its first game decided,
// the next not yet dealt.
struct TBetweenGames {
  const char* name;
  int series;              // a built-in Series, or 0 for one of `games`
  std::vector<int> games;  // the player's own Series
  std::function<void(ProgramFixture&)> before;
  std::function<void(ProgramFixture&, std::function<void()> end)> during;
  const char* result;  // the first game's, as the Series file has it
  // False: that game was its last, and the Series is over.
  bool goesOn = true;
};
void PrintTo(const TBetweenGames& row, std::ostream* out) { *out << row.name; }

const TBetweenGames kBetweenGames[] = {
    {"AMemoryGamesResultWindow",
     kMemoryGames,
     {},
     [](ProgramFixture&) {},
     beneath(is<TfrmMemoryEnd>, turnACardAndPressNext),
     "Lost "},
    {"TheWinningAnimation", kFreecellVariations, {}, oneMoveFromAFreeCellWin, winFreeCellWhileAnimated, "Won  "},
    {"AScoredGamesBox",
     0,
     {kKnightsColours, kKlondike},
     [](ProgramFixture&) { dealAgainAt("0000000000001"); },
     beneath(isScoredGamesBox, [](ProgramFixture& f) { playScript(f, "knights-colours-win.play"); }),
     "Won  "},
    {"NothingUpAfterALossByItsRule",
     0,
     {kClock, kKlondike},
     [](ProgramFixture&) { dealAgainAt("0000000000001"); },
     loseClockByItsRule,
     "Lost "},
    {"ItsLastGameWon", 0, {kFreeCell}, oneMoveFromAFreeCellWin, winFreeCellWhileAnimated, "Won  ", false},
};

class SeriesBetweenItsGames : public EndOfSession, public ::testing::WithParamInterface<TBetweenGames> {
 protected:
  // The row's Series started from the manager, its first game on the table.
  int startSeries(const TBetweenGames& row) {
    fnWriteCfgField(m_ConfirmQuitGame, "N");
    int id = row.series;
    if (id == 0) {
      const TSavedSeries saved = fnSaveUserSeries(-1, row.name, row.games);
      EXPECT_TRUE(saved.ok) << saved.message;
      id = saved.id;
    }
    playSeries(*this, id);
    EXPECT_EQ(MainGame.m_SeriesGameNum, 1);
    return id;
  }
  std::string seriesFile() const { return dataFolder() + kSeriesRunFile; }
};

// The next start brings the Series back as its Next-game button would have:
// its next game dealt, its results kept, its window shown.
TEST_P(SeriesBetweenItsGames, TheNextStartDealsItsNextGame) {
  const TBetweenGames& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(startProgram());
  const int id = startSeries(row);
  ASSERT_FALSE(HasFailure());
  ASSERT_NO_FATAL_FAILURE(row.before(*this));
  const size_t logged = loggedGames().size();

  bool ended = false;
  const std::function<void()> end = [&] {
    ended = true;
    ::raise(SIGTERM);
  };
  QTimer::singleShot(0, &window(), [&] { row.during(*this, end); });
  const int code = runLoop(kLongestEndMs);
  fnWaitForSyncs();

  ASSERT_TRUE(ended) << "the moment to end never came";
  EXPECT_EQ(code, 0) << "the program ran on";
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(loggedGames().size(), logged + 1) << "the decided game is not posted once";
  EXPECT_FALSE(fs::exists(heldFile())) << "a game nobody saw was held";
  TSeriesRun closed;
  ASSERT_TRUE(fnReadSeriesRun(closed)) << "the Series is gone at the close";
  ASSERT_EQ(closed.played, 2) << "the first game is not in the Series";
  EXPECT_EQ(closed.scores[0].substr(11, 5), row.result);
  EXPECT_EQ(closed.nextGameDue, row.goesOn);
  program_.reset();

  const auto boxAtTheStart = [](QWidget* box) {
    ADD_FAILURE() << "a box at the start: " << box->metaObject()->className();
    cancel(box);
  };
  ASSERT_NO_FATAL_FAILURE(startProgram({row.goesOn ? TAnswer(boxAtTheStart) : TAnswer(pressOk)}));
  EXPECT_EQ(loggedGames().size(), logged + 1) << "the start posted a game";
  if (!row.goesOn) {
    EXPECT_EQ(MainGame.m_SeriesGameNum, 0);
    EXPECT_FALSE(fs::exists(seriesFile())) << "an ended Series is left";
    EXPECT_EQ(shownWindow("frmSeriesDisplay"), nullptr);
    return;
  }
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
  EXPECT_EQ(storedGame(), fnStrToIntDef(closed.games[1], -1)) << "not the Series' next game";
  EXPECT_EQ(MainGame.m_SeriesGameNum, 2);
  TSeriesRun after;
  ASSERT_TRUE(fnReadSeriesRun(after)) << "the Series file is gone";
  EXPECT_EQ(after.id, id);
  EXPECT_EQ(after.played, 2);
  EXPECT_EQ(after.scores, closed.scores);
  EXPECT_FALSE(after.nextGameDue) << "a later start would deal it again";
  ASSERT_NE(shownWindow("frmSeriesDisplay"), nullptr) << "the Series window is not shown";
  EXPECT_EQ(fnSeriesDisplay().lblCount->text().trimmed().toStdString(), "2/" + std::to_string(closed.numGames));
  EXPECT_EQ(fnSeriesDisplay().lblWLPrevious->text().toStdString(), std::string(row.result).substr(0, 4));
  EXPECT_TRUE(command("mnuSeriesEnd").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Moments, SeriesBetweenItsGames, ::testing::ValuesIn(kBetweenGames),
                         [](const auto& info) { return std::string(info.param.name); });

// File > Exit is the player's own: a Series left between its games is over
// at the next start, as it always was.
TEST_F(EndOfSession, FileExitLeavesASeriesBetweenItsGamesOver) {
  ASSERT_NO_FATAL_FAILURE(startProgram());
  fnWriteCfgField(m_ConfirmQuitGame, "N");
  const TSavedSeries saved = fnSaveUserSeries(-1, "Clock first", {kClock, kKlondike});
  ASSERT_TRUE(saved.ok) << saved.message;
  playSeries(*this, saved.id);
  ASSERT_EQ(MainGame.m_SeriesGameNum, 1);
  ASSERT_NO_FATAL_FAILURE(dealAgainAt("0000000000001"));

  bool exited = false;
  QTimer::singleShot(0, &window(), [&] {
    loseClockByItsRule(*this, [&] {
      exited = true;
      command("mnuEsci").trigger();
    });
  });
  EXPECT_EQ(runLoop(kLongestEndMs), 0);
  ASSERT_TRUE(exited) << "the game was never lost";
  TSeriesRun closed;
  ASSERT_TRUE(fnReadSeriesRun(closed));
  EXPECT_EQ(closed.played, 2);
  EXPECT_FALSE(closed.nextGameDue);
  program_.reset();

  ASSERT_NO_FATAL_FAILURE(startProgram());
  EXPECT_EQ(MainGame.m_SeriesGameNum, 0);
  EXPECT_FALSE(fs::exists(dataFolder() + kSeriesRunFile));
  EXPECT_EQ(shownWindow("frmSeriesDisplay"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ends, SessionEnd,
                         ::testing::Combine(::testing::ValuesIn(kEnders), ::testing::ValuesIn(kSituations)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A signal that comes while the close writes is only noted: the close runs to
// its end once, and the program ends by it.
TEST_F(EndOfSession, ASignalDuringTheCloseIsOnlyNoted) {
  ASSERT_NO_FATAL_FAILURE(startProgram());
  ASSERT_NO_FATAL_FAILURE(spiderAfterOneStockPress(*this));
  const size_t logged = loggedGames().size();
  int raised = 0;
  QTimer::singleShot(0, &window(), [&] {
    fnBeforeEachChange([&raised] {
      ++raised;
      ::raise(SIGTERM);
    });
    ::raise(SIGTERM);
  });
  const int code = runLoop(kLongestEndMs);
  fnWaitForSyncs();
  fnBeforeEachChange(nullptr);

  EXPECT_GT(raised, 0) << "the close changed no file";
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(loggedGames().size(), logged + 1);
  program_.reset();
  EXPECT_FALSE(fs::exists(dataFolder() + kDataFolderLockFile));
}

// The program itself, started as the desktop starts it, with Spider held
// after one stock press by an earlier run: once it has resumed the game, the
// signal, repeated, ends it through its close within the test's patience, by
// its own exit, the lock gone and the game posted, or held where Exit would
// ask.
struct TProgramEnd {
  const char* name;
  int signal;
  bool exitAsksToHold;
};
void PrintTo(const TProgramEnd& row, std::ostream* out) { *out << row.name; }

const TProgramEnd kProgramEnds[] = {
    {"SIGTERM", SIGTERM, false},
    {"SIGHUP", SIGHUP, false},
    {"SIGINT_ExitAsksToHold", SIGINT, true},
};

class SessionEndOfTheProgram : public EndOfSession, public ::testing::WithParamInterface<TProgramEnd> {
 protected:
  // The program in a process of its own, on this test's data folder.
  pid_t spawnProgram() const {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // Its exit is what is looked at: the leaks a sanitizer counts at the end
    // are the business of the tests in this process.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
      if (std::string_view(*variable).substr(0, 13) != "ASAN_OPTIONS=") variables.emplace_back(*variable);
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    variables.push_back(std::string("ASAN_OPTIONS=") + (sanitizer ? sanitizer : "") + ":detect_leaks=0");
    std::vector<char*> env;
    for (std::string& variable : variables) env.push_back(variable.data());
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(kProgramBinary), nullptr};
    pid_t child = -1;
    const int error = posix_spawn(&child, kProgramBinary, nullptr, &attributes, argv, env.data());
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? child : -1;
  }

  // Until `done` holds; false when the child ended first (`ended` tells) or
  // the patience ran out.
  static bool waitFor(const std::function<bool()>& done, pid_t child, bool& ended, int& status, int patienceMs) {
    for (int waited = 0; waited < patienceMs; waited += 10) {
      if (done()) return true;
      ended = ::waitpid(child, &status, WNOHANG) == child;
      if (ended) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
};

TEST_P(SessionEndOfTheProgram, EndsThroughItsClose) {
  const TProgramEnd& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(startProgram());
  ASSERT_NO_FATAL_FAILURE(spiderAfterOneStockPress(*this));
  if (row.exitAsksToHold) writePreference("ConfirmSaveAndExit", "Y");
  ASSERT_TRUE(fnHoldAndExit());
  program_.reset();
  const size_t logged = loggedGames().size();
  const std::string lock = dataFolder() + kDataFolderLockFile;
  ASSERT_TRUE(fs::exists(heldFile()));
  ASSERT_FALSE(fs::exists(lock));

  const pid_t child = spawnProgram();
  ASSERT_GT(child, 0) << kProgramBinary;
  int status = 0;
  bool ended = false;
  // Resumed, the held game's file is gone: the game is in progress.
  const auto resumedGame = [&] { return fs::exists(lock) && !fs::exists(heldFile()); };
  const bool resumed = waitFor(resumedGame, child, ended, status, kLongestStartMs);
  if (resumed) {
    // Sent again and again until it has ended: the close and what follows
    // it go on as if the later ones never came.
    const auto sendAgain = [&] { return ::kill(child, row.signal) != 0; };
    waitFor(sendAgain, child, ended, status, kLongestEndMs);
  }
  if (!ended) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  ASSERT_TRUE(resumed) << "the program never resumed the held game";
  ASSERT_TRUE(ended) << "the program ran on after the signal";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "ended by the signal itself: " << status;
  EXPECT_FALSE(fs::exists(lock)) << "the lock is left";
  const std::vector<TStatLogLine> log = loggedGames();
  if (row.exitAsksToHold) {
    EXPECT_TRUE(fs::exists(heldFile())) << "the game is not held";
    EXPECT_EQ(log.size(), logged);
  } else {
    ASSERT_EQ(log.size(), logged + 1) << "the game is not posted";
    EXPECT_EQ(log.back().gameCode, kSpider);
    EXPECT_FALSE(log.back().won);
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndOfTheProgram, ::testing::ValuesIn(kProgramEnds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
