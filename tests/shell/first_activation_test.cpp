/*
 * Runs the start-up steps of a first activation against a preferences file made for each case, and
 * checks which windows come up and what is written back. The tests hang lambdas on LaterWindows
 * and WindowEffects that count or record calls, so no real window opens. activate() then writes
 * Cfg.dat, raises sfFirstActivation and calls fnAppActivate(), in that order, because the outcome
 * depends on the stored keys. The day-number rules are tested by calling fnWebReminderDue() and
 * fnTodayDayNumber() directly.
 */
#include "shell/main_window/first_activation.h"

#include "core/cfg_file.h"
#include "shell_fixture.h"

namespace {

class FirstActivationTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // Answers at once with a default TChosenGame, so the activation does not wait for a choice.
    LaterWindows.runGameChooser = [] { return TChosenGame{}; };
  }

  // The first activation of a run whose preferences file holds `preferences`.
  void activate(const std::string& preferences) {
    data.write("Cfg.dat", preferences);
    // Raised anew for each call: without it fnAppActivate() runs none of the recorded steps, as
    // the end of OrderOfTheFirstActivation shows.
    fnSetStateFlag(sfFirstActivation, true);
    fnAppActivate();
  }
};

TEST_F(FirstActivationTest, NewsletterFromTheFifthStartUntilTicked) {
  // At 4 nothing is shown, at 5 the newsletter comes without its check box. A stored
  // News_First_Display=N adds the box, and News_Question=N keeps the newsletter away even at 9.
  const struct {
    std::string preferences;
    int shown;
    bool withCheckBox;
    const char* question;
  } cases[] = {
      {"[Parameters]\r\nRun_Exe=4\r\n", 0, false, "none"},
      {"[Parameters]\r\nRun_Exe=5\r\n", 1, false, "none"},
      {"[Parameters]\r\nRun_Exe=9\r\n[Preference]\r\nNews_First_Display=N\r\n", 1, true, "none"},
      {"[Parameters]\r\nRun_Exe=9\r\n[Preference]\r\nNews_Question=N\r\n", 0, false, "N"},
  };
  for (const auto& c : cases) {
    int shown = 0;
    bool withCheckBox = false;
    LaterWindows.showNewsletter = [&](bool checkBox) {
      ++shown;
      withCheckBox = checkBox;
      // An unticked box leaves News_Question unwritten, so the default "none" is read back below.
      return false;
    };
    activate(c.preferences);
    EXPECT_EQ(shown, c.shown) << c.preferences;
    EXPECT_EQ(withCheckBox, c.withCheckBox) << c.preferences;
    EXPECT_EQ(fnCfgReadString("Preference", "News_Question", "none"), c.question) << c.preferences;
    if (c.shown) {
      EXPECT_EQ(fnCfgReadString("Preference", "News_First_Display", ""), "N");
    }
  }
}

TEST_F(FirstActivationTest, TickedNewsletterBoxStopsTheInvitation) {
  LaterWindows.showNewsletter = [](bool) { return true; };
  activate("[Parameters]\r\nRun_Exe=6\r\n");
  EXPECT_EQ(fnCfgReadString("Preference", "News_Question", ""), "N");
}

TEST_F(FirstActivationTest, ProductNewsReminderEveryThirtyDays) {
  const int today = 46000;
  // The distance counts both ways from 46000: 45970 and 46030 are 30 days off and not due, 45969
  // and 46031 are 31 days off and due. A missing or unreadable day is not due, but today is stored
  // so that the count can begin.
  const struct {
    const char* stored;  // nullptr: no key
    bool due;
    std::string afterwards;
  } cases[] = {
      {nullptr, false, "46000"}, {"45970", false, "45970"}, {"45969", true, "46000"},
      {"46031", true, "46000"},  {"46030", false, "46030"}, {"soon", false, "46000"},
  };
  for (const auto& c : cases) {
    data.write("Cfg.dat", c.stored ? std::string("[Parameters]\r\nRem_Web_New=") + c.stored + "\r\n" : "");
    EXPECT_EQ(fnWebReminderDue(today), c.due) << (c.stored ? c.stored : "missing");
    EXPECT_EQ(fnCfgReadString("Parameters", "Rem_Web_New", ""), c.afterwards) << (c.stored ? c.stored : "missing");
  }
}

TEST_F(FirstActivationTest, TodayCountsFromTheEndOf1899) {
  // 1 January 2026 is day 46023; any run of this test is later.
  EXPECT_GT(fnTodayDayNumber(), 46023);
  // The upper bound is 46023 + 18250 = 64273, which catches a count from a much earlier day.
  EXPECT_LT(fnTodayDayNumber(), 46023 + 365 * 50);
}

TEST_F(FirstActivationTest, PlayersAreCheckedOnce) {
  int checks = 0;
  int shown = 0;
  LaterWindows.playerNamesValid = [&] {
    ++checks;
    return false;
  };
  LaterWindows.showPlayers = [&] { ++shown; };
  activate("");
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(fnCfgReadString("Parameters", "Players_Names_V01", ""), "Y");
  // Not done through activate(), which would overwrite Cfg.dat and lose the Players_Names_V01=Y
  // just stored.
  fnSetStateFlag(sfFirstActivation, true);
  fnAppActivate();
  EXPECT_EQ(checks, 1);
}

TEST_F(FirstActivationTest, TipsOnlyWhenAsked) {
  int tips = 0;
  LaterWindows.showTipOfTheDay = [&] { ++tips; };
  activate("");
  EXPECT_EQ(tips, 0);
  activate("[Preference]\r\nTips_StartUp=Y\r\n");
  EXPECT_EQ(tips, 1);
}

TEST_F(FirstActivationTest, OrderOfTheFirstActivation) {
  std::vector<std::string> calls;
  auto note = [&](const char* what) { return [&calls, what] { calls.push_back(what); }; };
  LaterWindows.createFastSearch = note("fast search");
  LaterWindows.setRandomTypeMenuIcons = note("random icons");
  LaterWindows.buildFavoritesMenu = [&](bool) { calls.push_back("favourites"); };
  WindowEffects.scaleStatusPanels = note("status panels");
  LaterWindows.upgradeStatScrFile = note("hi-score upgrade");
  LaterWindows.showTipOfTheDay = note("tip");
  LaterWindows.runGameChooser = [&] {
    calls.push_back("chooser");
    return TChosenGame{};
  };
  LaterWindows.loadCardCounterOptions = note("card counter");
  // The tips key brings the tip into the list, and the players key keeps the check of the names
  // out of it.
  activate("[Preference]\r\nTips_StartUp=Y\r\n[Parameters]\r\nPlayers_Names_V01=Y\r\n");
  EXPECT_EQ(calls, (std::vector<std::string>{"fast search", "random icons", "favourites", "status panels",
                                             "hi-score upgrade", "tip", "chooser", "card counter"}));
  calls.clear();
  fnAppActivate();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
