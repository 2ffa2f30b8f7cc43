#include "shell/game_panels/cribbage_square_sheet.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "core/cfg_file.h"
#include "shell/game_panels/cribbage_count_grid.h"

namespace {
constexpr char kSection[] = "Preference";
constexpr char kLeftKey[] = "Cribbage_Square_Form_Left";
constexpr char kTopKey[] = "Cribbage_Square_Form_Top";
const QStringList kLines{"R1", "R2", "R3", "R4", "C1", "C2", "C3", "C4"};
}  // namespace

QPoint fnCribbageSheetPlace(int savedLeft, int savedTop, QSize sheet, QSize screen) {
  QPoint place(savedLeft, savedTop);
  if (savedLeft <= 0 || savedTop <= 0)
    place = QPoint((screen.width() - sheet.width()) / 2, (screen.height() - sheet.height()) / 2);
  if (place.x() + sheet.width() / 3 > screen.width()) place.setX(screen.width() - sheet.width() / 3);
  if (place.y() + sheet.height() / 3 > screen.height()) place.setY(screen.height() - sheet.height() / 3);
  return place;
}

TfrmCribbage_Square::TfrmCribbage_Square(QWidget* owner) : C_TAdvancedForm(owner) {
  setWindowTitle("Cribbage Square Solitaire score");
  auto* layout = new QVBoxLayout(this);
  auto* counts = new QGridLayout;
  auto* rows = new QLabel("Rows", this);
  auto* columns = new QLabel("Columns", this);
  counts->addWidget(rows, 0, 2, 1, 4, Qt::AlignCenter);
  counts->addWidget(columns, 0, 6, 1, 4, Qt::AlignCenter);
  QStringList prefixes;
  for (const QString& line : kLines) prefixes << "lbl_" + line;
  prefixes << "lbl_T";
  grid_ = std::make_unique<TCribbageCountGrid>(this, counts, 1,
                                               QStringList{"1", "2", "3", "4", "1", "2", "3", "4", "Totals"}, prefixes);
  const int totals = grid_->rowAfter();
  counts->addWidget(new QLabel("Totals:", this), totals, 0);
  for (int i = 0; i < 8; ++i) {
    lineTotals_[static_cast<size_t>(i)] = new QLabel("0", this);
    lineTotals_[static_cast<size_t>(i)]->setObjectName("lbl_T_" + kLines[i]);
    counts->addWidget(lineTotals_[static_cast<size_t>(i)], totals, i + 2, Qt::AlignRight);
  }
  lbl_Tot = new QLabel("0", this);
  lbl_Tot->setObjectName("lbl_Tot");
  QFont bold = lbl_Tot->font();
  bold.setBold(true);
  lbl_Tot->setFont(bold);
  counts->addWidget(lbl_Tot, totals, 10, Qt::AlignRight);
  counts->setHorizontalSpacing(12);
  layout->addLayout(counts);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("Score to win:", this));
  bottom->addWidget(new QLabel(fnScoreToWinText(), this));
  bottom->addStretch();
  btnOK = new QPushButton("OK", this);
  btnOK->setDefault(true);
  bottom->addWidget(btnOK);
  layout->addLayout(bottom);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmCribbage_Square::~TfrmCribbage_Square() = default;

void TfrmCribbage_Square::showScore(const TCribbageSquareScore& score) {
  for (int i = 0; i < 4; ++i) {
    grid_->showColumn(i, score.rows[static_cast<size_t>(i)]);
    grid_->showColumn(i + 4, score.columns[static_cast<size_t>(i)]);
    lineTotals_[static_cast<size_t>(i)]->setText(QString::number(score.rows[static_cast<size_t>(i)].total()));
    lineTotals_[static_cast<size_t>(i + 4)]->setText(QString::number(score.columns[static_cast<size_t>(i)].total()));
  }
  grid_->showColumn(8, score.sums());
  lbl_Tot->setText(QString::number(score.total()));
}

void TfrmCribbage_Square::RestorePosition() {
  adjustSize();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenSize = screen ? screen->availableGeometry().size() : QSize(1024, 768);
  move(fnCribbageSheetPlace(fnCfgReadInteger(kSection, kLeftKey, -1), fnCfgReadInteger(kSection, kTopKey, -1), size(),
                            screenSize));
}

void TfrmCribbage_Square::SavePosition() {
  fnCfgWriteInteger(kSection, kLeftKey, x());
  fnCfgWriteInteger(kSection, kTopKey, y());
}

void TfrmCribbage_Square::closeEvent(QCloseEvent* event) {
  SavePosition();
  C_TAdvancedForm::closeEvent(event);
}

void TfrmCribbage_Square::done(int result) {
  SavePosition();
  C_TAdvancedForm::done(result);
}
