// A new account has no documents folder yet: the program's file dialogs then
// start in the home folder, and in the documents folder once there is one,
// never in the folder the program happened to be started from.
#include <QFileDialog>
#include <QPushButton>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "customize/customize_dialog.h"
#include "customize/customize_pages.h"
#include "player_steps.h"
#include "program_fixture.h"

namespace {

// Points HOME at a folder of the test's own, opens the program's file dialogs by their menu
// commands and reads which folder each one shows. folderOfDialog queues the answers for the boxes
// on the way and adds a last one that notes the dialog's directory and cancels it. The test goes
// through its dialogs twice in one run of the program, before and after a Documents folder is
// made.
class FileDialogFolder : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    const char* before = std::getenv("HOME");
    // The value is copied because setenv below may invalidate the pointer from getenv. No value
    // stands for a HOME that was unset, which TearDown must unset again rather than set to empty.
    homeBefore_ = before ? std::optional<std::string>(before) : std::nullopt;
    std::filesystem::create_directories(home / "player");
    setenv("HOME", (home / "player").c_str(), 1);
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    if (homeBefore_) setenv("HOME", homeBefore_->c_str(), 1);
    else unsetenv("HOME");
  }

  // The folder the next file dialog shows, which is then cancelled.
  std::string folderOfDialog(const std::function<void()>& open, std::deque<TAnswer> before = {}) {
    // This text stays if the last box is no file dialog, so the comparison fails with a readable
    // reason.
    std::string shown = "no file dialog";
    before.push_back([&shown](QWidget* box) {
      if (auto* dialog = qobject_cast<QFileDialog*>(box)) shown = dialog->directory().absolutePath().toStdString();
      cancel(box);
    });
    answerNext(std::move(before));
    open();
    QApplication::processEvents();
    return shown;
  }

 private:
  std::optional<std::string> homeBefore_;
};

TEST_F(FileDialogFolder, SaveOpenAndAddABackgroundStartInTheDocumentsFolderElseInTheHome) {
  startProgram();
  ASSERT_TRUE(fnGetStateFlag(sfGameInProgress));
  const std::string player = home / "player";
  struct TDialog {
    const char* what;
    std::function<void()> open;
    std::deque<TAnswer> before;
  };
  const TDialog dialogs[] = {
      {"Save", [this] { command("mnuSave").trigger(); }, {}},
      {"Open", [this] { command("mnuOpen").trigger(); }, {later(openSavedGame)}},
      {"Add a background", [this] { command("mnuCustomize").trigger(); }, {later([](QWidget* box) {
         auto* customize = dynamic_cast<TfrmCustomize*>(box);
         if (customize == nullptr) return cancel(box);
         customize->page(kBackgroundsPage)->findChild<QPushButton*>("btnCustomizedBackgounds")->click();
         cancel(box);
       })}},
  };
  // The round without Documents must come first, since the folder stays once it is made.
  for (const bool documents : {false, true}) {
    if (documents) std::filesystem::create_directories(player + "/Documents");
    const std::string expected = documents ? player + "/Documents" : player;
    for (const TDialog& dialog : dialogs) {
      SCOPED_TRACE(std::string(dialog.what) + (documents ? ", with Documents" : ", without Documents"));
      // The answers are passed by value, so the row still has them for the second round.
      EXPECT_EQ(folderOfDialog(dialog.open, dialog.before), expected);
    }
  }
}

}  // namespace
