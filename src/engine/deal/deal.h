#pragma once
// The deal: the card order of the game number laid out by the game's deal
// values, deck variants, base rules, foundation starts and deal-time play.
// Works on the board and RuleParams; the board must have been cleared and the
// start rules restored first.
#include <string>
#include <vector>

#include "engine/board/board_types.h"
#include "engine/deal/card_order.h"

// What a deal did with the cards besides laying them out.
struct TDealReport {
  std::vector<int> removed;  // taken out of play on purpose by the game's deck rules
  std::vector<int> undealt;  // still in the card order at the end (not on the board)
  // Rule cases without a sound result that the deal stepped around, one text
  // each; the game data should never lead to one.
  std::vector<std::string> guards;
};

// The deal of m_DealNumber.
void fnDealCards();
// The deal of a given game number (normalised to 13 digits); the register is
// not read.
TDealReport fnDealCardsOfNumber(const std::string& number);

// Deal value v from the order into item index of group.
void fnDealPileSpec(int v, TCardOrder& order, TPileGroup& group, int index);

// First -1 tries every foundation in use, any other value only foundation
// First (0-based). Scores one card when it plays.
bool fnPlayToFoundationAtDeal(int card, int first);
// Foundations 0-3 for tableau piles 0-3, 4-7 for piles 6-9, else 0-7.
bool fnPlayToFoundationGroup(int card, int pile);
// Plays the tableau cards that fit to the foundations, walking the piles by
// rule parameter 26. False when the walk had to stop at its bound.
bool fnDealTableauOrder();

// Card into the pile's first gap unless the pile already holds its rank.
bool fnAddCardIfRankAbsent(TPileGroup& group, int index, int card);
// Each King above the bottom of a tableau pile goes under it.
void fnMoveKingsToBottom();
// Sorts foundation index by card code, redraws, and sounds "Reorder" for
// more than one card.
void fnReorderFoundation(int index);

// Five different digits from characters 3, 5, 8, 10 and 12 of the 13-digit
// game number; a digit already taken becomes the next one up (9 wraps to 0).
std::string fnBuildTargetDigits(const std::string& number);

// Every card of order accounted for after a deal: on the board at most once,
// removed on purpose or left undealt, and nothing on the board that the
// order did not hold (jokers named by a deal value excepted). With
// allowUndealt false, undealt cards must lie on the board too. Empty when
// sound, else the first fault.
std::string fnDealConservationFault(const TCardOrder& order, const TDealReport& report, bool allowUndealt);
