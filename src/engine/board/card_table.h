#pragma once
// The card table: each card's fixed name and its face flag.
#include <string>

#include "engine/board/board_types.h"

extern TCardTable& CardTable;

// Every line, all face up; built once.
const TCardTable& fnFreshCardTable();

// The line of one card (1..212) with the given face flag ("1" up, "0" down).
std::string fnCardTableLine(int code, char face);
// Every line anew, all face up.
void fnResetCardTable(TCardTable& table);

// Codes without a line (below 1, above 212) are left alone.
void fnSetCardFace(TCardTable& table, int code, const std::string& face);
// Codes without a line count as face down.
bool fnIsCardFaceDown(int code);

// Modes: n > 0 the last n positions get face; -1 alternate up/down from the
// bottom; -2 down/up; -3 bottom card up, the rest down; others nothing.
void fnSetPileFaces(const TPileString& pile, int mode, const std::string& face);
