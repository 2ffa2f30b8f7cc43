#pragma once
// What the table's mouse input asks of the main window. The window installs
// them; without a window each does nothing.
#include <functional>

struct TTableInputHooks {
  // The table's popup menu at a window point.
  std::function<void(int x, int y)> showTablePopupMenu;
  // One tick of the game clock at once.
  std::function<void()> refreshTimeLabel;
  // The pile-size and redeal tip panels go away.
  std::function<void()> hidePileTipPanels;
  // The pile information under a window point.
  std::function<void(int x, int y)> showPileInfo;
  // The card counter's highlight on the table goes away.
  std::function<void()> removeCardCounterHighlight;
  // The table's scroll bar: its position, its end, and a new position (the
  // table follows it). Without a scroll bar the table never scrolls.
  std::function<int()> scrollPosition;
  std::function<int()> scrollMaximum;
  std::function<void(int position)> scrollTo;
  // A held card follows the pointer to a table point: the window scrolls
  // sideways (and keeps scrolling) while the point is near an edge.
  std::function<void(int x, int y)> followDrag;
};

void fnSetTableInputHooks(TTableInputHooks hooks);
const TTableInputHooks& fnTableInputHooks();

// Calls the hook when it is set.
template <typename THook, typename... TArgs>
void fnCallInputHook(const THook& hook, TArgs... args) {
  if (hook) hook(args...);
}
