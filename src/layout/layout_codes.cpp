#include "layout/layout_codes.h"

#include "core/text_utils.h"
#include "layout/hand_layouts.h"
#include "layout/hit_test.h"
#include "layout/pile_geometry.h"

namespace {

constexpr int kMaxStockSlots = 3;
constexpr int kLastRowDigit = 6;
constexpr int kReserveTakesOnlyTheDeal = 4;  // reserve rule: no card may be put there

bool fnIsWellFormed(const std::string& code) {
  return code.size() == 4 && code[0] >= '0' && code[0] <= '0' + kLastRowDigit && fnIsAllDigits(code.substr(1));
}

std::string fnCountFault(const char* what, int count, int max) {
  if (count >= 0 && count <= max) return {};
  return std::string(what) + " count " + std::to_string(count) + " is outside 0.." + std::to_string(max);
}

std::string fnCodeFault(const char* group, const std::string& code) {
  if (fnIsWellFormed(code)) return {};
  return std::string(group) + " layout code '" + code + "' is not a row digit 0..6 followed by three digits";
}

// What a hand-written layout needs of the counts so that every pile it
// places from another one finds that pile placed.
std::string fnHandLayoutCountFault(int number, const TRuleParams& params) {
  const int piles = params[rpTableauCount];
  const int foundations = params[rpFoundationCount];
  auto atLeast = [piles](int least) {
    return piles >= least ? std::string() : "needs at least " + std::to_string(least) + " tableau piles";
  };
  switch (number) {
    case 53: {
      const int rows = params[rpTableauGridRows];
      if (rows < 1 || rows > piles) return "needs TableauGridRows from 1 to the tableau pile count";
      if ((piles - 1) / (piles / rows) + 1 > 4) return "has room for four grid rows";
      return {};
    }
    case 56:
    case 132: return foundations >= 1 ? std::string() : "needs a foundation";
    case 82: return atLeast(piles == 20 ? 10 : piles == 13 ? 7 : 6);
    case 211: return atLeast(6);
    case 280: return atLeast(17);
    case 285:
    case 286: return atLeast(13);
    case 236:
    case 238: return atLeast(8);
    case 226:
      if (piles < 1 || piles > foundations || (foundations - piles) / 2 + piles > 8)
        return "needs from 1 to the foundation count of tableau piles under its eight foundations";
      return {};
    case 243:
      if (foundations < 2 || piles < 1) return "needs two foundations and a tableau pile";
      if (foundations <= 8 && piles > foundations) return "with eight foundations or fewer needs no more tableau piles";
      return {};
    default: return {};
  }
}

// Whether the player moves cards out of the group. A group that no
// foundation takes from is a board of cells when it is filled only in play
// (tableau) or holds only what the deal gave it (reserves): what lands there
// stays.
bool tableauCardsMove(const TRuleParams& params) {
  if (params[rpFoundationCount] > 0) return true;
  for (int i = 0; i < params[rpTableauCount] && i < kMaxTableauPiles; ++i)
    if (params[rpTableauDeal(i)] > 0) return true;
  return false;
}

bool reserveCardsMove(const TRuleParams& params) {
  if (params[rpFoundationCount] > 0) return true;
  for (int i = 0; i < params[rpReserveCount] && i < kMaxReserves; ++i)
    if (params[rpReserveRule(i)] != kReserveTakesOnlyTheDeal) return true;
  return false;
}

// A group whose cards the player moves needs a fan type the mouse finds
// them in.
std::string fnFanTypeFault(const TRuleParams& params) {
  const int tableauType = params[rpTableauFanType];
  if (params[rpTableauCount] > 0 && tableauCardsMove(params)) {
    for (int i = 0; i < params[rpTableauCount] && i < kMaxTableauPiles; ++i) {
      const int type = tableauType == ftMixed ? fnMixedSchemeFanType(params[rpMixedFanScheme], i) : tableauType;
      if (!fnHitTestFindsCardsIn(type, false))
        return "tableau pile " + std::to_string(i + 1) + " has fan type " + std::to_string(type) +
               ", in which the mouse finds no card";
    }
  }
  const int reserveType = params[rpReserveFanType];
  if (params[rpReserveCount] > 0 && reserveCardsMove(params) && !fnHitTestFindsCardsIn(reserveType, true))
    return "the reserves have fan type " + std::to_string(reserveType) + ", in which the mouse finds no card";
  return {};
}

}  // namespace

std::string fnLayoutCode(int rowParam, int numberParam) {
  return std::to_string(rowParam).substr(0, 1) + fnZeroPadInt(numberParam, 3);
}

TLayoutCodes fnLayoutCodesOfGame(const TRuleParams& params) {
  auto code = [&params](int row, int number) { return fnLayoutCode(params[row], params[number]); };
  TLayoutCodes codes;
  codes.StockCode = code(rpStockLayoutRow, rpStockLayout);
  codes.StockCount = params[rpStockSlotCount];
  codes.FoundationCode = code(rpFoundationLayoutRow, rpFoundationLayout);
  codes.FoundationCount = params[rpFoundationCount];
  codes.TableauCode = code(rpTableauLayoutRow, rpTableauLayout);
  codes.TableauCount = params[rpTableauCount];
  codes.ReserveCode = code(rpReserveLayoutRow, rpReserveLayout);
  codes.ReserveCount = params[rpReserveCount];
  codes.WasteCode = code(rpDiscardLayoutRow, rpDiscardLayout);
  codes.WasteCount = params[rpDiscardSlotCount];
  return codes;
}

int fnLayoutRow(const std::string& code) { return fnIsWellFormed(code) ? code[0] - '0' : -1; }

int fnLayoutNumber(const std::string& code) { return fnIsWellFormed(code) ? fnStrToInt(code.substr(1)) : -1; }

bool fnIsHandWrittenLayout(int number) {
  return (number >= 51 && number <= 280 && number != 102 && number != 242) || number == 285 || number == 286 ||
         (number >= 297 && number <= 300) || (number >= 301 && number <= 304) || (number >= 309 && number <= 312) ||
         (number >= 313 && number <= 316);
}

std::string fnLayoutCodesFault(const TLayoutCodes& codes) {
  for (const std::string& fault :
       {fnCodeFault("stock", codes.StockCode), fnCodeFault("foundation", codes.FoundationCode),
        fnCodeFault("tableau", codes.TableauCode), fnCodeFault("reserve", codes.ReserveCode),
        fnCodeFault("waste", codes.WasteCode), fnCountFault("stock slot", codes.StockCount, kMaxStockSlots),
        fnCountFault("foundation", codes.FoundationCount, kMaxFoundations),
        fnCountFault("tableau pile", codes.TableauCount, kMaxTableauPiles),
        fnCountFault("reserve", codes.ReserveCount, kMaxReserves)})
    if (!fault.empty()) return fault;
  const int tableau = fnLayoutNumber(codes.TableauCode);
  if (fnIsHandWrittenLayout(tableau)) {
    const TParsedLayout* hand = fnHandLayout(tableau);
    if (!hand) return "tableau layout " + codes.TableauCode.substr(1) + " is a hand-written layout, not available yet";
    if (!hand->program) return "tableau layout " + codes.TableauCode.substr(1) + " cannot be read: " + hand->error;
  }
  return {};
}

std::string fnLayoutFault(const TRuleParams& params) {
  const TLayoutCodes codes = fnLayoutCodesOfGame(params);
  if (std::string fault = fnLayoutCodesFault(codes); !fault.empty()) return fault;
  const int number = fnLayoutNumber(codes.TableauCode);
  const int piles = codes.TableauCount;
  const int gridRows = params[rpTableauGridRows];
  const std::string layout = "tableau layout " + codes.TableauCode.substr(1);
  if ((number == 10 || number == 18) && (gridRows < 1 || gridRows > piles))
    return layout + " needs TableauGridRows from 1 to the tableau pile count " + std::to_string(piles) + ", not " +
           std::to_string(gridRows);
  if ((number == 14 || number == 15) && piles == 1) return layout + " needs more than one tableau pile";
  if (std::string fault = fnHandLayoutCountFault(number, params); !fault.empty()) return layout + " " + fault;
  if (std::string fault = fnFanTypeFault(params); !fault.empty()) return fault;
  if (number == 18) {
    const int row = fnLayoutRow(codes.TableauCode);
    const int columns = piles / gridRows;
    const int rowsUsed = (piles - 1) / columns + 1;
    if (row < 1 || row > 4 || rowsUsed > 5 - row)
      return layout + " in row " + std::to_string(row) + " has " + std::to_string(rowsUsed) +
             " grid rows; it needs row 1 to 4 and at most 5 - row grid rows";
  }
  return {};
}
