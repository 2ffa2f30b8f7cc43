#pragma once
// What the Animations and Sounds pages offer: the card speeds of the slider,
// the winning animations of the list, and the sound events of the tree.
#include <array>
#include <string>

#include "core/cfg_register.h"

// Slider positions 1 (slow) to 5 (fast) and the step delay each stores.
inline constexpr std::array<int, 5> kCardSpeeds = {50, 25, 10, 3, 0};
// The position whose delay is nearest to the stored one (a delay that is not
// a number counts as the default 10).
int PositionOfCardSpeed(const std::string& stored);
int CardSpeedOfPosition(int position);

inline constexpr const char* kRandomWinningAnimation = "(Random)";
inline constexpr const char* kNoWinningAnimation = "(None)";
inline constexpr std::array<const char*, 8> kWinningAnimations = {
    kRandomWinningAnimation, "Festoons",   "Circles",          "Lines", "Open order",
    "Left to right",         "Up to down", kNoWinningAnimation};
// The stored name when the list holds it, else "(Random)".
std::string fnKnownWinningAnimation(const std::string& stored);
// The time field never shows 0.
int fnWinningSeconds(int seconds);

struct TSoundEvent {
  const char* category;
  const char* caption;
  int number;
  const char* key;
  CfgField field;
  const char* sound;  // what the preview plays
};

inline constexpr std::array<const char*, 4> kSoundCategories = {"Actions", "Cards", "Dialog box", "System"};

// In tree order.
inline constexpr std::array<TSoundEvent, 19> kSoundEvents = {{
    {"Actions", "New game", 1, "Sounds_NewGame", m_SoundsNewGame, "New"},
    {"Actions", "Redo", 2, "Sounds_Redo", m_SoundsRedo, "Redo"},
    {"Actions", "Restart game", 3, "Sounds_Restart", m_SoundsRestart, "Restart"},
    {"Actions", "Undo", 4, "Sounds_Undo", m_SoundsUndo, "Undo"},
    {"Cards", "Automatic deal", 5, "Sounds_Shuffle", m_SoundsShuffle, "Shuffle"},
    {"Cards", "Autoplay move", 6, "Sounds_Autoplay", m_SoundsAutoplay, "Autoplay"},
    {"Cards", "Card down", 7, "Sounds_CardDown", m_SoundsCardDown, "Card_down"},
    {"Cards", "Card up", 8, "Sounds_CardUp", m_SoundsCardUp, "Card_up"},
    {"Cards", "Deal a card from the stock", 9, "Sounds_Stock", m_SoundsStock, "Stock"},
    {"Cards", "Pairing cards", 11, "Sounds_Pairing", m_SoundsPairing, "Pairing"},
    {"Cards", "Play a card to a foundation", 12, "Sounds_Foundation", m_SoundsFoundation, "Foundation"},
    {"Cards", "Play a card to the tableau", 13, "Sounds_Tableau", m_SoundsTableau, "Tableau"},
    {"Cards", "Redeal with animation", 14, "Sounds_Redeal", m_SoundsRedeal, "Redeal"},
    {"Cards", "Redeal without animation", 19, "Sounds_Redeal_Without_Animation", m_SoundsRedealNoAnim, "red_no_a"},
    {"Cards", "Turn a card face up", 10, "Sounds_FaceUp", m_SoundsFaceUp, "Face_up"},
    {"Dialog box", "About", 15, "Sounds_About", m_SoundsAbout, "About"},
    {"Dialog box", "Hi-Scores", 16, "Sounds_HiScores", m_SoundsHiScores, "Hi-Scor"},
    {"System", "Enter Hi-Scores", 17, "Sounds_NewHiScores", m_SoundsNewHiScores, "Scores"},
    {"System", "Game won (applause)", 18, "Sounds_GameWon", m_SoundsGameWon, "Won"},
}};

// The order in which OK writes the event keys, by event number.
inline constexpr std::array<int, 19> kSoundKeyOrder = {15, 6,  7,  8, 17, 10, 12, 18, 16, 1,
                                                       11, 14, 19, 2, 3,  5,  13, 9,  4};

// A name no sound bears: asking for it stops the one that plays.
inline constexpr const char* kStopSoundName = "_t1dz";
