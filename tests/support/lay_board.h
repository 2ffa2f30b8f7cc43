#pragma once
// A small board laid over a dealt game: "T1=S8 T2=H9.d:C3 R1=D7 S=C2" (T
// tableau, F foundation, R reserve from 1, S stock, W waste; cards H/D/C/S
// and the rank, "d:" before a face-down card). Every pile is emptied first;
// the game's other cards go nowhere.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"

inline int fnCardOfWord(const std::string& word) {
  const int rank = std::stoi(word.substr(1));
  switch (word[0]) {
    case 'H': return rank;
    case 'D': return 13 + rank;
    case 'C': return 26 + rank;
    default: return 39 + rank;
  }
}

inline void fnLayBoard(const std::string& board) {
  for (TPileGroup* group : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
    for (auto& pile : *group) pile.clear();
  std::istringstream words(board);
  for (std::string word; words >> word;) {
    const size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    const size_t n = name.size() > 1 ? std::stoul(name.substr(1)) - 1 : 0;
    TPileString* pile = nullptr;
    switch (name[0]) {
      case 'T': pile = &TableauPiles[n]; break;
      case 'F': pile = &FoundationPiles[n]; break;
      case 'R': pile = &ReservePiles[n]; break;
      case 'S': pile = &StockPiles[kStockSlot]; break;
      case 'W': pile = &StockPiles[kWasteSlot]; break;
      default: FAIL() << "unknown pile " << name;
    }
    std::istringstream cards(word.substr(equals + 1));
    for (std::string card; std::getline(cards, card, '.');) {
      const bool down = card.rfind("d:", 0) == 0;
      const int code = fnCardOfWord(down ? card.substr(2) : card);
      *pile += fnCardCodeText(code);
      fnSetCardFace(CardTable, code, down ? "0" : "1");
    }
  }
}
