#pragma once
// Runs the handling of one input of the player (a press, a release, a key, a
// command that plays) so that a game it ends is ended after the handler has
// returned: the end's records and windows (hi-scores, game won, the series'
// next game) run from the event loop, never under the handler or its input
// block.
#include <functional>

void fnHandleInput(const std::function<void()>& handle);
