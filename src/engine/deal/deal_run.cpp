/*
 * These are the small operations on the card order and the piles from which the steps of the deal
 * are built. Searches answer an index that takeAt then uses, and every removal shifts the later
 * entries, so an index is good for one removal only. Cards that leave play are noted in the run's
 * report, while takeAt and takeFromOrder note nothing and leave that to the caller. Unexpected
 * states go to guard, and the deal carries on.
 */
#include "engine/deal/deal_run.h"

#include "core/card_codes.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_string.h"

namespace deal {

int codeOf(const std::string& entry) { return fnPileCodeAt(entry, 0); }

int leadingNumber(const TDealRun& run) { return fnStrToIntDef(run.number.substr(0, 6), 0); }

int findInOrder(const TCardOrder& order, const std::function<bool(int)>& passes) {
  for (size_t i = 0; i < order.size(); ++i)
    if (passes(codeOf(order[i]))) return static_cast<int>(i);
  return -1;
}

bool takeFromOrder(TCardOrder& order, int code) {
  const int index = findInOrder(order, [code](int c) { return c == code; });
  if (index < 0) return false;
  takeAt(order, index);
  return true;
}

// The index is not checked, so a -1 from findInOrder must be caught before the call.
int takeAt(TCardOrder& order, int index) {
  const int code = codeOf(order[static_cast<size_t>(index)]);
  order.erase(order.begin() + index);
  return code;
}

void removeFromOrder(TDealRun& run, const std::function<bool(int)>& passes) {
  std::erase_if(run.order, [&](const std::string& entry) {
    const int code = codeOf(entry);
    if (!passes(code)) return false;
    run.removed(code);
    return true;
  });
}

int startRank(int code) { return fnIsJoker(code) ? -2 : fnCardRank(code); }

int bottomCode(const TPileString& pile) { return pile.empty() ? 0 : fnPileCodeAt(pile, 0); }

void putAlone(TDealRun& run, TPileGroup& group, int index, int code, const std::string& face, const char* step) {
  // Without a pile the card is placed nowhere and only the guard tells of it.
  if (index < 0 || static_cast<size_t>(index) >= group.size()) {
    run.guard(std::string(step) + ": no pile for card " + fnCardCodeText(code));
    return;
  }
  if (!group[static_cast<size_t>(index)].empty())
    run.guard(std::string(step) + ": the pile for card " + fnCardCodeText(code) + " already holds cards");
  fnAddCardToPile(group, index, code, face);
}

void emptyPile(TDealRun& run, TPileGroup& group, int index) {
  if (index < 0 || static_cast<size_t>(index) >= group.size()) return;
  TPileString& pile = group[static_cast<size_t>(index)];
  // The codes are noted before the pile is cleared; removed ignores gaps.
  for (int code : fnPileCodes(pile)) run.removed(code);
  pile.clear();
}

void gapOutCards(TDealRun& run, TPileGroup& group, int index, const std::function<bool(int)>& passes) {
  TPileString& pile = group[static_cast<size_t>(index)];
  for (size_t offset = 0; offset + kCodeWidth <= pile.size(); offset += kCodeWidth) {
    const int code = fnPileCodeAt(pile, offset);
    if (code <= 0 || !passes(code)) continue;
    run.removed(code);
    // A gap is as wide as a card, so the other cards keep their positions and the loop's offsets
    // stay valid.
    pile.replace(offset, kCodeWidth, kGap);
  }
}

void dealOneFaceUp(TDealRun& run, TPileGroup& group, int index) {
  // fnDealPileSpec adds counted cards with face "0", hence the separate turn afterwards.
  fnDealPileSpec(1, run.order, group, index);
  fnSetPileFaces(group[static_cast<size_t>(index)], 1, "1");
}

}  // namespace deal
