// A second copy started on a data folder the first copy holds: it says so
// and ends before it changes anything there, not even for a moment.
#include <sys/stat.h>

#include <QLockFile>
#include <QMessageBox>
#include <string>
#include <vector>

#include "core/build_constants.h"
#include "program_fixture.h"
#include "shell/data_folder_claim.h"

namespace {

class SecondCopy : public ProgramFixture {};

// The folder's time of change moves with every entry made or removed.
timespec folderChanged(const std::string& folder) {
  struct stat info {};
  ::stat(folder.c_str(), &info);
  return info.st_mtim;
}

TEST_F(SecondCopy, EndsBeforeItWritesIntoTheFirstCopysFolder) {
  QApplication::setApplicationName(build::kProductName);
  writeDataFile("Cfg.dat", "[Preference]\r\nUserDefault=Ann\r\n");
  QLockFile first(QString::fromStdString(dataFolder() + kDataFolderLockFile));
  ASSERT_TRUE(first.tryLock(0));
  const timespec before = folderChanged(dataFolder());

  std::vector<std::string> said;
  answerer_ = std::make_unique<TModalAnswerer>(std::deque<TAnswer>{[&](QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) said.push_back(message->text().toStdString());
    cancel(box);
  }});
  program_ = std::make_unique<TProgram>();

  EXPECT_FALSE(program_->claimed());
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind(kAlreadyRunningMessage, 0), 0u) << said[0];
  const timespec after = folderChanged(dataFolder());
  EXPECT_TRUE(after.tv_sec == before.tv_sec && after.tv_nsec == before.tv_nsec) << "the folder changed meanwhile";
}

}  // namespace
