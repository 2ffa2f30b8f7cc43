/*
 * Handles presses on face-down tableau cards in the memory games and gathers the figures for the
 * result window. A press turns a card up, judges it against the run kept in the first reserve pile
 * or against the other face-up card, then refreshes the score and the won flag. Face-up tableau
 * cards are themselves the record of a half-finished pair, so no separate selection is stored. The
 * press routines take effect only after fnRegisterMemoryGames has bound them to their game codes.
 */
#include "special/memory_games.h"

#include <vector>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/board_tally.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/board/undo_history.h"
#include "engine/game/end_game.h"
#include "engine/game/score.h"
#include "engine/game/win_check.h"
#include "engine/play/after_move_rules.h"
#include "engine/play/pile_action.h"
#include "engine/play/turn_up.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"
#include "engine/rules/pick_up.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "special/memory_rules.h"
#include "special/special_codes.h"
#include "special/special_games.h"

namespace {

TMemoryEndView silentEnd;
// Not owned: the view must outlive its use here or be reset with null, which brings back silentEnd
// and its empty showResult.
TMemoryEndView* endView = nullptr;

constexpr int kAceToKing = 36;
constexpr int kPairs = 37;
constexpr int kForgetMeNot = 38;

// The offset counts characters in the pile's string, not cards; pile stays -1 for a card that is
// not in the tableau.
struct TPlace {
  int pile = -1;
  size_t offset = 0;
};

TPlace placeOf(int card) {
  for (int pile = 0; pile < fnTableauPilesInUse(); ++pile) {
    const size_t at = fnFindCodeOffset(TableauPiles[static_cast<size_t>(pile)], card);
    if (at != std::string::npos) return {pile, at};
  }
  return {};
}

std::vector<int> faceUpTableauCards() {
  std::vector<int> cards;
  for (int pile = 0; pile < fnTableauPilesInUse(); ++pile)
    for (int card : fnPileCodes(TableauPiles[static_cast<size_t>(pile)]))
      if (card > 0 && !fnIsCardFaceDown(card)) cards.push_back(card);
  return cards;
}

// After every press: the score, the won flag, and the end once nothing is left to turn.
void afterPress() {
  fnUpdateScore();
  fnRefreshWonFlag();
  if (fnNoFaceDownInTableau()) fnEndGame();
}

// A refused press is still marked as taken; only the result tells the two apart.
TSpecialPressAnswer taken(bool result) {
  TSpecialPressAnswer answer;
  answer.taken = true;
  answer.result = result;
  return answer;
}

bool onFaceDownTableauCard(const TSpecialPress& press) {
  return press.card > 0 && fnIsCardFaceDown(press.card) && placeOf(press.card).pile >= 0;
}

TSpecialPressAnswer pressAceToKing(const TSpecialPress& press) {
  if (!onFaceDownTableauCard(press)) return taken(false);
  // The card goes up before the run is judged, because a break turns the tableau down and must
  // include this card.
  fnTurnCardFaceUp(press.card, placeOf(press.card).pile);
  fnSequenceLength(fnCardCodeText(press.card));
  fnAddMove();
  afterPress();
  return taken(true);
}

TSpecialPressAnswer pressPairs(const TSpecialPress& press) {
  if (!onFaceDownTableauCard(press)) return taken(false);
  fnTurnMemoryCard(press.card);
  afterPress();
  return taken(true);
}

// A matched card leaves its slot as a gap so the grid keeps its shape.
void discardKeepingPlace(int card) {
  // Looked up before the discard, since afterwards the card's offset can no longer be found.
  const TPlace place = placeOf(card);
  if (place.pile < 0) return;
  fnTableView().liftCard(card, true);
  if (!fnDoPileAction(static_cast<int16_t>(card), "Waste")) return;
  TableauPiles[static_cast<size_t>(place.pile)].insert(place.offset, kGap);
  fnTableView().showPile(fnTableauPileName(place.pile + 1));
  // Each discarded card gives back one undo step and one move; the move for the pair itself was
  // added in fnTurnMemoryCard.
  fnDropUndoSteps(1);
  fnSubtractMoves(1);
}

}  // namespace

// With an empty text this only measures the run and changes nothing, which is how the result
// window reads it.
int fnSequenceLength(const std::string& cardText) {
  TPileString& found = ReservePiles[0];
  const std::string card = fnTrimStr(cardText);
  if (!card.empty()) found += card;
  const std::vector<int> cards = fnPileCodes(found);
  const int length = fnSequenceRunLength(cards);
  // Ace, 2, 5 gives length 2 for three cards, so the run is emptied, yet this call still returns
  // 2. A first card other than an Ace gives 0 for one card and also starts over.
  if (!card.empty() && length != static_cast<int>(cards.size())) {
    found.clear();
    fnTurnTableauCardsDown();
  }
  return length;
}

bool fnTurnMemoryCard(int card) {
  if (!fnIsCardFaceDown(card)) return true;
  // Collected before the turn, so the pressed card is appended once, as the second of the pair.
  // With two cards already up, the pressed card stays down and those two are judged.
  std::vector<int> up = faceUpTableauCards();
  if (up.size() < 2) {
    fnTurnCardFaceUp(card, placeOf(card).pile);
    up.push_back(card);
  }
  if (up.size() != 2) return true;
  fnAddMove();
  // Under code 37 card 5 matches only 57, its twin 52 codes away; under 39 equal rank is enough.
  if (!fnIsMemoryMatch(RuleParams[rpSpecialGameCode] == kPairs, up[0], up[1])) {
    fnTurnTableauCardsDown();
    return true;
  }
  for (int matched : up) discardKeepingPlace(matched);
  return true;
}

void fnRegisterMemoryGames() {
  fnRegisterSpecialCodes({kAceToKing}, {.cardPress = pressAceToKing});
  fnRegisterSpecialCodes({kPairs, 39}, {.cardPress = pressPairs});
}

TMemoryResult fnMemoryResult(bool won) {
  TMemoryResult r;
  r.won = won;
  r.total = fnStrToIntDef(fnReadCfgField(m_Score), 0);
  r.target = RuleParams[rpTargetScore];
  // Default for the games that count turn-downs; the kForgetMeNot case replaces it, so 7 matches
  // there give 3 misses.
  r.misses = MainGame.m_TurnDownCount;
  switch (RuleParams[rpSpecialGameCode]) {
    case kPairs:
      // Each match puts two cards on the discard pile, hence the halving.
      r.page = 0, r.perMatch = 10, r.perMiss = -2, r.matches = fnDiscardCount() / 2;
      r.gridRows = RuleParams[rpTableauCount];
      break;
    case kAceToKing: r.page = 1, r.perMatch = 15, r.perMiss = -1, r.matches = fnSequenceLength(""); break;
    case kForgetMeNot:
      // Its lines add up: the start is minus the cards dealt.
      r.page = 2, r.perMatch = 10, r.perMiss = 0, r.start = -RuleParams[rpCardCount];
      r.matches = fnSpecialGames().countForgetMeNotMatches(), r.misses = 10 - r.matches;
      break;
    default: r.page = 3, r.perMatch = 7, r.perMiss = -1, r.matches = fnDiscardCount() / 2; break;
  }
  return r;
}

void fnSetMemoryEndView(TMemoryEndView* view) { endView = view; }
TMemoryEndView& fnMemoryEndView() { return endView ? *endView : silentEnd; }
void fnShowMemoryGameEnd(bool won) { fnMemoryEndView().showResult(fnMemoryResult(won)); }

int TSpecialGames::sequenceLength() { return fnSequenceLength(""); }
void TSpecialGames::showMemoryGameEnd(bool won) { fnShowMemoryGameEnd(won); }
