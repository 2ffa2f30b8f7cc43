/*
 * Checks the deal by laying out small made-up games and comparing the piles with worked-out
 * layouts or with the card order of the same deal number. The board and RuleParams are shared
 * globals, and both deal and useGame wipe them before laying a game, so anything wanted from one
 * game must be read before the next. The deal also writes to RuleParams, replacing some values
 * with ranks it found, so those are read after it. The deck variant and guard tests rely on
 * conservationFault, where an empty text means that no card was lost or doubled.
 */
#include <algorithm>
#include <functional>

#include "core/cfg_register.h"
#include "core/sounds.h"
#include "deal_fixture.h"
#include "engine/deal/random_numbers.h"

namespace {

// The caller must keep from + count within the order, as nothing is checked here. For example,
// from 12 and count 4 give the cards at positions 12 to 15.
std::vector<int> firstOf(const std::vector<int>& order, size_t from, size_t count) {
  return {order.begin() + static_cast<std::ptrdiff_t>(from), order.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// Deal values, face modes and the stock's face, each against the order.
TEST_F(DealTest, DealValuesAndFaceModesLayOutTheOrder) {
  // Each check gets the order as it stood before the deal. The lambdas capture no fixture object
  // and can call codes and faces because these are static.
  struct TCase {
    const char* what;
    TTestGame game;
    std::function<void(const std::vector<int>& order)> check;
  };
  const std::vector<TCase> cases = {
      {"stock turned up when it is not face down", fnSmallGame({{rpStockDeal, 24}}),
       [](const std::vector<int>& o) {
         EXPECT_EQ(codes(StockPiles[kStockSlot]), firstOf(o, 0, 24));
         EXPECT_EQ(faces(StockPiles[kStockSlot]), std::string(24, '1'));
       }},
      {"stock stays face down", fnSmallGame({{rpStockDeal, 24}, {rpStockFaceDown, 1}}),
       [](const std::vector<int>&) { EXPECT_EQ(faces(StockPiles[kStockSlot]), std::string(24, '0')); }},
      {"face modes -1, 1, -3 and -2",
       fnSmallGame({{rpTableauDeal(0), 4},
                    {rpTableauDeal(1), 4},
                    {rpTableauDeal(2), 4},
                    {rpTableauDeal(3), 4},
                    {rpTableauFaceMode(0), -1},
                    {rpTableauFaceMode(1), 1},
                    {rpTableauFaceMode(2), -3},
                    {rpTableauFaceMode(3), -2}}),
       [](const std::vector<int>& o) {
         EXPECT_EQ(codes(TableauPiles[0]), firstOf(o, 0, 4));
         // The three piles before this one took 4 cards each, so its cards start at position 12 of
         // the order.
         EXPECT_EQ(codes(TableauPiles[3]), firstOf(o, 12, 4));
         // The texts read bottom first. With four cards, -1 leaves the top card down and -2 leaves
         // it up; 1 turns up just the top card and -3 just the bottom one.
         EXPECT_EQ(faces(TableauPiles[0]), "1010");
         EXPECT_EQ(faces(TableauPiles[1]), "0001");
         EXPECT_EQ(faces(TableauPiles[2]), "1000");
         EXPECT_EQ(faces(TableauPiles[3]), "0101");
       }},
      {"fixed cards before the stock, counts after it",
       fnSmallGame({{rpTableauDeal(0), 2},
                    {rpTableauDeal(1), 1013},
                    {rpTableauDeal(2), 1152},
                    {rpTableauDeal(3), 1502},
                    {rpStockDeal, 3}}),
       [](const std::vector<int>& o) {
         // The deck holds four Kings, so the search finds one. Value 1013 takes the first King of
         // the order, wherever it lies. Card 52 is a King too and is claimed by the next pile, so
         // the deal number used here must bring another King first.
         const int king = *std::find_if(o.begin(), o.end(), [](int c) { return fnCardRank(c) == 13; });
         EXPECT_EQ(codes(TableauPiles[1]), std::vector<int>{king});
         EXPECT_EQ(faces(TableauPiles[1]), "0");
         EXPECT_EQ(codes(TableauPiles[2]), std::vector<int>{52});
         EXPECT_EQ(codes(TableauPiles[3]), std::vector<int>{210});
         EXPECT_EQ(faces(TableauPiles[3]), "1");
         // The fixed cards leave the order before any counting starts. From what remains the stock
         // takes the first 3 cards, and tableau pile 1 takes the 2 after them although its index
         // is lower.
         std::vector<int> rest = o;
         std::erase_if(rest, [king](int c) { return c == king || c == 52; });
         EXPECT_EQ(codes(StockPiles[kStockSlot]), firstOf(rest, 0, 3));
         EXPECT_EQ(codes(TableauPiles[0]), firstOf(rest, 3, 2));
       }},
      {"waste, discard pile and reserves with their modes",
       fnSmallGame({{rpWasteDeal, 2},
                    {rpDiscardDeal, 1},
                    {rpReserveCount, 2},
                    {rpReserveDeal(0), 3},
                    {rpReserveFaceMode(0), 2},
                    {rpReserveDeal(1), 1}}),
       [](const std::vector<int>& o) {
         // The order is used up in the sequence waste, discard pile, reserves: positions 0 and 1,
         // then 2, then 3 to 5, with one more card for the second reserve.
         EXPECT_EQ(codes(StockPiles[kWasteSlot]), firstOf(o, 0, 2));
         EXPECT_EQ(faces(StockPiles[kWasteSlot]), "11");
         EXPECT_EQ(codes(StockPiles[kDiscardSlot]), firstOf(o, 2, 1));
         EXPECT_EQ(codes(ReservePiles[0]), firstOf(o, 3, 3));
         // Face mode 2 shows the top two of three cards. The second reserve has no mode and its
         // card stays down, while the waste shows its cards without one.
         EXPECT_EQ(faces(ReservePiles[0]), "011");
         EXPECT_EQ(faces(ReservePiles[1]), "0");
       }},
      {"a deal value past the order deals what is left", fnSmallGame({{rpStockDeal, 5000}, {rpTableauDeal(0), 1}}),
       [](const std::vector<int>& o) {
         // 5000 is cut to the 52 cards there are. The stock is served before the tableau, so the
         // single card asked for by pile 1 no longer exists.
         EXPECT_EQ(codes(StockPiles[kStockSlot]), o);
         EXPECT_TRUE(TableauPiles[0].empty());
       }},
      {"deal values 1505 to 1599 name no card", fnSmallGame({{rpTableauDeal(0), 1550}, {rpStockDeal, 52}}),
       [](const std::vector<int>& o) {
         // Value 1550 uses up no card either: the stock still receives the full order, unshifted.
         EXPECT_TRUE(TableauPiles[0].empty());
         EXPECT_EQ(codes(StockPiles[kStockSlot]), o);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The order must be read before the deal, because orderOf lays the game afresh and would clear
    // the piles to be checked.
    const std::vector<int> order = orderOf(c.game);
    deal(c.game);
    c.check(order);
  }
}

// Foundation start values and base rules, and the start rules they leave.
TEST_F(DealTest, FoundationStartsAndBaseRules) {
  // The loops below run over the lengths of these two vectors, so an empty vector checks nothing.
  // The base rule 4 case uses that and is checked after the loop.
  struct TCase {
    const char* what;
    TTestGame game;
    std::vector<int> bottoms;     // bottom card of foundations 1, 2, ... (0 empty)
    std::vector<int> startRules;  // parameters 55, 56, ... afterwards
  };
  // Card codes run 13 to a suit, so foundation 2 turns a plain 12 into 13 + 12 = 25, while 140
  // means card 40 on any foundation, an Ace with start rule 1. Value 93 steps by 13 through both
  // decks, from 1 to 92. Value 95 deals four Kings first and Aces on the foundations left over. In
  // the 105 case foundation 1 takes card 5, so the single deck has none for foundation 2, whose
  // start rule stays 0.
  const std::vector<TCase> cases = {
      {"93: the Aces of two decks",
       {{rpCardCount, 104},
        {rpFoundationCount, 8},
        {rpFoundationStartCards, 93},
        {rpFoundationStartCard(1), 93},
        {rpFoundationStartCard(2), 93},
        {rpFoundationStartCard(3), 93},
        {rpFoundationStartCard(4), 93},
        {rpFoundationStartCard(5), 93},
        {rpFoundationStartCard(6), 93},
        {rpFoundationStartCard(7), 93}},
       {1, 14, 27, 40, 53, 66, 79, 92},
       {1, 1, 1, 1, 1, 1, 1, 1}},
      {"95: Kings then Aces",
       {{rpCardCount, 104},
        {rpFoundationCount, 6},
        {rpFoundationStartCards, 95},
        {rpFoundationStartCard(1), 95},
        {rpFoundationStartCard(2), 95},
        {rpFoundationStartCard(3), 95},
        {rpFoundationStartCard(4), 95},
        {rpFoundationStartCard(5), 95}},
       {13, 26, 39, 52, 1, 14},
       {13, 13, 13, 13, 1, 1}},
      {"plain value: rank of the suit; 100 and above: the code",
       fnSmallGame({{rpFoundationStartCards, 5}, {rpFoundationStartCard(1), 12}, {rpFoundationStartCard(2), 140}}),
       {5, 25, 40, 0},
       {5, 12, 1, 0}},
      {"92 copies the first start rule",
       fnSmallGame({{rpFoundationStartRules, 7}, {rpFoundationStartCard(1), 92}}),
       {0, 0, 0, 0},
       {7, 7, 0, 0}},
      {"a card the deck lacks is not dealt",
       fnSmallGame({{rpFoundationStartCards, 105}, {rpFoundationStartCard(1), 105}}),
       {5, 0, 0, 0},
       {5, 0, 0, 0}},
      {"base rule 4", fnSmallGame({{rpFoundationBases, 4}, {rpFoundationCount, 8}}), {}, {}},
  };
  // Base rule 4 has to remain the last case: the checks after the loop read the board and the
  // parameters that its deal leaves behind.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    deal(c.game);
    for (size_t f = 0; f < c.bottoms.size(); ++f) {
      const std::vector<int> pile = codes(FoundationPiles[f]);
      EXPECT_EQ(pile.empty() ? 0 : pile.front(), c.bottoms[f]) << "foundation " << f + 1;
      if (!pile.empty()) {
        // The text has one character per entry, so this also proves that the start card lies
        // alone.
        EXPECT_EQ(faces(FoundationPiles[f]), "1");
      }
    }
    for (size_t k = 0; k < c.startRules.size(); ++k)
      EXPECT_EQ(RuleParams[rpFoundationStartRule(static_cast<int>(k))], c.startRules[k]) << "rule " << 55 + k;
  }
  // Base rule 4: foundation 1's rank for 56-58, the next rank for 59-62.
  const int r = fnCardRank(codes(FoundationPiles[0]).front());
  EXPECT_EQ(RuleParams[56], r);
  EXPECT_EQ(RuleParams[58], r);
  // Ranks go round: if foundation 1 opens with a King, r is 13 and the next rank is 1.
  EXPECT_EQ(RuleParams[59], r == 13 ? 1 : r + 1);
  EXPECT_EQ(RuleParams[62], r == 13 ? 1 : r + 1);
}

// Card 52 is the last King, so the foundations must open with the Kings 13, 26, 39 and 52, in suit
// order whichever suit came first. A multiple of 13 is also the edge case for any arithmetic that
// splits a code into suit and rank.
TEST_F(DealTest, StartValue91FollowsTheFirstCardThroughTheSuits) {
  const TTestGame game = fnSmallGame({{rpFoundationStartCards, 91},
                                      {rpFoundationStartCard(1), 91},
                                      {rpFoundationStartCard(2), 91},
                                      {rpFoundationStartCard(3), 91}});
  std::string number;
  // No deal number is known to start with card 52, so the loop tries them in turn and stops at the
  // first that does.
  for (int n = 1; n < 20000 && number.empty(); ++n)
    if (orderOf(game, std::to_string(n)).front() == 52) number = std::to_string(n);
  ASSERT_FALSE(number.empty()) << "no game number starts with card 52";
  deal(game, number);
  for (int f = 0; f < 4; ++f) EXPECT_EQ(codes(FoundationPiles[static_cast<size_t>(f)]), std::vector<int>{13 * (f + 1)});
}

TEST_F(DealTest, BaseRulesOneAndFiveAndTheEmptyRule91) {
  deal(fnSmallGame({{rpFoundationBases, 1}, {rpTableauEmptyRule(2), 91}}));
  const int first = codes(FoundationPiles[0]).front();
  EXPECT_EQ(RuleParams[70], fnCardRank(first));
  // The deal overwrites the 91 in the parameter with the rank just below the foundation's base, so
  // an empty pile takes that rank.
  EXPECT_EQ(RuleParams[rpTableauEmptyRule(2)], fnPrevRank(fnCardRank(first)));

  // No card opens a foundation here, so the base comes from start rule 1. The rank before an Ace
  // goes round to 13.
  deal(fnSmallGame({{rpFoundationStartRules, 1}, {rpTableauEmptyRule(0), 91}}));
  EXPECT_EQ(RuleParams[rpTableauEmptyRule(0)], 13);

  // The stock asks for all 52 cards, yet one card of a common rank must still reach each
  // foundation.
  deal(fnSmallGame({{rpFoundationBases, 5}, {rpStockDeal, 52}}));
  const int rank = fnCardRank(codes(FoundationPiles[0]).front());
  for (int f = 0; f < 4; ++f) {
    // The size is asserted first because front on an empty pile would be undefined.
    ASSERT_EQ(codes(FoundationPiles[static_cast<size_t>(f)]).size(), 1u);
    EXPECT_EQ(fnCardRank(codes(FoundationPiles[static_cast<size_t>(f)]).front()), rank);
  }
  EXPECT_EQ(RuleParams[64], rank);
}

TEST_F(DealTest, DeckVariantTenEmptiesARandomPileButNeverTheLast) {
  for (uint32_t seed = 0; seed < 50; ++seed) {
    // The emptied pile is drawn from the random generator, not from the deal number, which stays
    // "1" throughout. Seeding before each deal makes a failure repeatable.
    fnSeedRandom(seed);
    TTestGame game = fnSmallGame({{rpDeckVariant, 10}});
    for (int i = 0; i < 7; ++i) game[rpTableauDeal(i)] = 3;
    deal(game);
    EXPECT_FALSE(TableauPiles[6].empty());
    // The count stops after the seven piles in play, because TableauPiles has further slots that
    // are empty anyway.
    EXPECT_EQ(std::count_if(TableauPiles.begin(), TableauPiles.begin() + 7, [](auto& p) { return p.empty(); }), 1);
  }
  // A single pile is the exception to sparing the last one: it is emptied.
  deal(fnSmallGame({{rpDeckVariant, 10}, {rpTableauCount, 1}, {rpTableauDeal(0), 5}}));
  EXPECT_TRUE(TableauPiles[0].empty());
  // The same seed repeats the same deal.
  const TTestGame game = fnSmallGame({{rpDeckVariant, 10},
                                      {rpTableauDeal(0), 2},
                                      {rpTableauDeal(1), 2},
                                      {rpTableauDeal(2), 2},
                                      {rpTableauDeal(3), 2}});
  fnSeedRandom(9);
  deal(game);
  const TPileGroup first = TableauPiles;
  // The first deal has already drawn from the generator, so without seeding again the second would
  // continue from a different state.
  fnSeedRandom(9);
  deal(game);
  EXPECT_EQ(TableauPiles, first);
}

TEST_F(DealTest, DeckVariantsWithFixedShapes) {
  TTestGame v26 = fnSmallGame({{rpDeckVariant, 26}, {rpTableauCount, 40}});
  // The game sets no tableau deal values, so the cards on these piles come from the variant
  // itself.
  deal(v26, "0000390000000");
  EXPECT_EQ(faces(TableauPiles[0]), "1");
  EXPECT_EQ(faces(TableauPiles[1]), "0");
  EXPECT_FALSE(TableauPiles[39].empty());

  deal(fnSmallGame({{rpDeckVariant, 22}, {rpTableauCount, 4}}));
  for (int i = 0; i < 4; ++i) {
    const std::vector<int> pile = codes(TableauPiles[static_cast<size_t>(i)]);
    // Each pile has 13 entries with a gap, code 0, in the middle. That leaves room for 4 times 12
    // = 48 cards, the deck without its four Aces.
    ASSERT_EQ(pile.size(), 13u);
    EXPECT_EQ(pile[6], 0);
    EXPECT_TRUE(std::none_of(pile.begin(), pile.end(), [](int c) { return fnCardRank(c) == 1; }));
  }

  deal(fnSmallGame({{rpTableauFanType, 8}, {rpTableauDeal(0), 3}}));
  const std::vector<int> row = codes(TableauPiles[0]);
  // Fan type 8 puts a gap between neighbouring cards, so 3 cards take 5 entries: card, 0, card, 0,
  // card.
  ASSERT_EQ(row.size(), 5u);
  EXPECT_EQ(row[1], 0);
  EXPECT_EQ(row[3], 0);
}

TEST_F(DealTest, KingsToTheBottomAndFoundationsSortedByCode) {
  // Lays the parameters without dealing, so that the piles can be set by hand.
  useGame(fnSmallGame({}));
  TableauPiles[0] = fnPileOfCodes({5, 13, 9, 26});
  fnMoveKingsToBottom();
  // The Kings end up in reverse, as if each one met from the bottom up were slid under the whole
  // pile: 13 goes first, then 26 beneath it. The other cards keep their order.
  EXPECT_EQ(codes(TableauPiles[0]), (std::vector<int>{26, 13, 5, 9}));

  THeadlessSounds sounds;
  fnSetSoundService(&sounds);
  fnWriteCfgField(m_SoundsEnabled, "Y");
  FoundationPiles[2] = fnPileOfCodes({27, 3, 14});
  fnReorderFoundation(2);
  EXPECT_EQ(codes(FoundationPiles[2]), (std::vector<int>{3, 14, 27}));
  ASSERT_EQ(sounds.played.size(), 1u);
  EXPECT_EQ(sounds.played[0].name, "Reorder");
  FoundationPiles[3] = fnPileOfCodes({40});
  fnReorderFoundation(3);
  // A pile of one card has nothing to sort and adds no second sound.
  EXPECT_EQ(sounds.played.size(), 1u);
  // The sounds object ends with this test, so the service must let go of it.
  fnSetSoundService(nullptr);
}

TEST_F(DealTest, TargetDigitsAreFiveDifferentDigitsOfTheNumber) {
  // The expected texts fit taking the 3rd, 5th, 8th, 10th and 12th digits and raising a digit
  // already used until a free one comes, with 0 after 9. In the last number these are 9, 9, 0, 0,
  // 0, which become 9, 0, 1, 2, 3.
  EXPECT_EQ(fnBuildTargetDigits("1234567890123"), "35802");
  EXPECT_EQ(fnBuildTargetDigits("0000000000000"), "01234");
  EXPECT_EQ(fnBuildTargetDigits("0090909090909"), "90123");
}

// Every deck variant keeps every card: on the board once, out of play on
// purpose or still in the order; never lost, never doubled.
TEST_F(DealTest, EveryDeckVariantKeepsEveryCard) {
  for (int variant = 1; variant <= 31; ++variant) {
    // The plain counts ask for 13 times 3 plus 10 = 49 of the 52 cards. Three may stay in the
    // order, which is why undealt cards are allowed below.
    TTestGame game = fnSmallGame({{rpDeckVariant, variant},
                                  {rpTableauCount, 13},
                                  {rpReserveCount, 4},
                                  {rpStockDeal, 10},
                                  {rpFoundationCount, 4}});
    for (int i = 0; i < 13; ++i) game[rpTableauDeal(i)] = 3;
    for (int number = 1; number <= 40; ++number) {
      const std::string digits = std::to_string(number * 7777);
      const TDealReport report = deal(game, digits);
      // The fault check builds the order again from the number, so it must run while this game's
      // parameters still stand.
      EXPECT_EQ(conservationFault(digits, report, true), "") << "variant " << variant << ", number " << digits;
    }
  }
}

// Rule cases without a sound result: the deal steps around them, says so,
// and loses no card.
TEST_F(DealTest, UnsoundRuleCasesAreGuarded) {
  // The guard is a piece of the message expected in the deal report, so rewording that message in
  // the engine breaks the match here.
  struct TCase {
    const char* what;
    TTestGame game;
    const char* guard;
  };
  // Each game asks for more than its layout can hold, such as four Kings for two piles, four
  // Queens for three, or a tableau pile that takes all 52 cards and leaves stock and waste empty.
  const std::vector<TCase> cases = {
      {"variant 5 with Aces left", fnSmallGame({{rpDeckVariant, 5}, {rpTableauCount, 12}}), "has no tableau pile"},
      {"variant 2 with more Kings than piles", fnSmallGame({{rpDeckVariant, 2}, {rpTableauCount, 2}}),
       "more court cards"},
      {"variant 4 with more Queens than piles", fnSmallGame({{rpDeckVariant, 4}, {rpTableauCount, 3}}),
       "more court cards"},
      {"variant 1 on piles of several cards",
       fnSmallGame(
           {{rpDeckVariant, 1}, {rpTableauCount, 1}, {rpTableauDeal(0), 30}, {rpKingsToBottom, 1}, {rpStockDeal, 12}}),
       "a King under other cards"},
      {"Aces played at the deal with stock and waste empty",
       fnSmallGame({{rpFoundationStartCards, 96},
                    {rpFoundationStartRules, 1},
                    {rpFoundationStartRule(1), 1},
                    {rpFoundationStartRule(2), 1},
                    {rpFoundationStartRule(3), 1},
                    {rpFoundationDirection(0), 1},
                    {rpTableauDeal(0), 52}}),
       "stock and the waste empty"},
      {"variant 25 with more piles than cards it may take", fnSmallGame({{rpDeckVariant, 25}, {rpTableauCount, 30}}),
       "no card of the order fits"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool guarded = false;
    for (int number = 1; number <= 30; ++number) {
      const std::string digits = std::to_string(number * 1234567);
      const TDealReport report = deal(c.game, digits);
      EXPECT_EQ(conservationFault(digits, report, true), "") << digits;
      // Whether a case arises can depend on the cards, so one matching guard among the 30 numbers
      // is enough, while card conservation must hold for each of them.
      for (const auto& g : report.guards) guarded = guarded || g.find(c.guard) != std::string::npos;
    }
    EXPECT_TRUE(guarded);
  }
}

// The Aces dealt into the first reserve open the foundations from the second
// on, while the waste hands the reserve as many cards from its bottom up and
// its first Ace to the first foundation.
TEST_F(DealTest, ReserveAcesGoHomeAndTheWasteFillsTheReserveInOrder) {
  // The two games differ only in the special game code. Dealing both from the same number shows
  // what that code changes.
  const TTestGame plain = fnSmallGame({{rpReserveCount, 1}, {rpReserveDeal(0), 13}, {rpWasteDeal, 8}});
  TTestGame aces = plain;
  aces[rpSpecialGameCode] = 11;
  int acesMoved = 0;
  for (int number = 1; number <= 300; ++number) {
    const std::string digits = std::to_string(number * 1234567);
    deal(plain, digits);
    // Copies are taken now because the second deal clears the board.
    const std::vector<int> reserveBefore = codes(ReservePiles[0]), wasteBefore = codes(StockPiles[kWasteSlot]);
    deal(aces, digits);
    const std::vector<int> reserve = codes(ReservePiles[0]), waste = codes(StockPiles[kWasteSlot]);
    int reserveAces = 0, foundationAces = 0;
    for (int c : reserveBefore) reserveAces += fnCardRank(c) == 1;
    for (int f = 1; f < 4; ++f) {
      ASSERT_LE(codes(FoundationPiles[static_cast<size_t>(f)]).size(), 1u) << digits;
      foundationAces += !FoundationPiles[static_cast<size_t>(f)].empty();
    }
    ASSERT_LE(codes(FoundationPiles[0]).size(), 1u) << digits;
    // Foundations 2 to 4 hold three Aces at most. With all four Aces in the reserve, three move
    // and one stays.
    EXPECT_EQ(foundationAces, std::min(reserveAces, 3)) << digits << ": no Ace goes past the last foundation";
    acesMoved += foundationAces;
    // The reserve lost its Aces and took as many waste cards, from the bottom
    // of the waste up; the rest stays in the waste in the order dealt.
    std::vector<int> rest;
    for (int c : wasteBefore)
      if (c != fnPileCodeAt(FoundationPiles[0], 0)) rest.push_back(c);
    // The cards taken are worked out from the sizes: 13 before, 2 Aces gone and 13 after give 13 +
    // 2 - 13 = 2. Adding before subtracting keeps the unsigned result from wrapping.
    const size_t taken = reserve.size() + foundationAces - reserveBefore.size();
    ASSERT_LE(taken, rest.size()) << digits;
    // The cards taken lie on top of the reserve in the order they had in the waste, its bottom
    // card first.
    EXPECT_EQ(std::vector<int>(reserve.end() - static_cast<std::ptrdiff_t>(taken), reserve.end()),
              std::vector<int>(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(taken)))
        << digits;
    EXPECT_EQ(waste, std::vector<int>(rest.begin() + static_cast<std::ptrdiff_t>(taken), rest.end())) << digits;
  }
  // Without this the test would also pass if no number ever moved an Ace.
  EXPECT_GT(acesMoved, 0);
}

}  // namespace
