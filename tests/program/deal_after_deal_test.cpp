// A game dealt right after another is laid out and drawn as a fresh program
// draws it: nothing of the game before (its table's width, its scroll range,
// the pictures of its cards) survives the deal. The games dealt before are
// the widest and the tallest ones, found by laying every game out.
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "core/waits.h"
#include "engine/board/card_metrics.h"
#include "engine/board/board_piles.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_runs.h"
#include "engine/game/game_start.h"
#include "engine/rules/rule_params.h"
#include "layout/layout_codes.h"
#include "layout/shown_piles.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "render/card_images.h"
#include "render/display_info.h"
#include "render/surfaces.h"
#include "render/window_services.h"
#include "shell/main_window/current_game.h"
#include "whole_drawing.h"

namespace {

// What the player sees of a deal, and where the table put its piles.
struct TDrawnDeal {
  TTablePictures pictures;
  QSize table;
  QSize card;
  std::vector<std::string> piles;
};

std::string text(const QSize& size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

std::string gameName(int code) { return fnRTrimStr(MainGame.GameNameOfCode(code)); }

// The games the survey found: the widest, the tallest, and one game of each
// arrangement of the tableau (its layout code and the way its piles fan):
// every game would take a fresh program each, too long under the sanitizers.
struct TSurvey {
  int widest = -1;
  int tallest = -1;
  std::vector<int> sample;
};

class DealAfterDeal : public ProgramFixture {
 protected:
  void TearDown() override {
    ProgramFixture::TearDown();
    fnSetDisplayFacts(0, 0, true);
  }

  // A fresh program on a 1024 x 768 screen, whose first chooser deals the
  // game given by its name (or the one it offers).
  void startWith(const std::string& name) {
    answerer_.reset();
    program_.reset();
    fnSetDisplayFacts(1024, 768, true);
    // The boxes of later starts (news, reminders) come before the chooser.
    const TAnswer answer = [name](QWidget* box) {
      auto* chooser = qobject_cast<TfrmOpenGame*>(box);
      if (chooser && !name.empty()) chooseGame(*chooser, name.c_str());
      else if (chooser) pressOk(box);
      else cancel(box);
    };
    startProgram({answer, answer, answer, answer, answer});
    fnWriteCfgField(m_ConfirmQuitGame, "N");
    fnWriteCfgField(m_SoundsEnabled, "N");
  }

  QScrollArea& view() { return *window().findChild<QScrollArea*>("scrTable"); }

  void deal(int code, const std::string& number) {
    const TFlightsNotWaited flights;
    fnWriteCfgField(m_DealNumber, number);
    ASSERT_TRUE(fnSelectGame(code, gameName(code), fnTrimStr(fnReadCfgField(m_PlayerName)), false, kStoredNumber));
    QApplication::processEvents();
  }

  TDrawnDeal drawn() {
    TDrawnDeal d{tablePictures(table()), table().size(), {CardWidth, CardHeight}, {}};
    for (const TShownPile& pile : fnShownPiles())
      d.piles.push_back(pile.name + " (" + std::to_string(pile.x) + ", " + std::to_string(pile.y) + ")");
    return d;
  }

  // Every game laid out in turn: how far its drawn cards reach.
  TSurvey survey() {
    TSurvey found;
    int right = 0, bottom = 0;
    std::map<std::string, int> arrangements;
    for (int code = 0; code < static_cast<int>(MainGame.m_Catalogue.size()); ++code) {
      if (gameName(code).empty()) continue;
      deal(code, "0000000000001");
      const TLayoutBounds cards = fnDrawnCardBounds();
      const TLayoutCodes codes = fnLayoutCodesOfGame(RuleParams);
      arrangements.emplace(codes.TableauCode + "/" + std::to_string(RuleParams[rpTableauFanType]), code);
      if (cards.MaxX > right) right = cards.MaxX, found.widest = code;
      if (cards.MaxY > bottom) bottom = cards.MaxY, found.tallest = code;
    }
    for (const auto& [arrangement, code] : arrangements) found.sample.push_back(code);
    return found;
  }
};

TEST_F(DealAfterDeal, EachGameAfterTheWidestAndTheTallestIsDrawnAsByAFreshProgram) {
  startWith("");
  const TSurvey games = survey();
  ASSERT_GE(games.widest, 0);
  ASSERT_GE(games.tallest, 0);
  ASSERT_GT(games.sample.size(), 30u);
  std::vector<std::string> notDealtFirst;
  for (const int code : games.sample) {
    SCOPED_TRACE(std::to_string(code) + " " + gameName(code));
    startWith(gameName(code));
    // A game that asks something before its first deal is left out.
    if (!fnGetStateFlag(sfGameInProgress) || fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1) != code) {
      notDealtFirst.push_back(gameName(code));
      continue;
    }
    const std::string number = fnTrimStr(fnReadCfgField(m_DealNumber));
    const TDrawnDeal fresh = drawn();
    const bool freshFits = fresh.table.width() <= view().viewport()->width();
    for (const int before : {games.widest, games.tallest}) {
      if (before == code) continue;
      SCOPED_TRACE("after " + gameName(before));
      deal(before, "0000000000002");
      deal(code, number);
      const TDrawnDeal after = drawn();
      EXPECT_EQ(text(after.table), text(fresh.table));
      if (freshFits) {
        EXPECT_LE(after.table.width(), view().viewport()->width()) << "the table is wider than the window";
        EXPECT_FALSE(view().horizontalScrollBar()->isVisible());
      }
      EXPECT_EQ(text(after.card), text(fresh.card));
      EXPECT_EQ(after.piles, fresh.piles);
      // Nothing of the game before left in the pictures.
      EXPECT_EQ(placeText(differingPart(after.pictures.window, fresh.pictures.window)), "") << "on the window";
      EXPECT_EQ(placeText(differingPart(after.pictures.buffer, fresh.pictures.buffer)), "") << "in the table's picture";
    }
  }
  EXPECT_LE(notDealtFirst.size(), 2u) << notDealtFirst.front();
}

// A deal's table fills the view before anything else happens: a view that
// kept the bar of a wider game until later would have the new game laid out
// on a shorter table first, its cards flying from those places.
TEST_F(DealAfterDeal, AFreshTableFillsTheViewAtOnce) {
  struct TCase {
    const char* before;
    QSize window;
  };
  const TCase cases[] = {{"Cribbage Solitaire", {800, 800}}, {"Spider", {560, 600}}};
  startWith("");
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " in " + text(c.window));
    window().resize(c.window);
    QApplication::processEvents();
    deal(MainGame.GameCodeOfName(c.before), "0000000000002");
    ASSERT_TRUE(view().horizontalScrollBar()->isVisible()) << "the game before fits the window";
    fnStartFreshTable();
    EXPECT_FALSE(view().horizontalScrollBar()->isVisible());
    EXPECT_EQ(text(table().size()), text(view().size()));
    EXPECT_EQ(text(view().viewport()->size()), text(view().size()));
  }
}

// Counts the paints of a widget made while another one shows.
class TPaintsUnder : public QObject {
 public:
  TPaintsUnder(QWidget& painted, const QWidget& shown) : shown_(shown) { painted.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && shown_.isVisible()) ++count;
    return false;
  }

 private:
  const QWidget& shown_;
};

// The panels of a game with rounds go with it: the next game's cards are not
// dealt under them.
TEST_F(DealAfterDeal, TheRoundsPanelGoesBeforeTheNextGameIsDealt) {
  startWith("");
  window().resize(1024, 768);
  deal(MainGame.GameCodeOfName("Cribbage Solitaire"), "0000000000002");
  auto* rounds = table().findChild<QWidget*>("pnlCribbage2");
  ASSERT_NE(rounds, nullptr);
  ASSERT_TRUE(rounds->isVisible());
  const TPaintsUnder paints(table(), *rounds);
  deal(MainGame.GameCodeOfName("Pyramid"), "0000000000003");
  EXPECT_FALSE(rounds->isVisible());
  EXPECT_EQ(paints.count, 0);
}

// Passes the program's waits on, and resizes the window the n-th time the
// deal lets events through, as a player dragging its edge would.
class TResizeDuringDeal : public TWaitHost {
 public:
  TResizeDuringDeal(QWidget& window, int at, QSize size)
      : program_(fnWaitHost()), window_(window), at_(at), size_(size) {
    fnSetWaitHost(this);
  }
  ~TResizeDuringDeal() override { fnSetWaitHost(program_); }
  TResizeDuringDeal(const TResizeDuringDeal&) = delete;
  TResizeDuringDeal& operator=(const TResizeDuringDeal&) = delete;

  void processEvents() override {
    if (++calls_ == at_) window_.resize(size_);
    program_->processEvents();
  }
  void flushPaint() override { program_->flushPaint(); }
  bool takesLaterCalls() const override { return program_->takesLaterCalls(); }
  void callLater(std::function<void()> call) override { program_->callLater(std::move(call)); }
  bool resized() const { return calls_ >= at_; }

 private:
  TWaitHost* program_;
  QWidget& window_;
  int calls_ = 0;
  int at_;
  QSize size_;
};

// A window resized at any moment of the deal's animation, smaller or larger,
// shows what a full repaint draws at its new size: nothing of the places the
// deal started from, the stock's back among them, is left on the table.
TEST_F(DealAfterDeal, AResizeDuringTheDealLeavesTheWholeDrawingAtTheNewSize) {
  struct TCase {
    int card;
    QSize size;
  };
  const TCase cases[] = {{1, {900, 700}}, {25, {900, 700}}, {40, {1280, 1000}}};
  startWith("Spider");
  fnWriteCfgField(m_DealAnimation, "Y");
  fnWriteCfgField(m_DealNumber, "7");
  for (const TCase& c : cases) {
    SCOPED_TRACE("card " + std::to_string(c.card) + ", " + text(c.size));
    window().resize(1024, 768);
    QApplication::processEvents();
    {
      // The deal dealt again from its first card.
      const TFlightsNotWaited flights;
      const TResizeDuringDeal resize(window(), c.card, c.size);
      answerNext({pressOkInMessage});
      window().action("mnuRestartGame")->trigger();
      EXPECT_TRUE(resize.resized());
    }
    EXPECT_EQ(text(window().size()), text(c.size));
    EXPECT_EQ(differenceFromWholeDrawing(table()), "");
  }
}

// A resized window shows what a fresh table of its new size draws: nothing a
// larger size left in the pictures at the table's edges, or below them where
// it scrolls, and the background fading over the table's height as it is
// now. A window height of 0 makes the table as tall as the cards reach and
// one card more: the table just ceases to scroll. A plain colour or a tiled
// picture keeps what it painted and paints only what a resize uncovers.
TEST_F(DealAfterDeal, AResizedTableIsDrawnAsAFreshTableOfItsSize) {
  constexpr QRgb kUndrawn = 0xffff00ffu;
  enum TLook { kFadedGreen, kPlainGreen, kPicture };
  struct TCase {
    const char* what;
    TLook look;
    std::vector<QSize> windows;
  };
  const TCase cases[] = {
      {"grown, shrunk and grown again", kFadedGreen, {{1130, 874}, {1920, 1080}, {1130, 874}, {1920, 1080}}},
      {"grown, then to other shapes", kPicture, {{1280, 1000}, {1280, 640}, {900, 1000}}},
      {"too short for the piles, then tall enough", kFadedGreen, {{800, 330}, {800, 0}, {1024, 900}}},
      {"a picture grown, shrunk and grown again", kPicture, {{1130, 874}, {1920, 1080}, {1130, 874}, {1920, 1080}}},
      {"plain green to other shapes", kPlainGreen, {{1920, 1080}, {900, 1000}, {1300, 600}, {800, 0}, {1024, 900}}},
  };
  startWith("Spider");
  fnWriteCfgField(m_DealAnimation, "N");
  const auto pictures = [] {
    QApplication::processEvents();
    return std::vector<QImage>{FormImage.copy(), TableBuffer.copy(), BackgroundBitmap.copy()};
  };
  const char* const names[] = {"on the window", "in the table's picture", "in the background"};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    fnWriteCfgField(m_BackgroundDef, c.look == kPicture ? "N" : "Y");
    fnWriteCfgField(m_FadeBackground, c.look == kPlainGreen ? "N" : "Y");
    window().resize(1024, 768);
    QApplication::processEvents();
    for (QSize size : c.windows) {
      if (size.height() == 0)
        size.setHeight(window().height() - table().height() + MainGame.m_LowestDrawnY + CardHeight);
      SCOPED_TRACE(text(size));
      window().resize(size);
      const std::vector<QImage> resized = pictures();
      fnStartFreshTable();
      for (QImage* picture : {&FormImage, &TableBuffer, &BackgroundBitmap}) picture->fill(kUndrawn);
      fnRedrawBoard();
      const std::vector<QImage> fresh = pictures();
      for (size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(text(resized[i].size()), text(fresh[i].size())) << names[i];
        EXPECT_EQ(placeText(differingPart(resized[i], fresh[i])), "") << names[i];
      }
    }
  }
}

// The table under a drag is the table without the dragged cards: a window
// resized while a card is held shows the card under the pointer alone, not
// also on its pile, and the moves after the resize uncover no copy of it.
TEST_F(DealAfterDeal, ATableResizedUnderADragIsTheTableWithoutTheDraggedCards) {
  struct TCase {
    const char* what;
    bool shadows;
    std::vector<QSize> windows;
  };
  const TCase cases[] = {
      {"grown", true, {{1280, 1000}}},
      {"shrunk, then grown", true, {{800, 600}, {1130, 874}}},
      {"without shadows, shrunk", false, {{900, 700}}},
  };
  startWith("Spider");
  fnWriteCfgField(m_DealAnimation, "N");
  // A pile shorter than the longest: without its top card the piles fan as they did.
  constexpr int kPile = 10;
  const std::string pile = fnTableauPileName(kPile);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    fnWriteCfgField(m_CardsShadowed, c.shadows ? "Y" : "N");
    window().resize(1024, 768);
    QApplication::processEvents();
    const int card = MainGame.TopCardOfPile(pile);
    const QPoint pressed = topCardOf(kPile);
    QTest::mousePress(&table(), Qt::LeftButton, {}, pressed);
    ASSERT_EQ(MainGame.m_HeldCard, card);
    QTest::mouseMove(&table(), pressed + QPoint(-260, 100));
    int moves = 0;
    for (const QSize& size : c.windows) {
      SCOPED_TRACE(text(size));
      window().resize(size);
      const TTablePictures resized = tablePictures(table());
      const QRect held(DragRect.left, DragRect.top, CardWidth, DragImageHeight);
      const QImage picture = DragBitmap.copy(0, 0, CardWidth, DragImageHeight);
      // The same board with the card off it, drawn whole with no drag.
      MainGame.m_HeldCard = 0;
      fnBackupPileLists();
      fnRemoveRun(card);
      fnRedrawBoard();
      const TTablePictures without = tablePictures(table());
      fnRestorePileLists();
      MainGame.m_HeldCard = static_cast<int16_t>(card);
      fnRedrawBoard();
      EXPECT_EQ(placeText(differingPart(resized.buffer, without.buffer)), "") << "in the table's picture";
      // On the window the held card and its shadow lie over that table.
      QImage window = resized.window;
      const QRect shadowed = held.adjusted(0, 0, kShadowSize, kShadowSize);
      fnBlit(without.window, shadowed, window, shadowed.topLeft());
      EXPECT_EQ(placeText(differingPart(window, without.window)), "") << "on the window";
      const QRect face = QRect(QPoint(0, 0), held.size()).adjusted(4, 4, -4, -4);
      EXPECT_TRUE(resized.window.copy(face.translated(held.topLeft())) == picture.copy(face)) << "no held card";
      // A move uncovers the table under the held card.
      QTest::mouseMove(&table(), pressed + QPoint(-180 + 40 * moves++, 40));
      const TTablePictures moved = tablePictures(table());
      const QRect now(DragRect.left, DragRect.top, CardWidth + kShadowSize, DragImageHeight + kShadowSize);
      window = moved.window;
      fnBlit(without.window, now, window, now.topLeft());
      EXPECT_EQ(placeText(differingPart(window, without.window)), "") << "on the window after a move";
    }
    // Let go over its own pile: the card goes back there.
    {
      const TFlightsNotWaited flights;
      QTest::mouseMove(&table(), topCardOf(kPile));
      QTest::mouseRelease(&table(), Qt::LeftButton, {}, topCardOf(kPile));
    }
    EXPECT_EQ(MainGame.TopCardOfPile(pile), card);
    EXPECT_EQ(differenceFromWholeDrawing(table()), "");
  }
}

}  // namespace
