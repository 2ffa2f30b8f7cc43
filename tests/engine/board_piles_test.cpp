#include "engine/board/board_piles.h"

#include <vector>

#include "board_fixture.h"
#include "engine/ports/table_view.h"
#include "engine/board/pile_names.h"

namespace {
struct Place {
  TPileGroup* group;
  int index;
};

class RecordingDisplay : public TTableView {
 public:
  void redrawTableauPile(int pileNumber) override { redrawn.push_back(pileNumber); }
  std::vector<int> redrawn;
};
}  // namespace

TEST_F(BoardTest, GroupsKeepTheirFullSizes) {
  EXPECT_EQ(StockPiles.size(), 3u);
  EXPECT_EQ(FoundationPiles.size(), 16u);
  EXPECT_EQ(TableauPiles.size(), 40u);
  EXPECT_EQ(ReservePiles.size(), 16u);
}

TEST_F(BoardTest, FindModesChangeTheFoundPosition) {
  struct Case {
    std::string before;
    int code;
    int mode;
    bool found;
    std::string after;
  };
  const Case cases[] = {
      {pile({12, 34, 56}), 12, fmSearchOnly, true, pile({12, 34, 56})},
      {pile({12, 34, 56}), 12, fmDelete, true, pile({34, 56})},
      {pile({12, 34, 56}), 12, fmLeaveGap, true, pile({0, 34, 56})},
      {pile({0, 12, 34}), 12, fmDeleteWithGapBelow, true, pile({34})},
      {pile({12, 0, 34}), 34, fmDeleteWithGapBelow, true, pile({12})},
      {pile({12, 0, 34}), 12, fmDeleteWithGapBelow, true, pile({34})},  // bottom card: the gap now first goes too
      {pile({12, 34}), 12, fmDeleteWithGapBelow, true, pile({34})},
      {pile({12, 34}), 34, fmFiveGaps, true, pile({12, 0, 0, 0, 0, 0})},
      {pile({12, 34}), 56, fmDelete, false, pile({12, 34})},
      {pile({112, 12}), 12, fmDelete, true, pile({112})},  // whole positions only, never a digit shift
      {"", 12, fmDelete, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before + " " + std::to_string(c.code) + " mode " + std::to_string(c.mode));
    TableauPiles[3] = c.before;
    EXPECT_EQ(fnFindCardInPile(TableauPiles, 3, c.code, c.mode), c.found);
    EXPECT_EQ(TableauPiles[3], c.after);
  }
}

TEST_F(BoardTest, IndexesOutsideAGroupAreIgnored) {
  for (int index : {-1, 16, 1000}) {
    fnAddCardToPile(FoundationPiles, index, 5, "0");
    EXPECT_FALSE(fnFindCardInPile(FoundationPiles, index, 5, fmDelete));
  }
  EXPECT_EQ(FoundationPiles, TPileGroup(16));
  EXPECT_FALSE(fnIsCardFaceDown(5));
}

TEST_F(BoardTest, AddCardSetsTheFaceUnlessEmptyOrAGap) {
  fnAddCardToPile(TableauPiles, 0, 7, "0");
  fnAddCardToPile(TableauPiles, 0, 0, "0");
  fnAddCardToPile(TableauPiles, 0, 8, "");
  EXPECT_EQ(TableauPiles[0], pile({7, 0, 8}));
  EXPECT_TRUE(fnIsCardFaceDown(7));
  EXPECT_FALSE(fnIsCardFaceDown(8));
}

TEST_F(BoardTest, NamedPilesAndRefusedNames) {
  struct Case {
    const char* name;
    TPileGroup* group;
    int index;
  };  // group nullptr: refused
  const Case cases[] = {
      {"Dest1", &FoundationPiles, 0},
      {"Dest01", &FoundationPiles, 0},
      {"Dest16", &FoundationPiles, 15},
      {"Fila12", &TableauPiles, 11},
      {"Fila40", &TableauPiles, 39},
      {"Fila07", &TableauPiles, 6},
      {"Appogg16", &ReservePiles, 15},
      {"Mazzo_Vis", &StockPiles, kWasteSlot},
      {"Dest17", nullptr, 0},
      {"Dest0", nullptr, 0},
      {"Fila41", nullptr, 0},
      {"Fila99", nullptr, 0},
      {"Fila", nullptr, 0},
      {"Filax", nullptr, 0},
      {"Fila-1", nullptr, 0},
      {"Appogg17", nullptr, 0},
      {"Mazzo", nullptr, 0},
      {"Mazzo_Waste", nullptr, 0},
      {"", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fnInitBoard();
    fnAddCardToNamedPile(c.name, 30, "0");
    EXPECT_TRUE(fnIsCardFaceDown(30));  // the face is set whether or not a pile took the card
    for (TPileGroup* group : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
      for (size_t i = 0; i < group->size(); ++i)
        EXPECT_EQ((*group)[i], group == c.group && i == static_cast<size_t>(c.index) ? pile({30}) : "");
  }
}

TEST_F(BoardTest, PileKindOfName) {
  struct Case {
    const char* name;
    TPileKind kind;
  };
  const Case cases[] = {
      {"Fila07", pkTableau},  {"Dest3", pkFoundation}, {"Appogg2", pkReserve},
      {"Mazzo_Vis", pkWaste}, {"Mazzo", pkStock},      {"Mazzo_Waste", pkStock},
      {"Waste", pkDiscard},   {"Stock", pkNone},       {"", pkNone},
  };
  for (const auto& c : cases) EXPECT_EQ(fnPileKindOfName(c.name), c.kind) << c.name;
}

TEST_F(BoardTest, TakeFindsEveryKindInItsPlace) {
  RuleParams[382] = 8;
  RuleParams[383] = 10;
  RuleParams[384] = 4;
  struct Case {
    Place place;
    TPileKind kind;
    TPileLocation location;
    TCardSource source;
  };
  const Case cases[] = {
      {{&StockPiles, kStockSlot}, pkStock, kLocStock, {-1, 0}},
      {{&StockPiles, kWasteSlot}, pkWaste, kLocWaste, {3, 0}},
      {{&StockPiles, kDiscardSlot}, pkDiscard, kLocDiscard, {-1, 0}},
      {{&FoundationPiles, 0}, pkFoundation, -1, {-1, 0}},
      {{&FoundationPiles, 8}, pkFoundation, -9, {-1, 0}},  // beyond the foundations in use: still found
      {{&TableauPiles, 0}, pkTableau, 1, {4, 0}},
      {{&TableauPiles, 9}, pkTableau, 10, {4, 9}},
      {{&TableauPiles, 10}, pkNotFound, kLocNowhere, {-1, 0}},  // beyond the tableau piles in use
      {{&ReservePiles, 3}, pkReserve, -24, {6, 3}},
      {{&ReservePiles, 4},
       pkReserve,
       kLocNowhere,
       {-1, 0}},  // taking searches all reserves, locating only those in use
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind) * 100 + c.place.index);
    fnInitBoard();
    (*c.place.group)[static_cast<size_t>(c.place.index)] = pile({5, 44, 6});
    EXPECT_EQ(fnLocateCard(44), c.location);
    const TCardSource source = fnCardSourcePile(44);
    EXPECT_EQ(source.kind, c.source.kind);
    EXPECT_EQ(source.index, c.source.index);
    EXPECT_EQ(fnTakeCardLeaveGap(44), c.kind);
    const std::string left = c.kind == pkNotFound ? pile({5, 44, 6}) : pile({5, 0, 6});
    EXPECT_EQ((*c.place.group)[static_cast<size_t>(c.place.index)], left);
  }
}

TEST_F(BoardTest, AddLocateTakeRoundTrip) {
  const char* names[] = {"Fila1", "Fila40", "Dest16", "Appogg1", "Mazzo_Vis"};
  const TPileLocation locations[] = {1, 40, -16, -21, kLocWaste};
  for (size_t i = 0; i < std::size(names); ++i) {
    SCOPED_TRACE(names[i]);
    fnAddCardToNamedPile(names[i], 100, "1");
    fnAddCardToNamedPile(names[i], 101, "1");
    EXPECT_EQ(fnLocateCard(101), locations[i]);
    EXPECT_TRUE(fnIsTopCardOfTableauOrReserve(101) == (locations[i] > 0 || locations[i] == -21));
    EXPECT_FALSE(fnIsTopCardOfTableauOrReserve(100));
    EXPECT_NE(fnTakeCard(101), pkNotFound);
    EXPECT_NE(fnTakeCard(100), pkNotFound);
    EXPECT_EQ(fnLocateCard(101), kLocNowhere);
    EXPECT_EQ(fnTakeCard(101), pkNotFound);
  }
  for (const TPileGroup* group : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
    for (const auto& item : *group) EXPECT_EQ(item, "");
}

TEST_F(BoardTest, PileCountsOutsideTheGroupsAreKeptWithin) {
  RuleParams[383] = 500;
  RuleParams[384] = -3;
  TableauPiles[39] = pile({9});
  ReservePiles[0] = pile({10});
  EXPECT_EQ(fnLocateCard(9), 40);
  EXPECT_EQ(fnLocateCard(10), kLocNowhere);
  EXPECT_TRUE(fnIsTopCardOfTableauOrReserve(9));
  EXPECT_FALSE(fnIsTopCardOfTableauOrReserve(10));
}

TEST_F(BoardTest, TakingFromATableauPileKeepsItsGapsTidy) {
  struct Case {
    std::string before;
    int code;
    std::string after;
  };
  const Case cases[] = {
      {pile({12, 34}), 12, pile({34})},
      {pile({12, 34}), 34, pile({12, 0, 0, 0, 0, 0})},
      {pile({12, 0, 0, 0, 34, 56}), 34, pile({12, 0, 0, 0, 0, 0, 56})},
      {pile({0, 0, 12, 34}), 34, pile({12, 0, 0, 0, 0, 0})},
      {pile({12, 0, 0}), 12, ""},
  };
  RecordingDisplay display;
  fnSetTableView(&display);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    TableauPiles[6] = c.before;
    EXPECT_EQ(fnTakeTableauCardKeepGaps(c.code), pkTableau);
    EXPECT_EQ(TableauPiles[6], c.after);
  }
  EXPECT_EQ(display.redrawn, std::vector<int>(std::size(cases), 7));

  display.redrawn.clear();
  FoundationPiles[0] = pile({12});
  EXPECT_EQ(fnTakeTableauCardKeepGaps(12), pkNone);
  EXPECT_EQ(FoundationPiles[0], pile({12}));
  EXPECT_TRUE(display.redrawn.empty());
  fnSetTableView(nullptr);
}

TEST_F(BoardTest, CopyAsideAndBack) {
  StockPiles[0] = pile({1, 2});
  FoundationPiles[15] = pile({3});
  TableauPiles[0] = pile({4, 0, 5});
  ReservePiles[2] = pile({6});
  const TPileGroup stock = StockPiles, foundations = FoundationPiles, tableau = TableauPiles, reserves = ReservePiles;
  fnBackupPileLists();
  fnTakeCard(4);
  fnAddCardToNamedPile("Dest1", 7, "1");
  StockPiles[0].clear();
  ReservePiles[2] += pile({8});
  fnRestorePileLists();
  EXPECT_EQ(StockPiles, stock);
  EXPECT_EQ(FoundationPiles, foundations);
  EXPECT_EQ(TableauPiles, tableau);
  EXPECT_EQ(ReservePiles, reserves);
  // The copy is independent: changing the board again leaves it as taken.
  fnTakeCard(5);
  fnRestorePileLists();
  EXPECT_EQ(TableauPiles, tableau);
}
