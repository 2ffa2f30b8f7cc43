// Every slot a front end starts with is filled or left headless on purpose.
#include "app/front_end.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "core/messages.h"
#include "core/sounds.h"
#include "core/waits.h"
#include "engine/ports/end_game_hooks.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/ports/placement_service.h"
#include "engine/ports/score_view.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/start_hooks.h"
#include "engine/ports/table_view.h"
#include "layout/layout_screen.h"
#include "special/special_games.h"

// GoogleTest finds this by argument-dependent lookup, so it stays in the global namespace beside
// TSlot, outside the unnamed one below. With it a failed comparison of slot lists prints slot
// names instead of raw values.
void PrintTo(TSlot slot, std::ostream* out) { *out << fnSlotName(slot); }

namespace {

// Stand-ins that count as filled: each is a class of its own.
class TTestView : public TTableView {};
class TTestShell : public THeadlessShell {};
class TTestScore : public THeadlessScoreView {};
class TTestEndGame : public THeadlessEndGame {};
class TTestMessages : public THeadlessMessages {};
class TTestWaits : public TWaitHost {
 public:
  void processEvents() override {}
  void flushPaint() override {}
};
class TTestSounds : public THeadlessSounds {};
class TTestScreen : public TFixedLayoutScreen {};

struct TStandIns {
  TTestView view;
  TTestShell shell;
  TTestScore score;
  TTestEndGame endGame;
  TTestMessages messages;
  TTestWaits waits;
  TTestSounds sounds;
  TTestScreen screen;

  // Every slot filled except `missing`, left headless on purpose.
  TFrontEnd frontEndWithout(TSlot missing) {
    TFrontEnd frontEnd;
    if (missing != TSlot::TableView) frontEnd.tableView = &view;
    if (missing != TSlot::ShellServices) frontEnd.shell = &shell;
    if (missing != TSlot::ScoreView) frontEnd.scoreView = &score;
    if (missing != TSlot::EndGameHooks) frontEnd.endGame = &endGame;
    if (missing != TSlot::Messages) frontEnd.messages = &messages;
    if (missing != TSlot::Waits) frontEnd.waits = &waits;
    if (missing != TSlot::Sounds) frontEnd.sounds = &sounds;
    if (missing != TSlot::LayoutScreen) frontEnd.layoutScreen = &screen;
    // The start would fill the engine's own slots unless told to leave them.
    frontEnd.headless = {missing};
    return frontEnd;
  }
};

class FrontEndSlotTest : public ::testing::TestWithParam<TSlot> {
 protected:
  void TearDown() override { fnStopFrontEnd(); }
  TStandIns standIns_;
};

TEST_P(FrontEndSlotTest, ASlotLeftAtItsDefaultIsReported) {
  TFrontEnd frontEnd = standIns_.frontEndWithout(GetParam());
  // Emptying the list turns a slot left out on purpose into a forgotten one, which is what has to
  // be reported.
  frontEnd.headless.clear();
  std::vector<TSlot> reported;
  // The callback holds a reference to a local vector, so it must be replaced before the test
  // returns; the nullptr further down does that.
  fnSetUnfilledSlotReport([&](TSlot slot) { reported.push_back(slot); });
  fnStartFrontEnd(frontEnd);
  // The start fills these four itself, so leaving them out is no omission: nothing is reported and
  // nothing is unfilled afterwards.
  const bool filledByTheStart = GetParam() == TSlot::PilePlacement || GetParam() == TSlot::PileGeometry ||
                                GetParam() == TSlot::SpecialGames || GetParam() == TSlot::StartHooks;
  const std::vector<TSlot> expected = filledByTheStart ? std::vector<TSlot>{} : std::vector<TSlot>{GetParam()};
  EXPECT_EQ(reported, expected);
  EXPECT_EQ(fnUnfilledSlots(frontEnd), expected);

  // Without a report of its own the start names the slot on stderr.
  fnSetUnfilledSlotReport(nullptr);
  testing::internal::CaptureStderr();
  fnStartFrontEnd(frontEnd);
  const std::string printed = testing::internal::GetCapturedStderr();
  if (filledByTheStart) EXPECT_EQ(printed, "");
  else EXPECT_NE(printed.find(fnSlotName(GetParam())), std::string::npos) << printed;
}

TEST_P(FrontEndSlotTest, ASlotLeftHeadlessOnPurposeIsNotReported) {
  const TFrontEnd frontEnd = standIns_.frontEndWithout(GetParam());
  testing::internal::CaptureStderr();
  fnStartFrontEnd(frontEnd);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The two calls differ only in the headless list. With the slot listed the answer is empty; an
  // empty TFrontEnd, all of whose pointers are unset, still yields just this one slot, so the
  // answer comes from what is installed and not from the argument's pointers.
  EXPECT_TRUE(fnUnfilledSlots(frontEnd).empty());
  // Left headless, it stays at its default even when the start could fill it.
  EXPECT_EQ(fnUnfilledSlots(TFrontEnd{}), std::vector<TSlot>{GetParam()});
}

INSTANTIATE_TEST_SUITE_P(EverySlot, FrontEndSlotTest, ::testing::ValuesIn(kAllSlots),
                         [](const ::testing::TestParamInfo<TSlot>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so the other characters are dropped. The names must
                           // stay unique after that.
                           std::string name;
                           for (const char c : std::string(fnSlotName(info.param)))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

TEST(FrontEndTest, TheStartInstallsTheSpecialGamesAndTheGameStartMoves) {
  TStandIns standIns;
  const TFrontEndScope started(standIns.frontEndWithout(TSlot::TableView));
  // typeid of a polymorphic reference gives the dynamic type. Equality here shows the real special
  // games are in place; the inequalities below show that the base class defaults were replaced.
  EXPECT_EQ(typeid(fnSpecialGames()), typeid(TSpecialGames));
  EXPECT_NE(StartHooks.runAutoPlay, nullptr);
  EXPECT_NE(StartHooks.endGame, nullptr);
  EXPECT_NE(typeid(fnPileGeometry()), typeid(TPileGeometry));
  EXPECT_NE(typeid(fnPlacementService()), typeid(TPlacementService));
  EXPECT_EQ(&fnShellServices(), &standIns.shell);
}

TEST(FrontEndTest, StoppingPutsEverySlotBackToItsDefault) {
  TStandIns standIns;
  fnStartFrontEnd(standIns.frontEndWithout(TSlot::TableView));
  fnStopFrontEnd();
  // Asked with an empty headless list, so each slot at its default counts, in the order of
  // kAllSlots, including those the start had filled itself.
  EXPECT_EQ(fnUnfilledSlots(TFrontEnd{}), std::vector<TSlot>(std::begin(kAllSlots), std::end(kAllSlots)));
  // Waits is back at its default here, yet this is false: it takes a started front end that left
  // the slot headless, as in the next test.
  EXPECT_FALSE(fnHeadlessWaits());
}

TEST(FrontEndTest, WaitsLeftHeadlessSkipTheirTime) {
  TStandIns standIns;
  const TFrontEndScope started(standIns.frontEndWithout(TSlot::Waits));
  EXPECT_TRUE(fnHeadlessWaits());
}

}  // namespace
