#pragma once
// The log window's rows: the lines taken from the game log, newest first,
// each cell's text made from its line when the grid draws or sorts it.
#include <string>
#include <vector>

#include "core/platform/sort_grid_model.h"

class TLogGridRows : public TGridRows {
 public:
  // `lines` oldest first, as read; empty lines take no row.
  explicit TLogGridRows(std::vector<std::string>&& lines);

  int RowCount() const override;
  // Date, start, time, game, won or lost, score, moves, player, game number.
  QString CellText(int row, int column) const override;

 private:
  std::vector<std::string> lines_;
};
