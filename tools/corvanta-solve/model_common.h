#pragma once
// What the solver's own models share: the open positions of a best-first
// search, the line back from a searched position, and whether a run of
// piles plays by one rule.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/rule_params.h"

// A position waiting to be searched, encoded; the best value first, and of
// equal ones the first found.
struct TOpenBoard {
  int value;
  int32_t node;
  std::string board;
  bool operator<(const TOpenBoard& other) const {
    return value != other.value ? value < other.value : node > other.node;
  }
};

// The moves from the start to node `index`; node 0 is the start.
template <typename TNode>
auto fnLineTo(const std::vector<TNode>& nodes, int32_t index) {
  std::vector<decltype(TNode::move)> line;
  for (int32_t at = index; at > 0; at = nodes[static_cast<size_t>(at)].parent)
    line.push_back(nodes[static_cast<size_t>(at)].move);
  std::reverse(line.begin(), line.end());
  return line;
}

// Whether the `count` rule parameters from `first` are all alike.
inline bool fnSameRules(int first, int count) {
  for (int i = 1; i < count; ++i)
    if (RuleParams[static_cast<size_t>(first + i)] != RuleParams[static_cast<size_t>(first)]) return false;
  return true;
}
