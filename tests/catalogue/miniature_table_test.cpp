#include "catalogue/miniature_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/line_file.h"
#include "engine/engine_test_support.h"
#include "engine/rules/games_file.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/rule_params.h"

namespace {

TEST(MiniatureTableTest, ParsesGroupsAndSkipsWhatIsNotAPicture) {
  // Groups: a card, a picture number 0, a group with a letter, picture 99, then an incomplete group.
  const std::string line =
      "xxxx"
      "001010020"
      "000005005"
      "05a001001"
      "099100050"
      "0540";
  const std::vector<TMiniaturePiece> pieces = fnParseMiniatureLine(line);
  EXPECT_EQ(pieces, (std::vector<TMiniaturePiece>{{1, 10, 20}, {99, 100, 50}}));
  EXPECT_TRUE(fnParseMiniatureLine("0000").empty());
  EXPECT_FALSE(fnHasMiniature("0000"));
}

TEST(MiniatureTableTest, StoredLinesReadBack) {
  const std::vector<TMiniaturePiece> pieces{{54, 3, 4}, {13, 250, 120}};
  const std::string stored = fnScrambleMiniatureLine(fnFormatMiniatureLine(pieces));
  EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);
  EXPECT_NE(stored, fnFormatMiniatureLine(pieces));
  EXPECT_EQ(fnParseMiniatureLine(fnUnscrambleMiniatureLine(stored)), pieces);
}

TEST(MiniatureTableTest, PictureNames) {
  const std::pair<int, const char*> names[] = {{1, "CL003H"}, {14, "CL003D"},   {52, "CL003S"},   {53, "Joker_L"},
                                               {57, "WL004"}, {65, "SL002"},    {76, "Tab_v_10"}, {87, "Tab_a_01"},
                                               {97, "SL003"}, {99, "Tab_d_02"}, {100, ""}};
  for (const auto& [picture, name] : names) EXPECT_EQ(fnMiniaturePictureName(picture), name) << picture;
  EXPECT_EQ(fnMiniatureFallbackName(18), "GAME0018");
}

}  // namespace

namespace {

// The shipped corp.dat: every catalogue game has its miniature, and every
// picture lies inside the preview.
TEST(ShippedMiniatures, EveryGameHasATableInsideThePreview) {
  const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
  ASSERT_NE(programDir, nullptr);
  TGameDataGuard guard;
  ASSERT_TRUE(fnLoadGamesFile(std::string(programDir) + "/"));
  std::vector<std::string> lines;
  ASSERT_TRUE(fnReadLineFile(std::string(programDir) + "/" + kMiniatureFileName, lines));
  ASSERT_FALSE(MainGame.m_Catalogue.empty());
  for (const auto& entry : MainGame.m_Catalogue) {
    const int code = std::stoi(entry.substr(4, 3));
    ASSERT_LT(code, static_cast<int>(lines.size()));
    const auto pieces = fnParseMiniatureLine(fnUnscrambleMiniatureLine(lines[static_cast<size_t>(code)]));
    // Every pile of a small table shows; a larger one at least four pieces.
    ASSERT_TRUE(fnLoadRulesOfGame(code));
    const int piles = RuleParams[rpStockSlotCount] + RuleParams[rpFoundationCount] + RuleParams[rpTableauCount] +
                      RuleParams[rpReserveCount];
    EXPECT_GE(pieces.size(), static_cast<size_t>(std::min(4, piles))) << MainGame.GameNameOfCode(code);
    for (const auto& piece : pieces) {
      EXPECT_LE(piece.x + kMiniatureCardWidth, 294) << MainGame.GameNameOfCode(code);
      EXPECT_LE(piece.y + kMiniatureCardHeight, 194) << MainGame.GameNameOfCode(code);
    }
  }
}

}  // namespace
