#include "catalogue/miniature_table.h"

#include "core/codec_constants.h"
#include "core/encoders.h"
#include "core/text_utils.h"

namespace {

bool readNumber(const std::string& text, size_t at, int& value) {
  if (at + 3 > text.size()) return false;
  const std::string digits = text.substr(at, 3);
  if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
  value = std::stoi(digits);
  return true;
}

}  // namespace

std::vector<TMiniaturePiece> fnParseMiniatureLine(const std::string& line) {
  std::vector<TMiniaturePiece> pieces;
  for (size_t at = 4; at < line.size(); at += 9) {
    TMiniaturePiece piece;
    if (!readNumber(line, at, piece.picture) || !readNumber(line, at + 3, piece.x) ||
        !readNumber(line, at + 6, piece.y))
      continue;
    if (piece.picture < 1 || piece.picture > kMiniaturePictureCount) continue;
    pieces.push_back(piece);
  }
  return pieces;
}

std::string fnFormatMiniatureLine(const std::vector<TMiniaturePiece>& pieces) {
  std::string line = "0000";
  for (const auto& piece : pieces)
    line += fnZeroPadInt(piece.picture, 3) + fnZeroPadInt(piece.x, 3) + fnZeroPadInt(piece.y, 3);
  return line;
}

std::string fnScrambleMiniatureLine(const std::string& line) { return fnScrambleText(line, codec::kMiniatureKey); }

std::string fnUnscrambleMiniatureLine(const std::string& stored) {
  return fnUnscrambleText(stored, codec::kMiniatureKey);
}

std::string fnMiniatureFallbackName(int gameCode) { return "GAME" + fnZeroPadInt(gameCode, 4); }

std::string fnMiniaturePictureName(int picture) {
  static const char* const kWaste[] = {"WL001", "WL002", "WL004", "WL005", "WL007", "WL008", "WL009", "WL010", "WL011"};
  if (picture >= 1 && picture <= 52) return std::string("CL003") + "HDCS"[(picture - 1) / 13];
  if (picture == 53) return "Joker_L";
  if (picture == 54) return "DL001";
  if (picture >= 55 && picture <= 63) return kWaste[picture - 55];
  if (picture == 64 || picture == 65) return "SL00" + std::to_string(picture - 63);
  if (picture == 66) return "Tab_d_01";
  if (picture >= 67 && picture <= 76) return "Tab_v_" + fnZeroPadInt(picture - 66, 2);
  if (picture >= 77 && picture <= 86) return "Tab_h_" + fnZeroPadInt(picture - 76, 2);
  if (picture >= 87 && picture <= 96) return "Tab_a_" + fnZeroPadInt(picture - 86, 2);
  if (picture == 97) return "SL003";
  if (picture == 98) return "Tab_s_01";
  if (picture == 99) return "Tab_d_02";
  return {};
}
