#include "engine/rules/pick_up.h"

#include <algorithm>

#include "core/card_codes.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/play/pile_action.h"
#include "engine/board/seq_lists.h"
#include "engine/rules/move_legality.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_runs.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"

namespace {

bool reservesEmpty(int first, int last) {
  for (int index = first; index <= last; ++index)
    if (!fnIsPileEmpty(ReservePiles, index)) return false;
  return true;
}

bool tableauEmpty(int first, int last) {
  for (int index = first; index <= last; ++index)
    if (!fnIsPileEmpty(TableauPiles, index)) return false;
  return true;
}

int emptyTableauPiles() {
  int count = 0;
  for (int index = 0; index < fnTableauPilesInUse(); ++index) count += fnIsPileEmpty(TableauPiles, index) ? 1 : 0;
  return count;
}

// Under the free-cell limits a space counts only when any card may go there:
// a space for Kings alone cannot hold the run's cards on their way.
bool spaceTakesAnyCard(int index) {
  const int rule = fnRuleParam(rpTableauEmptyRule(index));
  return rule == -1 || rule == 86 || fnRuleParam(rpFoundationStartRule(0)) == -1;
}

int freeSpaces() {
  int count = 0;
  for (int index = 0; index < fnTableauPilesInUse(); ++index)
    count += fnIsPileEmpty(TableauPiles, index) && spaceTakesAnyCard(index) ? 1 : 0;
  return count;
}

int emptyReserves() {
  int count = 0;
  for (int index = 0; index < fnReservesInUse(); ++index) count += fnIsPileEmpty(ReservePiles, index) ? 1 : 0;
  return count;
}

bool checkRows(int width) {
  if (fnStockHasCard() || fnWasteHasCard()) return !fnHasEmptyTableauPile();
  for (int index = 0; index < 3 * width; ++index)
    if (fnIsPileEmpty(TableauPiles, index) &&
        !tableauEmpty((index / width + 1) * width, (index / width + 2) * width - 1))
      return false;
  return true;
}

// Rule -16: every slot on one side of the card in its pile is a gap.
bool gapsOnOneSide(const TPileString& pile, int card) {
  const size_t offset = fnFindCodeOffset(pile, card);
  if (offset == std::string::npos) return false;
  const auto allGaps = [&pile](size_t first, size_t last) {
    for (size_t at = first; at < last; at += kCodeWidth)
      if (pile.compare(at, kCodeWidth, kGap) != 0) return false;
    return true;
  };
  return allGaps(0, offset) || allGaps(offset + kCodeWidth, pile.size());
}

// Rule -17 with a buried card: the one Draw of the game moves the card to the
// top of its own pile.
void tryTheDraw(int card) {
  if (MainGame.m_TutorState != kTutorNone) return;
  if (MainGame.m_PassesMade != 3) {
    fnShowInfoMsg("The Draw is allowed after the last Redeal.");
    return;
  }
  if (MainGame.m_PileDirs1 == 1) {
    fnShowInfoMsg("Only one Draw is permitted.");
    return;
  }
  const TPileLocation where = fnLocateCard(card);
  if (!fnIsTableauLocation(where)) return;
  const std::string pileName = kTableauPrefix + fnZeroPadInt(where, 2);
  if (!fnDoSingleCardAction(static_cast<int16_t>(card), pileName)) return;
  fnTableView().redrawPile(pileName);
  MainGame.m_PileDirs1 = 1;
  fnSeqListReplaceLast(kMarkSpecialMove);
}

}  // namespace

std::vector<std::string> fnRunOf(int card) { return fnGetCardsFromCard(card); }

bool fnIsMovableRun(int card, int pileIndex) {
  const std::vector<std::string> run = fnRunOf(card);
  if (run.size() < 2) return true;
  const int runRule = fnRuleParam(rpRunRule);
  int buildRule = fnRuleParam(rpTableauBuildRule(pileIndex));
  if (runRule == 10) buildRule = 0;
  if (runRule == 11) buildRule = 1;
  const bool pairTest = runRule == 1 || runRule == 10 || runRule == 11;
  for (size_t k = 0; k + 1 < run.size(); ++k) {
    // Run rule 12 accepts every run.
    if (runRule == 12) return true;
    const int lower = fnStrToInt(run[k]);
    const int upper = fnStrToInt(run[k + 1]);
    if (pairTest && !fnCanPlaceCard(static_cast<int16_t>(lower), static_cast<int16_t>(upper),
                                    static_cast<int16_t>(fnRuleParam(rpTableauEmptyRule(pileIndex))),
                                    static_cast<int16_t>(fnRuleParam(rpFoundationStartRule(0))),
                                    static_cast<int16_t>(fnRuleParam(rpTableauDirection(pileIndex))),
                                    static_cast<int16_t>(buildRule), false,
                                    fnRuleParam(rpTableauEndRank(pileIndex)) > 0, static_cast<int16_t>(pileIndex)))
      return false;
    if (fnIsCardFaceDown(lower)) return false;
  }
  return true;
}

bool fnIsOutwardSideEmpty(int card) {
  const TPileLocation where = fnLocateCard(card);
  if (fnIsTableauLocation(where)) {
    const int i = where - 1;
    const int rowStart = 10 * (i / 10);
    return i % 10 <= 4 ? tableauEmpty(rowStart, i - 1) : tableauEmpty(i + 1, rowStart + 9);
  }
  if (fnIsReserveLocation(where)) {
    const int r = -where - 20;
    if (r <= 5) return reservesEmpty(0, r - 2);
    if (r <= 10) return reservesEmpty(r, 9);
  }
  return true;
}

int fnRunLength(int card) {
  const TPileLocation where = fnLocateCard(card);
  if (!fnIsTableauLocation(where) && !fnIsReserveLocation(where)) return 0;
  return static_cast<int>(fnRunOf(card).size());
}

bool fnCheckRowsOf8() { return checkRows(8); }
bool fnCheckRowsOf7() { return checkRows(7); }

bool fnNoFaceDownInTableau() {
  for (int index = 0; index < fnTableauPilesInUse(); ++index) {
    const TPileString& pile = fnPileAt(TableauPiles, index);
    for (size_t at = 0; at + kCodeWidth <= pile.size(); at += kCodeWidth) {
      const int code = fnPileCodeAt(pile, at);
      if (code > 0 && fnIsCardFaceDown(code)) return false;
    }
  }
  return true;
}

bool fnCanPickUp(int card, bool toEmptyPile, bool allowDraw) {
  const std::vector<std::string> run = fnRunOf(card);
  if (run.empty()) return false;
  MainGame.m_HeldTopCard = static_cast<int16_t>(fnStrToInt(run.back()));
  const int n = static_cast<int>(run.size());
  const int rule = fnRuleParam(rpPickUpRule);
  const TPileLocation where = fnLocateCard(card);
  const bool inTableau = fnIsTableauLocation(where);
  switch (rule) {
    case -1:
    case -19: return true;
    case -12: return n == 1 || fnCardRank(card) == 13;
    case -13: return inTableau && (n == 1 || fnCardCountOf(TableauPiles, where - 1) == n);
    case -15: return fnIsOutwardSideEmpty(card);
    case -16: return inTableau && gapsOnOneSide(fnPileAt(TableauPiles, where - 1), card);
    case -17:
      if (n == 1) return true;
      if (allowDraw) tryTheDraw(card);
      return false;
    case -18: return fnSpecialGames().isRowPileUncovered(card);
    case -20: return inTableau && (fnTableauPileFanType(where - 1) == 1 || n == 1);
    case -22: return n == 1 || run[1] == kGap;
    case -5:
    case -6: {
      const int E = freeSpaces();
      const int F = emptyReserves();
      int limit = F + 1;
      // Under -5 a run to a non-empty pile may use one cell more than the
      // emptied piles give: the longer limit is the game's own.
      if (E > 0) limit = (rule == -6 || toEmptyPile) ? F + E : F + E + 1;
      return n <= limit;
    }
    default:
      if (rule >= 0) return n <= rule;
      return n <= std::max(emptyTableauPiles(), 1);
  }
}
