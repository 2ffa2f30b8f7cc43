#pragma once
// The keys of the positions a search has met, in one flat table: a search
// that meets millions of them spends its time on them, not on allocating.
#include <cstdint>
#include <utility>
#include <vector>

class TPositionSet {
 public:
  // False when the key was there already. Key 0 stands for an empty slot,
  // so it is kept apart.
  bool insert(uint64_t key) {
    if (key == 0) return !std::exchange(haveZero_, true);
    if (2 * (count_ + 1) > slots_.size()) grow();
    const size_t mask = slots_.size() - 1;
    for (size_t at = mix(key) & mask;; at = (at + 1) & mask) {
      if (slots_[at] == key) return false;
      if (slots_[at] == 0) {
        slots_[at] = key;
        ++count_;
        return true;
      }
    }
  }
  void clear() {
    slots_.assign(1024, 0);
    count_ = 0;
    haveZero_ = false;
  }

 private:
  static size_t mix(uint64_t key) { return static_cast<size_t>((key ^ (key >> 29)) * 0xbf58476d1ce4e5b9ULL >> 20); }
  void grow() {
    std::vector<uint64_t> old(slots_.size() < 1024 ? 1024 : 2 * slots_.size(), 0);
    old.swap(slots_);
    count_ = 0;
    for (const uint64_t key : old)
      if (key != 0) insert(key);
  }

  std::vector<uint64_t> slots_ = std::vector<uint64_t>(1024, 0);
  size_t count_ = 0;
  bool haveZero_ = false;
};
