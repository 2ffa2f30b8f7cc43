#pragma once
// Pieces the statistics windows share. Grids: the sortable grid with a header
// row, whole-row selection, each column aligned left or right ("LRRL...").
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/platform/sort_grid.h"

class QLabel;
class QPushButton;
class QWidget;

// A column is never narrower than its header's text.
TSortGrid* fnNewStatGrid(QWidget* parent, const char* name, const QStringList& headers, const std::vector<int>& widths,
                         const QString& alignment);

// Sets a cell; the grid aligns it as its column.
void fnSetGridCell(TSortGrid* grid, int row, int column, const QString& text);
// The cell's text, empty for a cell never set.
QString fnGridCell(const TSortGrid* grid, int row, int column);

QPushButton* fnNewButton(QWidget* parent, const char* name, const QString& caption);
// "Note" in bold, above the note it introduces.
QLabel* fnNewNoteLabel(QWidget* parent);
// Says, in place of the values, which of the files cannot be read; hidden
// while every one can be (or is missing). Its object name is "lblUnreadable".
QLabel* fnNewUnreadableLabel(QWidget* parent);
// Shows the files of `paths` that are there but cannot be read; true when any.
bool fnShowUnreadableFiles(QLabel* label, const std::vector<std::string>& paths);
// The warning sign of the clear dialogs.
QLabel* fnNewWarningPicture(QWidget* parent);
