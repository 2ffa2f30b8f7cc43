#pragma once
// The look the Cards, Decks and Backgrounds pages open with: what the table
// shows (the register), except for a kind the random look draws, where the
// player's own stored choice stands, so that it survives the random look.
#include <cstdint>
#include <string>

#include "render/look_names.h"

struct TStartLook {
  std::string cardSet;  // three digits
  std::string cardSize;
  bool customizedSet = false;
  bool additionalSet = false;
  std::string back;  // three digits
  bool customizedDeck = false;
  bool additionalDeck = false;
  bool defaultBackground = false;
  int picture = 0;
  int32_t fixedColour = 0;
  bool customizedBackground = false;
  bool additionalBackground = false;
  TLookNames names;
};

TStartLook fnStartLook();
