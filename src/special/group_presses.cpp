// The presses of the games that keep a selection under rule parameter 41:
// each press toggles a card, a card that makes the selection invalid is
// refused, and a complete group leaves the table.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/card_codes.h"
#include "core/state.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_names.h"
#include "engine/game/end_game.h"
#include "engine/play/auto_fill.h"
#include "engine/play/turn_up.h"
#include "engine/ports/table_view.h"
#include "engine/rules/foundation_rules.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "special/selection_common.h"
#include "special/selection_rules.h"
#include "special/special_codes.h"

namespace {
using TCards = std::vector<int>;

enum class TOn { tableau, tableauTop, tableauOrWaste, tableauOrReserve, tableauOrFoundation, anyCard };
// What a press on the stock does; the mapping to executor actions is in stockPress.
enum class TStock { none, addRow, redeal, turnWhenWasteEmpty, monteCarlo, clearAndAddRow };

// One game's row of the selection rules.
struct TGroupRule {
  // Piles on which a press selects; a press elsewhere is tried as a stock press.
  TOn on = TOn::anyCard;
  TStock stock = TStock::none;
  bool leftAnywhere = false;  // a left press anywhere is a selection press
  bool topOnly = false;       // only top cards join
  bool refill = true;         // the emptied tableau piles are refilled after a removal
  // Judges the selection with the pressed card already in it. The default accepts any card.
  std::function<bool(const TCards&, int pressed)> valid = [](const TCards&, int) { return true; };
  // Left empty it would mean that no selection completes; the press tests for that before calling.
  std::function<bool(const TCards&)> complete;
};

bool startsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

int rank(int card) { return fnCardRank(card); }
bool isFace(int card) { return rank(card) >= 11 && rank(card) <= 13; }
int countIf(const TCards& cards, const std::function<bool(int)>& test) {
  return static_cast<int>(std::count_if(cards.begin(), cards.end(), test));
}
int rankTotal(const TCards& cards) {
  int total = 0;
  for (const int card : cards) total += rank(card);
  return total;
}
bool oneRank(const TCards& cards) {
  // An empty list passes, since the test is not run and front is not read.
  return std::all_of(cards.begin(), cards.end(), [&](int c) { return rank(c) == rank(cards.front()); });
}
bool oneEach(const TCards& cards, std::initializer_list<int> ranks) {
  if (cards.size() != ranks.size()) return false;
  // Multisets compare ranks with their counts and ignore press order, so King, Jack, Queen equals
  // 11, 12, 13.
  std::multiset<int> have, want(ranks);
  for (const int card : cards) have.insert(rank(card));
  return have == want;
}
bool noRepeatedRank(const TCards& cards) {
  std::set<int> ranks;
  for (const int card : cards) ranks.insert(rank(card));
  return ranks.size() == cards.size();
}
int selectionTarget() { return fnRuleParam(rpSelectionBuffer); }
// Under this target any number of pips totalling it make a group.
constexpr int kPipsTarget = 15;

// Pips up to `highPip` may not mix with higher cards; each higher rank only
// with its own kind, `repeatHigh` of them; with pips at most two cards.
bool pipsApartFromCourts(const TCards& cards, int highPip, bool repeatHigh) {
  // With highPip 10, 4 and 7 pass, 4 and Jack fail as mixed, and three pips fail on size. An empty
  // selection counts as higher cards and passes.
  const int pips = countIf(cards, [&](int c) { return rank(c) <= highPip; });
  if (pips > 0 && pips != static_cast<int>(cards.size())) return false;
  if (pips > 0) return cards.size() <= 2;
  return repeatHigh ? oneRank(cards) : noRepeatedRank(cards);
}

bool pipPairTotal(const TCards& cards, int highPip, int total) {
  // Both cards must be pips: with highPip 10 and total 11, 10 + Ace passes but a lone Jack does
  // not.
  return cards.size() == 2 && countIf(cards, [&](int c) { return rank(c) <= highPip; }) == 2 &&
         rankTotal(cards) == total;
}

// Code 20: court cards count ten.
int tenValueTotal(const TCards& cards) {
  int total = 0;
  for (const int card : cards) total += std::min(rank(card), 10);
  return total;
}

// The argument is ignored: the test reads the live selection, so the lists handed in must be that
// same selection.
bool contiguous(const TCards&) { return fnIsSelectionContiguous(); }

// Goes through fnNextRank and fnPrevRank, so a King and an Ace are neighbours too.
bool ranksCircle(int before, int after) { return after == fnNextRank(before) || after == fnPrevRank(before); }

// Code 95: every card a rank from the one before it.
bool chainOfRanks(const TCards& cards) {
  for (size_t i = 1; i < cards.size(); ++i)
    if (!ranksCircle(rank(cards[i - 1]), rank(cards[i]))) return false;
  return true;
}

// Grids five cards wide; cards touching corner to corner are neighbours too.
bool gridNeighbours(int a, int b) {
  return fnSpecialGames().isGridNeighbour5(fnPileOfFirstCard(a), fnPileOfFirstCard(b));
}

// Declared here because the press handler reads the table, which is built further down.
const std::map<TSelectionGroup, TGroupRule>& groupRules();

bool onPile(const TSpecialPress& press, TOn on, bool topOnly) {
  const std::string& name = press.pileName;
  if (press.card <= 0) return false;
  const bool tableau = startsWith(name, kTableauPrefix);
  // Covers tableau and reserve cards; a waste or foundation card passes this test whatever topOnly
  // says.
  if (topOnly && (tableau || startsWith(name, kReservePrefix)) && !fnIsTopCardOfTableauOrReserve(press.card))
    return false;
  switch (on) {
    case TOn::tableau: return tableau;
    case TOn::tableauTop: return tableau && fnIsTopCardOfTableauOrReserve(press.card);
    // The tableau card must be uncovered here; the waste is matched by its exact name.
    case TOn::tableauOrWaste: return (tableau && fnIsTopCardOfTableauOrReserve(press.card)) || name == kWasteName;
    case TOn::tableauOrReserve: return tableau || startsWith(name, kReservePrefix);
    case TOn::tableauOrFoundation: return tableau || startsWith(name, kFoundationPrefix);
    // Foundation cards are accepted too; the stock's exact name is the one exception.
    case TOn::anyCard: return name != kStockName;
  }
  return false;
}

TSpecialPressAnswer stockPress(const TSpecialPress& press, TStock stock) {
  const bool stockAlone = fnSpecialHas(prsStockAloneDeals);
  // With prsStockAloneDeals the name must match in full; otherwise a pile whose name merely begins
  // with the stock's name deals as well.
  if (stockAlone ? press.pileName != kStockName : !startsWith(press.pileName, kStockName)) return fnPressEnds();
  switch (stock) {
    case TStock::none: return fnPressEnds();
    case TStock::addRow: return fnSelectionStockAction(1, "Add_Tableaus");
    case TStock::clearAndAddRow:
      // fnMarkCard also runs when a card leaves the selection, so a second call takes the mark
      // off. The list is walked before foundation 0 is emptied, as that pile holds the selection.
      for (const int card : fnSelectedCards()) fnMarkCard(card);
      FoundationPiles[0].clear();
      return fnSelectionStockAction(1, "Add_Tableaus");
    case TStock::redeal: return fnSelectionStockAction(0, "Mazzo_Redeal");
    case TStock::monteCarlo: return fnSelectionStockAction(0, "Stock_To_Pile_Monte_Carlo");
    case TStock::turnWhenWasteEmpty:
      // The stock turns only while the waste is empty and the stock has a card to give.
      if (!fnStockHasCard() || fnWasteHasCard()) return fnPressEnds();
      return fnSelectionStockAction(0, "Mazzo_Vis");
  }
  return fnPressEnds();
}

bool isSelectionPress(const TSpecialPress& press, const TGroupRule& rule) {
  // These two cases accept either button. In the rest a left press is needed, and without
  // leftAnywhere it must be on the tableau, so for such rules a press on the stock does not get as
  // far as stockPress.
  if (fnSpecialHas(prsEveryPressSelects) || startsWith(press.pileName, kFoundationPrefix)) return true;
  return press.left && (rule.leftAnywhere || startsWith(press.pileName, kTableauPrefix));
}

bool clearsChain(int card) {
  // Under this trait, pressing a selected card drops the whole selection instead of that one card.
  if (!fnSpecialHas(prsSelectedPressClears) || !fnIsSelected(card)) return false;
  for (const int selected : fnSelectedCards()) fnMarkCard(selected);
  FoundationPiles[0].clear();
  return true;
}

void takeTheRest() {
  if (!fnSpecialHas(ruleChainTakesTheRest)) return;
  int holding = 0;
  for (int pile = 0; pile < fnRuleParam(rpTableauCount); ++pile) holding += fnIsPileEmpty(TableauPiles, pile) ? 0 : 1;
  // Exactly eight occupied piles trigger it: with four cards selected on four of them, the bottom
  // cards of the other four join and leave in the same removal.
  if (holding != 8) return;
  for (int pile = 0; pile < fnRuleParam(rpTableauCount); ++pile)
    if (const int first = fnBottomCardOf(TableauPiles, pile); first > 0 && !fnIsSelected(first))
      FoundationPiles[0] += fnCardCodeText(first);
}

bool removeGroup(const TGroupRule& rule) {
  // The rest must join before the removal, which works on the selection as it then stands.
  takeTheRest();
  bool moved = false;
  if (fnSpecialHas(prsRowPair)) {
    // The row-pair test with true takes over the removal, where the rule's valid passes false;
    // refill and the steps after it are skipped.
    moved = fnIsRowPairSelectionValid(true);
    if (fnGetStateFlag(sfGameWon)) fnEndGame();
    return moved;
  }
  moved = fnRemoveSelectedGroup(rule.refill);
  // Both follow-ups work on the table the removal leaves, so they come after it.
  if (fnSpecialHas(ruleCompactsTableauLeft)) fnCompactTableauLeft();
  if (fnSpecialHas(ruleTurnUpAfterGroup)) fnAutoTurnUpCards();
  return moved;
}

}  // namespace

TSpecialPressAnswer fnGroupSelectionPress(const TSpecialPress& press) {
  const auto found = groupRules().find(fnCurrentSpecialTraits().group);
  // A group without a row of its own falls back to this: cards from any pile but the stock,
  // complete when their ranks total the target.
  static const TGroupRule byTotal{.complete = [](const TCards& c) { return rankTotal(c) == selectionTarget(); }};
  const TGroupRule& rule = found == groupRules().end() ? byTotal : found->second;
  if (!isSelectionPress(press, rule)) return fnPressEnds();
  if (fnSpecialHas(prsTurnUpFaceDown) && press.left && startsWith(press.pileName, kTableauPrefix) && press.card > 0 &&
      fnIsCardFaceDown(press.card)) {
    // A covered face-down card is left as it is; either way the press ends, so turning a card up
    // does not also select it.
    if (fnIsTopCardOfTableauOrReserve(press.card)) fnTurnCardFaceUp(press.card, fnTableauPileOf(press.card));
    return fnPressEnds();
  }
  if (fnSpecialHas(prsEmptyFoundationBeeps) && startsWith(press.pileName, kFoundationPrefix) && press.card <= 0) {
    TSpecialPressAnswer refused = fnPressEnds();
    refused.beep = true;
    return refused;
  }
  // Not a selectable card, so it may be a stock press; stockPress just ends the press for other
  // piles.
  if (!onPile(press, rule.on, rule.topOnly)) return stockPress(press, rule.stock);
  const int card = press.card;
  // Must come before the toggle, which would take the card out and make it look unselected.
  if (clearsChain(card)) return fnPressEnds();
  if (fnSpecialHas(prsFaceDownIgnored) && fnIsCardFaceDown(card)) return fnPressEnds();
  // Taking a card back out is always allowed; only a joining card is judged.
  const bool joined = fnToggleSelected(card);
  // Toggling comes first because tests like contiguous read the live selection; an unfit card is
  // then refused after it has joined.
  const TCards selected = fnSelectedCards();
  if (joined && !rule.valid(selected, card)) return fnRefuseCard(card);
  // The pair is rewritten so that the card just pressed comes second.
  if (fnSpecialHas(ruleSelectionInPressOrder) && joined && selected.size() == 2)
    FoundationPiles[0] = fnPileOfCodes({selected.front(), card});
  fnMarkCard(card);
  TSpecialPressAnswer answer = fnPressEnds();
  // Read afresh, because the buffer may just have been rewritten. A selection made smaller by
  // taking a card out can complete too.
  if (rule.complete && rule.complete(fnSelectedCards()))
    answer.result = fnCompleteGroupLeaves([&] { return removeGroup(rule); });
  return answer;
}

namespace {
const std::map<TSelectionGroup, TGroupRule>& groupRules() {
  static const std::map<TSelectionGroup, TGroupRule> rules = [] {
    std::map<TSelectionGroup, TGroupRule> r;
    const auto atMost = [](size_t n) { return [n](const TCards& c, int) { return c.size() <= n; }; };
    const auto twoOfOneRank = [](const TCards& c) { return c.size() == 2 && oneRank(c); };
    // 4 + 7, or Jack, Queen, King in any order.
    const auto pairOrTrio = [](const TCards& c) { return pipPairTotal(c, 10, 11) || oneEach(c, {11, 12, 13}); };
    r[groupPipsOrFourHighCards] = {
        .valid =
            [](const TCards& c, int) {
              // Normally two pips at most, or high cards of one rank. Under target 15 any number
              // of pips may join, 2 + 3 + 4 + 6 for example.
              return pipsApartFromCourts(c, 9, true) ||
                     (selectionTarget() == kPipsTarget &&
                      countIf(c, [](int x) { return rank(x) <= 9; }) == static_cast<int>(c.size()));
            },
        .complete =
            [](const TCards& c) {
              // Four of one rank count from the Ten up; four Nines do not.
              if (c.size() == 4 && oneRank(c) && rank(c[0]) >= 10) return true;
              const bool allPips = countIf(c, [](int x) { return rank(x) <= 9; }) == static_cast<int>(c.size());
              if (selectionTarget() == kPipsTarget) return allPips && rankTotal(c) == kPipsTarget;
              return allPips && c.size() == 2 && rankTotal(c) == 10;
            }};
    // No count is asked for when completing, so with a target of 13 a King leaves alone, as does
    // the pair 6 + 7.
    r[groupTwoTopCardsToTarget] = {.stock = TStock::addRow,
                                   .leftAnywhere = true,
                                   .topOnly = true,
                                   .refill = false,
                                   .valid = atMost(2),
                                   .complete = [](const TCards& c) { return rankTotal(c) == selectionTarget(); }};
    // A wrong second card is refused at once: it must match in rank and touch the first, corners
    // included.
    r[groupNeighbourPairsOfRank] = {
        .on = TOn::tableauOrReserve,
        .stock = TStock::monteCarlo,
        .leftAnywhere = true,
        .refill = false,
        .valid = [](const TCards& c,
                    int) { return c.size() < 2 || (c.size() == 2 && oneRank(c) && gridNeighbours(c[0], c[1])); },
        .complete = twoOfOneRank};
    // Completion looks at the total alone, so a King goes by itself, while 5 + 8 need touching
    // piles.
    r[groupNeighbourPairsToThirteen] = {
        .on = TOn::tableauOrReserve,
        .stock = TStock::monteCarlo,
        .leftAnywhere = true,
        .refill = false,
        .valid =
            [](const TCards& c, int) {
              return c.size() < 2 || (c.size() == 2 && rankTotal(c) == 13 && gridNeighbours(c[0], c[1]));
            },
        .complete = [](const TCards& c) { return rankTotal(c) == 13; }};
    r[groupNeighbourChainsOfFour] = {.on = TOn::tableauOrReserve,
                                     .stock = TStock::monteCarlo,
                                     .leftAnywhere = true,
                                     .refill = false,
                                     .valid =
                                         [](const TCards& c, int) {
                                           // Rank steps are checked along the whole chain, but
                                           // touching only for the last two cards; earlier links
                                           // were checked as their cards joined.
                                           return c.size() <= 4 && chainOfRanks(c) &&
                                                  (c.size() < 2 || gridNeighbours(c[c.size() - 2], c.back()));
                                         },
                                     .complete = [](const TCards& c) { return c.size() == 4; }};
    r[groupRankPairsWithWaste] = {.on = TOn::tableauOrWaste,
                                  .stock = TStock::turnWhenWasteEmpty,
                                  .valid = [](const TCards& c, int) { return c.size() <= 2 && oneRank(c); },
                                  .complete = twoOfOneRank};
    // The row above is copied; the single difference is that a left press counts on any pile.
    r[groupRankPairsPressedAnywhere] = r[groupRankPairsWithWaste];
    r[groupRankPairsPressedAnywhere].leftAnywhere = true;
    r[groupElevensAndCourtTrios] = {.valid = [](const TCards& c, int) { return pipsApartFromCourts(c, 10, false); },
                                    .complete = pairOrTrio};
    r[groupAcesAndCourtEighteens] = {.valid =
                                         [](const TCards& c, int) {
                                           const int faces = countIf(c, isFace);
                                           const bool ace = countIf(c, [](int x) { return rank(x) == 1; }) > 0;
                                           // An Ace may not join others, and besides one face card
                                           // up to three different lower ranks fit.
                                           return c.size() <= 4 && faces <= 1 &&
                                                  static_cast<int>(c.size()) - faces <= 3 && (!ace || c.size() == 1) &&
                                                  noRepeatedRank(c);
                                         },
                                     .complete =
                                         [](const TCards& c) {
                                           if (c.size() == 1) return rank(c[0]) == 1;
                                           // The face card's rank is taken out of the total: King,
                                           // 4, 6, 8 gives 31 - 13 = 18. The search finds one,
                                           // since the count before it was 1.
                                           return c.size() == 4 && countIf(c, isFace) == 1 &&
                                                  rankTotal(c) - rank(*std::find_if(c.begin(), c.end(), isFace)) == 18;
                                         }};
    r[groupTouchingTensTwentiesThirties] = {
        .on = TOn::tableau, .stock = TStock::addRow, .leftAnywhere = true, .complete = [](const TCards& c) {
          const int total = tenValueTotal(c);
          // Two cards at least, so a lone Ten stays; Queen and King make 20, 3 and 7 make 10.
          return c.size() >= 2 && contiguous(c) && (total == 10 || total == 20 || total == 30);
        }};
    r[groupMatchedNeighbourPair] = {
        .on = TOn::tableau,
        .stock = TStock::addRow,
        .leftAnywhere = true,
        .valid = [](const TCards& c, int) { return c.size() == 1 || (c.size() == 2 && contiguous(c)); },
        .complete = [](const TCards& c) { return contiguous(c) && fnAreSelectionNeighboursMatched(); }};
    // A Seven leaves alone and 6 + 8 go as 14; the test above 0 keeps an empty selection, whose
    // total of 0 also divides by 7, from completing.
    r[groupTouchingSevens] = {
        .on = TOn::tableau,
        .stock = TStock::addRow,
        .leftAnywhere = true,
        .valid = [](const TCards& c, int) { return contiguous(c); },
        .complete = [](const TCards& c) { return contiguous(c) && rankTotal(c) % 7 == 0 && rankTotal(c) > 0; }};
    r[groupNinesAndTenToKing] = {
        .valid =
            [](const TCards& c, int) {
              // Two pips at most, or ranks from 10 up without repeats; a Ten counts as a high card
              // here.
              return pipsApartFromCourts(c, 9, false) && countIf(c, [](int x) { return rank(x) == 10; }) <= 1;
            },
        .complete =
            [](const TCards& c) {
              const bool allPips = countIf(c, [](int x) { return rank(x) <= 9; }) == static_cast<int>(c.size());
              // A single Nine or 4 + 5 completes; the other way is one each of Ten, Jack, Queen
              // and King.
              return (allPips && !c.empty() && rankTotal(c) == 9) || oneEach(c, {10, 11, 12, 13});
            }};
    r[groupTableauRankPairs] = {.on = TOn::tableau,
                                .valid = [](const TCards& c, int) { return c.size() <= 2 && oneRank(c); },
                                .complete = twoOfOneRank};
    // Like groupElevensAndCourtTrios, but confined to the tableau and capped at three cards.
    r[groupTableauElevensAndCourtTrios] = {
        .on = TOn::tableau,
        .valid = [](const TCards& c, int) { return c.size() <= 3 && pipsApartFromCourts(c, 10, false); },
        .complete = pairOrTrio};
    r[groupPipsMatchingCourts] = {.on = TOn::tableauOrFoundation,
                                  .stock = TStock::addRow,
                                  .valid =
                                      [](const TCards& c, int) {
                                        int faces = 0;
                                        for (const int card : c) faces += isFace(card) ? rank(card) : 0;
                                        // Two face cards total at least 22, so the limit of 13
                                        // lets in a single one; pips are not limited.
                                        return faces <= 13;
                                      },
                                  .complete =
                                      [](const TCards& c) {
                                        int faces = 0, pips = 0;
                                        for (const int card : c) (isFace(card) ? faces : pips) += rank(card);
                                        // A Queen with 5 and 7 completes if the cards touch;
                                        // without a face card nothing does.
                                        return faces != 0 && pips == faces && contiguous(c);
                                      }};
    r[groupSuitPairsInLine] = {.on = TOn::tableau,
                               .stock = TStock::monteCarlo,
                               .leftAnywhere = true,
                               .valid =
                                   [](const TCards& c, int pressed) {
                                     // Aces are refused outright, whether first or second.
                                     if (c.size() > 2 || rank(pressed) == 1) return false;
                                     return c.size() < 2 ||
                                            (fnCardSuit(c[0]) == fnCardSuit(c[1]) &&
                                             fnSameRowOrColumn(fnPileOfFirstCard(c[0]), fnPileOfFirstCard(pressed), 4));
                                   },
                               .complete = [](const TCards& c) { return c.size() == 2; }};
    r[groupRankPairsTwoApart] = {.on = TOn::tableau,
                                 .stock = TStock::clearAndAddRow,
                                 .leftAnywhere = true,
                                 .refill = false,
                                 .valid =
                                     [](const TCards& c, int) {
                                       if (c.size() < 2) return true;
                                       // Pile numbers from 1 up: 5 and 7 go together, 5 and 6 do
                                       // not, and beyond 21 no pair forms.
                                       const int a = fnTableauPileOf(c[0]) + 1, b = fnTableauPileOf(c[1]) + 1;
                                       return c.size() == 2 && oneRank(c) && a <= 21 && b <= 21 && std::abs(a - b) == 2;
                                     },
                                 .complete = [](const TCards& c) { return c.size() == 2; }};
    r[groupRowPair] = {.on = TOn::tableau,
                       .stock = TStock::addRow,
                       .leftAnywhere = true,
                       .valid = [](const TCards& c, int) { return c.size() == 1 || fnIsRowPairSelectionValid(false); },
                       .complete = [](const TCards& c) { return c.size() == 2; }};
    // One card makes up the selection, and whether it completes is decided by its neighbours.
    r[groupCardBetweenMatches] = {.on = TOn::tableau,
                                  .stock = TStock::redeal,
                                  .leftAnywhere = true,
                                  .valid = [](const TCards& c, int) { return c.size() == 1; },
                                  .complete = [](const TCards&) { return fnAreSelectionNeighboursMatched(); }};
    r[groupThirteensInLine] = {.on = TOn::tableau,
                               .valid =
                                   [](const TCards& c, int) {
                                     // A single card is allowed, and a King then completes at once
                                     // with its 13; 4 + 9 must lie in one line.
                                     return c.size() == 1 ||
                                            (c.size() == 2 && rankTotal(c) == 13 &&
                                             fnSameLineOf20(fnTableauPileOf(c[0]), fnTableauPileOf(c[1])));
                                   },
                               .complete = [](const TCards& c) { return rankTotal(c) == 13; }};
    r[groupTopRunsOfThree] = {.topOnly = true,
                              .valid =
                                  [](const TCards& c, int) {
                                    if (c.size() > 3) return false;
                                    // The run rises in selection order: 5, 6, 7 passes, 7 then 6
                                    // is refused.
                                    for (size_t i = 1; i < c.size(); ++i)
                                      if (rank(c[i]) != fnNextRank(rank(c[i - 1]))) return false;
                                    return true;
                                  },
                              .complete = [](const TCards& c) { return c.size() == 3; }};
    r[groupOddTotalPairs] = {.topOnly = true, .valid = atMost(2), .complete = [](const TCards& c) {
                               if (c.size() != 2) return false;
                               const int a = rank(c[0]), b = rank(c[1]);
                               // An Ace pairs with an Ace, a Three or a Queen. Other pairs need
                               // 13, 15 or 17, such as 6 + 7.
                               if (a == 1 || b == 1) {
                                 const int other = a == 1 ? b : a;
                                 return other == 1 || other == 3 || other == 12;
                               }
                               return a + b == 13 || a + b == 15 || a + b == 17;
                             }};
    r[groupGridPair] = {
        .on = TOn::tableau,
        .stock = TStock::redeal,
        .leftAnywhere = true,
        .valid = [](const TCards& c,
                    int) { return c.size() == 1 || (c.size() == 2 && fnIsGridPairSelectionValid(c[0], c[1])); },
        .complete = [](const TCards& c) { return c.size() == 2; }};
    return r;
  }();
  return rules;
}
}  // namespace

void fnRegisterSelectionGames() {
  // Rows with groupNone are passed over; the rest share the one handler, which finds its rule by
  // the current game's group.
  for (const TSpecialGameTraits& game : fnSpecialTraitRows())
    if (game.group != groupNone) fnRegisterSpecialCodes({game.code}, {.selectionPress = fnGroupSelectionPress});
}
