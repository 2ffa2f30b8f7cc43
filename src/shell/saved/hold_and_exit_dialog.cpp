/*
 * Asks what to do with an unfinished game when the player leaves, and carries out the hold itself
 * while the dialog is still running. The caller learns one thing, m_bCancelled: true means stay,
 * false means go on closing, whether the game was held or given up.
 */
#include "shell/saved/hold_and_exit_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "core/build_constants.h"
#include "shell/main_window/current_game.h"

namespace {
constexpr int kClientWidth = 393;
constexpr int kClientHeight = 166;
}  // namespace

TfrmHoldAndExit::TfrmHoldAndExit(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName("frmHoldAndExit");
  setWindowTitle(QString::fromLatin1(build::kTitle));
  // The page of the command; 1025 is the log's clearing.
  setProperty("helpContext", 4041);
  setFixedSize(kClientWidth, kClientHeight);

  auto* icon = new QLabel(this);
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize, iconSize));
  icon->setAlignment(Qt::AlignTop);

  auto* question = new QVBoxLayout;
  question->addWidget(new QLabel("The current game is unfinished.", this));
  question->addWidget(new QLabel("Do you want to exit or \"hold\" this game to play it later?", this));
  auto* line = new QFrame(this);
  line->setFixedHeight(1);
  line->setAutoFillBackground(true);
  line->setStyleSheet("background-color: rgb(128, 128, 255);");
  question->addWidget(line);
  auto* noteTitle = new QLabel("Note", this);
  QFont bold = noteTitle->font();
  bold.setBold(true);
  noteTitle->setFont(bold);
  question->addWidget(noteTitle);
  auto* note = new QLabel("If you \"hold\" the current game, you can exit without affecting statistics.", this);
  note->setWordWrap(true);
  question->addWidget(note);

  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addLayout(question, 1);

  btnSave = new QPushButton(" &Hold the game and exit", this);
  btnOK = new QPushButton("&Exit and post a loss", this);
  btnCancel = new QPushButton("Cancel", this);
  // Enter holds the game, the choice that posts no loss.
  btnSave->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnSave);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addStretch();
  layout->addLayout(buttons);

  connect(btnSave, &QPushButton::clicked, this, &TfrmHoldAndExit::holdAndClose);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, [this] {
    // reject alone would not do: it leaves m_bCancelled false, which the caller takes as leave to
    // exit.
    m_bCancelled = true;
    reject();
  });
}

void TfrmHoldAndExit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Going through the button sets m_bCancelled; the usual Escape handling of a Qt dialog would
    // only reject.
    btnCancel->click();
    return;
  }
  C_TAdvancedForm::keyPressEvent(event);
}

void TfrmHoldAndExit::holdAndClose() {
  // The dialog leaves the screen before the hold starts, and processEvents lets the windows
  // beneath it repaint first. m_bCancelled is still set in time, since exec returns only after
  // this handler does.
  hide();
  QApplication::processEvents();
  // A game that cannot be held stays on the table, as after Cancel.
  if (!fnHoldAndExit()) {
    m_bCancelled = true;
    reject();
    return;
  }
  accept();
}

// Leaving by the close box also returns false, as it does not touch m_bCancelled.
bool fnAskHoldAndExit(QWidget* owner) {
  TfrmHoldAndExit dialog(owner);
  dialog.exec();
  return dialog.m_bCancelled;
}
