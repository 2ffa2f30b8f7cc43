// The Game Demo window of the assembled program wears the skin as the other
// windows do.
#include <QDialog>
#include <QPushButton>
#include <QToolButton>

#include "program_fixture.h"
#include "shell/main_window/demo_window.h"
#include "shell/main_window/tutor_commands.h"

namespace {

using DemoWindowSkin = ProgramFixture;

TEST_F(DemoWindowSkin, TheGameDemoWindowHasTheFaceOfTheOtherWindows) {
  writeDataFile("Cfg.dat", "[Preference]\r\nUse_Skins=Y\r\nSkin_name=Meadow\r\n");
  startProgram();
  ASSERT_FALSE(qApp->styleSheet().isEmpty()) << "the skin is on";
  command("mnuTutorDemo").trigger();
  TfrmDemo* demo = fnDemoWindow();
  ASSERT_NE(demo, nullptr);
  demo->pauseButton()->click();
  QApplication::processEvents();
  const QImage shown = demo->grab().toImage();
  // Another window of the program, of the same size, as the skin draws it.
  QDialog other(&window());
  other.resize(demo->size());
  const QImage face = other.grab().toImage();
  const QRgb plain = QApplication::palette().color(QPalette::Window).rgb();
  // The window's margins at its right and bottom: nothing covers the face there.
  for (const QPoint at : {QPoint(shown.width() - 3, shown.height() - 3), QPoint(shown.width() - 3, shown.height() / 2),
                          QPoint(shown.width() / 2, shown.height() - 2)}) {
    EXPECT_NE(face.pixel(at), plain) << at.x() << "," << at.y();
    EXPECT_EQ(shown.pixel(at), face.pixel(at)) << at.x() << "," << at.y();
  }
  demo->closeButton()->click();
  EXPECT_FALSE(demo->isVisible());
}

}  // namespace
