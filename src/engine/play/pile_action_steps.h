#pragma once
// The branches of the action executor, one per kind of action, and what they
// tell the frame's tail.
#include <string>
#include <vector>

struct TActionCall {
  int card = 0;
  std::string action;
  bool moved = false;
  // A card left a tableau pile: the tail turns up what it uncovered.
  bool fromTableau = false;
  // The pile that received the last card placed (for the table's scroll range).
  std::string placedOn;
  // Code 97's cards of the move, handed to its row routine.
  std::vector<int> workList;
};

// Card and run moves (index 0-based).
void fnMoveToFoundation(TActionCall& call, int index, bool autoplay);
void fnMoveToTableau(TActionCall& call, int index);
void fnMoveToReserve(TActionCall& call, int index);
void fnMoveToDiscard(TActionCall& call);
void fnMoveOntoWaste(TActionCall& call);

// Stock click; false when the game refuses the click (the call then skips the tail).
bool fnStockClick(TActionCall& call);
// "Add_Tableau...", "Add_Reserve...", "Fill_Tableaus".
void fnDealAction(TActionCall& call);
// "Selezionate_Dest", "Selezionate_Dest_Deck", "Selezionate_Reserve".
void fnRemoveSelection(TActionCall& call);
// "Selezionate_Fila".
void fnRefillAfterRemoval(TActionCall& call);
// "Stock_To_Pile_Monte_Carlo".
void fnCloseGapsAndRefill(TActionCall& call);

// The card counter after a card reached destKind from sourceKind.
void fnCountCardMove(int card, int sourceKind, int destKind, bool wasteTop = true);
