// The default formula, the stored and shown score, and the formulas that read
// more than the board: the undo history (code 64), the empty rules (code 100)
// and whether the table has been drawn (code 74).
#include "score_fixture.h"

namespace {
struct TDefaultCase {
  const char* name;
  int strippedDeck;  // rule parameter 49
  int cards;
  int counting;  // 48
  int jokers;    // 389
  int onFoundations;
  const char* scoreKind;
  int score;
};

TEST_F(ScoreTest, DefaultFormula) {
  const TDefaultCase cases[] = {
      {"fresh 52-card game", 0, 52, 0, 0, 0, "01", -52},
      {"every card home", 0, 52, 0, 0, 52, "01", 208},
      {"two decks stripped", 1, 104, 0, 0, 0, "01", -64},
      {"one deck stripped", 1, 52, 0, 0, 0, "01", -32},
      {"start -28", 2, 52, 0, 0, 0, "01", -28},
      {"start -84", 3, 52, 0, 0, 0, "01", -84},
      {"unknown start", 7, 52, 0, 0, 3, "01", 15},
      {"counting and jokers", 0, 52, 3, 2, 1, "01", -52 + 15 - 10 + 5},
      {"other scoring kind", 0, 52, 3, 0, 10, "02", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fnInitBoard();
    RuleParams[rpStrippedDeck] = static_cast<int16_t>(c.strippedDeck);
    RuleParams[rpCardCount] = static_cast<int16_t>(c.cards);
    RuleParams[rpScoreCounting] = static_cast<int16_t>(c.counting);
    RuleParams[rpJokerCount] = static_cast<int16_t>(c.jokers);
    RuleParams[rpFoundationCount] = 4;
    for (int i = 0; i < c.onFoundations; ++i) fnAddCardToPile(FoundationPiles, i % 4, i % 52 + 1, "1");
    fnWriteCfgField(m_ScoreKind, c.scoreKind);
    EXPECT_EQ(fnDefaultScore(), c.score);
  }
}

TEST_F(ScoreTest, OnlyFoundationsInUseAndTheDiscardPileCount) {
  RuleParams[rpFoundationCount] = 1;
  FoundationPiles[0] = lay("AH 2H");
  FoundationPiles[1] = lay("AS");  // not in use
  TableauPiles[0] = lay("KS");
  StockPiles[kDiscardSlot] = lay("3H 4H");
  EXPECT_EQ(fnDefaultScore(), -52 + 20);
}

TEST_F(ScoreTest, UpdateShowsAndStoresThenRefreshesTheSeriesTotal) {
  FoundationPiles[0] = lay("AH");
  EXPECT_FALSE(fnUpdateScore());
  EXPECT_EQ(storedScore(), -47);
  EXPECT_EQ(log, (TCallLog{"label -47", "series total"}));
}

TEST_F(ScoreTest, PokerSquaresKeepTheirOwnScore) {
  for (int code : {9, 59}) {
    log.clear();
    RuleParams[rpSpecialGameCode] = static_cast<int16_t>(code);
    fnUpdateScore();
    EXPECT_EQ(storedScore(), 777);
    EXPECT_TRUE(log.empty());
  }
}

TEST_F(ScoreTest, CaptionsAreRedrawnAfterTheScore) {
  struct TCaptionCase {
    int code;
    int firstFoundationRule;
    TCallLog after;
  };
  const TCaptionCase cases[] = {
      {10, 0, {"foundation next cards"}},
      {50, 0, {"foundation next cards"}},
      {93, 0, {"next rank caption"}},
      {0, 72, {"joker values"}},
      {9, 75, {"joker values"}},
      {93, 75, {"next rank caption", "joker values"}},
      {0, 71, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    log.clear();
    RuleParams[rpSpecialGameCode] = static_cast<int16_t>(c.code);
    RuleParams[rpFoundationBuildRule(0)] = static_cast<int16_t>(c.firstFoundationRule);
    fnUpdateScore();
    TCallLog after(log.begin() + (c.code == 9 ? 0 : 2), log.end());
    EXPECT_EQ(after, c.after);
  }
}

TEST_F(ScoreTest, AddScoreCountsFivePerCardOnTheStoredScore) {
  fnWriteCfgField(m_Score, "-52");
  fnAddScore(1);
  fnAddScore(2);
  EXPECT_EQ(storedScore(), -37);
  EXPECT_EQ(log.back(), "series total");
  EXPECT_EQ(log[log.size() - 2], "label -37");

  fnWriteCfgField(m_ScoreKind, "02");
  fnAddScore(1);
  EXPECT_EQ(storedScore(), -37);
}

TEST_F(ScoreTest, AddScoreLeavesTheSquareGamesAlone) {
  for (int code : {9, 59, 76, 77}) {
    RuleParams[rpSpecialGameCode] = static_cast<int16_t>(code);
    fnAddScore(1);
    EXPECT_EQ(storedScore(), 777) << code;
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(ScoreTest, GridColumnsScoreOnlyOnceTheTableIsDrawn) {
  RuleParams[rpSpecialGameCode] = 74;
  layGroup(TableauPiles, rpTableauCount, {"TH 5C", "TD 5C", "5H 5D", "5S 5H"});
  MainGame.m_bTableDrawn = 0;
  fnUpdateScore();
  EXPECT_EQ(storedScore(), 0);
  EXPECT_EQ(log, (TCallLog{"label 0", "series total"}));

  log.clear();
  MainGame.m_bTableDrawn = 1;
  fnUpdateScore();
  EXPECT_EQ(storedScore(), -52 + 20 + 20);  // the first column totals 30, the second 20
  EXPECT_EQ(log.front(), "column sums");
}

// The undo history holds the board before each move; the discard pile's line
// is the third of each step, four characters per card.
TEST_F(ScoreTest, TenCountScoresEachGroupLaidOnTheDiscardPile) {
  RuleParams[rpSpecialGameCode] = 64;
  const std::vector<std::string> history{
      "",     "", "",              // before the first move
      "",     "", "00110021",      // the first move laid two cards
      "0050", "", "00110021",      // a move elsewhere
      "",     "", "001100210031",  // one more card
  };
  fnSetScoreUndoStock(&history);
  StockPiles[kDiscardSlot] = "011021031041051";  // two cards laid since the last step
  fnUpdateScore();
  const std::vector<std::pair<std::string, int>> groups{{"00110021", 4}, {"0031", 4}, {"041051", 3}};
  EXPECT_EQ(specials.tenCountGroups, groups);
  EXPECT_EQ(storedScore(), -52 + 2 + 1 + 2);
}

TEST_F(ScoreTest, TenCountWithoutHistoryScoresTheLivePileAsOneGroup) {
  RuleParams[rpSpecialGameCode] = 64;
  StockPiles[kDiscardSlot] = lay("AH 2H 3H");
  fnUpdateScore();
  EXPECT_EQ(storedScore(), -52 + 3);
  ASSERT_EQ(specials.tenCountGroups.size(), 1u);
  EXPECT_EQ(specials.tenCountGroups[0].second, 3);
}

// Pile n scores a face-up bottom card of rank ((n - 1) mod 10) + 1, whatever
// its empty rule would take: here each pile's rule asks one rank more.
TEST_F(ScoreTest, BottomCardsScoreByThePileNumberFaceUp) {
  RuleParams[rpSpecialGameCode] = 100;
  RuleParams[rpTableauCount] = 12;
  for (int i = 0; i < 12; ++i) RuleParams[rpTableauEmptyRule(i)] = static_cast<int16_t>(i % 10 + 2);
  TableauPiles[0] = lay("AH 5S");  // rank 1 on pile 1
  TableauPiles[1] = lay("2S*");    // face down
  TableauPiles[2] = lay("4H");     // the rank pile 3's rule takes, not pile 3's own
  TableauPiles[10] = lay("AC");    // pile 11 starts again at the Ace
  TableauPiles[11] = lay("2D KS");
  fnUpdateScore();
  EXPECT_EQ(storedScore(), -40 + 15);
}
}  // namespace
