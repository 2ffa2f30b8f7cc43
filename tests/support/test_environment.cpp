// Gives every test program the program folder of this build (with its data
// files) in CORVANTA_PROGRAM_DIR, unless the caller set it.
#include <cstdlib>

#include "support/test_paths.h"

namespace {
const bool environmentSet = [] {
  setenv("CORVANTA_PROGRAM_DIR", kTestProgramDir, 0);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return true;
}();
}  // namespace
