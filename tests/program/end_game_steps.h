#pragma once
// The steps of a game played to its end in the program built through its
// real entry: the games, the moves of the scripts of tests/play played with
// the mouse, the boxes of the end answered, and the log read back.
#include <QMessageBox>
#include <chrono>
#include <cstdint>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/game/game_start.h"
#include "engine/ports/pile_geometry_port.h"
#include "layout/pile_geometry.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "shell/catalogue/game_number_dialog.h"
#include "shell/main_window/current_game.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "support/play_scripts.h"

inline constexpr int kAceToKing = 94;
inline constexpr int kNinetyOne = 87;
inline constexpr int kClock = 85;
inline constexpr int kFiveDigits = 104;

inline std::vector<TStatLogLine> loggedGames() {
  std::string log;
  fnReadFileBytes(DataFolder + kStatLogFile, log);
  std::vector<TStatLogLine> lines;
  size_t start = 0;
  while (start < log.size()) {
    const size_t end = log.find('\n', start);
    const std::string text = fnRTrimStr(log.substr(start, end == std::string::npos ? std::string::npos : end - start));
    TStatLogLine line;
    if (!text.empty() && fnParseStatLogLine(text, line)) lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

inline void click(ProgramFixture& f, QPoint at) {
  const TFlightsNotWaited flights;
  QTest::mouseClick(&f.table(), Qt::LeftButton, {}, at);
  QTest::qWait(20);
}

inline QPoint middleOf(const std::string& pile, int index) {
  return {fnCardLeftInPile(pile, index, 0, false) + CardWidth / 2,
          fnCardTopInPile(pile, index, 0, false) + CardHeight / 2};
}

// The middle of place `place` (from 1) of a grid's tableau pile `pile`.
inline QPoint gridPlace(int pile, int place) {
  const TCardPlace at = fnPileGeometry().slotPlace(pile - 1, place - 1);
  return {at.x + CardWidth / 2, at.y + CardHeight / 2};
}

// The two ends of a script's `place` line: "place Fila1 1 Fila3 2".
inline std::pair<QPoint, QPoint> placeMove(const std::string& line) {
  std::istringstream words(line);
  std::string verb, from, to;
  int fromPlace = 0, toPlace = 0;
  words >> verb >> from >> fromPlace >> to >> toPlace;
  return {gridPlace(fnStrToIntDef(from.substr(4), 0), fromPlace), gridPlace(fnStrToIntDef(to.substr(4), 0), toPlace)};
}

// One line of a script of tests/play, played with the mouse on the table.
inline void playLine(ProgramFixture& f, const std::string& line) {
  std::istringstream words(line);
  std::string verb, pile;
  words >> verb >> pile;
  const int from = fnStrToIntDef(pile.substr(4), 0);
  if (verb == "press") return click(f, ProgramFixture::topCardOf(from));
  if (verb == "place") {
    const TFlightsNotWaited flights;
    const auto [start, end] = placeMove(line);
    return f.drag(start, end);
  }
  ASSERT_EQ(verb, "drop") << line;
  int count = 0, to = 0;
  std::string kind;
  words >> count >> kind >> to;
  const TFlightsNotWaited flights;
  if (kind == "tableau") return f.drag(from, to);
  ASSERT_EQ(kind, "foundation") << line;
  f.drag(ProgramFixture::topCardOf(from), middleOf(fnFoundationPileName(to), to - 1));
}

inline void playScript(ProgramFixture& f, const char* script, size_t lines = SIZE_MAX) {
  const std::vector<std::string> all = fnPlayScriptLines(script);
  // The first two lines name the game and its number.
  for (size_t i = 2; i < all.size() && i - 2 < lines; ++i) playLine(f, all[i]);
}

inline void deal(int code, const char* number) {
  const TFlightsNotWaited flights;
  fnWriteCfgField(m_DealNumber, number);
  ASSERT_TRUE(
      fnSelectGame(code, MainGame.GameNameOfCode(code), fnTrimStr(fnReadCfgField(m_PlayerName)), false, kStoredNumber));
}

// A box the row does not name: a message is answered OK, a chooser plays
// Klondike, the number dialog deals 777, anything else is closed.
inline void answerOther(QWidget* box) {
  if (auto* message = qobject_cast<QMessageBox*>(box)) {
    QAbstractButton* ok = message->button(QMessageBox::Ok);
    return (ok ? ok : message->buttons().first())->click();
  }
  if (auto* chooser = qobject_cast<TfrmOpenGame*>(box)) return chooseGame(*chooser, "Klondike");
  if (auto* number = qobject_cast<TfrmSelectGameNumber*>(box)) {
    number->cboNumbers->setEditText("777");
    return number->btnOk->click();
  }
  ProgramFixture::cancel(box);
}

// Messages are answered OK; every other window of an end (the won dialog,
// the memory result, the chooser after a quit) is closed.
inline void closeEveryWindow(QWidget* box) {
  if (auto* message = qobject_cast<QMessageBox*>(box)) {
    QAbstractButton* ok = message->button(QMessageBox::Ok);
    return (ok ? ok : message->buttons().first())->click();
  }
  ProgramFixture::cancel(box);
}

// A press that plays in the deal on the table, whatever the game.
inline void playOnePress(ProgramFixture& f) {
  const TFlightsNotWaited flights;
  switch (storedGame()) {
    case kAceToKing: return click(f, ProgramFixture::topCardOf(1));
    case kNinetyOne: return f.drag(1, 7);
    default:
      click(f, {MainGame.GetStockX(kStockSlot) + CardWidth / 2, MainGame.GetStockY(kStockSlot) + CardHeight / 2});
  }
}

// A card is painted where the first pile lies, not the bare table.
inline bool cardPaintedOnFirstPile(ProgramFixture& f) {
  const QImage table = f.table().grab().toImage();
  const QPoint card = ProgramFixture::topCardOf(1);
  return table.pixel(card) != table.pixel(emptyTablePoint(f));
}

// The program on a clock the test moves, the game's end quick to watch.
class GameEndFixture : public ProgramFixture {
 protected:
  void startOnTestClock() {
    startProgram();
    window().gameClock().setNow([this] { return now_; });
    fnWriteCfgField(m_ConfirmQuitGame, "N");
    fnCfgWriteInteger("Preference", "Winning_Animations_Time", 1);
    AutoPlayToggle.checked = false;
  }
  // The time passes, and the clock ticks.
  void passSeconds(int seconds) {
    now_ += std::chrono::seconds(seconds);
    window().Timer1Timer();
  }
  std::string clock() { return window().clockText().toStdString(); }

 private:
  std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::now();
};
