#include "core/resource_names.h"

#include "core/ascii_case.h"
#include "core/text_utils.h"

std::optional<TCardSizeSpec> fnFindCardSize(char letter) {
  for (const auto& size : kCardSizes)
    if (fnAsciiLower(size.letter) == fnAsciiLower(letter)) return size;
  return std::nullopt;
}

std::string fnThreeDigits(int number) { return fnZeroPadInt(number, 3); }

std::string fnSuitPictureName(char size, std::string_view set, char suit) {
  return std::string("C") + size + std::string(set) + suit;
}

std::string fnJokerPictureName(char size) { return std::string("JOKER_") + size; }

std::string fnBackPictureName(char size, std::string_view back) { return std::string("D") + size + std::string(back); }

std::string fnMarkerPictureName(char size, std::string_view suffix) {
  return std::string("W") + size + std::string(suffix);
}

std::string fnShadowPictureName(char size, int edge) { return std::string("SHADOW_") + size + std::to_string(edge); }

std::string fnDepthEdgePictureName(char size, int edge) {
  return std::string("3D_BORDER_") + size + std::to_string(edge);
}

std::string fnBackgroundPictureName(int number) { return "B" + fnThreeDigits(number); }

std::string fnPileMarkerSuffix(std::string_view markerName) {
  const std::string name = fnAsciiLowerStr(markerName);
  struct Entry {
    const char* name;
    const char* suffix;
  };
  static constexpr Entry kTable[] = {{"emptyposition", "001"},   {"foundation12", "003"},     {"foundation", "004"},
                                     {"firsttableauall", "004"}, {"stockdown", "005"},        {"foundation11", "006"},
                                     {"stockstop", "008"},       {"emptypositionjqk", "009"}, {"foundationa", "010"},
                                     {"foundation13", "011"},    {"stockup", "022"},          {"position", "_TABLEAU"},
                                     {"stockvisible", "_WASTE"}};
  for (const auto& entry : kTable)
    if (name == entry.name) return entry.suffix;
  for (int rank = 2; rank <= 10; ++rank)
    if (name == "foundation" + std::to_string(rank)) return fnThreeDigits(10 + rank);
  return {};
}

bool fnIsSizeXAddOnName(std::string_view name) {
  const std::string lower = fnAsciiLowerStr(name);
  for (const char* prefix : {"wx", "dx", "shadow_x", "3d_border_x", "joker_x"})
    if (lower.starts_with(prefix)) return true;
  return false;
}
