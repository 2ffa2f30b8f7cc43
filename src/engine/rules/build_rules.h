#pragma once
// The build rules with a rule of their own (codes 4 to 212), as rows of the
// placement question. Internal to the placement code.
#include <span>

#include "engine/board/board_types.h"

struct TPlaceQuery {
  int top;
  int card;
  int emptyRule;
  int baseRank;
  int direction;
  int buildRule;
  bool onFoundation;
  bool endRankFlag;
  int pileIndex;
  int heldCount;

  // Where the card lies, looked up once and only when a rule asks.
  TPileLocation location() const;
  bool fromTableau() const;
  bool fromReserve() const;
  bool fromWaste() const;

  // The cache of location(); not part of the question.
  mutable bool located_ = false;
  mutable TPileLocation location_ = kLocNowhere;
};

// What a rule reached: its verdict, and whether the common rule goes on from
// there (a rule may have replaced the query's build rule or direction).
struct TRuleOutcome {
  bool verdict;
  bool toCommonRule;
};

// The common rule's empty-pile part (table of empty rules).
bool fnEmptyPileAccepts(const TPlaceQuery& q);

// The ranks and colours a rule compares: R of the top, r of the card.
struct TRankPair {
  int R;
  int r;
  bool sameSuit;
  bool sameColour;

  bool up() const { return r == R + 1; }
  bool down() const { return r == R - 1; }
  bool aceOnKing() const { return r == 1 && R == 13; }
  bool kingOnAce() const { return r == 13 && R == 1; }
  bool upOrAceOnKing() const { return up() || aceOnKing(); }
  bool downOrKingOnAce() const { return down() || kingOnAce(); }
  bool upOrDown() const { return up() || down(); }
  bool upOrDownWrapping() const { return upOrDown() || aceOnKing() || kingOnAce(); }
};
TRankPair fnRankPair(const TPlaceQuery& q);

// A build rule of its own: its verdict on q, p holding what it compares.
using TBuildRule = TRuleOutcome (*)(TPlaceQuery& q, const TRankPair& p);
struct TBuildRuleRow {
  int code;
  TBuildRule rule;
};
// Codes 4 to 99 and 100 to 212 that have a rule of their own, by code.
std::span<const TBuildRuleRow> fnLowBuildRules();
std::span<const TBuildRuleRow> fnHighBuildRules();
// The row of a code; nullptr when the common rule alone decides.
const TBuildRuleRow* fnBuildRuleRow(int code);

inline TRuleOutcome fnRuleDecides(bool verdict) { return {verdict, false}; }
inline TRuleOutcome fnRuleToCommon(bool verdict = false) { return {verdict, true}; }

// Suits distinct among the group of four foundations that holds pile i
// (0-3, else 4-7), card in slot `slot`.
bool fnSuitsDistinctInGroupOf(int i, int card, int slot);
// The start rank of foundation i (rule parameter 55 + i).
int fnStartRankOf(int i);
