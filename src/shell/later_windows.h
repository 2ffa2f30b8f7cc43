#pragma once
// Windows and routines, filled in by their own modules, that start-up, the
// current game and the close call: the game chooser, tips, newsletter and
// product news, the players check, the favourites menu, the card counter, the
// series windows, the demonstration and the saved-game writer and loader.
// Each is reached through this one table; until its owner connects it, it
// does nothing visible and answers as if the player had done nothing.
#include <functional>
#include <string>

class TIniFile;

// What the game chooser was left with.
struct TChosenGame {
  bool chosen = false;
  int code = -1;
  std::string name;
  std::string player;  // the item selected in its player list
};

TChosenGame fnChooseStoredGame();

struct TLaterWindows {
  // Game catalogue and chooser.
  std::function<void()> createGameChooser = [] {};
  // Until the chooser exists, the stored game is chosen again (none when
  // there is no stored game).
  std::function<TChosenGame()> runGameChooser = fnChooseStoredGame;
  std::function<bool()> chooserShowsWonLost = [] { return false; };
  std::function<void()> refreshChooserMarks = [] {};
  std::function<void()> runGameNumberDialog = [] {};
  std::function<void()> createFastSearch = [] {};
  std::function<void()> hideFastSearch = [] {};
  std::function<void()> setRandomTypeMenuIcons = [] {};
  std::function<void(bool)> buildFavoritesMenu = [](bool) {};
  std::function<void(TIniFile&)> migrateFavorites = [](TIniFile&) {};

  // Tip of the day, newsletter invitation and product-news reminder; the
  // last two answer whether "do not show again" was ticked.
  std::function<void()> showTipOfTheDay = [] {};
  std::function<bool(bool withCheckBox)> showNewsletter = [](bool) { return false; };
  std::function<bool()> showWebReminder = [] { return false; };

  // Statistics, series and players.
  std::function<void()> createSeriesDisplay = [] {};
  std::function<void()> showSeriesDisplay = [] {};
  std::function<void()> updateSeriesDisplay = [] {};
  std::function<void(bool)> enableSeriesCommands = [](bool) {};
  std::function<int()> currentSeriesId = [] { return -1; };
  // False when a name is not a valid file name (the players window then shows it).
  std::function<bool()> playerNamesValid = [] { return true; };
  std::function<void()> showPlayers = [] {};
  std::function<void()> upgradeStatScrFile = [] {};

  // Demonstration and card counter.
  std::function<void()> createDemoWindow = [] {};
  std::function<void()> stopDemo = [] {};
  std::function<bool()> demoWindowShown = [] { return false; };
  std::function<void()> closeDemoWindow = [] {};
  std::function<void()> createCardCounter = [] {};
  std::function<void()> loadCardCounterOptions = [] {};
  std::function<void()> saveCardCounterOptions = [] {};
  std::function<void()> hideCardCounter = [] {};

  // Saved games: the held game written to its file and read back (the file
  // goes once the game is loaded), false with the reason when it cannot be;
  // and the running deal started again from its first step after asking
  // "Restart this game?".
  std::function<bool(const std::string& path, std::string& reason)> saveHeldGame = [](const std::string&,
                                                                                      std::string&) { return false; };
  std::function<bool(const std::string& path, std::string& reason)> loadHeldGame = [](const std::string&,
                                                                                      std::string&) { return false; };
  std::function<void()> restartGame = [] {};

  // Customization.
  std::function<void()> applyRandomLook = [] {};
  std::function<void(bool active, bool recreate, const std::string& name)> applySkin = [](bool, bool,
                                                                                          const std::string&) {};
};

extern TLaterWindows LaterWindows;
