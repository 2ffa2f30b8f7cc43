#pragma once
// The windowed message boxes, and the other ways the program speaks to the
// player outside its windows.
#include <QPointer>
#include <QWidget>
#include <string>

#include "core/messages.h"

class TQtMessages : public TMessageService {
 public:
  void showInfo(const std::string& message) override;
  void showError(const std::string& title, const std::string& message) override;
  void showAdvice(const std::string& message, const std::string& key, int page) override;
  bool confirmAdvice(const std::string& message, const std::string& key, bool showCancel) override;

  // Owner of the boxes; none until the main window exists.
  QPointer<QWidget> m_MainWindow;
};

// The program's one instance; install it once the QApplication exists.
// MainWindow may follow later through fnSetMessageOwner.
TQtMessages& fnQtMessages();
void fnInstallQtMessages();
void fnSetMessageOwner(QWidget* mainWindow);

// The system's message beep; this system has only one kind.
void fnBeep(int kind = 0);

// Opens an "EMAIL" or "HTTP" link with the desktop (see fnLinkUrl); any other
// kind is reported, and so is a link that no program took, with the address
// for the player to copy, whenever the desktop tells. True when the request
// is on its way.
bool fnOpenLink(const std::string& kind, const std::string& target);
