#pragma once
// The card counter's grid: one row per suit and deck (clubs, diamonds,
// spades, hearts of deck 1, then of deck 2, ...), one column per rank, and
// for each card whether it was seen face up, face down or not at all in the
// counted piles (the stock and waste, the table, or both).
#include <vector>

enum class TCounterCell { none, up, down };

struct TCardCounterOptions {
  bool stockOnly = false;
  bool tableauOnly = true;
  bool inverted = false;
  bool highlight = true;
};

inline constexpr int kCounterRowPitch = 18;
inline constexpr int kCounterRowTop = 3;
inline constexpr int kCounterColumnPitch = 14;

class TCardCounterGrid {
 public:
  TCardCounterOptions options;

  // Every card of a game of cardCount cards unseen.
  void clear(int cardCount);
  // Clear, then every card of the counted piles.
  void recount();
  // A card left (state 2) or reached a pile of pileKind; false when the pile
  // is not counted and nothing changed.
  bool cardChanged(int card, int pileKind, int state, bool faceUp);
  // The waste's new top card shows face up where only the top is seen.
  bool wasteTopChanged(int pileKind);

  int cardCount() const { return static_cast<int>(cells_.size()); }
  // What the cell shows, the inversion applied; none for a card outside the game.
  TCounterCell shown(int card) const;
  // 4 rows a deck: 4, 8, 12 or 16.
  int rowsInUse() const;

  // Row of a card: hearts 3, diamonds 1, clubs 0, spades 2, plus 4 a deck.
  static int rowOfCard(int card);
  static int rowTop(int row) { return kCounterRowPitch * row + kCounterRowTop; }
  static int cardLeft(int card);
  // The card under a point of the grid, 0 for none; pictureHeight is the
  // height of a suit picture.
  static int cardAtPoint(int x, int y, int pictureHeight);

 private:
  bool countsStock() const { return options.stockOnly || !options.tableauOnly; }
  bool countsTable() const { return options.tableauOnly || !options.stockOnly; }
  void set(int card, TCounterCell cell);
  std::vector<TCounterCell> cells_;
};
