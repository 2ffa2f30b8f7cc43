#pragma once
// What the sortable grid shows: either texts set cell by cell, or rows that
// make each cell's text when it is drawn or sorted, so a grid of 100,000 log
// lines holds the lines and nothing more. A sort reorders the rows whole.
#include <QAbstractTableModel>
#include <QStringList>
#include <memory>
#include <vector>

// Rows kept by a window (the lines of a file, say), formatted on demand.
class TGridRows {
 public:
  virtual ~TGridRows() = default;
  virtual int RowCount() const = 0;
  virtual QString CellText(int row, int column) const = 0;
};

class TSortGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit TSortGridModel(int rows, int columns, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  QString Text(int row, int column) const;
  // Setting a text turns given rows into texts of their own first.
  void SetText(int row, int column, const QString& text);
  void SetRowCount(int rows);
  void SetColumnCount(int columns);
  void InsertRow(int row);
  // Empties every cell; the rows stay.
  void ClearTexts();
  void SetHeaders(const QStringList& headers);
  // Empty for a column without a caption.
  QString Header(int column) const;
  // Replaces every row by `rows`, shown in their own order.
  void SetRows(std::shared_ptr<const TGridRows> rows);
  // Row i becomes the row shown at order[i] before.
  void Reorder(const std::vector<int>& order);

 private:
  void ownTexts();
  void allChanged();

  int columns_ = 0;
  QStringList headers_;
  // Texts set cell by cell, in the order shown; the rows given instead, with
  // the order they are shown in.
  std::vector<std::vector<QString>> texts_;
  std::shared_ptr<const TGridRows> rows_;
  std::vector<int> order_;
};
