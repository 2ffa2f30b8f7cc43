#include "shell/help/tips_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>
#include <memory>

#include "core/cfg_file.h"
#include "shell/design_size.h"
#include "shell/help/tip_texts.h"

namespace {

constexpr const char* kPreference = "Preference";
constexpr int kPictureWidth = 293;
constexpr int kPictureHeight = 183;
constexpr QRect kTipArea(56, 44, 222, 122);

// A bulb on a warm panel, with the white area the tip is written on.
QPixmap tipPicture() {
  QPixmap picture(kPictureWidth, kPictureHeight);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient warm(0, 0, 0, kPictureHeight);
  warm.setColorAt(0, QColor(255, 236, 170));
  warm.setColorAt(1, QColor(236, 190, 90));
  painter.fillRect(picture.rect(), warm);
  painter.setPen(QPen(QColor(120, 90, 20), 1.5));
  painter.setBrush(QColor(255, 250, 210));
  painter.drawEllipse(QRectF(12, 14, 30, 30));
  painter.setBrush(QColor(150, 150, 150));
  painter.drawRect(QRectF(20, 43, 14, 10));
  QFont title(QStringLiteral("Tahoma"));
  title.setPixelSize(16);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(QColor(90, 60, 10));
  painter.drawText(QRect(kTipArea.left(), 12, kTipArea.width(), 26), Qt::AlignLeft | Qt::AlignVCenter,
                   "Did you know...");
  painter.setPen(QColor(160, 130, 60));
  painter.setBrush(Qt::white);
  painter.drawRect(kTipArea.adjusted(0, 0, -1, -1));
  return picture;
}

}  // namespace

TfrmTips::TfrmTips(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName("frmTips");
  setWindowTitle("Tip of the Day");
  setProperty("helpContext", 4018);

  auto* picture = new QLabel(this);
  picture->setFixedSize(kPictureWidth, kPictureHeight);
  picture->setPixmap(tipPicture());
  Notebook1 = new QStackedWidget(picture);
  Notebook1->setObjectName("Notebook1");
  Notebook1->setGeometry(kTipArea.adjusted(6, 6, -6, -6));
  const std::vector<std::string>& tips = fnTipTexts();
  for (size_t i = 0; i < tips.size(); ++i) {
    auto* tip = new QLabel(QString::fromLatin1(tips[i].c_str()));
    tip->setWordWrap(true);
    tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tip->setStyleSheet("background: white; color: black;");
    Notebook1->addWidget(tip);
  }

  btnClose = new QPushButton("&Close", this);
  btnClose->setObjectName("btnClose");
  btnClose->setDefault(true);
  btnNext = new QPushButton("&Next Tip", this);
  btnNext->setObjectName("btnNext");
  btnPrevious = new QPushButton("&Previous Tip", this);
  btnPrevious->setObjectName("btnPrevious");
  chkStartup = new QCheckBox("Show tips at startup", this);
  chkStartup->setObjectName("chkStartup");

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(btnClose);
  buttons->addWidget(btnNext);
  buttons->addWidget(btnPrevious);
  buttons->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(picture, 0, Qt::AlignTop);
  top->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(chkStartup);

  fnSetDesignSize(this, 407, 255);

  const int count = Notebook1->count();
  Notebook1->setCurrentIndex(fnTipToShow(fnCfgReadInteger(kPreference, "Tips_Num", 0), count));
  chkStartup->setChecked(fnCfgReadString(kPreference, "Tips_StartUp", "N") == "Y");

  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnNext, &QPushButton::clicked, this, [this, count] {
    Notebook1->setCurrentIndex((Notebook1->currentIndex() + 1) % count);
    repaint();
  });
  connect(btnPrevious, &QPushButton::clicked, this, [this, count] {
    Notebook1->setCurrentIndex((Notebook1->currentIndex() + count - 1) % count);
    repaint();
  });
}

void TfrmTips::done(int result) {
  hide();
  QApplication::processEvents();
  C_TAdvancedForm::done(result);
}

// Kept at every closing, whichever way the window went.
TfrmTips::~TfrmTips() {
  fnCfgWriteInteger(kPreference, "Tips_Num", Notebook1->currentIndex());
  fnCfgWriteString(kPreference, "Tips_StartUp", chkStartup->isChecked() ? "Y" : "N");
}

void fnShowTipOfTheDay(QWidget* owner) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto tips = std::make_unique<TfrmTips>(owner);
  QApplication::restoreOverrideCursor();
  tips->exec();
  tips.reset();
  if (owner) owner->repaint();
}
