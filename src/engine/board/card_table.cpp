#include "engine/board/card_table.h"

#include "core/card_codes.h"
#include "core/text_utils.h"
#include "engine/board/pile_string.h"

namespace {
constexpr const char* kSuitWords[4] = {"CUORI", "QUADR", "FIORI", "PICCH"};
constexpr const char* kRankWords[13] = {"A", "02", "03", "04", "05", "06", "07", "08", "09", "10", "J", "Q", "K"};
constexpr size_t kFaceIndex = kCardTableLineWidth - 1;

bool hasLine(const TCardTable& table, int code) { return code >= 1 && static_cast<size_t>(code) <= table.size(); }
}  // namespace

// Built once: every deal starts from it, and copying into the lines already
// there allocates nothing.
const TCardTable& fnFreshCardTable() {
  static const TCardTable table = [] {
    TCardTable lines;
    lines.reserve(kCardTableLines);
    for (int code = 1; code <= kCardTableLines; ++code) lines.push_back(fnCardTableLine(code, '1'));
    return lines;
  }();
  return table;
}

std::string fnCardTableLine(int code, char face) {
  std::string name = "JOKER";
  char suitDigit = '4';
  if (code >= 1 && code <= 208) {
    const int inDeck = (code - 1) % 52;
    name = std::string(kSuitWords[inDeck / 13]) + "_" + kRankWords[inDeck % 13];
    suitDigit = static_cast<char>('1' + inDeck / 13);
  }
  return fnPadRightStr(name, 15) + suitDigit + fnCardCodeText(code) + face;
}

void fnResetCardTable(TCardTable& table) { table = fnFreshCardTable(); }

void fnSetCardFace(TCardTable& table, int code, const std::string& face) {
  if (!hasLine(table, code) || face.empty()) return;
  std::string& line = table[static_cast<size_t>(code - 1)];
  line.resize(kCardTableLineWidth, ' ');
  line[kFaceIndex] = face[0];
}

bool fnIsCardFaceDown(int code) {
  if (!hasLine(CardTable, code)) return true;
  const std::string& line = CardTable[static_cast<size_t>(code - 1)];
  return line.size() > kFaceIndex && line[kFaceIndex] == '0';
}

void fnSetPileFaces(const TPileString& pile, int mode, const std::string& face) {
  const int count = fnPilePositionCount(pile);
  for (int position = 0; position < count; ++position) {
    const int code = fnPileCodeAt(pile, static_cast<size_t>(position) * kCodeWidth);
    const bool odd = position % 2 == 0;  // 1st, 3rd, ... counted from the bottom
    if (mode > 0) {
      if (position >= count - mode) fnSetCardFace(CardTable, code, face);
    } else if (mode == -1) {
      fnSetCardFace(CardTable, code, odd ? "1" : "0");
    } else if (mode == -2) {
      fnSetCardFace(CardTable, code, odd ? "0" : "1");
    } else if (mode == -3) {
      fnSetCardFace(CardTable, code, position == 0 ? "1" : "0");
    }
  }
}
