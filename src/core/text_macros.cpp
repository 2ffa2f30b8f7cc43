#include "core/text_macros.h"

#include <string_view>

#include "core/build_constants.h"
#include "core/text_utils.h"

namespace {

std::string replaceFirst(const std::string& text, std::string_view placeholder, const std::string& value) {
  const size_t at = text.find(placeholder);
  if (at == std::string::npos) return text;
  return fnStuffStr(text, static_cast<int>(at) + 1, static_cast<int>(placeholder.size()), value);
}

}  // namespace

std::string fnExpandTextMacros(const std::string& text) {
  const std::string title = build::kTitle;
  std::string result = replaceFirst(text, "[Program]", title);
  result = replaceFirst(result, "[Program_sw]", title);
  result = replaceFirst(result, "[GameNum_sw]", std::to_string(build::kBuiltInGameCount));
  return replaceFirst(result, "[GameNum_fw]", std::to_string(build::kSecondGameCount));
}
