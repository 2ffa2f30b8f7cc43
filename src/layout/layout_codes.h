#pragma once
// The five layout codes of a game and the checks that decide whether this
// program can place its piles. A code is four characters: the row digit,
// then the layout number with three digits ("2001").
#include <string>

#include "engine/rules/rule_params.h"

struct TLayoutCodes {
  std::string StockCode;
  int StockCount = 0;
  std::string FoundationCode;
  int FoundationCount = 0;
  std::string TableauCode;
  int TableauCount = 0;
  std::string ReserveCode;
  int ReserveCount = 0;
  std::string WasteCode;
  int WasteCount = 0;
};

// The first character of the row value in decimal, then the number with
// three digits.
std::string fnLayoutCode(int rowParam, int numberParam);
TLayoutCodes fnLayoutCodesOfGame(const TRuleParams& params);

// The row digit 0..6 of a well-formed code, -1 otherwise.
int fnLayoutRow(const std::string& code);
// The layout number of a well-formed code, -1 otherwise.
int fnLayoutNumber(const std::string& code);

// Tableau layouts placed pile by pile by their own rules, which this program
// does not have yet.
bool fnIsHandWrittenLayout(int number);

// Why the codes cannot be placed (malformed code, row digit above 6, a
// hand-written tableau layout, a pile count out of range); empty when they can.
std::string fnLayoutCodesFault(const TLayoutCodes& codes);

// The same for a game's rule parameters, plus the data that only the guards
// of the placement keep from dividing by zero or running off its rows.
std::string fnLayoutFault(const TRuleParams& params);
