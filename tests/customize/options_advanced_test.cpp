// The advanced options: the values handed over and back, the autoplay texts,
// the pointer, the foundation mark, and the move of the data folder.
#include "customize/options_advanced.h"

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "core/build_constants.h"
#include "customize/browse_folders.h"
#include "core/messages.h"
#include "core/platform/color_combo_box.h"
#include "support/temp_folder.h"

namespace {

// Runs TfrmOptionsAdvanced without a user. open() builds the dialog from given options, games and
// folders under a temporary directory; a test then works its widgets, presses a button and looks
// at m_bOK, result() and the pointer file. Questions pass through the askYesNo hook into asked and
// take their replies from answers, while messages land in the headless service, so a refused
// folder, a declined question and a silent OK can be told apart. The last test leaves the dialog
// and checks where the folder picker opens.
class AdvancedOptionsTest : public ::testing::Test {
 protected:
  // The service is a global pointer to a member of this fixture, so TearDown must clear it before
  // the fixture is destroyed.
  void SetUp() override { fnSetMessageService(&messages); }
  void TearDown() override { fnSetMessageService(nullptr); }

  // The data folder in use is the default one unless said otherwise.
  std::unique_ptr<TfrmOptionsAdvanced> open(const TAdvancedOptions& options = {},
                                            std::vector<TAutoplayEntry> games = {}, std::string inUse = "") {
    // The order is the folder in use, the default folder and the program folder. Only the program
    // folder is created here, because the pointer file is written into it.
    TDataFolderSetting folders{inUse.empty() ? temp / "Default/" : inUse, temp / "Default/", temp / "prog/"};
    std::filesystem::create_directories(temp / "prog");
    auto dialog = std::make_unique<TfrmOptionsAdvanced>(nullptr, options, std::move(games), folders);
    // The hook captures the fixture, so a dialog must not outlive the test that opened it. With no
    // answers queued every question gets yes, which lets a test that expects consent leave the
    // queue alone.
    dialog->askYesNo = [this](const std::string& question) {
      asked.push_back(question);
      return answers.empty() ? true : [&] {
        // The value must be a real bool: front() of a vector<bool> returns a proxy, which would
        // read the next answer once erase has shifted the bits.
        const bool answer = answers.front();
        answers.erase(answers.begin());
        return answer;
      }();
    };
    return dialog;
  }

  std::string pointerFile() const {
    std::string bytes;
    // A failed read gives "(none)", so a test can state that nothing was written with a plain text
    // comparison.
    return fnReadFileBytes(temp / "prog/cor_fold.dat", bytes) ? bytes : "(none)";
  }

  TTempFolder temp;
  THeadlessMessages messages;
  std::vector<std::string> asked;
  std::vector<bool> answers;
};

TEST_F(AdvancedOptionsTest, AnUntouchedOkGivesTheValuesBackAndWritesNothing) {
  TAdvancedOptions options;
  options.confirmQuit = true;
  options.confirmQuitGame = false;
  options.tipsAtStartUp = true;
  options.undoLevel = 2;
  options.confirmSaveAndExit = false;
  options.saveAndExitType = 1;
  options.statisticsOff = true;
  options.dragAndDrop = false;
  options.foundationMark = 3;
  options.foundationColor = 8;
  options.autoplayChoice = 3;
  options.cursorCode = 13;
  auto dialog = open(options);
  // The choice of a save-and-exit type is open here because confirmSaveAndExit is false.
  EXPECT_TRUE(dialog->cboSaveAndExitNone->isEnabled());
  EXPECT_TRUE(dialog->chkFolderDefault->isChecked());
  dialog->btnOK->click();
  ASSERT_TRUE(dialog->m_bOK);
  const TAdvancedOptions back = dialog->result();
  EXPECT_EQ(back.confirmQuit, true);
  EXPECT_EQ(back.confirmQuitGame, false);
  // This option was not set above, so it shows that the default of true passes through the dialog
  // as well.
  EXPECT_EQ(back.confirmEnterHiScores, true);
  EXPECT_EQ(back.tipsAtStartUp, true);
  EXPECT_EQ(back.undoLevel, 2);
  EXPECT_EQ(back.confirmSaveAndExit, false);
  EXPECT_EQ(back.saveAndExitType, 1);
  EXPECT_EQ(back.statisticsOff, true);
  EXPECT_EQ(back.dragAndDrop, false);
  EXPECT_EQ(back.foundationMark, 3);
  EXPECT_EQ(back.foundationColor, 8);
  EXPECT_EQ(back.autoplayChoice, 3);
  EXPECT_EQ(back.cursorCode, 13);
  EXPECT_FALSE(back.endProgram);
  // No games were handed to the dialog, and a game missing from the list counts as 'Y'.
  EXPECT_EQ(back.autoplayGames, std::string(build::kBuiltInGameCount, 'Y'));
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(pointerFile(), "(none)");
}

TEST_F(AdvancedOptionsTest, CancelGivesNothingBack) {
  auto dialog = open();
  dialog->chkDisableStatistics->click();
  dialog->btncancel->click();
  EXPECT_FALSE(dialog->m_bOK);
}

TEST_F(AdvancedOptionsTest, AutoplayTextsFollowTheList) {
  TAdvancedOptions options;
  options.autoplayChoice = 2;
  // The second value is the game's code. Codes 500 and 3 are positions in autoplayGames, while
  // 8001 goes to autoplayCustom as the code followed by its letter.
  auto dialog = open(options, {{"Alpha", 500, true}, {"Beta", 3, true}, {"My Klondike", 8001, true}});
  // Choice 2 is the one that shows the list of games.
  ASSERT_FALSE(dialog->lbAutoplayGames->isHidden());
  dialog->lbAutoplayGames->item(0)->setCheckState(Qt::Unchecked);
  dialog->lbAutoplayGames->item(2)->setCheckState(Qt::Unchecked);
  dialog->btnOK->click();
  const TAdvancedOptions back = dialog->result();
  // This must stop the test on failure, since position 500 is read next.
  ASSERT_GT(back.autoplayGames.size(), 500u);
  EXPECT_EQ(back.autoplayGames[500], 'N');
  EXPECT_EQ(back.autoplayGames[3], 'Y');
  EXPECT_EQ(back.autoplayCustom, "8001N");
  EXPECT_EQ(back.autoplayChoice, 2);

  // A text shorter than the game's code is lengthened to the code + 10.
  std::string games;
  std::string custom;
  // The starting length is 400, too short for code 500, so the text grows to 500 + 10 = 510. The
  // find below proves that the filling holds no 'N' before the game's own position.
  fnAutoplayTexts({{"Alpha", 500, false}}, 400, games, custom);
  EXPECT_EQ(games.size(), 510u);
  EXPECT_EQ(games[500], 'N');
  EXPECT_EQ(games.find('N'), 500u);
  EXPECT_EQ(custom, "");
}

TEST_F(AdvancedOptionsTest, NoPointerIsCodeZeroWhichOpensAsArrowLarge) {
  TAdvancedOptions options;
  options.cursorCode = 12;
  auto dialog = open(options);
  EXPECT_EQ(dialog->lvCursors->currentItem()->text(), "Right-hand 1");
  // Clearing the selection leaves the current item in place in Qt, so the 0 expected below shows
  // that the result follows the selection and not the current item.
  dialog->lvCursors->clearSelection();
  dialog->btnOK->click();
  EXPECT_EQ(dialog->result().cursorCode, 0);
  options.cursorCode = 0;
  auto again = open(options);
  EXPECT_EQ(again->lvCursors->currentItem()->text(), "Arrow large");
}

TEST_F(AdvancedOptionsTest, MarkNoneDisablesTheColourAndShowsThePlainFace) {
  TAdvancedOptions options;
  options.foundationMark = 2;
  options.foundationColor = 5;
  auto dialog = open(options);
  EXPECT_TRUE(dialog->cboColorFoundation->isEnabled());
  const QImage solid = dialog->imgPreviewFoundation->pixmap().toImage();
  // One pixel inside the preview is enough: mark 2 fills that spot with colour 5, and without a
  // mark the button's own background shows there.
  EXPECT_EQ(solid.pixelColor(10, 10), QColor(255, 70, 70));
  // Index 0 is the entry for no mark. Changing it must update the colour box, its label and the
  // preview at once, without OK.
  dialog->cboMarkFoundation->setCurrentIndex(0);
  EXPECT_FALSE(dialog->cboColorFoundation->isEnabled());
  EXPECT_FALSE(dialog->lblColor->isEnabled());
  const QImage plain = dialog->imgPreviewFoundation->pixmap().toImage();
  EXPECT_EQ(plain.pixelColor(10, 10), dialog->palette().color(QPalette::Button));
  EXPECT_EQ(dialog->cboColorFoundation->count(), 15);
  EXPECT_EQ(dialog->cboColorFoundation->itemText(14), "Silver");
}

TEST_F(AdvancedOptionsTest, AnEmptyOtherFolderIsRefused) {
  auto dialog = open();
  dialog->chkFolderOther->click();
  dialog->btnOK->click();
  EXPECT_FALSE(dialog->m_bOK);
  ASSERT_EQ(messages.shown.size(), 1u);
  // Only part of the message is compared, so other text around it does not matter.
  EXPECT_NE(messages.shown[0].find("Please select a valid folder."), std::string::npos);
  EXPECT_EQ(dialog->PageControl1->currentWidget(), dialog->tabStoreFolder);
  EXPECT_EQ(pointerFile(), "(none)");
}

TEST_F(AdvancedOptionsTest, ACancelledPickLeavesTheRootWhichIsRefused) {
  auto dialog = open();
  // An empty optional is what the picker returns when the user cancels.
  dialog->browseFolder = [](QWidget*, const std::string&) { return std::optional<std::string>(); };
  dialog->chkFolderOther->click();
  dialog->btnBrowseFolderClick();
  // The cancelled pick still ends up as a folder text with its closing "/", here nothing but the
  // root. OK must refuse it before any question is asked.
  EXPECT_EQ(dialog->edtFolderOther->text(), "/");
  dialog->btnOK->click();
  EXPECT_FALSE(dialog->m_bOK);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(pointerFile(), "(none)");
}

TEST_F(AdvancedOptionsTest, AConfirmedFolderIsWrittenAsChosenAndEndsTheProgram) {
  auto dialog = open();
  // The path has no closing "/" on purpose: the question and the pointer file must both show it
  // added.
  const std::string chosen = temp / "My Games/Data";
  dialog->browseFolder = [&](QWidget*, const std::string&) { return std::optional<std::string>(chosen); };
  dialog->chkFolderOther->click();
  dialog->btnBrowseFolderClick();
  dialog->btnOK->click();
  ASSERT_TRUE(dialog->m_bOK);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], "Confirm change folder to " + chosen + "/");
  EXPECT_EQ(pointerFile(), chosen + "/\r\n");
  // Nothing in the test creates this folder or its parent, so accepting the change must have done
  // it.
  EXPECT_TRUE(std::filesystem::is_directory(chosen));
  EXPECT_TRUE(dialog->result().endProgram);
}

TEST_F(AdvancedOptionsTest, EitherAnswerNoWritesNothingAndStaysOnTheFolderPage) {
  for (bool first : {false, true}) {
    // The rounds are {no, no} and {yes, no}. A first no ends the matter after one question; a
    // first yes leads to the second, whose no also stops the change.
    answers = {first, false};
    asked.clear();
    auto dialog = open();
    dialog->chkFolderOther->click();
    dialog->edtFolderOther->setText(QString::fromStdString(temp / "other/"));
    // Another page is brought to the front first, otherwise the return to the folder page could
    // not be seen.
    dialog->PageControl1->setCurrentIndex(0);
    dialog->btnOK->click();
    EXPECT_FALSE(dialog->m_bOK);
    EXPECT_EQ(asked.size(), first ? 2u : 1u);
    EXPECT_EQ(dialog->PageControl1->currentWidget(), dialog->tabStoreFolder);
    EXPECT_EQ(pointerFile(), "(none)");
  }
}

TEST_F(AdvancedOptionsTest, FoldersAreShownAndComparedAsWritten) {
  // This lies inside the default folder but is not the same text, so the dialog opens with the
  // other folder chosen.
  const std::string inUse = temp / "Default/Data/";
  auto dialog = open({}, {}, inUse);
  EXPECT_TRUE(dialog->chkFolderOther->isChecked());
  EXPECT_EQ(dialog->edtFolderOther->text().toStdString(), inUse);
  EXPECT_EQ(dialog->memDataFolder->text().toStdString(), temp / "Default/");
  EXPECT_EQ(dialog->grbFolder->title(), "Other Folder ");

  // The same text without its "/" is no change; another letter case is.
  dialog->edtFolderOther->setText(QString::fromStdString(temp / "Default/Data"));
  // OK asks nothing here, which leaves asked empty, so the two questions counted further down
  // belong to the second dialog alone.
  dialog->btnOK->click();
  EXPECT_TRUE(asked.empty());
  auto again = open({}, {}, inUse);
  again->edtFolderOther->setText(QString::fromStdString(temp / "Default/data/"));
  again->btnOK->click();
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(pointerFile(), temp / "Default/data/\r\n");
}

TEST_F(AdvancedOptionsTest, BackToTheDefaultFolderWritesTheMark) {
  auto dialog = open({}, {}, temp / "elsewhere/");
  // The folder in use is elsewhere, so choosing the default one is a real change and needs both
  // confirmations.
  dialog->chkFolderDefault->click();
  EXPECT_EQ(dialog->nbkFolder->currentIndex(), 0);
  dialog->btnOK->click();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], "Confirm change folder to " + temp / "Default/");
  // The default folder is stored as a fixed mark instead of its path, although the question above
  // names the path.
  EXPECT_EQ(pointerFile(), "[Default Data Folder]\r\n");
}

// The picker opens showing its start folder, however far down the tree it lies.
TEST(BrowseFoldersTest, OpensWithTheStartFolderInView) {
  TTempFolder temp;
  // Fifty folders, a10 to a59, sort ahead of "z" and push the start folder below the first rows,
  // so the view has to scroll to show it.
  for (int i = 10; i < 60; ++i) std::filesystem::create_directories(temp / ("a" + std::to_string(i)));
  const std::string start = temp / "z/start";
  std::filesystem::create_directories(start);
  TfrmBrowseFolders picker(nullptr, start);
  picker.show();
  QTreeView* view = picker.DirectoryListBox1;
  // The row must lie wholly inside the viewport; a current index alone would not prove that the
  // user can see it.
  const auto startInView = [view] {
    const QModelIndex current = view->currentIndex();
    return current.isValid() && view->viewport()->rect().contains(view->visualRect(current));
  };
  // QFileSystemModel reads folders in the background, so the row may appear late. The wait keeps
  // events running and gives up after 5 seconds.
  EXPECT_TRUE(QTest::qWaitFor(startInView, 5000));
  EXPECT_EQ(std::filesystem::path(
                view->model()->data(view->currentIndex(), QFileSystemModel::FilePathRole).toString().toStdString()),
            std::filesystem::path(start));
}

}  // namespace
