// A long path in each kind of box the program shows: it wraps inside the
// box, and what the player selects and copies from it is the text as
// written, which names the path again when pasted.
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <filesystem>
#include <functional>
#include <string>

#include "core/messages.h"
#include "customize/customize_dialog.h"
#include "customize/options_advanced.h"
#include "engine/ports/score_view.h"
#include "program_fixture.h"
#include "shell/saved/saved_game_commands.h"

namespace {

class BoxCopies : public ProgramFixture {
 public:
  // A path of 310 characters below the home folder, ending with Tail; its
  // folders are made.
  std::string longPath(const std::string& tail) const {
    std::string path = home / "long";
    while (path.size() < 250) path += "/" + std::string(40, char('a' + path.size() % 26));
    std::filesystem::create_directories(path);
    path += "/";
    return path + std::string(310 - path.size() - tail.size(), 'n') + tail;
  }

  // The player selects all of the message with the keys and copies it; then
  // the box is closed.
  TAnswer copyAll() {
    return [this](QWidget* box) {
      auto* label = box->findChild<QLabel*>("lblMessage");
      if (label == nullptr) label = box->findChild<QLabel*>("qt_msgbox_label");
      if (label == nullptr) {
        ADD_FAILURE() << "no message in " << box->metaObject()->className();
        return cancel(box);
      }
      expectInside(box, label);
      QGuiApplication::clipboard()->clear();
      QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
      QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
      copied = QGuiApplication::clipboard()->text();
      ++boxes;
      cancel(box);
    };
  }

  // The message is shown whole, on a box no wider than the screen.
  static void expectInside(QWidget* box, QLabel* label) {
    EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
    EXPECT_LE(label->mapTo(box, QPoint(label->width(), 0)).x(), box->width());
    EXPECT_GE(label->width(), label->minimumSizeHint().width()) << "the path is cut off";
  }

  QString copied;
  int boxes = 0;
};

struct TBoxRow {
  const char* kind;
  const char* pathEnd;
  // What the box says around the path.
  const char* before;
  const char* after;
  // Shows the path in the box as the program does; Copy answers the box.
  std::function<void(BoxCopies& f, const std::string& path, ProgramFixture::TAnswer copy)> show;
};

void noted(const std::function<void(const std::string&)>& message, BoxCopies& f, const std::string& text,
           ProgramFixture::TAnswer copy) {
  f.answerNext({std::move(copy)});
  message(text);
}

const TBoxRow kRows[] = {
    {"Information", ".txt", "File not found: ", "",
     [](BoxCopies& f, const std::string& path, auto copy) {
       noted(fnShowInfoMsg, f, "File not found: " + path, copy);
     }},
    {"Error", ".dat", "Cannot find file: ", "",
     [](BoxCopies& f, const std::string& path, auto copy) {
       noted([](const std::string& text) { fnMessages().showError("Error", text); }, f, "Cannot find file: " + path,
             copy);
     }},
    {"Advice", "/", "Decks are kept in ", "",
     [](BoxCopies& f, const std::string& path, auto copy) {
       noted([](const std::string& text) { fnShowAdviceMsg(text, "Long_Path_Note"); }, f, "Decks are kept in " + path,
             copy);
     }},
    {"AdviceWithOkAndCancel", "/", "Use ", "?",
     [](BoxCopies& f, const std::string& path, auto copy) {
       noted([](const std::string& text) { fnConfirmAdvice(text, "Long_Path_Note"); }, f, "Use " + path + "?", copy);
     }},
    // Customize > Advanced > Store Folder > Other Folder, typed, then OK.
    {"QuestionOfTheStoreFolder", "/", "Confirm change folder to ", "",
     [](BoxCopies& f, const std::string& path, auto copy) {
       f.answerNext({ProgramFixture::later([](QWidget* box) {
                       if (auto* customize = dynamic_cast<TfrmCustomize*>(box)) customize->btnAdvanced->click();
                       ProgramFixture::cancel(box);
                     }),
                     ProgramFixture::later([path](QWidget* box) {
                       if (auto* advanced = dynamic_cast<TfrmOptionsAdvanced*>(box)) {
                         advanced->chkFolderOther->click();
                         advanced->edtFolderOther->setText(QString::fromLatin1(path));
                         advanced->btnOK->click();
                       }
                       ProgramFixture::cancel(box);
                     }),
                     copy});
       f.command("mnuCustomize").trigger();
     }},
    // File > Save onto a file that is there.
    {"WarningOfSaveOverAFile", ".gam", "", "\nThis file already exists. Replace existing file?",
     [](BoxCopies& f, const std::string& path, auto copy) {
       f.home.write(path.substr(f.home.folder().size()), "kept");
       f.answerNext({[path](QWidget* box) {
                       auto* files = qobject_cast<QFileDialog*>(box);
                       if (files == nullptr) return ProgramFixture::cancel(box);
                       files->selectFile(QString::fromLatin1(path));
                       files->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
                     },
                     copy});
       f.command("mnuSave").trigger();
     }},
    {"OkCancelOfSavedGames", ".gam", "", "\nGo on?",
     [](BoxCopies& f, const std::string& path, auto copy) {
       noted([](const std::string& text) { SavedGameDialogs.askOkCancel(text); }, f, path + "\rGo on?", copy);
     }},
    {"ScoreBox", ".txt", "", "\nThe game is won.",
     [](BoxCopies& f, const std::string& path, auto copy) {
       noted([](const std::string& text) { fnScoreView().showMessageBox("Game won", text); }, f,
             path + "\rThe game is won.", copy);
     }},
};

TEST_F(BoxCopies, EveryKindOfBoxCopiesALongPathAsWritten) {
  startProgram();
  for (const TBoxRow& row : kRows) {
    SCOPED_TRACE(row.kind);
    const std::string path = longPath(row.pathEnd);
    ASSERT_EQ(path.size(), 310u);
    copied.clear();
    boxes = 0;
    row.show(*this, path, copyAll());
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(copied.toStdString(), row.before + path + row.after);
  }
}

}  // namespace
