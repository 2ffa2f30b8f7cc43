#pragma once
// The small captions some games keep beside their piles: the rank each
// foundation needs next, how many cards of a rank are still to come, pile
// numbers, card counts, suit marks, building directions and what a joker on
// a foundation stands for. Each routine works out its boxes from the board
// (a box with no text is erased) and hands them to the table's captions.
#include <string>
#include <vector>

#include "engine/ports/table_captions.h"

// Foundation f (from 0) of the games building by steps (and by doubled
// starts): the rank it takes next, or empty when none.
std::string fnGetNextRankCaption(int f);
std::vector<TCaptionBox> fnFoundationNextCaptions();
// The stock dealt in groups of twenty: the cards of the current group still
// on the waste; done once twenty cards have gone onto the tableau since the
// group began, or the waste is empty. The box under the waste shows how many
// of the twenty are used.
int fnCountDealtOfTwenty(bool& done);
bool fnIsDealGroupDone();
TCaptionBox fnStockCounterCaption();
void fnDrawStockCounter();
// Foundation 1 collects four of each rank in turn.
TCaptionBox fnFourOfRankCaption();
std::vector<TCaptionBox> fnPileNumberCaptions();
std::vector<TCaptionBox> fnRowNumberAndSuitCaptions();
std::vector<TCaptionBox> fnPileCardCountCaptions();
// One foundation, or every foundation for -1.
std::vector<TCaptionBox> fnFoundationSuitCaptions(int foundation);
TCaptionBox fnSuitCaption(int suit);
std::vector<TCaptionBox> fnDirectionCaptions();

struct TJokerValue {
  int foundation = -1;  // the foundation holding the joker; -1 none
  int key = 100;        // foundation * 100 + position + 100
  int rank = 14;        // 1..13, 14 when it stands for nothing yet
  int suit = -1;
};
TJokerValue fnFindJokerValue();
std::string fnJokerCaptionText(int rank);

// Draws what the current game shows at the end of a full repaint.
void fnDrawTableIndicators();
// The same captions redrawn after a move.
void fnDrawFoundationNextCards();
void fnDrawNextRankCaption();
void fnDrawPileCardCounts();
void fnDrawFoundationSuits(int foundation);
void fnDrawJokerValues();
// After a pile turned over.
void fnDrawDirectionCaptionsNow();
