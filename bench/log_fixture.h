#pragma once
// A data folder holding a game log of many finished games, written line by
// line by the program's own log writer, and the players who played them.
#include <QDate>
#include <QTime>
#include <fstream>
#include <string>

#include "engine/board/main_game.h"
#include "stats/stat_log.h"

// The log alone, holding these games and no others.
inline void fnWriteBenchGames(const std::string& folder, int games) {
  const char* players[] = {"Player 1", "Ann", "Bob"};
  std::ofstream log(folder + "Stat_log.dat", std::ios::binary | std::ios::trunc);
  const int codes = static_cast<int>(MainGame.AllGameNames().size());
  const QDate first(2004, 1, 1);
  for (int i = 0; i < games; ++i) {
    TStatLogLine line;
    line.date = first.addDays(i / 40).toString("yyyyMMdd").toStdString();
    line.timeOfDay = QTime(8 + i % 12, i % 60, (i * 7) % 60).toString("hh:mm:ss").toStdString();
    line.seconds = 30 + (i * 37) % 3600;
    line.gameCode = (i * 13) % codes;
    line.gameName = MainGame.GameNameOfCode(line.gameCode);
    line.player = players[i % 3];
    line.won = i % 3 != 1;
    line.score = std::to_string((i * 53) % 1000);
    line.dealNumber = std::to_string(1000000 + (i * 7919) % 9000000);
    line.moves = 50 + (i * 11) % 400;
    log << fnFormatStatLogLine(line) << "\r\n";
  }
}

// `folder` ends in a separator; the catalogue must be loaded.
inline void fnWriteBenchLog(const std::string& folder, int games) {
  std::ofstream(folder + "Cfg.dat", std::ios::binary)
      << "[Users]\r\nUser001=Player 1\r\nUser002=Ann\r\nUser003=Bob\r\n[Preference]\r\nUserDefault=Player 1\r\n";
  fnWriteBenchGames(folder, games);
}
