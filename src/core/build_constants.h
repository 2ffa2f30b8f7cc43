#pragma once
// Product identity, in one place. There is no web service behind the addresses:
// they use the reserved domain corvanta.example.

#include "core/version.h"  // generated: CORVANTA_VERSION, the project's version

// The one year of this edition: the title, the release date and the copyright.
#define CORVANTA_YEAR "2026"

namespace build {
// The name of the program's folders and settings; never shown as a caption.
inline constexpr const char* kProductName = "Corvanta";
// The name the player reads: "[Program]", every caption and question.
inline constexpr const char* kTitle = "Corvanta " CORVANTA_YEAR;
inline constexpr const char* kYear = CORVANTA_YEAR;
inline constexpr const char* kVersion = CORVANTA_VERSION;
// Four digits: the version marker file shows them as "01.00".
inline constexpr const char* kVersionCode = "0100";
inline constexpr const char* kReleaseDate = CORVANTA_YEAR "-12-14";
inline constexpr const char* kCopyright = "Copyright (C) " CORVANTA_YEAR " The Corvanta developers";
inline constexpr const char* kWebAddress = "https://www.corvanta.example/";
inline constexpr const char* kSupportAddress = "https://support.corvanta.example/";
inline constexpr const char* kNewsletterAddress = "https://news.corvanta.example/";
inline constexpr const char* kScorePageAddress = "https://scores.corvanta.example/";
// Where the newsletter sign-up mail goes; the player's own mail program sends it.
inline constexpr const char* kNewsletterMailbox = "newsletter@corvanta.example";
// The champions' pages and the forms that take a pasted score code.
inline constexpr const char* kOverallChampionsAddress = "https://scores.corvanta.example/overall/";
inline constexpr const char* kOverallEntryAddress = "https://scores.corvanta.example/overall/enter";
inline constexpr const char* kSingleGameChampionsAddress = "https://scores.corvanta.example/single/";
inline constexpr const char* kSingleGameEntryAddress = "https://scores.corvanta.example/single/enter";
}  // namespace build

#include "core/game_count.h"  // generated: kBuiltInGameCount, kSecondGameCount
