#pragma once
// How every front end starts: the program, the headless tools and the test
// fixtures fill a TFrontEnd with the services they bring, name the slots they
// leave headless on purpose, and call fnStartFrontEnd once before any game
// (or hold a TFrontEndScope). The start installs the engine's own wiring
// (pile placement and geometry, the special games' rules, the automatic moves
// of a game start) and the services given, then reports on stderr every slot
// that still does nothing without being left headless (the test programs make
// that report a failure). fnStopFrontEnd puts every slot back to its headless
// default.
#include <functional>
#include <string>
#include <vector>

class TTableView;
class TShellServices;
class TScoreView;
class TEndGameHooks;
class TMessageService;
class TWaitHost;
class TSoundService;
class TLayoutScreen;

enum class TSlot {
  TableView,
  ShellServices,
  ScoreView,
  EndGameHooks,
  Messages,
  Waits,
  Sounds,
  LayoutScreen,
  // Filled by the start itself unless left headless.
  PilePlacement,
  PileGeometry,
  SpecialGames,
  StartHooks,
};

inline constexpr TSlot kAllSlots[] = {
    TSlot::TableView,     TSlot::ShellServices, TSlot::ScoreView,    TSlot::EndGameHooks,
    TSlot::Messages,      TSlot::Waits,         TSlot::Sounds,       TSlot::LayoutScreen,
    TSlot::PilePlacement, TSlot::PileGeometry,  TSlot::SpecialGames, TSlot::StartHooks,
};

const char* fnSlotName(TSlot slot);

struct TFrontEnd {
  // Not owned; each must outlive the front end. A slot given nothing here
  // keeps its headless default and belongs in `headless`, as does one given
  // a headless stand-in (a recording view, messages echoed to stderr).
  TTableView* tableView = nullptr;
  TShellServices* shell = nullptr;
  TScoreView* scoreView = nullptr;
  TEndGameHooks* endGame = nullptr;
  TMessageService* messages = nullptr;
  // Without a host the waits skip their time when Waits is left headless.
  TWaitHost* waits = nullptr;
  TSoundService* sounds = nullptr;
  TLayoutScreen* layoutScreen = nullptr;

  // Slots left headless on purpose. The last four are filled by the start
  // unless named here.
  std::vector<TSlot> headless;

  bool leavesHeadless(TSlot slot) const;
};

void fnStartFrontEnd(const TFrontEnd& frontEnd);
void fnStopFrontEnd();

// What the start does with each slot left at its default by mistake; a line
// on stderr unless set, and again after setting nullptr.
void fnSetUnfilledSlotReport(std::function<void(TSlot)> report);

// Slots at their do-nothing default that frontEnd does not leave headless.
std::vector<TSlot> fnUnfilledSlots(const TFrontEnd& frontEnd);

// Starts a front end for its own lifetime.
class TFrontEndScope {
 public:
  explicit TFrontEndScope(const TFrontEnd& frontEnd) { fnStartFrontEnd(frontEnd); }
  ~TFrontEndScope() { fnStopFrontEnd(); }
  TFrontEndScope(const TFrontEndScope&) = delete;
  TFrontEndScope& operator=(const TFrontEndScope&) = delete;
};
