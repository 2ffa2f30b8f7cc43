#pragma once
// What the special games write on the table beside their piles: small
// caption boxes (a text, maybe a suit picture), the poker score panel and the
// flash of a line of cards. Positions are window coordinates at scroll
// position 0; the windowed implementation draws on the window and into the
// table buffer. The default draws nothing.
#include <array>
#include <string>
#include <vector>

struct TCaptionBox {
  int x = 0;
  int y = 0;
  int width = 0;
  std::string text;
  bool bold = false;
  // A suit picture (0 hearts .. 3 spades) drawn after the text; -1 none.
  int suit = -1;
  // Where the text starts inside the box; -1 centres text and picture.
  int textLeft = -1;
  // A box wider than asked (a large suit picture) grows to the left, keeping
  // clear of what stands to its right.
  bool growsLeft = false;
};

// The poker panel's size, so that it can be centred beside the grid.
inline constexpr int kPokerPanelWidth = 150;
inline constexpr int kPokerPanelHeight = 62;

struct TPokerPanelLines {
  std::string handName;  // empty: an empty line
  std::string points;    // empty: an empty line
  std::string total;     // the whole total line ("Total: 35 points")
};

class TTableCaptions {
 public:
  virtual ~TTableCaptions() = default;
  // A text line's height in the table's font (16 at 96 dots per inch, 17 otherwise).
  virtual int lineHeight() { return 16; }
  virtual void drawCaption(const TCaptionBox& box) {}
  // The table's background shows again where the box was.
  virtual void eraseCaption(int x, int y, int width) {}
  // "Select the 5 cards whose sum is: " and the total, over the first five foundations.
  virtual void drawSumTarget(int total) {}
  // The poker panel beside the grid, its top left corner at (x, y).
  virtual void showPokerPanel(int x, int y, const TPokerPanelLines& lines) {}
  // The cards of these tableau cells (from 0) shown inverted, or back to normal.
  virtual void invertTableauCards(const std::array<int, 5>& cells) {}
};

// Installs the captions (nullptr puts the silent default back). Not owned.
void fnSetTableCaptions(TTableCaptions* captions);
TTableCaptions& fnTableCaptions();
