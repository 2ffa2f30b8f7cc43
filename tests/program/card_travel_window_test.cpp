// Cards the program moves on its own are seen travelling, not jumping: the
// one-row tableau closing up behind cards that left it (Accordion, Suit
// Columns, Decade), and a card dropped on a pile of the swapping build rule
// changing places with the card it landed on.
#include <QPoint>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "core/waits.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/game/game_start.h"
#include "engine/play/pile_action.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/ports/table_view.h"
#include "engine/rules/rule_params.h"
#include "program_fixture.h"
#include "shell/main_window/current_game.h"

namespace {

constexpr int kFreeCell = 2;
constexpr int kAccordion = 82;
constexpr int kDecade = 83;
constexpr int kSuitColumns = 130;
constexpr int kSwappingRule = 180;

// Where the flying picture stood each time the window was painted during a
// flight, the program's own waits and painting going on as before.
class TFlightSteps : public TWaitHost {
 public:
  TFlightSteps() : program_(fnWaitHost()) { fnSetWaitHost(this); }
  ~TFlightSteps() override { fnSetWaitHost(program_); }
  TFlightSteps(const TFlightSteps&) = delete;
  TFlightSteps& operator=(const TFlightSteps&) = delete;
  void processEvents() override { program_->processEvents(); }
  void flushPaint() override {
    steps.emplace_back(DragRect.left, DragRect.top);
    program_->flushPaint();
  }
  std::vector<QPoint> steps;

 private:
  TWaitHost* program_;
};

QPoint pointOf(const TCardPlace& place) { return {place.x, place.y}; }

bool strictlyBetween(const QPoint& p, const QPoint& from, const QPoint& to) {
  if (p == from || p == to) return false;
  const bool insideX = p.x() >= std::min(from.x(), to.x()) && p.x() <= std::max(from.x(), to.x());
  const bool insideY = p.y() >= std::min(from.y(), to.y()) && p.y() <= std::max(from.y(), to.y());
  return insideX && insideY;
}

struct TTravel {
  int card;
  QPoint from;
  QPoint to;
};

// Each travel, in turn, starts where the card lay and passes a point on the
// way to its new place.
void expectTravels(const std::vector<QPoint>& steps, const std::vector<TTravel>& travels) {
  size_t at = 0;
  for (const TTravel& travel : travels) {
    SCOPED_TRACE("card " + std::to_string(travel.card));
    while (at < steps.size() && steps[at] != travel.from) ++at;
    ASSERT_LT(at, steps.size()) << "no flight starts at the card's old place";
    ++at;
    ASSERT_LT(at, steps.size()) << "the card jumped to its new place";
    EXPECT_TRUE(strictlyBetween(steps[at], travel.from, travel.to))
        << "the card went to (" << steps[at].x() << ", " << steps[at].y() << ") on its way from (" << travel.from.x()
        << ", " << travel.from.y() << ") to (" << travel.to.x() << ", " << travel.to.y() << ")";
  }
}

// The cards of the one-row tableau with their places on the table.
std::vector<std::pair<int, QPoint>> rowPlaces() {
  std::vector<std::pair<int, QPoint>> places;
  const std::vector<int> codes = fnPileCodes(TableauPiles[0]);
  for (size_t at = 0; at < codes.size(); ++at)
    if (codes[at] > 0) places.emplace_back(codes[at], pointOf(fnPileGeometry().slotPlace(0, static_cast<int>(at))));
  return places;
}

// Every card of the row whose place changed, from its old place to its new.
std::vector<TTravel> rowTravels(const std::vector<std::pair<int, QPoint>>& before) {
  std::vector<TTravel> travels;
  for (const auto& [card, now] : rowPlaces()) {
    const auto was = std::find_if(before.begin(), before.end(), [card](const auto& b) { return b.first == card; });
    if (was != before.end() && was->second != now) travels.push_back({card, was->second, now});
  }
  return travels;
}

class CardTravelWindow : public ProgramFixture {
 protected:
  void startGame(int code) {
    startProgram();
    fnWriteCfgField(m_ConfirmQuitGame, "N");
    fnWriteCfgField(m_CardsAnimate, "Y");
    fnWriteCfgField(m_SpeedMoveCard, "10");
    const TFlightsNotWaited flights;  // the deal's
    ASSERT_TRUE(fnSelectGame(code, fnRTrimStr(MainGame.GameNameOfCode(code)), fnTrimStr(fnReadCfgField(m_PlayerName)),
                             false, kDrawNewNumber));
  }

  // The row of pile 1 laid out anew from its cards and count more from the
  // stock, face up, in the order order() gives them; the table shows it.
  template <typename TOrder>
  void layRow(int count, TOrder order) {
    std::vector<int> cards;
    for (int card : fnPileCodes(TableauPiles[0]))
      if (card > 0) cards.push_back(card);
    for (int k = 0; k < count; ++k) {
      const int card = fnTopCardOf(StockPiles, kStockSlot);
      fnFindCardInPile(StockPiles, kStockSlot, card, fmDelete);
      cards.push_back(card);
    }
    order(cards);
    TableauPiles[0].clear();
    for (int card : cards) {
      fnSetCardFace(CardTable, card, "1");
      TableauPiles[0] += "000" + fnCardCodeText(card);
    }
    fnTableView().relayoutMainWindow();
    QTest::qWait(20);
  }

  void pressRowCard(int entry) {
    const TCardPlace place = fnPileGeometry().slotPlace(0, entry);
    QTest::mouseClick(&table(), Qt::LeftButton, {}, QPoint(place.x + CardWidth / 2, place.y + CardHeight / 2));
    QTest::qWait(20);
  }
};

TEST_F(CardTravelWindow, AccordionsCardGoesOntoItsMatchAndTheRowBehindMovesUp) {
  startGame(kAccordion);
  // Two cards of one suit at the third and fourth places, eight behind them
  // running on into the second line of the row.
  layRow(10, [](std::vector<int>& cards) {
    for (size_t a = 0; a < cards.size(); ++a)
      for (size_t b = a + 1; b < cards.size(); ++b)
        if (fnCardSuit(cards[a]) == fnCardSuit(cards[b])) {
          const int first = cards[a], second = cards[b];
          cards.erase(cards.begin() + static_cast<long>(b));
          cards.erase(cards.begin() + static_cast<long>(a));
          cards.insert(cards.begin() + 2, {first, second});
          return;
        }
  });
  ASSERT_EQ(rowPlaces().size(), 14u);
  const auto before = rowPlaces();
  const int left = before[2].first, right = before[3].first;
  pressRowCard(2 * 2 + 1);
  TFlightSteps flights;
  pressRowCard(2 * 3 + 1);
  ASSERT_EQ(rowPlaces().size(), 13u) << "the pair was not played";
  ASSERT_EQ(rowPlaces()[2].first, right);
  EXPECT_NE(fnFindCodeOffset(FoundationPiles[1], left), std::string::npos);
  std::vector<TTravel> travels{{right, before[3].second, before[2].second}};
  for (const TTravel& travel : rowTravels(before))
    if (travel.card != right) travels.push_back(travel);
  ASSERT_EQ(travels.size(), 11u);
  expectTravels(flights.steps, travels);
}

// Cards that leave the row by the executor's own moves.
struct TRowCase {
  const char* name;
  int game;
  int cardsFromStock;  // dealt onto the row first, to make it long
  void (*takeCards)();
};

void PrintTo(const TRowCase& row, std::ostream* out) { *out << row.name; }

void sendThirdToFoundation() {
  const int card = rowPlaces()[2].first;
  fnDoPileAction(static_cast<int16_t>(card), fnFoundationPileName(1));
}

void removeSecondAndThird() {
  const auto row = rowPlaces();
  FoundationPiles[0] = fnCardCodeText(row[1].first) + fnCardCodeText(row[2].first);
  fnDoPileAction(0, "Selezionate_Dest");
}

class RowClosing : public CardTravelWindow, public ::testing::WithParamInterface<TRowCase> {};

TEST_P(RowClosing, EveryCardBehindTheGapTravelsToItsNewPlace) {
  startGame(GetParam().game);
  if (GetParam().cardsFromStock > 0) layRow(GetParam().cardsFromStock, [](std::vector<int>&) {});
  const auto before = rowPlaces();
  ASSERT_GE(before.size(), 12u);
  TFlightSteps flights;
  GetParam().takeCards();
  const std::vector<TTravel> travels = rowTravels(before);
  ASSERT_GE(travels.size(), before.size() - 3) << "the row did not close";
  expectTravels(flights.steps, travels);
}

INSTANTIATE_TEST_SUITE_P(Games, RowClosing,
                         ::testing::Values(TRowCase{"SuitColumns", kSuitColumns, 0, sendThirdToFoundation},
                                           TRowCase{"Decade", kDecade, 10, removeSecondAndThird}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardTravelWindow, ACardDroppedOnASwappingPilePassesTheCardUnderItAndGoesBack) {
  startGame(kFreeCell);
  RuleParams[rpTableauBuildRule(0)] = kSwappingRule;
  const int under = fnTopCardOf(TableauPiles, 0);
  const int dropped = fnTopCardOf(TableauPiles, 1);
  const std::string pile = fnTableauPileName(1);
  const QPoint top = pointOf(fnPileGeometry().cardPlace(pile, 0, true));
  const QPoint below = pointOf(fnPileGeometry().cardPlace(pile, 0, false));
  const std::string dealt = TableauPiles[0];
  ASSERT_GT(dropped, 0);
  TFlightSteps flights;
  ASSERT_TRUE(fnDoPileAction(static_cast<int16_t>(dropped), pile));
  EXPECT_EQ(TableauPiles[0], dealt + fnCardCodeText(dropped)) << "the pile keeps its order";
  expectTravels(flights.steps,
                {{dropped, top, below}, {under, below, top}, {under, top, below}, {dropped, below, top}});
  // The Undo command follows the move once the window's events have run.
  QTest::qWait(20);
  ASSERT_TRUE(command("mnuUndo").isEnabled());
  command("mnuUndo").trigger();
  EXPECT_EQ(TableauPiles[0], dealt) << "one undo takes back the move";
}

}  // namespace
