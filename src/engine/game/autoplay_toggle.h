#pragma once
// The engine's copy of the Auto&play toggle of the main window: autoplay is
// on when the command is both checked and enabled. The window keeps it in
// step; headless drivers set it directly.

struct TAutoPlayToggle {
  bool checked = false;
  bool enabled = true;
  bool operator==(const TAutoPlayToggle&) const = default;
};

extern TAutoPlayToggle& AutoPlayToggle;

inline bool fnIsAutoPlayOn() { return AutoPlayToggle.checked && AutoPlayToggle.enabled; }
