#pragma once
// Lifts and drops that the mouse on the table and the headless driver must
// answer alike: a board laid over a dealt game, then the card `count` cards
// down from the top of `pile` carried to a pile of `kind` (1-based index).
#include <ostream>

struct TLiftCase {
  const char* name;
  const char* game;
  const char* board;
  const char* pile;
  int count;
  const char* kind;
  int index;
  bool moves;
};

inline void PrintTo(const TLiftCase& c, std::ostream* out) { *out << c.name; }

inline constexpr TLiftCase kLiftCases[] = {
    {"TopCard", "Klondike", "T1=C3 T2=H2", "Fila2", 1, "tableau", 1, true},
    {"Run", "Klondike", "T1=S4 T2=d:H9.D3.C2", "Fila2", 2, "tableau", 1, true},
    {"FaceDownCard", "Klondike", "T1=C3 T2=d:H2", "Fila2", 1, "tableau", 1, false},
    {"FoundationCardStays", "Klondike", "T1=C3 F1=H1.H2", "Dest1", 1, "tableau", 1, false},
    {"WasteCard", "Klondike", "T1=C3 W=S5.H2", "Mazzo_Vis", 1, "tableau", 1, true},
    {"CellCard", "FreeCell", "T1=S4 R1=D3", "Appogg1", 1, "tableau", 1, true},
    {"UnbuiltPairStays", "FreeCell", "T1=S4 T2=D3.D9", "Fila2", 2, "tableau", 1, false},
    {"BuiltPair", "FreeCell", "T1=S4 T2=D3.C2", "Fila2", 2, "tableau", 1, true},
    {"ReserveTopCard", "Superior Canfield", "T1=C9 R1=S2.D8", "Appogg1", 1, "tableau", 1, true},
    {"CoveredReserveCardStays", "Superior Canfield", "T1=D10 R1=S9.H8", "Appogg1", 2, "tableau", 1, false},
};
