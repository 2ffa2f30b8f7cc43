#include "shell/game_panels/cribbage_panels.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "engine/board/board_types.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "layout/pile_geometry.h"
#include "shell/game_panels/cribbage_count_grid.h"
#include "shell/game_panels/cribbage_square_sheet.h"
#include "shell/main_window/window_effects.h"

namespace {

QFrame* panel(QWidget* parent, const char* name) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::Panel);
  frame->setFrameShadow(QFrame::Raised);
  frame->setAutoFillBackground(true);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, Qt::white);
  frame->setPalette(palette);
  frame->hide();
  return frame;
}

QLabel* named(QLabel* label, const char* name) {
  label->setObjectName(name);
  return label;
}

std::unique_ptr<TCribbagePanels> installed;

}  // namespace

TCribbagePanels::TCribbagePanels(QWidget* table) {
  pnlCribbage2 = panel(table, "pnlCribbage2");
  auto* rounds = new QGridLayout(pnlCribbage2);
  rounds->addWidget(new QLabel("Deals remaining:", pnlCribbage2), 0, 0);
  lblCribbageNumDeals = named(new QLabel("6", pnlCribbage2), "lblCribbageNumDeals");
  rounds->addWidget(lblCribbageNumDeals, 0, 1);
  rounds->addWidget(new QLabel("Score to win:", pnlCribbage2), 1, 0);
  lblScoreToWin = named(new QLabel(pnlCribbage2), "lblScoreToWin");
  rounds->addWidget(lblScoreToWin, 1, 1);
  rounds->addWidget(new QLabel("Tip:", pnlCribbage2), 2, 0, Qt::AlignTop);
  lblCribbage_Info = named(new QLabel(pnlCribbage2), "lblCribbage_Info");
  lblCribbage_Info->setWordWrap(true);
  lblCribbage_Info->setMinimumWidth(220);
  lblCribbage_Info->setMinimumHeight(2 * lblCribbage_Info->fontMetrics().lineSpacing());
  rounds->addWidget(lblCribbage_Info, 2, 1);

  pnlCribbage = panel(table, "pnlCribbage");
  auto* counts = new QGridLayout(pnlCribbage);
  grid_ = std::make_unique<TCribbageCountGrid>(pnlCribbage, counts, 0, QStringList{"Hand", "Crib", "Total"},
                                               QStringList{"lbl_H", "lbl_C", "lbl_T"});
  const int row = grid_->rowAfter();
  const auto line = [&](int r, const char* title, const char* name) {
    counts->addWidget(new QLabel(title, pnlCribbage), r, 0, 1, 3);
    auto* value = named(new QLabel("0", pnlCribbage), name);
    counts->addWidget(value, r, 4, Qt::AlignRight);
    return value;
  };
  lbl_TotCurrent = line(row, "Total current:", "lbl_TotCurrent");
  lbl_TotPrevious = line(row + 1, "Total previous:", "lbl_TotPrevious");
  lbl_Total = line(row + 2, "Total:", "lbl_Total");
}

TCribbagePanels::~TCribbagePanels() = default;

// Below the row of cells: the rounds panel, then the score table right of it.
void TCribbagePanels::place() {
  pnlCribbage2->adjustSize();
  pnlCribbage->adjustSize();
  const int left = fnTableauPileX(0);
  const int top = fnTableauPileY(0) + CardHeight + 20;
  pnlCribbage2->move(left, top);
  pnlCribbage->move(pnlCribbage2->geometry().right() + 20, top);
}

void TCribbagePanels::showRoundsPanel(bool visible) {
  lblScoreToWin->setText(fnScoreToWinText());
  place();
  pnlCribbage2->setVisible(visible);
  if (!visible) pnlCribbage->hide();
}

void TCribbagePanels::showRoundsLeft(const std::string& rounds) {
  lblCribbageNumDeals->setText(QString::fromLatin1(rounds.c_str()));
}

void TCribbagePanels::showTip(const std::string& tip) { lblCribbage_Info->setText(QString::fromLatin1(tip.c_str())); }

void TCribbagePanels::showRoundScore(const TCribbageRoundScore& score) {
  TCribbageCounts both = score.hand;
  both += score.crib;
  grid_->showColumn(0, score.hand);
  grid_->showColumn(1, score.crib);
  grid_->showColumn(2, both);
  lbl_TotCurrent->setText(QString::number(score.current()));
  lbl_TotPrevious->setText(QString::number(score.previous));
  lbl_Total->setText(QString::number(score.total()));
  place();
  pnlCribbage->show();
  pnlCribbage->raise();
}

void TCribbagePanels::hideRoundScore() { pnlCribbage->hide(); }

void TCribbagePanels::showSquareSheet(const TCribbageSquareScore& score) {
  TfrmCribbage_Square sheet(pnlCribbage->window());
  sheet.showScore(score);
  sheet.RestorePosition();
  sheet.exec();
}

void fnInstallCribbagePanels(QWidget* table) {
  fnSetCribbageView(nullptr);
  installed = std::make_unique<TCribbagePanels>(table);
  fnSetCribbageView(installed.get());
  // The panels die with their table: a later window must not reach them.
  QObject::connect(table, &QObject::destroyed, [owner = installed.get()] {
    if (installed.get() != owner) return;
    fnSetCribbageView(nullptr);
    installed.reset();
  });
  WindowEffects.hideCribbagePanels = [] {
    if (installed) installed->showRoundsPanel(false);
  };
}
