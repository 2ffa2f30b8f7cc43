#pragma once
// A preferences file cut inside its last line by another program.
#include <optional>
#include <string>

// The preferences' bytes without a last line cut inside its header or before
// its "="; nothing when the last line is whole (with a line end or without).
std::optional<std::string> fnMendCutCfgBytes(const std::string& bytes);
// At start-up, before the preferences are read: a file whose last line is
// cut short is kept as a copy, the player told, and the cut line left out.
void fnMendCutCfgFile();
