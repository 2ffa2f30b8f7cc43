// The status bar's pile-information panels.
#include "main_window_fixture.h"
#include "shell/current_game.h"
#include "shell/status_bar.h"

namespace {

TEST(StatusPanels, APointOnAPanelsRightEdgeBelongsToThatPanel) {
  TStatusPanels panels;
  const std::pair<int, int> cases[] = {{0, 0}, {77, 0}, {78, 1}, {100, 1}, {101, 2}, {507, 3}, {601, 4}, {602, 5}, {611, 5}, {612, -1}};
  for (const auto& [x, panel] : cases) EXPECT_EQ(panels.panelAt(x), panel) << x;
}

TEST(StatusPanels, EachPanelButTheLastHasItsToolTip) {
  const char* const tips[] = {"Type of card pile", "Number of piles", "Number of cards", "Rule", "Number of redeals", ""};
  for (int panel = 0; panel < TStatusPanels::kPanels; ++panel)
    EXPECT_EQ(TStatusPanels::panelToolTip(panel).toStdString(), tips[panel]) << panel;
}

TEST(StatusPanels, LargeFontsWidenThePanelsByTheScreenHeight) {
  using Widths = std::array<int, TStatusPanels::kPanels>;
  struct {
    int dpi, screenHeight;
    Widths widths;
  } const cases[] = {
      {96, 600, {77, 23, 57, 350, 94, 10}},
      {120, 600, {100, 29, 74, 455, 122, 13}},
      {120, 500, {123, 36, 91, 560, 150, 16}},
      {120, 700, {123, 36, 91, 560, 150, 16}},
      {144, 1024, {123, 36, 91, 560, 150, 16}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fnScaledStatusWidths(c.dpi, c.screenHeight), c.widths) << c.dpi << " " << c.screenHeight;
}

TEST(StatusPanels, TheRedealsAndCardsPanelsHoldTheirWholeText) {
  TStatusPanels panels;
  const std::pair<int, const char*> texts[] = {{4, "Unlimited redeals"}, {4, "No redeal"}, {2, "104 cards"}};
  for (const auto& [panel, text] : texts) {
    panels.setPanelText(panel, text);
    EXPECT_GT(panels.panelWidth(panel), panels.fontMetrics().horizontalAdvance(text) + 3) << text;
  }
  panels.scale(144, 1024);
  EXPECT_GT(panels.panelWidth(2), panels.fontMetrics().horizontalAdvance("104 cards") + 3);
}

class PileInfoPanelsTest : public TMainWindowFixture {};

TEST_F(PileInfoPanelsTest, AnotherGameNeverShowsThePilesOfTheOneBefore) {
  ASSERT_TRUE(fnSelectGame(0, "Klondike", "Ann", false, kDrawNewNumber));
  TStatusPanels* panels = window_->statusPanels();
  const char* const shown[] = {"Tableau", "7", "3 cards", "Build down in alternating colors", "Unlimited redeals"};
  for (int panel = 0; panel < 5; ++panel) panels->setPanelText(panel, shown[panel]);

  ASSERT_TRUE(fnSelectGame(0, "Klondike", "Bob", false, kDrawNewNumber));
  EXPECT_EQ(panels->panelText(3).toStdString(), shown[3]) << "the same game keeps the pointer's pile";

  ASSERT_TRUE(fnSelectGame(2, "FreeCell", "Bob", false, kDrawNewNumber));
  for (int panel = 0; panel < 5; ++panel) EXPECT_TRUE(panels->panelText(panel).isEmpty()) << panel;
}

}  // namespace
