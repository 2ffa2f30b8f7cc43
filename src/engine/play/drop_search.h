#pragma once
// The piles under a dropped card or run, best first: the largest overlap,
// then the higher kind (reserve, foundation, tableau, waste), then the higher
// index. At most four are returned.
#include <vector>

struct TDropTarget {
  int kind;   // TPileKind: 2 waste, 4 tableau, 5 foundation, 6 reserve
  int index;  // 0-based; grid and spread piles: see fnFindDropTargets
};

// Fan type 8 (grid) gives each filled entry of pile p with index p (0-based);
// fan type 9 (spread) each entry with index 100 x (pile number) + position.
std::vector<TDropTarget> fnFindDropTargets(int left, int top, int right, int bottom);
