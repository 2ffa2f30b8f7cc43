#include "shell/main_window/demo_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/cfg_file.h"
#include "core/platform/resources.h"
#include "shell/main_window/command_state.h"
#include "core/state.h"
#include "engine/board/main_game.h"
#include "render/surfaces.h"
#include "shell/main_window/current_game.h"
#include "shell/main_window/main_window.h"
#include "tutor/tutor.h"

namespace {

constexpr int kButtonSize = 25;

// The button's picture from the resource library; a plain drawn one when
// the library has none.
QIcon buttonIcon(const char* name, int shape) {
  QImage picture = fnLoadMaskedPicture(name);
  if (picture.isNull()) {
    picture = QImage(kButtonSize, kButtonSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x60, 0x20));
    if (shape == 0) painter.drawPolygon(QPolygon({{7, 5}, {20, 12}, {7, 20}}));
    if (shape == 1) {
      painter.drawRect(6, 5, 5, 15);
      painter.drawRect(14, 5, 5, 15);
    }
    if (shape == 2) painter.drawRect(6, 6, 13, 13);
  }
  return QIcon(QPixmap::fromImage(picture));
}

QToolButton* toolButton(QToolBar* bar, const char* picture, int shape, const QString& hint, bool checkable) {
  auto* button = new QToolButton(bar);
  button->setIcon(buttonIcon(picture, shape));
  button->setIconSize({kButtonSize, kButtonSize});
  button->setFixedSize(32, 31);
  button->setToolTip(hint);
  button->setCheckable(checkable);
  button->setAutoRaise(true);
  bar->addWidget(button);
  return button;
}

}  // namespace

TfrmDemo::TfrmDemo(QWidget* owner, TTutorScreen& screen)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint), screen_(screen) {
  setObjectName("frmDemo");
  setWindowTitle("Game Demo");
  setFixedWidth(249);
  setMinimumHeight(134);
  auto* bar = new QToolBar(this);
  bar->setStyleSheet("QToolBar { background: white; border: none; }");
  tbPlay = toolButton(bar, "BTN_PLAY", 0, "Play", true);
  tbPause = toolButton(bar, "BTN_PAUSE", 1, "Pause", true);
  tbStop = toolButton(bar, "BTN_STOP", 2, "Stop", false);
  Label1 = new QLabel("Move number:", this);
  lblMove = new QLabel("0", this);
  Label2 = new QLabel("Description:", this);
  lblDescription = new QLabel(this);
  lblDescription->setWordWrap(true);
  btnClose = new QPushButton("Close", this);

  auto* grid = new QGridLayout;
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(lblMove, 0, 1);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(lblDescription, 1, 1);
  grid->setColumnStretch(1, 1);
  auto* closeRow = new QHBoxLayout;
  closeRow->addStretch();
  closeRow->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 6, 6);
  layout->addWidget(bar);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(8, 0, 0, 0);
  body->addLayout(grid);
  body->addStretch();
  body->addLayout(closeRow);
  layout->addLayout(body);

  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { step(); });
  connect(tbPlay, &QToolButton::clicked, this, [this] { tbPlayClick(); });
  connect(tbPause, &QToolButton::clicked, this, [this] { tbPauseClick(); });
  connect(tbStop, &QToolButton::clicked, this, [this] { tbStopClick(); });
  connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmDemo::LoadPosition() {
  const int ownerHeight = parentWidget() ? parentWidget()->height() : 600;
  const int left = fnCfgReadInteger("Settings", "Tutor_Demo_Form_Left", 10);
  const int top = fnCfgReadInteger("Settings", "Tutor_Demo_Form_Top", ownerHeight - height() - 15);
  move(left, top);
}

void TfrmDemo::showEvent(QShowEvent* event) {
  tbPlay->setChecked(false);
  tbPause->setChecked(false);
  lblDescription->clear();
  setLabelsEnabled(true);
  lblMove->setText("0");
  if (!placed_) {
    placed_ = true;
    LoadPosition();
  }
  QDialog::showEvent(event);
}

// The Game Demo command is off while the window is shown.
void TfrmDemo::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  fnUpdateCommandState();
}

void TfrmDemo::closeEvent(QCloseEvent* event) {
  timer_.stop();
  fnStopDemo(true);
  fnCfgWriteInteger("Settings", "Tutor_Demo_Form_Left", x());
  fnCfgWriteInteger("Settings", "Tutor_Demo_Form_Top", y());
  QDialog::closeEvent(event);
}

// Escape would only hide the window, past its close: the demonstration would
// run on unseen and the window's place would not be kept.
void TfrmDemo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return event->ignore();
  QDialog::keyPressEvent(event);
}

void TfrmDemo::setLabelsEnabled(bool enabled) {
  for (QLabel* label : {Label1, Label2, lblMove, lblDescription}) label->setEnabled(enabled);
}

void TfrmDemo::describe(const QString& text) {
  lblDescription->setText(text);
  // A long description takes a second line; the window grows to hold it.
  lblDescription->setMinimumHeight(lblDescription->heightForWidth(lblDescription->width()));
  repaint();
}

void TfrmDemo::showMoves(int moves) {
  lblMove->setText(QString::number(moves));
  lblMove->repaint();
}

void TfrmDemo::mnuTutorDemoClick() {
  // A hint still shown goes first: its end would hide this window.
  fnStopDemo(false);
  // The deal comes first: the end of a game closes this window.
  if (!fnGetStateFlag(sfGameInProgress)) fnNewGame();
  if (!fnGetStateFlag(sfGameInProgress)) return;
  if (!isVisible()) show();
  fnUpdateCommandState();
  repaint();
  tbPlay->setChecked(true);
  tbPause->setChecked(false);
  run_.begin();
  showMoves(MainGame.m_DemoMoves);
  timer_.start(kDemoFirstStepMs);
}

void TfrmDemo::step() {
  if (run_.step(screen_)) {
    timer_.start(kDemoStepMs);
    return;
  }
  if (MainGame.m_TutorState == kTutorDemo) MainGame.m_TutorState = kTutorNone;
  fnCopyBufferToForm();
  fnUpdateWindow();
}

void TfrmDemo::tbPlayClick() {
  if (running()) {
    tbPlay->setChecked(true);
    return;
  }
  setLabelsEnabled(true);
  mnuTutorDemoClick();
}

void TfrmDemo::tbPauseClick() {
  if (tbPause->isChecked()) {
    setLabelsEnabled(false);
    tbPlay->setChecked(false);
    timer_.stop();
    if (MainGame.m_TutorState == kTutorDemo) MainGame.m_TutorState = kTutorNone;
    repaint();
  } else {
    tbPlayClick();
  }
}

void TfrmDemo::tbStopClick() {
  tbPlay->setChecked(false);
  tbPause->setChecked(false);
  timer_.stop();
  if (MainGame.m_TutorState == kTutorDemo) MainGame.m_TutorState = kTutorNone;
  repaint();
}
