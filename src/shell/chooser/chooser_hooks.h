#pragma once
// The game chooser joined to the rest of the program: the later-window hooks
// of start-up and the current game, the recent lists kept at each start of a
// game and the random-game commands.
#include <string>

class QObject;
class TfrmMain;

// Fills the chooser's hooks; the chooser itself is created by start-up.
void fnConnectGameChooser();
// The main window's commands of the chooser: the random games.
void fnConnectChooserCommands(TfrmMain& window);

void fnChooserAddRecentDealNumber(const std::string& number);
void fnChooserAddLastPlayedGame(int code);

// Kind 1 favorites, 2 all games, minus a type code: draws a game and starts it
// with a new game number once the running game may be given up.
void fnPlayRandomGame(int kind);
// A game was started from a window the chooser opened (statistics, log,
// overall details): the chooser goes without a choice of its own.
void fnCloseChooserAfterStart();
// An item of "From game type" (its tag is the type code).
bool fnIsRandomTypeItem(const QObject& item);
