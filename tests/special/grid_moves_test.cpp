// Which card fits which gap, the chain game's runs, chess-piece moves at the
// ends of the rows, and the ten-count of the gathered cards.
#include <ostream>
#include <string>

#include "special/chess_moves.h"
#include "special/gap_rules.h"
#include "special/ten_count.h"

#include "engine/legality_fixture.h"

namespace {

// A gap fit: the grid, the card and the gap, and the answer.
struct TGapCase {
  const char* name;
  TGapFit fit;
  // Rows of places, where 0 is a gap and any other number is a card code.
  TGapGrid grid;
  int card;
  // Row and place both count from 0, so {1, 1} is the second place of the second row.
  TGridPlace gap;
  bool fits;
};

// The case names hold spaces and apostrophes, which GoogleTest does not accept in test names. The
// tests are therefore named by index, and this prints the readable name.
void PrintTo(const TGapCase& c, std::ostream* out) { *out << c.name; }

class GapFitTest : public ::testing::TestWithParam<TGapCase> {};

TEST_P(GapFitTest, FitsByTheGamesRule) {
  const TGapCase& c = GetParam();
  EXPECT_EQ(fnGapFits(c.fit, c.grid, c.card, c.gap), c.fits);
}

// Has one gap at a row's start, {0, 0}, and one between two cards, {1, 1}. The Three of hearts
// left of the second gap makes the Four of hearts its fit under the left-neighbour rule.
const TGapGrid kRows{{0, C(7), C(9)}, {H(3), 0, D(5)}};

// The cases set the rules against each other on nearly the same grids. With {0, 0, C(7)} the Six
// of clubs fits place 1 through its right neighbour, but with {0, C(7)} it is refused at place 0,
// because a row's start is closed to that rule. The closed chain has no such start: place {0, 0}
// looks back to the last place of the last row, so a Queen there lets in an Ace of any suit and
// the Five of spades lets in the Six.
INSTANTIATE_TEST_SUITE_P(
    Rows, GapFitTest,
    ::testing::Values(
        TGapCase{"a Two at a row's start", TGapFit::twoFirstThenLeft, kRows, S(2), {0, 0}, true},
        TGapCase{"no other card at a row's start", TGapFit::twoFirstThenLeft, kRows, S(3), {0, 0}, false},
        TGapCase{"one above the left card in suit", TGapFit::twoFirstThenLeft, kRows, H(4), {1, 1}, true},
        TGapCase{"one above in another suit", TGapFit::twoFirstThenLeft, kRows, D(4), {1, 1}, false},
        TGapCase{"a place that holds a card", TGapFit::anyGap, kRows, H(4), {1, 0}, false},
        TGapCase{"the right neighbour does not count in the first game",
                 TGapFit::twoFirstThenLeft,
                 {{H(1), 0, C(7)}},
                 C(6),
                 {0, 1},
                 false},
        TGapCase{"one below the right card beside an empty place",
                 TGapFit::leftOrRightNeighbour,
                 {{0, 0, C(7)}},
                 C(6),
                 {0, 1},
                 true},
        TGapCase{"the right card alone never fills a row's start",
                 TGapFit::leftOrRightNeighbour,
                 {{0, C(7)}},
                 C(6),
                 {0, 0},
                 false},
        TGapCase{"any card into any gap", TGapFit::anyGap, kRows, S(13), {0, 0}, true},
        TGapCase{"an Ace after a Queen of any suit", TGapFit::closedChain, {{H(12), 0, C(7)}}, S(1), {0, 1}, true},
        TGapCase{"the last place of the last row leads to the first of the first",
                 TGapFit::closedChain,
                 {{0, C(7)}, {D(3), H(12)}},
                 S(1),
                 {0, 0},
                 true},
        TGapCase{"and the first place looks back to the last",
                 TGapFit::closedChain,
                 {{0, C(7)}, {D(3), S(5)}},
                 S(6),
                 {0, 0},
                 true},
        TGapCase{"one below the card after the gap", TGapFit::closedChain, {{D(2), 0, S(9)}}, S(8), {0, 1}, true},
        TGapCase{"no neighbour of its suit", TGapFit::closedChain, {{D(2), 0, S(9)}}, H(8), {0, 1}, false}),
    [](const auto& info) { return std::to_string(info.index); });

// The search goes row by row from the top. The Two of clubs could start the second or the third
// row and gets {1, 0}; the first row's start is taken by the Five of hearts.
TEST(GapRules, ARightClickTakesTheFirstFittingGapOnly) {
  const TGapGrid grid{{H(5), 0, 0}, {0, H(6), 0}, {0, S(2), 0}};
  EXPECT_EQ(fnFirstFittingGap(TGapFit::twoFirstThenLeft, grid, H(6)), (TGridPlace{0, 1}));
  EXPECT_EQ(fnFirstFittingGap(TGapFit::twoFirstThenLeft, grid, C(2)), (TGridPlace{1, 0}));
  EXPECT_FALSE(fnFirstFittingGap(TGapFit::twoFirstThenLeft, grid, C(9)).found());
  EXPECT_FALSE(fnFirstFittingGap(TGapFit::anyGap, grid, C(9)).found()) << "gaps that take any card want a drop";
  // A default TGridPlace is the answer for no gap. The same layout accepts the card at {0, 1} when
  // fnGapFits is asked, so the two functions differ here on purpose.
  EXPECT_EQ(fnFirstFittingGap(TGapFit::leftOrRightNeighbour, {{0, 0, H(7)}}, H(6)), TGridPlace{})
      << "the right neighbour is for drops";
}

TEST(GapRules, ChainRunsScoreTenForTheTwoAndFiveForEachCardAfter) {
  // Every count starts from -32. The only Ace stands in the last place, so its run would go on at
  // the first place, where the Five of hearts is not its Two.
  EXPECT_EQ(fnCountChainRuns({{H(5), D(9), 0}, {C(4), S(2), H(1)}}), -32);
  // The Ace itself scores nothing: the Two adds 10 and the Three 5, giving -17, and the gap ends
  // the run before the Four.
  EXPECT_EQ(fnCountChainRuns({{S(1), S(2), S(3), 0, H(4)}}), -32 + 10 + 5);
  EXPECT_EQ(fnCountChainRuns({{S(1), S(2), 0, S(3)}}), -32 + 10) << "a gap breaks the run";
  EXPECT_EQ(fnCountChainRuns({{S(1), H(2)}}), -32) << "the Two must be of the Ace's suit";
  // The run of the last row goes on at the start of the first, up to its first Ace.
  EXPECT_EQ(fnCountChainRuns({{C(3), C(4), D(1)}, {0, C(1), C(2)}}), -32 + 10 + 5 + 5);
  // After the Queen the next Ace starts the next suit.
  EXPECT_EQ(fnCountChainRuns({{S(11), S(12), H(1), H(2)}}), -32 + 10);
}

// A chess move: the game's set of pieces, the card's place and the target.
struct TChessCase {
  const char* name;
  // Changes what some ranks may do: Jacks move as knights or as bishops, and blocked Queens have a
  // shorter reach and need a clear way.
  TChessSet set;
  // The rank picks the piece: in the cases a Seven is a knight, a King a king, a Four a rook and a
  // Queen a queen.
  int card;
  TGridPlace from;
  TGridPlace to;
  bool allowed;
};

void PrintTo(const TChessCase& c, std::ostream* out) { *out << c.name; }

class ChessMoveTest : public ::testing::TestWithParam<TChessCase> {};

// Four rows of thirteen places, every place a gap but the moving card's.
TEST_P(ChessMoveTest, MovesByThePieceOfTheRank) {
  const TChessCase& c = GetParam();
  TGapGrid grid(4, std::vector<int>(13, 0));
  // Only the starting place is used as an index here, so it must lie on the grid. The target goes
  // to the rule unchecked, which lets a case ask for row 4 of a grid whose rows are 0 to 3.
  grid[static_cast<size_t>(c.from.row)][static_cast<size_t>(c.from.place)] = c.card;
  EXPECT_EQ(fnCanMoveLikePiece(c.set, grid, c.from, c.to), c.allowed);
}

constexpr auto kFree = TChessSet::knightJacks;

// Rows do not join at their ends as they do in the closed chain. From {0, 12} to {1, 0} is one
// step in reading order, but the places differ by 12, so the King may not go there.
INSTANTIATE_TEST_SUITE_P(
    Pieces, ChessMoveTest,
    ::testing::Values(
        TChessCase{"knight two across, one down", kFree, H(7), {0, 0}, {1, 2}, true},
        TChessCase{"knight one across, two down", kFree, H(7), {0, 0}, {2, 1}, true},
        TChessCase{"knight never to its neighbour", kFree, H(7), {0, 0}, {0, 1}, false},
        TChessCase{"knight never one diagonal", kFree, H(7), {0, 0}, {1, 1}, false},
        TChessCase{"knight not off the row's start onto the row above's end", kFree, H(7), {1, 0}, {0, 11}, false},
        TChessCase{"king not from a row's end to the next row's start", kFree, S(13), {0, 12}, {1, 0}, false},
        TChessCase{"king one diagonal", kFree, S(13), {1, 12}, {2, 11}, true},
        TChessCase{"rook anywhere in its row", kFree, C(4), {0, 0}, {0, 12}, true},
        TChessCase{"rook three rows down", kFree, C(4), {0, 5}, {3, 5}, true},
        TChessCase{"rook never diagonally", kFree, C(4), {0, 5}, {1, 6}, false},
        TChessCase{"queen across the whole row", kFree, D(12), {2, 0}, {2, 12}, true},
        TChessCase{"queen three diagonal", kFree, D(12), {0, 0}, {3, 3}, true},
        TChessCase{"queen never like a knight", kFree, D(12), {0, 0}, {1, 2}, false},
        TChessCase{"Jack as a knight", kFree, D(11), {0, 0}, {1, 2}, true},
        TChessCase{"Jack as a bishop", TChessSet::bishopJacks, D(11), {0, 0}, {2, 2}, true},
        TChessCase{"bishop never straight", TChessSet::bishopJacks, D(11), {0, 0}, {0, 2}, false},
        TChessCase{"blocked queen no farther than three", TChessSet::blockedQueens, D(12), {0, 0}, {0, 4}, false},
        TChessCase{"blocked queen three over gaps", TChessSet::blockedQueens, D(12), {0, 0}, {0, 3}, true},
        TChessCase{"no move off the grid", kFree, C(4), {0, 0}, {4, 0}, false}),
    [](const auto& info) { return std::to_string(info.index); });

// The Jack at {0, 2} blocks the row to {0, 3} and the King at {2, 2} blocks the diagonal to {3,
// 3}. The step to {0, 1} crosses no place, so it stays allowed, and the Queen of the other set
// passes over the Jack.
TEST(ChessMoves, ABlockedQueenNeedsGapsOnTheWayOthersNot) {
  TGapGrid grid(4, std::vector<int>(7, 0));
  grid[0][0] = D(12);
  grid[0][2] = S(11);
  grid[2][2] = H(13);
  EXPECT_FALSE(fnCanMoveLikePiece(TChessSet::blockedQueens, grid, {0, 0}, {0, 3}));
  EXPECT_FALSE(fnCanMoveLikePiece(TChessSet::blockedQueens, grid, {0, 0}, {3, 3}));
  EXPECT_TRUE(fnCanMoveLikePiece(TChessSet::blockedQueens, grid, {0, 0}, {0, 1}));
  EXPECT_TRUE(fnCanMoveLikePiece(TChessSet::knightJacks, grid, {0, 0}, {0, 3}));
  EXPECT_FALSE(fnCanMoveLikePiece(TChessSet::knightJacks, grid, {0, 0}, {0, 7})) << "seven places to a row";
}

// Ten-count: the cards as pile strings of three-digit codes.
std::string codes(std::initializer_list<int> cards) {
  std::string text;
  // Pads each code to three digits, so 7 becomes 007. Codes must have at most three digits,
  // because the subtraction is unsigned and would wrap to a huge length.
  for (const int card : cards) text += std::string(3 - std::to_string(card).size(), '0') + std::to_string(card);
  return text;
}

// The second argument is the number of characters per card. With 4, "00710081" reads as cards 007
// and 008, each followed by its flag: 7 + 8 = 15, which scores 5. With four cards only the first
// three count: 7 + 8 + 6 = 21 scores 1, where adding the Three would have made it 4.
TEST(TenCount, ATransferScoresTheLastDigitOfTheCount) {
  EXPECT_EQ(fnTenCountPartialScore("", 3), 0);
  EXPECT_EQ(fnTenCountPartialScore(codes({H(7)}), 3), 7);
  EXPECT_EQ(fnTenCountPartialScore(codes({S(12)}), 3), 0) << "court cards count nothing";
  EXPECT_EQ(fnTenCountPartialScore(codes({H(7), C(8)}), 3), 5);
  EXPECT_EQ(fnTenCountPartialScore(codes({H(4), C(5)}), 3), 9);
  EXPECT_EQ(fnTenCountPartialScore(codes({H(13), D(12)}), 3), 0);
  EXPECT_EQ(fnTenCountPartialScore(codes({H(7), C(8), S(6)}), 3), 1) << "21 counts 1";
  EXPECT_EQ(fnTenCountPartialScore(codes({H(7), C(8), S(6), D(3)}), 3), 1) << "a fourth card never counts";
  EXPECT_EQ(fnTenCountPartialScore("00710081", 4), 5) << "snapshot lines carry a face flag per card";
  EXPECT_EQ(fnTenCountValue(10), 0);
}

}  // namespace
