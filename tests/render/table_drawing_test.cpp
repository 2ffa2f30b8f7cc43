#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/game/tableau_places.h"
#include "layout/pile_geometry.h"
#include "shown_game_fixture.h"
#include "support/param_names.h"

namespace {

class TableDrawingTest : public TShownGameFixture {};

struct TShownCard {
  std::string pile;
  int x, y;
};

// Every card of every shown pile at the place the painter gives it.
std::vector<TShownCard> shownCards() {
  std::vector<TShownCard> cards;
  const auto addPile = [&cards](const std::string& name, int index, const TPileString& pile) {
    const int count = fnPilePositionCount(pile);
    for (int i = 0; i < count; ++i)
      cards.push_back(
          {name, fnCardLeftInPile(name, index, count - i, true), fnCardTopInPile(name, index, count - i, true)});
  };
  for (int i = 0; i < fnTableauPilesInUse(); ++i)
    if (fnIsShownPosition(TableauX[i])) addPile(fnTableauPileName(i + 1), i, TableauPiles[static_cast<size_t>(i)]);
  for (int i = 0; i < fnFoundationsInUse(); ++i)
    if (fnIsShownPosition(MainGame.GetFoundationX(i)) && !FoundationPiles[static_cast<size_t>(i)].empty())
      cards.push_back({fnFoundationPileName(i + 1), MainGame.GetFoundationX(i), MainGame.GetFoundationY(i)});
  for (int i = 0; i < fnReservesInUse(); ++i)
    if (fnIsShownPosition(MainGame.GetReserveX(i)))
      addPile(fnReservePileName(i + 1), i, ReservePiles[static_cast<size_t>(i)]);
  for (int slot = 0; slot < 2; ++slot)
    if (fnIsShownPosition(MainGame.GetStockX(slot)) && !StockPiles[static_cast<size_t>(slot)].empty())
      cards.push_back({slot == 0 ? "Mazzo" : "Mazzo_Vis", MainGame.GetStockX(slot), MainGame.GetStockY(slot)});
  return cards;
}

TEST_F(TableDrawingTest, EveryGameOfTheCatalogueFitsA1024By768Window) {
  ASSERT_FALSE(MainGame.m_Catalogue.empty());
  for (size_t code = 0; code < MainGame.m_Catalogue.size(); ++code) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(fnStartShownGame(static_cast<int>(code), "4242", false));
    const std::vector<TShownCard> cards = shownCards();
    EXPECT_FALSE(cards.empty());
    for (const auto& card : cards) {
      EXPECT_GE(card.x, 0) << card.pile;
      EXPECT_GE(card.y, 0) << card.pile;
      EXPECT_LE(card.x + CardWidth, 1024) << card.pile;
      EXPECT_LE(card.y + CardHeight, 768) << card.pile;
    }
    EXPECT_LE(MainGame.m_LowestDrawnY, 768);
    EXPECT_EQ(MainGame.m_bTableDrawn, 1);
  }
}

TEST_F(TableDrawingTest, TheTableToolWritesAPictureOfTheWindowWithCardsWherePilesAre) {
  const QString out = scratch_.filePath("freecell.png");
  QProcess tool;
  tool.start(fnTestProgramFolder() + "/corvanta-table",
             {"2", "77", "800x600", "M", "001", "029", "colour:16711680", out});
  ASSERT_TRUE(tool.waitForFinished(60000));
  const std::string errors = tool.readAllStandardError().toStdString();
  ASSERT_EQ(tool.exitCode(), 0) << errors;
  // Its front end fills every slot it does not leave headless on purpose.
  EXPECT_EQ(errors.find("does nothing"), std::string::npos) << errors;
  const QImage picture(out);
  ASSERT_EQ(picture.size(), QSize(800, 600));
  const QRgb background = qRgb(0, 0, 255);
  const auto differing = [&](int y) {
    int count = 0;
    for (int x = 0; x < picture.width(); ++x) count += (picture.pixel(x, y) | 0xff000000u) != background;
    return count;
  };
  // A row through the tableau crosses eight piles; the bottom row is bare table.
  EXPECT_GT(differing(150), 8 * 40);
  EXPECT_EQ(differing(590), 0);
  // A game the catalogue lacks is refused.
  tool.start(fnTestProgramFolder() + "/corvanta-table", {"999", "1", "800x600", "M", "001", "029", "default", out});
  ASSERT_TRUE(tool.waitForFinished(60000));
  EXPECT_NE(tool.exitCode(), 0);
}

struct TToolSizeCase {
  const char* game;
  const char* asked;
  const char* used;
};

void PrintTo(const TToolSizeCase& c, std::ostream* out) { *out << "game " << c.game << " size " << c.asked; }

// The tool starts games as the program does: a game that needs more room than
// the screen gives gets smaller cards, others keep the size asked for.
class TableToolSizeTest : public TShownGameFixture, public ::testing::WithParamInterface<TToolSizeCase> {};

TEST_P(TableToolSizeTest, PrintsTheCardSizeTheGameWasDrawnWith) {
  const QString out = scratch_.filePath("table.png");
  QProcess tool;
  tool.start(fnTestProgramFolder() + "/corvanta-table",
             {GetParam().game, "5", "1024x768", GetParam().asked, "001", "029", "default", out});
  ASSERT_TRUE(tool.waitForFinished(60000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  EXPECT_EQ(tool.readAllStandardOutput().trimmed().toStdString(), std::string("card size ") + GetParam().used);
  EXPECT_EQ(QImage(out).size(), QSize(1024, 768));
}

const TToolSizeCase kToolSizes[] = {{"0", "B", "B"}, {"0", "S", "S"}, {"36", "B", "M"}};
INSTANTIATE_TEST_SUITE_P(Games, TableToolSizeTest, ::testing::ValuesIn(kToolSizes), [](const auto& info) {
  return "Game" + std::string(info.param.game) + "Size" + info.param.asked;
});

}  // namespace
