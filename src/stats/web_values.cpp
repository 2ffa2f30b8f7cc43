#include "stats/web_values.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/data_folder.h"
#include "core/encoders.h"
#include "core/file_utils.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "core/util_ini.h"
#include "stats/game_stats.h"
#include "stats/protected_values.h"
#include "stats/stat_failures.h"
#include "stats/stat_file_reach.h"
#include "stats/stat_files.h"
#include "stats/stat_gates.h"

namespace {

constexpr std::uint16_t kSingleGameCipherKey = 0x5A3C;
constexpr std::uint16_t kOverallCipherKey = 0x2E91;
constexpr const char* kSingleGameTag = "CvSG";
constexpr const char* kSingleGameMark = "07";

std::string wonKey(int code) { return "GW-" + fnZeroPadInt(code, 4); }
std::string lostKey(int code) { return "GL-" + fnZeroPadInt(code, 4); }

bool builtIn(int code) { return code >= 0 && code < 8000; }

struct TStoredPair {
  TCheckedValue won;
  TCheckedValue lost;
  std::string rawWon;
  std::string rawLost;
};

TStoredPair readPair(const std::string& path, int code, const std::string& player) {
  std::vector<std::string> values;
  fnReadIniKeys(path, player, {wonKey(code), lostKey(code)}, {fnZeroStatValue(), fnZeroStatValue()}, values);
  TStoredPair pair;
  pair.rawWon = fnUnscrambleStatValue(values[0]);
  pair.rawLost = fnUnscrambleStatValue(values[1]);
  pair.won = fnReadCheckedValue(TValueKind::GameScore, pair.rawWon, wonKey(code));
  pair.lost = fnReadCheckedValue(TValueKind::GameTime, pair.rawLost, lostKey(code));
  return pair;
}

std::string randomDigits(std::size_t count) {
  static std::mt19937 engine{std::random_device{}()};
  std::string digits;
  for (std::size_t i = 0; i < count; ++i)
    digits += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(engine));
  return digits;
}

std::string finishCode(const std::string& text, std::uint16_t key) {
  return "2" + fnEncodeBase64Var(fnEncryptKeyed(text, key));
}

}  // namespace

int fnUpdateInternetGameValues(int gameCode, const std::string& player, bool won, bool reset) {
  if (!builtIn(gameCode) || !(reset || fnWebValuesGateOpen(gameCode))) return 0;
  const std::string path = fnStatPath(kWebValuesFile);
  TStoredPair pair;
  try {
    // A file there that cannot be read holds no zero values to count on.
    if (fnStatFileUnreachable(path)) throw TOpenError();
    fnCreateEmptyFile(path);
    pair = readPair(path, gameCode, player);
  } catch (const std::exception&) {
    fnReportStatFailure(path);
    return 0;
  }
  if (!pair.won.valid || !pair.lost.valid) {
    fnResetInternetGameValues();
    return 0;
  }
  long long wonCount = reset ? 0 : pair.won.number + (won ? 1 : 0);
  long long lostCount = reset ? 0 : pair.lost.number + (won ? 0 : 1);
  const std::string wonValue =
      fnScrambleStatValue(fnBuildCheckedValue(TValueKind::GameScore, wonCount, wonKey(gameCode)));
  const std::string lostValue =
      fnScrambleStatValue(fnBuildCheckedValue(TValueKind::GameTime, lostCount, lostKey(gameCode)));
  const std::vector<std::string> players = fnReadIniSections(path);
  const std::vector<std::string> keys = {wonKey(gameCode), lostKey(gameCode)};
  fnGuardStatWrite(path, [&] {
    // A player's first values are appended in one section: the file is not
    // replaced.
    if (std::ranges::find(players, player) == players.end())
      return fnAppendIniSection(nullptr, path, player, keys, {wonValue, lostValue});
    // The first values of a game go into the player's section in one replace.
    const std::vector<std::string> stored = fnReadIniSectionKeys(path, player);
    if (std::ranges::any_of(
            keys, [&stored](const std::string& key) { return std::ranges::find(stored, key) == stored.end(); }))
      return fnWriteIniValues(path, player, keys, {wonValue, lostValue});
    return fnStoreStatValue(path, player, keys[0], wonValue) && fnStoreStatValue(path, player, keys[1], lostValue);
  });
  return 0;
}

TWebGameValues fnReadInternetGameValues(int gameCode, const std::string& player) {
  TWebGameValues result;
  if (!builtIn(gameCode)) return result;
  const std::string path = fnStatPath(kWebValuesFile);
  TStoredPair pair;
  try {
    fnCreateEmptyFile(path);
    pair = readPair(path, gameCode, player);
  } catch (const std::exception&) {
    return result;
  }
  result.rawWon = pair.rawWon;
  result.rawLost = pair.rawLost;
  if (!pair.won.valid || !pair.lost.valid) {
    fnResetInternetGameValues();
    result.valid = false;
    return result;
  }
  result.won = pair.won.number;
  result.lost = pair.lost.number;
  return result;
}

bool fnResetInternetGameValues() {
  if (const auto path = fnFindFileCaseInsensitive(DataFolder, kWebValuesFile)) fnDelFile(*path);
  fnShowInfoMsg(
      "It appears as if the Internet Single Game Values are incorrect or corrupted.\nThe Internet Single Game Values "
      "will be deleted and reset to zero.");
  return true;
}

std::string fnBuildSingleGameCode(int gameCode, const std::string& currentPlayer, const TWebGameValues& values) {
  // The game's four digits (the last one twice), the tag and the mark at
  // fixed places among random digits.
  const std::string code = fnZeroPadInt(gameCode, 4);
  std::string tail = randomDigits(18);
  const std::string fixed = code.substr(0, 2) + kSingleGameTag[0] + code.substr(2, 2) + kSingleGameTag[1] +
                            code.substr(3, 1) + kSingleGameTag[2] + kSingleGameMark + kSingleGameTag[3];
  constexpr int kPlaces[] = {1, 3, 4, 6, 7, 9, 10, 12, 14, 15, 17};
  for (std::size_t i = 0; i < fixed.size(); ++i) tail[static_cast<std::size_t>(kPlaces[i] - 1)] = fixed[i];
  const std::string payload = fnPadRightStr(values.rawLost, 16).substr(0, 10) +
                              fnPadRightStr(values.rawWon, 16).substr(0, 10) +
                              fnPadRightStr(fnRTrimStr(currentPlayer), 30) + tail;
  const std::string text = fnZeroPadInt(fnTextChecksum(payload), 8) + payload;
  return finishCode(fnScrambleStatValue(text), kSingleGameCipherKey);
}

std::string fnBuildOverallCode(const std::string& player, const std::string& rawCode) {
  const std::string raw = fnPadRightStr(rawCode, 68);
  const std::string payload = fnScrambleStatValue(fnPadRightStr(player, 30)) + fnRTrimStr(raw.substr(0, 28)) +
                              fnRTrimStr(raw.substr(28, 28)) + fnRTrimStr(raw.substr(56, 12));
  const std::string sum = fnScrambleStatValue(fnZeroPadInt(fnTextChecksum(payload), 8));
  return finishCode(sum + payload, kOverallCipherKey);
}
