// The toolbar band: the large and small toolbars and the time, moves and
// score panels placed from the right edge.
#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include "core/cfg_file.h"
#include "main_window_fixture.h"

namespace {

class ToolbarTest : public TMainWindowFixture {
 protected:
  void SetUp() override {
    TMainWindowFixture::SetUp();
    window_->show();
  }
  // Panels from the right: time, moves, score.
  void showPanels(bool time, bool moves, bool score) {
    window_->fnShowTimePanel(time, true);
    window_->fnShowMovesPanel(moves, true);
    window_->fnShowScorePanel(score, true);
  }
  int right(QWidget* panel) const { return panel->geometry().right() + 1; }
};

TEST_F(ToolbarTest, PanelsStandFromTheRightEdgeFiveApart) {
  showPanels(true, true, true);
  const int edge = window_->width();
  EXPECT_EQ(right(window_->timePanel()), edge - 15);
  EXPECT_EQ(right(window_->movesPanel()), window_->timePanel()->x() - 5);
  EXPECT_EQ(right(window_->scorePanel()), window_->movesPanel()->x() - 5);
  for (QWidget* panel : {window_->timePanel(), window_->movesPanel(), window_->scorePanel()})
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(ToolbarTest, APanelSwitchedOffLeavesItsPlaceToTheNext) {
  const int edge = window_->width();
  showPanels(false, true, true);
  EXPECT_FALSE(window_->timePanel()->isVisible());
  EXPECT_EQ(right(window_->movesPanel()), edge - 15);
  EXPECT_EQ(right(window_->scorePanel()), window_->movesPanel()->x() - 5);
  showPanels(true, false, true);
  EXPECT_EQ(right(window_->scorePanel()), window_->timePanel()->x() - 5);
  showPanels(false, false, true);
  EXPECT_EQ(right(window_->scorePanel()), edge - 15);
}

// A narrow window folds the toolbar's last buttons away for the panels; only
// where even the folded toolbar leaves no room does a panel hide.
TEST_F(ToolbarTest, APanelThatDoesNotFitStaysHiddenUntilTheWindowWidens) {
  showPanels(true, true, true);
  window_->resize(420, 400);
  QToolBar* bar = window_->toolBarLarge();
  EXPECT_LT(bar->maximumWidth(), bar->sizeHint().width());
  for (QWidget* panel : {window_->timePanel(), window_->movesPanel(), window_->scorePanel()}) {
    EXPECT_TRUE(panel->isVisible()) << panel->objectName().toStdString();
    EXPECT_GT(panel->x(), bar->x() + bar->maximumWidth()) << panel->objectName().toStdString();
  }
  window_->resize(160, 400);
  EXPECT_FALSE(window_->scorePanel()->isVisible());
  window_->resize(1024, 768);
  EXPECT_TRUE(window_->scorePanel()->isVisible());
}

TEST_F(ToolbarTest, HidingAPanelStoresItAndOffersItsShowItem) {
  showPanels(true, true, true);
  QMenu* menu = window_->findChild<QMenu*>("popTB");
  QAction* showTime = menu->findChild<QAction*>("mnuShowTime");
  EXPECT_FALSE(showTime->isEnabled());
  window_->fnShowTimePanel(false, true);
  EXPECT_TRUE(showTime->isEnabled());
  EXPECT_EQ(fnCfgReadString("Preference", "Show_Time", ""), "N");
  EXPECT_EQ(fnReadCfgField(m_ShowTime), "N");
  window_->fnShowMovesPanel(false, true);
  EXPECT_EQ(fnCfgReadString("Preference", "Show_Total_Moves", ""), "N");
}

TEST_F(ToolbarTest, LargeAndSmallIconsSwitchTheToolbarAndItsPanelHeight) {
  window_->SetLargeToolbar(false, true);
  EXPECT_FALSE(window_->toolBarLarge()->isVisible());
  EXPECT_TRUE(window_->toolBarSmall()->isVisible());
  EXPECT_EQ(window_->timePanel()->height(), 20);
  EXPECT_EQ(fnCfgReadString("Preference", "ToolBar_Large", ""), "N");
  window_->SetLargeToolbar(true, true);
  EXPECT_TRUE(window_->toolBarLarge()->isVisible());
  EXPECT_EQ(window_->timePanel()->height(), 24);
}

TEST_F(ToolbarTest, OnlyTheSmallToolbarHasASaveButton) {
  EXPECT_FALSE(window_->toolBarLarge()->actions().contains(window_->action("mnuSave")));
  EXPECT_TRUE(window_->toolBarSmall()->actions().contains(window_->action("mnuSave")));
}

TEST_F(ToolbarTest, ButtonHintsStayOutOfTheStatusBar) {
  QStatusTipEvent tip(window_->action("mnuNew")->statusTip());
  window_->statusBar()->clearMessage();
  QApplication::sendEvent(window_->toolBarLarge(), &tip);
  EXPECT_TRUE(window_->statusBar()->currentMessage().isEmpty());
  EXPECT_EQ(window_->action("mnuNew")->toolTip(), "Start a new game");
}

}  // namespace
