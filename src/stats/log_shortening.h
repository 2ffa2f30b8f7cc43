#pragma once
// Shortening and clearing the game log. The progression files are drawn
// from the log, so every listed player's file is rebuilt afterwards.
#include "stats/clear_report.h"

// Keeps the newest `keep` lines of the log, whatever their lengths. The
// shortened log replaces the old one atomically; the log as it was when it
// cannot be read or written.
TClearReport fnShortenStatLog(int keep);

// Deletes the log.
TClearReport fnClearStatLog();
