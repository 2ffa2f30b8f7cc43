#include "core/platform/qt_messages.h"

#include <QApplication>
#include <QMessageBox>

#include "core/link_url.h"
#include "core/platform/box_text.h"
#include "core/platform/msg_advice.h"
#include "core/platform/msg_advice_ok_cancel.h"
#include "core/platform/shell_open.h"
#include "core/session_ending.h"
#include "core/switchable_boxes.h"

namespace {

TQtMessages& qtMessages() {
  static TQtMessages instance;
  return instance;
}

}  // namespace

void TQtMessages::showInfo(const std::string& message) {
  fnRunMessageBox(m_MainWindow, QMessageBox::Information, "Information", message);
}

void TQtMessages::showError(const std::string& title, const std::string& message) {
  fnRunMessageBox(m_MainWindow, QMessageBox::Critical, QString::fromLatin1(title), message);
}

void TQtMessages::showAdvice(const std::string& message, const std::string& key, int page) {
  fnRunAdvice(key, [&] {
    if (fnSessionEnding()) {
      fnTellUnattended("Information", message);
      return TSwitchableBoxAnswer{true, false};
    }
    TfrmMsgAdvice form(m_MainWindow);
    form.lblMessage->setText(fnBoxText(message));
    form.Notebook1->setCurrentIndex(page);
    form.exec();
    return TSwitchableBoxAnswer{true, form.chkNotDisplay->isChecked()};
  });
}

bool TQtMessages::confirmAdvice(const std::string& message, const std::string& key, bool showCancel) {
  return fnRunConfirmation(key, [&] {
    // Nobody answers: Cancel, where the box has it.
    if (fnSessionEnding()) {
      fnTellUnattended("Information", message);
      return TSwitchableBoxAnswer{!showCancel, false};
    }
    TfrmMsgAdviceOKCancel form(m_MainWindow);
    form.lblMessage->setText(fnBoxText(message));
    if (!showCancel) form.fnHideCancel();
    form.exec();
    return TSwitchableBoxAnswer{form.m_bOKPressed, form.chkNotDisplay->isChecked()};
  });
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
