/*
 * Keeps each player's overall score and time, the sums of that player's best results per game, in
 * one ini section per player. The stored values are scrambled and carry check digits;
 * fnUpdateOverallScore changes the totals and one game's best together. Reading recomputes the
 * totals from the game values and prefers those sums where they differ. Damaged values on either
 * path lead to fnResetOverallScores, which removes the file for all players.
 */
#include "stats/overall_score.h"

#include <algorithm>
#include <optional>

#include "core/data_folder.h"
#include "core/encoders.h"
#include "core/file_handle.h"
#include "core/file_utils.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "core/util_ini.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_loader.h"
#include "stats/game_stats.h"
#include "stats/protected_values.h"
#include "stats/stat_damage.h"
#include "stats/stat_failures.h"
#include "stats/stat_file_reach.h"
#include "stats/stat_files.h"
#include "stats/stat_gates.h"

namespace {

std::string gameKey(const char* prefix, int code) { return prefix + fnZeroPadInt(code, 4); }

// The totals of a section as stored; nothing when a value is damaged.
struct TTotals {
  long long score = 0;
  long long time = 0;
};
// The third value holds a four-character tag and eight digits of checksum over the tag and both
// other values, all unscrambled. Nothing is returned unless both numbers and the checksum can be
// read and agree.
std::optional<TTotals> readTotals(const std::string& t01, const std::string& t02, const std::string& t03) {
  const std::string p01 = fnUnscrambleStatValue(t01);
  const std::string p02 = fnUnscrambleStatValue(t02);
  const std::string p03 = fnUnscrambleStatValue(t03);
  const auto s = fnPickDigits(TValueKind::OverallScore, p01);
  const auto t = fnPickDigits(TValueKind::OverallTime, p02);
  const std::string checkText = p03.size() >= 12 ? p03.substr(4, 8) : std::string();
  if (!s || !t || checkText.size() != 8 || !fnIsAllDigits(checkText)) return std::nullopt;
  const long long check = std::stoll(checkText);
  // Zero totals with a zero checksum pass without the comparison, which lets the zero defaults of
  // a new section through.
  if ((check != 0 || *s != 0 || *t != 0) && check != fnTextChecksum(p03.substr(0, 4) + p01 + p02)) return std::nullopt;
  return TTotals{*s, *t};
}

// The code stands in characters 5 to 7 of a line. Shorter lines are skipped, and a code that is no
// number becomes -1.
std::vector<int> catalogueCodes() {
  std::vector<int> codes;
  for (const std::string& line : MainGame.m_Catalogue)
    if (line.size() >= 7) codes.push_back(fnStrToIntDef(line.substr(4, 3), -1));
  return codes;
}

// Declared here because fnReadOverallScores calls it ahead of its definition.
TOverallScores readOverallScores();

}  // namespace

TOverallValues fnBuildOverallValues(long long score, long long time) {
  const std::string t01 = fnSpreadDigits(TValueKind::OverallScore, score);
  const std::string t02 = fnSpreadDigits(TValueKind::OverallTime, time);
  // The checksum covers the tag and the unscrambled digits, the same text that readTotals puts
  // together again.
  const std::string t03 = kOverallTag + fnZeroPadInt(fnTextChecksum(kOverallTag + t01 + t02), 8);
  return {fnScrambleStatValue(t01), fnScrambleStatValue(t03), fnScrambleStatValue(t02)};
}

// Exchanges the player's old best of one game for the new result and moves the totals by the
// difference. The result is dropped when the gate is closed, and when it is no improvement unless
// remove is set.
void fnUpdateOverallScore(int gameCode, const std::string& player, long long score, long long seconds, bool remove) {
  if (!fnOverallGateOpen(gameCode, static_cast<int>(score))) return;
  fnEnsureStatFiles();
  const std::string path = fnStatPath(kOverallFile);
  const std::vector<std::string> keys = {"T01", "T02", "T03", gameKey("GS-", gameCode), gameKey("GT-", gameCode)};
  const std::vector<std::string> defaults = {fnZeroStatValue(), fnZeroStatValue(), fnZeroStatValue(kOverallTag),
                                             fnZeroStatValue(), fnZeroStatValue()};
  std::vector<std::string> values;
  try {
    // A file there that cannot be read holds no empty totals to add to.
    if (fnStatFileUnreachable(path)) throw TOpenError();
    fnReadIniKeys(path, player, keys, defaults, values);
  } catch (const TOpenError&) {
    fnReportStatFailure(path);
    return;
  }
  const auto totals = readTotals(values[0], values[1], values[2]);
  const TCheckedValue best = fnReadCheckedValue(TValueKind::GameScore, fnUnscrambleStatValue(values[3]), "");
  const TCheckedValue bestTime = fnReadCheckedValue(TValueKind::GameTime, fnUnscrambleStatValue(values[4]), "");
  // One damaged value resets the whole file, and the result at hand is not entered.
  if (!totals || !best.valid || !bestTime.valid) {
    fnResetOverallScores();
    return;
  }
  // Against a best of 500 in 300 seconds, 500 in 280 is better and 500 in 300 is not. A score of 0
  // never is, which is why removal needs its own flag.
  const bool better = score > 0 && (score > best.number || (score == best.number && seconds < bestTime.number));
  if (!remove && !better) return;
  // A total of 1200 with a best of 500 becomes 1350 for a new 650. The time moves likewise and may
  // shrink: 4000 with 300 replaced by 280 gives 3980.
  const TOverallValues t =
      fnBuildOverallValues(totals->score + score - best.number, totals->time + seconds - bestTime.number);
  const std::vector<std::string> newValues = {
      t.t01, t.t02, t.t03, fnScrambleStatValue(fnBuildCheckedValue(TValueKind::GameScore, score, "")),
      fnScrambleStatValue(fnBuildCheckedValue(TValueKind::GameTime, seconds, ""))};
  // One replacement: the totals and the game's best never disagree after a crash.
  fnGuardStatWrite(path, [&] { return fnWriteIniValues(path, player, keys, newValues); });
}

TOverallSums fnSumOverallGameValues(const std::string& player) {
  TOverallSums sums;
  const std::vector<int> codes = catalogueCodes();
  std::vector<std::string> keys;
  // Score and time keys alternate, so the values of game i are found at 2 * i and 2 * i + 1.
  for (int code : codes) {
    keys.push_back(gameKey("GS-", code));
    keys.push_back(gameKey("GT-", code));
  }
  std::vector<std::string> values;
  try {
    fnReadIniKeys(fnStatPath(kOverallFile), player, keys, std::vector<std::string>(keys.size(), fnZeroStatValue()),
                  values);
  } catch (const TOpenError&) {
    // A file that cannot be opened gives zero sums that still count as valid, so this alone causes
    // no reset.
    values.assign(keys.size(), fnZeroStatValue());
  }
  const std::vector<std::string> params = fnReadGameParamsAllGames(52, 386);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::string score = fnUnscrambleStatValue(values[2 * i]);
    const std::string time = fnUnscrambleStatValue(values[2 * i + 1]);
    const auto s = fnPickDigits(TValueKind::GameScore, score.substr(0, 10));
    const auto t = fnPickDigits(TValueKind::GameTime, time.substr(0, 10));
    // The length tests must come before substr(10, 6), which throws on a text shorter than 10. One
    // bad value ends the sum with valid false, and the sums gathered so far are not to be used.
    if (!s || !t || score.size() < 16 || time.size() < 16 || !fnIsAllDigits(score.substr(10, 6)) ||
        !fnIsAllDigits(time.substr(10, 6))) {
      sums.valid = false;
      return sums;
    }
    TOverallGameLine line;
    line.name = MainGame.GameNameOfCode(codes[i]);
    line.score = *s;
    line.time = *t;
    // Parameters are matched to games by position, ten characters for each number. A game without
    // an entry keeps the defaults of its line.
    if (i < params.size()) {
      line.maximumScore = fnStrToIntDef(params[i].substr(0, 10), -1);
      line.cards = fnStrToIntDef(params[i].substr(10, 10), 0);
    }
    sums.score += *s;
    sums.time += *t;
    sums.details.push_back(line);
  }
  std::stable_sort(sums.details.begin(), sums.details.end(),
                   [](const TOverallGameLine& a, const TOverallGameLine& b) { return a.name < b.name; });
  return sums;
}

TOverallScores fnReadOverallScores() {
  try {
    return readOverallScores();
  } catch (const TOpenError&) {
    // A file that exists but cannot be read lists nobody.
    TOverallScores result;
    // Tells an unreadable file from a missing one, for which exists is not set.
    result.exists = true;
    return result;
  }
}

TOverallNotices OverallNotices;

namespace {
// Works in three passes: check and collect every section, correct the totals against the game
// sums, then sort. Players enter result only in the last pass, so a reset on the way returns an
// empty list.
TOverallScores readOverallScores() {
  TOverallScores result;
  const auto path = fnFindFileCaseInsensitive(DataFolder, kOverallFile);
  if (!path) return result;
  result.exists = true;
  const std::vector<std::string> sections = fnReadIniSections(*path);
  std::vector<TOverallPlayer> listed;
  for (const std::string& section : sections) {
    std::vector<std::string> values;
    fnReadIniKeys(*path, section, {"T01", "T02", "T03"},
                  {fnZeroStatValue(), fnZeroStatValue(), fnZeroStatValue(kOverallTag)}, values);
    // A section without these keys reads as zero totals, passes the check and is left out below
    // for its score of 0.
    const auto totals = readTotals(values[0], values[1], values[2]);
    if (!totals) {
      fnResetOverallScores();
      return result;
    }
    listed.push_back({section, totals->score, totals->time, {}});
  }
  std::int64_t offset = 0;
  bool reconciled = fnFindIniSection(nullptr, *path, "VOvS=0300", offset);
  for (TOverallPlayer& player : listed) {
    const TOverallSums sums = fnSumOverallGameValues(player.name);
    if (!sums.valid) {
      fnResetOverallScores();
      return result;
    }
    if (sums.score != player.score || sums.time != player.time) {
      // The notice and the mark come once, at the first difference found in a file without the
      // mark. Later differences are corrected silently.
      if (!reconciled) {
        if (OverallNotices.showChangeData) OverallNotices.showChangeData(player.name, player.score, sums.score);
        fnGuardStatWrite(*path, [&] { return fnStoreStatValue(*path, "Version", "VOvS", "0300"); });
        reconciled = true;
      }
      // Corrects only the list in memory; the stored T values are not rewritten here.
      player.score = sums.score;
      player.time = sums.time;
    }
    // Built after the correction, so the code belongs to the score and time that are listed.
    const TOverallValues code = fnBuildOverallValues(player.score, player.time);
    player.rawCode = code.t01.substr(0, 28) + code.t02.substr(0, 28) + code.t03.substr(0, 12);
  }
  for (const TOverallPlayer& player : listed) {
    if (player.score == 0) continue;
    // Sorts by falling score, then by rising time: 900 in 350 seconds goes before 900 in 400. Full
    // ties keep the order of the file.
    auto at = std::find_if(result.players.begin(), result.players.end(), [&](const TOverallPlayer& other) {
      return other.score < player.score || (other.score == player.score && other.time > player.time);
    });
    result.players.insert(at, player);
  }
  return result;
}
}  // namespace

bool fnResetOverallScores() {
  std::string kept;
  if (const auto path = fnFindFileCaseInsensitive(DataFolder, kOverallFile)) {
    // The copy has to come before the deletion; the message names it only when one was made.
    if (const auto copy = fnCopyDamagedFile(*path))
      kept = "\r\rA copy of the file as it was has been kept as " + *copy + ".";
    fnDelFile(*path);
  }
  // Shown even when there was no file to delete.
  fnShowInfoMsg(
      "It appears as if the Overall Score Values are incorrect or corrupted.\nThe Overall Score Values will be "
      "deleted and reset to zero." +
      kept);
  return true;
}
