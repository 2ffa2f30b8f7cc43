// The completed-foundation mark, as a player who turned it on sees it in
// every built-in game of the program.
#include <QColor>
#include <numeric>
#include <string>

#include "core/card_codes.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/game/game_start.h"
#include "engine/game/tableau_places.h"
#include "engine/rules/rule_params.h"
#include "layout/pile_geometry.h"
#include "program_fixture.h"
#include "render/pile_marks.h"
#include "render/surfaces.h"
#include "render/table_drawing.h"
#include "shell/main_window/current_game.h"

namespace {

constexpr int kMarkColour = 10;  // a pink no card face shows in its middle

class FoundationMarks : public ProgramFixture {};

int fullCount(int foundation) {
  const int full = fnRuleParam(rpFoundationFullCard(foundation));
  return full == -1 ? fnRuleParam(rpFoundationMaxCards) : full;
}

// Cards of the deck, as many as asked, for a foundation's pile string.
std::string pileOf(int cards) {
  std::string pile;
  for (int k = 0; k < cards; ++k) pile += fnCardCodeText(1 + k % 4 * 13 + k / 4 % 13);
  return pile;
}

bool markedAt(int foundation) {
  const std::string name = fnFoundationPileName(foundation + 1);
  const int x = fnCardLeftInPile(name, foundation, 0, false) + CardWidth / 2;
  const int y = fnCardTopInPile(name, foundation, 0, false) + CardHeight / 2 + fnScrollPosition();
  return TableBuffer.pixel(x, y) == fnHighlightColor(kMarkColour, 0);
}

TEST_F(FoundationMarks, EveryGameMarksACompletedFoundationAndNoEmptyOne) {
  startProgram();
  fnWriteCfgField(m_ConfirmQuitGame, "N");
  fnCfgWriteInteger("Preference", "HighLights_Foundations_Mark", hsSolid);
  fnCfgWriteInteger("Preference", "HighLights_Foundations_Color", kMarkColour);
  MainGame.m_HighlightMark = hsSolid;
  const std::string player = fnTrimStr(fnReadCfgField(m_PlayerName));
  int gamesWithFoundations = 0;
  for (int code = 0; code < static_cast<int>(MainGame.m_Catalogue.size()); ++code) {
    const std::string name = MainGame.GameNameOfCode(code);
    SCOPED_TRACE(name);
    {
      const TFlightsNotWaited flights;
      ASSERT_TRUE(fnSelectGame(code, fnRTrimStr(name), player, false, kDrawNewNumber));
    }
    const int foundations = fnFoundationsInUse();
    if (foundations == 0) continue;
    ++gamesWithFoundations;
    int total = 0;
    for (int i = 0; i < foundations; ++i) total += fullCount(i);
    // Where the game is won with every card on a foundation, the foundations
    // are complete together exactly then.
    if (fnRuleParam(rpSpecialGameCode) == 0) {
      EXPECT_EQ(total, fnRuleParam(rpCardCount));
    }
    for (int i = 0; i < foundations; ++i) {
      SCOPED_TRACE("foundation " + std::to_string(i + 1));
      if (!fnIsShownPosition(MainGame.GetFoundationX(i))) continue;
      const int full = fullCount(i);
      ASSERT_GE(full, 1);
      for (const int cards : {0, full - 1, full}) {
        for (auto& pile : FoundationPiles) pile.clear();
        FoundationPiles[static_cast<size_t>(i)] = pileOf(cards);
        fnRedrawBoard();
        EXPECT_EQ(markedAt(i), cards == full) << cards << " of " << full << " cards";
      }
    }
  }
  EXPECT_GT(gamesWithFoundations, 100);
}

}  // namespace
