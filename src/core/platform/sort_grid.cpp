#include "core/platform/sort_grid.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

const QColor kCyan(222, 255, 255);
const QColor kGreen(204, 255, 204);
const QColor kYellow(255, 255, 200);
const QColor kTeal(0, 128, 128);

class TSortGridHeader : public QHeaderView {
 public:
  explicit TSortGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    const QFontMetrics metrics(font());
    option.text = fnFitHeaderCaption(option.text, rect.width() - 1 - 2 * margin,
                                     [&](const QString& text) { return metrics.horizontalAdvance(text); });
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
  }
};

class TSortGridDelegate : public QStyledItemDelegate {
 public:
  explicit TSortGridDelegate(TSortGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const TCellFormat format = grid_->GetCellFormat(index.column(), index.row());
    const QRect cell = option.rect;
    painter->save();
    painter->fillRect(cell, format.brush);
    if (!format.hideText) {
      const QString text = index.data(Qt::DisplayRole).toString();
      const QFontMetrics metrics(format.font);
      const int width = metrics.horizontalAdvance(text);
      const int height = metrics.height();
      int x = 2;
      if (format.alignmentHorz & Qt::AlignRight) x = cell.width() - width - 2;
      if (format.alignmentHorz & Qt::AlignHCenter) x = (cell.width() - width) / 2;
      const QString letters = grid_->m_CellsAlignment;
      if (index.column() < letters.size()) {
        const QChar letter = letters[index.column()];
        if (letter == 'L') x = 2;
        if (letter == 'R') x = cell.width() - width - 3;
        if (letter == 'C') x = (cell.width() - width) / 2;
      }
      int y = 2;
      if (format.alignmentVert & Qt::AlignBottom) y = cell.height() - height - 3;
      if (format.alignmentVert & Qt::AlignVCenter) y = (cell.height() - height) / 2;
      painter->setClipRect(cell);
      painter->setFont(format.font);
      painter->setPen(format.fontColor);
      painter->drawText(QPoint(cell.left() + x, cell.top() + y + metrics.ascent()), text);
    }
    if (format.bevel != TCellBevelStyle::cbNone && grid_->showGrid()) {
      painter->setPen(format.darkColor);
      painter->drawLine(cell.topRight(), cell.bottomRight());
      painter->drawLine(cell.bottomLeft(), cell.bottomRight());
      painter->setPen(format.lightColor);
      painter->drawLine(cell.topLeft(), cell.topRight());
      painter->drawLine(cell.topLeft(), cell.bottomLeft());
    }
    painter->restore();
  }

 private:
  TSortGrid* grid_;
};

}  // namespace

TSortGrid::TSortGrid(QWidget* parent) : TSortGrid(0, 0, parent) {}

TSortGrid::TSortGrid(int rows, int columns, QWidget* parent)
    : QTableView(parent), m_Cells(new TSortGridModel(rows, columns, this)) {
  init();
}

void TSortGrid::init() {
  setModel(m_Cells);
  setHorizontalHeader(new TSortGridHeader(this));
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->viewport()->installEventFilter(this);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(16);
  setItemDelegate(new TSortGridDelegate(this));
  setSortingEnabled(false);
  setWordWrap(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  m_LastRows = rowCount();
  m_LastColumns = columnCount();
  connect(m_Cells, &QAbstractItemModel::rowsInserted, this, &TSortGrid::countsChanged);
  connect(m_Cells, &QAbstractItemModel::rowsRemoved, this, &TSortGrid::countsChanged);
  connect(m_Cells, &QAbstractItemModel::columnsInserted, this, &TSortGrid::countsChanged);
  connect(m_Cells, &QAbstractItemModel::columnsRemoved, this, &TSortGrid::countsChanged);
  connect(m_Cells, &QAbstractItemModel::modelReset, this, &TSortGrid::countsChanged);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { viewport()->update(); });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TSortGrid::SelectionChanged);
}

QString TSortGrid::CellText(int row, int column) const { return m_Cells->Text(row, column); }

void TSortGrid::SetCellText(int row, int column, const QString& text) { m_Cells->SetText(row, column, text); }

void TSortGrid::SetRows(std::shared_ptr<const TGridRows> rows) { m_Cells->SetRows(std::move(rows)); }

int TSortGrid::rowCount() const { return m_Cells->rowCount(); }

int TSortGrid::columnCount() const { return m_Cells->columnCount(); }

void TSortGrid::setRowCount(int rows) { m_Cells->SetRowCount(rows); }

void TSortGrid::setColumnCount(int columns) { m_Cells->SetColumnCount(columns); }

void TSortGrid::insertRow(int row) { m_Cells->InsertRow(row); }

void TSortGrid::setHorizontalHeaderLabels(const QStringList& labels) { m_Cells->SetHeaders(labels); }

void TSortGrid::clearContents() { m_Cells->ClearTexts(); }

int TSortGrid::currentRow() const { return currentIndex().row(); }

int TSortGrid::currentColumn() const { return currentIndex().column(); }

void TSortGrid::setCurrentCell(int row, int column) { setCurrentIndex(m_Cells->index(row, column)); }

TSortStyle TSortGrid::DetectSortStyle(int column) const {
  QStringList texts;
  for (int row = 0; row < rowCount(); ++row) texts << CellText(row, column);
  return fnDetectSortStyle(texts);
}

void TSortGrid::SortByColumn(int column) {
  if (!isVisible()) return;
  const TSortStyle savedStyle = SortOptions.SortStyle;
  emit BeginSort(column);
  BeginUpdate();
  SortOptions.SortCol = column;
  const std::vector<int> columns = fnSortColumns(column, SecondaryIndex);
  for (auto key = columns.rbegin(); key != columns.rend(); ++key) {
    if (*key >= columnCount() || rowCount() < 2) continue;
    QStringList texts;
    for (int row = 0; row < rowCount(); ++row) texts << CellText(row, *key);
    const TSortRule rule{SortOptions.SortStyle, SortOptions.SortCaseSensitive, SortOptions.SortDirection};
    m_Cells->Reorder(fnSortedOrder(texts, rule));
    emit EndSort(*key);
  }
  SortOptions.SortStyle = savedStyle;
  EndUpdate();
  const int row = currentRow();
  if (row >= 0) {
    const bool lastColumn = column == columnCount() - 1;
    setCurrentCell(row, lastColumn && !horizontalScrollBar()->isVisible() ? 0 : column);
  }
}

TCellFormat TSortGrid::GetCellFormat(int column, int row) const {
  TCellFormat format;
  format.brush = palette().color(QPalette::Base);
  format.fontColor = palette().color(QPalette::Text);
  format.font = font();
  format.alignmentHorz = AlignmentHorz;
  format.alignmentVert = AlignmentVert;
  format.bevel = BevelStyle;
  const QColor light = palette().color(QPalette::Light);
  const QColor dark = palette().color(QPalette::Dark);
  if (BevelStyle == TCellBevelStyle::cbRaised) {
    format.lightColor = light;
    format.darkColor = dark;
  } else if (BevelStyle == TCellBevelStyle::cbLowered) {
    format.lightColor = dark;
    format.darkColor = light;
  } else {
    format.lightColor = format.darkColor = palette().color(QPalette::Window);
  }
  // Counted as below a header row, so the first data row is odd.
  const bool evenRow = (row + 1) % 2 == 0;
  const bool evenColumn = column % 2 == 0;
  switch (m_CellsColor) {
    case 0: break;
    case 1: format.brush = evenRow ? kCyan : QColor(Qt::white); break;
    case 2:
      if (evenRow) format.brush = evenColumn ? kGreen : kCyan;
      else format.brush = evenColumn ? kYellow : QColor(Qt::white);
      break;
    case 3: format.brush = evenRow ? kYellow : QColor(Qt::white); break;
    default: format.brush = Qt::black;
  }
  if (row == currentRow()) {
    format.brush = kTeal;
    format.fontColor = Qt::white;
  }
  emit GetCellFormatHook(column, row, format);
  return format;
}

int TSortGrid::headerPadding() const {
  QStyleOptionHeader option;
  return 1 + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, &option, horizontalHeader());
}

QString TSortGrid::HeaderCaption(int column) const {
  const QFontMetrics metrics(horizontalHeader()->font());
  return fnFitHeaderCaption(m_Cells->Header(column), columnWidth(column) - headerPadding(),
                            [&](const QString& caption) { return metrics.horizontalAdvance(caption); });
}

void TSortGrid::FitColumnToHeader(int column) {
  const int width =
      QFontMetrics(horizontalHeader()->font()).horizontalAdvance(m_Cells->Header(column)) + headerPadding();
  if (width > columnWidth(column)) setColumnWidth(column, width);
}

void TSortGrid::FitColumnToTexts(int column) {
  // The cells draw their text two pixels in and leave three after it.
  constexpr int kMargins = 2 + 3;
  int width = columnWidth(column);
  for (int row = 0; row < rowCount(); ++row)
    width = std::max(width,
                     QFontMetrics(GetCellFormat(column, row).font).horizontalAdvance(CellText(row, column)) + kMargins);
  setColumnWidth(column, width);
}

void TSortGrid::BeginUpdate() {
  if (m_UpdateDepth++ > 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QWidget* held = parentWidget() ? parentWidget() : this;
  held->setUpdatesEnabled(false);
  m_SavedUpdateOnSizeChange = UpdateOnSizeChange;
  UpdateOnSizeChange = false;
}

void TSortGrid::EndUpdate() {
  if (m_UpdateDepth == 0 || --m_UpdateDepth > 0) return;
  QWidget* held = parentWidget() ? parentWidget() : this;
  held->setUpdatesEnabled(true);
  UpdateOnSizeChange = m_SavedUpdateOnSizeChange;
  QApplication::restoreOverrideCursor();
}

void TSortGrid::headerReleased(int column, bool rightButton) {
  const bool sameAscending = column == SortOptions.SortCol && SortOptions.SortDirection == TSortDirection::sdAscending;
  SortOptions.SortDirection = rightButton || sameAscending ? TSortDirection::sdDescending : TSortDirection::sdAscending;
  SortByColumn(column);
  if (rowCount() <= 1) viewport()->update();
}

bool TSortGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched != horizontalHeader()->viewport()) return QTableView::eventFilter(watched, event);
  // A right click on the header sorts: the window's own menu stays for the cells.
  if (event->type() == QEvent::ContextMenu) {
    event->accept();
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    m_PressedColumn = horizontalHeader()->logicalIndexAt(mouse->position().toPoint());
    m_PressedScroll = horizontalScrollBar()->value();
    m_PressedWidths.clear();
    for (int c = 0; c < columnCount(); ++c) m_PressedWidths.push_back(columnWidth(c));
  } else if (event->type() == QEvent::MouseButtonRelease && m_PressedColumn >= 0) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const int column = horizontalHeader()->logicalIndexAt(mouse->position().toPoint());
    std::vector<int> widths;
    for (int c = 0; c < columnCount(); ++c) widths.push_back(columnWidth(c));
    const bool resized = widths != m_PressedWidths;
    const int pressed = m_PressedColumn;
    m_PressedColumn = -1;
    if (column == pressed && !resized) {
      headerReleased(column, mouse->button() == Qt::RightButton);
      horizontalScrollBar()->setValue(m_PressedScroll);
    }
  }
  return QTableView::eventFilter(watched, event);
}

void TSortGrid::keyboardSearch(const QString& search) {
  if (search.isEmpty() || rowCount() == 0) return;
  const QChar letter = search.back().toLower();
  const auto starts = [&](int row) {
    const QString text = CellText(row, 0);
    return !text.isEmpty() && text.front().toLower() == letter;
  };
  const int current = std::max(currentRow(), 0);
  for (int row = current + 1; row < rowCount(); ++row)
    if (starts(row)) return setCurrentCell(row, 0);
  for (int row = 0; row <= current; ++row)
    if (starts(row)) return setCurrentCell(row, 0);
}

void TSortGrid::showEvent(QShowEvent* event) {
  fitRowHeight();
  QTableView::showEvent(event);
}

// Rows as high as the header's text needs, so the cells' text is never cut;
// the first time, the columns also spread over the grid's width.
void TSortGrid::fitRowHeight() {
  if (m_Cells->Header(0).isEmpty()) return;
  const int height = QFontMetrics(font()).height() + 3;
  if (height == verticalHeader()->defaultSectionSize()) return;
  verticalHeader()->setDefaultSectionSize(height);
  std::vector<int> widths;
  for (int c = 0; c < columnCount(); ++c) widths.push_back(columnWidth(c));
  const std::vector<int> widened = fnWidenedColumns(widths, viewport()->width());
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, widened[static_cast<std::size_t>(c)]);
}

void TSortGrid::countsChanged() {
  const int oldRows = m_LastRows;
  const int oldColumns = m_LastColumns;
  m_LastRows = rowCount();
  m_LastColumns = columnCount();
  emit SizeChanged(oldColumns, oldRows);
  if (!UpdateOnSizeChange || m_UpdateDepth > 0) return;
  // Not inside the model's own signal: the rows are moved afterwards.
  QMetaObject::invokeMethod(
      this, [this] { SortByColumn(SortOptions.SortCol); }, Qt::QueuedConnection);
}
