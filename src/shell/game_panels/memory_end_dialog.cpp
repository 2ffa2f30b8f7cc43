#include "shell/game_panels/memory_end_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

#include "engine/game/end_game.h"

namespace {

// The names of one page's labels, in the order of the lines.
struct TPageNames {
  const char* title;
  const char* ruleBox;
  const char* start;
  const char* eachMatch;
  const char* eachMiss;
  const char* eachMatch2;
  const char* eachMiss2;
  const char* matches;
  const char* misses;
  const char* totMatches;
  const char* totMisses;
  const char* total;
  const char* toWin;
  const char* picture;
};

constexpr TPageNames kPages[] = {
    {"Pairs", "Grid", "lblStartScore", "lblEachMatch", "lblEachMiss", "lblEachMatch2", "lblEachMiss2", "lblMatches",
     "lblMisses", "lblTotMatches", "lblTotMisses", "lblTotalPair", "lblScoreToWin", "imgPair"},
    {"Ace-To-King", "Sequence", "lblStartScoreSequence", "lblEachSequence", "lblMissSequence", "lblEachMatchSequence",
     "lblEachMissSequence", "lblMatchesSequence", "lblMissesSequence", "lblTotMatchesSequence", "lblTotMissesSequence",
     "lblTotalSequence", "lblScoreToWinSequence", "imgSequence"},
    {"Forget me not", "Cards: 10 ", "lblStartScoreFmn", "lblEachFmn", "lblMissFmn", "lblEachFmn2", "lblMissFmn2",
     "lblMatchesFmn", "lblMissesFmn", "lblTotMatchesFmn", "lblTotMissesFmn", "LblTotalFmn", "lblScoreToWinFmn",
     "imgForgetMeNot"},
    {"Concentration", "Cards: 52 ", "lblStartScoreCon", "lblEachCon", "lblMissCon", "lblEachCon2", "lblMissCon2",
     "lblMatchesCon", "lblMissesCon", "lblTotMatchesCon", "lblTotMissesCon", "lblTotalCon", "lblScoreToWinCon",
     "imgConcentration"},
};

QLabel* label(QWidget* owner, const char* name, const QString& text = {}) {
  auto* l = new QLabel(text, owner);
  l->setObjectName(name);
  return l;
}

QWidget* buildPage(const TPageNames& names) {
  auto* page = new QWidget;
  page->setObjectName(names.title);
  auto* layout = new QVBoxLayout(page);
  auto* rules = new QGroupBox(names.ruleBox, page);
  rules->setObjectName(QString(names.title) == "Pairs" ? "grbGrid" : "grbRules");
  auto* ruleLines = new QGridLayout(rules);
  ruleLines->addWidget(new QLabel("For each match:", rules), 0, 0);
  ruleLines->addWidget(label(rules, names.eachMatch), 0, 1, Qt::AlignRight);
  ruleLines->addWidget(new QLabel("For each miss:", rules), 1, 0);
  ruleLines->addWidget(label(rules, names.eachMiss), 1, 1, Qt::AlignRight);
  layout->addWidget(rules);

  auto* score = new QGroupBox("Score", page);
  auto* lines = new QGridLayout(score);
  lines->addWidget(new QLabel("Start:", score), 0, 0);
  lines->addWidget(label(score, names.start), 0, 3, Qt::AlignRight);
  const auto productLine = [&](int row, const char* title, const char* count, const char* each, const char* product) {
    lines->addWidget(new QLabel(title, score), row, 0);
    lines->addWidget(label(score, count), row, 1, Qt::AlignRight);
    lines->addWidget(label(score, each), row, 2, Qt::AlignRight);
    lines->addWidget(label(score, product), row, 3, Qt::AlignRight);
  };
  productLine(1, "Matches:", names.matches, names.eachMatch2, names.totMatches);
  productLine(2, "Misses", names.misses, names.eachMiss2, names.totMisses);
  lines->addWidget(new QLabel("Total:", score), 3, 0);
  auto* total = label(score, names.total);
  QFont bold = total->font();
  bold.setBold(true);
  total->setFont(bold);
  lines->addWidget(total, 3, 3, Qt::AlignRight);
  lines->addWidget(new QLabel("(Score to win:", score), 4, 0, 1, 2);
  lines->addWidget(label(score, names.toWin), 4, 3, Qt::AlignRight);
  auto* picture = label(score, names.picture);
  picture->setFixedSize(16, 16);
  lines->addWidget(picture, 3, 4);
  layout->addWidget(score);
  return page;
}

void setText(QWidget* page, const char* name, const QString& text) {
  if (auto* l = page->findChild<QLabel*>(name)) l->setText(text);
}

QPixmap resultMark(bool won) {
  QPixmap mark(14, 14);
  mark.fill(Qt::transparent);
  QPainter painter(&mark);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(won ? QColor(0, 160, 0) : QColor(200, 0, 0));
  painter.setPen(Qt::black);
  painter.drawEllipse(1, 1, 12, 12);
  return mark;
}

class TMemoryEndWindow : public TMemoryEndView {
 public:
  TMemoryEndWindow(QWidget* owner, std::function<void()> newGame, std::function<void()> openGame,
                   std::function<void()> restartGame)
      : owner_(owner), commands_{std::move(newGame), std::move(openGame), std::move(restartGame)} {}
  void showResult(const TMemoryResult& result) override {
    TfrmMemoryEnd window(owner_);
    window.showResult(result);
    // Ended by leaving the program or closing the game: nothing follows to choose.
    if (!fnEndOffersNextGame())
      for (QPushButton* button : {window.btnNew, window.btnOpen, window.btnRestart}) button->hide();
    window.exec();
    // The end of the game runs on when the window closes; the command follows it.
    if (const int chosen = window.chosenCommand(); chosen > 0)
      fnRunAfterGameEnd(commands_[static_cast<size_t>(chosen - 1)]);
  }

 private:
  QPointer<QWidget> owner_;
  std::array<std::function<void()>, 3> commands_;
};

std::unique_ptr<TMemoryEndWindow> installed;

}  // namespace

TfrmMemoryEnd::TfrmMemoryEnd(QWidget* owner) : C_TAdvancedForm(owner) {
  auto* layout = new QVBoxLayout(this);
  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName("Notebook1");
  for (const TPageNames& names : kPages) Notebook1->addWidget(buildPage(names));
  layout->addWidget(Notebook1);
  auto* buttons = new QHBoxLayout;
  btnNew = new QPushButton("New...", this);
  btnOpen = new QPushButton(" Open...", this);
  btnRestart = new QPushButton("Restart...", this);
  btnOK = new QPushButton("OK", this);
  btnOK->setDefault(true);
  for (QPushButton* button : {btnNew, btnOpen, btnRestart}) buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  layout->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  const auto choose = [this](int command) {
    chosen_ = command;
    accept();
  };
  connect(btnNew, &QPushButton::clicked, this, [choose] { choose(1); });
  connect(btnOpen, &QPushButton::clicked, this, [choose] { choose(2); });
  connect(btnRestart, &QPushButton::clicked, this, [choose] { choose(3); });
}

void TfrmMemoryEnd::showResult(const TMemoryResult& r) {
  setWindowTitle(r.won ? "Game Won" : "Game Lost");
  Notebook1->setCurrentIndex(r.page);
  QWidget* page = Notebook1->currentWidget();
  const TPageNames& names = kPages[r.page];
  const QString match = QString::number(r.perMatch), miss = QString::number(r.perMiss);
  setText(page, names.start, QString::number(r.start));
  setText(page, names.eachMatch, match);
  setText(page, names.eachMiss, miss);
  setText(page, names.eachMatch2, match);
  setText(page, names.eachMiss2, miss);
  setText(page, names.matches, QString::number(r.matches));
  setText(page, names.misses, QString::number(r.misses));
  setText(page, names.totMatches, QString::number(r.matches * r.perMatch));
  setText(page, names.totMisses, QString::number(r.misses * r.perMiss));
  setText(page, names.total, QString::number(r.total));
  setText(page, names.toWin, QString::number(r.target) + ")");
  if (auto* picture = page->findChild<QLabel*>(names.picture)) picture->setPixmap(resultMark(r.won));
  if (r.page == 0 && r.gridRows >= 3 && r.gridRows <= 5) {
    static const char* kGrids[] = {"Grid: 4 x 3", "Grid: 6 x 4", "Grid: 8 x 5"};
    if (auto* grid = page->findChild<QGroupBox*>("grbGrid")) grid->setTitle(kGrids[r.gridRows - 3]);
  }
}

void fnInstallMemoryEndWindow(QWidget* owner, std::function<void()> newGame, std::function<void()> openGame,
                              std::function<void()> restartGame) {
  fnSetMemoryEndView(nullptr);
  installed =
      std::make_unique<TMemoryEndWindow>(owner, std::move(newGame), std::move(openGame), std::move(restartGame));
  fnSetMemoryEndView(installed.get());
}
