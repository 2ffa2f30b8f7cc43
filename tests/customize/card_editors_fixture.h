#pragma once
// The card, deck and card-set editors over the program folder's resource
// library, in a fresh data folder of their own; pictures the player "loads"
// are written there too.
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <string>

#include "core/data_folder.h"
#include "core/file_utils.h"
#include "customize/custom_pictures.h"
#include "render/shown_game_fixture.h"
#include "../support/unprivileged.h"

class CardEditorsFixture : public TShownGameFixture {
 protected:
  void SetUp() override {
    TShownGameFixture::SetUp();
    // Others may pass through, so a read-only subfolder is tried as another user.
    ::chmod(scratch_.path().toLocal8Bit().constData(), 0755);
  }

  // A picture file of one colour in the data folder; its path.
  std::string writePicture(const char* name, QSize size, QRgb colour) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const std::string path = DataFolder + name;
    image.save(QString::fromStdString(path), "BMP");
    return path;
  }

  bool said(const std::string& part) const {
    return std::any_of(messages_.shown.begin(), messages_.shown.end(),
                       [&](const std::string& text) { return text.find(part) != std::string::npos; });
  }

  static QSize pictureSize(const std::string& path) { return QImage(QString::fromStdString(path)).size(); }

  // Runs a failed-save check in a child process that cannot write the
  // folder; skips when such a process cannot be had.
  static void expectUnwritable(const std::string& folder, const std::function<bool()>& check) {
    ::chmod(folder.c_str(), 0555);
    const std::optional<bool> writable = fnRunUnprivileged([&] { return ::access(folder.c_str(), W_OK) == 0; });
    if (!writable.has_value() || *writable) {
      ::chmod(folder.c_str(), 0755);
      GTEST_SKIP() << "the folder stays writable here";
    }
    const std::optional<bool> result = fnRunUnprivileged(check);
    ::chmod(folder.c_str(), 0755);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
  }
};
