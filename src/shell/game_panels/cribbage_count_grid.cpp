#include "shell/game_panels/cribbage_count_grid.h"

#include "engine/rules/rule_params.h"

namespace {
constexpr const char* kCountNames[] = {"Fifteen", "Pair", "Run", "Flush", "HisNobs"};
constexpr const char* kCountTitles[] = {"Fifteen:", "Pair:", "Run:", "Flush:", "His Nobs:"};
constexpr const char* kCountValues[] = {"2", "2", "1", "4 (5)", "1"};

int countOf(const TCribbageCounts& counts, int i) {
  const int values[] = {counts.fifteens, counts.pairs, counts.runs, counts.flush, counts.nobs};
  return values[i];
}
}  // namespace

TCribbageCountGrid::TCribbageCountGrid(QWidget* owner, QGridLayout* layout, int row, const QStringList& headings,
                                       const QStringList& prefixes) {
  layout->addWidget(new QLabel("Value", owner), row, 1, Qt::AlignRight);
  for (int c = 0; c < headings.size(); ++c) {
    auto* heading = new QLabel(headings[c], owner);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading, row, c + 2, Qt::AlignRight);
  }
  for (int i = 0; i < kCounts; ++i) {
    layout->addWidget(new QLabel(kCountTitles[i], owner), row + 1 + i, 0);
    layout->addWidget(new QLabel(kCountValues[i], owner), row + 1 + i, 1, Qt::AlignRight);
  }
  for (int c = 0; c < prefixes.size(); ++c) {
    std::array<QLabel*, kCounts> column{};
    for (int i = 0; i < kCounts; ++i) {
      column[static_cast<size_t>(i)] = new QLabel("0", owner);
      column[static_cast<size_t>(i)]->setObjectName(prefixes[c] + "_" + kCountNames[i]);
      layout->addWidget(column[static_cast<size_t>(i)], row + 1 + i, c + 2, Qt::AlignRight);
    }
    columns_.push_back(column);
  }
  rowAfter_ = row + 1 + kCounts;
}

void TCribbageCountGrid::showColumn(int column, const TCribbageCounts& counts) {
  for (int i = 0; i < kCounts; ++i)
    columns_[static_cast<size_t>(column)][static_cast<size_t>(i)]->setText(QString::number(countOf(counts, i)));
}

void TCribbageCountGrid::clear() {
  for (auto& column : columns_)
    for (QLabel* label : column) label->setText("0");
}

QString fnScoreToWinText() { return QString::number(RuleParams[rpTargetScore]); }
