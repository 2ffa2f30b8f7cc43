#include "special/table_indicators.h"

#include <algorithm>

#include "core/card_codes.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_string.h"
#include "engine/board/seq_lists.h"
#include "engine/ports/special_hooks.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "layout/pile_geometry.h"

namespace {

constexpr int kMarkStockDeal = 1;
constexpr int kDealGroup = 20;
constexpr int kOwnLayoutMark = 172;

int code() { return RuleParams[rpSpecialGameCode]; }
// Captions hang on a foundation's own place, not on its top card, which its
// depth moves: one that moved with it would leave the one before behind.
int foundationX(int f) { return MainGame.m_BasePos[kBaseFoundationX + f]; }
int foundationY(int f) { return MainGame.m_BasePos[kBaseFoundationY + f]; }
int cardsOn(int f) { return fnCardCountOf(FoundationPiles, f); }
int topRank(int f) { return fnCardRank(fnTopCardOf(FoundationPiles, f)); }
int lineHeight() { return fnTableCaptions().lineHeight(); }

void show(const TCaptionBox& box) {
  if (box.text.empty() && box.suit < 0) fnTableCaptions().eraseCaption(box.x, box.y, box.width);
  else fnTableCaptions().drawCaption(box);
}

void showAll(const std::vector<TCaptionBox>& boxes) {
  for (const TCaptionBox& box : boxes) show(box);
}

}  // namespace

int fnCountDealtOfTwenty(bool& done) {
  const int waste = fnWasteCardCount();
  const int turned = fnSeqListCountCode(1, kMarkStockDeal) % kDealGroup;
  done = turned == 0 || waste == 0;
  return std::min(waste, kDealGroup - turned);
}

bool fnIsDealGroupDone() {
  bool done = false;
  fnCountDealtOfTwenty(done);
  return done;
}

TCaptionBox fnStockCounterCaption() {
  bool done = false;
  const int n = kDealGroup - fnCountDealtOfTwenty(done);
  // Under the waste's own place: its top card moves with the waste's depth,
  // and a counter that moved with it would leave the one before behind.
  const int x = MainGame.m_BasePos[kBaseStockX + kWasteSlot] + CardWidth / 2 - 20;
  return {x, MainGame.m_BasePos[kBaseStockY + kWasteSlot] + CardHeight + 10, 40, std::to_string(n) + "/20"};
}

void fnDrawStockCounter() { show(fnStockCounterCaption()); }

std::string fnGetNextRankCaption(int f) {
  if (fnSpecialHas(ruleDoubledStarts)) {
    if (fnPileAt(FoundationPiles, f).size() > 35) return {};
    const int half = RuleParams[rpFoundationCount] / 2;
    const int partner = f - half;
    if (partner < 0 || fnIsPileEmpty(FoundationPiles, partner)) return {};
    const int c = fnIsPileEmpty(FoundationPiles, f) ? 2 * topRank(partner) : topRank(f) + topRank(partner);
    return fnRankText(c < 14 ? c : c % 13);
  }
  if (fnIsPileEmpty(FoundationPiles, f) || cardsOn(f) >= RuleParams[rpFoundationMaxCards]) return {};
  int c = f + topRank(f) + 1;
  if (c > 13) c %= 13;
  return fnRankText(c == 0 ? 13 : c);
}

std::vector<TCaptionBox> fnFoundationNextCaptions() {
  int first = 0, count = 4;
  if (fnSpecialHas(ruleDoubledStarts)) first = RuleParams[rpFoundationCount] == 16 ? 8 : 4, count = first;
  std::vector<TCaptionBox> boxes;
  const int y = foundationY(first) - 19;
  for (int f = first; f < first + count; ++f)
    boxes.push_back({foundationX(f) + CardWidth / 2 - 10, y, 21, fnGetNextRankCaption(f)});
  return boxes;
}

TCaptionBox fnFourOfRankCaption() {
  TCaptionBox box{foundationX(0) + (CardWidth - 34) / 2, foundationY(0) - 23, 34, {}};
  const int d = cardsOn(0);
  if (d == 0 || d >= 52) return box;
  const int c = topRank(0);
  const int rank = d % 4 == 0 ? fnNextRank(c) : c;
  box.text = fnRankText(rank) + " (" + std::to_string(4 - d % 4) + ")";
  return box;
}

std::vector<TCaptionBox> fnPileNumberCaptions() {
  std::vector<TCaptionBox> boxes;
  for (int i = 0; i < RuleParams[rpTableauCount]; ++i)
    boxes.push_back({fnTableauPileX(i), fnTableauPileY(i) - 18, 18, std::to_string(i + 1)});
  if (fnSpecialHas(picReserveNumberedThirteen))
    boxes.push_back({MainGame.GetReserveX(0), MainGame.GetReserveY(0) - 18, 18, "13"});
  return boxes;
}

std::vector<TCaptionBox> fnRowNumberAndSuitCaptions() {
  std::vector<TCaptionBox> boxes;
  for (int i = 0; i < 10 && i < RuleParams[rpTableauCount]; ++i)
    boxes.push_back({fnTableauPileX(i) + (CardWidth - 18) / 2, fnTableauPileY(i) - 21, 18, std::to_string(i + 1)});
  // The rows of ten the score counts: hearts, clubs, diamonds, spades.
  constexpr int kRowSuits[] = {0, 2, 1, 3};
  for (int row = 0; row < 4; ++row) {
    const int first = row * 10;
    if (first >= RuleParams[rpTableauCount]) break;
    TCaptionBox box{fnTableauPileX(0) - 25, fnTableauPileY(first) + (CardHeight - lineHeight()) / 2, 18, {}};
    box.suit = kRowSuits[row];
    box.growsLeft = true;
    boxes.push_back(box);
  }
  return boxes;
}

std::vector<TCaptionBox> fnPileCardCountCaptions() {
  std::vector<TCaptionBox> boxes;
  for (int i = 0; i < RuleParams[rpTableauCount]; ++i) {
    const int x = fnTableauPileX(i), y = fnTableauPileY(i) - 19;
    const int n = fnCardCountOf(TableauPiles, i);
    if (n == 13) {
      boxes.push_back({x, y, 69, "Completed", true, -1, 4});
      continue;
    }
    boxes.push_back({x + 53, y, 16, {}});  // what the wider box left
    boxes.push_back({x, y, 54, std::to_string(n) + (n == 1 ? " card" : " cards"), false, -1, 4});
  }
  return boxes;
}

std::vector<TCaptionBox> fnFoundationSuitCaptions(int foundation) {
  std::vector<TCaptionBox> boxes;
  const int first = foundation < 0 ? 0 : foundation;
  const int last = foundation < 0 ? RuleParams[rpFoundationCount] - 1 : foundation;
  for (int f = first; f <= last; ++f) {
    TCaptionBox box{foundationX(f) + (CardWidth - 25) / 2, foundationY(f) - 25, 25, {}};
    const int bottom = fnBottomCardOf(FoundationPiles, f);
    if (bottom >= 1) {
      box.text = fnRankText(fnPrevRank(fnCardRank(bottom)));
      box.suit = fnCardSuit(bottom);
    }
    boxes.push_back(box);
  }
  return boxes;
}

TCaptionBox fnSuitCaption(int suit) {
  const int x3 = foundationX(2), x4 = foundationX(3);
  TCaptionBox box{x3 + (x4 + CardWidth - x3 - 39) / 2, foundationY(0) - lineHeight() - 7, 39, "Suit "};
  box.suit = std::clamp(suit, 0, 3);
  box.textLeft = 2;
  return box;
}

std::vector<TCaptionBox> fnDirectionCaptions() {
  std::vector<TCaptionBox> boxes;
  const bool narrow = CardWidth <= 58;
  const int width = narrow ? 30 : 59;
  // The direction digits count from the first pile that may turn over, pile 3.
  constexpr int kFirstTurning = 2;
  for (int i = kFirstTurning; i < 10 && i < RuleParams[rpTableauCount]; ++i) {
    TCaptionBox box{fnTableauPileX(i) + (CardWidth - width) / 2, fnTableauPileY(i) - 19, width, {}};
    if (fnSpecialGames().pileDirection(i - kFirstTurning) == 2)
      box.text = narrow ? "Asc." : "Ascending", box.textLeft = 5;
    boxes.push_back(box);
  }
  return boxes;
}

TJokerValue fnFindJokerValue() {
  TJokerValue found;
  for (int f = 0; f < fnFoundationsInUse() && found.foundation < 0; ++f) {
    const std::vector<int> cards = fnPileCodes(fnPileAt(FoundationPiles, f));
    for (size_t p = 0; p < cards.size(); ++p) {
      if (!fnIsJoker(cards[p])) continue;
      found.foundation = f;
      found.key = f * 100 + static_cast<int>(p) * kCodeWidth + 100;
      if (p == 0) {
        if (cards.size() > 1) found.rank = fnCardRank(cards[1]) - 1, found.suit = fnCardSuit(cards[1]);
      } else {
        const int below = fnCardRank(cards[p - 1]);
        found.suit = fnCardSuit(cards[0]);
        if (below != 13) found.rank = below + 1;
        else if (cards.size() <= 13) found.rank = 1;
      }
      if (found.rank < 1) found.rank = 14;
      break;
    }
  }
  return found;
}

std::string fnJokerCaptionText(int rank) {
  const std::string label = "Joker";
  const std::string text = fnRankText(rank);
  if (text.size() == 2) return label + "=" + text;
  if (text == "Q") return label + "= " + text;
  return label + " = " + text;
}

void fnDrawFoundationNextCards() { showAll(fnFoundationNextCaptions()); }
void fnDrawNextRankCaption() { show(fnFourOfRankCaption()); }
void fnDrawPileCardCounts() { showAll(fnPileCardCountCaptions()); }
void fnDrawFoundationSuits(int foundation) { showAll(fnFoundationSuitCaptions(foundation)); }

void fnDrawJokerValues() {
  const TJokerValue joker = fnFindJokerValue();
  if (joker.key == MainGame.m_JokerLabel) return;
  const int y = foundationY(0) - 20;
  for (int f = 0; f < fnFoundationsInUse(); ++f) {
    const int x = foundationX(f) + CardWidth / 2 - 29;
    if (f != joker.foundation || joker.rank < 1 || joker.rank > 13) {
      fnTableCaptions().eraseCaption(x, y, 59);
      continue;
    }
    TCaptionBox box{x, y, 59, fnJokerCaptionText(joker.rank)};
    box.suit = joker.suit;
    box.textLeft = 2;
    fnTableCaptions().drawCaption(box);
  }
  MainGame.m_JokerLabel = static_cast<int16_t>(joker.rank == 14 ? -1 : joker.key);
}

void fnDrawDirectionCaptionsNow() {
  if (RuleParams[rpTableauLayout] != kOwnLayoutMark) showAll(fnDirectionCaptions());
}

void fnDrawTableIndicators() {
  const TSpecialGameTraits& traits = fnCurrentSpecialTraits();
  if (traits.has(hkFoundationNextCards)) return fnDrawFoundationNextCards();
  if (traits.has(hkNextRankCaption)) return fnDrawNextRankCaption();
  if (traits.has(hkDealGroups)) return fnDrawStockCounter();
  if (RuleParams[rpFoundationBuildRules] == 72) {
    MainGame.m_JokerLabel = 0;
    return fnDrawJokerValues();
  }
  const bool ownLayoutMark = RuleParams[rpTableauLayout] == kOwnLayoutMark;
  switch (code()) {
    case 40:
    case 56: return showAll(fnPileNumberCaptions());
    case 42: return fnDrawPileCardCounts();
    case 65: return show(fnSuitCaption(MainGame.m_PileDirs1));
    case 68: return fnDrawFoundationSuits(-1);
    case 79:
      if (!ownLayoutMark) showAll(fnDirectionCaptions());
      return;
    case 100:
      if (!ownLayoutMark) showAll(fnRowNumberAndSuitCaptions());
      return;
    default: return;
  }
}
