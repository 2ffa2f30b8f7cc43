// The hand-written tableau layouts, each with the pile counts of a game that
// uses it, in three windows with the card size such a game gets there: every
// pile in use is shown (and no other stock slot), every shown card lies
// inside the table, and no two piles share a position.
#include <algorithm>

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
    fnSetCardMetrics(cardSize(c, w.width));
    MainGame.m_SpreadGap = 12;
    MainGame.m_HorzSpreadStep = 14;
    MainGame.m_HorzStepFaceUp = 14;
    MainGame.m_GridGapX = 10;
    MainGame.m_GridGapY = 10;
    if (!placeInWindow(w.width, w.height)) return "not placed";
    const std::vector<TShownPile> shown = fnShownPiles();
    std::string found;
    const TLayoutArea area = fnWholeWindowArea(w.width, w.height);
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
  for (int number = 51; number <= 277; ++number) {
    if (!fnIsHandWrittenLayout(number)) continue;
    const TParsedLayout* layout = fnHandLayout(number);
    ASSERT_NE(layout, nullptr) << number;
    EXPECT_TRUE(layout->program) << number << ": " << layout->error;
  }
}

TEST_F(HandLayouts, EveryCaseShowsItsPilesInsideTheTable) {
  for (const THandLayoutCase& c : fnHandLayoutCases())
    for (const TWindow& w : kWindows)
      EXPECT_EQ(faults(c, w), "") << "layout " << c.number << " in " << w.width << "x" << w.height;
}

}  // namespace
