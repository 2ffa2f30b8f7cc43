#pragma once
// The main window as the program shows it: the resource library and
// GAMES.DAT of the program folder, a scratch data folder, the table tool's
// front end with the window's own answers, and a game clock the test sets.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "core/state.h"
#include "engine/board/main_game.h"
#include "engine/game/game_start.h"
#include "render/shown_game_fixture.h"
#include "render/table_widget.h"
#include "shell/main_window/command_state.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/main_window_ports.h"

// A monotonic clock that moves only when the test says so.
struct TTestClock {
  TGameClock::TMonotonic::time_point now{std::chrono::hours(1)};
  void advance(int seconds) { now += std::chrono::seconds(seconds); }
  TGameClock::TNow source() {
    return [this] { return now; };
  }
};

// The shown table with the main window around it and its services.
class TMainWindowFixture : public TShownGameFixture {
 protected:
  void SetUp() override {
    TShownGameFixture::SetUp();
    fnWriteCfgField(m_ShowTime, "Y");
    fnWriteCfgField(m_ShowScore, "Y");
    fnSetDisplayFacts(1280, 1024, true);
    fnSetStateFlag(sfClockRunning, false);
    fnSetStateFlag(sfGameInProgress, false);
    window_ = std::make_unique<TfrmMain>();
    window_->gameClock().setNow(clock_.source());
    window_->resize(1024, 768);
    windowServices_ = std::make_unique<TWindowedServices>(window_->table());
    TFrontEnd frontEnd = toolFrontEnd(*windowServices_);
    frontEnd.tableView = &windowView_;
    fnAddMainWindowPorts(frontEnd);
    frontEnd.headless = {TSlot::Messages, TSlot::Waits, TSlot::Sounds, TSlot::EndGameHooks};
    fnStartFrontEnd(frontEnd);
  }
  void TearDown() override {
    fnStopFrontEnd();
    windowServices_.reset();
    window_.reset();
    TShownGameFixture::TearDown();
  }

  // Deals a game as the program does, with its commands switched on.
  void startGame(int code, const std::string& number = "1234567") {
    fnWriteCfgField(m_DealNumber, number);
    ASSERT_TRUE(fnStartShownGame(code, number, false));
    fnSetGameOpen(true);
  }

  TMainWindowTableView windowView_;
  TTestClock clock_;
  std::unique_ptr<TfrmMain> window_;
  std::unique_ptr<TWindowedServices> windowServices_;
};
