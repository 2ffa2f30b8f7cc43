// The hand-written tableau layouts, each with the pile counts of a game that
// uses it, in three windows with the card size such a game gets there: every
// pile in use is shown (and no other stock slot), every shown card lies
// inside the table, and no two piles share a position.
#include <algorithm>
#include <utility>

#include "hand_layout_cases.h"
#include "layout/hand_layouts.h"
#include "layout_fixture.h"

namespace {

struct TWindow {
  int width, height;
};
constexpr TWindow kWindows[] = {{800, 600}, {1024, 768}, {1920, 1080}};

class HandLayouts : public LayoutTest {
 protected:
  void load(const THandLayoutCase& c) {
    RuleParams.fill(0);
    setParams({{rpTableauLayout, c.number},
               {rpTableauLayoutRow, 1},
               {rpTableauCount, c.tableau},
               {rpFoundationCount, c.foundations},
               {rpReserveCount, c.reserves},
               {rpStockSlotCount, c.stockSlots},
               {rpDiscardSlotCount, c.wasteSlots},
               {rpStockPressable, 1}});
    setParams(c.params);
  }

  // The letter a game of the case's card-size class gets in a window of
  // this width (the size is chosen by the screen the window fills).
  static char cardSize(const THandLayoutCase& c, int width) {
    if (width < 810) return c.sizeClass >= 3 ? 'N' : c.sizeClass == 2 ? 'M' : 'B';
    if (width < 1100) return c.sizeClass >= 3 ? 'M' : 'B';
    return 'B';
  }

  std::string faults(const THandLayoutCase& c, const TWindow& w) {
    load(c);
    useScreen(w.width, w.height);
    const TLayoutArea area = fnWholeWindowArea(w.width, w.height);
    screen_.client[0] = w.width;
    screen_.client[1] = w.height;
    screen_.client[2] = area.AreaBottom;
    fnSetCardMetrics(cardSize(c, w.width));
    MainGame.m_SpreadGap = 12;
    MainGame.m_HorzSpreadStep = 14;
    MainGame.m_HorzStepFaceUp = 14;
    MainGame.m_GridGapX = 10;
    MainGame.m_GridGapY = 10;
    if (!placeInWindow(w.width, w.height)) return "not placed";
    const std::vector<TShownPile> shown = fnShownPiles();
    std::string found;
    for (const TShownPile& pile : shown) {
      const bool stock = pile.name == kStockName || pile.name == kWasteName || pile.name == kDiscardName;
      if (stock) {
        const int slot = pile.name == kStockName ? 0 : pile.name == kWasteName ? 1 : 2;
        if (!(c.shownSlots & (1 << slot))) found += "shown but not in use: " + pile.name + "; ";
      }
      const bool runsOff = c.runsOffBelow > 0 && w.width < c.runsOffBelow;
      if (!runsOff && (pile.x < area.LeftOffset || pile.y < area.TopOffset || pile.x + CardWidth > area.AreaWidth ||
                       pile.y + CardHeight > area.AreaBottom))
        found += "outside: " + fnDescribe(pile) + "; ";
    }
    auto expectShown = [&](const std::string& name) {
      const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), name) != c.hidden.end();
      if (fnIsShown(shown, name) == hidden) found += (hidden ? "shown: " : "not shown: ") + name + "; ";
    };
    for (int k = 1; k <= c.tableau; ++k) expectShown(fnTableauPileName(k));
    for (int k = 1; k <= c.foundations; ++k) expectShown(fnFoundationPileName(k));
    for (int k = 1; k <= c.reserves; ++k) expectShown(fnReservePileName(k));
    const std::string slots[] = {kStockName, kWasteName, kDiscardName};
    for (int slot = 0; slot < 3; ++slot)
      if (c.shownSlots & (1 << slot)) expectShown(slots[slot]);
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j)
        if (shown[i].x == shown[j].x && shown[i].y == shown[j].y)
          found += "same place: " + fnDescribe(shown[i]) + " and " + shown[j].name + "; ";
    return found;
  }
};

TEST_F(HandLayouts, EveryNumberHasALayoutThatReads) {
  for (int number = 51; number <= 300; ++number) {
    if (!fnIsHandWrittenLayout(number)) continue;
    const TParsedLayout* layout = fnHandLayout(number);
    ASSERT_NE(layout, nullptr) << number;
    EXPECT_TRUE(layout->program) << number << ": " << layout->error;
  }
}

// The staircase layouts search for a place in steps; whatever the deal
// values of the first two piles, the search ends and the piles are placed.
TEST_F(HandLayouts, StaircaseSearchEndsWhateverTheDealValues) {
  const std::pair<int, int> deals[] = {{32767, -32768}, {-32768, 32767}, {0, 0}, {1, 30000}, {30000, 1}};
  for (int number : {54, 229})
    for (const auto& [first, second] : deals) {
      load({number, number == 54 ? 7 : 11, 0, 0, 2, 1, 0, 2, {{rpTableauDeals, first}, {rpTableauDeals + 1, second}}});
      for (const TWindow& w : kWindows) {
        useScreen(w.width, w.height);
        EXPECT_TRUE(placeInWindow(w.width, w.height)) << number << ": " << first << ", " << second;
      }
    }
}

TEST_F(HandLayouts, EveryCaseShowsItsPilesInsideTheTable) {
  for (const THandLayoutCase& c : fnHandLayoutCases())
    for (const TWindow& w : kWindows)
      EXPECT_EQ(faults(c, w), "") << "layout " << c.number << " in " << w.width << "x" << w.height;
}

}  // namespace

namespace {

// Positions worked out by hand from the arrangements, for a 1024 x 768
// window filling its screen and card size B (71 x 96).
TEST_F(HandLayouts, SpotChecksTo1024x768) {
  struct TSpot {
    int number, tableau, foundations, stockSlots;
    const char* pile;
    int x, y;
  };
  const std::vector<TSpot> spots = {
      {124, 9, 0, 0, "Fila1", 389, 224},    {124, 9, 0, 0, "Fila5", 475, 335},      {124, 9, 0, 0, "Fila9", 561, 446},
      {204, 25, 8, 2, "Fila1", 475, 135},   {204, 25, 8, 2, "Fila4", 550, 235},     {204, 25, 8, 2, "Fila17", 175, 535},
      {204, 25, 8, 2, "Fila25", 775, 535},  {204, 25, 8, 2, "Dest4", 365, 135},     {204, 25, 8, 2, "Dest5", 586, 135},
      {204, 25, 8, 2, "Mazzo", 155, 278},   {204, 25, 8, 2, "Mazzo_Vis", 155, 391}, {157, 12, 12, 2, "Fila1", 512, 115},
      {157, 12, 12, 2, "Fila12", 408, 115}, {157, 12, 12, 2, "Fila3", 852, 225},    {157, 12, 12, 2, "Fila6", 682, 555},
      {157, 12, 12, 2, "Fila9", 288, 445},
  };
  for (const TSpot& s : spots) {
    load({s.number, s.tableau, s.foundations, 0, s.stockSlots, 0, 0});
    useScreen(1024, 768);
    ASSERT_TRUE(placeInWindow(1024, 768));
    const std::vector<TShownPile> shown = fnShownPiles();
    auto it = std::find_if(shown.begin(), shown.end(), [&](const TShownPile& p) { return p.name == s.pile; });
    ASSERT_NE(it, shown.end()) << s.number << " " << s.pile;
    EXPECT_EQ(it->x, s.x) << s.number << " " << s.pile;
    EXPECT_EQ(it->y, s.y) << s.number << " " << s.pile;
  }
}

}  // namespace
