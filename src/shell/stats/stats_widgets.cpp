#include "shell/stats/stats_widgets.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

TSortGrid* fnNewStatGrid(QWidget* parent, const char* name, const QStringList& headers, const std::vector<int>& widths,
                         const QString& alignment) {
  auto* grid = new TSortGrid(0, static_cast<int>(headers.size()), parent);
  grid->setObjectName(name);
  grid->setHorizontalHeaderLabels(headers);
  grid->setProperty("alignment", alignment);
  grid->m_CellsAlignment = alignment;
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  for (std::size_t i = 0; i < widths.size(); ++i) grid->setColumnWidth(static_cast<int>(i), widths[i]);
  grid->horizontalHeader()->setStretchLastSection(true);
  return grid;
}

void fnSetGridCell(QTableWidget* grid, int row, int column, const QString& text) {
  auto* cell = new QTableWidgetItem(text);
  const QString alignment = grid->property("alignment").toString();
  const bool right = column < alignment.size() && alignment[column] == 'R';
  cell->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  grid->setItem(row, column, cell);
}

QString fnGridCell(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* cell = grid->item(row, column);
  return cell ? cell->text() : QString();
}

QPushButton* fnNewButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

QLabel* fnNewNoteLabel(QWidget* parent) {
  auto* note = new QLabel("Note", parent);
  QFont bold = note->font();
  bold.setBold(true);
  note->setFont(bold);
  return note;
}

QLabel* fnNewWarningPicture(QWidget* parent) {
  auto* picture = new QLabel(parent);
  picture->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
  return picture;
}
