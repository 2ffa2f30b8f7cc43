#pragma once
// The grid of the statistics, hi-score, log and series tables: text cells
// under a header the player clicks to sort by (left: ascending, again:
// descending; right: always descending), drawn with row colours and an
// alignment letter per column. The windows fill it cell by cell, or hand it
// rows that make their texts when drawn, and read the current row back.
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QTableView>
#include <memory>

#include "core/platform/sort_grid_model.h"
#include "core/platform/sort_grid_rules.h"

enum class TCellBevelStyle { cbNone, cbRaised, cbLowered };

struct TSortOptions {
  TSortStyle SortStyle = TSortStyle::ssAutomatic;
  bool SortCaseSensitive = false;
  TSortDirection SortDirection = TSortDirection::sdAscending;
  int SortCol = 0;
};

// How one cell is drawn.
struct TCellFormat {
  QColor brush;
  QColor fontColor;
  QFont font;
  Qt::Alignment alignmentHorz = Qt::AlignLeft;
  Qt::Alignment alignmentVert = Qt::AlignTop;
  TCellBevelStyle bevel = TCellBevelStyle::cbNone;
  QColor lightColor;
  QColor darkColor;
  bool hideText = false;
};

class TSortGrid : public QTableView {
  Q_OBJECT
 public:
  explicit TSortGrid(QWidget* parent = nullptr);
  TSortGrid(int rows, int columns, QWidget* parent = nullptr);

  // Row colours: 0 none, 1 cyan and white, 2 four colours by row and column,
  // 3 yellow and white; any other value paints the rows black.
  int m_CellsColor = 2;
  // One letter per column, "L", "R" or "C"; other columns use AlignmentHorz.
  QString m_CellsAlignment;
  TSortOptions SortOptions;
  Qt::Alignment AlignmentHorz = Qt::AlignLeft;
  Qt::Alignment AlignmentVert = Qt::AlignTop;
  TCellBevelStyle BevelStyle = TCellBevelStyle::cbNone;
  bool UpdateOnSizeChange = false;
  // Comma-separated columns that break ties, in order.
  QString SecondaryIndex;

  // Sorts the rows by the column's texts (nothing while hidden).
  void SortByColumn(int column);
  TSortStyle DetectSortStyle(int column) const;
  // `row` is a data row (0 the first below the header).
  TCellFormat GetCellFormat(int column, int row) const;
  // The header text of a column as drawn: shortened with ".." when too wide.
  QString HeaderCaption(int column) const;
  // Widens a column until every text of it shows whole in its cell's font.
  void FitColumnToTexts(int column);
  // Widens a column until its header text shows whole.
  void FitColumnToHeader(int column);

  // A sort in progress: hourglass, the parent's painting held.
  void BeginUpdate();
  void EndUpdate();

  QString CellText(int row, int column) const;
  void SetCellText(int row, int column, const QString& text);
  // Every row at once, for grids of many: nothing is formatted until shown.
  void SetRows(std::shared_ptr<const TGridRows> rows);

  int rowCount() const;
  int columnCount() const;
  void setRowCount(int rows);
  void setColumnCount(int columns);
  void insertRow(int row);
  void setHorizontalHeaderLabels(const QStringList& labels);
  // Empties every cell; the rows stay.
  void clearContents();
  int currentRow() const;
  int currentColumn() const;
  void setCurrentCell(int row, int column);

 signals:
  // The selected row changed.
  void SelectionChanged();
  void BeginSort(int column);
  void EndSort(int column);
  void SizeChanged(int oldColumns, int oldRows);
  void GetCellFormatHook(int column, int row, TCellFormat& format) const;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyboardSearch(const QString& search) override;

 private:
  void init();
  void headerReleased(int column, bool rightButton);
  void countsChanged();
  void fitRowHeight();
  // The room a header section takes besides its text.
  int headerPadding() const;

  int m_PressedColumn = -1;
  int m_PressedScroll = 0;
  std::vector<int> m_PressedWidths;
  int m_UpdateDepth = 0;
  bool m_SavedUpdateOnSizeChange = false;
  int m_LastRows = 0;
  int m_LastColumns = 0;
  TSortGridModel* m_Cells = nullptr;
};
