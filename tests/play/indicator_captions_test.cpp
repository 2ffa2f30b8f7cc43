// Every game of the catalogue that writes a caption beside its piles, dealt
// and laid out for a window as the program does it: each caption stands over
// (or under) the pile it speaks of.
#include <functional>
#include <string>
#include <vector>

#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/ports/table_captions.h"
#include "layout/pile_geometry.h"
#include "play/driver_table.h"
#include "special/pile_directions.h"
#include "special/table_indicators.h"

namespace {

// Keeps every box drawn and passes it on to the table.
class TCaptionRecorder : public TTableCaptions {
 public:
  explicit TCaptionRecorder(TTableCaptions& inner) : inner_(inner) {}
  int lineHeight() override { return inner_.lineHeight(); }
  void drawCaption(const TCaptionBox& box) override {
    drawn.push_back(box);
    inner_.drawCaption(box);
  }
  void eraseCaption(int x, int y, int width) override { inner_.eraseCaption(x, y, width); }

  std::vector<TCaptionBox> drawn;

 private:
  TTableCaptions& inner_;
};

enum TPileKind { kTableau, kFoundation, kReserve, kWaste };

struct TPileRef {
  TPileKind kind;
  int index;  // from 0
};

int pileX(const TPileRef& pile) {
  switch (pile.kind) {
    case kTableau: return fnTableauPileX(pile.index);
    case kFoundation: return MainGame.GetFoundationX(pile.index);
    case kReserve: return MainGame.GetReserveX(pile.index);
    case kWaste: return MainGame.GetStockX(kWasteSlot);
  }
  return 0;
}

int pileY(const TPileRef& pile) {
  switch (pile.kind) {
    case kTableau: return fnTableauPileY(pile.index);
    case kFoundation: return MainGame.GetFoundationY(pile.index);
    case kReserve: return MainGame.GetReserveY(pile.index);
    case kWaste: return MainGame.GetStockY(kWasteSlot);
  }
  return 0;
}

struct TCaptionRow {
  const char* what;
  int game;
  std::function<void()> arrange;  // the board the caption is read from
  const char* text;
  TPileRef pile;
  TPileRef lastPile;  // a caption centred over several piles: the last of them
  bool below = false;
};
void PrintTo(const TCaptionRow& row, std::ostream* out) { *out << row.what; }

void setFoundation(int index, const std::string& codes) { FoundationPiles[static_cast<size_t>(index)] = codes; }

const TPileRef kNone{kTableau, -1};

const TCaptionRow kRows[] = {
    {"Calculation: the rank the first foundation takes next", 68, [] {}, "2", {kFoundation, 0}, kNone},
    {"Calculation: the fourth foundation builds by fours", 68, [] {}, "8", {kFoundation, 3}, kNone},
    {"Betsy Ross: the fifth foundation after its partner's Ace",
     86,
     [] {
       setFoundation(0, "001");
       setFoundation(4, "002");
     },
     "3",
     {kFoundation, 4},
     kNone},
    {"Turnstile: the cards of the group used, under the waste", 173, [] {}, "20/20", {kWaste, 0}, kNone, true},
    {"Rank Ladder: the rank still to come over the foundation",
     161,
     [] { setFoundation(0, "001"); },
     "A (3)",
     {kFoundation, 0},
     kNone},
    {"Clock: the number of the first pile", 85, [] {}, "1", {kTableau, 0}, kNone},
    {"Clock: the number of the last pile", 85, [] {}, "13", {kTableau, 12}, kNone},
    {"Hours: the Kings' pile is numbered 13", 89, [] {}, "13", {kReserve, 0}, kNone},
    {"Hours: the twelfth pile", 89, [] {}, "12", {kTableau, 11}, kNone},
    {"Full Circle: a pile of thirteen is completed",
     162,
     [] { TableauPiles[2] = "013012011010009008007006005004003002001"; },
     "Completed",
     {kTableau, 2},
     kNone},
    {"Full Circle: the cards of the last pile",
     162,
     [] { TableauPiles[3] = "013012"; },
     "2 cards",
     {kTableau, 3},
     kNone},
    {"Suit Parade: the suit over the third and fourth foundations",
     169,
     [] {},
     "Suit ",
     {kFoundation, 2},
     {kFoundation, 3}},
    {"Superior Canfield: the second foundation's first card",
     52,
     [] { setFoundation(1, "014"); },
     "K",
     {kFoundation, 1},
     kNone},
    {"Hidden Forty: the number of the first column", 172, [] {}, "1", {kTableau, 0}, kNone},
    {"Hidden Forty: the number of the tenth column", 172, [] {}, "10", {kTableau, 9}, kNone},
    {"Turnabout: the third pile turned over",
     165,
     [] {
       StockPiles[kStockSlot].clear();
       ASSERT_TRUE(fnReversePileOrder(0));
     },
     "Ascending",
     {kTableau, 2},
     kNone},
    {"Turnabout: the fifth pile turned over",
     165,
     [] {
       StockPiles[kStockSlot].clear();
       ASSERT_TRUE(fnReversePileOrder(2));
     },
     "Ascending",
     {kTableau, 4},
     kNone},
    {"Turnabout: the last pile turned over",
     165,
     [] {
       StockPiles[kStockSlot].clear();
       ASSERT_TRUE(fnReversePileOrder(7));
     },
     "Ascending",
     {kTableau, 9},
     kNone},
};

class IndicatorCaptionRows : public ::testing::TestWithParam<TCaptionRow> {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }
  void TearDown() override { fnSetTableCaptions(previous_); }
  TDriverSession driver_;
  TTableCaptions* previous_ = &fnTableCaptions();
};

TEST_P(IndicatorCaptionRows, StandsByItsPile) {
  const TCaptionRow& row = GetParam();
  const std::string dealt = driver_.run("game " + std::to_string(row.game) + "\ndeal 4242\nlayout 1024 768\n");
  ASSERT_EQ(dealt.find("error"), std::string::npos) << dealt;
  TCaptionRecorder recorder(fnTableCaptions());
  fnSetTableCaptions(&recorder);
  row.arrange();
  recorder.drawn.clear();
  fnDrawTableIndicators();

  std::vector<TCaptionBox> found;
  for (const TCaptionBox& box : recorder.drawn)
    if (box.text == row.text) found.push_back(box);
  ASSERT_FALSE(found.empty()) << "no caption \"" << row.text << "\"";
  const TPileRef last = row.lastPile.index < 0 ? row.pile : row.lastPile;
  const int left = pileX(row.pile), right = pileX(last) + CardWidth, top = pileY(row.pile);
  bool placed = false;
  for (const TCaptionBox& box : found) {
    const int centre = box.x + box.width / 2;
    const bool overColumn = centre >= left && centre <= right;
    const bool beside = row.below ? box.y >= top + CardHeight && box.y <= top + CardHeight + 30
                                  : box.y + fnTableCaptions().lineHeight() <= top && box.y >= top - 40;
    placed = placed || (overColumn && beside);
  }
  EXPECT_TRUE(placed) << "\"" << row.text << "\" at x " << found.front().x << ", y " << found.front().y
                      << "; the pile spans x " << left << " to " << right << " from y " << top;
}

INSTANTIATE_TEST_SUITE_P(Games, IndicatorCaptionRows, ::testing::ValuesIn(kRows));

}  // namespace
