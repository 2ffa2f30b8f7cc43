#pragma once
// The address that a link of a window opens.
#include <optional>
#include <string>

// Kind "EMAIL" (any case): "mailto:" + Target. Kind "HTTP": Target when it
// already starts with "http://" or "https://", else "http://" + Target.
// Nothing for any other kind.
std::optional<std::string> fnLinkUrl(const std::string& kind, const std::string& target);

// What the player is told when no program took the link: that it failed, and
// the address to copy (a mail's recipient and subject) by hand.
std::string fnLinkFailedText(const std::string& kind, const std::string& target);
