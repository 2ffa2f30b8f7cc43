// Where the faces lie: the card-set picture of each size as the readers cut
// it, and the editor's grid with its gaps.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <ostream>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "customize/card_set_image.h"
#include "customize/card_set_layout.h"
#include "customize/custom_pictures.h"
#include "engine/board/card_metrics.h"
#include "render/card_images.h"

namespace {

// Checks the arithmetic that places faces in the stored card-set picture and in the editor's grid.
// The stored picture has five columns and twelve rows, three rows to a suit; the grid has thirteen
// columns and four rows with gaps of 10. One test builds a picture, saves it and loads it through
// the table's reader, so writer and reader must agree on every cell. The others compare the layout
// functions with fixed numbers or with each other. Faces are indexed from 0, while hit tests and
// margins number the cards from 1.
struct TSizeRow {
  char letter;
  int width;  // picture size
  int height;
};
// GoogleTest finds this overload through the row's own namespace and names the row with it;
// without it a failure would print raw bytes.
void PrintTo(const TSizeRow& row, std::ostream* os) { *os << "size " << row.letter; }

class CardSetPictureTest : public ::testing::TestWithParam<TSizeRow> {};

// A colour of its own for each face, so a face cut from the wrong cell shows.
QRgb faceColour(int index) { return qRgb(40 + index * 4, 255 - index * 3, (index * 37) % 256); }

TEST_P(CardSetPictureTest, FacesGoToTheirCellsAndTheReaderCutsThemBack) {
  const TSizeRow row = GetParam();
  const TPixelSize size = fnCardSetPictureSize(row.letter);
  EXPECT_EQ(size.width, row.width);
  EXPECT_EQ(size.height, row.height);

  int cardWidth = 0, cardHeight = 0;
  ASSERT_TRUE(fnCardSizeOfLetter(row.letter, cardWidth, cardHeight));
  QImage faces[kFacesInSet];
  for (int i = 0; i < kFacesInSet; ++i) {
    faces[i] = QImage(cardWidth, cardHeight, QImage::Format_RGB32);
    // Red rises by 4 with each index, so no two faces share a colour; index 51 gives red 244 and
    // green 102, still within a byte.
    faces[i].fill(faceColour(i));
  }
  const QImage picture = fnBuildCardSetImage(faces, cardWidth, cardHeight);
  ASSERT_EQ(picture.size(), QSize(row.width, row.height));
  for (int suit = 0; suit < 4; ++suit) {
    // Columns 3 and 4 of each suit's third row hold no face.
    for (int column : {3, 4})
      EXPECT_EQ(picture.pixel(column * cardWidth + 1, (suit * 3 + 2) * cardHeight + 1), kEmptySetCellColour);
  }

  // Written as the editor stores it and read back as the table reads it.
  QTemporaryDir scratch;
  // Paths are made by plain joining, so the folder must end in a slash. It is set before the
  // register is opened and before the set's path is asked for.
  DataFolder = scratch.path().toStdString() + "/";
  fnInitCfgRegister();
  const std::string path = fnCustomCardSetPath("Round trip");
  std::string reason;
  ASSERT_TRUE(fnSavePictureFile(picture, path, reason)) << reason;
  std::string letter;
  // The name "Round trip" says nothing of the size, so the letter has to come from the file
  // itself.
  ASSERT_TRUE(fnCardSetSizeLetter(path, letter));
  EXPECT_EQ(letter, std::string(1, row.letter));
  // The load below is given no size, so the table's metrics are switched to this row's size first.
  fnSetCardMetrics(row.letter);
  fnLoadCustomCardSet(path, false);
  for (int i = 0; i < kFacesInSet; ++i) {
    const QImage& face = CardBitmaps[static_cast<size_t>(i)];
    ASSERT_EQ(face.size(), QSize(cardWidth, cardHeight)) << i;
    EXPECT_EQ(face.pixel(0, 0), faceColour(i)) << "face " << i;
    // With the first pixel above, the opposite corner shows a cut that is off by even one pixel,
    // as it would take in a neighbour's colour or the empty filling.
    EXPECT_EQ(face.pixel(cardWidth - 1, cardHeight - 1), faceColour(i)) << "face " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(AllSizes, CardSetPictureTest,
                         ::testing::Values(TSizeRow{'X', 510, 1656}, TSizeRow{'S', 425, 1380}, TSizeRow{'B', 355, 1152},
                                           TSizeRow{'M', 295, 960}, TSizeRow{'N', 245, 792}));

TEST(CardSetLayoutTest, OtherLettersHaveNoPicture) {
  // A width of 0 is the answer for a letter that has no card-set picture.
  for (char letter : {'L', 'Q', ' '}) EXPECT_EQ(fnCardSetPictureSize(letter).width, 0) << letter;
}

TEST(CardSetLayoutTest, EachSuitTakesRowsOfFiveFiveAndThree) {
  struct {
    int index, column, row;
  } const cells[] = {{0, 0, 0},  {4, 4, 0},  {5, 0, 1},  {9, 4, 1},  {10, 0, 2}, {12, 2, 2},
                     {13, 0, 3}, {25, 2, 5}, {26, 0, 6}, {39, 0, 9}, {51, 2, 11}};
  // The index splits into suit and rank by 13: 25 is suit 1, rank 12, which lies in the suit's
  // third row at column 12 - 10 = 2, hence row 1 * 3 + 2 = 5.
  for (const auto& cell : cells) {
    const TSetCell found = fnCardSetCell(cell.index);
    EXPECT_EQ(found.column, cell.column) << cell.index;
    EXPECT_EQ(found.row, cell.row) << cell.index;
    EXPECT_FALSE(fnIsEmptySetCell(found)) << cell.index;
  }
}

// One probe of the grid: card is the number expected, counted from 1, or -1 for a miss. left and
// top are the cell's corner and are not compared on a miss.
struct TPointRow {
  const char* what;
  int x, y;
  int card, left, top;
};
void PrintTo(const TPointRow& row, std::ostream* os) { *os << row.what; }

class CardAtPointTest : public ::testing::TestWithParam<TPointRow> {};

// Size B: cells 71 x 96, 10 apart, the first at (10, 10).
TEST_P(CardAtPointTest, FindsTheFaceOrNothing) {
  const TPointRow row = GetParam();
  const TGridHit hit = fnCardAtPoint(row.x, row.y, 71, 96);
  EXPECT_EQ(hit.card, row.card);
  if (row.card > 0) {
    EXPECT_EQ(hit.left, row.left);
    EXPECT_EQ(hit.top, row.top);
  }
}

// Columns start every 81 pixels and rows every 106, so the king of spades lies at 10 + 12 * 81 =
// 982 and 10 + 3 * 106 = 328. A cell's far edge counts as a hit: 10 + 71 = 81 still finds card 1,
// and 86 falls in the gap before 91.
INSTANTIATE_TEST_SUITE_P(Grid, CardAtPointTest,
                         ::testing::Values(TPointRow{"first cell corner", 10, 10, 1, 10, 10},
                                           TPointRow{"first cell far edge counts", 81, 106, 1, 10, 10},
                                           TPointRow{"margin before the grid", 5, 50, -1, 0, 0},
                                           TPointRow{"gap between columns", 86, 50, -1, 0, 0},
                                           TPointRow{"gap between rows", 40, 110, -1, 0, 0},
                                           TPointRow{"second card", 91, 10, 2, 91, 10},
                                           TPointRow{"diamonds row", 10, 116, 14, 10, 116},
                                           TPointRow{"king of spades", 1000, 400, 52, 982, 328},
                                           TPointRow{"right of the last column", 1060, 400, -1, 0, 0},
                                           TPointRow{"below the last row", 40, 430, -1, 0, 0}));

TEST(CardSetLayoutTest, GridCellOriginsMatchTheHitTest) {
  for (int index = 0; index < kFacesInSet; ++index) {
    const TGridPoint at = fnGridCellOrigin(index, 59, 80);
    // Probes 5 pixels inside the cell, at another card size than the table above, so both
    // functions must use the same gaps.
    const TGridHit hit = fnCardAtPoint(at.x + 5, at.y + 5, 59, 80);
    EXPECT_EQ(hit.card, index + 1);
    EXPECT_EQ(hit.left, at.x);
    EXPECT_EQ(hit.top, at.y);
  }
  const TPixelSize grid = fnGridPictureSize(71, 96);
  // One gap more than there are columns, because the grid has a margin on both outer sides; this
  // gives 1063 x 434.
  EXPECT_EQ(grid.width, 13 * 71 + 14 * 10);
  EXPECT_EQ(grid.height, 4 * 96 + 5 * 10);
}

TEST(CardSetLayoutTest, MarginsKeepTheCornerIndexesOfNumberAndCourtCards) {
  struct {
    char letter;
    int number, width, height;
  } const rows[] = {{'X', 1, 19, 12}, {'X', 11, 19, 17}, {'S', 10, 16, 10}, {'S', 13, 16, 14},
                    {'B', 2, 14, 8},  {'B', 15, 13, 7},  {'B', 24, 13, 12}, {'B', 50, 13, 12},
                    {'M', 40, 11, 7}, {'M', 52, 8, 7},   {'N', 27, 8, 4},   {'N', 38, 6, 4}};
  // Numbers run through the suits by thirteens: 24 is 24 - 13 = 11, a court card, and gets a
  // height of 12, where 15, the 2 of the same suit, gets 7. The suit counts too, as 2 and 15 are
  // both twos and differ by a pixel each way. At size M a court card narrows the width instead,
  // from 11 to 8.
  for (const auto& row : rows) {
    const TFaceMargins margins = fnCardMargins(row.letter, row.number);
    EXPECT_EQ(margins.width, row.width) << row.letter << row.number;
    EXPECT_EQ(margins.height, row.height) << row.letter << row.number;
  }
}

}  // namespace
