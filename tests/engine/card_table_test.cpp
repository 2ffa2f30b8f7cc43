/*
 * Checks the table of 212 card lines and the face flag at the end of each line, set for one card
 * by fnSetCardFace or for a whole pile by fnSetPileFaces.
 */
#include "engine/board/card_table.h"

#include "board_fixture.h"

TEST_F(BoardTest, CardTableLinesNameEveryCard) {
  struct Case {
    int code;
    const char* line;
  };
  // A line is the name padded to 15 characters, a suit digit, the three-digit code and the face
  // flag, 1 for up. Code 23 is the tenth card of the second suit: 2, 023, 1.
  const Case cases[] = {
      {1, "CUORI_A        10011"},   {15, "QUADR_02       20151"},  {23, "QUADR_10       20231"},
      {36, "FIORI_10       30361"},  {52, "PICCH_K        40521"},  {53, "CUORI_A        10531"},
      {208, "PICCH_K        42081"}, {209, "JOKER          42091"}, {212, "JOKER          42121"},
  };
  ASSERT_EQ(CardTable.size(), 212u);
  for (const auto& line : CardTable) EXPECT_EQ(line.size(), 20u);
  for (const auto& c : cases) EXPECT_EQ(CardTable[static_cast<size_t>(c.code - 1)], c.line) << c.code;
}

TEST_F(BoardTest, FaceFlagChangesOnlyTheLastCharacter) {
  fnSetCardFace(CardTable, 23, "0");
  EXPECT_EQ(CardTable[22], "QUADR_10       20230");
  EXPECT_TRUE(fnIsCardFaceDown(23));
  fnSetCardFace(CardTable, 23, "1");
  EXPECT_FALSE(fnIsCardFaceDown(23));
  fnInitBoard();
  EXPECT_FALSE(fnIsCardFaceDown(212));
}

TEST_F(BoardTest, CodesWithoutALineAreFaceDownAndNeverWritten) {
  const TCardTable before = CardTable;
  for (int code : {-5, 0, 213, 999}) {
    fnSetCardFace(CardTable, code, "0");
    EXPECT_TRUE(fnIsCardFaceDown(code)) << code;
  }
  EXPECT_EQ(CardTable, before);
}

TEST_F(BoardTest, PileFaceModes) {
  struct Case {
    int mode;
    const char* face;
    const char* expectedUp;
  };  // one flag per card 1..4
  // A positive mode gives the passed face to that many cards at the end of the pile, or to all if
  // it has fewer. Modes -1, -2 and -3 choose faces by position; 0 and -4 change nothing.
  const Case cases[] = {
      {2, "0", "1100"}, {4, "0", "0000"}, {9, "0", "0000"}, {-1, "", "1010"},
      {-2, "", "0101"}, {-3, "", "1000"}, {0, "0", "1111"}, {-4, "0", "1111"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    fnInitBoard();
    fnSetPileFaces(pile({1, 2, 3, 4}), c.mode, c.face);
    for (int code = 1; code <= 4; ++code) EXPECT_EQ(!fnIsCardFaceDown(code), c.expectedUp[code - 1] == '1') << code;
  }
}

TEST_F(BoardTest, PileFacesCountGapsAsPositionsButTouchNoCardForThem) {
  fnSetPileFaces(pile({5, 0, 6}), -1, "");
  EXPECT_FALSE(fnIsCardFaceDown(5));
  EXPECT_FALSE(fnIsCardFaceDown(6));  // third position: up
  // The gap takes the only position that mode -3 turns up, so card 7 goes face down.
  fnSetPileFaces(pile({0, 7}), -3, "");
  EXPECT_TRUE(fnIsCardFaceDown(7));
}
