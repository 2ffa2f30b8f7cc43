#pragma once
// What start-up, the current game and the close ask of the main window's
// menus, toolbars, panels and placement. The main window connects these when
// it is created; the defaults keep a bare window (or none, in tests) working.
#include <functional>

#include "engine/game/autoplay_toggle.h"

struct TWindowPlacement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int clientWidth = 0;
  int clientHeight = 0;
  bool maximized = false;
  bool fullScreen = false;
};

struct TWindowEffects {
  // Toolbar look and info panels; `store` false leaves the preferences alone.
  std::function<void(bool large, bool store)> setLargeToolbar = [](bool, bool) {};
  std::function<void(bool flat, bool store)> setFlatButtons = [](bool, bool) {};
  std::function<void(bool shown)> showTimePanel = [](bool) {};
  std::function<void(bool shown)> showScorePanel = [](bool) {};
  std::function<void(bool shown)> showMovesPanel = [](bool) {};
  std::function<void()> loadMenuImages = [] {};
  // Macros of the About and web items expanded; bookmark items disabled.
  std::function<void()> prepareMenus = [] {};
  std::function<void()> scaleStatusPanels = [] {};
  // Screen cursor number, 10 for the default arrow.
  std::function<void(int number)> setTableCursor = [](int) {};

  // The Auto&play command: its check mark, and the command run as if chosen.
  std::function<bool()> autoplayChecked = [] { return AutoPlayToggle.checked; };
  std::function<void()> toggleAutoplay = [] { AutoPlayToggle.checked = !AutoPlayToggle.checked; };

  // Whether a game is chosen and its rules loaded: the game commands serve it.
  std::function<bool()> gameOpen = [] { return true; };
  std::function<void(bool)> setGameOpen = [](bool) {};
  std::function<bool()> holdAndExitEnabled = [] { return true; };
  std::function<void()> hideCribbagePanels = [] {};
  std::function<void()> clearSaveFileName = [] {};
  // Stops an interruptible animation and puts the normal input handling back.
  std::function<void()> stopAnimation = [] {};

  // Placement.
  std::function<TWindowPlacement()> placement = [] { return TWindowPlacement{}; };
  std::function<void(const TWindowPlacement&, bool useClientSize)> place = [](const TWindowPlacement&, bool) {};
  std::function<void()> switchFullScreenOn = [] {};
  std::function<void()> relayout = [] {};
  std::function<void()> close = [] {};
  std::function<void()> hide = [] {};
  std::function<void()> repaint = [] {};
};

extern TWindowEffects WindowEffects;
