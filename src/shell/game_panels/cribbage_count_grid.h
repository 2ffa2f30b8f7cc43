#pragma once
// A table of the five cribbage counts (fifteen, pair, run, flush, his nobs)
// by column, with the value of each count beside it: the round's panel of
// cribbage solitaire and the score sheet of the cribbage square share it.
#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <array>
#include <vector>

#include "special/cribbage_scoring.h"

class TCribbageCountGrid {
 public:
  // Columns of labels named prefix + "_" + count ("lbl_H_Fifteen" ...); the
  // grid starts at `row` of the layout, headings first.
  TCribbageCountGrid(QWidget* owner, QGridLayout* layout, int row, const QStringList& headings,
                     const QStringList& prefixes);
  void showColumn(int column, const TCribbageCounts& counts);
  void clear();
  int rowAfter() const { return rowAfter_; }

  static constexpr int kCounts = 5;

 private:
  std::vector<std::array<QLabel*, kCounts>> columns_;
  int rowAfter_ = 0;
};

// The game's target score, shown after "Score to win:".
QString fnScoreToWinText();
