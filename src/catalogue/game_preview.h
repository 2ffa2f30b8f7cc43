#pragma once
// The texts of the chooser's preview and of the game information window,
// worked out from the rule parameters and the statistics without a window.
#include <string>
#include <vector>

// Feature parameters of the preview, in the order of its four lines.
inline constexpr int kFeatureParams[] = {513, 514, 515, 516};

// The feature's text for a value; empty for a value outside its list.
std::string fnFeatureText(int parameter, int value);
// The feature's gauge picture; empty for a value outside its list.
std::string fnFeatureGauge(int parameter, int value);
inline constexpr const char* kDisabledGauge = "PROG_DISABLED";
inline constexpr const char* kCustomFeatureText = "Customized game";

// "2" for 104 or 78 cards, "1" for 52.
std::string fnDecksText(int cardCount);
// "Unlimited" for -1, else one less than the passes through the stock, at least 0.
std::string fnRedealsText(int passes);
// The chance level's text with the published figure when there is one:
// "High (at least 70%)", the figure as the rules page gives it.
std::string fnChanceText(int level, int won, int played);

// A whole percentage rounded half up; 0 when the total is 0.
int fnWholePercent(int part, int total);

// What the preview shows of a game.
struct TGamePreview {
  std::string features[4];  // time, difficulty, skill or chance, chance of winning
  std::string gauges[4];
  std::string decks;
  std::string redeals;
  int miniatureGame = -1;  // the game whose miniature table is drawn
};
// code: a catalogue game or a custom game (its base game's parameters, its
// own redeals); baseCode and redealCode come from the custom games' list.
TGamePreview fnGamePreview(int code, int baseCode = 0, int redealCode = -1);
