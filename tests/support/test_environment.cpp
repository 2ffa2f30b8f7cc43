// Gives every test program the program folder of this build (with its data
// files) in CORVANTA_PROGRAM_DIR, unless the caller set it.
#include <cstdlib>

namespace {
const bool environmentSet = [] {
  setenv("CORVANTA_PROGRAM_DIR", CORVANTA_DEFAULT_PROGRAM_DIR, 0);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return true;
}();
}  // namespace
