#pragma once
// Readable names for the cases of a parameterized suite: the case's own
// description made into a test name ("81: black Ace after two red" becomes
// "81BlackAceAfterTwoRed"), so a failing case says which row it is.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

inline std::string fnTestNameOf(std::string_view text) {
  std::string name;
  bool wordStart = true;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u)) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(u)) : c;
    wordStart = false;
  }
  return name.empty() ? "Unnamed" : name;
}

// The name generator of rows that describe themselves in a field `what`.
struct TNameByWhat {
  template <typename TRow>
  std::string operator()(const ::testing::TestParamInfo<TRow>& info) const {
    return fnTestNameOf(info.param.what);
  }
};

// The same for rows whose description is in a field `name`.
struct TNameByName {
  template <typename TRow>
  std::string operator()(const ::testing::TestParamInfo<TRow>& info) const {
    return fnTestNameOf(info.param.name);
  }
};
