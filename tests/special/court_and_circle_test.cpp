// The rank circle of thirteen piles' bottom cards.
#include "special/court_and_circle.h"

#include "engine/legality_fixture.h"

namespace {

class RankCircleTest : public LegalityTest {};

TEST_F(RankCircleTest, TheCircleMayStartAtAnyPileAndWrapsFromThirteenToOne) {
  fnSetTestParams({{rpSpecialGameCode, 92}, {rpTableauCount, 13}});
  // Bottom cards 5, 6, ..., K, A, 2, 3, 4: the circle starts at pile 10.
  fnSetTestBoard("T1=5 T2=19.30 T3=7 T4=21 T5=9 T6=10 T7=50 T8=12 T9=13 T10=1 T11=15 T12=29 T13=43");
  EXPECT_EQ(fnFindRankCircleStart(), 9);
  fnSetTestBoard("T1=5 T2=19 T3=7 T4=21 T5=9 T6=10 T7=50 T8=12 T9=13 T10=1 T11=15 T12=29 T13=44");
  EXPECT_EQ(fnFindRankCircleStart(), -1) << "a Five where the Four belongs breaks the circle";
  fnSetTestBoard("T1=5 T2=19 T3=7 T4=21 T5=9 T6=10 T7=50 T8=12 T9=13 T10=1 T11=15 T12=29");
  EXPECT_EQ(fnFindRankCircleStart(), -1) << "an empty pile breaks it too";
}

}  // namespace
