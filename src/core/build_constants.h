#pragma once
// Product identity, in one place. There is no web service behind the addresses:
// they use the reserved domain corvanta.example.

namespace build {
inline constexpr const char* kProductName = "Corvanta";
inline constexpr const char* kVersion = "0.1.0";
// Four digits: the version marker file shows them as "01.00".
inline constexpr const char* kVersionCode = "0100";
inline constexpr const char* kEditionYear = "2027";
inline constexpr const char* kReleaseDate = "2026-12-14";
inline constexpr const char* kCopyright = "Copyright (C) 2026 The Corvanta developers";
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
