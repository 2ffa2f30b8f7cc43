#include "core/switchable_boxes.h"

#include "core/cfg_file.h"
#include "core/ini_file.h"

namespace {

constexpr const char* kSwitchedOff = "N";

// Refused, it is kept with the other settings: the box stays off for the run.
void switchOff(const std::string& section, const std::string& key) { fnCfgWriteString(section, key, kSwitchedOff); }

}  // namespace

bool fnBoxSwitchedOn(const std::string& section, const std::string& key) {
  return fnCfgReadString(section, key, "Y") != kSwitchedOff;
}

void fnRunAdvice(const std::string& key, const std::function<TSwitchableBoxAnswer()>& show) {
  if (!fnBoxSwitchedOn(kShowMessagesSection, key)) return;
  if (show().notAgainChecked) switchOff(kShowMessagesSection, key);
}

bool fnRunConfirmation(const std::string& key, const std::function<TSwitchableBoxAnswer()>& show) {
  if (!fnBoxSwitchedOn(kShowConfirmationsSection, key)) return true;
  const TSwitchableBoxAnswer answer = show();
  if (answer.notAgainChecked && answer.okPressed) switchOff(kShowConfirmationsSection, key);
  return answer.okPressed;
}
