#pragma once
// Shared by the steps of the deal; not for use outside it.
#include <functional>
#include <string>

#include "core/log.h"
#include "engine/board/board_types.h"
#include "engine/deal/card_order.h"
#include "engine/deal/deal.h"
#include "engine/rules/rule_params.h"

namespace deal {

inline void setParam(int number, int value) { RuleParams[static_cast<size_t>(number)] = static_cast<int16_t>(value); }

// Stops every walk of the deal that could otherwise go round for ever.
inline constexpr int kWalkLimit = 4096;

struct TDealRun {
  TCardOrder order;
  std::string number;  // 13 digits
  TDealReport report;

  void guard(const std::string& what) {
    report.guards.push_back(what);
    fnLog("deal", "game number " + number + ": " + what);
  }
  void removed(int code) {
    if (code > 0) report.removed.push_back(code);
  }
};

int codeOf(const std::string& entry);
// The number that the first six digits of the game number form.
int leadingNumber(const TDealRun& run);
// Index of the first entry whose code passes, -1 when none does.
int findInOrder(const TCardOrder& order, const std::function<bool(int)>& passes);
// Takes the first entry with this code out; false when there is none.
bool takeFromOrder(TCardOrder& order, int code);
// Takes entry index out and answers its code.
int takeAt(TCardOrder& order, int index);
// Takes out every entry whose code passes, noting them as removed.
void removeFromOrder(TDealRun& run, const std::function<bool(int)>& passes);

// Rank for the start rules: a joker counts as -2.
int startRank(int code);
int bottomCode(const TPileString& pile);

// Card alone into an empty pile; a pile that already holds cards keeps them
// and gets the card on top, noted as a guard.
void putAlone(TDealRun& run, TPileGroup& group, int index, int code, const std::string& face, const char* step);
// Empties a pile; its cards leave play on purpose.
void emptyPile(TDealRun& run, TPileGroup& group, int index);
// Replaces the cards of the pile that pass by gaps; they leave play on purpose.
void gapOutCards(TDealRun& run, TPileGroup& group, int index, const std::function<bool(int)>& passes);
// One card from the order, turned face up.
void dealOneFaceUp(TDealRun& run, TPileGroup& group, int index);

void dealFirstStageVariants(TDealRun& run);
void dealFoundationStarts(TDealRun& run);
void dealBaseRules(TDealRun& run);
void dealTimePlay(TDealRun& run);
void dealSecondStageVariants(TDealRun& run);

}  // namespace deal
