#pragma once
// Spider in a model of its own, for speed: ten piles built down, runs moved
// in suit, complete suited runs leaving, the stock dealt a row at a time.
// The search goes stage by stage: between two deals it looks for the best
// boards it can reach, deals on the most promising, and backs up to the next
// when a later stage leads nowhere. It sees the face-down cards; the line it
// finds is replayed through the engine before it is trusted.
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct TSpiderBoard {
  std::array<std::string, 10> piles;  // bottom first; a byte per card (see spider_search.cpp)
  int dealt = 0;                      // rows dealt from the stock
  int home = 0;                       // complete runs gone to the foundations
};

struct TSpiderMove {
  int8_t from = -1;  // -1: a deal from the stock
  int8_t to = 0;
  int8_t count = 0;
};

struct TSpiderOptions {
  long stageBudget = 40000;  // positions expanded between two deals
  int branches = 3;          // boards tried at each deal before backing up
  double seconds = 60;       // the whole search of one deal
  bool progress = false;
};

class TSpiderSearch {
 public:
  TSpiderSearch(const TSpiderBoard& dealt, std::vector<uint8_t> stock, const TSpiderOptions& options);

  bool solve(std::vector<TSpiderMove>& line);
  // The best board reached by any stage, and the line to it.
  const TSpiderBoard& closest() const { return closest_; }

 private:
  struct TNode {
    int32_t parent;
    TSpiderMove move;
    int16_t depth;
  };
  struct TCandidate {
    long value;
    int32_t node;
  };

  bool stage(const TSpiderBoard& root, std::vector<TSpiderMove>& line, int level);
  TSpiderBoard boardAt(const TSpiderBoard& root, const std::vector<TNode>& nodes, int32_t index) const;
  std::vector<TSpiderMove> pathTo(const std::vector<TNode>& nodes, int32_t index) const;
  void deal(TSpiderBoard& board) const;
  bool outOfTime() const;

  TSpiderBoard dealt_;
  std::vector<uint8_t> stock_;
  TSpiderOptions options_;
  std::chrono::steady_clock::time_point start_;
  TSpiderBoard closest_;
  long closestValue_ = -1000000000;
};

// The current engine board in the model, and the stock in dealing order.
TSpiderBoard fnSpiderBoardFromEngine(std::vector<uint8_t>& stock);
std::string fnSpiderCommand(const TSpiderMove& move);
