#include "core/platform/folders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <filesystem>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/file_utils.h"
#include "support/temp_folder.h"

namespace {
class FoldersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    QStandardPaths::setTestModeEnabled(true);
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName("Corvanta");
  }
  static void TearDownTestSuite() { app.reset(); }

  static inline int argc = 1;
  static inline char name[] = "test_platform";
  static inline char* argv[] = {name, nullptr};
  static inline std::unique_ptr<QCoreApplication> app;
};
}  // namespace

TEST_F(FoldersTest, ProgramFolderIsTheExecutablesFolder) {
  const auto exe = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(fnGetProgramFolder(), exe.parent_path().string() + "/");
}

TEST_F(FoldersTest, DefaultDataFolderIsThisProgramsApplicationData) {
  const std::string folder = fnGetDefaultDataFolder();
  EXPECT_EQ(folder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString() + "/");
  EXPECT_EQ(std::filesystem::path(fnWithoutTrailingSlash(folder)).filename(), "Corvanta");
}

TEST_F(FoldersTest, SpecialFoldersComeWithoutTrailingSlash) {
  for (const std::string& folder : {fnGetAppDataFolder(), fnGetDocumentsFolder()}) {
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/') << folder;
  }
}

TEST_F(FoldersTest, PointerFileBesideAWritableProgram) {
  const TDataFolderPlaces places = fnDataFolderPlaces();
  EXPECT_EQ(places.programFolder, fnGetProgramFolder());
  EXPECT_EQ(places.pointerFolder, fnGetProgramFolder());  // the build tree is writable
  EXPECT_EQ(places.defaultDataFolder, fnGetDefaultDataFolder());
}

// A new account has no documents folder: a file dialog given one would start
// in the working directory. A remembered folder that is gone is passed over
// the same way.
TEST_F(FoldersTest, AFileDialogStartsInAFolderThatIsThere) {
  const TTempFolder home;
  const char* homeBefore = std::getenv("HOME");
  const std::string savedHome = homeBefore ? homeBefore : "";
  const char* configBefore = std::getenv("XDG_CONFIG_HOME");
  const std::string savedConfig = configBefore ? configBefore : "";
  ::setenv("HOME", fnWithoutTrailingSlash(home.folder()).c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  home.write("games/kept.gam", "");
  const struct {
    bool documents;
    std::string remembered;
    std::string folder;
  } cases[] = {
      {false, "", home.folder()},
      {true, "", home / "Documents/"},
      {false, home / "games", home / "games/"},
      {true, home / "games/", home / "games/"},
      {false, home / "gone/", home.folder()},
      {true, home / "gone", home / "Documents/"},
      {true, home / "games/kept.gam", home / "Documents/"},
  };
  for (const auto& c : cases) {
    std::error_code ignored;
    if (c.documents) std::filesystem::create_directories(home / "Documents");
    else std::filesystem::remove_all(home / "Documents", ignored);
    EXPECT_EQ(fnFileDialogFolder(c.remembered), c.folder)
        << (c.documents ? "with Documents, " : "without Documents, ") << "remembered " << c.remembered;
  }
  if (homeBefore) ::setenv("HOME", savedHome.c_str(), 1);
  else ::unsetenv("HOME");
  if (configBefore) ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");
}
