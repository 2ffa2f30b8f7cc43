#pragma once
// The four pile groups and the operations that add, find, take and locate cards.
#include <string>

#include "engine/board/board_types.h"

extern TPileGroup& StockPiles;       // stock, waste, discard pile
extern TPileGroup& FoundationPiles;  // 16
extern TPileGroup& TableauPiles;     // 40
extern TPileGroup& ReservePiles;     // 16

extern TPileGroup& SavedStock;
extern TPileGroup& SavedFoundations;
extern TPileGroup& SavedTableau;
extern TPileGroup& SavedReserves;

// The start-up board: every card face up, every pile empty, full group sizes.
void fnInitBoard();

// Piles in use by the current game, kept within the group sizes.
int fnFoundationsInUse();
int fnTableauPilesInUse();
int fnReservesInUse();
// The first `count` piles of group, no more than it holds.
int fnPilesToSearch(const TPileGroup& group, int count);

// What fnFindCardInPile does to the position it finds.
enum TFindMode : int {
  fmSearchOnly = 0,
  fmDelete = 1,
  fmLeaveGap = 2,
  fmDeleteWithGapBelow = 3,
  fmFiveGaps = 4,
};

// Face "" keeps the card's face flag. Indexes outside the group are ignored.
void fnAddCardToPile(TPileGroup& group, int index, int code, const std::string& face);
// Names that address no pile add nothing.
void fnAddCardToNamedPile(const std::string& name, int code, const std::string& face);

bool fnFindCardInPile(TPileGroup& group, int index, int code, int mode);
TPileKind fnFindAndTakeCard(int code, int mode);
inline TPileKind fnTakeCard(int code) { return fnFindAndTakeCard(code, fmDelete); }
inline TPileKind fnTakeCardLeaveGap(int code) { return fnFindAndTakeCard(code, fmLeaveGap); }
// Returns pkTableau, or pkNone when the card is in no tableau pile.
TPileKind fnTakeTableauCardKeepGaps(int code);

TPileLocation fnLocateCard(int code);

// Where the hint history records a card: kind 4 tableau, 6 reserve, 3 waste
// (not a TPileKind), -1 elsewhere; index 0-based.
struct TCardSource {
  int kind;
  int index;
};
TCardSource fnCardSourcePile(int code);

bool fnIsTopCardOfTableauOrReserve(int code);

void fnBackupPileLists();
void fnRestorePileLists();
