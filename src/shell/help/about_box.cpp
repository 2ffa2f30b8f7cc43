#include "shell/help/about_box.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "core/build_constants.h"
#include "core/cfg_register.h"
#include "core/platform/qt_messages.h"
#include "core/sounds.h"
#include "core/text_macros.h"
#include "engine/ports/table_view.h"
#include "shell/design_size.h"
#include "shell/help/newsletter_windows.h"
#include "shell/main_window/splash_form.h"
#include "shell/stats/web_pages.h"

namespace {

constexpr int kClientWidth = 468;
constexpr int kClientHeight = 276;
constexpr int kPictureWidth = 111;
constexpr int kPictureHeight = 156;

QPixmap productPicture() { return QPixmap::fromImage(fnDrawProductPicture(kPictureWidth - 8, kPictureHeight - 8)); }

QLabel* linkLabel(const std::string& address, QWidget* parent) {
  auto* label = new QLabel(parent);
  const QString text = QString::fromLatin1(address.c_str());
  label->setText("<a href=\"" + text.toHtmlEscaped() + "\">" + text.toHtmlEscaped() + "</a>");
  label->setTextFormat(Qt::RichText);
  label->setOpenExternalLinks(false);
  // The label opens its own caption.
  QObject::connect(label, &QLabel::linkActivated, label, [address] { fnOpenLink("HTTP", address); });
  return label;
}

QFrame* separator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QLabel* smallIcon(QStyle::StandardPixmap which, QWidget* parent) {
  auto* icon = new QLabel(parent);
  icon->setPixmap(parent->style()->standardIcon(which, nullptr, parent).pixmap(16, 16));
  return icon;
}

}  // namespace

QString TfrmAbout::versionLine() {
  return QString::fromLatin1(
      (std::string(build::kTitle) + " - Version " + build::kVersion + " - " + build::kReleaseDate).c_str());
}

TfrmAbout::TfrmAbout(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName("frmAbout");
  setWindowTitle(QString::fromLatin1(fnExpandTextMacros("About [Program]").c_str()));
  setProperty("helpContext", 2005);

  auto* panel = new QLabel(this);
  panel->setObjectName("imgProduct");
  panel->setFixedSize(kPictureWidth, kPictureHeight);
  panel->setFrameShape(QFrame::Box);
  panel->setAlignment(Qt::AlignCenter);
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel->setPalette(white);
  panel->setPixmap(productPicture());

  lblVersion = new QLabel(versionLine(), this);
  lblVersion->setObjectName("lblVersion");
  QFont bold = lblVersion->font();
  bold.setBold(true);
  lblVersion->setFont(bold);
  lblVersion->setWordWrap(true);
  lblCopyright = new QLabel(QString::fromLatin1(build::kCopyright), this);
  lblCopyright->setObjectName("lblCopyright");
  lblCopyright->setWordWrap(true);

  lblWeb = linkLabel(fnWebPageAddress(TWebPage::Home), this);
  lblWeb->setObjectName("lblWeb");
  lblSupport = linkLabel(fnWebPageAddress(TWebPage::Support), this);
  lblSupport->setObjectName("lblSupport");
  lblMail = linkLabel(fnWebPageAddress(TWebPage::Contact), this);
  lblMail->setObjectName("lblMail");
  auto* links = new QGridLayout;
  const struct {
    QStyle::StandardPixmap icon;
    const char* caption;
    QLabel* link;
  } rows[] = {{QStyle::SP_DriveNetIcon, "Web site:", lblWeb},
              {QStyle::SP_MessageBoxInformation, "Technical information:", lblSupport},
              {QStyle::SP_DirHomeIcon, "Contacts:", lblMail}};
  // Each address on its own line under its caption, so it is never cut.
  int row = 0;
  for (const auto& r : rows) {
    links->addWidget(smallIcon(r.icon, this), row, 0);
    links->addWidget(new QLabel(r.caption, this), row, 1);
    links->addWidget(r.link, row + 1, 1);
    row += 2;
  }
  links->setColumnStretch(1, 1);
  links->setVerticalSpacing(1);

  auto* text = new QVBoxLayout;
  text->addWidget(lblVersion);
  text->addWidget(lblCopyright);
  text->addWidget(separator(this));
  text->addLayout(links);
  text->addStretch();

  auto* top = new QHBoxLayout;
  top->addWidget(panel, 0, Qt::AlignTop);
  top->addLayout(text, 1);

  btnNewsletter = new QPushButton("Free Newsletter...", this);
  btnNewsletter->setObjectName("btnNewsletter");
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(btnNewsletter);
  buttons->addWidget(btnOK);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(separator(this));
  layout->addLayout(bottom);

  fnSetDesignSize(this, kClientWidth, kClientHeight);

  connect(btnNewsletter, &QPushButton::clicked, this, [this] { fnShowNewsletter(this, false); });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmAbout::showEvent(QShowEvent* event) {
  C_TAdvancedForm::showEvent(event);
  repaint();
  fnPlayGameSound("About", fnCfgFlag(m_SoundsAbout));
}

void TfrmAbout::done(int result) {
  hide();
  QApplication::processEvents();
  fnTableView().showSelectedCards();
  C_TAdvancedForm::done(result);
}

void fnShowAboutBox(QWidget* owner) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmAbout about(owner);
  QApplication::restoreOverrideCursor();
  about.exec();
}
