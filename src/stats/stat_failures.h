#pragma once
// A statistics file that could not be written is reported once, with its
// path, while the game's other files are still written. The end of a game
// opens a round; within it each path is reported at most once.
#include <functional>
#include <string>

// Starts a new round: paths reported before may be reported again.
void fnBeginStatRound();

// Shows "Write error on file: " + path unless this round already did.
void fnReportStatFailure(const std::string& path);

// Runs one write of `path`. False when it failed: it threw, answered false,
// or the store reported a failure meanwhile; the failure is reported once and
// the store's own message is not shown besides.
bool fnGuardStatWrite(const std::string& path, const std::function<bool()>& write);
