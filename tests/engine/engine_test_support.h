#pragma once
// Fixtures shared by the engine tests: a scratch folder, hand-written game
// data and custom-game files, and captured messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data_folder.h"
#include "core/encoders.h"
#include "core/line_file.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/rules/games_file.h"
#include "engine/board/main_game.h"

class TTempFolder {
 public:
  TTempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() / ("corvanta-" + std::string(info->test_suite_name()) + "-" +
                                                      info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TTempFolder() { std::filesystem::remove_all(path_); }
  // Ends in "/".
  std::string path() const { return path_.string() + "/"; }
  void write(const std::string& name, const std::vector<std::string>& lines) const {
    ASSERT_TRUE(fnWriteLineFileAtomic(path() + name, lines));
  }

 private:
  std::filesystem::path path_;
};

// A catalogue line before the shift: type, code, screen flag, name.
inline std::string fnTestCatalogueLine(int type, int code, const std::string& name, char hidden = ' ',
                                       char largeScreen = '0') {
  return fnPadRightStr(std::to_string(type), 3) + " " + fnZeroPadInt(code, 3) + hidden + largeScreen + "0" +
         fnPadRightStr(name, 50);
}

// A "[Sect2]" line: the number, a label and the plain cells, each shifted.
inline std::string fnTestRuleLine(const std::string& number, const std::vector<std::string>& cells) {
  std::string line = fnPadRightStr(number, 4) + fnPadRightStr("label", 12);
  for (size_t c = 0; c < cells.size(); ++c) {
    if (c > 0) line += ' ';
    line += fnShiftText(fnPadRightStr(cells[c], 10));
  }
  return line;
}

// GAMES.DAT lines: catalogue lines (plain), parameter lines 1, 2, ... (plain
// cells per game; the parameters not given are 0 for every game), then the
// three lists and the closing line.
inline std::vector<std::string> fnTestGamesFile(const std::vector<std::string>& catalogue,
                                                const std::vector<std::vector<std::string>>& cellsByParam,
                                                const std::vector<std::string>& selected = {}) {
  std::vector<std::string> lines{"[Sect1]"};
  size_t shown = 0;
  for (const auto& line : catalogue) {
    lines.push_back(fnShiftText(line));
    shown += line.size() < 8 || line[7] != '9';
  }
  lines.emplace_back("[Sect2]");
  for (size_t k = 0; k < static_cast<size_t>(kLastRuleParam); ++k)
    lines.push_back(fnTestRuleLine(fnZeroPadInt(static_cast<long long>(k) + 1, 4),
                                   k < cellsByParam.size() ? cellsByParam[k] : std::vector<std::string>(shown, "0")));
  lines.emplace_back("[SectS]");
  for (const auto& code : selected) lines.push_back(fnShiftText(code));
  lines.emplace_back("[SectO]");
  lines.emplace_back("[SectK]");
  lines.emplace_back(kGamesFileEnd);
  return lines;
}

struct TTestCustomGame {
  std::string code;  // four characters as stored
  std::string name;
  std::string base;  // four characters as stored
  std::string ruleLine;
};

// GAM_CUST.DAT: a version line, then 30 lines per record.
inline std::vector<std::string> fnTestCustomFile(const std::vector<TTestCustomGame>& games) {
  std::vector<std::string> lines{"[R-0301]"};
  for (const auto& game : games) {
    lines.push_back(game.code + fnPadRightStr(game.name, 50) + game.base);
    lines.push_back(game.ruleLine);
    lines.insert(lines.end(), 28, std::string());
  }
  return lines;
}

// Captures what the code under test shows.
class TMessageCapture {
 public:
  TMessageCapture() { fnSetMessageService(&messages); }
  ~TMessageCapture() { fnSetMessageService(nullptr); }
  THeadlessMessages messages;
};

// Puts the catalogue, the rule columns, the game lists and the data folder
// back as they were, so tests that replace them stay independent.
class TGameDataGuard {
 public:
  TGameDataGuard()
      : catalogue_(MainGame.m_Catalogue), columns_(GameRuleColumns), lists_(GameLists), dataFolder_(DataFolder) {}
  ~TGameDataGuard() {
    MainGame.m_Catalogue = catalogue_;
    GameRuleColumns = columns_;
    GameLists = lists_;
    DataFolder = dataFolder_;
  }

 private:
  std::vector<std::string> catalogue_;
  std::vector<TRuleParams> columns_;
  TGameLists lists_;
  std::string dataFolder_;
};
