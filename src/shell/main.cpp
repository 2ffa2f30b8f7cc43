#include <QApplication>

#include "core/build_constants.h"
#include "shell/program_entry.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(build::kProductName);
  QApplication::setApplicationVersion(build::kVersion);
  return fnRunProgram();
}
