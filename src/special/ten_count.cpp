#include "special/ten_count.h"

#include "core/card_codes.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/ports/table_captions.h"
#include "layout/pile_geometry.h"
#include "special/special_games.h"

namespace {
constexpr int kCountedCards = 3;
constexpr int kCodeDigits = 3;
}  // namespace

int fnTenCountValue(int rank) { return rank >= 1 && rank <= 9 ? rank : rank == kJokerRank ? kJokerRank : 0; }

int fnTenCountPartialScore(const std::string& cards, int stride) {
  if (stride < kCodeDigits) return 0;
  int sum = 0;
  for (int n = 0; n < kCountedCards; ++n) {
    const size_t at = static_cast<size_t>(n * stride);
    if (cards.size() < at + kCodeDigits) break;
    const int code = fnStrToIntDef(cards.substr(at, kCodeDigits), 0);
    if (code > 0) sum += fnTenCountValue(fnCardRank(code));
  }
  return sum % 10;
}

void fnDrawTenCountHint() {
  TTableCaptions& captions = fnTableCaptions();
  const int line = captions.lineHeight();
  std::string gathered;
  for (int pile = 0; pile < 3; ++pile) gathered += TableauPiles[static_cast<size_t>(pile)];
  const std::string text =
      " Partial Score: " + std::to_string(fnTenCountPartialScore(gathered, kCodeDigits)) + "    (max score = 9)";
  // Wide enough for the longest score line in the table's font.
  constexpr int kScoreBoxWidth = 190;
  const int left = fnTableauPileX(0), right = fnTableauPileX(2) + CardWidth;
  captions.drawCaption({left + (right - left - kScoreBoxWidth) / 2, fnTableauPileY(0) - (line + 15), kScoreBoxWidth,
                        text, false, -1, 2});
  constexpr int kNoteWidth = 140;
  // Beside the discard pile's own place: its top card moves with its depth,
  // and a note that moved with it would leave the one before behind.
  const int x = MainGame.m_BasePos[kBaseStockX + kDiscardSlot];
  const int y = fnTableauPileY(0) + CardHeight + 15;
  captions.drawCaption({x, y, kNoteWidth, " Click on the Waste", false, -1, 2});
  captions.drawCaption({x, y + line, kNoteWidth, " to transfer the cards.", false, -1, 2});
}

int TSpecialGames::tenCountPartialScore(const std::string& group, int width) {
  return fnTenCountPartialScore(group, width);
}

void TSpecialGames::drawTenCountHint() { fnDrawTenCountHint(); }
