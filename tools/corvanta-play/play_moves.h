#pragma once
// The driver's moves: each is made as the mouse would make it, and after it
// the driver does what a release does (fills, automatic moves while autoplay
// is on). A move that ends the game prints "won" or "lost".
#include <string>

#include "corvanta-play/play_session.h"

std::string fnPlayDrop(TPlaySession& session, const std::string& argument);
std::string fnPlayCanPlace(TPlaySession& session, const std::string& argument);
std::string fnPlayStock(TPlaySession& session, const std::string& argument);
// `press <pile> [<n>]`: a left press on the pile's top card, or on its n-th
// card from the bottom (gaps not counted), as a game whose presses are its
// own takes it; `right` presses with the right button. Prints ok (a move), still (nothing moved), beep or refused.
std::string fnPlayPress(TPlaySession& session, const std::string& argument);
// `place <pile> <place> <pile> <place>`: the card at a place of a grid row
// dragged onto a place of a row (places from 1, gaps counted).
std::string fnPlayPlace(TPlaySession& session, const std::string& argument);
// `timed`: the clock's timed step of the game, as after ten seconds.
std::string fnPlayTimed(TPlaySession& session, const std::string& argument);
// `operator <box> <sign>`: the player picks an operator in one of the three
// boxes of the two-digit target game. Prints ok when the sum was solved.
std::string fnPlayOperator(TPlaySession& session, const std::string& argument);
std::string fnPlayClick(TPlaySession& session, const std::string& argument);
std::string fnPlayAuto(TPlaySession& session, const std::string& argument);
std::string fnPlayAutoplay(TPlaySession& session, const std::string& argument);
std::string fnPlayRestart(TPlaySession& session, const std::string& argument);
std::string fnPlayEnd(TPlaySession& session, const std::string& argument);
