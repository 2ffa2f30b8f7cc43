/*
 * Works out which rules of a game may be changed. A code is first resolved to its catalogue game,
 * then that game's parameters are read once into a table, and each flag is derived from a switch
 * (506 to 512) combined with tests on other parameters.
 */
#include "catalogue/custom_game_options.h"

#include <algorithm>
#include <vector>

#include "engine/board/main_game.h"
#include "engine/rules/rule_loader.h"

namespace {

class TParams {
 public:
  // Asks for the numbers 0 to 512 in order, so that a parameter's number is also its index in
  // values_.
  explicit TParams(int code) {
    std::vector<int> numbers(kCount);
    for (int n = 0; n < kCount; ++n) numbers[static_cast<size_t>(n)] = n;
    values_ = fnReadGameParams(code, numbers);
  }
  int operator[](int n) const { return values_[static_cast<size_t>(n)]; }
  bool allEqual(int first, int last) const {
    for (int n = first + 1; n <= last; ++n)
      if (values_[static_cast<size_t>(n)] != values_[static_cast<size_t>(first)]) return false;
    return true;
  }

 private:
  static constexpr int kCount = 513;
  std::vector<int> values_;
};

// A switch of 0 forbids, 1 allows, anything else leaves it to `decided`.
bool bySwitch(int value, bool decided) { return value == 0 ? false : value == 1 ? true : decided; }

bool knownRelation(int relation) {
  constexpr int kRelations[] = {0, 1, 2, 3, 21};
  return std::find(std::begin(kRelations), std::end(kRelations), relation) != std::end(kRelations);
}

}  // namespace

// base stays -1 unless the lookup fills it in, which callers must test before using it.
int fnBaseGameOf(int code) {
  if (code < kFirstCustomCode) return code;
  int base = -1;
  std::string ruleLine;
  MainGame.CustomBaseGame(code, base, ruleLine);
  return base;
}

TCustomOptions fnGetGameOptionFlags(int code) {
  const int base = fnBaseGameOf(code);
  if (base < 0 || MainGame.CatalogIndexOfCode(base) < 0) return {};
  const TParams p(base);
  TCustomOptions o;
  // Matters only where the switch is neither 0 nor 1: p[506] = 2 yields stockOk, while 0 and 1
  // override it.
  const bool stockOk = p[295] == 0 && p[296] == 0 && p[10] != 0 && (p[11] != 0 || p[385] != 0) && p[381] != 0;
  o.cardsPerTurn = bySwitch(p[506], stockOk);
  o.redeals = bySwitch(p[507], stockOk);
  const bool tableauOpen = p[41] == 0 && p[215] != 4;
  o.emptyTableau = bySwitch(p[508], tableauOpen);
  // Even a switch of 1 cannot offer the rule when parameters 175 to 179 differ, because a single
  // choice could not stand for them all.
  o.tableauDirection = bySwitch(p[509], tableauOpen) && p.allEqual(175, 179);
  o.tableauRelation = bySwitch(p[510], tableauOpen) && p.allEqual(215, 219) && knownRelation(p[215]);

  const bool manyFoundations = p[382] > 4;
  // The fifth value, p[75], counts only with more than four foundations. If 71 to 74 are equal and
  // 75 differs, p[382] = 4 still allows the change and p[382] = 8 refuses it.
  if (p[511] != 0 && p[382] != 0)
    o.foundationDirection = (p[511] == 1 || p[87] != 4) && p.allEqual(71, 74) && !(p[74] != p[75] && manyFoundations);
  if (p[512] != 0 && p[382] != 0)
    o.foundationRelation = (p[512] == 1 || (p[41] == 0 && p[87] != 4)) && p.allEqual(87, 90) &&
                           !(p[90] != p[91] && manyFoundations) && knownRelation(p[87]);
  return o;
}
