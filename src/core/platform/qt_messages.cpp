#include "core/platform/qt_messages.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

#include "core/link_url.h"
#include "core/platform/msg_advice.h"
#include "core/platform/msg_advice_ok_cancel.h"
#include "core/platform/shell_open.h"
#include "core/switchable_boxes.h"

namespace {

constexpr QChar kBreak(0x200B);  // zero width space
// Far narrower than any box: a longer run breaks after its slashes, and
// every this many characters without one.
constexpr int kLongestRun = 48;

// What is copied from a box while it is shown leaves its breaks behind.
void copiesWithoutBreaks(QWidget* box) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const auto clean = [clipboard](QClipboard::Mode mode) {
    const QString text = clipboard->text(mode);
    if (text.contains(kBreak)) clipboard->setText(QString(text).remove(kBreak), mode);
  };
  QObject::connect(clipboard, &QClipboard::dataChanged, box, [clean] { clean(QClipboard::Clipboard); });
  QObject::connect(clipboard, &QClipboard::selectionChanged, box, [clean] { clean(QClipboard::Selection); });
}

// Plain text: messages quote file names and player input, never markup.
void showBox(QWidget* owner, QMessageBox::Icon icon, const std::string& title, const std::string& message) {
  QMessageBox box(icon, QString::fromLatin1(title), fnBoxText(message), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  // A file name or an address in the text can be copied from it.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  copiesWithoutBreaks(&box);
  box.exec();
}

TQtMessages& qtMessages() {
  static TQtMessages instance;
  return instance;
}

}  // namespace

void TQtMessages::showInfo(const std::string& message) {
  showBox(m_MainWindow, QMessageBox::Information, "Information", message);
}

void TQtMessages::showError(const std::string& title, const std::string& message) {
  showBox(m_MainWindow, QMessageBox::Critical, title, message);
}

void TQtMessages::showAdvice(const std::string& message, const std::string& key, int page) {
  fnRunAdvice(key, [&] {
    TfrmMsgAdvice form(m_MainWindow);
    form.lblMessage->setText(fnBoxText(message));
    form.Notebook1->setCurrentIndex(page);
    form.exec();
    return TSwitchableBoxAnswer{true, form.chkNotDisplay->isChecked()};
  });
}

bool TQtMessages::confirmAdvice(const std::string& message, const std::string& key, bool showCancel) {
  return fnRunConfirmation(key, [&] {
    TfrmMsgAdviceOKCancel form(m_MainWindow);
    form.lblMessage->setText(fnBoxText(message));
    if (!showCancel) form.fnHideCancel();
    form.exec();
    return TSwitchableBoxAnswer{form.m_bOKPressed, form.chkNotDisplay->isChecked()};
  });
}

QString fnBoxText(const QString& text) {
  QString broken;
  broken.reserve(text.size() + text.size() / 8);
  for (qsizetype at = 0; at < text.size();) {
    qsizetype end = at;
    while (end < text.size() && !text[end].isSpace()) ++end;
    if (end == at) {
      broken += text[at++];
      continue;
    }
    const QStringView run = QStringView(text).mid(at, end - at);
    // A run that fits on a line stays as it is.
    if (run.size() <= kLongestRun) {
      broken += run;
    } else {
      int sinceBreak = 0;
      for (const QChar c : run) {
        broken += c;
        if (c == '/' || ++sinceBreak >= kLongestRun) {
          broken += kBreak;
          sinceBreak = 0;
        }
      }
    }
    at = end;
  }
  return broken;
}

QString fnBoxText(const std::string& text) {
  return fnBoxText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

TQtMessages& fnQtMessages() { return qtMessages(); }

void fnInstallQtMessages() { fnSetMessageService(&qtMessages()); }

void fnSetMessageOwner(QWidget* mainWindow) { qtMessages().m_MainWindow = mainWindow; }

void fnBeep(int) { QApplication::beep(); }

bool fnOpenLink(const std::string& kind, const std::string& target) {
  const std::optional<std::string> url = fnLinkUrl(kind, target);
  if (!url) {
    fnShowInfoMsg("Error in parameters");
    return false;
  }
  const auto tellFailure = [failure = fnLinkFailedText(kind, target)] { fnShowInfoMsg(failure); };
  if (fnShellOpen(QString::fromLatin1(*url), tellFailure) > 32) return true;
  tellFailure();
  return false;
}
