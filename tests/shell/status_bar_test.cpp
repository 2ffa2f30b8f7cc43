// The status bar's pile-information panels.
#include <QCursor>
#include <QDateTime>
#include <QLabel>

#include "engine/board/pile_names.h"
#include "engine/game/tableau_places.h"
#include "main_window_fixture.h"
#include "shell/main_window/pile_info_panels.h"
#include "shell/main_window/tick_hooks.h"
#include "shell/main_window/current_game.h"
#include "shell/main_window/status_bar.h"

namespace {

TEST(StatusPanels, APointOnAPanelsRightEdgeBelongsToThatPanel) {
  TStatusPanels panels;
  const std::pair<int, int> cases[] = {{0, 0},   {77, 0},  {78, 1},  {100, 1}, {101, 2},
                                       {507, 3}, {601, 4}, {602, 5}, {611, 5}, {612, -1}};
  for (const auto& [x, panel] : cases) EXPECT_EQ(panels.panelAt(x), panel) << x;
}

TEST(StatusPanels, EachPanelButTheLastHasItsToolTip) {
  const char* const tips[] = {
      "Type of card pile", "Number of piles", "Number of cards", "Rule", "Number of redeals", ""};
  for (int panel = 0; panel < TStatusPanels::kPanels; ++panel)
    EXPECT_EQ(TStatusPanels::panelToolTip(panel).toStdString(), tips[panel]) << panel;
}

TEST(StatusPanels, LargeFontsWidenThePanelsByTheScreenHeight) {
  using Widths = std::array<int, TStatusPanels::kPanels>;
  struct {
    int dpi, screenHeight;
    Widths widths;
  } const cases[] = {
      {96, 600, {77, 23, 57, 350, 94, 10}},     {120, 600, {100, 29, 74, 455, 122, 13}},
      {120, 500, {123, 36, 91, 560, 150, 16}},  {120, 700, {123, 36, 91, 560, 150, 16}},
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

// The tip over the table, on a Klondike deal in a shown window with the
// pointer resting on it.
class PileTipTest : public TMainWindowFixture {
 protected:
  void SetUp() override {
    TMainWindowFixture::SetUp();
    window_->show();
    fnConnectPileInfo(*window_);
    fnWriteCfgField(m_ShowPilesSize, "Y");
    startGame(0);
    fnSetStateFlag(sfClockRunning, true);
  }
  void TearDown() override {
    fnShowPileTipPanels(false);
    TickHooks.pileSizeTip = nullptr;
    StateInts[siLastMouseMove] = -1;
    TMainWindowFixture::TearDown();
  }
  // The pointer rests at a table point; the cursor is there too.
  void pointAt(int x, int y) {
    MainGame.m_LastMouseX = static_cast<int16_t>(x);
    MainGame.m_LastMouseY = static_cast<int16_t>(y);
    QCursor::setPos(window_->table()->mapToGlobal(QPoint(x, y)));
  }
  static int nowMs() { return static_cast<int>(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff); }
  static QStringList tipLines(QWidget* panel) {
    QStringList lines;
    for (QLabel* label : panel->findChildren<QLabel*>()) lines << label->text();
    return lines;
  }
};

TEST_F(PileTipTest, TheTipComesHalfASecondAfterThePointerStopped) {
  pointAt(TableauX[6] + 5, TableauY[6] + 5);
  StateInts[siLastMouseMove] = nowMs() - 300;
  window_->Timer1Timer();
  EXPECT_FALSE(fnPilesSizePanel()->isVisible());
  EXPECT_NE(StateInts[siLastMouseMove], -1);

  StateInts[siLastMouseMove] = nowMs() - 600;
  fnSetStateFlag(sfClockRunning, false);
  window_->Timer1Timer();
  EXPECT_FALSE(fnPilesSizePanel()->isVisible()) << "a stopped clock shows no tip";

  fnSetStateFlag(sfClockRunning, true);
  window_->Timer1Timer();
  ASSERT_TRUE(fnPilesSizePanel()->isVisible());
  EXPECT_EQ(StateInts[siLastMouseMove], -1);
  EXPECT_EQ(tipLines(fnPilesSizePanel()), (QStringList{"Tableau (7)", "7 cards"}));
  EXPECT_FALSE(fnRedealsPanel()->isVisible());

  // Switched off in the preferences, the rest shows nothing.
  fnShowPileTipPanels(false);
  fnWriteCfgField(m_ShowPilesSize, "N");
  StateInts[siLastMouseMove] = nowMs() - 600;
  window_->Timer1Timer();
  EXPECT_FALSE(fnPilesSizePanel()->isVisible());
}

TEST_F(PileTipTest, TheTipStandsBelowRightOfThePointerOrFlipsAtTheEdges) {
  const int stockX = MainGame.GetStockX(kStockSlot) + 5, stockY = MainGame.GetStockY(kStockSlot) + 5;
  pointAt(stockX, stockY);
  fnShowPileInfo(true, -1, -1);
  QWidget* tip = fnPilesSizePanel();
  QWidget* redeals = fnRedealsPanel();
  ASSERT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->pos(), QPoint(stockX, stockY - tip->height() + 57));
  EXPECT_EQ(tipLines(tip), (QStringList{"Stock (1)", "24 cards"}));
  // The stock's redeals, 5 pixels below the tip.
  ASSERT_TRUE(redeals->isVisible());
  EXPECT_EQ(redeals->pos(), QPoint(stockX, tip->y() + tip->height() + 5));
  EXPECT_EQ(tipLines(redeals), (QStringList{"Redeals:", "Unlimited"}));

  // A pile at the bottom right: the tip goes left of and above the pointer.
  QWidget* table = window_->table();
  TableauX[6] = static_cast<int16_t>(table->width() - 70);
  TableauY[6] = static_cast<int16_t>(table->height() - 80);
  const int x = TableauX[6] + 5, y = TableauY[6] + 5;
  pointAt(x, y);
  fnShowPileInfo(true, -1, -1);
  ASSERT_TRUE(tip->isVisible());
  EXPECT_FALSE(redeals->isVisible());
  EXPECT_EQ(tip->pos(), QPoint(x - tip->width() - 2, y - tip->height() - 2));
}

}  // namespace
