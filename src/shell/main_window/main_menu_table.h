#pragma once
// The main window's menu bar as data: every item in menu order with its
// caption, shortcut, status-bar hint and help-context number. The window
// builds its menus and its command set from this one list.
#include <span>

struct TMenuEntry {
  // 0 a menu of the bar, 1 an item of it, 2 an item of a submenu, and so on;
  // an entry followed by one of a deeper level opens a submenu.
  int level;
  // Object name of the command ("mnuNew"); empty for a separator.
  const char* name;
  const char* caption;
  // Key sequence in portable text ("Ctrl+F2"); empty for none.
  const char* shortcut;
  // Status-bar hint without its leading blank; nullptr for an item without one.
  const char* hint;
  int helpContext;
  int tag;
};

std::span<const TMenuEntry> fnMainMenuEntries();

// The table's right-click menu; separators have an empty name.
std::span<const TMenuEntry> fnTablePopupEntries();
