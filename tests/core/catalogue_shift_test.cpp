#include "core/catalogue_shift.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/encoders.h"

namespace fs = std::filesystem;

TEST(CatalogueShift, RefusesLinesThatWouldBreakTheFile) {
  EXPECT_TRUE(fnCatalogueLineEncodable("Klondike;1;Patience"));
  EXPECT_TRUE(fnCatalogueLineEncodable(""));
  EXPECT_TRUE(fnCatalogueLineEncodable("[plain bracket]"));
  EXPECT_TRUE(fnCatalogueLineEncodable("a\xdb"));
  EXPECT_FALSE(
      fnCatalogueLineEncodable("\xdb"
                               "abc"));             // shifts to "["
  EXPECT_FALSE(fnCatalogueLineEncodable("a\x8d"));  // to CR
  EXPECT_FALSE(
      fnCatalogueLineEncodable("a\x8a"
                               "b"));  // to LF
}

TEST(CatalogueShift, LinesRoundTripWithCrLfEnds) {
  std::istringstream plain("Klondike\r\nSpider 2\nCaf\xe9\r\n\r\nlast");
  std::string encoded;
  ASSERT_EQ(fnShiftCatalogueLines(plain, encoded), 0);
  EXPECT_EQ(encoded, fnShiftText("Klondike") + "\r\n" + fnShiftText("Spider 2") + "\r\n" + fnShiftText("Caf\xe9") +
                         "\r\n\r\n" + fnShiftText("last") + "\r\n");
  std::istringstream back(encoded);
  std::string decoded;
  ASSERT_EQ(fnShiftCatalogueLines(back, decoded), 0);
  EXPECT_EQ(decoded, "Klondike\r\nSpider 2\r\nCaf\xe9\r\n\r\nlast\r\n");
}

TEST(CatalogueShift, ReportsTheFirstRefusedLine) {
  std::istringstream input("ok\r\nfine\r\n\xdbno\r\na\x8d\r\n");
  std::string output = "stale";
  EXPECT_EQ(fnShiftCatalogueLines(input, output), 3);
  EXPECT_TRUE(output.empty());
}

TEST(CatalogueShift, ToolEncodesAndDecodesAFile) {
  const fs::path folder = std::getenv("CORVANTA_PROGRAM_DIR");
  const fs::path tool = folder / "corvanta-shift";
  if (!fs::exists(tool)) GTEST_SKIP() << "corvanta-shift is not built";
  std::string pattern = (fs::temp_directory_path() / "corvanta-shift-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  std::ofstream(dir / "plain.txt", std::ios::binary) << "Klondike\nSpider\r\n";
  std::ofstream(dir / "bad.txt", std::ios::binary) << "ok\n\xdb"
                                                      "x\n";
  const auto run = [&](const std::string& arguments) {
    const int status = std::system(("'" + tool.string() + "' " + arguments).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  const std::string d = "'" + dir.string() + "/";
  EXPECT_EQ(run("encode " + d + "plain.txt' > " + d + "coded.txt'"), 0);
  EXPECT_EQ(run("decode < " + d + "coded.txt' > " + d + "back.txt'"), 0);
  EXPECT_EQ(run("encode " + d + "bad.txt' > " + d + "refused.txt' 2>/dev/null"), 2);
  const auto contents = [&](const char* name) {
    std::ostringstream text;
    text << std::ifstream(dir / name, std::ios::binary).rdbuf();
    return text.str();
  };
  EXPECT_EQ(contents("coded.txt"), fnShiftText("Klondike") + "\r\n" + fnShiftText("Spider") + "\r\n");
  EXPECT_EQ(contents("back.txt"), "Klondike\r\nSpider\r\n");
  EXPECT_EQ(contents("refused.txt"), "");
  fs::remove_all(dir);
}
