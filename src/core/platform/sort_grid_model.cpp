#include "core/platform/sort_grid_model.h"

#include <algorithm>
#include <numeric>

TSortGridModel::TSortGridModel(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent),
      columns_(std::max(0, columns)),
      texts_(static_cast<std::size_t>(std::max(0, rows))) {}

int TSortGridModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return static_cast<int>(rows_ ? order_.size() : texts_.size());
}

int TSortGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant TSortGridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return Text(index.row(), index.column());
}

QVariant TSortGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
  if (role != Qt::DisplayRole) return {};
  // A column without a caption is numbered, as in any table.
  return section < headers_.size() ? headers_[section] : QString::number(section + 1);
}

QString TSortGridModel::Header(int column) const {
  return column >= 0 && column < headers_.size() ? headers_[column] : QString();
}

QString TSortGridModel::Text(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columns_) return {};
  if (rows_) return rows_->CellText(order_[static_cast<std::size_t>(row)], column);
  const std::vector<QString>& cells = texts_[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : QString();
}

void TSortGridModel::SetText(int row, int column, const QString& text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columns_) return;
  ownTexts();
  std::vector<QString>& cells = texts_[static_cast<std::size_t>(row)];
  if (cells.size() <= static_cast<std::size_t>(column)) cells.resize(static_cast<std::size_t>(columns_));
  cells[static_cast<std::size_t>(column)] = text;
  const QModelIndex cell = index(row, column);
  emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void TSortGridModel::SetRowCount(int rows) {
  rows = std::max(0, rows);
  const int now = rowCount();
  if (rows == now) return;
  ownTexts();
  if (rows > now) {
    beginInsertRows({}, now, rows - 1);
    texts_.resize(static_cast<std::size_t>(rows));
    endInsertRows();
  } else {
    beginRemoveRows({}, rows, now - 1);
    texts_.resize(static_cast<std::size_t>(rows));
    endRemoveRows();
  }
}

void TSortGridModel::SetColumnCount(int columns) {
  columns = std::max(0, columns);
  if (columns == columns_) return;
  if (columns > columns_) {
    beginInsertColumns({}, columns_, columns - 1);
    columns_ = columns;
    endInsertColumns();
    return;
  }
  beginRemoveColumns({}, columns, columns_ - 1);
  columns_ = columns;
  for (std::vector<QString>& cells : texts_)
    if (cells.size() > static_cast<std::size_t>(columns)) cells.resize(static_cast<std::size_t>(columns));
  endRemoveColumns();
}

void TSortGridModel::InsertRow(int row) {
  row = std::clamp(row, 0, rowCount());
  ownTexts();
  beginInsertRows({}, row, row);
  texts_.insert(texts_.begin() + row, std::vector<QString>());
  endInsertRows();
}

void TSortGridModel::ClearTexts() {
  if (rows_) {
    const int rows = rowCount();
    rows_.reset();
    order_.clear();
    texts_.assign(static_cast<std::size_t>(rows), {});
  }
  for (std::vector<QString>& cells : texts_) cells.clear();
  allChanged();
}

void TSortGridModel::SetHeaders(const QStringList& headers) {
  if (headers.size() > columns_) SetColumnCount(static_cast<int>(headers.size()));
  headers_ = headers;
  if (columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void TSortGridModel::SetRows(std::shared_ptr<const TGridRows> rows) {
  beginResetModel();
  texts_ = {};
  order_.assign(static_cast<std::size_t>(rows ? rows->RowCount() : 0), 0);
  std::iota(order_.begin(), order_.end(), 0);
  rows_ = rows ? std::move(rows) : nullptr;
  endResetModel();
}

void TSortGridModel::Reorder(const std::vector<int>& order) {
  if (order.size() != static_cast<std::size_t>(rowCount())) return;
  if (rows_) {
    std::vector<int> shown(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) shown[i] = order_[static_cast<std::size_t>(order[i])];
    order_ = std::move(shown);
  } else {
    std::vector<std::vector<QString>> shown(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) shown[i] = std::move(texts_[static_cast<std::size_t>(order[i])]);
    texts_ = std::move(shown);
  }
  allChanged();
}

void TSortGridModel::ownTexts() {
  if (!rows_) return;
  std::vector<std::vector<QString>> texts(order_.size());
  for (std::size_t row = 0; row < texts.size(); ++row)
    for (int column = 0; column < columns_; ++column) texts[row].push_back(rows_->CellText(order_[row], column));
  texts_ = std::move(texts);
  rows_.reset();
  order_.clear();
}

void TSortGridModel::allChanged() {
  if (rowCount() > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columns_ - 1));
}
