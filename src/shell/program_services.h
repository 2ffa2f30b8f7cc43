#pragma once
// Every service, hook and rule set the program installs for its run, in one
// place; the destructor takes them all back.
#include <memory>

class QWidget;
class TTableWidget;

class TProgramServices {
 public:
  // Before any window: message boxes and waits.
  TProgramServices();
  ~TProgramServices();
  TProgramServices(const TProgramServices&) = delete;
  TProgramServices& operator=(const TProgramServices&) = delete;

  // Once the main window and its table exist and the resource library is open.
  void connectWindow(QWidget* mainWindow, TTableWidget* table);

 private:
  struct TParts;
  std::unique_ptr<TParts> parts_;
};
