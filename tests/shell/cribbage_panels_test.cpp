// The cribbage panels and score sheet on the real widgets.
#include "shell/game_panels/cribbage_panels.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "engine/rules/rule_params.h"
#include "shell/game_panels/cribbage_square_sheet.h"

namespace {

QString text(const QWidget& owner, const char* name) {
  const auto* label = owner.findChild<QLabel*>(name);
  return label ? label->text() : QString("(no %1)").arg(name);
}

struct TPlaceRow {
  const char* what;
  int left, top;
  QPoint expected;
};

const TPlaceRow kPlaces[] = {
    {"a saved place is kept", 100, 50, {100, 50}},
    {"no saved place centres the sheet", -1, -1, {350, 325}},
    {"a saved 0 centres the sheet", 0, 80, {350, 325}},
    {"just inside a third of it shows", 890, 50, {890, 50}},
    {"beyond the right edge a third stays visible", 1200, 50, {1000 - 100, 50}},
    {"far below the bottom", 10, 900, {10, 800 - 50}},
};

TEST(CribbageSheet, PlaceIsSavedCentredOrPulledBackOnTheScreen) {
  for (const TPlaceRow& row : kPlaces)
    EXPECT_EQ(fnCribbageSheetPlace(row.left, row.top, QSize(300, 150), QSize(1000, 800)), row.expected) << row.what;
}

TEST(CribbageSheet, ShowsEveryLineTheCountSumsAndTheTargetOfTheGame) {
  RuleParams[rpTargetScore] = 61;
  TfrmCribbage_Square sheet;
  TCribbageSquareScore score;
  score.rows[0] = {16, 12, 0, 0, 1};
  score.columns[3] = {4, 2, 3, 4, 0};
  sheet.showScore(score);
  EXPECT_EQ(sheet.windowTitle(), "Cribbage Square Solitaire score");
  EXPECT_EQ(text(sheet, "lbl_R1_Fifteen"), "16");
  EXPECT_EQ(text(sheet, "lbl_R1_HisNobs"), "1");
  EXPECT_EQ(text(sheet, "lbl_C4_Run"), "3");
  EXPECT_EQ(text(sheet, "lbl_T_R1"), "29");
  EXPECT_EQ(text(sheet, "lbl_T_C4"), "13");
  EXPECT_EQ(text(sheet, "lbl_T_Fifteen"), "20");
  EXPECT_EQ(text(sheet, "lbl_Tot"), "42");
  bool target = false;
  for (const QLabel* label : sheet.findChildren<QLabel*>()) target = target || label->text() == "61";
  EXPECT_TRUE(target) << "the score to win comes from the game";
  RuleParams[rpTargetScore] = 0;
}

TEST(CribbagePanels, TheRoundTableAddsHandAndCribAndTheTotalsFollowThePreviousScore) {
  QWidget table;
  TCribbagePanels panels(&table);
  TCribbageRoundScore score;
  score.hand = {4, 2, 3, 0, 2};
  score.crib = {2, 0, 0, 5, 0};
  score.previous = 30;
  panels.showRoundScore(score);
  EXPECT_FALSE(panels.pnlCribbage->isHidden());
  EXPECT_EQ(text(table, "lbl_T_Fifteen"), "6");
  EXPECT_EQ(text(table, "lbl_T_Flush"), "5");
  EXPECT_EQ(text(table, "lbl_C_HisNobs"), "0");
  EXPECT_EQ(text(table, "lbl_TotCurrent"), "18");
  EXPECT_EQ(text(table, "lbl_TotPrevious"), "30");
  EXPECT_EQ(text(table, "lbl_Total"), "48");
  panels.showRoundsPanel(false);
  EXPECT_TRUE(panels.pnlCribbage->isHidden()) << "the score table goes with the rounds panel";
}

}  // namespace
