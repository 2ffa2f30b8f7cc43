#pragma once
// Shortening and clearing the game log. The progression files are drawn
// from the log, so every listed player's file is rebuilt afterwards.

// Keeps the newest `keep` lines of the log, whatever their lengths. The
// shortened log replaces the old one atomically; false (the log as it was,
// the failure reported) when it cannot be written.
bool fnShortenStatLog(int keep);

// Deletes the log.
void fnClearStatLog();
