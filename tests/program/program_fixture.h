#pragma once
// The program as main builds it, offscreen, on a fresh data folder: the
// test plays the player in front of the chooser of the first activation and
// of every box after it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/platform/folders.h"
#include "core/state.h"
#include "core/waits.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "layout/pile_geometry.h"
#include "render/table_widget.h"
#include "shell/chooser/chooser_window.h"
#include "shell/main_window/main_window.h"
#include "shell/program_entry.h"
#include "support/modal_answer.h"
#include "support/temp_folder.h"

// While it lives, cards are drawn and painted where they land, but the waits
// between the steps of their flights are skipped.
struct TFlightsNotWaited {
  TFlightsNotWaited() { fnSetHeadlessWaits(true); }
  ~TFlightsNotWaited() { fnSetHeadlessWaits(false); }
  TFlightsNotWaited(const TFlightsNotWaited&) = delete;
  TFlightsNotWaited& operator=(const TFlightsNotWaited&) = delete;
};

// Public: the rows of a table of cases drive it.
class ProgramFixture : public ::testing::Test {
 public:
  using TAnswer = TModalAnswerer::TAnswer;

  static void pressOk(QWidget* box) {
    if (auto* chooser = qobject_cast<TfrmOpenGame*>(box)) chooser->btnOK->click();
  }
  static void cancel(QWidget* box) {
    if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
  }
  // The answer runs once the answerer's timer is back in the event loop: a
  // timer does not fire inside its own callback, so a box that the answer
  // opens in turn would never be answered.
  static TAnswer later(TAnswer answer) {
    return [answer = std::move(answer)](QWidget* box) { QTimer::singleShot(0, box, [answer, box] { answer(box); }); };
  }

  void SetUp() override {
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    fnSetProgramFolder(std::getenv("CORVANTA_PROGRAM_DIR"));
  }

  void TearDown() override {
    // A button left held would turn the clicks of later tests into moves.
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton) << "a mouse button is left held";
    answerer_.reset();
    program_.reset();
    fnSetProgramFolder("");
  }

  // The data folder the program chooses ("[Default Data Folder]").
  std::string dataFolder() const { return home / "data/Corvanta/"; }
  void writeDataFile(const std::string& name, const std::string& bytes) const {
    home.write("data/Corvanta/" + name, bytes);
  }

  // Starts the program and waits until its first activation is over, the
  // chooser it opens and the boxes after it answered in turn; boxes beyond
  // the answers are rejected.
  void startProgram(std::deque<TAnswer> answers = {pressOk}) {
    answerer_ = std::make_unique<TModalAnswerer>(std::move(answers));
    program_ = std::make_unique<TProgram>();
    window().resize(1024, 768);
    // The first deal's flights are not waited for (five seconds a start);
    // every wait after the start is the program's own.
    bool started = false;
    {
      const TFlightsNotWaited flights;
      started = QTest::qWaitFor([] { return !fnGetStateFlag(sfFirstActivation) && !QApplication::activeModalWidget(); },
                                10000);
    }
    ASSERT_TRUE(started);
    QTest::qWait(50);
  }

  // Answers the next boxes in turn, the chooser and the other kept windows
  // among them.
  void answerNext(std::deque<TAnswer> answers) {
    TModalAnswerer::forgetClosedBoxes();
    answerer_ = std::make_unique<TModalAnswerer>(std::move(answers));
  }

  // What the guard of runLoop makes the program's loop return when nothing
  // else ended it.
  static constexpr int kRanOn = 99;
  // The program's own message loop, as main runs it; after `patienceMs` the
  // test's guard ends it.
  int runLoop(int patienceMs) {
    QTimer ranOn;
    ranOn.setSingleShot(true);
    QObject::connect(&ranOn, &QTimer::timeout, [] { QCoreApplication::exit(kRanOn); });
    ranOn.start(patienceMs);
    const int code = program_->exec();
    ranOn.stop();
    return code;
  }

  TfrmMain& window() { return program_->window(); }
  TTableWidget& table() { return *window().table(); }
  QAction& command(const char* name) { return *window().action(name); }

  // The middle of the top card of tableau pile `number` (of its place when
  // empty), on the table.
  static QPoint topCardOf(int number) {
    const std::string name = fnTableauPileName(number);
    const int fromTop = std::min(fnPilePositionCount(TableauPiles[static_cast<size_t>(number - 1)]), 1);
    return {fnCardLeftInPile(name, number - 1, fromTop, false) + CardWidth / 2,
            fnCardTopInPile(name, number - 1, fromTop, false) + CardHeight / 2};
  }

  // The player drags the top card of one tableau pile onto another's.
  void drag(int from, int to) { drag(topCardOf(from), topCardOf(to)); }
  void drag(QPoint start, QPoint end) {
    QTest::mousePress(&table(), Qt::LeftButton, {}, start);
    QTest::mouseMove(&table(), (start + end) / 2);
    QTest::mouseMove(&table(), end);
    QTest::mouseRelease(&table(), Qt::LeftButton, {}, end);
    QTest::qWait(20);
  }

  TTempFolder home;
  std::unique_ptr<TModalAnswerer> answerer_;
  std::unique_ptr<TProgram> program_;
};
