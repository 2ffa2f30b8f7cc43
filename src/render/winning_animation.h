#pragma once
// The winning animation: after a won game the table fills with card faces in
// one of six figures until its time has passed or the player presses a key
// or a button (the window's input filter clears sfAnimating).
#include <array>
#include <string>

#include "render/winning_stage.h"

// The figures by the names the preference Winning_Animations stores.
inline constexpr std::array<const char*, 6> kWinningFigures = {"Festoons",   "Circles",       "Lines",
                                                               "Open order", "Left to right", "Up to down"};
inline constexpr const char* kRandomWinningFigure = "(Random)";

// With an empty name the figure and the seconds come from the preferences.
void fnPlayWinningAnimation(const std::string& name, int seconds);
// One figure on a stage; "(Random)" picks one of the six. Sets sfAnimating
// for its run and clears it at the end.
void fnRunWinningFigure(const std::string& name, int durationMs, const TWinningStage& stage);

// The figures drawn without routines of their own.
void fnWinOpenOrder(const TWinningStage& stage, long long startTick, int durationMs);
void fnWinLeftToRight(const TWinningStage& stage, long long startTick, int durationMs);
void fnWinUpToDown(const TWinningStage& stage, long long startTick, int durationMs);
