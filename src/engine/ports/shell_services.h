#pragma once
// What the game start asks of the main window and of the subsystems beside
// the engine (game catalogue, customization, statistics): the window's size,
// the game commands, the clock label, the recent lists and the random look.
// The program answers with its main window; the headless default serves the
// tools and tests without one.
#include <string>

#include "engine/ports/placement_service.h"

class TShellServices {
 public:
  virtual ~TShellServices() = default;

  // The screen and the main window.
  virtual int screenWidth() = 0;
  // More than 256 colours pick the full card set.
  virtual bool manyDisplayColours() = 0;
  // The usable part of the main window: width less a visible scroll bar,
  // bottom at the status bar, top below the toolbar.
  virtual TLayoutArea mainWindowArea() = 0;
  // The chooser's preview picture, laid out in preview mode.
  virtual void previewSize(int& width, int& height) = 0;
  virtual void updateMainCaption() = 0;
  // Folder of the program's own files (corr.dat ...), ending in "/".
  virtual std::string programFolder() = 0;

  // The game's rules were loaded, or it started, or ended: the commands
  // that follow the game look at it again.
  virtual void gameStateChanged() = 0;
  virtual void setCustomizeEnabled(bool enabled) = 0;

  // The clock label.
  virtual std::string timeSeparator() = 0;
  virtual void showClockText(const std::string& text) = 0;
  virtual std::string clockText() = 0;
  // One tick of the clock at once.
  virtual void refreshTimeLabel() = 0;
  // Lets the main window and its companions process their pending paints.
  virtual void refreshWindows() = 0;

  // Keeps the player's keys and mouse buttons away while the deal flies.
  virtual void blockInput(bool block) = 0;
  // The game catalogue's recent lists.
  virtual void addRecentDealNumber(const std::string& number) = 0;
  virtual void addLastPlayedGame(int gameCode) = 0;
  // Customization: a random background, card set or back as the options ask.
  virtual void applyRandomLook() = 0;
};

// No window: answers from the fields it holds, which tests and tools may
// set, and has no commands, recent lists or looks.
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
  bool manyDisplayColours() override { return true; }
  TLayoutArea mainWindowArea() override { return fnWholeWindowArea(windowWidth, windowHeight); }
  void previewSize(int& width, int& height) override {
    width = previewWidth;
    height = previewHeight;
  }
  void updateMainCaption() override {}
  std::string programFolder() override { return folder; }

  void gameStateChanged() override {}
  void setCustomizeEnabled(bool) override {}

  std::string timeSeparator() override { return ":"; }
  void showClockText(const std::string& text) override { clock = text; }
  std::string clockText() override { return clock; }
  void refreshTimeLabel() override {}
  void refreshWindows() override {}

  void blockInput(bool) override {}
  void addRecentDealNumber(const std::string&) override {}
  void addLastPlayedGame(int) override {}
  void applyRandomLook() override {}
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
