// The hint arrow, the demonstration window, the card counter and the two
// table displays on the real main window.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/cfg_file.h"
#include "core/state.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "layout/hit_test.h"
#include "render/card_painter.h"
#include "main_window_fixture.h"
#include "render/hint_arrow.h"
#include "render/surfaces.h"
#include "shell/main_window/card_counter.h"
#include "shell/main_window/demo_window.h"
#include "shell/main_window/input_filters.h"
#include "shell/main_window/table_displays.h"
#include "tutor/hint_history.h"
#include "shell/main_window/tutor_commands.h"

namespace {

class TutorWindowsTest : public TMainWindowFixture {
 protected:
  void SetUp() override {
    TMainWindowFixture::SetUp();
    fnConnectTutor(*window_);
  }
  void TearDown() override {
    fnRemoveInputFilter();
    fnDisconnectTutor();
    TMainWindowFixture::TearDown();
  }
};

// M shows an arrow; a press on the table and the third clock tick each end
// the hint and take the arrow away.
TEST_F(TutorWindowsTest, TheArrowComesWithMAndGoesWithAPressOrTheThirdTick) {
  startGame(0);
  window_->tableKeyPress('m');
  EXPECT_TRUE(fnHintArrowShown());
  EXPECT_EQ(MainGame.m_TutorState, 1);
  QTest::mousePress(window_->table(), Qt::LeftButton, {}, QPoint(5, 700));
  EXPECT_FALSE(fnHintArrowShown());
  EXPECT_EQ(MainGame.m_TutorState, 0);
  QTest::mouseRelease(window_->table(), Qt::LeftButton, {}, QPoint(5, 700));

  window_->action("mnuTutorSuggestMove")->trigger();
  ASSERT_TRUE(fnHintArrowShown());
  fnSetStateFlag(sfClockRunning, true);
  for (int tick = 0; tick < 3; ++tick) window_->Timer1Timer();
  EXPECT_FALSE(fnHintArrowShown());
  EXPECT_EQ(MainGame.m_TutorState, 0);
}

// Play runs the demonstration on its timer, Pause stops it with the count
// kept, Play goes on, Close ends it and gives the menu item back.
TEST_F(TutorWindowsTest, TheDemonstrationPlaysPausesAndCloses) {
  startGame(0, "12");
  window_->action("mnuTutorDemo")->trigger();
  TfrmDemo* demo = fnDemoWindow();
  ASSERT_NE(demo, nullptr);
  EXPECT_TRUE(demo->isVisible());
  EXPECT_FALSE(window_->action("mnuTutorDemo")->isEnabled());
  QTRY_VERIFY_WITH_TIMEOUT(MainGame.m_DemoMoves >= 2, 10000);
  demo->pauseButton()->click();
  EXPECT_FALSE(demo->running());
  const int paused = MainGame.m_DemoMoves;
  EXPECT_EQ(demo->moveNumber()->text(), QString::number(paused));
  QTest::qWait(700);
  EXPECT_EQ(MainGame.m_DemoMoves, paused);
  demo->playButton()->click();
  QTRY_VERIFY_WITH_TIMEOUT(MainGame.m_DemoMoves > paused, 10000);
  demo->closeButton()->click();
  EXPECT_FALSE(demo->isVisible());
  EXPECT_EQ(MainGame.m_TutorState, 0);
  EXPECT_TRUE(window_->action("mnuTutorDemo")->isEnabled());
}

// The description is never cut: a long one wraps and the window grows.
TEST_F(TutorWindowsTest, TheDemonstrationShowsItsWholeDescription) {
  startGame(0, "12");
  window_->action("mnuTutorDemo")->trigger();
  TfrmDemo* demo = fnDemoWindow();
  ASSERT_NE(demo, nullptr);
  demo->pauseButton()->click();
  for (const QString text :
       {"Click to turn up a card(s)", "Move the Queen of Hearts from the waste to tableau pile 7"}) {
    demo->describe(text);
    QApplication::processEvents();
    const QLabel* label = demo->description();
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << text.toStdString();
    EXPECT_LE(label->mapTo(demo, QPoint(0, label->height())).y(), demo->height()) << text.toStdString();
    EXPECT_TRUE(label->wordWrap() || label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width())
        << text.toStdString();
  }
  demo->closeButton()->click();
}

// Open, a two-deck game needs twice the rows; a place near the screen's corner is
// pulled back so that two thirds of the window stay on the screen.
TEST_F(TutorWindowsTest, TheCardCounterGrowsWithTheDecksAndStaysOnTheScreen) {
  fnCreateCardCounter(window_.get());
  TfrmCardCounter* counter = fnCardCounter();
  ASSERT_NE(counter, nullptr);
  startGame(0);
  counter->mnuCardCounterClick();
  const int oneDeck = counter->height();
  startGame(18);
  counter->DrawBoard();
  EXPECT_EQ(counter->height() - oneDeck, 4 * 18);
  fnCfgWriteInteger("Preference", "CardCounter_Left", 100000);
  fnCfgWriteInteger("Preference", "CardCounter_Top", 100000);
  counter->LoadOptions();
  const QRect screen = counter->screen()->geometry();
  EXPECT_LE(counter->x() + counter->width() * 2 / 3, screen.right() + 1);
  EXPECT_LE(counter->y() + counter->height() * 2 / 3, screen.bottom() + 1);
  delete counter;
}

// Pointing at a face-up card in the grid shows it whole on the window, over
// whatever covers it, with the highlight mark; the buffer keeps the table.
TEST_F(TutorWindowsTest, TheCardCounterHighlightsTheCardPointedAtOnTheWindowOnly) {
  fnCreateCardCounter(window_.get());
  TfrmCardCounter* counter = fnCardCounter();
  ASSERT_NE(counter, nullptr);
  startGame(0);
  counter->mnuCardCounterClick();
  counter->mnuHighLight->setChecked(true);
  // The grid's rows: clubs, diamonds, spades, hearts; a column per rank.
  auto pointAt = [&](int card) {
    const int suitRow[] = {3, 1, 0, 2};
    const int row = suitRow[(card - 1) / 13 % 4];
    counter->imgBackMouseMove(14 * ((card - 1) % 13 + 1) + 2, 18 * row + 5);
  };
  const int faceUp = fnTopCardOf(TableauPiles, 6);
  int x = 0, y = 0, angle = 0;
  ASSERT_TRUE(fnFindCardPosition(faceUp, x, y, angle));
  const QRect rect(x, y, CardWidth, CardHeight);
  const QImage window = FormImage.copy(rect);
  const QImage buffer = TableBuffer.copy();

  pointAt(faceUp);
  EXPECT_EQ(counter->highlightedCard(), faceUp);
  EXPECT_NE(FormImage.copy(rect), window);
  EXPECT_EQ(TableBuffer, buffer);

  // Off the cards the window shows the table again.
  counter->imgBackMouseMove(2, 5);
  EXPECT_EQ(FormImage.copy(rect), window);

  // A face-down card is not shown.
  const int faceDown = fnBottomCardOf(TableauPiles, 6);
  ASSERT_TRUE(fnIsCardFaceDown(faceDown));
  const QImage before = FormImage.copy();
  pointAt(faceDown);
  EXPECT_EQ(counter->highlightedCard(), -1);
  EXPECT_EQ(FormImage, before);

  // Switched off, pointing shows nothing.
  counter->mnuHighLight->setChecked(false);
  pointAt(faceUp);
  EXPECT_EQ(FormImage, before);
  delete counter;
}

// With no place stored, the counter opens level with the table, beside it,
// and never over the menu bar.
TEST_F(TutorWindowsTest, TheCardCounterFirstOpensBesideTheTable) {
  fnCreateCardCounter(window_.get());
  TfrmCardCounter* counter = fnCardCounter();
  ASSERT_NE(counter, nullptr);
  window_->show();
  startGame(0);
  counter->LoadOptions();
  counter->mnuCardCounterClick();
  ASSERT_TRUE(counter->isVisible());
  const QPoint tableTop = window_->table()->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(counter->frameGeometry().top(), tableTop.y());
  const QRect menu(window_->menuBar()->mapToGlobal(QPoint(0, 0)), window_->menuBar()->size());
  EXPECT_FALSE(counter->frameGeometry().intersects(menu));
  // Closed and opened again, it stays where it was.
  counter->mnuCardCounterClick();
  counter->move(counter->pos() + QPoint(7, 9));
  const QPoint moved = counter->pos();
  counter->mnuCardCounterClick();
  EXPECT_EQ(counter->pos(), moved);
  delete counter;
}

// The labels stay until a key, which is swallowed; then the table is drawn
// as before.
TEST_F(TutorWindowsTest, PileLabelsStayUntilAKeyThenTheTableComesBack) {
  startGame(0);
  const QImage table = FormImage.copy();
  fnShowPileSizes();
  EXPECT_EQ(MainGame.m_bPileInfoShown, 1);
  EXPECT_NE(FormImage, table);
  QTest::keyClick(window_->table(), Qt::Key_A);
  QTRY_COMPARE(FormImage, table);
  EXPECT_FALSE(fnInputFilterInstalled(TInputFilterKind::Animation));
}

TEST_F(TutorWindowsTest, HiddenCardsShowFaceUpUntilAPress) {
  startGame(0);
  const QImage table = FormImage.copy();
  fnShowHiddenCards(true);
  EXPECT_EQ(MainGame.m_ShowHiddenCards, 2);
  EXPECT_NE(FormImage, table);
  // The first pile holds one face-up card: it is drawn as before, unmarked.
  int x = 0, y = 0, angle = 0;
  ASSERT_TRUE(fnFindCardPosition(fnTopCardOf(TableauPiles, 0), x, y, angle));
  const QRect faceUp = fnCardRectAt(x, y);
  EXPECT_EQ(FormImage.copy(faceUp), table.copy(faceUp));
  QTest::mouseClick(window_->table(), Qt::LeftButton, {}, QPoint(500, 700));
  QTRY_COMPARE(MainGame.m_ShowHiddenCards, 0);
  QTRY_COMPARE(FormImage, table);
}

}  // namespace
