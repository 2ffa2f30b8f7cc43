// A photo as the table's background is decoded once for the table: a deal, a
// move, Undo, Redo, a restart and a new deal all show the same decoding; a
// changed file is decoded again.
#include <QMessageBox>
#include <filesystem>
#include <string>

#include "core/cfg_register.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "render/look_names.h"
#include "render/picture_reader.h"
#include "render/surfaces.h"
#include "support/picture_files.h"

namespace {

bool nearColour(QRgb shown, QColor colour) {
  return std::abs(qRed(shown) - colour.red()) < 30 && std::abs(qGreen(shown) - colour.green()) < 30 &&
         std::abs(qBlue(shown) - colour.blue()) < 30;
}

class BackgroundPhoto : public ProgramFixture {
 protected:
  void newDeal() {
    const TFlightsNotWaited flights;
    answerNext(std::deque<TAnswer>(5, pressOk));
    command("mnuNew").trigger();
    QTest::qWait(50);
  }

  // Ctrl+F2, and OK to "Restart this game?".
  void restart() {
    answerNext({later(pressOkInMessage)});
    const TFlightsNotWaited flights;
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_F2, Qt::ControlModifier);
    QTest::qWait(50);
    answerNext({});
  }

  QRgb shownAtCorner() const {
    const QPoint corner(FormImage.width() - 4, FormImage.height() - 4);
    return FormImage.pixel(corner);
  }
};

TEST_F(BackgroundPhoto, IsDecodedOnceForASessionAndAgainWhenItsFileChanges) {
  startProgram();
  const std::string photo = dataFolder() + "photo.jpg";
  const QColor sea(40, 160, 200), sand(200, 160, 40);
  ASSERT_NO_FATAL_FAILURE(writeJpeg(photo, 2400, 1800, true, sea));
  // Chosen as the Customize dialog's OK chooses it.
  fnWriteCfgField(m_BackgroundDef, "N");
  fnWriteCfgField(m_CustomizedBackground, "Y");
  fnWriteLookPreference("Customized_Background", photo);
  const long before = fnPictureFileDecodes();

  newDeal();
  ASSERT_TRUE(nearColour(shownAtCorner(), sea));
  {
    const TFlightsNotWaited flights;
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_Space);
    QTest::qWait(20);
    ASSERT_TRUE(command("mnuUndo").isEnabled()) << "no move was made";
    command("mnuUndo").trigger();
    command("mnuRedo").trigger();
  }
  restart();
  newDeal();
  EXPECT_EQ(fnPictureFileDecodes() - before, 1);
  EXPECT_TRUE(nearColour(shownAtCorner(), sea));
  EXPECT_EQ(fnReadCfgField(m_CustomizedBackground), "Y");

  ASSERT_NO_FATAL_FAILURE(writeJpeg(photo, 2000, 1500, true, sand));
  newDeal();
  EXPECT_EQ(fnPictureFileDecodes() - before, 2);
  EXPECT_TRUE(nearColour(shownAtCorner(), sand));
}

}  // namespace
