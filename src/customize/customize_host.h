#pragma once
// What the Customize dialog asks of the main window around it: the toolbar's
// look, the status-bar panels, the table's pointer and the program's end.
// The shell connects these; the defaults leave a bare program (or a test) alone.
#include <functional>
#include <string>

class QWidget;

struct TCustomizeHost {
  // ToolBar_Large with its default for this screen.
  std::function<std::string()> toolbarLargePref = [] { return std::string("Y"); };
  // Applied without storing the preference.
  std::function<void(bool large)> setLargeToolbar = [](bool) {};
  std::function<void(bool flat)> setFlatButtons = [](bool) {};
  std::function<void(bool shown)> showTimePanel = [](bool) {};
  std::function<void(bool shown)> showScorePanel = [](bool) {};
  std::function<void(bool shown)> showMovesPanel = [](bool) {};
  std::function<void(bool shown)> showStatusBar = [](bool) {};
  // Pointer number, 10 for the normal arrow.
  std::function<void(int number)> setTableCursor = [](int) {};
  // The card-set wizard and the deck editor: the name of the item they saved,
  // empty when none.
  std::function<std::string(QWidget* owner, const std::string& selectedSet)> runCardSetWizard =
      [](QWidget*, const std::string&) { return std::string(); };
  std::function<std::string(QWidget* owner)> runDeckEditor = [](QWidget*) { return std::string(); };
  // The normal close of the main window, then the program's end.
  std::function<void()> endProgram = [] {};
};

extern TCustomizeHost CustomizeHost;
