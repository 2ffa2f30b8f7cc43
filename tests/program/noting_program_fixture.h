#pragma once
// The program under the data folder the application's own name gives, with a
// player who notes what each message box says and the player each chooser
// offers, and confirms the chooser.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/build_constants.h"
#include "core/durable_files.h"
#include "program_fixture.h"

class NotingProgramFixture : public ProgramFixture {
 protected:
  // The name main gives the application, which names the data folder.
  void SetUp() override {
    ProgramFixture::SetUp();
    QApplication::setApplicationName(build::kProductName);
  }

  // The file made a link into a folder that is then moved away: there, but
  // not readable.
  void sendAway(const std::string& name) {
    namespace fs = std::filesystem;
    const std::string folder = dataFolder();
    fs::create_directory(folder + "away");
    fs::rename(folder + name, folder + "away/" + name);
    fs::create_symlink("away/" + name, folder + name);
    fs::rename(folder + "away", folder + "gone");
  }

  std::deque<TAnswer> answerAll() {
    std::deque<TAnswer> answers;
    for (int i = 0; i < 20; ++i) answers.push_back([this](QWidget* box) { noteAndAccept(box); });
    return answers;
  }

  void noteAndAccept(QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
      said.push_back(message->text().toStdString());
      message->accept();
    } else if (auto* chooser = qobject_cast<TfrmOpenGame*>(box)) {
      offeredPlayers.push_back(chooser->cboPlayers->currentText().toStdString());
      chooser->btnOK->click();
    } else {
      cancel(box);
    }
  }

  // A move, then New game: the game ends, lost, through the writers.
  void endAGame() {
    const TFlightsNotWaited flights;  // the new deal's
    answerNext(answerAll());
    QTest::keyClick(&window(), Qt::Key_Space);
    command("mnuNew").trigger();
    QTest::qWait(100);
    // What the disk was still given of the game is told by now.
    fnWaitForSyncs();
  }

  std::vector<std::string> said;
  std::vector<std::string> offeredPlayers;
};
