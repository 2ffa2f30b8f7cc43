// Win test and score of each special-game code on tiny boards.
#include <map>
#include <optional>

#include "engine/board/undo_history.h"
#include "engine/game/win_check.h"
#include "score_fixture.h"

namespace {
// One row of the table: a position, the settings that go with it and the two expected results.
// Rows use designated initialisers, which must follow the order of the fields here, so a new field
// has to be placed with that in mind. The defaults keep rows short, and a part that is left out is
// an empty pile group, an empty pile or a zero.
struct TTinyBoard {
  // Also becomes the last part of the test's name, so it must be unique in the table and consist
  // of letters and digits.
  const char* name;
  // Goes into rpSpecialGameCode. With code 0 the default formula applies: DefaultWasteCardLeft has
  // 3 cards and two of them home, so it expects -3 + 10 = 7, and the card on the waste keeps it
  // from being won.
  int code;
  // {""} is one empty pile in use, which differs from a list without piles. A "--" is a position
  // without a card, and the codes judge it differently: a pile of gaps alone passes as empty for
  // codes 4, 87 and 104, but not for codes 0 and 78, and for code 9 it counts as a filled pile.
  std::vector<std::string> tableau;  // from pile 1; their number is the piles in use
  // Usually worth five points a card, but code 41 expects 20 for each empty foundation instead:
  // two empty of four and two empty of three both give -52 + 40. Its game is won in the second
  // case, where one foundation is left filled, and not in the first, where two are.
  std::vector<std::string> foundations = {};
  // A single reserve card prevents the default win, while code 52 asks for eight of them: seven
  // are not enough. Code 62 counts reserve cards like foundation cards, so one home and two in
  // reserve give -52 + 15.
  std::vector<std::string> reserves = {};
  // Stock cards add nothing to the score in these rows. Code107StockLeft expects -47, five points
  // for the tableau card and none for 2H in the stock, which also keeps the game from being won.
  std::string stock = "";
  // Whether a waste card prevents the win depends on the code: it does for 27 and 94, but not for
  // 31 and 55.
  std::string waste = "";
  // Cards here can count without standing in the way of a win: DefaultDiscardIgnored expects -3 +
  // 15 = 12 and a won game. The worth of a card differs by code. Code 47 gives five points, so
  // three cards make -37, while codes 35 and 102 give ten, so four cards make -12 and one makes
  // -42.
  std::string discard = "";
  // Rule parameter number to value, written over what the fixture and the pile lists have set. For
  // the target games, reaching the target exactly is enough: Code34BottomsMatch has piles 1, 2 and
  // 3 starting with their own rank, which gives -52 + 30 = -22 against a target of -22.
  // Code34StopsAtEmpty misses by one, as the empty second pile ends the count after the Ace and
  // leaves -42 against -41.
  std::map<int, int> params = {};
  // Answers for the codes whose rule lies behind the special-game hooks. Code46Reached and
  // Code46Short both report 7 runs and differ only in the target, 7 against 8, so they show that
  // the engine does the comparing. Code38 expects three matches to add 30 to -52.
  TFakeAnswers fake = {};
  // Codes that charge for moves do so at their own price: code 113 takes one point each, so 4
  // moves turn -52 + 60 into 4, and code 99 takes five each, so 3 moves cost 15.
  int moves = 0;
  // Stored in MainGame rather than in the rules, and charged by code 39, for example, where two of
  // them take 2 points off.
  int turnDowns = 0;
  // Judged apart from the score. Code73QueenFaceDownScoresLess loses 10 points against
  // Code73Complete and is still won.
  bool won;
  // Rows often write this as a sum so that its parts can be checked. Code40FaceUpRankOfPile is -52
  // + 25: five face-up cards have the rank of their pile number (AH, 2H and three Kings on pile
  // 13), while 5H has another rank and 2D lies face down. Code42RanksFollowBottom also counts five
  // a card: 5H, 6H and 8C fit the ranks 5, 6, 7, 8 and 8H does not, and Q, K, A all fit, so six
  // cards give -22.
  int score;
};

// Nine cards ranked 9 down to Ace, and four-card piles for the 24-pile games.
const char* kNineDown = "9H 8S 7H 6S 5H 4S 3H 2S AH";
// The piles repeat the same four cards, which is enough where only the number of cards in a pile
// matters. 24 piles of four are 96 cards, so the rows that use this for 24 piles set rpCardCount
// to 96 as well.
std::vector<std::string> fourCardPiles(int count, const std::string& pile) {
  return std::vector<std::string>(static_cast<size_t>(count), pile);
}
// Piles 1 to 4 of 13 positions: column 0 as given, the other columns gaps.
std::vector<std::string> gridWithFirstColumn(const std::vector<std::string>& column) {
  std::vector<std::string> piles;
  for (const auto& card : column) {
    std::string pile = card;
    // Starts at 1 because the given card already fills column 0. With 12 gaps added, each pile has
    // the 13 positions of a full row; Code74ShortPile shows that piles of a single gap do not win.
    for (int i = 1; i < 13; ++i) pile += " --";
    piles.push_back(pile);
  }
  return piles;
}
std::string discardOf(int cards) {
  std::string text;
  // Runs through the ranks of one suit before the next: 0 is AH, 13 is AD and 51 is KS, and after
  // 52 cards it starts again at AH. Code 4 needs this to stand just at its limit, where 52 cards
  // win with an Ace still in the tableau and 51 do not, for 260 and 255 points.
  for (int i = 0; i < cards; ++i) text += std::string(i ? " " : "") + "A23456789TJQK"[i % 13] + "HDCS"[i / 13 % 4];
  return text;
}

// A static inside the function is built on the first call, so the table is ready whenever the test
// registration asks for it. The reference stays valid until the program ends.
const std::vector<TTinyBoard>& boards() {
  // Rows are grouped by the kind of win test, and neighbours often differ in one point so that the
  // pair marks a limit: four filled piles win code 45 and three do not; a fourth card in pile 1 is
  // allowed for code 21 and a fifth is too many for code 22. Scores have limits too:
  // Code79FourteenCards counts thirteen cards from King to Ace, 65 points, and nothing for the
  // King after them. Codes 9, 59 and 77 expect 777, the value SetUp stores, as their score is not
  // touched here.
  static const std::vector<TTinyBoard> table{
      // Default test and formula.
      {.name = "DefaultWasteCardLeft",
       .code = 0,
       .tableau = {""},
       .foundations = {"AH 2H"},
       .waste = "3H",
       .params = {{rpCardCount, 3}},
       .won = false,
       .score = 7},
      {.name = "DefaultDiscardIgnored",
       .code = 0,
       .tableau = {""},
       .foundations = {"AH 2H"},
       .discard = "3H",
       .params = {{rpCardCount, 3}},
       .won = true,
       .score = 12},
      {.name = "DefaultGapIsACard", .code = 0, .tableau = {"--"}, .won = false, .score = -52},
      {.name = "DefaultReserveHolds", .code = 0, .tableau = {""}, .reserves = {"", "KS"}, .won = false, .score = -52},
      {.name = "DefaultStockHolds", .code = 0, .tableau = {""}, .stock = "KS", .won = false, .score = -52},
      {.name = "Code4PlainRuleGapsEmpty", .code = 4, .tableau = {"-- --", ""}, .won = true, .score = -52},
      {.name = "Code78GapsNotEmpty", .code = 78, .tableau = {"--"}, .won = false, .score = -52},
      {.name = "Code4FiftyTwoDiscarded",
       .code = 4,
       .tableau = {"AH"},
       .discard = discardOf(52),
       .params = {{rpJokerCount, 1}},
       .won = true,
       .score = -52 - 5 + 260},
      {.name = "Code4FiftyOneDiscarded",
       .code = 4,
       .tableau = {""},
       .discard = discardOf(51),
       .params = {{rpJokerCount, 1}},
       .won = false,
       .score = -52 - 5 + 255},
      // Every pile holds a card.
      {.name = "Code9GapCounts", .code = 9, .tableau = {"AH", "--"}, .won = true, .score = 777},
      {.name = "Code59EmptyPile", .code = 59, .tableau = {"AH", ""}, .won = false, .score = 777},
      {.name = "Code77", .code = 77, .tableau = {"AH", "2H"}, .won = true, .score = 777},
      {.name = "Code101", .code = 101, .tableau = {"AH", "2H", ""}, .won = false, .score = -94},
      // Stock empty and pile 1 short.
      {.name = "Code21FourCards", .code = 21, .tableau = {"AH 2H 3H 4H", "KS QS JS TS 9S"}, .won = true, .score = -52},
      {.name = "Code22FiveCards", .code = 22, .tableau = {"AH 2H 3H 4H 5H"}, .won = false, .score = -52},
      {.name = "Code70StockLeft",
       .code = 70,
       .tableau = {"AH"},
       .stock = "5H",
       .discard = "2H 3H 4H",
       .params = {{rpScoreCounting, 1}},
       .won = false,
       .score = -52 + 5 + 15},
      {.name = "Code112", .code = 112, .tableau = {""}, .discard = "2H", .won = true, .score = -47},
      // One card per pile.
      {.name = "Code27", .code = 27, .tableau = {"AH", "KS"}, .won = true, .score = -52},
      {.name = "Code27TwoCards", .code = 27, .tableau = {"AH", "KS QS"}, .won = false, .score = -52},
      {.name = "Code27WasteLeft", .code = 27, .tableau = {"AH", "KS"}, .waste = "2H", .won = false, .score = -52},
      {.name = "Code31Aces", .code = 31, .tableau = {"AH", "AS"}, .waste = "2H", .won = true, .score = -52},
      {.name = "Code31NotAce", .code = 31, .tableau = {"AH", "2S"}, .won = false, .score = -52},
      // Runs from a Two, the last position free.
      {.name = "Code32Complete", .code = 32, .tableau = {"2H 3H 4H --", "2S 3S 4S 5C"}, .won = true, .score = -52 + 30},
      {.name = "Code109RunBroken",
       .code = 109,
       .tableau = {"2H 3H 5H --", "2S 3S 4S 5C"},
       .won = false,
       .score = -52 + 25},
      {.name = "Code32LastNotGap",
       .code = 32,
       .tableau = {"2H 3H 4H 5H"},
       .params = {{rpScoreCounting, 2}},
       .won = false,
       .score = -52 + 10 + 15},
      {.name = "Code109SuitChanges", .code = 109, .tableau = {"2H 3D 4D --"}, .won = false, .score = -47},
      // Target score against the stored score.
      {.name = "Code34BottomsMatch",
       .code = 34,
       .tableau = {"AH", "2D 9C", "3H", "5H", "4H"},
       .params = {{rpTargetScore, -22}},
       .won = true,
       .score = -22},
      {.name = "Code34StopsAtEmpty",
       .code = 34,
       .tableau = {"AH", "", "3H"},
       .params = {{rpTargetScore, -41}},
       .won = false,
       .score = -42},
      {.name = "Code35",
       .code = 35,
       .tableau = {""},
       .discard = "AH 2H 3H 4H",
       .params = {{rpTargetScore, -12}},
       .won = true,
       .score = -12},
      {.name = "Code102",
       .code = 102,
       .tableau = {""},
       .discard = "AH",
       .params = {{rpTargetScore, 0}},
       .won = false,
       .score = -42},
      {.name = "Code36",
       .code = 36,
       .tableau = {""},
       .params = {{rpTargetScore, 5}},
       .fake = {.sequenceLength = 4},
       .turnDowns = 3,
       .won = true,
       .score = 5},
      {.name = "Code37ThreePairsFourMisses",
       .code = 37,
       .tableau = {""},
       .discard = "AH AD 2H 2D 3H 3D",
       .params = {{rpTargetScore, -29}},
       .turnDowns = 4,
       .won = false,
       .score = -30},
      {.name = "Code38", .code = 38, .tableau = {""}, .fake = {.forgetMeNotMatches = 3}, .won = true, .score = -22},
      {.name = "Code39",
       .code = 39,
       .tableau = {""},
       .discard = "AH AD 2H 2D 3H",
       .params = {{rpTargetScore, -40}},
       .turnDowns = 2,
       .won = true,
       .score = -52 - 2 + 14},
      {.name = "Code40FaceUpRankOfPile",
       .code = 40,
       .tableau = {"AH 5H", "2H 2D*", "", "", "", "", "", "", "", "", "", "", "KH KD KC"},
       .params = {{rpTargetScore, -27}},
       .won = true,
       .score = -52 + 25},
      {.name = "Code41TwoEmpty",
       .code = 41,
       .tableau = {""},
       .foundations = {"AH", "", "2H", ""},
       .won = false,
       .score = -52 + 40},
      {.name = "Code41AllButBufferEmpty",
       .code = 41,
       .tableau = {"KS"},
       .foundations = {"AH", "", ""},
       .won = true,
       .score = -52 + 40},
      {.name = "Code42RanksFollowBottom",
       .code = 42,
       .tableau = {"5H 6H 8H 8C", "QH KH AS"},
       .params = {{rpTargetScore, -22}},
       .won = true,
       .score = -22},
      {.name = "Code47CardsDiscarded",
       .code = 47,
       .tableau = {"AH", ""},
       .discard = "2H 3H 4H",
       .params = {{rpTargetScore, -37}},
       .won = true,
       .score = -37},
      {.name = "Code47TableauCleared",
       .code = 47,
       .tableau = {"", ""},
       .discard = "2H",
       .params = {{rpTargetScore, 209}},
       .won = false,
       .score = 208},
      {.name = "Code100NoBottomPlaced",
       .code = 100,
       .tableau = {"2H"},
       .params = {{rpTableauEmptyRules, 1}},
       .won = false,
       .score = -40},
      // Nine down to Ace.
      {.name = "Code43NineDown", .code = 43, .tableau = {"KH", kNineDown}, .won = true, .score = -52 + 225},
      {.name = "Code43TenCards", .code = 43, .tableau = {std::string("TH ") + kNineDown}, .won = false, .score = -52},
      {.name = "Code43WrongOrder", .code = 43, .tableau = {"9H 8S 7H 6S 5H 4S 2H 3S AH"}, .won = false, .score = -52},
      // Through the special games.
      {.name = "Code44Ninety", .code = 44, .tableau = {"KH"}, .won = false, .score = -52},
      {.name = "Code44NinetyOne",
       .code = 44,
       .tableau = {"KH"},
       .fake = {.topSumNinetyOne = true},
       .won = true,
       .score = 150},
      {.name = "Code46Reached",
       .code = 46,
       .tableau = {""},
       .params = {{rpTargetScore, 7}},
       .fake = {.gridRuns = 7},
       .won = true,
       .score = 7},
      {.name = "Code46Short",
       .code = 46,
       .tableau = {""},
       .params = {{rpTargetScore, 8}},
       .fake = {.gridRuns = 7},
       .won = false,
       .score = 7},
      {.name = "Code57", .code = 57, .tableau = {""}, .fake = {.groupSumsWon = true}, .won = true, .score = 48},
      {.name = "Code57Not", .code = 57, .tableau = {""}, .won = false, .score = -52},
      {.name = "Code58", .code = 58, .tableau = {""}, .fake = {.fiveFoundationSumWon = true}, .won = true, .score = 23},
      {.name = "Code81",
       .code = 81,
       .tableau = {""},
       .params = {{rpSpecialValue, 260}},
       .fake = {.magicSquareWon = true},
       .won = true,
       .score = 260},
      {.name = "Code82", .code = 82, .tableau = {"AH"}, .fake = {.tableauCardsScore = -99}, .won = true, .score = -99},
      {.name = "Code82ReserveLeft", .code = 82, .tableau = {""}, .reserves = {"AH"}, .won = false, .score = -104},
      // Pile counts.
      {.name = "Code45FourPiles", .code = 45, .tableau = {"AH", "2H", "", "3H", "4H"}, .won = true, .score = -52},
      {.name = "Code45ThreePiles", .code = 45, .tableau = {"AH", "2H", "", "3H"}, .won = false, .score = -52},
      {.name = "Code48OneCardBesideGaps",
       .code = 48,
       .tableau = {"-- AH --"},
       .foundations = {"AS", "2H 3H"},
       .params = {{rpScoreCounting, 1}},
       .won = true,
       .score = -52 + 5 + 10},
      {.name = "Code48TwoCards", .code = 48, .tableau = {"AH 2H"}, .won = false, .score = -52},
      {.name = "Code49FourEach",
       .code = 49,
       .tableau = fourCardPiles(24, "AH 2H 3H 4H"),
       .params = {{rpCardCount, 96}},
       .won = true,
       .score = -96 + 480},
      {.name = "Code63OneShort",
       .code = 63,
       .tableau =
           [] {
             auto piles = fourCardPiles(24, "AH 2H 3H 4H");
             // The last of the 24 piles lacks one card, which leaves 95 cards and 475 points. The
             // other 5 points come from rpScoreCounting.
             piles[23] = "AH 2H 3H";
             return piles;
           }(),
       .params = {{rpCardCount, 96}, {rpScoreCounting, 1}},
       .won = false,
       .score = -96 + 5 + 475},
      {.name = "Code52EightInReserve",
       .code = 52,
       .tableau = {""},
       .reserves = {"AH 2H 3H 4H 5H 6H 7H 8H"},
       .won = true,
       .score = -52},
      {.name = "Code52SevenInReserve",
       .code = 52,
       .tableau = {""},
       .reserves = {"AH 2H 3H 4H 5H 6H 7H"},
       .won = false,
       .score = -52},
      {.name = "Code55", .code = 55, .tableau = {"AH 2H", "3H"}, .waste = "4H", .won = true, .score = -37},
      {.name = "Code107StockLeft", .code = 107, .tableau = {"AH"}, .stock = "2H", .won = false, .score = -47},
      {.name = "Code72FiveEach", .code = 72, .tableau = {"AH 2H 3H 4H 5H", "AS 2S 3S 4S 5S"}, .won = true, .score = -2},
      {.name = "Code72SixCards", .code = 72, .tableau = {"AH 2H 3H 4H 5H 6H"}, .won = false, .score = -22},
      {.name = "Code62",
       .code = 62,
       .tableau = {"", "", "", "", "", "", "", "", "", "KS"},
       .foundations = {"AH"},
       .reserves = {"2H 3H"},
       .won = true,
       .score = -52 + 15},
      {.name = "Code62PileNineHolds",
       .code = 62,
       .tableau = {"", "", "", "", "", "", "", "", "KS"},
       .won = false,
       .score = -52},
      {.name = "Code64PileFourIgnored", .code = 64, .tableau = {"", "", "", "KS"}, .won = true, .score = -52},
      {.name = "Code64PileThreeHolds", .code = 64, .tableau = {"", "", "KS"}, .won = false, .score = -52},
      {.name = "Code65", .code = 65, .tableau = {"AH"}, .foundations = {"AS 2S"}, .won = true, .score = -37},
      {.name = "Code94WasteLeft", .code = 94, .tableau = {""}, .waste = "AH", .won = false, .score = -52},
      {.name = "Code110",
       .code = 110,
       .tableau = {"AH", "2H"},
       .foundations = {"AS"},
       .stock = "3H",
       .won = false,
       .score = -37},
      // Kings, Queens and Jacks.
      {.name = "Code73Complete",
       .code = 73,
       .tableau = {"KH QH JH", "KS QS JS"},
       .foundations = {"AH 2H 3H 4H 5H 6H 7H 8H 9H TH"},
       .params = {{rpCardCount, 16}},
       .won = true,
       .score = -16 + 50 + 30},
      {.name = "Code73QueenFaceDownScoresLess",
       .code = 73,
       .tableau = {"KH QH* JH", "KS QS JS"},
       .foundations = {"AH 2H 3H 4H 5H 6H 7H 8H 9H TH"},
       .params = {{rpCardCount, 16}},
       .won = true,
       .score = -16 + 50 + 20},
      {.name = "Code73FoundationShort",
       .code = 73,
       .tableau = {"KH QH JH"},
       .foundations = {"AH"},
       .params = {{rpCardCount, 4}},
       .won = false,
       .score = -4 + 5 + 15},
      // Columns of 30 on four piles.
      {.name = "Code74GapThenTens",
       .code = 74,
       .tableau = gridWithFirstColumn({"--", "TH", "TD", "TC"}),
       .won = true,
       .score = -52 + 20},
      {.name = "Code74GapAfterCard",
       .code = 74,
       .tableau = gridWithFirstColumn({"TH", "TD", "TC", "--"}),
       .won = false,
       .score = -52 + 20},
      {.name = "Code74WrongTotal",
       .code = 74,
       .tableau = gridWithFirstColumn({"--", "TH", "TD", "9C"}),
       .won = false,
       .score = -52 + 20},
      {.name = "Code74FullColumn",
       .code = 74,
       .tableau = gridWithFirstColumn({"TH", "TD", "5C", "5S"}),
       .won = true,
       .score = -52 + 40},
      {.name = "Code74ShortPile", .code = 74, .tableau = {"--", "--", "--", "--"}, .won = false, .score = -32},
      // Kings down in alternating colours from pile 3.
      {.name = "Code79Won", .code = 79, .tableau = {"", "", "KH QS JH", "KS QH", ""}, .won = true, .score = -52 + 25},
      {.name = "Code79SameColour",
       .code = 79,
       .tableau = {"", "", "KH QD JS", "KS QH"},
       .won = false,
       .score = -52 + 5 + 10},
      {.name = "Code79PileOneHolds", .code = 79, .tableau = {"AH", "", "KH"}, .won = false, .score = -47},
      {.name = "Code79NotKingFirst", .code = 79, .tableau = {"", "", "QH JS"}, .won = false, .score = -52},
      {.name = "Code79FourteenCards",
       .code = 79,
       .tableau = {"", "", "KH QS JH TS 9H 8S 7H 6S 5H 4S 3H 2S AH KD"},
       .won = false,
       .score = -52 + 65},
      // Single cards.
      {.name = "Code85OneCardLeft", .code = 85, .tableau = {"", "QS", ""}, .won = true, .score = -52},
      {.name = "Code85TwoPiles", .code = 85, .tableau = {"AH", "QS"}, .won = false, .score = -52},
      {.name = "Code85TwoCards", .code = 85, .tableau = {"AH QS"}, .won = false, .score = -52},
      {.name = "Code87GapsOnly", .code = 87, .tableau = {"-- --", ""}, .won = true, .score = -52},
      {.name = "Code104TwelveLeft",
       .code = 104,
       .tableau = {"AH 2H 3H 4H 5H 6H -- 7H 8H 9H TH JH QH"},
       .won = false,
       .score = 128},
      {.name = "Code104GapsOnly", .code = 104, .tableau = {"-- --"}, .won = true, .score = 248},
      {.name = "Code91", .code = 91, .tableau = {""}, .foundations = {"AH", "AS 2S"}, .won = true, .score = -42},
      // Ranks by position.
      {.name = "Code96RanksCountUp",
       .code = 96,
       .tableau = {"AH 2S 3D", "AC"},
       .won = true,
       .score = -52 + 3 + 5 + 3 + 3},
      {.name = "Code96GapBreaks", .code = 96, .tableau = {"AH -- 3D"}, .won = false, .score = -52 + 6},
      {.name = "Code96FaceCards",
       .code = 96,
       .tableau = {"AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH"},
       .won = true,
       .score = -52 + 3 * 6 + 5 * 5 + 9 + 10},
      // Colours by position.
      {.name = "Code98TenMoves",
       .code = 98,
       .tableau = fourCardPiles(4, "AH AS AD AC"),
       .moves = 10,
       .won = true,
       .score = 58},
      {.name = "Code98OnePileWrong",
       .code = 98,
       .tableau = {"AH AS AD AC", "AH AS AC AD"},
       .won = false,
       .score = -52 + 60},
      {.name = "Code98ShortPile", .code = 98, .tableau = {"AH AS AD"}, .won = false, .score = -22},
      {.name = "Code99OneColour",
       .code = 99,
       .tableau = {"AS 2H", "", "KC"},
       .discard = "AH 2D",
       .moves = 3,
       .won = true,
       .score = -52 + 40 - 15},
      {.name = "Code99TwoColours", .code = 99, .tableau = {"AS", "KH"}, .won = false, .score = -52},
      {.name = "Code113CourtRows",
       .code = 113,
       .tableau = {"KH QD JH -- JS QC KS"},
       .moves = 4,
       .won = true,
       .score = -52 + 60 - 4},
      {.name = "Code113NoGap", .code = 113, .tableau = {"KH QD JH 2H JS QC KS"}, .won = false, .score = -52 + 60},
      {.name = "Code113BlackKingRed",
       .code = 113,
       .tableau = {"KH QD JH -- JS QC KD"},
       .won = false,
       .score = -52 + 50},
      // Stock empty and a band of piles empty.
      {.name = "Code116",
       .code = 116,
       .tableau = {"AH", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "2H", "", "", "", "", "", "", "KS"},
       .foundations = {"AS"},
       .won = true,
       .score = -104 + 15},
      {.name = "Code116PileTwentyTwo",
       .code = 116,
       .tableau = {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "KS"},
       .won = false,
       .score = -104},
      {.name = "Code108", .code = 108, .tableau = {""}, .discard = "AH 2H", .won = true, .score = -26},
  };
  return table;
}

// GoogleTest finds this by the argument's type and uses it when it prints the parameter; without
// it a failure would show the bytes of the struct.
void PrintTo(const TTinyBoard& board, std::ostream* out) { *out << board.name; }

// WithParamInterface adds GetParam to the existing fixture, so every board gets the fresh state
// and fakes of ScoreTest::SetUp.
class SpecialGameTableTest : public ScoreTest, public ::testing::WithParamInterface<TTinyBoard> {};

// Builds the position, then scores it and only then asks for the win, because the target games
// compare their target with the stored score. Asked the other way round, they would be judged by
// the 777 from SetUp.
TEST_P(SpecialGameTableTest, WinTestAndScore) {
  const TTinyBoard& board = GetParam();
  RuleParams[rpSpecialGameCode] = static_cast<int16_t>(board.code);
  // layGroup also sets how many piles are in use, so a group the row leaves out gets a count of 0.
  layGroup(TableauPiles, rpTableauCount, board.tableau);
  layGroup(FoundationPiles, rpFoundationCount, board.foundations);
  layGroup(ReservePiles, rpReserveCount, board.reserves);
  StockPiles[kStockSlot] = lay(board.stock);
  StockPiles[kWasteSlot] = lay(board.waste);
  StockPiles[kDiscardSlot] = lay(board.discard);
  // Comes after the groups are laid, so that a row's own value holds even for a parameter that
  // layGroup writes.
  for (const auto& [number, value] : board.params)
    RuleParams[static_cast<size_t>(number)] = static_cast<int16_t>(value);
  specials.answers = board.fake;
  fnSetStateInt(siMoveCount, board.moves);
  // The moves charged are the ones that stand in the undo history.
  fnClearUndoHistory();
  // The number of moves is set in the state and built up in the history as well, one snapshot at a
  // time. The guard ends the loop after 1000 rounds if the step count does not rise, so the test
  // fails instead of hanging.
  for (int guard = 0; fnUndoStepCount() < board.moves && guard < 1000; ++guard) fnPushUndoSnapshot(true, true);
  MainGame.m_TurnDownCount = static_cast<int16_t>(board.turnDowns);

  fnUpdateScore();
  // EXPECT rather than ASSERT, so a wrong score does not hide the result of the win test below.
  EXPECT_EQ(storedScore(), board.score);
  EXPECT_EQ(fnIsGameWon(), board.won);
}

// The name of the row is used in place of a running number, so one board can be picked by a filter
// such as *Code77 and keeps its test name when rows are added before it.
INSTANTIATE_TEST_SUITE_P(Codes, SpecialGameTableTest, ::testing::ValuesIn(boards()),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
