// Which rule of the press decides, for small boards of a dealt Klondike and
// each button; and what a release leaves behind.
#include <functional>

#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_string.h"
#include "engine/game/tableau_places.h"
#include "engine/board/undo_history.h"
#include "engine/legality_fixture.h"
#include "input/input_hooks.h"
#include "input/table_drag.h"
#include "layout/hit_test.h"
#include "layout/pile_geometry.h"
#include "render/pile_show.h"
#include "table_fixture.h"

namespace {

// Klondike, tableau pile 1 holding the cards given, the others empty; every
// card face up but those named face down.
void layBoard(const std::string& piles, std::initializer_list<int> faceDown = {}) {
  fnSetTestBoard(piles);
  for (int code = 1; code <= 52; ++code) fnSetCardFace(CardTable, code, "1");
  for (const int code : faceDown) fnSetCardFace(CardTable, code, "0");
  fnRememberShownPiles();
  fnTableView().repaintTable();
}

QPoint on(int card) { return fnCardGrip(card); }

QPoint bareTable() { return {1010, 750}; }
QPoint stock() { return {MainGame.GetStockX(kStockSlot) + 10, MainGame.GetStockY(kStockSlot) + 10}; }

std::function<void()> special(int code) {
  return [code] { RuleParams[rpSpecialGameCode] = static_cast<int16_t>(code); };
}

struct TPressCase {
  const char* name;
  const char* board;
  std::initializer_list<int> faceDown;
  std::function<void()> before;  // further state, may be empty
  std::function<QPoint()> where;
  TMouseButton button;
  bool ctrl;
  TPressRow row;
  int held;  // m_HeldCard after the press
};

void PrintTo(const TPressCase& c, std::ostream* out) { *out << c.name; }

class PressChainTest : public TTableFixture, public ::testing::WithParamInterface<TPressCase> {};

TEST_P(PressChainTest, TheFirstRuleThatHoldsDecides) {
  const TPressCase& c = GetParam();
  ASSERT_TRUE(start(0, "1"));
  layBoard(c.board, c.faceDown);
  if (c.before) c.before();
  const QPoint at = c.where();
  EXPECT_EQ(fnTableMouseDown(c.button, c.ctrl, at.x(), at.y()).row, c.row);
  EXPECT_EQ(MainGame.m_HeldCard, c.held);
  MainGame.m_HeldCard = 0;
}

const TPressCase kPresses[] = {
    {"NoGameLeftPress",
     "T1=5",
     {},
     [] { fnEndGame(); },
     [] { return on(5); },
     TMouseButton::left,
     false,
     TPressRow::noGame,
     0},
    {"NoGameCtrlRightMenu",
     "T1=5",
     {},
     [] { fnEndGame(); },
     bareTable,
     TMouseButton::right,
     true,
     TPressRow::popupMenu,
     0},
    {"CardAlreadyHeld",
     "T1=5",
     {},
     [] { MainGame.m_HeldCard = 5; },
     [] { return on(5); },
     TMouseButton::left,
     false,
     TPressRow::cardHeld,
     5},
    {"AfterAMovingDoubleClick",
     "T1=5",
     {},
     [] { fnSetStateFlag(sfSkipMouseDown, true); },
     [] { return on(5); },
     TMouseButton::left,
     false,
     TPressRow::afterDoubleClick,
     0},
    {"RightPressMovesByClick",
     "T1=5",
     {},
     {},
     [] { return on(5); },
     TMouseButton::right,
     false,
     TPressRow::rightClickMove,
     0},
    {"CtrlRightOnBareTableMenu", "T1=5", {}, {}, bareTable, TMouseButton::right, true, TPressRow::popupMenu, 0},
    {"ClickToMoveGame",
     "T1=5",
     {},
     [] { RuleParams[rpClickToMove] = 1; },
     [] { return on(5); },
     TMouseButton::left,
     false,
     TPressRow::clickToMove,
     0},
    {"PairingGameSelects",
     "T1=5",
     {},
     [] { RuleParams[rpSelectionBuffer] = 13; },
     [] { return on(5); },
     TMouseButton::left,
     false,
     TPressRow::selection,
     0},
    {"FaceUpTopCardLifts", "T1=5", {}, {}, [] { return on(5); }, TMouseButton::left, false, TPressRow::pickUp, 5},
    {"FaceDownTopCardTurnsUp", "T1=5", {5}, {}, [] { return on(5); }, TMouseButton::left, false, TPressRow::turnUp, 0},
    {"RunUnderTheTopLifts",
     "T1=13.51.11",
     {},
     {},
     [] { return on(51); },
     TMouseButton::left,
     false,
     TPressRow::pickUp,
     51},
    {"BrokenRunStaysPut",
     "T1=13.12.11",
     {},
     {},
     [] { return on(12); },
     TMouseButton::left,
     false,
     TPressRow::nothing,
     0},
    {"MiddleButtonBeeps", "T1=5", {}, {}, [] { return on(5); }, TMouseButton::middle, false, TPressRow::beep, 0},
    {"MiddleButtonSilentAfterAPeek",
     "T1=5",
     {},
     [] { PeekCardX = 1; },
     [] { return on(5); },
     TMouseButton::middle,
     false,
     TPressRow::silent,
     0},
    {"CtrlRightPeeksAtACoveredCard",
     "T1=13.51.11",
     {},
     [] { fnWriteCfgField(m_ShowPartialHiddenCard, "Y"); },
     [] { return on(51); },
     TMouseButton::right,
     true,
     TPressRow::peek,
     0},
    {"StockPressTurnsACard", "T1=5 S=1.2.3", {}, {}, stock, TMouseButton::left, false, TPressRow::stock, 0},
    {"WasteCardLifts", "T1=5 W=7", {}, {}, [] { return on(7); }, TMouseButton::left, false, TPressRow::pickUp, 7},
    {"PointAndClickCountsASecondPress",
     "T1=5 T2=6",
     {},
     [] {
       MainGame.m_bPointAndClick = 1;
       MainGame.m_SelectedCard = 6;
       MainGame.m_ClickCount = 1;
     },
     [] { return on(5); },
     TMouseButton::left,
     false,
     TPressRow::pointAndClickCount,
     0},
    {"PointAndClickSelectsWithoutHolding",
     "T1=5",
     {},
     [] { MainGame.m_bPointAndClick = 1; },
     [] { return on(5); },
     TMouseButton::left,
     false,
     TPressRow::pickUp,
     0},
    // Special games whose press is their own, by the traits of their code.
    {"MemoryGameOwnsTheTableauPress",
     "T1=5",
     {},
     special(36),
     [] { return on(5); },
     TMouseButton::left,
     false,
     TPressRow::specialGame,
     0},
    {"SelectingGameOwnsTheLeftPress",
     "T1=5",
     {},
     special(3),
     [] { return on(5); },
     TMouseButton::left,
     false,
     TPressRow::specialGame,
     0},
    {"SelectingGameRightPressMovesByClick",
     "T1=5",
     {},
     special(3),
     [] { return on(5); },
     TMouseButton::right,
     false,
     TPressRow::rightClickMove,
     0},
    {"GridGameOwnsTheRightPress",
     "T1=5",
     {},
     special(32),
     [] { return on(5); },
     TMouseButton::right,
     false,
     TPressRow::specialGame,
     0},
    {"SpacesTakesTheRightPressForItsGaps",
     "T1=5",
     {},
     special(109),
     [] { return on(5); },
     TMouseButton::right,
     false,
     TPressRow::specialGame,
     0},
    {"ClockLiftsAFaceUpTopCard",
     "T1=6.5",
     {},
     special(40),
     [] { return on(5); },
     TMouseButton::left,
     false,
     TPressRow::pickUp,
     5},
    {"ClockKeepsAFaceDownTopCard",
     "T1=5",
     {5},
     special(100),
     [] { return on(5); },
     TMouseButton::left,
     false,
     TPressRow::specialGame,
     0},
    // The discard pile's 9 leaves the 5 where it is: the press ends with a beep.
    {"DiscardGameTakesTheMiddleButtonAsTheLeft",
     "T1=5 D=9",
     {},
     special(15),
     [] { return on(5); },
     TMouseButton::middle,
     false,
     TPressRow::specialGame,
     0},
    {"PyramidSelectsTheWasteCard",
     "T1=5 W=7",
     {},
     special(4),
     [] { return on(7); },
     TMouseButton::left,
     false,
     TPressRow::specialGame,
     0},
    {"OwnCardPressOnTheWaste",
     "T1=5 W=7",
     {},
     special(61),
     [] { return on(7); },
     TMouseButton::left,
     false,
     TPressRow::specialGame,
     0},
    // A playable card flies to the discard pile at once: nothing stays held.
    {"DiscardGamePlaysAFittingCard",
     "T1=5 D=6",
     {},
     special(2),
     [] { return on(5); },
     TMouseButton::left,
     false,
     TPressRow::pickUp,
     0},
};
INSTANTIATE_TEST_SUITE_P(Rows, PressChainTest, ::testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TTableFixture, ALiftedRunIsTallerThanOneCardAndGrabbedUnderTheShadow) {
  ASSERT_TRUE(start(0, "1"));
  layBoard("T1=13.51.11");
  const QPoint at = on(51);
  fnTableMouseDown(TMouseButton::left, false, at.x(), at.y());
  EXPECT_GT(DragImageHeight, CardHeight);
  EXPECT_EQ(GrabOffsetX, 6 + ShadowSize - 2);
  EXPECT_EQ(GrabOffsetY, 6 + ShadowSize - 2);
  fnTableMouseUp(at.x(), at.y());
  EXPECT_EQ(MainGame.m_HeldCard, 0);
}

TEST_F(TTableFixture, ThePeekIsOnTheWindowOnlyAndTheReleaseCoversTheCardAgain) {
  ASSERT_TRUE(start(0, "1"));
  layBoard("T1=13.51.11");
  fnWriteCfgField(m_ShowPartialHiddenCard, "Y");
  const QPoint at = on(51);
  const QImage buffer = TableBuffer.copy();
  const QImage window = FormImage.copy();
  fnTableMouseDown(TMouseButton::right, true, at.x(), at.y());
  EXPECT_NE(FormImage, window);
  EXPECT_EQ(TableBuffer, buffer);
  fnTableMouseUp(at.x(), at.y());
  EXPECT_EQ(FormImage, window);
}

// A drop that the piles refuse, or that lands on the card's own pile, leaves
// the board, the move counter and the undo history as they were.
struct TIdleDrop {
  const char* name;
  bool ownPileTakesAnyCard;
  std::function<QPoint()> target;  // where the card's picture ends
};

void PrintTo(const TIdleDrop& c, std::ostream* out) { *out << c.name; }

class IdleDropTest : public TTableFixture, public ::testing::WithParamInterface<TIdleDrop> {};

TEST_P(IdleDropTest, NothingChanges) {
  ASSERT_TRUE(start(0, "1"));
  layBoard("T1=13.12 T2=5");
  if (GetParam().ownPileTakesAnyCard) RuleParams[rpTableauBuildRule(0)] = 12;
  const std::string board = fnBoardText();
  const int moves = StateInts[siMoveCount];
  const int steps = fnUndoStepCount();
  const QImage window = FormImage.copy();
  const QPoint from = on(12);
  press(from);
  const QPoint to = GetParam().target() + QPoint(GrabOffsetX, GrabOffsetY);
  for (int step = 1; step <= 4; ++step) moveTo(from + (to - from) * step / 4);
  release(to);
  EXPECT_EQ(fnBoardText(), board);
  EXPECT_EQ(StateInts[siMoveCount], moves);
  EXPECT_EQ(fnUndoStepCount(), steps);
  EXPECT_EQ(FormImage, window);
}

const TIdleDrop kIdleDrops[] = {
    {"RefusedByTheTarget", false, [] { return QPoint(TableauX[1], fnTableauPileY(1) + 3); }},
    {"OnBareTable", false, [] { return bareTable() - QPoint(CardWidth + 20, CardHeight + 20); }},
    {"OnItsOwnPile", true, [] { return QPoint(TableauX[0] + 2, fnTableauPileY(0) + 2); }},
};
INSTANTIATE_TEST_SUITE_P(Drops, IdleDropTest, ::testing::ValuesIn(kIdleDrops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TTableFixture, DraggingOffAPressedEmptyStockTurnsNothing) {
  ASSERT_TRUE(start(0, "1"));
  layBoard("T1=5 W=1.2.3");
  const std::string board = fnBoardText();
  press(stock());
  ASSERT_EQ(MainGame.m_bStockPressed, 1);
  moveTo(stock() + QPoint(CardWidth * 2, 0));
  release(stock() + QPoint(CardWidth * 2, 0));
  EXPECT_EQ(fnBoardText(), board);
  press(stock());
  release(stock());
  // The waste went back and its first card turned again.
  EXPECT_EQ(StockPiles[kWasteSlot], "001");
  EXPECT_EQ(fnPilePositionCount(StockPiles[kStockSlot]), 2);
}

TEST_F(TTableFixture, AMovingDoubleClickLeavesTheNextPressFree) {
  ASSERT_TRUE(start(0, "1"));
  layBoard("T1=1 T2=7");
  QTest::mouseDClick(table_.get(), Qt::LeftButton, {}, on(1));
  release(on(1));
  EXPECT_EQ(fnLocateCard(1), fnFoundationLocation(1));
  EXPECT_FALSE(fnGetStateFlag(sfSkipMouseDown));
  press(on(7));
  EXPECT_EQ(MainGame.m_HeldCard, 7);
  release(on(7));
}

}  // namespace
