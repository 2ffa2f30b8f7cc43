#include "shell/main_window/first_activation.h"

#include <chrono>
#include <ctime>
#include <limits>
#include <string>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/session_ending.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/game/game_start.h"
#include "render/display_info.h"
#include "shell/main_window/current_game.h"
#include "shell/later_windows.h"
#include "shell/main_window/window_effects.h"

namespace {

constexpr const char* kPreference = "Preference";
constexpr const char* kParameters = "Parameters";
constexpr int kNewsletterFromRun = 5;
constexpr int kReminderDays = 30;

void inviteToNewsletter() {
  if (fnReadRunCount() < kNewsletterFromRun || fnCfgReadString(kPreference, "News_Question", "Y") == "N") return;
  const bool firstTime = fnCfgReadString(kPreference, "News_First_Display", "Y") == "Y";
  if (LaterWindows.showNewsletter(!firstTime)) fnCfgWriteString(kPreference, "News_Question", "N");
  fnCfgWriteString(kPreference, "News_First_Display", "N");
  WindowEffects.repaint();
}

void remindOfProductNews() {
  if (!fnWebReminderDue(fnTodayDayNumber()) || fnCfgReadString(kPreference, "Rem_Web_New_Question", "Y") == "N") return;
  if (LaterWindows.showWebReminder()) fnCfgWriteString(kPreference, "Rem_Web_New_Question", "N");
  WindowEffects.repaint();
}

// The players' names are checked once, at the first run that has the check;
// Players closed by the end of the session checked nothing.
void checkPlayersOnce() {
  if (fnCfgReadString(kParameters, "Players_Names_V01", "N") != "N") return;
  if (!LaterWindows.playerNamesValid()) LaterWindows.showPlayers();
  if (!fnSessionEnding()) fnCfgWriteString(kParameters, "Players_Names_V01", "Y");
}

// A player who cancels the first chooser still gets the game the caption
// names.
void dealStoredGameIfNone() {
  if (fnGetStateFlag(sfGameInProgress)) return;
  const int code = fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1);
  if (code < 0) return;
  fnSelectGame(code, fnTrimStr(fnReadCfgField(m_GameName)), fnTrimStr(fnReadCfgField(m_PlayerName)), false,
               kDrawNewNumber);
}

void runFirstActivation() {
  fnSetStateFlag(sfFirstActivation, false);
  LaterWindows.createFastSearch();
  fnUpdateMainCaption();
  WindowEffects.repaint();
  LaterWindows.setRandomTypeMenuIcons();
  LaterWindows.buildFavoritesMenu(true);
  WindowEffects.scaleStatusPanels();
  LaterWindows.upgradeStatScrFile();
  inviteToNewsletter();
  remindOfProductNews();
  if (fnCfgReadString(kPreference, "Tips_StartUp", "N") != "N") LaterWindows.showTipOfTheDay();
  checkPlayersOnce();
  // A session that ends as the program starts leaves a held game held and
  // deals nothing the player would never see.
  if (!fnSessionEnding()) {
    if (!fnResumeHeldGame(true)) fnOpenGame();
    if (!fnSessionEnding()) dealStoredGameIfNone();
  }
  LaterWindows.loadCardCounterOptions();
}

}  // namespace

void fnAppActivate() {
  if (fnGetStateFlag(sfFirstActivation)) runFirstActivation();
  const bool plainBackground = fnCfgFlag(m_BackgroundDef) || fnStrToIntDef(fnReadCfgField(m_BackgroundBmp), -1) == 0;
  if (!fnMoreThan256Colours() && fnCfgFlag(m_FadeBackground) && plainBackground) WindowEffects.relayout();
}

int fnReadRunCount() { return fnCfgReadInteger(kParameters, "Run_Exe", 0); }

int fnTodayDayNumber() {
  using namespace std::chrono;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const year_month_day today{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                             day{static_cast<unsigned>(local.tm_mday)}};
  const year_month_day dayZero{year{1899}, December, day{30}};
  return static_cast<int>((sys_days{today} - sys_days{dayZero}).count());
}

bool fnWebReminderDue(int today) {
  std::string stored = fnTrimStr(fnCfgReadString(kParameters, "Rem_Web_New", ""));
  if (stored.empty()) {
    stored = std::to_string(today);
    fnCfgWriteString(kParameters, "Rem_Web_New", stored);
  }
  constexpr int kNotANumber = std::numeric_limits<int>::min();
  const int day = fnStrToIntDef(stored, kNotANumber);
  if (day == kNotANumber) {
    fnCfgWriteString(kParameters, "Rem_Web_New", std::to_string(today));
    return false;
  }
  if (today - day <= kReminderDays && day - today <= kReminderDays) return false;
  fnCfgWriteString(kParameters, "Rem_Web_New", std::to_string(today));
  return true;
}
