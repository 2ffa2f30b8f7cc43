#include "core/sealed_lines.h"

#include <gtest/gtest.h>

#include "core/file_handle.h"
#include "core/line_file.h"
#include "support/temp_folder.h"

namespace {

const std::vector<std::string> kLines = {"1", "1024", "? 7", "20040315 10:20:30 Spider", ""};

TEST(SealedLinesTest, TheChecksumIsCrc32AndContinuesAcrossPieces) {
  EXPECT_EQ(fnCrc32(""), 0u);
  EXPECT_EQ(fnCrc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(fnCrc32(std::string(1, '\0')), 0xD202EF8Du);
  const std::string text = "The quick brown fox jumps over the lazy dog";
  EXPECT_EQ(fnCrc32(text), 0x414FA339u);
  for (std::size_t cut = 0; cut <= text.size(); ++cut)
    EXPECT_EQ(fnCrc32(text.substr(cut), fnCrc32(text.substr(0, cut))), fnCrc32(text)) << cut;
}

TEST(SealedLinesTest, SealedLinesAndTheirAppendsReadBackWhole) {
  const std::string sealed = fnSealLines(kLines);
  TUnsealedLines read = fnUnsealLines(sealed);
  EXPECT_EQ(read.lines, kLines);
  EXPECT_EQ(read.covered, kLines.size());
  EXPECT_EQ(read.sealedSize, sealed.size());

  const std::string grown = sealed + fnSealedAppend(sealed, {"3"});
  const std::string twice = grown + fnSealedAppend(grown, {"4", "5"});
  read = fnUnsealLines(twice);
  std::vector<std::string> all = kLines;
  all.insert(all.end(), {"3", "4", "5"});
  EXPECT_EQ(read.lines, all);
  EXPECT_EQ(read.covered, all.size());
  EXPECT_EQ(read.sealedSize, twice.size());
  EXPECT_EQ(fnUnsealLines(fnSealLines({})).sealedSize, fnSealLines({}).size());
}

// Any byte changed, any line moved or left out, and the checksum no longer holds.
TEST(SealedLinesTest, AnyChangeBreaksTheSeal) {
  const std::string sealed = fnSealLines(kLines);
  for (std::size_t at = 0; at < sealed.size(); ++at)
    for (const int flip : {0x01, 0x20, 0x80}) {
      std::string changed = sealed;
      changed[at] = static_cast<char>(changed[at] ^ flip);
      EXPECT_EQ(fnUnsealLines(changed).sealedSize, 0u) << "byte " << at << " flipped by " << flip;
    }
  // Two lines swapped, or one left out, under the checksum of the lines as written.
  const std::string seal = sealed.substr(sealed.rfind('#'));
  for (const std::vector<std::string>& moved :
       {std::vector<std::string>{"1024", "1", "? 7", "20040315 10:20:30 Spider", ""},
        std::vector<std::string>{"1", "1024", "? 7", ""}}) {
    std::string body;
    for (const std::string& line : moved) body += line + "\r\n";
    EXPECT_EQ(fnUnsealLines(body + seal).sealedSize, 0u);
  }
  const std::vector<std::string> unsealed = {"1", "1024"};
  std::string plain;
  for (const std::string& line : unsealed) plain += line + "\r\n";
  EXPECT_EQ(fnUnsealLines(plain).sealedSize, 0u);
  EXPECT_EQ(fnUnsealLines(plain).lines, unsealed);
  EXPECT_EQ(fnUnsealLines("").sealedSize, 0u);
}

// An append cut at any byte leaves what was sealed before it as it was: the
// lines the last good checksum covers, and where it ends.
TEST(SealedLinesTest, AnAppendCutShortLeavesTheEarlierSealHolding) {
  const std::string sealed = fnSealLines(kLines);
  const std::string added = fnSealedAppend(sealed, {"6"});
  for (std::size_t cut = 0; cut < added.size(); ++cut) {
    SCOPED_TRACE(cut);
    const TUnsealedLines read = fnUnsealLines(sealed + added.substr(0, cut));
    EXPECT_EQ(read.sealedSize, sealed.size());
    ASSERT_LE(read.covered, read.lines.size());
    EXPECT_EQ(std::vector<std::string>(read.lines.begin(), read.lines.begin() + static_cast<long>(read.covered)),
              kLines);
  }
  // A seal cut inside covers nothing.
  for (std::size_t cut = 0; cut < sealed.size(); ++cut) EXPECT_EQ(fnUnsealLines(sealed.substr(0, cut)).sealedSize, 0u);
}

TEST(LineBreakBeforeTest, AnAppendStartsOnALineOfItsOwn) {
  const struct {
    const char* name;
    std::string bytes;
    std::string lineBreak;
  } cases[] = {
      {"an empty file", "", ""},
      {"a last line with CR LF", "a\r\nb\r\n", ""},
      {"a last line with LF", "a\nb\n", ""},
      {"a last line with its CR only", "a\r\nb\r", "\n"},
      {"a last line without its end", "a\r\nb", "\r\n"},
      {"a line without its end alone", "b", "\r\n"},
  };
  TTempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.write("f.txt", c.bytes);
    const TFileHandle file = TFileHandle::openForRead(path);
    const auto size = static_cast<std::int64_t>(c.bytes.size());
    EXPECT_EQ(fnLineBreakBefore(file, size), c.lineBreak);
    EXPECT_EQ(fnSplitLines(c.bytes + fnLineBreakBefore(file, size) + "new\r\n").back(), "new");
    // Where an earlier append began, its own end of the file.
    EXPECT_EQ(fnLineBreakBefore(file, 0), "");
  }
}

}  // namespace
