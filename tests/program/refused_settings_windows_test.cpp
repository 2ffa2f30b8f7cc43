// Windows that write the settings while the data folder refuses them, a
// folder made immutable or a full disk: each write returns, the program goes
// on answering and ends at the end of the session, and what the player
// changed reaches Cfg.dat once, as soon as the folder takes it.
#include <QCheckBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "core/cfg_file.h"
#include "core/platform/msg_advice_ok_cancel.h"
#include "customize/customize_dialog.h"
#include "customize/customize_pages.h"
#include "customize/look_catalogue.h"
#include "customize/look_page.h"
#include "noting_program_fixture.h"
#include "shell/chooser/chooser_window.h"
#include "shell/players/players_dialog.h"
#include "support/immutable_folder.h"
#include "support/small_disk.h"

namespace {

class RefusedSettingsWindows;

// A window that writes a setting, played while the folder refuses; it gives
// the value the player chose (empty: the key is gone).
struct TSettingsWriter {
  const char* name;
  std::function<std::string(RefusedSettingsWindows&)> write;
  const char* section;
  const char* key;
  // The box that tells this write was kept, if the window has one of its own.
  const char* told;
};
void PrintTo(const TSettingsWriter& row, std::ostream* out) { *out << row.name; }

struct TFolderRefusal {
  const char* name;
  bool fullDisk;
};
void PrintTo(const TFolderRefusal& row, std::ostream* out) { *out << row.name; }

const TFolderRefusal kFolderRefusals[] = {{"Immutable", false}, {"FullDisk", true}};

class RefusedSettingsWindows : public NotingProgramFixture,
                               public ::testing::WithParamInterface<std::tuple<TSettingsWriter, TFolderRefusal>> {
 public:
  using NotingProgramFixture::noteAndAccept;

  // The given answers first, then every box noted and accepted in turn.
  void answerThenNoteAll(std::deque<TAnswer> answers) {
    for (TAnswer& each : answerAll()) answers.push_back(later(each));
    answerNext(std::move(answers));
  }

  // Opens Customize, lets `change` set a page, and closes it with OK.
  void customizeWithOk(const std::function<void(TfrmCustomize&)>& change) {
    std::deque<TAnswer> answers{later([&](QWidget* box) {
      auto* customize = dynamic_cast<TfrmCustomize*>(box);
      if (!customize) return noteAndAccept(box);
      change(*customize);
      customize->btnOK->click();
    })};
    answerThenNoteAll(std::move(answers));
    command("mnuCustomize").trigger();
  }

  // Toggles a box of a Customize page and gives the value it stores.
  std::string toggleOnPage(int page, const char* box) {
    std::string value;
    customizeWithOk([&](TfrmCustomize& customize) {
      auto* check = customize.page(page)->findChild<QCheckBox*>(box);
      ASSERT_NE(check, nullptr) << box;
      check->setChecked(!check->isChecked());
      value = check->isChecked() ? "Y" : "N";
    });
    return value;
  }

  std::string picture() const { return home / "sky.jpg"; }
  // A picture of the player's own before the test.
  std::string oldPicture() const { return home / "old.jpg"; }

  // What an ended program left ignored is not ignored by the next test.
  void SetUp() override {
    NotingProgramFixture::SetUp();
    defaultSignals();
  }
  void TearDown() override {
    immutable_.reset();
    NotingProgramFixture::TearDown();
    disk_.reset();
    defaultSignals();
  }
  static void defaultSignals() {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::signal(signal, SIG_DFL);
  }

  int advices_ = 0;
  std::unique_ptr<TSmallDisk> disk_;
  std::unique_ptr<TImmutableFolder> immutable_;
};

const TSettingsWriter kSettingsWriters[] = {
    {"CustomizeGeneral", [](RefusedSettingsWindows& f) { return f.toggleOnPage(kGeneralPage, "chkShowMoves"); },
     "Preference", "Show_Total_Moves", nullptr},
    {"CustomizeCards", [](RefusedSettingsWindows& f) { return f.toggleOnPage(kCardsPage, "chkAutomaticCardSize"); },
     "Preference", "Automatic_Card_Size", nullptr},
    // Added, then Customize cancelled: the picture stays among the player's.
    {"ABackgroundAdded",
     [](RefusedSettingsWindows& f) {
       std::deque<ProgramFixture::TAnswer> answers{
           ProgramFixture::later([&f](QWidget* box) {
             auto* customize = dynamic_cast<TfrmCustomize*>(box);
             if (!customize) return f.noteAndAccept(box);
             customize->page(kBackgroundsPage)->findChild<QPushButton*>("btnCustomizedBackgounds")->click();
             customize->btnCancel->click();
           }),
           [&f](QWidget* box) {
             auto* dialog = qobject_cast<QFileDialog*>(box);
             if (!dialog) return f.noteAndAccept(box);
             dialog->selectFile(QString::fromStdString(f.picture()));
             static_cast<QDialog*>(dialog)->accept();
           }};
       f.answerThenNoteAll(std::move(answers));
       f.command("mnuCustomize").trigger();
       return fnBackgroundEntryOfPath(f.picture());
     },
     "Customized backgrounds", "Background001", "could not be saved"},
    // The player's own picture deleted from its list.
    {"ABackgroundDeleted",
     [](RefusedSettingsWindows& f) {
       std::deque<ProgramFixture::TAnswer> answers{
           ProgramFixture::later([&f](QWidget* box) {
             auto* customize = dynamic_cast<TfrmCustomize*>(box);
             if (!customize) return f.noteAndAccept(box);
             auto* page = dynamic_cast<TLookPage*>(customize->page(kBackgroundsPage));
             const std::string entry = fnBackgroundEntryOfPath(f.oldPicture());
             EXPECT_TRUE(page->tree->selectWhere([&](const TLookNode& node) { return node.text == entry; }));
             QTest::keyClick(page->tree, Qt::Key_Delete);
             customize->btnCancel->click();
           }),
           ProgramFixture::later([&f](QWidget* box) {
             auto* question = qobject_cast<QMessageBox*>(box);
             if (!question || !question->button(QMessageBox::Yes)) return f.noteAndAccept(box);
             question->button(QMessageBox::Yes)->click();
           })};
       f.answerThenNoteAll(std::move(answers));
       f.command("mnuCustomize").trigger();
       return std::string();
     },
     "Customized backgrounds", "Background000", "could not be saved"},
    {"APlayerChosen",
     [](RefusedSettingsWindows& f) {
       std::deque<ProgramFixture::TAnswer> answers{ProgramFixture::later([&f](QWidget* box) {
         auto* players = qobject_cast<TfrmPlayers*>(box);
         if (!players) return f.noteAndAccept(box);
         const auto items = players->lboOperatori->findItems("Player 2", Qt::MatchExactly);
         if (items.isEmpty()) return ProgramFixture::cancel(box);
         players->lboOperatori->setCurrentItem(items.first());
         players->btnOK->click();
       })};
       f.answerThenNoteAll(std::move(answers));
       f.command("mnuPlayers").trigger();
       return std::string("Player 2");
     },
     "Preference", "UserDefault", nullptr},
    // Switched off, the advice stays off for the run: full screen left and
    // entered again shows it no more.
    {"AnAdviceSwitchedOff",
     [](RefusedSettingsWindows& f) {
       std::deque<ProgramFixture::TAnswer> answers;
       for (int i = 0; i < 10; ++i)
         answers.push_back(ProgramFixture::later([&f](QWidget* box) {
           auto* advice = qobject_cast<TfrmMsgAdviceOKCancel*>(box);
           if (!advice) return f.noteAndAccept(box);
           ++f.advices_;
           advice->chkNotDisplay->setChecked(true);
           advice->btnOK->click();
         }));
       f.answerNext(std::move(answers));
       for (int i = 0; i < 3; ++i) {
         f.command("mnuFullScreen").trigger();
         QTest::qWait(100);
       }
       EXPECT_EQ(f.advices_, 1) << "the advice switched off showed again";
       f.command("mnuFullScreen").trigger();
       QTest::qWait(50);
       return std::string("N");
     },
     "Show_Confirmations", "Full_Screen_Help", nullptr},
};

// Nothing the player changed is run again: it is kept as what it wrote.
TEST_P(RefusedSettingsWindows, AWriteReturnsTheProgramAnswersAndTheFileCatchesUpOnce) {
  const auto& [row, refusal] = GetParam();
  if (refusal.fullDisk) {
    disk_ = std::make_unique<TSmallDisk>(dataFolder(), TSmallDisk::Writable, "1m");
    if (!disk_->mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  }
  QImage sky(8, 8, QImage::Format_RGB32);
  sky.fill(Qt::blue);
  for (const std::string& path : {picture(), oldPicture()}) ASSERT_TRUE(sky.save(QString::fromStdString(path), "JPG"));
  writeDataFile("Cfg.dat",
                "[Preference]\r\nUserDefault=Player 1\r\n[Users]\r\nUser001=Player 1\r\nUser002=Player "
                "2\r\n[Customized backgrounds]\r\nBackground000=" +
                    fnBackgroundEntryOfPath(oldPicture()) + "\r\n");
  ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
  said.clear();
  if (refusal.fullDisk) {
    disk_->fill();
  } else {
    immutable_ = std::make_unique<TImmutableFolder>(dataFolder());
    if (!immutable_->made()) GTEST_SKIP() << "the folder cannot be made immutable here";
  }

  std::string value;
  {
    const TFlightsNotWaited flights;
    value = row.write(*this);
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000)) << "a window waits";
  }
  EXPECT_EQ(fnCfgReadString(row.section, row.key, ""), value);
  if (row.told) {
    bool told = false;
    for (const std::string& text : said) told = told || text.find(row.told) != std::string::npos;
    EXPECT_TRUE(told) << "the window did not tell that its change waits";
  }
  for (const std::string& text : said) EXPECT_EQ(text.find("Write error"), std::string::npos) << text;

  // The folder takes files again; the end of the session writes what waits.
  if (disk_) disk_->makeRoom();
  if (immutable_) immutable_->release();
  answerNext({});
  QTimer::singleShot(0, &window(), [] { ::raise(SIGTERM); });
  EXPECT_EQ(runLoop(15000), 0) << "the program ran on";
  program_.reset();
  const std::string cfg = home.read("data/Corvanta/Cfg.dat");
  const TIniDocument written(cfg);
  EXPECT_EQ(written.readString(row.section, row.key, ""), value) << cfg;
  int lines = 0;
  for (size_t at = cfg.find(std::string("\n") + row.key + "="); at != std::string::npos;
       at = cfg.find(std::string("\n") + row.key + "=", at + 1))
    ++lines;
  EXPECT_EQ(lines, value.empty() ? 0 : 1) << cfg;
}

// The statistics and the chooser's won and lost only read: a folder that
// refuses the files they would make in passing is not their failure to tell.
TEST_F(RefusedSettingsWindows, TheReadersOfTheStatisticsTellNoWriteError) {
  ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
  said.clear();
  immutable_ = std::make_unique<TImmutableFolder>(dataFolder());
  if (!immutable_->made()) GTEST_SKIP() << "the folder cannot be made immutable here";
  std::deque<TAnswer> answers;
  for (int i = 0; i < 20; ++i)
    answers.push_back(later([this](QWidget* box) {
      auto* chooser = qobject_cast<TfrmOpenGame*>(box);
      if (!chooser) return noteAndAccept(box);
      chooser->chkWonLost->click();
      cancel(box);
    }));
  answerNext(std::move(answers));
  {
    const TFlightsNotWaited flights;
    command("mnuOpen").trigger();
    command("mnuGameStatistics").trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000));
  }
  for (const std::string& text : said) EXPECT_EQ(text.find("Write error"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Writers, RefusedSettingsWindows,
                         ::testing::Combine(::testing::ValuesIn(kSettingsWriters),
                                            ::testing::ValuesIn(kFolderRefusals)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
