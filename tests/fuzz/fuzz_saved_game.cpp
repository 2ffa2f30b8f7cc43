// A saved game as any bytes: the reader refuses it with a reason or accepts
// a game whose cards all belong to it; then the file is opened as the Open
// command opens it, on the headless table: refused with a reason, or started
// with the file's board and history, which undo back to the deal, from which
// the game restarts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/front_end.h"
#include "core/data_folder.h"
#include "core/line_file.h"
#include "corvanta-play/game_start.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/play/undo_redo.h"
#include "engine/game/end_game.h"
#include "engine/game/engine_reset.h"
#include "engine/rules/games_file.h"
#include "fuzz_support.h"
#include "engine/game/game_start.h"
#include "saved/saved_game_reader.h"
#include "saved/saved_games.h"

namespace {

void startTable() {
  static const bool started = [] {
    fnResetEngine();
    if (!fnLoadGamesFile(CORVANTA_PROGRAM_DIR "/")) std::abort();
    fnStartFrontEnd(fnDriverFrontEnd(&fnFuzzMessages()));
    DataFolder = fnFuzzFolder();
    return true;
  }();
  (void)started;
}

void openAsTheOpenCommandDoes(const std::uint8_t* data, std::size_t size) {
  const std::string path = fnFuzzFolder() + "fuzz.gam";
  fnFuzzWriteFile(path, data, size);
  THeadlessMessages& messages = fnFuzzMessages();
  TSavedGame game;
  std::string error;
  const bool readable = fnReadSavedGameFile(path, game, error);
  const TLoadOutcome outcome = fnLoadSavedGame(path, error);
  if (outcome == TLoadOutcome::Refused) fnFuzzExpect(!error.empty() || !messages.shown.empty());
  if (outcome != TLoadOutcome::Started) return;
  fnFuzzExpect(readable);
  fnFuzzExpect(fnUndoStepCount() == fnSavedUndoSteps(game));
  for (int steps = fnUndoStepCount(); steps > 0 && fnUndoRedo(1); --steps) {
  }
  fnRestartDeal();
  fnEndGame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  startTable();
  fnFuzzMessages();
  std::vector<std::string> lines = fnSplitLines(std::string(reinterpret_cast<const char*>(data), size));
  TSavedGame game;
  std::string error;
  if (!fnParseSavedGame(std::move(lines), game, error)) {
    fnFuzzExpect(!error.empty());
    return 0;
  }
  for (const TSavedCardRules& rules : {TSavedCardRules{}, TSavedCardRules{52, 0, false}, TSavedCardRules{104, 2, true}})
    if (!fnCheckSavedCards(game, rules, error)) fnFuzzExpect(!error.empty());
  openAsTheOpenCommandDoes(data, size);
  return 0;
}
