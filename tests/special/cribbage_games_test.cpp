// The cribbage square's lines and the rounds of cribbage solitaire.
#include "special/cribbage_games.h"

#include "engine/legality_fixture.h"

namespace {

TEST(CribbageSquare, RowsAndColumnsScoreWithTheStarterAndTheJackCountsOnceInRowOne) {
  // Row 1: 5 5 5 J-spades; the other rows score nothing alone. Column 1
  // holds the first five and three low cards.
  const std::array<int, 16> cells{H(5),  D(5), C(5),  S(11),  //
                                  H(1),  D(3), C(7),  S(9),   //
                                  C(2),  H(4), D(8),  H(13),  //
                                  S(12), C(6), H(10), D(9)};
  const TCribbageSquareScore jackStarter = fnScoreCribbageSquareCards(cells, C(11));
  EXPECT_EQ(jackStarter.rows[0].nobs, 2) << "the starter Jack, no Jack of clubs in the row";
  for (size_t r = 1; r < 4; ++r) EXPECT_EQ(jackStarter.rows[r].nobs, 0) << "row " << r + 1;
  for (const TCribbageCounts& column : jackStarter.columns) EXPECT_EQ(column.nobs, 0);

  const TCribbageSquareScore fiveStarter = fnScoreCribbageSquareCards(cells, S(5));
  EXPECT_EQ(fiveStarter.rows[0].total(), 29);
  // Column 4: Jack, 9, King, 9 with a five: J+5 and K+5, a pair of nines.
  EXPECT_EQ(fiveStarter.columns[3].fifteens, 4);
  EXPECT_EQ(fiveStarter.columns[3].pairs, 2);
  EXPECT_EQ(fiveStarter.columns[3].nobs, 0) << "his nobs is never scored for a column";
  int lines = 0;
  for (const TCribbageCounts& row : fiveStarter.rows) lines += row.total();
  for (const TCribbageCounts& column : fiveStarter.columns) lines += column.total();
  EXPECT_EQ(fiveStarter.total(), lines) << "the grand total counts each line once";
}

TEST(CribbageSolitaire, RoundsLeftForAFullDeck) {
  std::vector<std::string> texts;
  for (int stock = 44; stock >= 0; stock -= 8) texts.push_back(fnCribRoundsLeftFor(stock));
  texts.push_back(fnCribRoundsLeftFor(3));
  EXPECT_EQ(texts, (std::vector<std::string>{"6", "5", "4", "3", "2", "1", "0"}));
}

}  // namespace
