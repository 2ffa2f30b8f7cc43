/*
 * Keeps the one installed runner and forwards calls to it.
 */
#include "customize/advanced_options_port.h"

namespace {

// Built on first use, so installing works even during static initialisation.
TAdvancedOptionsRunner& runner() {
  static TAdvancedOptionsRunner installed;
  return installed;
}

}  // namespace

void fnSetAdvancedOptionsRunner(TAdvancedOptionsRunner value) { runner() = std::move(value); }

bool fnRunAdvancedOptions(QWidget* owner, TAdvancedOptions& options) {
  return runner() ? runner()(owner, options) : false;
}
