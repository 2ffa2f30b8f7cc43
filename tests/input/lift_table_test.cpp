// The shared table of lifts with the mouse on the real table: a press on
// the card, a drag onto the target pile and the release. The driver plays
// the same table (tests/play/lift_table_test.cpp).
#include <string>

#include "engine/board/board_queries.h"
#include "engine/board/pile_names.h"
#include "engine/game/autoplay_toggle.h"
#include "layout/pile_geometry.h"
#include "support/lay_board.h"
#include "support/lift_cases.h"
#include "table_fixture.h"

namespace {

std::string targetPile(const TLiftCase& c) {
  const std::string kind = c.kind;
  if (kind == "foundation") return fnFoundationPileName(c.index);
  if (kind == "reserve") return fnReservePileName(c.index);
  return fnTableauPileName(c.index);
}

// The card `count` cards down from the top of the pile.
int pressedCard(const TLiftCase& c) {
  const std::string pile = c.pile;
  const TPileString& cards = pile == kWasteName ? StockPiles[kWasteSlot] : *fnPilePlaceOfName(pile).pile;
  return fnPileCodeAt(cards, static_cast<size_t>(fnPilePositionCount(cards) - c.count) * kCodeWidth);
}

class MouseLiftTest : public TTableFixture, public ::testing::WithParamInterface<TLiftCase> {};

TEST_P(MouseLiftTest, AnswersAsTheDriverDoes) {
  const TLiftCase& c = GetParam();
  ASSERT_TRUE(start(MainGame.GameCodeOfName(c.game), "1"));
  fnLayBoard(c.board);
  table_->update();
  const int card = pressedCard(c);
  const std::string target = targetPile(c);
  const TPilePlace to = fnPilePlaceOfName(target);
  const QPoint from = fnCardGrip(card);
  press(from);
  const QPoint end = QPoint(fnCardLeftInPile(target, to.index, 0, false), fnCardTopInPile(target, to.index, 0, false)) +
                     QPoint(GrabOffsetX, GrabOffsetY);
  for (int step = 1; step <= 4; ++step) moveTo(from + (end - from) * step / 4);
  release(end);
  EXPECT_EQ(MainGame.m_HeldCard, 0);
  EXPECT_EQ(fnPileNameOfLocation(fnLocateCard(card)) == target, c.moves);
}

INSTANTIATE_TEST_SUITE_P(Cases, MouseLiftTest, ::testing::ValuesIn(kLiftCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
