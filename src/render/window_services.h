#pragma once
// What the engine's game start and the pile placement ask of the screen and
// of the main window, answered from the display facts and the table's window.
// The screen's size comes from one place (the display facts) for both.
class QWidget;
class TShellServices;
class TLayoutScreen;

struct TWindowServices {
  TShellServices* shell = nullptr;
  TLayoutScreen* screen = nullptr;
};

// The services of table, the widget that shows the table (its size is the
// main window's area; without one the window picture's size is used), and
// the table's relayout after a size change. They live until the program ends.
TWindowServices fnWindowServices(QWidget* table);

// Cards reach past a side of the table (a new deal fills a grid, a row grows),
// or a table widened for them needs less room now: the table is laid out and
// drawn again, as wide as they need. False when they fit, or without a table
// window.
bool fnWidenTableForCards();

// The table forgets the last game: as large as the view of it, at its top
// with no scroll bar, its pictures blank and of that size.
void fnStartFreshTable();
