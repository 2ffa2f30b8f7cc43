#pragma once
// Reading a saved-game file: older format versions converted, every value
// checked before any of it is used.
#include <string>
#include <vector>

#include "saved/saved_game.h"

// The cards a game deals: ordinary cards 1 to highestCard, jokers 209 up to
// 208 + jokers. With a selection buffer, foundation 1 repeats cards that lie
// elsewhere.
struct TSavedCardRules {
  int highestCard = 208;
  int jokers = 4;
  bool selectionBuffer = true;
};

// The lines as read (ends of line removed). False, with what is wrong, when
// the file is not a saved game this program can read back whole: too short,
// a game code or a deal number that is not a number, a pile row that is not
// a list of cards with face flags 0 or 1, undo sections that are not whole
// steps or disagree with each other or with the log.
bool fnParseSavedGame(std::vector<std::string> lines, TSavedGame& game, std::string& error);

// The cards of the board and of every undo step, of a game the parse
// accepted, belong to the game and none lies twice; the board holds some.
bool fnCheckSavedCards(const TSavedGame& game, const TSavedCardRules& rules, std::string& error);

// Where a pile row of a board lies, for messages: "tableau pile 3".
std::string fnSavedPileName(int boardRow);
