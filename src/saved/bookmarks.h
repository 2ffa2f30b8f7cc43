#pragma once
// A bookmark keeps one position of the running game, history included, in
// a saved-game file of the temporary folder, named in m_BookmarkFile. It
// lives until the game ends.
#include <string>

// Writes the position to a new temporary file and names it in
// m_BookmarkFile; the file of an earlier bookmark is deleted. False, with the
// reason, when nothing was written (the earlier bookmark then stays).
bool fnInsertBookmark(std::string& error);

// The position of the bookmark back on the table: board, history, score,
// passes, the directions, the redeal count and the game's one special move
// as they were; the redo history is cleared, the clock and the moves counter
// run on. False, with the message to show, when there is no bookmark file or
// it cannot be used; the game then goes on unchanged.
bool fnGoToBookmark(std::string& error);
