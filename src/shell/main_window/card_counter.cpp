#include "shell/main_window/card_counter.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "core/cfg_file.h"
#include "core/card_codes.h"
#include "core/platform/resources.h"
#include "core/state.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "input/input_hooks.h"
#include "layout/hit_test.h"
#include "layout/pile_geometry.h"
#include "render/card_painter.h"
#include "render/pile_marks.h"
#include "render/surfaces.h"
#include "render/table_widget.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"

namespace {

QPointer<TfrmCardCounter> counter;

constexpr int kHighlightStyle = 1;
constexpr int kHighlightColour = 1;
constexpr int kGridWidth = 186;

bool yes(const std::string& value) { return !value.empty() && (value[0] == 'Y' || value[0] == 'y'); }

}  // namespace

// The grid's picture; the pointer over it highlights cards on the table.
class TCounterImage : public QWidget {
 public:
  explicit TCounterImage(TfrmCardCounter* owner) : QWidget(owner), owner_(owner) {
    setObjectName("imgBack");
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, owner_->board());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    owner_->imgBackMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
  }
  void leaveEvent(QEvent*) override { owner_->imgBackMouseMove(-1, -1); }

 private:
  TfrmCardCounter* owner_;
};

TfrmCardCounter::TfrmCardCounter(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint) {
  setObjectName("frmCardCounter");
  setWindowTitle("Card Counter");
  setProperty("helpContext", 1022);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* Panel1 = new QFrame(this);
  Panel1->setFrameShape(QFrame::HLine);
  Panel1->setFixedHeight(2);
  imgBack = new TCounterImage(this);
  pnlOptions = new QWidget(this);
  auto* options = new QVBoxLayout(pnlOptions);
  options->setContentsMargins(0, 0, 0, 0);
  options->setSpacing(0);
  auto* Panel2 = new QFrame(pnlOptions);
  Panel2->setFrameShape(QFrame::HLine);
  Panel2->setFixedHeight(2);
  btnOptions = new QPushButton("Options", pnlOptions);
  btnOptions->setFocusPolicy(Qt::NoFocus);
  btnOptions->setFixedHeight(19);
  options->addWidget(Panel2);
  options->addWidget(btnOptions);
  layout->addWidget(Panel1);
  layout->addWidget(imgBack, 1);
  layout->addWidget(pnlOptions);

  popCardCounter = new QMenu(this);
  mnuTableau = popCardCounter->addAction("&Tableau only");
  mnuStock = popCardCounter->addAction("&Stock only");
  popCardCounter->addSeparator();
  mnuInverted = popCardCounter->addAction("&Invert cards");
  popCardCounter->addSeparator();
  mnuHighLight = popCardCounter->addAction("&Highlight cards");
  for (QAction* item : {mnuTableau, mnuStock, mnuInverted, mnuHighLight}) item->setCheckable(true);
  mnuTableau->setChecked(true);
  mnuHighLight->setChecked(true);
  connect(mnuTableau, &QAction::triggered, this, [this] {
    if (mnuTableau->isChecked()) mnuStock->setChecked(false);
    optionsChanged();
  });
  connect(mnuStock, &QAction::triggered, this, [this] {
    if (mnuStock->isChecked()) mnuTableau->setChecked(false);
    optionsChanged();
  });
  connect(mnuInverted, &QAction::triggered, this, [this] { optionsChanged(); });
  connect(mnuHighLight, &QAction::triggered, this, [this] {
    grid_.options.highlight = mnuHighLight->isChecked();
    RestoreHighlightedCard();
  });
  connect(btnOptions, &QPushButton::clicked, this, [this] {
    popCardCounter->popup(mapToGlobal(
        QPoint(btnOptions->x() + btnOptions->width() / 2, pnlOptions->y() + pnlOptions->height() / 2 + 20)));
  });
  grid_.clear(52);
}

TfrmCardCounter::~TfrmCardCounter() = default;

const QImage& TfrmCardCounter::picture(const QString& name) {
  auto found = pictures_.find(name);
  if (found == pictures_.end()) found = pictures_.insert(name, fnLoadNamedPicture(name));
  return *found;
}

void TfrmCardCounter::optionsChanged() {
  grid_.options.tableauOnly = mnuTableau->isChecked();
  grid_.options.stockOnly = mnuStock->isChecked();
  grid_.options.inverted = mnuInverted->isChecked();
  grid_.options.highlight = mnuHighLight->isChecked();
  Recount();
  SaveOptions();
}

void TfrmCardCounter::DrawBoard() {
  grid_.clear(fnRuleParam(rpCardCount));
  if (drawn()) paintBoard();
}

void TfrmCardCounter::paintBoard() {
  suitPicture_ = picture("card_hearts");
  const int rows = grid_.rowsInUse();
  const int height = TCardCounterGrid::rowTop(rows - 1) + suitPicture_.height() + btnOptions->height() + 2 + 2 + 5;
  const int width = suitPicture_.width() + kGridWidth;
  if (size() != QSize(width, height)) {
    const bool shown = isVisible();
    if (shown) hide();
    setFixedSize(width, height);
    if (shown) show();
  }
  board_ = QImage(width, height, QImage::Format_ARGB32);
  board_.fill(palette().window().color());
  QPainter painter(&board_);
  const char* suits[] = {"card_clubs", "card_diamonds", "card_spades", "card_hearts"};
  for (int s = 0; s < 4; ++s) {
    const QImage& suit = picture(suits[s]);
    for (int deck = 0; deck < rows / 4; ++deck) painter.drawImage(0, TCardCounterGrid::rowTop(4 * deck + s), suit);
  }
  painter.end();
  for (int card = 1; card <= grid_.cardCount(); ++card) drawCell(card);
  imgBack->update();
}

void TfrmCardCounter::drawCell(int card) {
  if (board_.isNull() || !drawn() || fnIsJoker(card)) return;
  QString name = "Card_None";
  const TCounterCell cell = grid_.shown(card);
  if (cell != TCounterCell::none) {
    name = "Card_" + QString::number(fnCardRank(card));
    if (cell == TCounterCell::up) name += fnIsRedCard(card) ? "_Up_red" : "_Up_black";
    else name += "_Down";
  }
  QPainter painter(&board_);
  painter.drawImage(TCardCounterGrid::cardLeft(card), TCardCounterGrid::rowTop(TCardCounterGrid::rowOfCard(card)),
                    picture(name));
}

void TfrmCardCounter::Recount() {
  grid_.recount();
  if (!drawn()) return;
  for (int card = 1; card <= grid_.cardCount(); ++card) drawCell(card);
  imgBack->update();
}

void TfrmCardCounter::RecountIfPlaying() {
  if (fnGetStateFlag(sfGameInProgress)) Recount();
}

void TfrmCardCounter::CardChanged(int card, int pileKind, int state, bool faceUp) {
  if (card == -1) {
    Recount();
    return;
  }
  if (!grid_.cardChanged(card, pileKind, state, faceUp) || !drawn()) return;
  drawCell(card);
  imgBack->update();
}

void TfrmCardCounter::WasteTopChanged(int pileKind) {
  if (!grid_.wasteTopChanged(pileKind) || !drawn()) return;
  drawCell(fnTopCardOf(StockPiles, kWasteSlot));
  imgBack->update();
}

void TfrmCardCounter::mnuCardCounterClick() {
  const bool wasShown = isVisible();
  hide();
  if (frmMain) frmMain->repaint();
  opening_ = !wasShown;
  DrawBoard();
  RecountIfPlaying();
  opening_ = false;
  if (!wasShown && !placed_) placeBesideTable();
  setVisible(!wasShown);
  if (frmMain) frmMain->action("mnuCardCounter")->setChecked(isVisible());
}

// Right of the main window when the screen has room there, else inside the
// table's right edge; level with the table's top, clear of menus and toolbars.
void TfrmCardCounter::placeBesideTable() {
  QWidget* owner = parentWidget();
  if (!owner) return;
  placed_ = true;
  const QWidget* table = frmMain && frmMain->table() ? static_cast<QWidget*>(frmMain->table()) : owner;
  const QRect screen = owner->screen() ? owner->screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
  const QPoint tableTop = table->mapToGlobal(QPoint(0, 0));
  const int frameWidth = frameGeometry().width();
  int left = owner->frameGeometry().right() + 5;
  if (left + frameWidth > screen.right() + 1) left = tableTop.x() + table->width() - frameWidth - 10;
  move(std::max(left, screen.left()), std::max(tableTop.y(), screen.top()));
}

void TfrmCardCounter::LoadOptions() {
  const auto read = [](const char* key, const char* fallback) { return fnCfgReadString("Preference", key, fallback); };
  const int left = fnCfgReadInteger("Preference", "CardCounter_Left", -1);
  const int top = fnCfgReadInteger("Preference", "CardCounter_Top", -1);
  if (left > 0 && top > 0) {
    QPoint place(left, top);
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect(0, 0, 1280, 1024);
    // At least two thirds of the window stay on the screen.
    place.setX(std::min(place.x(), screen.right() + 1 - width() * 2 / 3));
    place.setY(std::min(place.y(), screen.bottom() + 1 - height() * 2 / 3));
    move(place);
    placed_ = true;
  }
  const bool stock = yes(read("CardCounter_Stock", "N"));
  mnuStock->setChecked(stock);
  mnuTableau->setChecked(!stock && yes(read("CardCounter_Tableau", "Y")));
  mnuInverted->setChecked(yes(read("CardCounter_Inverse", "N")));
  mnuHighLight->setChecked(yes(read("CardCounter_HighLight", "Y")));
  grid_.options = {mnuStock->isChecked(), mnuTableau->isChecked(), mnuInverted->isChecked(), mnuHighLight->isChecked()};
  if (yes(read("CardCounter_Visible", "N"))) mnuCardCounterClick();
}

void TfrmCardCounter::SaveOptions() {
  const auto flag = [](bool on) { return std::string(on ? "Y" : "N"); };
  // One replace of the settings, on the sync thread.
  fnCfgFile().replaceLater().writeValues("Preference", {{"CardCounter_Stock", flag(mnuStock->isChecked())},
                                                        {"CardCounter_Tableau", flag(mnuTableau->isChecked())},
                                                        {"CardCounter_Inverse", flag(mnuInverted->isChecked())},
                                                        {"CardCounter_Left", std::to_string(x())},
                                                        {"CardCounter_Top", std::to_string(y())},
                                                        {"CardCounter_Visible", flag(isVisible())},
                                                        {"CardCounter_HighLight", flag(mnuHighLight->isChecked())}});
}

void TfrmCardCounter::RestoreHighlightedCard() {
  if (highlightSaved_.isNull()) return;
  QPainter painter(&FormImage);
  painter.drawImage(highlightX_, highlightY_, highlightSaved_);
  painter.end();
  TCanvas::window().changed(QRect(highlightX_, highlightY_, highlightSaved_.width(), highlightSaved_.height()));
  fnUpdateWindow();
  highlightSaved_ = QImage();
}

void TfrmCardCounter::imgBackMouseMove(int x, int y) {
  if (!mnuHighLight->isChecked() || !fnGetStateFlag(sfGameInProgress)) return;
  const int card = x < 0 ? 0 : TCardCounterGrid::cardAtPoint(x, y, suitPicture_.height());
  if (card == highlighted_) return;
  RestoreHighlightedCard();
  highlighted_ = card;
  if (card <= 0) return;
  if (card > grid_.cardCount() || fnIsCardFaceDown(card)) {
    highlighted_ = -1;
    return;
  }
  int cardX = 0, cardY = 0, angle = 0;
  if (!fnFindCardPosition(card, cardX, cardY, angle) || cardX <= 0 || cardY <= 0) return;
  if (fnRuleParam(rpTableauFanType) == ftHorizontalSpread) cardX -= CardWidth + MainGame.m_HorzSpreadStep;
  highlightX_ = cardX;
  highlightY_ = cardY;
  const QRect rect(cardX, cardY, CardWidth, CardHeight);
  highlightSaved_ = FormImage.copy(rect);
  fnDrawCardAt(card, cardX, cardY, 0, 0, TCanvas::window(), false, angle);
  fnCopyBottomCorners(TableBuffer, TCanvas::buffer().toCanvas(rect), FormImage, rect);
  fnDrawHighlightMark(cardX, cardY, CardWidth, CardHeight, TCanvas::window(), kHighlightStyle, kHighlightColour, false);
  TCanvas::window().changed(rect);
  fnUpdateWindow();
}

void TfrmCardCounter::closeEvent(QCloseEvent* event) {
  RestoreHighlightedCard();
  if (frmMain) frmMain->action("mnuCardCounter")->setChecked(false);
  QWidget::closeEvent(event);
}

void TfrmCardCounter::keyPressEvent(QKeyEvent* event) {
  if (!frmMain) return;
  if (frmMain->fullScreen() && frmMain->ShortcutKey(event->key(), event->modifiers())) return;
  if (event->text() == " ") frmMain->tableKeyPress(' ');
}

TfrmCardCounter* fnCardCounter() { return counter; }

void fnCreateCardCounter(QWidget* owner) {
  if (!counter) counter = new TfrmCardCounter(owner);
}

void fnConnectCardCounter() {
  LaterWindows.createCardCounter = [] { fnCreateCardCounter(frmMain); };
  LaterWindows.loadCardCounterOptions = [] {
    if (counter) counter->LoadOptions();
  };
  LaterWindows.saveCardCounterOptions = [] {
    if (counter) counter->SaveOptions();
  };
  LaterWindows.hideCardCounter = [] {
    if (counter) counter->hide();
  };
  TTableInputHooks hooks = fnTableInputHooks();
  hooks.removeCardCounterHighlight = [] {
    if (counter) counter->RestoreHighlightedCard();
  };
  fnSetTableInputHooks(std::move(hooks));
  if (frmMain) {
    frmMain->connectCommand("mnuCardCounter", [] {
      fnCreateCardCounter(frmMain);
      counter->mnuCardCounterClick();
    });
    frmMain->connectCommand("mnuPopCardCounter", [] { frmMain->action("mnuCardCounter")->trigger(); });
  }
}
