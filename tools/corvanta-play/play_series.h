#pragma once
// `series` commands of the driver: a series of games played through the
// program's own start, record and totals, with the deals given by the script.
#include <string>

#include "corvanta-play/play_session.h"

// `series new "Name" CODE...`, `series play ID`, `series show`,
// `series scores ID`.
std::string fnPlaySeriesCommand(TPlaySession& session, const std::string& argument);
