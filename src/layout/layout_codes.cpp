#include "layout/layout_codes.h"

#include "core/text_utils.h"
#include "layout/hand_layouts.h"

namespace {

constexpr int kMaxStockSlots = 3;
constexpr int kLastRowDigit = 6;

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

bool fnIsHandWrittenLayout(int number) { return number >= 51 && number <= 277 && number != 102 && number != 242; }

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
