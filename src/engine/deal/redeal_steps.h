#pragma once
// The pieces that the redeal methods share.
#include <string>
#include <vector>

#include "engine/board/board_types.h"

class TInputBlock;

// The stock-group item into which gathered cards go.
int fnCollectingSlot();
std::string fnSlotName(int slot);
// Gathered cards added to the collecting slot lie face up there.
bool fnIsFaceUpCollectLayout();

// Every card of tableau pile index, top card first (gaps skipped); the cards
// fly to the collecting slot and the pile is left empty.
std::vector<int> fnGatherPileTopDown(TPileGroup& group, int index, const std::string& name);
// The cards of tableau piles 1 to rule parameter 383, each top down.
std::vector<int> fnGatherTableauPileByPile();
// Appends cards to a stock-group slot with a face flag.
void fnAppendToSlot(int slot, const std::vector<int>& cards, const std::string& face);

// What most methods do once their cards are gathered and ordered: the top
// cards turn up where the deal shows them, and deck variant 29 puts its
// hearts back in place.
void fnRedealCommonEndSteps();

// The methods with routines of their own. False: refused, nothing changed;
// its message comes with the input given back.
void fnRedealRotatePiles();
void fnRedealGatherAndDeal();
bool fnRedealCombinePiles(TInputBlock& block);
// False the second time: the waste goes to the reserves once a game.
bool fnRedealWasteToReserves();
// Methods 8, 9 and 15: gather and place their own way, with the common end
// steps before the placing.
void fnRedealRows();
void fnRedealFirstCards();
void fnRedealByRank();
