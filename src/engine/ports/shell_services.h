#pragma once
// What the game start asks of the main window and of the subsystems beside
// the engine (game catalogue, customization, statistics): the window's size,
// the game commands, the clock label, the recent lists and the random look.
// The shell installs the windowed implementation; the headless default
// answers from the fields it holds, which tests and tools may set.
#include <string>

#include "engine/ports/placement_service.h"

class TShellServices {
 public:
  virtual ~TShellServices() = default;

  // The screen and the main window.
  virtual int screenWidth() = 0;
  // More than 256 colours pick the full card set.
  virtual bool manyDisplayColours() { return true; }
  // The usable part of the main window: width less a visible scroll bar,
  // bottom at the status bar, top below the toolbar.
  virtual TLayoutArea mainWindowArea() = 0;
  // The chooser's preview picture, laid out in preview mode.
  virtual void previewSize(int& width, int& height) { width = height = 0; }
  virtual void updateMainCaption() {}
  // Folder of the program's own files (corr.dat ...), ending in "/".
  virtual std::string programFolder() { return {}; }

  // Commands that follow the game's rules.
  virtual void setAutoplayEnabled(bool enabled) {}
  // "Show a legal move" and "Game Demo".
  virtual void setTutorEnabled(bool enabled) {}
  // Save, Insert bookmark, Hold and exit, Undo and Redo.
  virtual void setSavingEnabled(bool enabled) {}
  virtual void setCustomizeEnabled(bool enabled) {}
  // Pause and Quit game, and Insert bookmark when snapshots is set.
  virtual void enablePlayCommands(bool snapshots) {}

  // The clock label.
  virtual std::string timeSeparator() { return ":"; }
  virtual void showClockText(const std::string& text) {}
  virtual std::string clockText() { return {}; }
  // One tick of the clock at once.
  virtual void refreshTimeLabel() {}
  // Lets the main window and its companions process their pending paints.
  virtual void refreshWindows() {}

  // Keeps the player's keys and mouse buttons away while the deal flies.
  virtual void blockInput(bool block) {}
  // The game catalogue's recent lists.
  virtual void addRecentDealNumber(const std::string& number) {}
  virtual void addLastPlayedGame(int gameCode) {}
  // Customization: a random background, card set or back as the options ask.
  virtual void applyRandomLook() {}
};

class THeadlessShell : public TShellServices {
 public:
  // 0: the screen is as wide as the window, as a maximised window has it.
  int screen = 0;
  int windowWidth = 1024;
  int windowHeight = 768;
  int previewWidth = 0;
  int previewHeight = 0;
  std::string folder;
  std::string clock;

  int screenWidth() override { return screen > 0 ? screen : windowWidth; }
  TLayoutArea mainWindowArea() override { return fnWholeWindowArea(windowWidth, windowHeight); }
  void previewSize(int& width, int& height) override {
    width = previewWidth;
    height = previewHeight;
  }
  std::string programFolder() override { return folder; }
  void showClockText(const std::string& text) override { clock = text; }
  std::string clockText() override { return clock; }
};

// Installs services (nullptr puts the headless ones back). Not owned.
void fnSetShellServices(TShellServices* services);
TShellServices& fnShellServices();

// Keeps the player's input away from its making until release or its end,
// whichever comes first.
class TInputBlock {
 public:
  TInputBlock() { fnShellServices().blockInput(true); }
  ~TInputBlock() { release(); }
  TInputBlock(const TInputBlock&) = delete;
  TInputBlock& operator=(const TInputBlock&) = delete;
  void release() {
    if (!held_) return;
    held_ = false;
    fnShellServices().blockInput(false);
  }

 private:
  bool held_ = true;
};
