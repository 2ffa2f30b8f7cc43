/*
 * Picks a search for the current game, runs it on a copy of the game state, and puts the won
 * position in place of the dealt one. solveCurrent tries the model readers in turn; the solve
 * function that matches searches in its model and hands the line to replay, directly or through
 * replayPresses, so that the engine confirms the win. solveStaged checks its line itself, while
 * the best-first and depth searches are taken at their word here. The replays add to line without
 * clearing it and then compare its length, so it must come in empty.
 */
#include "corvanta-solve/solve_deal.h"

#include <algorithm>
#include <iostream>

#include "core/card_codes.h"
#include "core/state.h"
#include "corvanta-solve/depth_search.h"
#include "corvanta-solve/discard_search.h"
#include "corvanta-solve/klondike_search.h"
#include "corvanta-solve/monte_carlo_search.h"
#include "corvanta-solve/pyramid_search.h"
#include "corvanta-solve/solver_moves.h"
#include "corvanta-solve/solver_state.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/game/game_state.h"

namespace {

// The model's line, kept only when the engine plays it to a win.
bool solveStaged(const TSolveOptions& options, std::vector<std::string>& line) {
  std::vector<uint8_t> stock;
  const TSpiderBoard board = fnSpiderBoardFromEngine(stock);
  TSpiderSearch search(board, stock, options.spider);
  std::vector<TSpiderMove> moves;
  if (!search.solve(moves)) {
    // For the message alone: a pile byte with its high bit set is counted as a face-down card.
    int down = 0;
    for (const std::string& pile : search.closest().piles)
      down += static_cast<int>(std::count_if(pile.begin(), pile.end(), [](char c) { return (c & 0x80) != 0; }));
    std::cerr << "closest: " << search.closest().home << " runs home, " << down << " face down, "
              << search.closest().dealt << " rows dealt\n";
    return false;
  }
  TMoveResult result = TMoveResult::moved;
  for (const TSpiderMove& move : moves) {
    line.push_back(fnSpiderCommand(move));
    result = fnMakeSolverMove(line.back());
    // Any result but moved ends the replay, a win included. A win before the last move therefore
    // leaves line shorter than moves and is not accepted.
    if (result != TMoveResult::moved) break;
  }
  if (result != TMoveResult::won || line.size() != moves.size())
    std::cerr << "the engine disagrees at move " << line.size() << ": " << line.back() << "\n";
  return result == TMoveResult::won && line.size() == moves.size();
}

// The foundation the engine holds each suit on, -1 while the suit has none.
std::array<int, 4> foundationsOfSuits() {
  // Indexed by suit, not by foundation: if foundation 2 starts with a card of suit 1, slots[1]
  // becomes 2.
  std::array<int, 4> slots{-1, -1, -1, -1};
  for (int f = 0; f < 4; ++f)
    if (!fnIsPileEmpty(FoundationPiles, f))
      slots[static_cast<size_t>(fnCardSuit(fnBottomCardOf(FoundationPiles, f)))] = f;
  return slots;
}

// A model's line played through the engine, with the automatic moves off so
// that each card goes where the model put it; a line the engine does not
// play to a win leaves the deal undecided.
template <typename TBoard, typename TMove, typename TCommand, typename TApply>
void replay(TSolveOutcome& outcome, TBoard board, const std::vector<TMove>& moves, TCommand command, TApply apply,
            std::vector<std::string>& line) {
  // Without a win there is no line to check, and neither the engine nor line is touched.
  if (outcome.verdict != TCellVerdict::won) return;
  // One array serves the whole line, so a command that takes it by reference can note a foundation
  // there for later moves.
  std::array<int, 4> slots = foundationsOfSuits();
  // The switch is part of the line given back, as the moves were found without automatic ones. It
  // also adds one entry, so three moves must end with a line of four.
  line.push_back("autoplay off");
  TMoveResult result = fnMakeSolverMove(line.back());
  for (const TMove& move : moves) {
    // The command is worded from the board as it lies before the move, so apply has to come after
    // it.
    line.push_back(command(board, move, slots));
    apply(board, move);
    result = fnMakeSolverMove(line.back());
    if (result != TMoveResult::moved) break;
  }
  if (result != TMoveResult::won || line.size() != moves.size() + 1) {
    std::cerr << "the engine disagrees at move " << line.size() << ": " << line.back() << "\n";
    // A disagreement does not show that the deal is lost. The presses made so far stay in line, so
    // a caller should go by the verdict before using it.
    outcome.verdict = TCellVerdict::undecided;
  }
}

TSolveOutcome solveCells(const TSolveOptions& options, const TCellRules& rules, const TCellBoard& board,
                         std::vector<std::string>& line) {
  TCellSearch search(rules, options.search.budget);
  std::vector<TCellMove> moves;
  // Braces evaluate from left to right, so the count is read after the search has run; the other
  // solve functions rely on this too.
  TSolveOutcome outcome{search.solve(board, moves), search.expanded()};
  replay(outcome, board, moves, fnCellCommand, fnApplyCellMove, line);
  return outcome;
}

TSolveOutcome solveKlondike(const TSolveOptions& options, const TKlondikeRules& rules, const TKlondikeBoard& board,
                            std::vector<std::string>& line) {
  TKlondikeSearch search(rules, options.search.budget);
  std::vector<TKlondikeMove> moves;
  TSolveOutcome outcome{search.solve(board, moves), search.expanded()};
  // Set before the second search, so a win found with the cards known is not marked as the
  // player's view.
  outcome.playerView = outcome.verdict == TCellVerdict::won;
  if (outcome.verdict != TCellVerdict::won && !options.blindOnly) {
    // What a player cannot win blind may still be won, or be lost whatever is played.
    outcome.verdict = search.solveKnown(board, moves);
    outcome.expanded += search.expanded();
  }
  // replay calls apply with a board and a move alone, so the rules are bound here.
  const auto apply = [&rules](TKlondikeBoard& at, const TKlondikeMove& move) { fnApplyKlondikeMove(rules, at, move); };
  replay(outcome, board, moves, fnKlondikeCommand, apply, line);
  return outcome;
}

// A model's line that is the driver's presses themselves.
void replayPresses(TSolveOutcome& outcome, const std::vector<std::string>& presses, std::vector<std::string>& line) {
  const auto command = [](int, const std::string& press, std::array<int, 4>&) { return press; };
  replay(
      outcome, 0, presses, command, [](int, const std::string&) {}, line);
}

TSolveOutcome solveDiscard(const TSolveOptions& options, const TDiscardRules& rules, const TDiscardBoard& board,
                           std::vector<std::string>& line) {
  TDiscardSearch search(rules, options.search.budget);
  std::vector<int> moves;
  TSolveOutcome outcome{search.solve(board, moves), search.expanded()};
  std::vector<std::string> presses;
  for (const int move : moves) presses.push_back(fnDiscardCommand(move));
  replayPresses(outcome, presses, line);
  return outcome;
}

TSolveOutcome solvePyramid(const TSolveOptions& options, const TPyramidBoard& board, std::vector<std::string>& line) {
  TPyramidSearch search(board, options.search.budget);
  std::vector<TPyramidMove> moves;
  TSolveOutcome outcome{search.solve(moves), search.expanded()};
  // The presses are worded by playing the moves from the deal again, since a card's number depends
  // on what has left its row.
  replayPresses(outcome, search.commands(moves), line);
  return outcome;
}

TSolveOutcome solveMonteCarlo(const TSolveOptions& options, const TMonteCarloBoard& board,
                              std::vector<std::string>& line) {
  TMonteCarloSearch search(options.search.budget);
  std::vector<TMonteCarloMove> moves;
  TSolveOutcome outcome{search.solve(board, moves), search.expanded()};
  std::vector<std::string> presses;
  for (const TMonteCarloMove& move : moves)
    for (std::string& press : fnMonteCarloCommands(move)) presses.push_back(std::move(press));
  replayPresses(outcome, presses, line);
  return outcome;
}

// The first reader that accepts the game decides, so the order of the tests matters. engineOnly
// shuts off all five models; staged shuts off the free-cell and Klondike ones, while the other
// three still come before the staged search.
TSolveOutcome solveCurrent(const TSolveOptions& options, std::vector<std::string>& line) {
  TCellRules rules;
  TCellBoard board;
  if (!options.engineOnly && !options.staged && fnCellGameFromEngine(rules, board))
    return solveCells(options, rules, board, line);
  TDiscardRules discardRules;
  TDiscardBoard discardBoard;
  if (!options.engineOnly && fnDiscardGameFromEngine(discardRules, discardBoard))
    return solveDiscard(options, discardRules, discardBoard, line);
  TPyramidBoard pyramidBoard;
  if (!options.engineOnly && fnPyramidGameFromEngine(pyramidBoard)) return solvePyramid(options, pyramidBoard, line);
  TMonteCarloBoard monteCarloBoard;
  if (!options.engineOnly && fnMonteCarloGameFromEngine(monteCarloBoard))
    return solveMonteCarlo(options, monteCarloBoard, line);
  TKlondikeRules klondikeRules;
  TKlondikeBoard klondikeBoard;
  if (!options.engineOnly && !options.staged && fnKlondikeGameFromEngine(klondikeRules, klondikeBoard))
    return solveKlondike(options, klondikeRules, klondikeBoard, line);
  // Finding no win proves a loss only when the search reports itself exhausted.
  const auto verdict = [](bool won, bool exhausted) {
    return won ? TCellVerdict::won : exhausted ? TCellVerdict::lost : TCellVerdict::undecided;
  };
  // A staged search that fails gives undecided, never lost, and its expanded count is always given
  // as 0.
  if (options.staged) return {solveStaged(options, line) ? TCellVerdict::won : TCellVerdict::undecided, 0};
  if (options.bestFirst) {
    TBestFirstSearch search(options.search);
    const bool won = search.solve(line);
    return {verdict(won, search.exhausted()), search.expanded()};
  }
  TDepthSearch search(options.search.budget, options.lookAhead, options.search.weights);
  const bool won = search.solve(line);
  return {verdict(won, search.exhausted()), search.expanded()};
}

}  // namespace

TSolveOutcome fnSolveDealt(const TSolveOptions& options, std::vector<std::string>& line) {
  // The search plays on a copy of the dealt game; only a won line is kept.
  TGameState work = fnCurrentGameState();
  TSolveOutcome outcome;
  // Any search but the player's view reads the stock, or takes a move back
  // once it has seen the card the move turned up.
  const bool hidden = fnAnyCardFaceDownInPlay();
  {
    // The block ends this scope before work is moved from below.
    const TCurrentGameScope playOnCopy(work);
    outcome = solveCurrent(options, line);
  }
  // hidden was read before the search, since play turns cards up. A win by solveKnown over
  // face-down cards sets the flag; a win by Klondike's first search does not, nor does one on a
  // deal that lay open.
  outcome.knewFaceDown = outcome.verdict == TCellVerdict::won && hidden && !outcome.playerView;
  if (outcome.verdict == TCellVerdict::won) fnSetGameState(std::move(work));
  return outcome;
}
