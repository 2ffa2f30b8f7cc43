#pragma once
// The program's help: pages of the help folder beside the program shown in
// a window of our own. A built-in game's rules are topic 3000 + its code.
#include <QString>
#include <string>

class QTextBrowser;

// The rules of a game; code -1 is the current game, an empty name its name.
void fnShowGameRules(int code, const std::string& name);
// A topic by its help-context number.
void fnShowHelpTopic(int topic);
// The contents page.
void fnShowHelpContents();

// The help window once it has been opened; nullptr before.
QTextBrowser* fnHelpBrowser();
// The page of a topic in the help folder.
QString fnHelpPagePath(int topic);
// The folder of the help pages; empty puts the program folder's "help" back.
void fnSetHelpFolder(const QString& folder);

inline constexpr int kRulesTopicBase = 3000;
inline constexpr int kContentsTopic = 4012;
// Custom games have codes from here on; their rules are a card, not a page.
inline constexpr int kFirstCustomGame = 8000;
