#pragma once
// Pile identifiers: "Mazzo", "Mazzo_Vis", "Mazzo_Waste", and "Dest", "Fila",
// "Appogg" followed by the pile number.
#include <string>

#include "engine/board/board_types.h"

inline constexpr char kStockName[] = "Mazzo";
inline constexpr char kWasteName[] = "Mazzo_Vis";
inline constexpr char kDiscardName[] = "Mazzo_Waste";
inline constexpr char kFoundationPrefix[] = "Dest";
inline constexpr char kTableauPrefix[] = "Fila";
inline constexpr char kReservePrefix[] = "Appogg";

std::string fnFoundationPileName(int pileNumber);
std::string fnTableauPileName(int pileNumber);
std::string fnReservePileName(int pileNumber);

// The pile number in the two characters after prefix ("Fila07" and "Fila7"
// are pile 7); 0 when name lacks the prefix or the number is not 1..count.
int fnPileNumberOfName(const std::string& name, const std::string& prefix, int count);

TPileKind fnPileKindOfName(const std::string& name);

// The name of the pile at a location ("" for nowhere).
std::string fnPileNameOfLocation(TPileLocation where);
