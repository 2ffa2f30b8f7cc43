#pragma once
// The Customize dialog's pending choices, shared by its pages: nothing of it
// reaches Cfg.dat before OK.
#include <QImage>
#include <string>

#include "customize/advanced_options.h"
#include "render/look_names.h"

// The winning animation the Animations page asked to see: the dialog closes,
// the opener plays it and shows the dialog again.
struct TWinningPreview {
  bool requested = false;
  std::string animation;
  int seconds = 30;
  int speed = 10;  // Speed_Move_Card for the length of the preview
};

struct TCustomizeState {
  TAdvancedOptions options;
  // True: closing puts the running game back (Cancel, the close box, the
  // winning preview); false while OK or a preview applies the choices.
  bool restoreOnClose = true;
  TWinningPreview winningPreview;
  // Three digits and the card-size letter ("001B"; "000" and the letter of
  // the picture for the player's own and add-on sets).
  std::string chosenCardSet;
  // The display shows more than 256 colours, so a background may fade.
  bool fadeAllowed = true;
  // Use_Skins when the dialog opened.
  char skinsAtOpen = 'N';
  // The names of the player's own or add-on set, deck and background chosen
  // on the look pages; a preview shows them without storing them.
  TLookNames lookNames;
  // The chosen background as the samples of the look pages show it.
  QImage backgroundSample;
};
