#pragma once
// F1 in a window that names a help topic (its "helpContext" property) opens
// that topic. Installed on the application, so every dialog is covered.
#include <QObject>

class TContextHelpKey : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
