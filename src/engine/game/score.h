#pragma once
// The score of the current game, recomputed from the whole table after every
// move, undo and redo; cards played to the foundations by the deal add to it.
// It is kept in the register (m_Score) and shown in the score label.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Computes, shows and stores the score. Under codes 40 and 100 the score can
// declare the game lost; then the answer is true and the loss stays marked
// until fnEndGameLostByScore: the routine that started the move (or the undo)
// finishes it first and then calls that routine.
bool fnUpdateScore();
// 5 points per card for `count` cards, on top of the stored score.
void fnAddScore(int8_t count);

int fnDefaultScore();
// The score of the current game by its special-game code, before it is shown.
int fnComputeScore();
// Score and win test of code 79: Kings-down alternating runs from pile 3 on.
bool fnSequenceBonus(int& score);

bool fnIsGameLostByScore();
// Whether the board on the table with that score is lost by its game's
// rules, whether or not the game is in progress.
bool fnBoardLosesAtScore(int score);
// Drops the mark without ending anything.
void fnForgetScoreLoss();
// When the score marked the game lost: clears the mark, says so, lets the
// windows repaint, runs endGame and repaints the table's background. False
// (and nothing done) otherwise.
bool fnEndGameLostByScore(const std::function<void()>& endGame);

// The stock-group lines of the undo history (three per step, the discard
// pile third), read by the score of code 64. The undo history registers its
// list once; until then the history counts as empty.
void fnSetScoreUndoStock(const std::vector<std::string>* undoStock);
const std::vector<std::string>& fnScoreUndoStock();
