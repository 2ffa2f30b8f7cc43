// The end of the desktop session (SIGTERM, SIGHUP, the session manager's
// request to commit the data) closes the program as File > Exit does, but
// asks nothing: the program's own loop returns whatever is up, the game in
// progress is held where Exit would ask and posted where it would not, once,
// and the data folder's lock goes with the program.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSessionManager>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include <thread>

#include "core/cfg_file.h"
#include "core/durable_files.h"
#include "end_game_steps.h"
#include "help_steps.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "render/input_block.h"
#include "render/table_drawing.h"
#include "customize/customize_dialog.h"
#include "shell/data_folder_claim.h"
#include "shell/saved/hold_and_exit_dialog.h"
#include "shell/stats/stats_window.h"
#include "support/change_kill.h"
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
