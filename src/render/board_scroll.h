#pragma once
// The table's vertical scroll bar. The table keeps its own scroll position
// (MainGame.m_ScrollOffset); the bar only sets it. A table taller than the
// window grows the buffer and the background and shows the bar, for the
// games whose piles may grow downwards. Without a bar (headless drawing)
// nothing scrolls.
class QScrollBar;

inline constexpr int kBoardScrollBarWidth = 17;
inline constexpr int kBoardScrollSmallChange = 30;
inline constexpr int kBoardScrollLargeChange = 90;
inline constexpr int kBoardScrollStartMax = 100;

// The window hands in its bar (nullptr when it goes); the bar is set up,
// hidden, and its moves scroll the table.
void fnSetBoardScrollBar(QScrollBar* bar);
QScrollBar* fnBoardScrollBar();
bool fnBoardScrollBarShown();
// The width the bar takes from the table: its width when shown, else 0.
int fnBoardScrollBarWidth();
// The bar's range end as the table counts it; the bar itself never scrolls
// past the end of the buffer.
int fnBoardScrollMax();

// The current game may grow the table downwards (and the player lets it).
bool fnBoardMayGrow();

// After a drawing: shows and grows, or hides, the bar for the lowest card drawn.
void fnAdjustBoardScrollBar();
// Back to the top with the bar hidden.
void fnHideBoardScrollBar();
// Back to the top, the bar staying as it is (a full drawing starts there).
void fnScrollBoardToTop();
// Along the table's right edge, from its top to its bottom.
void fnPlaceBoardScrollBar();
// Cards were drawn down to a table y: the scroll range follows when needed.
void fnExtendBoardScroll(int lowestTableY);
