#include "core/data_folder_choice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/data_folder.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace {

class DataFolderChoiceTest : public ::testing::Test {
 protected:
  TDataFolderPlaces places() const { return {temp / "prog/", temp / "prog/", temp / "home/Corvanta/"}; }

  TTempFolder temp;
};

TEST_F(DataFolderChoiceTest, RefusesFoldersThatCannotHoldTheFiles) {
  temp.write("plain.txt", "x");
  const struct {
    std::string folder;
    bool refused;
  } cases[] = {
      {"", true},
      {"relative/data/", true},
      {"/", true},
      {"//", true},
      {"/tmp/../", true},
      {temp / "plain.txt/", true},
      {temp / "plain.txt/below/", true},
      {temp.folder(), false},
      {temp / "New Data/deeper/", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(!fnDataFolderRefusal(c.folder).empty(), c.refused) << c.folder << ": " << fnDataFolderRefusal(c.folder);
  EXPECT_EQ(fnDataFolderRefusal(""), "Please select a valid folder.");
  // Checking creates nothing.
  EXPECT_FALSE(std::filesystem::exists(temp / "New Data"));
}

TEST_F(DataFolderChoiceTest, RefusesAFolderAnOrdinaryUserCannotWrite) {
  std::filesystem::create_directories(temp / "locked/");
  ::chmod((temp / "locked").c_str(), 0555);
  const std::string locked = temp / "locked/";
  const std::string below = temp / "locked/data/";
  const auto refused =
      fnRunUnprivileged([&] { return !fnDataFolderRefusal(locked).empty() && !fnDataFolderRefusal(below).empty(); });
  if (!refused) GTEST_SKIP() << "no unprivileged user to check with";
  EXPECT_TRUE(*refused);
}

TEST_F(DataFolderChoiceTest, FoldersCompareAsWritten) {
  EXPECT_TRUE(fnSameDataFolder("/home/ann/Cards", "/home/ann/Cards/"));
  EXPECT_FALSE(fnSameDataFolder("/home/ann/Cards/", "/home/ann/cards/"));
}

TEST_F(DataFolderChoiceTest, TheNextStartUsesTheSavedFolderExactlyAsWritten) {
  temp.write("prog/cor_fold.dat", "[Default Data Folder]\r\n");
  temp.write("home/Corvanta/Cfg.dat", "[Preference]\r\n");
  const std::string folder = temp / "My Cards/Data/";
  std::string error;
  ASSERT_TRUE(fnSaveDataFolderChoice(temp / "prog/", folder, error)) << error;
  EXPECT_EQ(temp.read("prog/cor_fold.dat"), folder + "\r\n");
  EXPECT_TRUE(fnDirExists(folder));
  EXPECT_EQ(fnGetDataFolder(places()), folder);
  // The old folder keeps its files.
  EXPECT_EQ(temp.read("home/Corvanta/Cfg.dat"), "[Preference]\r\n");

  ASSERT_TRUE(fnSaveDataFolderChoice(temp / "prog/", "", error));
  EXPECT_EQ(temp.read("prog/cor_fold.dat"), "[Default Data Folder]\r\n");
  EXPECT_EQ(fnGetDataFolder(places()), temp / "home/Corvanta/");
}

TEST_F(DataFolderChoiceTest, AReadOnlyPointerFileIsReplaced) {
  temp.write("prog/COR_FOLD.DAT", "/old/\r\n");
  ::chmod((temp / "prog/COR_FOLD.DAT").c_str(), 0444);
  std::string error;
  ASSERT_TRUE(fnSaveDataFolderChoice(temp / "prog/", temp / "new/", error)) << error;
  EXPECT_EQ(temp.read("prog/COR_FOLD.DAT"), temp / "new/\r\n");
  // Found whatever its letter case, not written a second time.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp / "prog"), std::filesystem::directory_iterator()),
            1);
}

TEST_F(DataFolderChoiceTest, AnUnsavedPointerFileIsReportedAndKept) {
  temp.write("prog/cor_fold.dat", "/old/\r\n");
  ::chmod((temp / "prog").c_str(), 0555);
  const std::string prog = temp / "prog/";
  const auto failed = fnRunUnprivileged([&] {
    std::string error;
    return !fnSaveDataFolderChoice(prog, "", error) && error.find("Error saving the file: ") == 0;
  });
  ::chmod((temp / "prog").c_str(), 0755);
  if (!failed) GTEST_SKIP() << "no unprivileged user to check with";
  EXPECT_TRUE(*failed);
  EXPECT_EQ(temp.read("prog/cor_fold.dat"), "/old/\r\n");
}

}  // namespace
