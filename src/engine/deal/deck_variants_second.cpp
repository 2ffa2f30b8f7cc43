// Deck variants that rearrange the dealt board.
#include <algorithm>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/deal/deal_run.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_string.h"
#include "engine/deal/random_numbers.h"

namespace deal {
namespace {

constexpr int kKing = 13;
constexpr int kQueen = 12;

int rankOf(int code) { return fnCardRank(code); }

// Variant 1: a King at the bottom of a pile changes places with the first
// card of the stock (from the bottom) that is not a King. The rest of the
// pile stays where it is.
void kingsToBottom(TDealRun& run, TPileGroup& group, int count) {
  for (int i = 0; i < fnPilesToSearch(group, count); ++i) {
    TPileString& pile = group[static_cast<size_t>(i)];
    const int king = bottomCode(pile);
    if (king <= 0 || rankOf(king) != kKing) continue;
    if (fnPilePositionCount(pile) > 1) run.guard("deck variant 1: a King under other cards");
    TPileString& stock = StockPiles[kStockSlot];
    const std::vector<int> stockCodes = fnPileCodes(stock);
    const auto swap =
        std::find_if(stockCodes.begin(), stockCodes.end(), [](int code) { return code > 0 && rankOf(code) != kKing; });
    if (swap == stockCodes.end()) {
      run.guard("deck variant 1: no card but Kings in the stock");
      continue;
    }
    const int card = *swap;
    stock.erase(static_cast<size_t>(swap - stockCodes.begin()) * kCodeWidth, kCodeWidth);
    fnAddCardToPile(StockPiles, kStockSlot, king, "0");
    pile.replace(0, kCodeWidth, fnCardCodeText(card));
    fnSetCardFace(CardTable, card, "1");
  }
}

// Variants 2 and 4: from the first court card of the rank, the order goes
// face up onto the tableau, each further one starting the next pile.
void dealFromCourtCards(TDealRun& run, int courtRank) {
  const int piles = fnTableauPilesInUse();
  if (piles == 0) {
    run.guard("deck variant 2 or 4: no tableau pile");
    return;
  }
  int current = 0;
  const int first = findInOrder(run.order, [courtRank](int code) { return rankOf(code) == courtRank; });
  if (first >= 0) putAlone(run, TableauPiles, 0, takeAt(run.order, first), "1", "deck variant 2 or 4");
  while (!run.order.empty()) {
    const int code = takeAt(run.order, 0);
    if (rankOf(code) == courtRank) {
      if (current + 1 < piles) ++current;
      else run.guard("deck variant 2 or 4: more court cards than tableau piles");
    }
    fnAddCardToPile(TableauPiles, current, code, "1");
  }
  if (!fnDealTableauOrder()) run.guard("deal-time play: the walk reached its bound");
}

bool holdsRank(const TPileString& pile, int rank, size_t except) {
  for (size_t at = 0; at + kCodeWidth <= pile.size(); at += kCodeWidth)
    if (at != except && fnPileCodeAt(pile, at) > 0 && rankOf(fnPileCodeAt(pile, at)) == rank) return true;
  return false;
}

// The gap at offset gap of pile i takes a card of another pile whose place a
// card of the pool then takes, neither rank doubled; false when no such pair is.
bool placeByExchange(int i, size_t gap, std::vector<int>& pool) {
  TPileString& target = TableauPiles[static_cast<size_t>(i)];
  for (auto card = pool.begin(); card != pool.end(); ++card)
    for (int j = 0; j < fnTableauPilesInUse(); ++j) {
      if (j == i) continue;
      TPileString& other = TableauPiles[static_cast<size_t>(j)];
      for (size_t at = 0; at + kCodeWidth <= other.size(); at += kCodeWidth) {
        const int moved = fnPileCodeAt(other, at);
        if (moved <= 0 || holdsRank(target, rankOf(moved), gap) || holdsRank(other, rankOf(*card), at)) continue;
        target.replace(gap, kCodeWidth, fnCardCodeText(moved));
        other.replace(at, kCodeWidth, fnCardCodeText(*card));
        pool.erase(card);
        return true;
      }
    }
  return false;
}

// Variant 3: the tableau's cards, pooled in pile order, go back so that no
// pile holds a rank twice.
void spreadRanks(TDealRun& run) {
  const int piles = fnTableauPilesInUse();
  std::vector<int> pool;
  std::vector<int> positions(static_cast<size_t>(piles));
  for (int i = 0; i < piles; ++i) {
    TPileString& pile = TableauPiles[static_cast<size_t>(i)];
    for (int code : fnPileCodes(pile))
      if (code > 0) pool.push_back(code);
    positions[static_cast<size_t>(i)] = fnPilePositionCount(pile);
    pile.assign(pile.size(), '0');
  }
  for (int i = 0; i < piles; ++i)
    for (int p = 0; p < positions[static_cast<size_t>(i)]; ++p) {
      const auto fit = std::find_if(pool.begin(), pool.end(),
                                    [i](int code) { return fnAddCardIfRankAbsent(TableauPiles, i, code); });
      if (fit == pool.end()) break;
      pool.erase(fit);
    }
  // A card that fits no gap changes places with a card of another pile that
  // fits the gap, where the card itself fits that pile.
  for (int i = 0; i < piles && !pool.empty(); ++i)
    for (size_t gap = fnFindCodeOffset(TableauPiles[static_cast<size_t>(i)], 0); gap != std::string::npos;
         gap = fnFindCodeOffset(TableauPiles[static_cast<size_t>(i)], 0))
      if (!placeByExchange(i, gap, pool)) break;
  if (pool.empty()) return;
  // There are always at least as many gaps left as cards, so none is lost.
  run.guard("deck variant 3: cards left over after the piles were refilled");
  for (int i = 0; i < piles && !pool.empty(); ++i) {
    TPileString& pile = TableauPiles[static_cast<size_t>(i)];
    for (size_t gap = fnFindCodeOffset(pile, 0); gap != std::string::npos && !pool.empty();
         gap = fnFindCodeOffset(pile, 0)) {
      pile.replace(gap, kCodeWidth, fnCardCodeText(pool.front()));
      pool.erase(pool.begin());
    }
  }
}

// Variants 5 and 6: every card left goes onto the pile its rank names.
void dealByRank(TDealRun& run, int offset) {
  for (size_t i = 0; i < run.order.size();) {
    const int code = codeOf(run.order[i]);
    const int pile = rankOf(code) - offset;
    if (pile < 1 || pile > fnTableauPilesInUse()) {
      run.guard("deck variant 5 or 6: card " + fnCardCodeText(code) + " has no tableau pile");
      ++i;
      continue;
    }
    takeAt(run.order, static_cast<int>(i));
    fnAddCardToPile(TableauPiles, pile - 1, code, "1");
  }
}

void gapOutTableau(TDealRun& run, int rank) {
  for (int i = 0; i < fnTableauPilesInUse(); ++i)
    gapOutCards(run, TableauPiles, i, [rank](int code) { return rankOf(code) == rank; });
}

void fixedFoundations(TDealRun& run) {
  static const char* const kFixed[4] = {"014027040001", "024037050011", "025038051012", "026039052013"};
  for (int f = 0; f < 4; ++f) {
    if (!FoundationPiles[static_cast<size_t>(f)].empty())
      run.guard("deck variant 21: foundation " + std::to_string(f + 1) + " already held cards");
    for (int code : fnPileCodes(kFixed[f])) {
      // A card may lie in one place only: it leaves the board or the order first.
      if (fnTakeCard(code) != pkNotFound)
        run.guard("deck variant 21: card " + fnCardCodeText(code) + " was still on the board");
      takeFromOrder(run.order, code);
      fnAddCardToPile(FoundationPiles, f, code, "1");
    }
  }
}

// Variant 17: thirteen places in turn; a card whose rank is the place's
// number goes to the stock and the place waits.
void dealToThirteenPlaces(TDealRun& run) {
  int place = 1;
  while (!run.order.empty()) {
    const int code = takeAt(run.order, 0);
    if (rankOf(code) == place) {
      fnAddCardToPile(StockPiles, kStockSlot, code, "0");
      continue;
    }
    if (place <= 12) fnAddCardToPile(TableauPiles, place - 1, code, "1");
    else fnAddCardToPile(ReservePiles, 0, code, "1");
    place = place == 13 ? 1 : place + 1;
  }
}

void sumsAndGrid(TDealRun& run) {
  MainGame.m_PileDirs1 = MainGame.m_PileDirs2 = MainGame.m_TargetSum1 = MainGame.m_TargetSum2 = 0;
  for (size_t i = 0; i < 21 && i < run.order.size();) {
    if (fnIsFaceCard(codeOf(run.order[i]))) run.removed(takeAt(run.order, static_cast<int>(i)));
    else ++i;
  }
  int16_t* sums[4] = {&MainGame.m_PileDirs1, &MainGame.m_PileDirs2, &MainGame.m_TargetSum1, &MainGame.m_TargetSum2};
  for (size_t i = 0; i < 16 && i < run.order.size(); ++i)
    *sums[i / 4] = static_cast<int16_t>(*sums[i / 4] + rankOf(codeOf(run.order[i])));
  while (run.order.size() > 16) run.removed(takeAt(run.order, 16));
  fnRearrangeCardList(run.order);
  for (int k = 0; !run.order.empty(); ++k) putAlone(run, TableauPiles, k, takeAt(run.order, 0), "1", "deck variant 18");
}

void targetDigitPiles(TDealRun& run) {
  std::string digits = fnBuildTargetDigits(run.number);
  constexpr int kPiles = 10;
  int filled = 0;
  while (filled < kPiles && !run.order.empty()) {
    const int code = takeAt(run.order, 0);
    const int rank = rankOf(code);
    const bool number = rank >= 1 && rank <= 10;
    const size_t digit = number ? digits.find(static_cast<char>('0' + rank % 10)) : std::string::npos;
    if (digit != std::string::npos) {
      digits.erase(digit, 1);
    } else if (!number || kPiles - filled - 1 < static_cast<int>(digits.size())) {
      run.removed(code);
      continue;
    }
    fnAddCardToPile(TableauPiles, filled++, code, "1");
  }
  // The game is played with the ten cards alone.
  while (!run.order.empty()) run.removed(takeAt(run.order, 0));
}

// Variant 20: Kings of tableau piles 1-4 into empty foundations, while there are some.
void kingsToFoundations() {
  const auto foundations = FoundationPiles.begin() + fnFoundationsInUse();
  for (int i = 0; i < 4; ++i) {
    TPileString& pile = TableauPiles[static_cast<size_t>(i)];
    size_t offset = 0;
    while (offset < pile.size()) {
      const int code = fnPileCodeAt(pile, offset);
      const auto empty =
          std::find_if(FoundationPiles.begin(), foundations, [](const TPileString& f) { return f.empty(); });
      if (code <= 0 || rankOf(code) != kKing || empty == foundations) {
        offset += kCodeWidth;
        continue;
      }
      pile.erase(offset, kCodeWidth);
      *empty = fnCardCodeText(code);
      offset = 0;
    }
  }
}

void twelveCardRows(TDealRun& run) {
  removeFromOrder(run, [](int code) { return rankOf(code) == 1; });
  for (int i = 0; i < 4; ++i)
    for (int n = 0; n < 12 && !run.order.empty(); ++n) {
      fnAddCardToPile(TableauPiles, i, takeAt(run.order, 0), "1");
      if (n == 5) TableauPiles[static_cast<size_t>(i)] += kGap;
    }
}

}  // namespace

void dealSecondStageVariants(TDealRun& run) {
  const int piles = fnRuleParam(rpTableauCount);
  switch (fnRuleParam(rpDeckVariant)) {
    case 1:
      kingsToBottom(run, TableauPiles, fnTableauPilesInUse());
      kingsToBottom(run, FoundationPiles, fnFoundationsInUse());
      break;
    case 2: dealFromCourtCards(run, kKing); break;
    case 4: dealFromCourtCards(run, kQueen); break;
    case 3: spreadRanks(run); break;
    case 5: dealByRank(run, 1); break;
    case 6: dealByRank(run, 0); break;
    case 7:
      for (int j = 0; j < fnTableauPilesInUse(); ++j) {
        const int bottom = bottomCode(TableauPiles[static_cast<size_t>(j)]);
        if (bottom > 0) fnPlayToFoundationAtDeal(bottom, j);
      }
      break;
    case 8: gapOutTableau(run, 1); break;
    case 21:
      gapOutTableau(run, 1);
      fixedFoundations(run);
      break;
    case 9: {
      const int highest = piles <= 13 ? piles : piles + 13;
      for (int j = 0; j < fnTableauPilesInUse(); ++j)
        if (bottomCode(TableauPiles[static_cast<size_t>(j)]) == highest) {
          emptyPile(run, TableauPiles, j);
          break;
        }
      break;
    }
    case 10: emptyPile(run, TableauPiles, fnRandomInt(0, piles - 2)); break;
    case 13:
      for (int k = 0; k < fnFoundationsInUse() && k < static_cast<int>(run.order.size()); ++k)
        putAlone(run, FoundationPiles, k, codeOf(run.order[static_cast<size_t>(k)]), "1", "deck variant 13");
      break;
    case 15:
      gapOutTableau(run, kKing);
      for (int j = 0; j < fnTableauPilesInUse(); ++j) {
        TPileString& pile = TableauPiles[static_cast<size_t>(j)];
        while (fnPilePositionCount(pile) < 9) pile += kGap;
      }
      break;
    case 17: dealToThirteenPlaces(run); break;
    case 18: sumsAndGrid(run); break;
    case 19: targetDigitPiles(run); break;
    case 20: kingsToFoundations(); break;
    case 22: twelveCardRows(run); break;
    default: break;
  }
}

}  // namespace deal

std::string fnBuildTargetDigits(const std::string& number) {
  std::string digits;
  for (size_t position : {3u, 5u, 8u, 10u, 12u}) {
    const char c = position <= number.size() ? number[position - 1] : '0';
    int digit = c >= '0' && c <= '9' ? c - '0' : 0;
    while (digits.find(static_cast<char>('0' + digit)) != std::string::npos) digit = (digit + 1) % 10;
    digits += static_cast<char>('0' + digit);
  }
  return digits;
}
