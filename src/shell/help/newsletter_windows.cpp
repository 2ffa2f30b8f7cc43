#include "shell/help/newsletter_windows.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "core/build_constants.h"
#include "core/messages.h"
#include "core/platform/qt_messages.h"
#include "core/text_macros.h"
#include "core/text_utils.h"
#include "core/waits.h"
#include "shell/design_size.h"
#include "shell/stats/web_pages.h"

namespace {

constexpr int kSignUpWaitMs = 5000;

QLabel* pictureLabel(QWidget* parent) {
  auto* picture = new QLabel(parent);
  picture->setObjectName("imgNewsletter");
  picture->setPixmap(fnNewsletterPicture());
  picture->setAlignment(Qt::AlignTop);
  return picture;
}

// Hide, then let the windows below paint before the next step.
void hideAndRefresh(QWidget* window) {
  window->hide();
  window->repaint();
  QApplication::processEvents();
}

}  // namespace

QPixmap fnNewsletterPicture() {
  QPixmap picture(48, 48);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(40, 60, 120), 2));
  painter.setBrush(QColor(250, 245, 225));
  const QRectF envelope(3, 11, 42, 28);
  painter.drawRect(envelope);
  painter.drawPolyline(QPolygonF({envelope.topLeft(), QPointF(24, 28), envelope.topRight()}));
  painter.setBrush(QColor(200, 30, 40));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QPointF(38, 12), 7, 7);
  return picture;
}

TfrmNews::TfrmNews(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName("frmNews");
  setWindowTitle("Newsletter");
  setProperty("helpContext", 4017);
  lblDesc1 = new QLabel(
      QString::fromLatin1(fnExpandTextMacros("If you'd like to be informed of [Program] updates and new releases via "
                                             "E-Mail, please sign up for the Corvanta Newsletter.")
                              .c_str()),
      this);
  lblDesc1->setObjectName("lblDesc1");
  lblDesc1->setWordWrap(true);
  chkNotDisplay = new QCheckBox("Don't show this message box again", this);
  chkNotDisplay->setObjectName("chkNotDisplay");
  btnSend = new QPushButton("OK", this);
  btnSend->setObjectName("btnSend");
  btnSend->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");

  auto* top = new QHBoxLayout;
  top->addWidget(pictureLabel(this));
  top->addWidget(lblDesc1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(chkNotDisplay);
  buttons->addStretch();
  buttons->addWidget(btnSend);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  fnSetDesignSize(this, 348, 144);

  // Shown at start-up while the player may be typing: a stray key must not
  // tick the check box.
  btnSend->setFocus();

  connect(btnSend, &QPushButton::clicked, this, &TfrmNews::btnSendClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmNews::btnSendClick() {
  hideAndRefresh(this);
  TfrmNews2 signUp(this);
  signUp.exec();
  accept();
}

TfrmNews2::TfrmNews2(QWidget* owner) : C_TAdvancedForm(owner), m_Mailbox(build::kNewsletterMailbox) {
  setObjectName("frmNews2");
  setWindowTitle("Free Newsletter!");
  setProperty("helpContext", 4017);
  edtName = new QLineEdit(this);
  edtName->setObjectName("edtName");
  edtEmail = new QLineEdit(this);
  edtEmail->setObjectName("edtEmail");
  const QString page = QString::fromLatin1(fnWebPageAddress(TWebPage::Newsletter).c_str());
  lblWWW = new QLabel("<a href=\"" + page.toHtmlEscaped() + "\">" + page.toHtmlEscaped() + "</a>", this);
  lblWWW->setObjectName("lblWWW");
  lblWWW->setTextFormat(Qt::RichText);
  connect(lblWWW, &QLabel::linkActivated, this, [] { fnOpenWebPage(TWebPage::Newsletter); });
  btnOK = new QPushButton("Subscribe", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel("Your Name:", this), 0, 0);
  fields->addWidget(edtName, 0, 1);
  fields->addWidget(new QLabel("Your Email (*):", this), 1, 0);
  fields->addWidget(edtEmail, 1, 1);
  auto* also = new QLabel("You can also sign up for Corvanta NewsLetter linking at this Web page: ", this);
  also->setWordWrap(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);

  auto* top = new QHBoxLayout;
  top->addWidget(pictureLabel(this));
  top->addLayout(fields, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(also);
  layout->addWidget(lblWWW);
  layout->addStretch();
  layout->addWidget(new QLabel("(*) = Required", this));
  layout->addLayout(buttons);

  fnSetDesignSize(this, 274, 218);

  connect(btnOK, &QPushButton::clicked, this, &TfrmNews2::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmNews2::btnOKClick() {
  const std::string email = edtEmail->text().toLatin1().toStdString();
  if (!fnIsValidEmail(email)) {
    fnShowInfoMsg("Email address is not correct.");
    edtEmail->setFocus();
    return;
  }
  hideAndRefresh(this);
  fnOpenLink("EMAIL", fnNewsletterMail(edtName->text().toLatin1().toStdString(), email));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  fnPauseMs(kSignUpWaitMs);
  QApplication::restoreOverrideCursor();
  accept();
}

TfrmReminderUpgrade::TfrmReminderUpgrade(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName("frmReminderUpgrade");
  setWindowTitle("Corvanta Upgrades Reminder");
  setProperty("helpContext", 2005);
  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);
  auto* text = new QLabel(
      "If you'd like to verify if there are new Corvanta upgrades available, visit the Corvanta product news web "
      "page.",
      this);
  text->setWordWrap(true);
  Button1 = new QPushButton("Open Corvanta web site...", this);
  Button1->setObjectName("Button1");
  btnClose = new QPushButton("Close", this);
  btnClose->setObjectName("btnClose");
  btnClose->setDefault(true);
  chkNotDisplay = new QCheckBox("&Don't show this message box again", this);
  chkNotDisplay->setObjectName("chkNotDisplay");
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addWidget(text, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
  layout->addWidget(line);
  layout->addWidget(chkNotDisplay);

  fnSetDesignSize(this, 283, 137);

  btnClose->setFocus();

  // The page opens and the reminder stays.
  connect(Button1, &QPushButton::clicked, this, [] { fnOpenWebPage(TWebPage::ProductNews); });
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

bool fnShowNewsletter(QWidget* owner, bool withCheckBox) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmNews news(owner);
  news.chkNotDisplay->setVisible(withCheckBox);
  QApplication::restoreOverrideCursor();
  news.exec();
  return withCheckBox && news.chkNotDisplay->isChecked();
}

bool fnShowWebReminder(QWidget* owner) {
  TfrmReminderUpgrade reminder(owner);
  reminder.exec();
  return reminder.chkNotDisplay->isChecked();
}
