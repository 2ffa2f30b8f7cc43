/*
 * Builds the address to open for a link and, when opening fails, the text with the address to
 * copy; a mail target is split at its query for that.
 */
#include "core/link_url.h"

#include <algorithm>
#include <string_view>

#include "core/ascii_case.h"

std::optional<std::string> fnLinkUrl(const std::string& kind, const std::string& target) {
  if (fnSameText(kind, "EMAIL")) return "mailto:" + target;
  if (!fnSameText(kind, "HTTP")) return std::nullopt;
  if (fnStartsWithText(target, "http://") || fnStartsWithText(target, "https://")) return target;
  return "http://" + target;
}

std::string fnLinkFailedText(const std::string& kind, const std::string& target) {
  // Any kind but EMAIL is worded as a web page; passing HTTP makes sure an address comes back.
  if (!fnSameText(kind, "EMAIL"))
    return "The web page could not be opened: no web browser took it.\r\rIts address, to copy into a browser:\r" +
           fnLinkUrl("HTTP", target).value_or(target);
  const std::size_t query = target.find('?');
  std::string text =
      "The mail form could not be opened: no mail program took it.\r\rWrite from your mail program to:\r" +
      target.substr(0, query);
  if (query == std::string::npos) return text;
  std::string_view fields = std::string_view(target).substr(query + 1);
  constexpr std::string_view kSubject = "subject=";
  while (!fields.empty()) {
    const std::string_view field = fields.substr(0, fields.find('&'));
    if (fnStartsWithText(field, kSubject)) text += "\rSubject: " + std::string(field.substr(kSubject.size()));
    // The + 1 skips the '&'; the last field has none, so min keeps the removal within the view:
    // "subject=Hi&cc=x" loses 11 characters, then 4.
    fields.remove_prefix(std::min(fields.size(), field.size() + 1));
  }
  return text;
}
