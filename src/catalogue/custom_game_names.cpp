/*
 * Decides whether a typed name may be used for a new custom game and turns the verdict into text
 * for the player. The tests run in a fixed order and the first failure decides, so one problem is
 * reported at a time.
 */
#include "catalogue/custom_game_names.h"

#include "core/file_utils.h"
#include "core/text_utils.h"
#include "engine/board/column_text.h"
#include "engine/board/main_game.h"

namespace {

constexpr size_t kShortestName = 3;

// Both sides are lowered, so "golf" collides with "Golf". The name passed in must already be
// trimmed, since only the listed names are trimmed here.
bool nameTaken(const std::string& name) {
  const std::string wanted = fnLowerLatin1(name);
  for (const std::string& other : MainGame.AllGameNames())
    if (fnLowerLatin1(fnTrimStr(other)) == wanted) return true;
  return false;
}

}  // namespace

TCustomNameCheck fnCheckCustomGameName(const std::string& typed) {
  TCustomNameCheck check{TCustomNameProblem::None, fnTrimStr(typed)};
  // The length is taken after trimming: " ab " leaves two characters and is too short.
  if (check.name.size() < kShortestName) check.problem = TCustomNameProblem::TooShort;
  else if (!fnIsSafeNamePart(check.name)) check.problem = TCustomNameProblem::NotAFileName;
  else if (nameTaken(check.name)) check.problem = TCustomNameProblem::Exists;
  return check;
}

std::string fnCustomNameMessage(TCustomNameProblem problem) {
  switch (problem) {
    case TCustomNameProblem::TooShort: return "Please enter at least 3 characters.";
    case TCustomNameProblem::NotAFileName:
      return "A game name may not hold \"/\", \"\\\", \"..\" or control characters.";
    case TCustomNameProblem::Exists: return "This game name already exists.";
    case TCustomNameProblem::None: break;
  }
  return {};
}
