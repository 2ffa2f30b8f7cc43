/*
 * Checks sorting from the bare rules up to a shown grid. The first tests call the functions for
 * order, style detection, captions and widths on plain lists. The grid tests run twice over the
 * same four games, once with texts set cell by cell and once with a row source, and expect the
 * same answers. They sort by header clicks or SortByColumn, then read the columns back through
 * CellText in the order now shown. The grid must be visible first, since a hidden one is left
 * unsorted.
 */
#include "core/platform/sort_grid.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QTest>
#include <memory>
#include <ostream>

namespace {

struct TOrderCase {
  const char* what;
  QStringList texts;
  TSortRule rule;
  QStringList sorted;
};

// GoogleTest finds this overload by argument type and prints the case's description in place of
// its raw bytes.
void PrintTo(const TOrderCase& row, std::ostream* out) { *out << row.what; }

class SortOrderTest : public ::testing::TestWithParam<TOrderCase> {};

constexpr TSortRule kAuto{};
// The fields are the style, regard to case and the direction, in that order.
constexpr TSortRule kAutoDown{TSortStyle::ssAutomatic, false, TSortDirection::sdDescending};
constexpr TSortRule kNormalCase{TSortStyle::ssNormal, true, TSortDirection::sdAscending};
constexpr TSortRule kNumeric{TSortStyle::ssNumeric, false, TSortDirection::sdAscending};
constexpr TSortRule kTime{TSortStyle::ssTime, false, TSortDirection::sdAscending};
constexpr TSortRule kNormal{TSortStyle::ssNormal, false, TSortDirection::sdAscending};

TEST_P(SortOrderTest, SortsTheTexts) {
  const TOrderCase& row = GetParam();
  QStringList sorted;
  // fnSortedOrder answers indexes into the texts, not the texts: for "10", "9", "100" descending
  // it gives 2, 0, 1.
  for (int index : fnSortedOrder(row.texts, row.rule)) sorted << row.texts[index];
  EXPECT_EQ(sorted, row.sorted);
}

// The last two rows pin down stability. Descending "a", "b", "A", "B" must give "b", "B", "a",
// "A"; turning an ascending result round would give "B", "b", "A", "a" and swap the equal keys.
INSTANTIATE_TEST_SUITE_P(
    Rules, SortOrderTest,
    ::testing::Values(
        TOrderCase{"numbers found by themselves", {"10", "9", "100", "2.5"}, kAuto, {"2.5", "9", "10", "100"}},
        TOrderCase{"numbers descending", {"10", "9", "100"}, kAutoDown, {"100", "10", "9"}},
        TOrderCase{"blanks among numbers go first", {"5", "", "-3"}, kNumeric, {"", "-3", "5"}},
        TOrderCase{"text without regard to case",
                   {"beta", "Alpha", "alpha2", "Gamma"},
                   kAuto,
                   {"Alpha", "alpha2", "beta", "Gamma"}},
        TOrderCase{"text with regard to case", {"b", "a", "B", "A"}, kNormalCase, {"A", "B", "a", "b"}},
        TOrderCase{"numbers read as text", {"10", "9", "100"}, kNormal, {"10", "100", "9"}},
        TOrderCase{"dates found by themselves",
                   {"2024-01-05", "2023-12-31", "", "2024-01-04"},
                   kAuto,
                   {"", "2023-12-31", "2024-01-04", "2024-01-05"}},
        TOrderCase{"times of day", {"9:05", "10:00", "0:30"}, kTime, {"0:30", "9:05", "10:00"}},
        TOrderCase{"equal keys keep their order", {"b", "a", "B", "a"}, kAuto, {"a", "a", "b", "B"}},
        TOrderCase{"equal keys keep their order descending", {"a", "b", "A", "B"}, kAutoDown, {"b", "B", "a", "A"}}));

TEST(SortRules, DetectsTheStyleOfAColumn) {
  // Blank cells have no say in the style, and a column of nothing but blanks counts as numeric. A
  // single word among numbers makes the whole column text.
  EXPECT_EQ(fnDetectSortStyle({"", "  "}), TSortStyle::ssNumeric);
  EXPECT_EQ(fnDetectSortStyle({"12", "", "3.5 "}), TSortStyle::ssNumeric);
  EXPECT_EQ(fnDetectSortStyle({"2024-01-05", " "}), TSortStyle::ssDateTime);
  EXPECT_EQ(fnDetectSortStyle({"12", "Klondike"}), TSortStyle::ssNormal);
}

TEST(SortRules, TieBreakersFollowTheClickedColumn) {
  EXPECT_EQ(fnSortColumns(1, ""), std::vector<int>({1}));
  // The clicked column leads. From the list, spaces are dropped, the second 1 is left out as
  // already present, and "x" is passed over as no number.
  EXPECT_EQ(fnSortColumns(1, "2, 1,0,x"), std::vector<int>({1, 2, 0}));
}

TEST(SortRules, WideCaptionsEndInTwoDots) {
  // Every character measures 10, so a width of 60 holds six of them and the results don't hang on
  // a real font.
  const auto tenEach = [](const QString& text) { return 10 * static_cast<int>(text.size()); };
  EXPECT_EQ(fnFitHeaderCaption("Score", 50, tenEach), "Score");
  // Four letters and two dots fill the 60 exactly; a fifth letter would need 70.
  EXPECT_EQ(fnFitHeaderCaption("Game number", 60, tenEach), "Game..");
  // Even where nothing fits, the first letter stays in front of the dots.
  EXPECT_EQ(fnFitHeaderCaption("Game number", 5, tenEach), "G..");
}

TEST(SortRules, ColumnsShareTheRoomLeftInProportion) {
  // One third and two thirds of 301 are 100.3 and 200.7, cut to 100 and 200.
  EXPECT_EQ(fnWidenedColumns({50, 100}, 301), std::vector<int>({100, 200}));
  EXPECT_EQ(fnWidenedColumns({30, 30, 30}, 100), std::vector<int>({33, 33, 33})) << "shares are cut, never rounded up";
  EXPECT_EQ(fnWidenedColumns({100, 100}, 101), std::vector<int>({100, 100})) << "too wide: the columns stay";
  // Widths that add up to zero give no proportion to share by, so they come back unchanged.
  EXPECT_EQ(fnWidenedColumns({0, 0}, 300), std::vector<int>({0, 0}));
}

TEST(SortGridWidth, TheColumnsFillTheGridWhenItIsFirstShown) {
  TSortGrid grid(2, 3);
  grid.setHorizontalHeaderLabels({"Game", "Won", "Player"});
  QFont font = grid.font();
  font.setPixelSize(20);
  grid.setFont(font);
  // The widths 40, 80 and 120 are set before the grid is shown, because the first showing is what
  // widens them.
  for (int c : {0, 1, 2}) grid.setColumnWidth(c, 40 * (c + 1));
  grid.resize(500, 200);
  grid.show();
  // The viewport has its real width only once the window is laid out and on screen, so the room is
  // measured after this.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  const int room = grid.viewport()->width() - 1;
  const int sum = grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2);
  EXPECT_LE(sum, room);
  // Each of the three columns may lose a fraction of a pixel to the cutting, hence the slack of 3.
  EXPECT_GE(sum, room - 3);
  EXPECT_GT(grid.columnWidth(0), 40);
  EXPECT_GT(grid.columnWidth(1), grid.columnWidth(0)) << "the wider column takes the larger share";
  EXPECT_GT(grid.columnWidth(2), grid.columnWidth(1));
  // Qt may keep rows a little higher than asked, never lower.
  EXPECT_GE(grid.verticalHeader()->defaultSectionSize(), QFontMetrics(grid.font()).height() + 3);
}

// The rows of a grid that makes its texts when asked, as the log window's.
class TListedRows : public TGridRows {
 public:
  // Nothing changes rows_ after construction, so tests that call SetCellText or setRowCount on
  // given rows rely on the grid to keep the change.
  explicit TListedRows(std::vector<QStringList> rows) : rows_(std::move(rows)) {}
  int RowCount() const override { return static_cast<int>(rows_.size()); }
  QString CellText(int row, int column) const override { return rows_[static_cast<std::size_t>(row)][column]; }

 private:
  std::vector<QStringList> rows_;
};

// The window the grid sits in, with a menu of its own as the statistics windows have.
class TMenuWindow : public QWidget {
 public:
  // Counts the context menu events that reach the window, that is, those the header or the cells
  // let pass to their parent.
  int menus = 0;

 protected:
  void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
};

enum class TFilling { cellByCell, givenRows };

void PrintTo(TFilling filling, std::ostream* out) {
  *out << (filling == TFilling::givenRows ? "given rows" : "cell by cell");
}

// A shown grid of games, won counts and players, filled either way.
class SortGridTest : public ::testing::TestWithParam<TFilling> {
 protected:
  void SetUp() override {
    grid.setColumnCount(3);
    grid.setHorizontalHeaderLabels({"Game", "Won", "Player"});
    // The games mix upper and lower case and two of them share the count 10, so that case rules
    // and ties show up in the results.
    const std::vector<QStringList> rows = {
        {"Klondike", "10", "Ann"}, {"spider", "9", "bob"}, {"Canfield", "10", "Cid"}, {"Beleaguered", "100", "dan"}};
    if (GetParam() == TFilling::givenRows) {
      grid.SetRows(std::make_shared<TListedRows>(rows));
    } else {
      // The rows must exist before their cells are written; a row source brings its own count.
      grid.setRowCount(4);
      for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) grid.SetCellText(row, column, rows[row][column]);
    }
    window.resize(400, 200);
    grid.resize(400, 200);
    window.show();
    // Without this wait the sections may not be laid out yet, and clickHeader would aim at the
    // wrong place.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  QStringList column(int c) const {
    QStringList texts;
    for (int row = 0; row < grid.rowCount(); ++row) texts << grid.CellText(row, c);
    return texts;
  }

  // A click as the platform delivers it: a right button also asks for a
  // context menu between press and release.
  void clickHeader(int c, Qt::MouseButton button = Qt::LeftButton) {
    // A header view is a scroll area: the mouse events go to its viewport, not to the header
    // itself.
    QWidget* header = grid.horizontalHeader()->viewport();
    // The middle of the section is well away from its edges, where a press would start a resize.
    const QPoint at(grid.horizontalHeader()->sectionViewportPosition(c) + grid.columnWidth(c) / 2, 5);
    QTest::mousePress(header, button, {}, at);
    if (button == Qt::RightButton) {
      // QTest sends nothing but the mouse events, so the menu request is built by hand, with the
      // point in header and in screen coordinates.
      QContextMenuEvent menu(QContextMenuEvent::Mouse, at, header->mapToGlobal(at));
      QApplication::sendEvent(header, &menu);
    }
    QTest::mouseRelease(header, button, {}, at);
  }

  TMenuWindow window;
  // Declared after its parent window, the grid is destroyed first and takes itself off the
  // window's child list, so the window doesn't try to delete a member.
  TSortGrid grid{&window};
};

INSTANTIATE_TEST_SUITE_P(Filled, SortGridTest, ::testing::Values(TFilling::cellByCell, TFilling::givenRows),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // texts of PrintTo, with their spaces, won't do here.
                           return info.param == TFilling::givenRows ? "GivenRows" : "CellByCell";
                         });

TEST_P(SortGridTest, HeaderClicksSortUpThenDownAndRightClicksAlwaysDown) {
  clickHeader(1);
  EXPECT_EQ(column(1), QStringList({"9", "10", "10", "100"}));
  // Klondike and Canfield both have 10 and keep the order in which they were filled in.
  EXPECT_EQ(column(0), QStringList({"spider", "Klondike", "Canfield", "Beleaguered"}));
  clickHeader(1);
  EXPECT_EQ(column(1), QStringList({"100", "10", "10", "9"}));
  // Another column starts upwards again, although the last sort went down.
  clickHeader(0);
  EXPECT_EQ(column(0), QStringList({"Beleaguered", "Canfield", "Klondike", "spider"}));
  clickHeader(2, Qt::RightButton);
  EXPECT_EQ(column(2), QStringList({"dan", "Cid", "bob", "Ann"}));
  // A second right click doesn't turn the order round as a second left click does.
  clickHeader(2, Qt::RightButton);
  EXPECT_EQ(column(2), QStringList({"dan", "Cid", "bob", "Ann"}));
  EXPECT_EQ(grid.SortOptions.SortCol, 2);
}

TEST_P(SortGridTest, RowsTravelWhole) {
  // SortByColumn takes its direction from SortOptions and doesn't flip it: both calls below sort
  // upwards.
  grid.SortOptions.SortDirection = TSortDirection::sdAscending;
  grid.SortByColumn(0);
  EXPECT_EQ(column(1), QStringList({"100", "10", "10", "9"}));
  EXPECT_EQ(column(2), QStringList({"dan", "Cid", "Ann", "bob"}));
  grid.SortByColumn(2);
  EXPECT_EQ(column(0), QStringList({"Klondike", "spider", "Canfield", "Beleaguered"}));
}

TEST_P(SortGridTest, ARightClickOnTheHeaderSortsAndOpensNoMenuOfTheWindow) {
  clickHeader(1, Qt::RightButton);
  EXPECT_EQ(column(1), QStringList({"100", "10", "10", "9"}));
  EXPECT_EQ(window.menus, 0);
  // visualRect answers in viewport coordinates, which is why the event is sent to the viewport and
  // not to the grid.
  const QRect cell = grid.visualRect(grid.model()->index(1, 1));
  QContextMenuEvent menu(QContextMenuEvent::Mouse, cell.center(), grid.viewport()->mapToGlobal(cell.center()));
  QApplication::sendEvent(grid.viewport(), &menu);
  EXPECT_EQ(window.menus, 1) << "the cells keep the window's menu";
}

TEST_P(SortGridTest, SecondaryColumnsBreakTies) {
  // Tie breakers are given as text, a list of column numbers; here it is the player column alone.
  grid.SecondaryIndex = "2";
  grid.SortOptions.SortDirection = TSortDirection::sdDescending;
  grid.SortByColumn(1);
  // The two tens are ordered by player, descending as well.
  EXPECT_EQ(column(0), QStringList({"Beleaguered", "Canfield", "Klondike", "spider"}));
}

TEST_P(SortGridTest, OneRowAndAHiddenGridStayAsTheyAre) {
  grid.setRowCount(1);
  clickHeader(0);
  EXPECT_EQ(column(0), QStringList({"Klondike"}));
  // The row that comes back gets a text of its own, so there are two rows a sort could swap.
  // Hiding the window hides the grid as well, and SortByColumn then leaves them alone.
  grid.setRowCount(2);
  grid.SetCellText(1, 0, "Acme");
  window.hide();
  grid.SortByColumn(0);
  EXPECT_EQ(column(0), QStringList({"Klondike", "Acme"}));
}

TEST_P(SortGridTest, RowColoursFollowTheScheme) {
  // The current row has colours of its own, so it is put on row 3, which the table of cases
  // doesn't use.
  grid.setCurrentCell(3, 0);
  struct TColourCase {
    int scheme;
    int row;
    int column;
    QColor brush;
  };
  // Each case gives scheme, row, column and brush. Scheme 1 differs by row, scheme 2 by row and
  // column, and the unknown scheme 7 falls to black.
  const TColourCase cases[] = {
      {1, 0, 0, Qt::white},
      {1, 1, 0, QColor(222, 255, 255)},
      {2, 0, 0, QColor(255, 255, 200)},
      {2, 0, 1, Qt::white},
      {2, 1, 0, QColor(204, 255, 204)},
      {2, 1, 1, QColor(222, 255, 255)},
      {3, 1, 2, QColor(255, 255, 200)},
      {3, 2, 2, Qt::white},
      {7, 0, 0, Qt::black},
  };
  for (const TColourCase& c : cases) {
    grid.m_CellsColor = c.scheme;
    // GetCellFormat takes the column first and the row second, the other way round from the cases.
    EXPECT_EQ(grid.GetCellFormat(c.column, c.row).brush, c.brush) << c.scheme << " " << c.row << " " << c.column;
  }
  // The current cell is in column 0, yet column 1 is asked for: the whole row is marked, whatever
  // scheme is set.
  const TCellFormat current = grid.GetCellFormat(1, 3);
  EXPECT_EQ(current.brush, QColor(0, 128, 128));
  EXPECT_EQ(current.fontColor, QColor(Qt::white));
}

TEST_P(SortGridTest, TypingALetterFindsTheNextRowWrappingRound) {
  // A second text with S gives the search somewhere to go after "spider" in row 1; the two also
  // differ in case.
  grid.SetCellText(3, 0, "Simple Simon");
  // Starting in column 1 shows that the search reads column 0 and moves the current cell there.
  grid.setCurrentCell(0, 1);
  QTest::keyClick(&grid, Qt::Key_S);
  EXPECT_EQ(grid.currentRow(), 1);
  EXPECT_EQ(grid.currentColumn(), 0);
  // Keys struck within this interval count as one typed string, so without the pause the next S
  // would look for "ss".
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  QTest::keyClick(&grid, Qt::Key_S);
  EXPECT_EQ(grid.currentRow(), 3);
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  // Row 3 is the last, so the search goes on from the top and comes to row 1 again.
  QTest::keyClick(&grid, Qt::Key_S);
  EXPECT_EQ(grid.currentRow(), 1);
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  // No game begins with Z, and the current row stays.
  QTest::keyClick(&grid, Qt::Key_Z);
  EXPECT_EQ(grid.currentRow(), 1);
}

TEST_P(SortGridTest, ReSortsAfterARowIsAddedWhenAsked) {
  grid.SortOptions.SortDirection = TSortDirection::sdAscending;
  grid.SortByColumn(0);
  grid.UpdateOnSizeChange = true;
  // The row is added empty and gets its text only afterwards. The new sort waits for the event
  // loop, so it sees "Aces Up" and not a blank.
  grid.insertRow(4);
  grid.SetCellText(4, 0, "Aces Up");
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.CellText(0, 0), "Aces Up");
}

}  // namespace
