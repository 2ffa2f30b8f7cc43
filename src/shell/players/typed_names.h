#pragma once
// Names the player types are stored as Latin-1 bytes: one that holds other
// characters is refused with this message.
#include <QString>
#include <algorithm>

inline constexpr const char* kNotLatin1Message = "Please use only Western European letters, digits and signs.";

inline bool fnFitsLatin1(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}
