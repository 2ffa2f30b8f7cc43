// Special games in the program's own window, wired as the program wires it:
// the timed step of the memory game, the pile numbers of the clock games and
// the right press of a game that takes pairs away.
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/state.h"
#include "core/waits.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/deal/deal_number.h"
#include "render/card_motion.h"
#include "render/shown_game_fixture.h"
#include "render/surfaces.h"
#include "render/table_widget.h"
#include "shell/main_window/command_state.h"
#include "shell/main_window/main_window.h"
#include "shell/program_services.h"
#include "special/table_indicators.h"

namespace {

// The program's waits, each paint they let through reported to the test.
class TWaitWatch : public TWaitHost {
 public:
  explicit TWaitWatch(TWaitHost* inner) : inner_(inner) {}
  void processEvents() override {
    if (inner_) inner_->processEvents();
  }
  void flushPaint() override {
    if (inner_) inner_->flushPaint();
    if (onPaint) onPaint();
  }
  std::function<void()> onPaint;

 private:
  TWaitHost* inner_;
};

class SpecialGamesWindowTest : public TShownGameFixture {
 protected:
  void SetUp() override {
    TShownGameFixture::SetUp();
    fnStopFrontEnd();
    services_ = std::make_unique<TProgramServices>();
    window_ = std::make_unique<TfrmMain>();
    window_->gameClock().setNow([this] { return now_; });
    window_->resize(1024, 768);
    services_->connectWindow(window_.get(), window_->table());
    waits_ = std::make_unique<TWaitWatch>(fnWaitHost());
    fnSetWaitHost(waits_.get());
    fnSetHeadlessWaits(true);
  }
  void TearDown() override {
    fnSetHeadlessWaits(false);
    fnSetWaitHost(nullptr);
    services_.reset();
    window_.reset();
    waits_.reset();
    TShownGameFixture::TearDown();
  }

  // Drags a card with the mouse onto the top card of a tableau pile.
  void drag(int card, int pile) {
    int x = 0, y = 0, toX = 0, toY = 0;
    ASSERT_TRUE(fnCardPlaceOnPile(card, fnPileNameOfLocation(fnLocateCard(card)), x, y));
    ASSERT_TRUE(fnCardPlaceOnPile(fnTopCardOf(TableauPiles, pile - 1), fnTableauPileName(pile), toX, toY));
    const QPoint from(x + 10, y + 10), to(toX + 10, toY + 10);
    QTest::mousePress(window_->table(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(window_->table(), from + (to - from) * step / 4);
    QTest::mouseRelease(window_->table(), Qt::LeftButton, {}, to);
  }

  void startGame(int code) {
    fnWriteCfgField(m_DealNumber, "1234567");
    ASSERT_TRUE(fnStartShownGame(code, "1234567", false));
    fnSetGameOpen(true);
  }

  TGameClock::TMonotonic::time_point now_{std::chrono::hours(1)};
  std::unique_ptr<TProgramServices> services_;
  std::unique_ptr<TfrmMain> window_;
  std::unique_ptr<TWaitWatch> waits_;
};

constexpr int kForgetMeNot = 128;

// After ten seconds the ten cards to remember turn face down one after
// another, a wait before each, as the player watches.
TEST_F(SpecialGamesWindowTest, ForgetMeNotTurnsItsCardsDownOneByOneAfterTenSeconds) {
  startGame(kForgetMeNot);
  const int remembered = static_cast<int>(fnFoundationCardsToTurn(true).size());
  ASSERT_EQ(remembered, 10);
  std::vector<int> downAtEachWait;
  waits_->onPaint = [&] {
    downAtEachWait.push_back(remembered - static_cast<int>(fnFoundationCardsToTurn(true).size()));
  };
  now_ += std::chrono::seconds(11);
  window_->Timer1Timer();
  waits_->onPaint = nullptr;
  EXPECT_TRUE(fnFoundationCardsToTurn(true).empty());
  std::vector<int> oneByOne;
  for (int down = 0; down < remembered; ++down) oneByOne.push_back(down);
  ASSERT_GE(downAtEachWait.size(), oneByOne.size());
  downAtEachWait.resize(oneByOne.size());
  EXPECT_EQ(downAtEachWait, oneByOne);
  // The ten twins came out in the pool below the answer cells.
  int twins = 0;
  for (int t = 10; t < fnTableauPilesInUse(); ++t) twins += fnCardCountOf(TableauPiles, t);
  EXPECT_EQ(twins, remembered);
}

constexpr int kClock = 85;

// The pile numbers sit close to the piles around them; a move that draws
// those piles again leaves every number as it was.
TEST_F(SpecialGamesWindowTest, ClockKeepsEveryPileNumberThroughAMove) {
  window_->show();
  startGame(kClock);
  const std::vector<TCaptionBox> numbers = fnPileNumberCaptions();
  ASSERT_EQ(numbers.size(), 13u);
  const auto pictures = [&] {
    std::vector<QImage> shown;
    for (const TCaptionBox& box : numbers) shown.push_back(TableBuffer.copy(box.x, box.y, box.width, 16));
    return shown;
  };
  const std::vector<QImage> dealt = pictures();
  const int card = fnTopCardOf(TableauPiles, 12);
  ASSERT_FALSE(fnIsCardFaceDown(card));
  ASSERT_LT(fnCardRank(card), 13) << "the deal starts with a King up";
  const std::string before = TableauPiles[12];
  drag(card, fnCardRank(card));
  ASSERT_NE(TableauPiles[12], before) << "the card moved";
  const std::vector<QImage> after = pictures();
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(after[i], dealt[i]) << "pile number " << numbers[i].text;
}

constexpr int kElevens = 75;

// The games that take pairs and groups away build nothing on their piles: a
// right press on the Two of clubs, with the Three of clubs on another pile,
// leaves it where it lies.
TEST_F(SpecialGamesWindowTest, ARightPressBuildsNothingInElevens) {
  window_->show();
  // As the program's preferences have it at first.
  fnWriteCfgField(m_RightClickToTableaus, "Y");
  ASSERT_TRUE(fnStartShownGame(kElevens, fnNormalizeDealNumber("1"), false));
  const int two = 28, three = 29;
  ASSERT_EQ(fnTopCardOf(TableauPiles, 0), two);
  ASSERT_EQ(fnTopCardOf(TableauPiles, 2), three);
  int x = 0, y = 0;
  ASSERT_TRUE(fnCardPlaceOnPile(two, fnTableauPileName(1), x, y));
  QTest::mouseClick(window_->table(), Qt::RightButton, {}, QPoint(x + CardWidth / 2, y + CardHeight / 2));
  EXPECT_EQ(fnTopCardOf(TableauPiles, 0), two);
  EXPECT_EQ(fnCardCountOf(TableauPiles, 2), 1);
}

}  // namespace
