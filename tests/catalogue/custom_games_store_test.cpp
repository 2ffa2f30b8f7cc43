/*
 * Checks how custom games are stored, named, forgotten and limited by their base game. The tests
 * work on real files in a scratch folder: they append games through the store, then compare the
 * bytes on disk, the names in MainGame's catalogue and the preferences. A custom game has a code
 * from 8000 up and refers to its base game by code, which is why the fixtures set up a small
 * catalogue first.
 */
#include "catalogue/custom_games_store.h"

#include <fstream>
#include <sstream>

#include "catalogue/custom_game_names.h"
#include "catalogue/custom_game_options.h"
#include "catalogue/custom_game_removal.h"
#include "catalogue/custom_rules_values.h"
#include "catalogue/favorite_list.h"
#include "catalogue/recent_lists.h"
#include "catalogue_fixture.h"
#include "core/ini_file.h"

namespace {

// Binary mode keeps the "\r\n" line ends as they are; text mode on Windows would turn them into
// "\n" and hide a difference.
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One record as it lies in the file.
std::string record(const std::string& head, const std::string& rules) {
  // A record is 30 lines: the head, the rules and 28 empty ones.
  std::string text = head + "\r\n" + rules + "\r\n";
  for (int i = 0; i < 28; ++i) text += "\r\n";
  return text;
}

class CustomGamesStoreTest : public CatalogueFixture {
 protected:
  // The base class goes first because it points DataFolder at the scratch folder. Codes 0 and 1
  // are the base games the tests append to.
  void SetUp() override {
    CatalogueFixture::SetUp();
    useGames({{5, 0, "Klondike", {}}, {8, 1, "Spider", {}}});
  }
  std::string storeBytes() const { return bytesOf(folder_.path() + "Gam_cust.dat"); }
  TIniFile prefs() { return TIniFile(folder_.path() + "Cfg.dat"); }
};

TEST_F(CustomGamesStoreTest, CreateAppendAndDeleteGiveTheExactBytes) {
  TCustomRules three;
  three.cardsPerTurn = 3;
  three.redealCode = -1;
  three.emptyTableau = 1;
  three.foundationRelation = 2;
  EXPECT_EQ(fnAppendCustomGame("Klondike by three", 0, three).code, 8000);
  // The head is the code, the name padded to 50 columns (17 letters and 33 spaces here) and the
  // base game's code in four digits. The rules are fields of 3, 3, 1, 2, 3, 2 and 3 characters:
  // 003, -01, 1, seven stars for the three unset fields, then 002.
  const std::string first = record("8000Klondike by three" + std::string(33, ' ') + "0000", "003-011*******002");
  EXPECT_EQ(storeBytes(), "[R-0301]\r\n" + first);

  TCustomRules spider;
  spider.redealCode = 0;
  spider.tableauDirection = 2;
  spider.tableauRelation = 4;
  spider.foundationDirection = 1;
  spider.foundationRelation = 0;
  EXPECT_EQ(fnAppendCustomGame("Easy Spider", 1, spider).code, 8001);
  // All seven fields are set: 001, 000, 0, 02, 004, 01 and 000. A relation of 0 is written as
  // zeros, so it stays distinct from an unset one.
  const std::string second = record("8001Easy Spider" + std::string(39, ' ') + "0001", "00100000200401000");
  EXPECT_EQ(storeBytes(), "[R-0301]\r\n" + first + second);

  ASSERT_TRUE(fnRemoveCustomGameRecord(8000));
  // The whole 30-line record goes and the rest closes up, but the second game keeps its code 8001:
  // codes are not renumbered.
  EXPECT_EQ(storeBytes(), "[R-0301]\r\n" + second);
  EXPECT_EQ(MainGame.CustomNameOfCode(8001), "Easy Spider");
  EXPECT_EQ(fnNextCustomGameId(), 8000) << "a deleted code is free again";
}

TEST_F(CustomGamesStoreTest, TheNextCodeFillsTheFirstGapAndTheTenThousandthIsRefused) {
  EXPECT_EQ(fnNextCustomGameId(), 8000) << "no file";
  std::vector<std::string> lines{kCustomStoreVersion};
  for (int code : {8000, 8002}) {
    lines.push_back(std::to_string(code) + "Game");
    // The head line plus 29 empty ones makes the full 30 lines the reader steps by.
    lines.resize(lines.size() + 29);
  }
  EXPECT_EQ(fnNextCustomGameId(lines), 8001);
  // A deleted game's code whose values stay in a file away is reserved.
  EXPECT_EQ(fnNextCustomGameId(lines, {8001}), 8003);
  // 8000 and 8002 are used, 8001 and 8003 reserved, so 8004 is next. The reserved values 7999 and
  // 10000 lie outside the custom codes and change nothing.
  EXPECT_EQ(fnNextCustomGameId(lines, {8001, 8003, 7999, 10000}), 8004);

  lines = {kCustomStoreVersion};
  // Takes every code in the range, so no gap is left to hand out.
  for (int code = kFirstCustomCode; code <= kLastCustomCode; ++code) {
    lines.push_back(std::to_string(code) + fnPadRightStr("Game " + std::to_string(code), 50) + "0000");
    lines.push_back("0010010**********");
    lines.resize(lines.size() + 28);
  }
  folder_.write("GAM_CUST.DAT", lines);
  const std::string before = bytesOf(folder_.path() + "GAM_CUST.DAT");
  EXPECT_EQ(fnNextCustomGameId(), kNoFreeCustomCode);
  const TCustomAdded added = fnAppendCustomGame("One too many", 0, {});
  EXPECT_EQ(added.result, TCustomStoreResult::NoFreeCode);
  // A refused game must leave the file untouched, byte for byte.
  EXPECT_EQ(bytesOf(folder_.path() + "GAM_CUST.DAT"), before);
}

TEST_F(CustomGamesStoreTest, AnExistingFileIsWrittenUnderItsOwnSpellingAndAShortRecordIsCompleted) {
  // The old record has only 2 of its 30 lines. It has to be filled up before the new one is added,
  // or the new head would land inside the old record.
  folder_.write("GAM_CUST.DAT", {kCustomStoreVersion, "8000Old" + std::string(47, ' ') + "0000", "001001000********"});
  EXPECT_EQ(fnAppendCustomGame("Newer", 1, {}).code, 8001);
  std::vector<std::string> lines;
  ASSERT_TRUE(fnReadLineFile(folder_.path() + "GAM_CUST.DAT", lines));
  EXPECT_FALSE(std::filesystem::exists(folder_.path() + "Gam_cust.dat"));
  // One version line and two records of 30 lines. The second head is therefore at index 1 + 30 =
  // 31.
  ASSERT_EQ(lines.size(), 61u);
  EXPECT_EQ(lines[31].substr(0, 9), "8001Newer");
  EXPECT_EQ(MainGame.CustomNameOfCode(8001), "Newer");
}

// The order of the checks shows in the cases: "  ab   " is too short only after trimming, and ".."
// is reported as too short although it is no file name either. Duplicates are found regardless of
// case, among catalogue games and custom games alike, and the kept name is trimmed but retains the
// typed case.
TEST_F(CustomGamesStoreTest, NamesAreTrimmedThenCheckedForLengthFileNameAndDuplicates) {
  fnAppendCustomGame("My Spider", 1, {});
  const struct {
    const char* typed;
    TCustomNameProblem problem;
    const char* kept;
  } cases[] = {
      {"  Fine game  ", TCustomNameProblem::None, "Fine game"},
      {"ab", TCustomNameProblem::TooShort, "ab"},
      {"  ab   ", TCustomNameProblem::TooShort, "ab"},
      {"a/b/c", TCustomNameProblem::NotAFileName, "a/b/c"},
      {"back\\slash", TCustomNameProblem::NotAFileName, "back\\slash"},
      {"..", TCustomNameProblem::TooShort, ".."},
      {"up..here", TCustomNameProblem::NotAFileName, "up..here"},
      {"tab\there", TCustomNameProblem::NotAFileName, "tab\there"},
      {" klondike ", TCustomNameProblem::Exists, "klondike"},
      {"MY SPIDER  ", TCustomNameProblem::Exists, "MY SPIDER"},
  };
  for (const auto& c : cases) {
    const TCustomNameCheck check = fnCheckCustomGameName(c.typed);
    EXPECT_EQ(check.problem, c.problem) << c.typed;
    EXPECT_EQ(check.name, c.kept) << c.typed;
  }
  EXPECT_EQ(fnCustomNameMessage(TCustomNameProblem::Exists), "This game name already exists.");
  EXPECT_EQ(fnCustomNameMessage(TCustomNameProblem::TooShort), "Please enter at least 3 characters.");
}

TEST_F(CustomGamesStoreTest, ForgettingAGameTakesOnlyItsGameEntriesOutOfThePreferences) {
  fnAppendCustomGame("Twice", 0, {});
  fnAppendCustomGame("Other", 0, {});
  TIniFile file = prefs();
  // An entry is level, code and caption. Game 8000 is listed twice, at different levels, and a
  // folder has the same caption, so removal has to go by code and take every match.
  ASSERT_TRUE(fnWriteFavorites(file, {{1, -11, "Twice"}, {2, 8000, "Twice"}, {1, 8001, "Other"}, {1, 8000, "Twice"}}));
  file.writeString("Autoplay", "Cust_8000", "N");
  file.writeString("Autoplay", "Cust_8001", "N");
  fnAddLastPlayedGame(file, 8000);
  fnAddLastPlayedGame(file, 8001);

  ASSERT_TRUE(fnForgetCustomGame(file, 8000));
  const std::vector<TFavoriteEntry> left = fnReadFavorites(file);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].code, -11) << "a folder sharing the name stays";
  EXPECT_EQ(left[1].code, 8001);
  // Two entries are left and renumbered from Game0000, so the keys of the longer list must be
  // gone.
  EXPECT_FALSE(file.document().valueExists(kFavoritesSection, "Game0002"));
  EXPECT_FALSE(file.document().valueExists("Autoplay", "Cust_8000"));
  EXPECT_EQ(file.readString("Autoplay", "Cust_8001", ""), "N");
  // The list of last played games loses the code too, and the other game keeps its place.
  EXPECT_EQ(fnLastPlayedGames(file), std::vector<int>{8001});
  EXPECT_EQ(MainGame.CustomNameOfCode(8000), "");
}

// By default one card per turn, one redeal code and a 0 for empty piles are written, the rest as
// stars. A value too wide for its field becomes stars as well: 1000 does not fit three characters,
// while 12 is padded to 012.
TEST(CustomRuleLine, FieldsArePaddedSignedAndStarredWhenUnset) {
  EXPECT_EQ(fnFormatRuleLine({}), "0010010**********");
  TCustomRules wide;
  wide.cardsPerTurn = 1000;
  wide.redealCode = 12;
  wide.tableauDirection = 0;
  EXPECT_EQ(fnFormatRuleLine(wide),
            "***0120"
            "00"
            "********");
}

class CustomOptionsTest : public CatalogueFixture {};

TEST_F(CustomOptionsTest, SwitchesAndAgreementDecideWhatTheWizardMayChange) {
  // A stock game whose switches leave everything to its parameters.
  std::map<int, int> open{{10, 1},  {11, 1},  {381, 1}, {382, 4}, {87, 0},  {88, 0},  {89, 0},  {90, 0},  {215, 3},
                          {216, 3}, {217, 3}, {218, 3}, {219, 3}, {175, 0}, {176, 0}, {177, 0}, {178, 0}, {179, 0}};
  // Seven switches for the seven options: 2 leaves the answer to the other parameters, 0 refuses
  // the option whatever they say.
  for (int n = 506; n <= 512; ++n) open[n] = 2;
  std::map<int, int> forbidden = open;
  for (int n = 506; n <= 512; ++n) forbidden[n] = 0;
  std::map<int, int> mixed = open;
  mixed[176] = 1;  // the tableau piles build in different directions
  mixed[87] = 4;   // foundations of a kind the wizard does not know
  mixed[295] = 1;  // no ordinary stock
  useGames({{5, 0, "Open", open}, {5, 1, "Closed", forbidden}, {5, 2, "Mixed", mixed}});

  const TCustomOptions all = fnGetGameOptionFlags(0);
  EXPECT_TRUE(all.cardsPerTurn && all.redeals && all.emptyTableau && all.tableauDirection && all.tableauRelation &&
              all.foundationDirection && all.foundationRelation);
  EXPECT_FALSE(fnGetGameOptionFlags(1).any());
  // Each change in the mixed game closes only what depends on it: the stock closes cards per turn
  // and redeals, the odd pile closes the tableau direction but not the relation, and the unknown
  // foundation closes both foundation options.
  const TCustomOptions some = fnGetGameOptionFlags(2);
  EXPECT_FALSE(some.cardsPerTurn);
  EXPECT_FALSE(some.redeals);
  EXPECT_TRUE(some.emptyTableau);
  EXPECT_FALSE(some.tableauDirection);
  EXPECT_TRUE(some.tableauRelation);
  EXPECT_FALSE(some.foundationDirection);
  EXPECT_FALSE(some.foundationRelation);

  fnAppendCustomGame("Open variant", 0, {});
  EXPECT_TRUE(fnGetGameOptionFlags(8000).foundationRelation) << "a custom game answers for its base game";
  // No game has this code yet, and an unknown code allows nothing.
  EXPECT_FALSE(fnGetGameOptionFlags(8001).any());
}

TEST_F(CustomOptionsTest, TheRulesCardShowsTheChangedValuesBesideTheBaseGame) {
  std::map<int, int> stock{{10, 1}, {11, 1}, {381, 1}, {24, 3}, {16, 2}, {135, 91}};
  for (int n = 506; n <= 512; ++n) stock[n] = 2;
  std::map<int, int> noStock = stock;
  noStock[295] = 1;
  useGames({{5, 0, "Stock game", stock}, {5, 1, "Other", noStock}});
  TCustomRules rules;
  rules.cardsPerTurn = 1;
  rules.redealCode = -1;
  rules.emptyTableau = 3;
  fnAppendCustomGame("Open up", 0, rules);
  // The same rules object is used again, so cardsPerTurn is still 1 for the second game.
  rules.redealCode = 0;
  rules.emptyTableau = 0;
  fnAppendCustomGame("Closed up", 1, rules);

  const TCustomCardValues open = fnCustomCardValues(8000);
  EXPECT_EQ(open.baseCode, 0);
  // Each pair holds the custom game's value first and the base game's second.
  EXPECT_EQ(open.cardsDealt, (std::array<std::string, 2>{"1", "3"}));
  EXPECT_EQ(open.redeals, (std::array<std::string, 2>{"Unlimited", "1"}));
  EXPECT_EQ(open.tableauSpaces, (std::array<std::string, 2>{"None", "King only"}));
  const TCustomCardValues closed = fnCustomCardValues(8001);
  // Without an ordinary stock both columns show a dash, even though the custom game stores values
  // for cards and redeals.
  EXPECT_EQ(closed.cardsDealt, (std::array<std::string, 2>{"-", "-"}));
  EXPECT_EQ(closed.redeals, (std::array<std::string, 2>{"-", "-"}));
  EXPECT_EQ(closed.tableauSpaces, (std::array<std::string, 2>{"", "King only"})) << "no change shows nothing";
}

}  // namespace
