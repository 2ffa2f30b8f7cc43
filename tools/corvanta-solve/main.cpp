// corvanta-solve [--program-folder DIR] [--nodes N] [--look-ahead | --best-first [--lateral]]
//                [--engine-only] [--blind] [--board-text] [--list-moves] [--tally] [--progress]
//                [--weight NAME=VALUE]... GAME FIRST [LAST]
// Tries the game numbers FIRST..LAST of game GAME (a code) and prints, for
// the first deal it can win, the driver script that wins it. The moves are
// made by the driver itself, so the script replays exactly. --look-ahead
// orders the depth-first moves by the board each leaves; --best-first
// searches by board value (the weights of board_value.h), for hard games.
// --staged plays Spider-like games by its own model between two deals
// (spider_search.h); --branches and --seconds bound it.
// --list-moves prints the moves the search would try on the dealt board;
// --tally tries every deal of the range and prints how many it won;
// --progress shows how far the best-first search has come, and with --tally
// the outcome of each deal. The games of open cards and free cells are
// searched in a model of their own unless --engine-only; --board-text prints
// their deal in the board text of the open solver fc-solve. Klondike and its
// kin are searched first as a player sees them and, where that does not
// win, with the face-down cards known, unless --blind. Every other search
// knows the cards a player cannot see (a model that reads the stock, a move
// taken back once it turned a card up): the tally says how many wins knew
// them, which say nothing of a player's chance.
#include <pthread.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "corvanta-play/game_start.h"
#include "corvanta-play/play_session.h"
#include "corvanta-play/scratch_data_folder.h"
#include "corvanta-solve/solve_deal.h"
#include "corvanta-solve/solver_moves.h"
#include "engine/deal/deal_number.h"
#include "engine/rules/games_file.h"

namespace fs = std::filesystem;

namespace {

struct TCommandLine {
  std::string programFolder;
  bool listMoves = false;
  bool tally = false;
  bool boardText = false;
  TSolveOptions solve;
  std::vector<std::string> rest;
  long first = 0;
  long last = 0;
};

// The whole text as a number, or false.
template <typename TNumber>
bool readNumber(const std::string& text, TNumber& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

// A game number as the program takes it: 1 to 13 digits.
bool readDealNumber(const std::string& text, long& value) {
  return !text.empty() && text.size() <= static_cast<std::size_t>(kDealNumberDigits) &&
         text.find_first_not_of("0123456789") == std::string::npos && readNumber(text, value);
}

// What is wrong with the command line, empty when nothing is.
std::string parseOptions(int argc, char** argv, TCommandLine& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    const auto number = [&](auto& value) { return readNumber(argv[++i], value) && value >= 0; };
    const std::string bad = arg + " needs a number, not \"" + (hasValue ? argv[i + 1] : "") + "\"";
    if (arg == "--program-folder" && hasValue) options.programFolder = argv[++i];
    else if (arg == "--nodes" && hasValue) {
      if (!number(options.solve.search.budget)) return bad;
      options.solve.spider.stageBudget = options.solve.search.budget;
    } else if (arg == "--branches" && hasValue) {
      if (!number(options.solve.spider.branches)) return bad;
    } else if (arg == "--seconds" && hasValue) {
      if (!number(options.solve.spider.seconds)) return bad;
    } else if (arg == "--staged") options.solve.staged = true;
    else if (arg == "--tally") options.tally = true;
    else if (arg == "--weight" && hasValue) {
      if (!fnSetValueWeight(options.solve.search.weights, argv[++i])) return "no weight " + std::string(argv[i]);
    } else if (arg == "--look-ahead") options.solve.lookAhead = true;
    else if (arg == "--best-first") options.solve.bestFirst = true;
    else if (arg == "--lateral") options.solve.search.lateral = true;
    else if (arg == "--list-moves") options.listMoves = true;
    else if (arg == "--engine-only") options.solve.engineOnly = true;
    else if (arg == "--blind") options.solve.blindOnly = true;
    else if (arg == "--board-text") options.boardText = true;
    else if (arg == "--progress") options.solve.search.progress = options.solve.spider.progress = true;
    else if (arg.rfind("--", 0) == 0) return "unknown option " + arg + (hasValue ? "" : " or its value missing");
    else options.rest.push_back(arg);
  }
  if (options.rest.size() != 2 && options.rest.size() != 3) return "a game and one or two game numbers are needed";
  if (!readDealNumber(options.rest[1], options.first))
    return "the game number \"" + options.rest[1] + "\" is not 1 to 13 digits";
  options.last = options.first;
  if (options.rest.size() == 3 && !readDealNumber(options.rest[2], options.last))
    return "the game number \"" + options.rest[2] + "\" is not 1 to 13 digits";
  if (options.last < options.first) return "the last game number is below the first";
  return {};
}

// Deals `number` of `game` through the driver: the driver's complaint, empty
// when it dealt.
std::string dealGame(const std::string& game, long number, TPlaySession& session, std::ostringstream& out) {
  std::istringstream start("game " + game + "\ndeal " + std::to_string(number) + "\n");
  if (fnRunPlayScript(start, session) == 0) return {};
  const std::string said = out.str();
  const std::size_t at = said.find("error: ");
  if (at == std::string::npos) return "game " + game + " cannot be dealt";
  return fnTrimStr(said.substr(at + 7, said.find('\n', at) - at - 7));
}

// The search goes deep: it runs on a thread with a stack to match.
int runWithLargeStack(int (*body)(int, char**), int argc, char** argv) {
  struct TArgs {
    int (*body)(int, char**);
    int argc;
    char** argv;
    int result;
  } args{body, argc, argv, 1};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, size_t{1} << 30);
  pthread_t thread;
  const auto run = [](void* data) -> void* {
    auto* a = static_cast<TArgs*>(data);
    a->result = a->body(a->argc, a->argv);
    return nullptr;
  };
  if (pthread_create(&thread, &attributes, run, &args) != 0) return 1;
  pthread_join(thread, nullptr);
  return args.result;
}

int solveMain(int argc, char** argv) {
  TCommandLine options;
  if (const std::string problem = parseOptions(argc, argv, options); !problem.empty()) {
    std::cerr << "corvanta-solve: " << problem << "\n"
              << "usage: corvanta-solve [--program-folder DIR] [--nodes N] [--look-ahead | --best-first [--lateral]\n"
                 "                      | --staged [--branches N] [--seconds S]]\n"
                 "                      [--engine-only] [--blind] [--board-text] [--list-moves] [--tally] [--progress] "
                 "[--weight "
                 "NAME=VALUE]... GAME FIRST [LAST]\n";
    return 2;
  }
  if (options.programFolder.empty()) {
    std::error_code ignored;
    options.programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path().string();
  }
  THeadlessMessages messages;
  messages.echoToStderr = true;
  const TFrontEndScope frontEnd(fnDriverFrontEnd(&messages));
  const TScratchDataFolder scratch("corvanta-solve");
  if (scratch.path().empty()) {
    std::cerr << "corvanta-solve: no data folder of its own: " << scratch.problem() << "\n";
    return 1;
  }
  fnSetDataFolder(scratch.path());
  const std::string programFolder = fnWithTrailingSlash(options.programFolder);
  if (!fnLoadGamesFile(programFolder)) {
    std::cerr << "corvanta-solve: cannot load " << programFolder << kGamesFileName << "\n";
    return 1;
  }
  const std::string& game = options.rest[0];
  const long first = options.first;
  const long last = options.last;
  int result = 1;
  long tried = 0, won = 0, lost = 0, knowing = 0;
  for (long number = first; number <= last && (result != 0 || options.tally || options.boardText); ++number) {
    std::ostringstream out;
    TPlaySession session{out};
    if (const std::string problem = dealGame(game, number, session, out); !problem.empty()) {
      std::cerr << "corvanta-solve: " << problem << "\n";
      return 1;
    }
    if (options.listMoves) {
      for (const TSolverMove& move : fnSolverMoves(options.solve.search.lateral))
        std::cout << move.command << " (" << move.score << ")\n";
      result = 0;
      continue;
    }
    if (options.boardText) {
      TCellRules rules;
      TCellBoard board;
      if (!fnCellGameFromEngine(rules, board)) {
        std::cerr << "corvanta-solve: game " << game << " is no game of open cards and free cells\n";
        return 1;
      }
      std::cout << fnCellBoardText(board);
      result = 0;
      continue;
    }
    std::vector<std::string> line;
    ++tried;
    const TSolveOutcome outcome = fnSolveDealt(options.solve, line);
    won += outcome.verdict == TCellVerdict::won ? 1 : 0;
    lost += outcome.verdict == TCellVerdict::lost ? 1 : 0;
    knowing += outcome.knewFaceDown ? 1 : 0;
    if (options.tally) {
      if (options.solve.search.progress)
        std::cerr << "deal " << number << ": "
                  << (outcome.verdict == TCellVerdict::won    ? "won"
                      : outcome.verdict == TCellVerdict::lost ? "lost"
                                                              : "undecided")
                  << (outcome.knewFaceDown ? " knowing cards a player cannot see" : "") << " in " << outcome.expanded
                  << " positions\n";
      continue;
    }
    if (outcome.verdict != TCellVerdict::won) {
      std::cerr << "deal " << number << ": no win found in " << outcome.expanded << " positions"
                << (outcome.verdict == TCellVerdict::lost ? ", none left to try" : "") << "\n";
      continue;
    }
    std::cout << "game " << game << "\ndeal " << number << "\n";
    for (const auto& command : line) std::cout << command << "\n";
    result = 0;
  }
  if (options.tally) {
    // Lost: every position the solver's moves reach was tried; the rest ran out of budget.
    std::cout << "won " << won << " of " << tried << ", lost " << lost << ", undecided " << tried - won - lost;
    if (knowing > 0) std::cout << "; " << knowing << " of the wins knew cards a player cannot see";
    std::cout << "\n";
    result = 0;
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) { return runWithLargeStack(solveMain, argc, argv); }
