#include "catalogue/about_game_texts.h"

#include "catalogue/game_preview.h"
#include "core/text_utils.h"
#include "engine/board/column_text.h"

namespace {

struct THiScoreRow {
  std::string score, time, date, player;
};

bool isEmptyRow(const std::string& row) { return fnTrimStr(fnColumnText(row, 1, 6)).empty(); }

// False when a number or the date of the row cannot be read.
bool readRow(const std::string& row, const TShortDate& shortDate, THiScoreRow& out) {
  const int score = fnStrToIntDef(fnColumnText(row, 1, 6), -1);
  const int seconds = fnStrToIntDef(fnColumnText(row, 8, 6), -1);
  const int year = fnStrToIntDef(fnColumnText(row, 15, 4), -1);
  const int month = fnStrToIntDef(fnColumnText(row, 19, 2), -1);
  const int day = fnStrToIntDef(fnColumnText(row, 21, 2), -1);
  if (seconds < 0 || year < 0 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  if (fnColumnText(row, 1, 6).find_first_not_of(" -0123456789") != std::string::npos) return false;
  out.score = score == 0 ? std::string() : std::to_string(score);
  out.time = fnSecondsToHMS(seconds, 1);
  out.date = shortDate(year, month, day);
  out.player = fnColumnText(row, 33, 30);
  return true;
}

void fillResults(const TWonLost& results, std::string& won, std::string& lost, std::string& total,
                 std::string& wonPercent, std::string& lostPercent) {
  won = std::to_string(results.won);
  lost = std::to_string(results.lost);
  total = std::to_string(results.won + results.lost);
  std::tie(wonPercent, lostPercent) = fnResultPercentTexts(results);
}

}  // namespace

std::pair<std::string, std::string> fnResultPercentTexts(const TWonLost& results) {
  const int total = results.won + results.lost;
  if (total == 0) return {};
  const int won = fnWholePercent(results.won, total);
  return {"(" + std::to_string(won) + "%)", "(" + std::to_string(100 - won) + "%)"};
}

TAboutGameTexts fnAboutGameTexts(const TAboutGameInput& input, const TShortDate& shortDate) {
  TAboutGameTexts texts;
  texts.moves = std::to_string(input.moves);
  texts.undos = std::to_string(input.undos) + " )";
  texts.movesAndUndos = std::to_string(input.moves + input.undos);
  if (input.gameCode < 0) {
    texts.playerWon = texts.playerLost = texts.playerTotal = "0";
    texts.allWon = texts.allLost = texts.allTotal = "0";
    return texts;
  }
  texts.caption = input.gameName;
  texts.currentPlayer = fnRTrimStr(input.player) + " ";
  fillResults(input.playerResults, texts.playerWon, texts.playerLost, texts.playerTotal, texts.playerWonPercent,
              texts.playerLostPercent);
  fillResults(input.allResults, texts.allWon, texts.allLost, texts.allTotal, texts.allWonPercent, texts.allLostPercent);

  for (const auto& row : input.hiScoreRows) {
    if (isEmptyRow(row)) continue;
    THiScoreRow read;
    if (!readRow(row, shortDate, read)) break;
    if (fnRTrimStr(read.player) != fnRTrimStr(input.player)) continue;
    texts.playerPoints = read.score;
    texts.playerTime = read.time;
    texts.playerDate = read.date;
    break;
  }
  if (!input.hiScoreRows.empty() && !isEmptyRow(input.hiScoreRows.front())) {
    THiScoreRow best;
    if (readRow(input.hiScoreRows.front(), shortDate, best)) {
      texts.bestPoints = best.score;
      texts.bestTime = best.time;
      texts.bestDate = best.date;
      texts.bestPlayer = best.player;
    }
  }
  if (input.publishedWins != 0 && input.publishedPlays != 0)
    texts.chance = "at least " + std::to_string(input.publishedWins) + " in " + std::to_string(input.publishedPlays);
  return texts;
}
