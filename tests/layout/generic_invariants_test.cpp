// Every generic layout number of every group, each in a table a game could
// use, over the catalogue's tableau counts, every card size and three
// windows: tableau piles never overlap each other, every pile in use is
// shown, and where the window is large enough no two piles overlap and all
// lie inside the window.
#include "layout_fixture.h"
#include "support/param_names.h"

namespace {

struct TScene {
  const char* name;
  TParamValues params;      // everything but the tableau count
  int stockSlotsShown = 0;  // bit i: stock slot i must be shown
  bool tableauShown = true;
  bool foundationsShown = true;
  int extraColumns = 2;  // card columns the table needs besides the tableau row
  int cardRows = 4;      // card rows the table needs
};

void PrintTo(const TScene& scene, std::ostream* out) { *out << scene.name; }

constexpr int kSlot0 = 1;
constexpr int kSlot1 = 2;
constexpr int kSlot2 = 4;

TParamValues fnGroup(int numberParam, int rowParam, int number, int row) {
  return {{numberParam, number}, {rowParam, row}};
}
TParamValues fnTableau(int number, int row) { return fnGroup(rpTableauLayout, rpTableauLayoutRow, number, row); }
TParamValues fnStock(int number, int row, int slots) {
  TParamValues values = fnGroup(rpStockLayout, rpStockLayoutRow, number, row);
  values.push_back({rpStockSlotCount, slots});
  return values;
}
TParamValues fnFoundations(int number, int row, int count = 4) {
  TParamValues values = fnGroup(rpFoundationLayout, rpFoundationLayoutRow, number, row);
  values.push_back({rpFoundationCount, count});
  return values;
}
TParamValues fnReserves(int number, int row, int count) {
  TParamValues values = fnGroup(rpReserveLayout, rpReserveLayoutRow, number, row);
  values.push_back({rpReserveCount, count});
  return values;
}
TParamValues fnWasteSlot(int number, int row) {
  TParamValues values = fnGroup(rpDiscardLayout, rpDiscardLayoutRow, number, row);
  values.push_back({rpDiscardSlotCount, 1});
  return values;
}
TParamValues fnAll(std::initializer_list<TParamValues> parts) {
  TParamValues values{{rpTableauFanType, 1}};
  for (const auto& part : parts) values.insert(values.end(), part.begin(), part.end());
  return values;
}
const TParamValues kStockAndWastePressable{{rpStockPressable, 1}, {rpWastePressable, 1}};

const std::vector<TScene> kScenes = {
    {"001 row, stock 004 and foundations 007 above it",
     fnAll({fnTableau(1, 2), fnStock(4, 1, 2), kStockAndWastePressable, fnFoundations(7, 1)}), kSlot0 | kSlot1},
    {"014 row with stock 004",
     fnAll({fnTableau(14, 2), fnStock(4, 1, 2), kStockAndWastePressable, fnFoundations(7, 1)}), kSlot0 | kSlot1},
    {"015 row, foundations 009 leftward from the last pile", fnAll({fnTableau(15, 2), fnFoundations(9, 1)})},
    {"002 row, reserves 005 and foundations 008 on one row",
     fnAll({fnTableau(2, 2), fnReserves(5, 1, 4), fnFoundations(8, 1)})},
    {"002 row moved right of the reserves 005 it meets", fnAll({fnTableau(2, 1), fnReserves(5, 1, 4)}), 0, true, false,
     5},
    {"003 row beside stock 003, foundations 001 spread",
     fnAll({fnTableau(3, 2), fnStock(3, 1, 2), kStockAndWastePressable, fnFoundations(1, 3)}), kSlot0 | kSlot1},
    {"003 row, stock 016, foundations 017 after it, slot 2 016 below",
     fnAll({fnTableau(3, 2), fnStock(16, 1, 1), {{rpStockPressable, 1}}, fnFoundations(17, 1), fnWasteSlot(16, 3)}),
     kSlot0 | kSlot2},
    {"012 row, stock 019, foundations 002, reserve 012",
     fnAll({fnTableau(12, 2), fnStock(19, 1, 2), {{rpWastePressable, 1}}, fnFoundations(2, 3), fnReserves(12, 2, 1)}),
     kSlot1},
    {"011 row, stock 011, foundations 013, reserve 011, slot 2 008",
     fnAll({fnTableau(11, 2), fnStock(11, 1, 2), fnFoundations(13, 1), fnReserves(11, 3, 1), fnWasteSlot(8, 3)}),
     kSlot0 | kSlot1 | kSlot2, true, true, 3},
    {"021 row, stock 021, foundations 022, reserve 023, slot 2 006",
     fnAll({fnTableau(21, 2), fnStock(21, 1, 2), fnFoundations(22, 1), fnReserves(23, 3, 1), fnWasteSlot(6, 3)}),
     kSlot0 | kSlot1 | kSlot2, true, true, 3},
    {"013 row, stock 013, foundations 007, slot 2 007",
     fnAll({fnTableau(13, 2), fnStock(13, 1, 2), fnFoundations(7, 1), fnWasteSlot(7, 3)}), kSlot0 | kSlot1 | kSlot2},
    {"010 grid of two rows, stock 005 at the bottom",
     fnAll({fnTableau(10, 2), {{rpTableauGridRows, 2}}, fnStock(5, 5, 2), fnFoundations(0, 1, 0)}), kSlot0 | kSlot1,
     true, true, 2, 5},
    {"018 grid of two rows, foundations 008 at the bottom",
     fnAll({fnTableau(18, 1), {{rpTableauGridRows, 2}}, fnFoundations(8, 5)}), 0, true, true, 2, 5},
    {"020 row centred under foundations 002", fnAll({fnTableau(20, 2), fnFoundations(2, 1)})},
    {"no generic tableau layout", fnAll({fnTableau(30, 2), fnFoundations(2, 1)}), 0, false},
    {"001 row, stock 023", fnAll({fnTableau(1, 2), fnStock(23, 1, 2), kStockAndWastePressable, fnFoundations(7, 1)}),
     kSlot0 | kSlot1},
    {"001 row, foundations 002, reserves 006 from the first pile",
     fnAll({fnTableau(1, 2), fnFoundations(2, 1), fnReserves(6, 3, 4)})},
    {"001 row, reserves 004 over the first piles, foundations 009 below",
     fnAll({fnTableau(1, 2), fnReserves(4, 1, 4), fnFoundations(9, 3)})},
    {"001 row, reserves 007 over the last piles, foundations 022",
     fnAll({fnTableau(1, 2), fnReserves(7, 3, 4), fnFoundations(22, 1)})},
};

const int kTableauCounts[] = {7, 8, 10, 12, 13};
const char kCardSizes[] = {'N', 'M', 'B', 'S', 'X'};
const std::pair<int, int> kWindows[] = {{800, 600}, {1024, 768}, {1920, 1080}};

class GenericLayoutInvariants : public LayoutTest, public ::testing::WithParamInterface<TScene> {};

TEST_P(GenericLayoutInvariants, HoldForEveryCountSizeAndWindow) {
  const TScene& scene = GetParam();
  for (int piles : kTableauCounts)
    for (char size : kCardSizes)
      for (const auto& [width, height] : kWindows) {
        SCOPED_TRACE(std::to_string(piles) + " piles, size " + size + ", " + std::to_string(width) + "x" +
                     std::to_string(height));
        RuleParams.fill(0);
        setParams(scene.params);
        setParams({{rpTableauCount, piles}});
        ASSERT_TRUE(fnSetCardMetrics(size));
        useScreen(width, height);
        if (!placeInWindow(width, height)) continue;
        const auto shown = fnShownPiles();

        const char* slotNames[] = {kStockName, kWasteName, kDiscardName};
        for (int slot = 0; slot < 3; ++slot) {
          if (scene.stockSlotsShown & (1 << slot)) {
            EXPECT_TRUE(fnIsShown(shown, slotNames[slot])) << slot;
          }
        }
        for (int j = 1; j <= piles; ++j) EXPECT_EQ(fnIsShown(shown, fnTableauPileName(j)), scene.tableauShown) << j;
        for (int j = 1; j <= RuleParams[rpFoundationCount]; ++j)
          EXPECT_EQ(fnIsShown(shown, fnFoundationPileName(j)), scene.foundationsShown) << j;
        for (int j = 1; j <= RuleParams[rpReserveCount]; ++j) EXPECT_TRUE(fnIsShown(shown, fnReservePileName(j))) << j;

        const auto tableauOverlaps =
            fnOverlaps(shown, [](const TShownPile& pile) { return pile.name.rfind(kTableauPrefix, 0) == 0; });
        EXPECT_TRUE(tableauOverlaps.empty()) << fnJoined(tableauOverlaps);

        const int areaWidth = width - 2;
        const bool largeEnough = (piles + scene.extraColumns) * (CardWidth + 20) + 60 <= areaWidth &&
                                 scene.cardRows * (CardHeight + 10) + 40 <= height;
        if (!largeEnough) continue;
        EXPECT_TRUE(fnOverlaps(shown).empty()) << fnJoined(fnOverlaps(shown));
        EXPECT_TRUE(fnOutside(shown, width, height).empty()) << fnJoined(fnOutside(shown, width, height));
      }
}

INSTANTIATE_TEST_SUITE_P(Scenes, GenericLayoutInvariants, ::testing::ValuesIn(kScenes), TNameByName());

}  // namespace
