/*
 * Runs a probe program twice and expects the first line it prints to differ between the two
 * starts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "support/test_paths.h"

namespace {

std::string firstGameNumberOfAFreshProgram() {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(kGameNumberProbe, "r"), pclose);
  if (!pipe) return {};
  std::array<char, 64> line{};
  if (!fgets(line.data(), line.size(), pipe.get())) return {};
  std::string text = line.data();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

TEST(RandomStart, TwoProgramStartsDrawTwoDifferentGameNumbers) {
  const std::string first = firstGameNumberOfAFreshProgram();
  const std::string second = firstGameNumberOfAFreshProgram();
  // An empty text means no pipe or no output. Stopping here keeps a failed first start from
  // passing as a different number.
  ASSERT_FALSE(first.empty()) << kGameNumberProbe;
  EXPECT_NE(first, second);
}

}  // namespace
