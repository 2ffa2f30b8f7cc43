// A resource library the check lets through must be safe for Qt's reader:
// it is registered, every entry listed and read, and unregistered again.
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <cstddef>
#include <cstdint>

#include "core/resource_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!fnCheckResourceFile(data, size)) return 0;
  // Qt reads the buffer until it is unregistered; the fuzzer's copy lives that long.
  const QString root = "/fuzz";
  if (!QResource::registerResource(data, root)) return 0;
  QDirIterator it(":" + root, QDir::AllEntries | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    if (file.open(QIODevice::ReadOnly)) file.readAll();
  }
  QResource::unregisterResource(data, root);
  return 0;
}
