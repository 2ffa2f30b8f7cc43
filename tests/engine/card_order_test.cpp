/*
 * Checks how a game number becomes a list of three-digit card codes, and tests two helpers that
 * work on such a list. The deck is steered through global state: RuleParams holds the card count
 * (386), joker mode and count (46 and 389) and strip mode (49). fnCardsArrayOfNumber takes the
 * number as an argument, while fnGameNumberCardsArray reads it from the register field
 * m_DealNumber, so that field must be written first. An entry of 000 is a gap, a place without a
 * card.
 */
#include "engine/deal/card_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "engine/deal/deal_number.h"
#include "engine/rules/rule_params.h"

namespace {
class CardOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // RuleParams is global, so a strip or joker mode left over from another test would change the
    // deck. The 52 gives tests that set no count a single plain deck.
    RuleParams.fill(0);
    RuleParams[386] = 52;
    fnInitCfgRegister();
    fnSetMessageService(&messages);
  }
  void TearDown() override {
    // The service pointer is taken back while messages still exists; the member is destroyed only
    // after TearDown.
    fnSetMessageService(nullptr);
    RuleParams.fill(0);
  }

  static std::vector<int> codesOf(const TCardOrder& order) {
    std::vector<int> codes;
    for (const auto& entry : order) codes.push_back(std::stoi(entry));
    return codes;
  }

  // Game numbers of every shape: zeros, nines, short, and a spread of 13-digit ones.
  static std::vector<std::string> manyGameNumbers() {
    std::vector<std::string> numbers = {
        "0", "1", "9999999999999", "1000000000000", "0000000000009", "5050505050505", "1234567890123", "9876543210987"};
    // The fixed seed gives the same 300 numbers in each run, so a failure can be repeated from the
    // number in its trace.
    unsigned long long x = 88172645463325252ull;
    for (int i = 0; i < 300; ++i) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      numbers.push_back(std::to_string(x % 10000000000000ull));
    }
    return numbers;
  }

  THeadlessMessages messages;
};

std::vector<int> codesFromTo(int first, int last) {
  std::vector<int> codes;
  for (int code = first; code <= last; ++code) codes.push_back(code);
  return codes;
}
}  // namespace

// Pins the exact order for two numbers; the sorted comparisons in the next test would accept a
// different shuffle.
TEST_F(CardOrderTest, WorkedGameNumbers) {
  struct Case {
    const char* number;
    std::vector<int> first12;
  };
  const Case cases[] = {
      {"1", {40, 4, 43, 39, 15, 6, 16, 45, 18, 35, 34, 7}},
      {"1234567890123", {5, 14, 28, 37, 35, 6, 2, 43, 3, 40, 23, 34}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    fnWriteCfgField(m_DealNumber, c.number);
    const std::vector<int> codes = codesOf(fnGameNumberCardsArray());
    ASSERT_EQ(codes.size(), 52u);
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + 12), c.first12);
  }
}

TEST_F(CardOrderTest, EveryCodeExactlyOnce) {
  struct Config {
    int cards;
    int jokerMode;
    int jokers;
    int strip;
    std::vector<int> codes;
  };
  auto plus = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Mode 1 takes out ranks 2 to 6 and leaves 8 ranks in 4 suits, 32 cards; mode 2 takes out rank
  // 13 as well and leaves 28. The card count in RuleParams stays 52, the size before stripping.
  auto unstripped = [](int strip) {
    std::vector<int> codes;
    for (int code = 1; code <= 52; ++code) {
      const int rank = fnCardRank(code);
      if ((rank < 2 || rank > 6) && !(strip == 2 && rank == 13)) codes.push_back(code);
    }
    return codes;
  };
  // The expected codes must ascend, because the dealt ones are sorted before the comparison.
  // Jokers start at 209, straight after four decks of 52, so appending them keeps that order.
  const Config configs[] = {
      {52, 0, 0, 0, codesFromTo(1, 52)},
      {104, 0, 0, 0, codesFromTo(1, 104)},
      {156, 0, 0, 0, codesFromTo(1, 156)},
      {208, 0, 0, 0, codesFromTo(1, 208)},
      {52, 1, 2, 0, plus(codesFromTo(1, 52), {209, 210})},
      {104, 1, 4, 0, plus(codesFromTo(1, 104), codesFromTo(209, 212))},
      {208, 1, 4, 0, codesFromTo(1, 212)},
      {156, 0, 3, 0, codesFromTo(1, 156)},  // jokers counted but not wanted
      {52, 0, 0, 1, unstripped(1)},
      {52, 0, 0, 2, unstripped(2)},
      {52, 1, 1, 1, plus(unstripped(1), {209})},
  };
  for (const auto& config : configs) {
    RuleParams[386] = static_cast<int16_t>(config.cards);
    RuleParams[46] = static_cast<int16_t>(config.jokerMode);
    RuleParams[389] = static_cast<int16_t>(config.jokers);
    RuleParams[49] = static_cast<int16_t>(config.strip);
    for (const auto& number : manyGameNumbers()) {
      SCOPED_TRACE(std::to_string(config.cards) + " cards, jokers " + std::to_string(config.jokerMode) + "/" +
                   std::to_string(config.jokers) + ", strip " + std::to_string(config.strip) + ", number " + number);
      std::vector<int> codes = codesOf(fnCardsArrayOfNumber(number));
      std::sort(codes.begin(), codes.end());
      ASSERT_EQ(codes, config.codes);
    }
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CardOrderTest, StrippingKeepsTheOrderOfTheRest) {
  // Dealt before the strip mode is set, so this is the whole deck. Filtering it must give the
  // stripped deal entry for entry.
  const TCardOrder full = fnCardsArrayOfNumber("1234567890123");
  RuleParams[49] = 2;
  TCardOrder expected;
  for (const auto& entry : full) {
    const int rank = fnCardRank(std::stoi(entry));
    if ((rank < 2 || rank > 6) && rank != 13) expected.push_back(entry);
  }
  EXPECT_EQ(fnCardsArrayOfNumber("1234567890123"), expected);
  EXPECT_EQ(expected.size(), 28u);
}

TEST_F(CardOrderTest, ShortDecksAndJokersWithoutPlacesLeaveCardsOut) {
  struct Config {
    int cards;
    int jokerMode;
    int jokers;
    size_t size;
    int gaps;
    std::vector<int> mustHold;
  };
  // Joker mode 1 adds places: 52 cards and 6 jokers give 58 entries, two of them gaps, as joker
  // codes end at 212. Mode 2 keeps 52 entries, so two jokers leave room for 50 other cards.
  const Config configs[] = {
      {32, 0, 0, 32, 0, {}},
      {1, 0, 0, 1, 0, {}},
      {52, 2, 2, 52, 0, {209, 210}},            // jokers placed in the 52 places: two cards left out
      {52, 1, 6, 58, 2, {209, 210, 211, 212}},  // a fifth and sixth joker have no card
  };
  for (const auto& config : configs) {
    RuleParams[386] = static_cast<int16_t>(config.cards);
    RuleParams[46] = static_cast<int16_t>(config.jokerMode);
    RuleParams[389] = static_cast<int16_t>(config.jokers);
    for (const auto& number : manyGameNumbers()) {
      SCOPED_TRACE(std::to_string(config.cards) + "/" + std::to_string(config.jokerMode) + "/" +
                   std::to_string(config.jokers) + " number " + number);
      const std::vector<int> codes = codesOf(fnCardsArrayOfNumber(number));
      ASSERT_EQ(codes.size(), config.size);
      EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), config.gaps);
      std::set<int> cards;
      for (int code : codes)
        if (code != 0) {
          // The insert reports false for a code already in the set, so a card dealt twice fails
          // here.
          EXPECT_TRUE(cards.insert(code).second) << code;
          EXPECT_TRUE((code >= 1 && code <= 52) || (code >= 209 && code <= 212)) << code;
        }
      for (int code : config.mustHold) EXPECT_TRUE(cards.count(code)) << code;
    }
  }
}

TEST_F(CardOrderTest, UnsupportedCardCountsGiveGapsOnly) {
  struct Config {
    int cards;
    size_t size;
    bool message;
  };
  // An unsupported positive count still gives a list of that length, all gaps, and one message;
  // zero or a negative count gives an empty list and no message.
  const Config configs[] = {{130, 130, true}, {53, 53, true}, {0, 0, false}, {-10, 0, false}};
  for (const auto& config : configs) {
    SCOPED_TRACE(config.cards);
    messages.shown.clear();
    RuleParams[386] = static_cast<int16_t>(config.cards);
    const TCardOrder order = fnCardsArrayOfNumber("1234567890123");
    EXPECT_EQ(order, TCardOrder(config.size, "000"));
    EXPECT_EQ(messages.shown, config.message ? std::vector<std::string>{"Error 01 - fnGameNumberCardsArray"}
                                             : std::vector<std::string>{});
  }
}

TEST_F(CardOrderTest, GameNumbersAreThirteenDigits) {
  struct Case {
    const char* text;
    const char* digits;
  };
  // Short numbers are padded with zeros on the left, and a longer one keeps its last 13 digits:
  // 12345678901234 loses its leading 1.
  const Case cases[] = {
      {"", "0000000000000"},
      {"0", "0000000000000"},
      {"1", "0000000000001"},
      {"0000000000001", "0000000000001"},
      {"12345678901234", "2345678901234"},
      {" 42 ", "0000000000042"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fnNormalizeDealNumber(c.text), c.digits) << c.text;
    fnWriteCfgField(m_DealNumber, c.text);
    EXPECT_EQ(fnGameNumberCardsArray(), fnCardsArrayOfNumber(c.digits)) << c.text;
    // Read after the deal, when the field holds the 13-digit form instead of the text written
    // above.
    EXPECT_EQ(fnReadCfgField(m_DealNumber), c.digits) << c.text;
  }
}

TEST_F(CardOrderTest, NextFreeSlot) {
  const TCardOrder order = {"001", "000", "002", "000", "003"};
  struct Case {
    int pos;
    bool forward;
    int slot;
  };
  // Slots count from 0, and 1 and 3 are free. The start itself counts, so forward from 3 gives 3.
  // With nothing free in the asked direction the lowest free slot is taken, even backward: from 0
  // the answer is 1, not 3.
  const Case cases[] = {
      {0, true, 1},  {2, true, 3},  {3, true, 3},  {4, true, 1},   {9, true, 1},  {-3, true, 1},
      {4, false, 3}, {2, false, 1}, {0, false, 1}, {-1, false, 1}, {9, false, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(fnNextFreeSlot(order, c.pos, c.forward), c.slot) << c.pos << c.forward;
  EXPECT_EQ(fnNextFreeSlot({"001", "002"}, 0, true), -1);
  EXPECT_EQ(fnNextFreeSlot({}, 0, false), -1);
}

TEST_F(CardOrderTest, RearrangeCardList) {
  using Texts = std::vector<std::string>;
  struct Case {
    Texts before;
    Texts after;
  };
  const Case cases[] = {
      {{}, {}},
      {{"037"}, {"037"}},
      {{"001", "002", "003"}, {"003", "001", "002"}},
      {{"014", "027", "001", "040", "053", "066"}, {"027", "053", "014", "001", "040", "066"}},
      {{"209", "013", "005", "001"}, {"209", "013", "005", "001"}},
  };
  for (const auto& c : cases) {
    Texts list = c.before;
    fnRearrangeCardList(list);
    EXPECT_EQ(list, c.after);
  }
  // For a whole deck only the contents are compared: sorting both copies hides the new order but
  // shows a lost or doubled card.
  Texts deck = fnCardsArrayOfNumber("777");
  Texts sorted = deck;
  fnRearrangeCardList(deck);
  std::sort(deck.begin(), deck.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(deck, sorted);
}
