#pragma once
// The program's table in a real window, played through the mouse: the shown
// game's table in a 1024 x 768 table widget with the mouse input attached,
// the player's click preferences on, cards flying, autoplay off.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>

#include "app/window/windowed_services.h"
#include "core/cfg_register.h"
#include "core/state.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/card_metrics.h"
#include "engine/board/pile_names.h"
#include "engine/board/main_game.h"
#include "engine/deal/deal_number.h"
#include "engine/game/end_game.h"
#include "engine/play/auto_play.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/ports/table_view.h"
#include "input/table_input.h"
#include "input/table_press.h"
#include "render/card_motion.h"
#include "render/card_painter.h"
#include "render/shown_game.h"
#include "render/table_widget.h"
#include "render/shown_game_fixture.h"

// A few pixels inside the top-left of the card's picture, in the part a
// fan leaves visible.
inline QPoint fnCardGrip(int card) {
  int x = 0, y = 0;
  EXPECT_TRUE(fnCardPlaceOnPile(card, fnPileNameOfLocation(fnLocateCard(card)), x, y)) << card;
  return {x + 6, y + 6};
}

// The whole board as one line, to tell whether anything changed.
inline std::string fnBoardText() {
  TBoardSnapshot lines;
  fnPilesToStrings(lines);
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

class TTableFixture : public TShownGameFixture {
 protected:
  void SetUp() override {
    TShownGameFixture::SetUp();
    for (const CfgField flag : {m_DoubleClickToFoundations, m_DoubleClickToTableaus, m_RightClickToFoundations,
                                m_RightClickToTableaus, m_AutomaticFaceUp, m_CardsShadowed})
      fnWriteCfgField(flag, "Y");
    fnWriteCfgField(m_CardsAnimate, "Y");
    fnWriteCfgField(m_ConfirmQuitGame, "N");
    StateFlags.fill(false);
    StateInts.fill(0);
    MainGame.m_bPointAndClick = 0;
    MainGame.m_SelectedCard = 0;
    MainGame.m_ClickCount = 0;
    MainGame.m_HeldCard = 0;
    MainGame.m_TutorState = 0;
    MainGame.m_bStockPressed = 0;
    PeekCardX = PeekCardY = LastRectX = LastRectY = 0;
    AutoPlayToggle = {};
    table_ = std::make_unique<TTableWidget>();
    table_->resize(1024, 768);
    windowed_ = std::make_unique<TWindowedServices>(table_.get());
    fnStartFrontEnd(toolFrontEnd(*windowed_));
    fnAttachTableInput(table_.get());
    table_->show();
  }

  void TearDown() override {
    fnEndGame();
    table_.reset();
    windowed_.reset();
    MainGame.m_bPointAndClick = 0;
    TShownGameFixture::TearDown();
  }

  bool start(int code, const std::string& number) {
    return fnStartShownGame(code, fnNormalizeDealNumber(number), false);
  }

  void press(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
    QTest::mousePress(table_.get(), button, keys, at);
  }
  void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(table_.get(), button, {}, at);
  }
  void click(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(table_.get(), button, keys, at);
  }
  void moveTo(QPoint at) { QTest::mouseMove(table_.get(), at); }

  std::unique_ptr<TTableWidget> table_;
  std::unique_ptr<TWindowedServices> windowed_;
};
