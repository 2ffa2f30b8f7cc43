// The tables players have: the window less its menu, toolbar and status bar
// (a 1024 x 768 screen gives a 1024 x 668 table). Every game is dealt in the
// program's window and laid out through its own services; its piles are in
// view with no scroll bar, or, on a table too small for them, none covers a
// pile the player presses.
#include <QScrollArea>
#include <QScrollBar>
#include <string>
#include <vector>

#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/game/game_start.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "layout/pile_positions.h"
#include "layout/shown_piles.h"
#include "program_fixture.h"
#include "render/board_scroll.h"
#include "render/display_info.h"
#include "render/stock_depth.h"
#include "engine/board/board_types.h"
#include "shell/main_window/current_game.h"

namespace {

struct TTableCase {
  QSize screen;
  QSize table;
  bool everyGameFits;
};

class TableFit : public ProgramFixture {
 protected:
  void TearDown() override {
    ProgramFixture::TearDown();
    fnSetDisplayFacts(0, 0, true);
  }

  // A screen of that size, the program started on it, its window maximised.
  void startOn(QSize screen) {
    fnSetDisplayFacts(screen.width(), screen.height(), true);
    startProgram();
    fnWriteCfgField(m_DealAnimation, "N");
    fnWriteCfgField(m_CardsAnimate, "N");
    fnWriteCfgField(m_SoundsEnabled, "N");
  }

  QScrollArea& view() { return *window().findChild<QScrollArea*>("scrTable"); }

  // The window sized so that its view of the table has the size given.
  void showTable(QSize table) {
    for (int tries = 0; tries < 3 && view().viewport()->size() != table; ++tries) {
      window().resize(window().size() + table - view().viewport()->size());
      QTest::qWait(50);
      QApplication::processEvents();
    }
    ASSERT_EQ(view().viewport()->size(), table);
  }

  void deal(int code) {
    ASSERT_TRUE(fnSelectGame(code, MainGame.GameNameOfCode(code), fnTrimStr(fnReadCfgField(m_PlayerName)), false,
                             kDrawNewNumber));
    QApplication::processEvents();
  }

  // Shown piles whose card lies outside the view of the table.
  std::vector<std::string> outOfView() {
    const QRect shown(QPoint(0, 0), view().viewport()->size());
    std::vector<std::string> found;
    for (const TShownPile& pile : fnShownPiles())
      if (!shown.contains(QRect(pile.x, pile.y, CardWidth, CardHeight)))
        found.push_back(pile.name + " (" + std::to_string(pile.x) + ", " + std::to_string(pile.y) + ")");
    return found;
  }

  // Pairs of shown piles whose cards overlap.
  static std::vector<std::string> coveredPiles() {
    std::vector<std::string> found;
    const std::vector<TShownPile> piles = fnShownPiles();
    const auto rect = [](const TShownPile& pile) { return QRect(pile.x, pile.y, CardWidth, CardHeight); };
    for (size_t i = 0; i < piles.size(); ++i)
      for (size_t j = i + 1; j < piles.size(); ++j)
        if (rect(piles[i]).intersects(rect(piles[j]))) found.push_back(piles[i].name + " and " + piles[j].name);
    return found;
  }
};

std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& item : items) text += item + "; ";
  return text;
}

TEST_F(TableFit, EveryGameFitsTheTablesPlayersHave) {
  const TTableCase cases[] = {
      {{1024, 768}, {1024, 668}, true}, {{1280, 800}, {1280, 700}, true}, {{800, 600}, {800, 500}, false}};
  bool started = false;
  for (const TTableCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.table.width()) + "x" + std::to_string(c.table.height()));
    if (!started) startOn(c.screen);
    started = true;
    fnSetDisplayFacts(c.screen.width(), c.screen.height(), true);
    showTable(c.table);
    const TFlightsNotWaited flights;
    for (int code = 0; code < static_cast<int>(MainGame.m_Catalogue.size()); ++code) {
      if (MainGame.GameNameOfCode(code).empty()) continue;
      SCOPED_TRACE(std::to_string(code) + " " + MainGame.GameNameOfCode(code));
      deal(code);
      // The rows of a pyramid cover one another by design, and so do the
      // one-row game's foundations and the cards that name their suits.
      if (!fnSpecialHas(rulePyramidSlots) && !fnSpecialHas(hkRowCardMoves)) {
        EXPECT_EQ(joined(coveredPiles()), "");
      }
      if (!c.everyGameFits) continue;
      EXPECT_EQ(joined(outOfView()), "");
      // A game may play its first moves once dealt: the table follows their drawing.
      QScrollBar* across = view().horizontalScrollBar();
      EXPECT_TRUE(QTest::qWaitFor([across] { return !across->isVisible(); }, 1000));
    }
  }
}

// Jumping Diamond's lattice is centred in the view, whatever the screen, and
// its discard pile in the view's corner.
TEST_F(TableFit, JumpingDiamondIsCentredInTheWindow) {
  constexpr int kJumpingDiamond = 101;
  startOn({1280, 1024});
  deal(kJumpingDiamond);
  for (const QSize table : {QSize(1024, 668), QSize(1280, 924)}) {
    SCOPED_TRACE(std::to_string(table.width()) + "x" + std::to_string(table.height()));
    showTable(table);
    EXPECT_EQ(joined(outOfView()), "");
    EXPECT_FALSE(view().horizontalScrollBar()->isVisible());
    EXPECT_FALSE(fnBoardScrollBarShown());
    const int left = TableauX[1];
    const int right = table.width() - (TableauX[4] + CardWidth);
    EXPECT_NEAR(left, right, 16) << "the row of four";
    // Its place, before the depth of its cards moves the top card.
    EXPECT_EQ(MainGame.m_BasePos[kBaseStockX + kDiscardSlot] + CardWidth + 25, table.width());
    EXPECT_EQ(MainGame.m_BasePos[kBaseStockTableY + kDiscardSlot] + CardHeight + 25, table.height());
  }
}

}  // namespace
