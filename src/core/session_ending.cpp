#include "core/session_ending.h"

#include <cstdio>

#include "core/build_constants.h"

namespace {
bool ending = false;

// The boxes' Latin-1 text as the desktop's log reads it: UTF-8, lines broken with LF.
std::string utf8Lines(const std::string& latin1) {
  std::string text;
  text.reserve(latin1.size());
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\r') {
      text += '\n';
    } else if (byte < 0x80) {
      text += c;
    } else {
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}
}  // namespace

bool fnSessionEnding() { return ending; }

void fnSetSessionEnding(bool now) { ending = now; }

void fnTellUnattended(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s: %s\n", build::kProductName, utf8Lines(title).c_str(), utf8Lines(text).c_str());
  std::fflush(stderr);
}
