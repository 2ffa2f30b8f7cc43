/*
 * Keeps the Multi-Player Mode's players, settings and totals in one section of the preferences.
 * Totals are stored under a player's number, not the name, so fnUpdatePlayerTotals first turns the
 * name into a number and then reads, adds and writes back.
 */
#include "stats/multi_player.h"

#include "core/cfg_file.h"
#include "core/durable_files.h"
#include "core/ini_file.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "stats/stat_failures.h"
#include "stats/stat_file_reach.h"

namespace {

constexpr const char* kSection = "Multi_Player_Mode";

std::string key(const char* name, int number) { return std::string(name) + std::to_string(number); }

}  // namespace

TMultiPlayerSetup fnReadMultiPlayerSetup() {
  const TIniDocument prefs = fnCfgFile().document();
  TMultiPlayerSetup setup;
  for (int i = 0; i < 3; ++i) setup.players[i] = prefs.readString(kSection, key("Player_", i + 1), "");
  setup.sameGameNumber = prefs.readString(kSection, "Same_Game_Num", "N") == "Y";
  // Any stored count other than 3, or none at all, is taken as 2.
  setup.count = prefs.readInteger(kSection, "Num_Players", 2) == 3 ? 3 : 2;
  return setup;
}

bool fnWriteMultiPlayerSetup(const TMultiPlayerSetup& setup) {
  return fnCfgFile().writeValues(kSection, {{"Player_1", setup.players[0]},
                                            {"Player_2", setup.players[1]},
                                            {"Player_3", setup.count == 3 ? setup.players[2] : ""},
                                            {"Same_Game_Num", setup.sameGameNumber ? "Y" : "N"},
                                            {"Num_Players", std::to_string(setup.count)}});
}

// Blank names are looked for first, so two empty choices ask for a selection and do not count as
// equal players. Names differing only in trailing blanks are the same, and with two players the
// third is ignored.
std::string fnMultiPlayerChoiceProblem(const TMultiPlayerSetup& setup) {
  const int count = setup.count == 3 ? 3 : 2;
  for (int i = 0; i < count; ++i)
    if (fnRTrimStr(setup.players[i]).empty()) return count == 3 ? "Select three Players." : "Select two Players.";
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (fnRTrimStr(setup.players[i]) == fnRTrimStr(setup.players[j]))
        return "All the selected Players must be different.";
  return {};
}

int fnMultiPlayerNumber(const std::string& player) {
  // Without this test an empty name would match the empty third slot and return 3.
  if (player.empty()) return 0;
  const TMultiPlayerSetup setup = fnReadMultiPlayerSetup();
  for (int i = 0; i < 3; ++i)
    if (setup.players[i] == player) return i + 1;
  return 0;
}

TPlayerTotals fnReadPlayerTotals(int number) {
  const TIniDocument prefs = fnCfgFile().document();
  auto read = [&](const char* name) {
    return static_cast<long long>(fnStrToIntDef(prefs.readString(kSection, key(name, number), "0"), 0));
  };
  // The order must follow the fields of TPlayerTotals: score, played, won, seconds. Missing or
  // non-numeric values count as 0.
  return {read("Stat_Score_"), read("Stat_Played_"), read("Stat_Won_"), read("Stat_Time_")};
}

void fnUpdatePlayerTotals(const std::string& player, bool won, long long score, long long seconds) {
  // Preferences there that cannot be read tell neither the mode's players
  // nor their totals.
  if (fnStatFileUnreachable(fnCfgFilePath())) {
    fnReportStatFailure(fnCfgFilePath());
    return;
  }
  const int number = fnMultiPlayerNumber(player);
  if (number == 0) {
    fnShowInfoMsg("The game of " + player + " is recorded in the statistics of " + player +
                  ", who is not one of "
                  "the Players of the Multi-Player Mode: the Multi-Player totals stay as they were.");
    return;
  }
  TPlayerTotals totals = fnReadPlayerTotals(number);
  TIniFile prefs = fnCfgFile();
  // Both settings must be made on this object before writeValues is called on it.
  prefs.notKeptWhenRefused();
  // A game's end replaces the file on the sync thread with its other files.
  if (fnSyncBatchLives()) prefs.replaceLater();
  // The sums are written, not the additions: a stored score of 120 and a game of 35 give 155. All
  // four values go in one call.
  prefs.writeValues(kSection, {{key("Stat_Score_", number), std::to_string(totals.score + score)},
                               {key("Stat_Played_", number), std::to_string(totals.played + 1)},
                               {key("Stat_Won_", number), std::to_string(totals.won + (won ? 1 : 0))},
                               {key("Stat_Time_", number), std::to_string(totals.seconds + seconds)}});
}

// Sets twelve values, four for each of three numbers, in one write; the names and the mode's
// settings are not among them.
void fnResetPlayerTotals() {
  TIniValues zeros;
  for (int number = 1; number <= 3; ++number)
    for (const char* name : {"Stat_Score_", "Stat_Played_", "Stat_Won_", "Stat_Time_"})
      zeros.emplace_back(key(name, number), "0");
  fnCfgFile().writeValues(kSection, zeros);
}
