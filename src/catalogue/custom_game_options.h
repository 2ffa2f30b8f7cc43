#pragma once
// Which of the seven rules of a catalogue game the rules wizard may change,
// decided from the game's switches and, where a switch leaves it open, from
// its other rule parameters as the catalogue holds them.
struct TCustomOptions {
  bool cardsPerTurn = false;
  bool redeals = false;
  bool emptyTableau = false;
  bool tableauDirection = false;
  bool tableauRelation = false;
  bool foundationDirection = false;
  bool foundationRelation = false;

  bool any() const {
    return cardsPerTurn || redeals || emptyTableau || tableauDirection || tableauRelation || foundationDirection ||
           foundationRelation;
  }
};

// For a custom code the answers of its base game; all false for a code the
// catalogue does not know.
TCustomOptions fnGetGameOptionFlags(int code);

// The catalogue game a code plays: itself below 8000, else its record's base
// game (-1 when the record is missing).
int fnBaseGameOf(int code);
