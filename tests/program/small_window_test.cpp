// A main window smaller than the game's table: the table scrolls in either
// direction until every pile has been in view, and the score and time
// panels stay on the toolbar band.
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <optional>
#include <string>

#include "core/text_utils.h"
#include "core/cfg_register.h"
#include "core/waits.h"
#include "engine/board/main_game.h"
#include "engine/game/game_start.h"
#include "layout/design_fit.h"
#include "layout/pile_geometry.h"
#include "layout/shown_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/pile_string.h"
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

// Every game of the catalogue dealt in a small window: whatever the table
// draws lies on the table the window scrolls, sideways and downwards. A grid
// or a row of cards reaches far past its pile's place.
TEST_F(ProgramFixture, EveryGameDrawsItsCardsOnTheTableThatScrolls) {
  startProgram();
  // The deals themselves, not their flights, are what is looked at.
  fnWriteCfgField(m_DealAnimation, "N");
  fnWriteCfgField(m_CardsAnimate, "N");
  fnWriteCfgField(m_SoundsEnabled, "N");
  settle(window(), 520, 420);
  // Each start waits before its automatic moves; 180 such waits would only
  // make the run long.
  const TFlightsNotWaited flights;
  const std::string player = fnTrimStr(fnReadCfgField(m_PlayerName));
  auto* view = window().findChild<QScrollArea*>("scrTable");
  ASSERT_NE(view, nullptr);
  int games = 0;
  for (int code = 0; code < static_cast<int>(MainGame.m_Catalogue.size()); ++code) {
    const std::string name = MainGame.GameNameOfCode(code);
    if (name.empty()) continue;
    SCOPED_TRACE(std::to_string(code) + " " + name);
    ASSERT_TRUE(fnSelectGame(code, name, player, false, kDrawNewNumber));
    ++games;
    // A game may play its first moves once dealt: the table follows their drawing.
    const auto across = [this] { return table().width() - fnBoardScrollBarWidth(); };
    const auto down = [this] {
      return table().height() + (fnBoardScrollBarShown() ? window().boardScrollBar()->maximum() : 0);
    };
    const auto fits = [&] {
      const TLayoutBounds drawn = fnDrawnCardBounds();
      return !drawn.empty && drawn.MinX >= 0 && drawn.MaxX <= across() && drawn.MinY >= 0 && drawn.MaxY <= down();
    };
    // The checks below say what is wrong if the cards never fit.
    (void)QTest::qWaitFor(fits, 1000);
    const TLayoutBounds drawn = fnDrawnCardBounds();
    ASSERT_FALSE(drawn.empty);
    EXPECT_GE(drawn.MinX, 0);
    EXPECT_LE(drawn.MaxX, across());
    EXPECT_GE(drawn.MinY, 0);
    EXPECT_LE(drawn.MaxY, down());
    EXPECT_LE(MainGame.m_LowestDrawnY, down());
    // The view's bar reaches the table's right edge.
    EXPECT_EQ(view->horizontalScrollBar()->maximum() + view->viewport()->width(),
              std::max(table().width(), view->viewport()->width()));
  }
  EXPECT_GT(games, 150);
}

// Lifts the first tableau card in view that the game lets go; the point
// pressed, in table coordinates, or none.
std::optional<QPoint> liftCardInView(TfrmMain& window) {
  TTableWidget& table = *window.table();
  const QRect shown(table.mapFrom(window.tableView()->viewport(), QPoint(0, 0)),
                    window.tableView()->viewport()->size());
  for (const TShownPile& pile : fnShownPiles()) {
    const TPilePlace place = fnPilePlaceOfName(pile.name);
    if (place.kind != pkTableau || !place.pile) continue;
    for (int fromTop = 1; fromTop <= fnPilePositionCount(*place.pile); ++fromTop) {
      const QPoint centre(fnCardLeftInPile(pile.name, place.index, fromTop, true) + CardWidth / 2,
                          fnCardTopInPile(pile.name, place.index, fromTop, true) + CardHeight / 2);
      if (!shown.contains(centre)) continue;
      QTest::mousePress(&table, Qt::LeftButton, {}, centre);
      if (MainGame.m_HeldCard != 0) return centre;
      QTest::mouseRelease(&table, Qt::LeftButton, {}, centre);
    }
  }
  return std::nullopt;
}

struct TDragCase {
  int game;
  const char* what;
  bool sideways;  // else downwards
};

class DragNearEdge : public ProgramFixture, public ::testing::WithParamInterface<TDragCase> {};

void PrintTo(const TDragCase& c, std::ostream* out) { *out << c.what; }

// A card held still near the view's edge keeps the table scrolling under it,
// as item views do, and stays under the pointer, where it will drop.
TEST_P(DragNearEdge, TheTableScrollsUnderTheHeldCard) {
  const TDragCase c = GetParam();
  startProgram();
  fnWriteCfgField(m_DealAnimation, "N");
  ASSERT_TRUE(fnSelectGame(c.game, MainGame.GameNameOfCode(c.game), fnTrimStr(fnReadCfgField(m_PlayerName)), false,
                           kDrawNewNumber));
  settle(window(), 520, 420);
  QWidget* port = window().tableView()->viewport();
  QScrollBar* bar = c.sideways ? window().tableView()->horizontalScrollBar() : window().boardScrollBar();
  ASSERT_TRUE(bar->isVisible());
  ASSERT_EQ(bar->value(), 0);
  const std::optional<QPoint> pressed = liftCardInView(window());
  ASSERT_TRUE(pressed.has_value());
  const QPoint pressedInView = table().mapTo(port, *pressed);
  const QPoint nearEdge = c.sideways ? QPoint(port->width() - fnBoardScrollBarWidth() - 8, pressedInView.y())
                                     : QPoint(pressedInView.x(), port->height() - 2);
  QTest::mouseMove(&table(), table().mapFrom(port, nearEdge));
  // More than one step with no further move of the mouse.
  const int far = std::min(bar->maximum(), 2 * bar->pageStep() + 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() >= far; }, 3000)) << bar->value() << " of " << bar->maximum();
  const QPoint pointer = table().mapFrom(port, nearEdge);
  EXPECT_EQ(DragRect.left, pointer.x() - GrabOffsetX);
  EXPECT_EQ(DragRect.top, pointer.y() - GrabOffsetY);
  QTest::mouseRelease(&table(), Qt::LeftButton, {}, pointer);
  EXPECT_EQ(MainGame.m_HeldCard, 0);
  const int after = bar->value();
  QTest::qWait(200);
  EXPECT_EQ(bar->value(), after) << "no card held, nothing scrolls";
}

INSTANTIATE_TEST_SUITE_P(Games, DragNearEdge,
                         ::testing::Values(TDragCase{93, "Montana, a grid wider than the window", true},
                                           TDragCase{157, "The Wall, taller than the window", false}),
                         [](const auto& info) { return std::to_string(info.param.game); });

}  // namespace
