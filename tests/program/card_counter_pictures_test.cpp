// The card counter, hidden as it starts, decodes none of its pictures while
// games are dealt and played; shown, it decodes each of them once.
#include <QApplication>
#include <QMap>
#include <QTest>

#include "core/build_constants.h"
#include "core/platform/resource_library.h"
#include "program_fixture.h"
#include "shell/main_window/card_counter.h"

namespace {

class CardCounterPictures : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    QApplication::setApplicationName(build::kProductName);
    // The counter's pictures: the suits ("card_hearts") and the cells ("Card_5_Up_red").
    PictureDecoded = [this](const QString& name) {
      if (name.startsWith("card_", Qt::CaseInsensitive)) ++decoded[name];
    };
  }
  void TearDown() override {
    PictureDecoded = nullptr;
    ProgramFixture::TearDown();
  }

  // New game, then a few moves of the new deal.
  void dealAndPlay() {
    const TFlightsNotWaited flights;
    answerNext(std::deque<TAnswer>(5, pressOk));
    command("mnuNew").trigger();
    QTest::qWait(50);
    for (int i = 0; i < 3; ++i) QTest::keyClick(&window(), Qt::Key_Space);
    QTest::qWait(50);
  }

  int decodes() const {
    int total = 0;
    for (int count : decoded) total += count;
    return total;
  }

  QMap<QString, int> decoded;
};

TEST_F(CardCounterPictures, HiddenItDecodesNothingAndShownEachPictureOnce) {
  ASSERT_NO_FATAL_FAILURE(startProgram());
  ASSERT_NE(fnCardCounter(), nullptr);
  ASSERT_FALSE(fnCardCounter()->isVisible());
  decoded.clear();
  dealAndPlay();
  dealAndPlay();
  EXPECT_EQ(decodes(), 0) << decoded.firstKey().toStdString();

  command("mnuCardCounter").trigger();
  ASSERT_TRUE(fnCardCounter()->isVisible());
  EXPECT_GT(decodes(), 0);
  dealAndPlay();
  command("mnuCardCounter").trigger();
  command("mnuCardCounter").trigger();
  dealAndPlay();
  for (auto it = decoded.cbegin(); it != decoded.cend(); ++it) EXPECT_EQ(it.value(), 1) << it.key().toStdString();
  command("mnuCardCounter").trigger();
}

}  // namespace
