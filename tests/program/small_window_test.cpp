// A main window smaller than the game's table: the table scrolls in either
// direction until every pile has been in view, and the score and time
// panels stay on the toolbar band.
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <string>

#include "core/text_utils.h"
#include "core/cfg_register.h"
#include "engine/board/main_game.h"
#include "engine/game/game_start.h"
#include "layout/design_fit.h"
#include "program_fixture.h"
#include "render/board_scroll.h"
#include "shell/main_window/current_game.h"

namespace {

struct TSmallCase {
  int game;
  const char* what;
};

class SmallWindow : public ProgramFixture, public ::testing::WithParamInterface<TSmallCase> {};

void PrintTo(const TSmallCase& c, std::ostream* out) { *out << c.what; }

// Lets the window lay its table out for a new size.
void settle(TfrmMain& window, int width, int height) {
  window.resize(width, height);
  QTest::qWait(50);
  QApplication::processEvents();
}

TEST_P(SmallWindow, EveryPileScrollsIntoViewAndThePanelsStay) {
  startProgram();
  const TSmallCase c = GetParam();
  if (c.game != 18) {
    ASSERT_TRUE(fnSelectGame(c.game, MainGame.GameNameOfCode(c.game), fnTrimStr(fnReadCfgField(m_PlayerName)), false,
                             kDrawNewNumber));
  }
  for (const QSize size : {QSize(520, 420), QSize(640, 360), QSize(1024, 768)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    settle(window(), size.width(), size.height());
    auto* view = window().findChild<QScrollArea*>("scrTable");
    ASSERT_NE(view, nullptr) << "a view that scrolls the table";
    const QSize shown = view->viewport()->size();
    const TLayoutBounds piles = fnGetLayoutBounds();
    ASSERT_FALSE(piles.empty);
    // Sideways: the table holds every pile, and the view's bar reaches the last.
    EXPECT_GE(piles.MinX, 0);
    EXPECT_LE(piles.MaxX, table().width() - fnBoardScrollBarWidth());
    QScrollBar* across = view->horizontalScrollBar();
    const bool wider = piles.MaxX + fnBoardScrollBarWidth() > shown.width();
    EXPECT_EQ(across->isVisible(), wider);
    if (wider) {
      EXPECT_GE(across->maximum() + shown.width(), piles.MaxX + fnBoardScrollBarWidth());
    } else {
      EXPECT_EQ(table().width(), shown.width());
    }
    // Downwards: the table's own bar reaches the lowest card drawn.
    EXPECT_EQ(table().height(), shown.height());
    const int lowest = MainGame.m_LowestDrawnY;
    const bool taller = lowest > shown.height();
    EXPECT_EQ(fnBoardScrollBarShown(), taller) << lowest;
    if (taller) {
      EXPECT_GE(window().boardScrollBar()->maximum() + shown.height(), lowest);
      // At the view's right edge, whatever the sideways scroll.
      across->setValue(across->maximum());
      EXPECT_EQ(window().boardScrollBar()->mapTo(view, QPoint(0, 0)).x(), shown.width() - kBoardScrollBarWidth);
      across->setValue(0);
    }
    // The score and time panels right of what the toolbar shows.
    QToolBar* bar = window().toolBarLarge();
    for (QWidget* panel : {window().scorePanel(), window().timePanel()}) {
      EXPECT_TRUE(panel->isVisible()) << panel->objectName().toStdString();
      EXPECT_GE(panel->x(), bar->x() + bar->width()) << panel->objectName().toStdString();
      EXPECT_LE(panel->x() + panel->width(), window().width()) << panel->objectName().toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Games, SmallWindow,
                         ::testing::Values(TSmallCase{18, "Spider, ten piles wide"},
                                           TSmallCase{157, "The Wall, wide and tall"},
                                           TSmallCase{100, "Fourteen Square, tall with long columns"}),
                         [](const auto& info) { return std::to_string(info.param.game); });

}  // namespace
