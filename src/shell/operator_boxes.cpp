#include "shell/operator_boxes.h"

#include <QFontMetrics>
#include <memory>

namespace {

const char* const kItems[] = {"+", "-", "*", "/"};
constexpr int kItemCount = 4;

std::unique_ptr<TOperatorBoxes> installed;

QListWidget* operatorList(QWidget* table, int box) {
  auto* list = new QListWidget(table);
  list->setObjectName(QStringLiteral("lbListBox%1").arg(box + 1));
  QFont font(QStringLiteral("Courier"));
  font.setStyleHint(QFont::Monospace);
  list->setFont(font);
  for (const char* item : kItems) list->addItem(QString::fromLatin1(item));
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setFocusPolicy(Qt::NoFocus);
  list->hide();
  return list;
}

}  // namespace

TOperatorBoxes::TOperatorBoxes(QWidget* table) {
  for (int box = 0; box < kOperatorBoxes; ++box) {
    QListWidget* list = operatorList(table, box);
    lbListBox[static_cast<size_t>(box)] = list;
    QObject::connect(list, &QListWidget::currentRowChanged, [this, box](int row) {
      if (!placing_ && row >= 0) fnOperatorBoxClick(box, row);
    });
  }
}

int TOperatorBoxes::boxWidth() {
  const QListWidget* list = lbListBox[0];
  return QFontMetrics(list->font()).horizontalAdvance(QLatin1Char('W')) + 2 * list->frameWidth() + 10;
}

int TOperatorBoxes::boxHeight() {
  const QListWidget* list = lbListBox[0];
  const int row = std::max(list->sizeHintForRow(0), QFontMetrics(list->font()).height());
  return kItemCount * row + 2 * list->frameWidth();
}

void TOperatorBoxes::showBoxes(const std::array<TBoxPlace, kOperatorBoxes>& places, const TOperators& ops) {
  // Setting the rows is no choice of the player's.
  placing_ = true;
  for (size_t box = 0; box < lbListBox.size(); ++box) {
    QListWidget* list = lbListBox[box];
    list->setGeometry(places[box].x, places[box].y, boxWidth(), boxHeight());
    list->setCurrentRow(ops[box]);
    list->show();
    list->raise();
  }
  placing_ = false;
}

void TOperatorBoxes::hideBoxes() {
  for (QListWidget* list : lbListBox) list->hide();
}

bool TOperatorBoxes::boxesShown() { return lbListBox[0]->isVisible(); }

void fnInstallOperatorBoxes(QWidget* table) {
  fnSetOperatorBoxesView(nullptr);
  installed = std::make_unique<TOperatorBoxes>(table);
  fnSetOperatorBoxesView(installed.get());
  // The boxes die with their table: a later window must not reach them.
  QObject::connect(table, &QObject::destroyed, [owner = installed.get()] {
    if (installed.get() != owner) return;
    fnSetOperatorBoxesView(nullptr);
    installed.reset();
  });
}
