#pragma once
// How the sortable grid orders a column: the comparison of two cell texts by
// sort style, the style a column's texts suit, the stable order of a column,
// and a header caption shortened to fit its column.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

enum class TSortStyle { ssAutomatic, ssNormal, ssNumeric, ssExtended, ssDateTime, ssTime };
enum class TSortDirection { sdAscending, sdDescending };

struct TSortRule {
  TSortStyle style = TSortStyle::ssAutomatic;
  bool caseSensitive = false;
  TSortDirection direction = TSortDirection::sdAscending;
};

// The text as a real number; false when it is none. The program's own "."
// and the locale's decimal separator are both read.
bool fnCellNumber(const QString& text, double& value);
// The text as a date (and time) in seconds since the epoch; two-digit years
// fall within 50 years of the current one.
bool fnCellDateTime(const QString& text, double& value);
// The text as a time of day in milliseconds.
bool fnCellTime(const QString& text, double& value);

// Below zero when `a` goes first; texts of another kind than the style
// compare equal. The rule's direction is applied.
int fnCompareCells(const QString& a, const QString& b, const TSortRule& rule);

// ssNumeric when every non-blank text is a number, else ssDateTime when every
// such text is a date, else ssNormal; a column of blanks only is ssNumeric.
TSortStyle fnDetectSortStyle(const QStringList& texts);

// The positions of `texts` in their sorted order, equal texts keeping theirs;
// ssAutomatic is detected from the texts.
std::vector<int> fnSortedOrder(const QStringList& texts, TSortRule rule);

// The columns a sort by `column` orders by: the column first, then the
// comma-separated tie-breakers of `secondary` (without the column itself).
std::vector<int> fnSortColumns(int column, const QString& secondary);

// The column widths spread over a client `width`: each column grows by its
// share of the room left, so together they fill the grid; columns that are
// already too wide stay as they are.
std::vector<int> fnWidenedColumns(const std::vector<int>& widths, int width);

// A header caption that fits `width` pixels: a wider one ends in "..", with
// characters removed before the dots until it fits or three remain.
QString fnFitHeaderCaption(const QString& caption, int width, const std::function<int(const QString&)>& textWidth);
