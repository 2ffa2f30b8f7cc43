#include "core/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/messages.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace {
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { fnSetMessageService(&messages); }
  void TearDown() override { fnSetMessageService(nullptr); }

  TDataFolderPlaces places() const { return {temp / "prog/", temp / "prog/", temp / "home/Corvanta/"}; }

  TTempFolder temp;
  THeadlessMessages messages;
};
}  // namespace

TEST_F(DataFolderTest, MissingPointerIsCreatedForTheDefaultFolder) {
  EXPECT_EQ(fnGetDataFolder(places()), temp / "home/Corvanta/");
  EXPECT_EQ(temp.read("prog/cor_fold.dat"), "[Default Data Folder]\r\n");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DataFolderTest, MissingPointerNamesTheProgramsDataFolderWhenItHoldsPreferences) {
  temp.write("prog/Data/CFG.DAT", "[Preference]\r\n");
  EXPECT_EQ(fnGetDataFolder(places()), temp / "prog/Data/");
  EXPECT_EQ(temp.read("prog/cor_fold.dat"), temp / "prog/Data/\r\n");
}

TEST_F(DataFolderTest, PointerLines) {
  const struct {
    std::string content;
    std::string expected;  // "" = the default folder
  } cases[] = {
      {temp / "cards\r\n", temp / "cards/"},
      {temp / "cards/", temp / "cards/"},
      {temp / "cards  \nsecond line\n", temp / "cards/"},
      {"", ""},
      {"\r\n" + temp / "cards\r\n", ""},
      {"   \r\n", ""},
      {"[Default Data Folder]\r\n", ""},
      {"[Default Data Folder] old note", ""},
      // Folders the data folder cannot be, said once each.
      {"cards\r\n", ""},
      {"./cards\r\n", ""},
      {"/\r\n", ""},
      {temp / "prog/COR_FOLD.DAT\r\n", ""},
  };
  for (const auto& c : cases) {
    temp.write("prog/COR_FOLD.DAT", c.content);
    messages.shown.clear();
    const std::string expected = c.expected.empty() ? temp / "home/Corvanta/" : c.expected;
    EXPECT_EQ(fnGetDataFolder(places()), expected) << c.content;
    const bool refused =
        c.expected.empty() && !c.content.empty() && c.content[0] != '[' && c.content[0] != ' ' && c.content[0] != '\r';
    EXPECT_EQ(messages.shown.size(), refused ? 1u : 0u) << c.content;
  }
  EXPECT_FALSE(std::filesystem::exists(temp / "prog/cor_fold.dat"));  // the one present was used
}

TEST_F(DataFolderTest, PointerThatCannotBeSavedIsReportedAndTheDefaultUsed) {
  temp.write("blocker", "a file where a folder should be");
  TDataFolderPlaces where = places();
  where.pointerFolder = temp / "blocker/config/";
  EXPECT_EQ(fnGetDataFolder(where), temp / "home/Corvanta/");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], "Error saving the file: " + temp / "blocker/config/cor_fold.dat" +
                                   "\nNote: In Windows XP, only the User designated as \"Administrator\" has the "
                                   "right to save this file.");
}

TEST_F(DataFolderTest, PointerGoesToTheConfigFolderWhenTheProgramFolderIsReadOnly) {
  std::filesystem::create_directories(temp / "prog");
  EXPECT_EQ(fnDataFolderPointerFolder(temp / "prog", temp / "config"), temp / "prog/");
  ASSERT_EQ(::chmod((temp / "prog").c_str(), 0555), 0);
  const auto inConfig = fnRunUnprivileged([&] {
    return fnDataFolderPointerFolder(temp / "prog", fnWithoutTrailingSlash(temp / "config")) == temp / "config/";
  });
  ASSERT_TRUE(inConfig.has_value());
  EXPECT_TRUE(*inConfig);
}

TEST(DefaultDataFolder, ApplicationDataElseTheProgramsDataFolder) {
  EXPECT_EQ(fnGetDefaultDataFolder("/home/ann/.local/share/Corvanta", "/opt/corvanta/"),
            "/home/ann/.local/share/Corvanta/");
  EXPECT_EQ(fnGetDefaultDataFolder("/x/", "/opt/corvanta/"), "/x/");
  EXPECT_EQ(fnGetDefaultDataFolder("", "/opt/corvanta"), "/opt/corvanta/Data/");
}

TEST(SetDataFolder, CreatesTheFolderWithItsParents) {
  TTempFolder temp;
  fnSetDataFolder(temp / "a/b/c");
  EXPECT_EQ(DataFolder, temp / "a/b/c/");
  EXPECT_TRUE(std::filesystem::is_directory(DataFolder));
  temp.write("file", "");
  fnSetDataFolder(temp / "file/sub");  // cannot be created: ignored
  EXPECT_EQ(DataFolder, temp / "file/sub/");
  DataFolder.clear();
}
