#pragma once
// The engine has the piles placed for the window without knowing the layouts:
// the layout library installs itself here. The default places nothing, so a
// headless engine keeps every pile where it was (normally "not placed").
#include <string>

// The part of the window the table may use, in client coordinates.
struct TLayoutArea {
  int AreaWidth = 0;
  int FormHeight = 0;
  int AreaBottom = 0;
  int StatusBarHeight = 0;
  int TopOffset = 0;
  int LeftOffset = 0;
};

// A window of the given client size with no toolbar and no status bar.
TLayoutArea fnWholeWindowArea(int width, int height);

class TPlacementService {
 public:
  virtual ~TPlacementService() = default;
  // Places every pile of the loaded game in area. False, with the reason,
  // when the game's layout cannot be placed; nothing is written then.
  virtual bool placePiles(const TLayoutArea& area, std::string& reason) { return true; }
  // New offsets for the cards of irregular piles, once per game started.
  virtual void makeJitterRows() {}
};

// Installs a placement (nullptr puts the default back). Not owned.
void fnSetPlacementService(TPlacementService* service);
TPlacementService& fnPlacementService();
