#include "shell/tip_texts.h"

#include "core/build_constants.h"

const std::vector<std::string>& fnTipTexts() {
  static const std::vector<std::string> tips = {
      "Corvanta comes with " + std::to_string(build::kBuiltInGameCount) +
          " solitaire games. Press Ctrl+F12 to open the game chooser, which lists them by type, by their features "
          "and by name.",
      "Game numbers have up to thirteen digits, so every game has ten trillion of them, and the same number always "
      "deals the same cards. Press F3 to choose one.",
      "You can play the current deal again from its start by pressing Ctrl+F2.",
      "You can undo your last move by pressing Ctrl+Z; press it again to undo the moves before it. Ctrl+Y redoes "
      "what you undid.",
      "You can press F1 to read the rules of the current game.",
      "You can press F4 to see the statistics of the current game, and F9 to see its Hi-Scores.",
      "You can press F5 to see information about the current game: its features, its chance of winning and your "
      "results.",
      "You can press F7 to switch Autoplay on or off. While it is on, cards go to the foundations by themselves "
      "whenever they can.",
      "You can double-click a face-up card to send it to a foundation.",
      "You can press F8 to show the card counter: it tells which cards you have already seen and where they are.",
      "You can insert a bookmark from the Game menu at any time; Go to bookmark brings the game back to that "
      "position.",
      "You can save the current game by pressing Ctrl+Shift+F12 and open it again later from the Open a game "
      "dialog box.",
      "You can choose Hold and exit from the File menu to close Corvanta and go on with the same game at the next "
      "start.",
      "You can pause the current game by pressing Ctrl+P, and quit it by pressing Ctrl+Q.",
      "You can press F11 to play in full screen.",
      "You can press Ctrl+Shift+A to play a random game from the whole collection, or Ctrl+Shift+F to play one of "
      "your favorite games.",
      "You can keep your own notes about every game: choose Comments from the Tools menu.",
  };
  return tips;
}

int fnTipToShow(int storedIndex, int tipCount) {
  const int next = storedIndex + 1;
  return next < 0 || next > tipCount - 1 ? 0 : next;
}
