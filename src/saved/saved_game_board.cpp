/*
 * Carries a game between the program's global state and a TSavedGame. fnCaptureSavedGame gathers
 * the whole state at once, while the restoring functions put back one part each, so the caller
 * decides the order. fnRestoreCountersOfLog has to come after the history and the directions.
 * fnSavedCardRulesOf stands apart: it derives card limits from a game's parameters and changes no
 * state.
 */
#include "saved/saved_game_board.h"

#include <algorithm>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/main_game.h"
#include "engine/board/seq_lists.h"
#include "engine/board/undo_history.h"
#include "engine/game/game_start.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"

namespace {

constexpr int kCardsPerDeck = 52;
constexpr int kMostDecks = 4;
constexpr int kMostJokers = kLastJoker - kFirstJoker + 1;
constexpr int kUndoLog = 1;

int registerNumber(CfgField field) { return fnStrToIntDef(fnTrimStr(fnReadCfgField(field)), 0); }

// Both tables share the order of kUndoMarkers and kUndoStepRows: one index picks the list, the
// pile group and the row count of a section. Changing the order of one alone would send rows to
// the wrong piles.
TSnapshotList* const kUndoLists[kUndoSectionCount] = {&UndoStock, &UndoFoundations, &UndoTableau, &UndoReserves};
TPileGroup* const kGroups[kUndoSectionCount] = {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles};

}  // namespace

TSavedGame fnCaptureSavedGame() {
  TSavedGame game;
  game.gameCode = registerNumber(m_GameCode);
  game.backgroundPicture = fnReadCfgField(m_BackgroundBmp);
  game.backgroundColour = registerNumber(m_BackgroundCol);
  game.defaultBackground = fnReadCfgField(m_BackgroundDef);
  game.cardSize = fnReadCfgField(m_CardSize);
  game.cardSet = fnReadCfgField(m_CardSet);
  game.backCard = registerNumber(m_BackCard);
  game.seconds = fnElapsedSeconds();
  game.scoreKind = fnReadCfgField(m_ScoreKind);
  // Always set here, with 0 for a register value that is not a number; the score is left unset
  // only when a file is read.
  game.score = registerNumber(m_Score);
  game.passes = MainGame.m_PassesMade;
  game.pileDirs1 = MainGame.m_PileDirs1;
  game.pileDirs2 = MainGame.m_PileDirs2;
  game.moves = StateInts[siMoveCount];
  game.undos = StateInts[siUndoCount];
  game.playerName = fnTrimStr(fnReadCfgField(m_PlayerName));
  game.dealNumber = fnTrimStr(fnReadCfgField(m_DealNumber));
  for (int i = 0; i < kStartRuleCount; ++i) game.startRules[i] = RuleParams[rpFoundationStartRule(i)];
  fnPilesToStrings(game.board);
  // Copies the lists, so later moves do not change the captured game.
  for (int s = 0; s < kUndoSectionCount; ++s) game.undo[s] = *kUndoLists[s];
  game.undoLog = fnSeqListGet(kUndoLog);
  return game;
}

TSavedCardRules fnSavedCardRulesOf(int gameCode) {
  const std::vector<int> params =
      fnReadGameParams(gameCode, {rpCardCount, rpJokerCount, rpSelectionBuffer, rpSpecialGameCode});
  TSavedCardRules rules;
  // Custom games and games without a card count keep the default limits of TSavedCardRules.
  if (gameCode >= kFirstCustomCode || params[0] <= 0) return rules;
  // Rounds up to whole decks: 32 cards give (32 + 51) / 52 = 1 deck, 104 give 2, and the result is
  // held between 1 and 4.
  const int decks = std::clamp((params[0] + kCardsPerDeck - 1) / kCardsPerDeck, 1, kMostDecks);
  rules.highestCard = decks * kCardsPerDeck;
  rules.jokers = std::clamp(params[1], 0, kMostJokers);
  rules.selectionBuffer = params[2] != 0 || fnSpecialTraitsOf(params[3]).has(ruleSelectionInSnapshots);
  return rules;
}

void fnRestoreScoreAndDirections(const TSavedGame& game) {
  fnWriteCfgField(m_ScoreKind, game.scoreKind);
  // A score or pass count missing from the file leaves the present value alone, while the
  // directions below are always written.
  if (game.score) fnWriteCfgField(m_Score, std::to_string(*game.score));
  if (game.passes) MainGame.m_PassesMade = static_cast<int16_t>(*game.passes);
  MainGame.m_PileDirs1 = static_cast<int16_t>(game.pileDirs1);
  MainGame.m_PileDirs2 = static_cast<int16_t>(game.pileDirs2);
}

void fnRestoreSavedBoard(const TSavedGame& game) {
  // One iterator runs on through all four groups, 3 + 16 + 40 + 16 = 75 rows: the stock takes rows
  // 0 to 2, the foundations 3 to 18, the tableau 19 to 58 and the reserves 59 to 74.
  auto row = game.board.begin();
  for (int g = 0; g < kUndoSectionCount; ++g)
    for (int i = 0; i < kUndoStepRows[g]; ++i) fnStringToPile(*kGroups[g], i, *row++);
}

void fnRestoreSavedHistory(const TSavedGame& game) {
  for (int s = 0; s < kUndoSectionCount; ++s) *kUndoLists[s] = game.undo[s];
  fnSeqListSet(kUndoLog, game.undoLog);
}

void fnRestoreStartRules(const TSavedGame& game) {
  // A rule that is unset in the saved game keeps its present value in RuleParams.
  for (int i = 0; i < kStartRuleCount; ++i)
    if (game.startRules[i]) RuleParams[rpFoundationStartRule(i)] = static_cast<int16_t>(*game.startRules[i]);
}

void fnRestoreCountersOfLog() {
  // TSavedGame has no field for the redeal count, so it is counted again from the marks in the
  // log.
  StateInts[siRedealCount] = fnSeqListCountCode(kUndoLog, kMarkRedealCount);
  // In these games m_PileDirs1 serves as a flag for the special move, so the value restored
  // earlier is replaced by 1 or 0.
  if (fnSpecialHas(ruleOncePerGameMove))
    MainGame.m_PileDirs1 = fnSeqListCountCode(kUndoLog, kMarkSpecialMove) > 0 ? 1 : 0;
}
