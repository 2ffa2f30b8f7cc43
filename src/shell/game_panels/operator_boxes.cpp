#include "shell/game_panels/operator_boxes.h"

#include <QFontMetrics>
#include <memory>

namespace {

const char* const kItems[] = {"+", "-", "*", "/"};
constexpr int kItemCount = 4;

std::unique_ptr<TOperatorBoxes> installed;

QListWidget* operatorList(QWidget* table, int box) {
  auto* list = new QListWidget(table);
  list->setObjectName(QStringLiteral("lbListBox%1").arg(box + 1));
  QFont font(QStringLiteral("Courier"), 11, QFont::Bold);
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
    // On the click's release, so that the boxes set back to "+" by a solved
    // sum stay so.
    QObject::connect(list, &QListWidget::itemClicked,
                     [box, list](QListWidgetItem* item) { fnOperatorBoxClick(box, list->row(item)); });
  }
}

int TOperatorBoxes::boxWidth() {
  const QListWidget* list = lbListBox[0];
  return QFontMetrics(list->font()).horizontalAdvance(QLatin1Char('W')) + 2 * list->frameWidth() + 8;
}

int TOperatorBoxes::boxHeight() {
  const QListWidget* list = lbListBox[0];
  const int row = std::max(list->sizeHintForRow(0), QFontMetrics(list->font()).height());
  return kItemCount * row + 2 * list->frameWidth();
}

void TOperatorBoxes::showBoxes(const std::array<TBoxPlace, kOperatorBoxes>& places, const TOperators& ops) {
  for (size_t box = 0; box < lbListBox.size(); ++box) {
    QListWidget* list = lbListBox[box];
    list->setGeometry(places[box].x, places[box].y, boxWidth(), boxHeight());
    list->setCurrentRow(ops[box]);
    list->show();
    list->raise();
  }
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
