#include "shell/stats/stats_widgets.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "stats/clear_report.h"

TSortGrid* fnNewStatGrid(QWidget* parent, const char* name, const QStringList& headers, const std::vector<int>& widths,
                         const QString& alignment) {
  auto* grid = new TSortGrid(0, static_cast<int>(headers.size()), parent);
  grid->setObjectName(name);
  grid->setHorizontalHeaderLabels(headers);
  grid->m_CellsAlignment = alignment;
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  for (std::size_t i = 0; i < widths.size(); ++i) {
    grid->setColumnWidth(static_cast<int>(i), widths[i]);
    grid->FitColumnToHeader(static_cast<int>(i));
  }
  grid->horizontalHeader()->setStretchLastSection(true);
  return grid;
}

void fnSetGridCell(TSortGrid* grid, int row, int column, const QString& text) { grid->SetCellText(row, column, text); }

QString fnGridCell(const TSortGrid* grid, int row, int column) { return grid->CellText(row, column); }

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

QLabel* fnNewUnreadableLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName("lblUnreadable");
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->hide();
  return label;
}

bool fnShowUnreadableFiles(QLabel* label, const std::vector<std::string>& paths) {
  QStringList lines;
  for (const std::string& path : paths)
    if (const std::string text = fnUnreadableValuesText(path); !text.empty()) lines << QString::fromLatin1(text);
  label->setText(lines.join('\n'));
  label->setVisible(!lines.isEmpty());
  return !lines.isEmpty();
}

QLabel* fnNewWarningPicture(QWidget* parent) {
  auto* picture = new QLabel(parent);
  picture->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
  return picture;
}
