#pragma once
// The dialog's seven pages in tab order, each made by its own module.
#include <array>

#include "customize/customize_page.h"

inline constexpr int kCustomizePageCount = 7;
inline constexpr int kGeneralPage = 0;
inline constexpr int kCardsPage = 1;
inline constexpr int kDecksPage = 2;
inline constexpr int kBackgroundsPage = 3;
inline constexpr int kSkinsPage = 4;
inline constexpr int kAnimationsPage = 5;
inline constexpr int kSoundsPage = 6;

// Tab captions in page order.
inline constexpr std::array<const char*, kCustomizePageCount> kCustomizePageCaptions = {
    "&General", "  &Cards  ", " Dec&ks  ", "&Backgrounds", "S&kins", "Anima&tions", " &Sounds "};

TCustomizePage* fnMakeCustomizePage(int index, TCustomizeState& state, QWidget* parent);
