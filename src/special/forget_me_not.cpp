/*
 * Runs a memory game around the ten answer piles at the front of the tableau. The timed step turns
 * the foundation cards down and puts their second-deck twins on the pool piles behind the answers,
 * at places derived from the game number. After a move, the check waits for ten filled answers,
 * shows the foundations again, marks the matches and asks for the game's end.
 */
#include "special/forget_me_not.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/cfg_register.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/undo_history.h"
#include "engine/game/end_game.h"
#include "engine/game/score.h"
#include "engine/ports/table_view.h"
#include "engine/rules/rule_params.h"
#include "special/memory_rules.h"
#include "special/special_games.h"

namespace {
constexpr int kAnswers = 10;
constexpr int kTwinOffset = 52;

int cardsToRemember() { return std::min(fnRuleParam(rpFoundationCount), kAnswers); }

std::vector<int> rememberedCards() {
  std::vector<int> cards;
  for (int f = 0; f < cardsToRemember(); ++f) cards.push_back(fnBottomCardOf(FoundationPiles, f));
  return cards;
}

std::vector<int> answers() {
  std::vector<int> cards;
  for (int t = 0; t < kAnswers; ++t) cards.push_back(fnBottomCardOf(TableauPiles, t));
  return cards;
}

// The game number alone decides the places, so a game number replays the same game.
uint32_t seedOfGameNumber() {
  // Characters other than digits are skipped and a field without digits gives 0; a number too long
  // for 32 bits wraps, still the same for the same text.
  uint32_t seed = 0;
  for (const char digit : fnTrimStr(fnReadCfgField(m_DealNumber)))
    if (digit >= '0' && digit <= '9') seed = seed * 10 + static_cast<uint32_t>(digit - '0');
  return seed;
}
}  // namespace

void fnForgetMeNotTimedStep() {
  const int first = fnBottomCardOf(FoundationPiles, 0);
  // A card already turned down or a first answer already given stops the step, so the twins are
  // not laid twice.
  if (first <= 0 || fnIsCardFaceDown(first) || !fnIsPileEmpty(TableauPiles, 0)) return;
  fnPushUndoSnapshot(true, true);
  fnTableView().turnFoundationCards(true);
  fnPlaceForgetMeNotTwins();
  fnTableView().repaintTable();
}

void fnPlaceForgetMeNotTwins() {
  std::vector<bool> taken;
  // Index 0 of taken is pile 10, so place 3 comes back as pile 13 below.
  for (int t = kAnswers; t < fnTableauPilesInUse(); ++t) taken.push_back(!fnIsPileEmpty(TableauPiles, t));
  const std::vector<int> cards = rememberedCards();
  const std::vector<int> places = fnForgetMeNotPlaces(taken, static_cast<int>(cards.size()), seedOfGameNumber());
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i] > 0 && places[i] >= 0)
      fnAddCardToPile(TableauPiles, kAnswers + places[i], cards[i] + kTwinOffset, "1");
}

int fnCountForgetMeNotMatches(bool mark) {
  const std::vector<int> given = answers();
  const int matches = fnCountTwinMatches(rememberedCards(), given);
  if (mark && matches > 0)
    for (size_t i = 0; i < given.size(); ++i)
      if (given[i] == rememberedCards()[i] + kTwinOffset) fnTableView().markCard(given[i]);
  return matches;
}

void fnCheckForgetMeNotDone() {
  // An empty cell yields a code of 0 or less; one is enough to keep the game going.
  for (const int card : answers())
    if (card <= 0) return;
  fnTableView().turnFoundationCards(false);
  fnTableView().repaintTable();
  fnCountForgetMeNotMatches(true);
  fnUpdateScore();
  if (!fnEndGame()) {
    fnTableView().paintChosenBackground();
    fnTableView().copyBufferToForm();
  }
}

int TSpecialGames::countForgetMeNotMatches() { return fnCountForgetMeNotMatches(false); }
void TSpecialGames::checkForgetMeNotDone() { fnCheckForgetMeNotDone(); }
