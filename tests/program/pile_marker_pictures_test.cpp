// The markers of empty piles are drawn at every deal, move, Undo and Redo:
// each is decoded from the resource library once, whatever follows.
#include <QMap>
#include <QRegularExpression>
#include <QTest>

#include "core/platform/resource_library.h"
#include "program_fixture.h"

namespace {

// Counts how often the program reports decoding each empty-pile marker picture, and expects one
// decode per name over repeated play. The hook is set before the program starts, so the first deal
// is counted too. Four rounds of new game, key press, Undo and Redo then add to the same map,
// which is checked only at the end.
class PileMarkerPictures : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    PictureDecoded = [this](const QString& name) {
      // Matches whole names in either case: WA012 and wb_waste count, WA12 does not.
      static const QRegularExpression marker("^W[A-Z](\\d{3}|_TABLEAU|_WASTE)$",
                                             QRegularExpression::CaseInsensitiveOption);
      if (marker.match(name).hasMatch()) ++decoded[name];
    };
  }
  void TearDown() override {
    // The hook captures this fixture, so it must not outlive the test.
    PictureDecoded = nullptr;
    ProgramFixture::TearDown();
  }

  void dealPlayAndTakeBack() {
    const TFlightsNotWaited flights;
    answerNext(std::deque<TAnswer>(5, pressOk));
    command("mnuNew").trigger();
    QTest::qWait(20);
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_Space);
    QTest::qWait(20);
    // A deal where the key press left nothing to undo skips both commands.
    if (command("mnuUndo").isEnabled()) {
      command("mnuUndo").trigger();
      command("mnuRedo").trigger();
    }
  }

  QMap<QString, int> decoded;
};

TEST_F(PileMarkerPictures, EachIsDecodedOnceOverManyDeals) {
  ASSERT_NO_FATAL_FAILURE(startProgram());
  for (int deal = 0; deal < 4; ++deal) dealPlayAndTakeBack();
  for (auto it = decoded.cbegin(); it != decoded.cend(); ++it) EXPECT_EQ(it.value(), 1) << it.key().toStdString();
}

}  // namespace
