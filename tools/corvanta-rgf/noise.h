#pragma once
// Seeded, platform-independent randomness and tileable value noise, so the
// generated textures and sounds come out the same on every run.
#include <cstdint>
#include <vector>

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t next();
  double uniform();                                     // [0, 1)
  double symmetric() { return uniform() * 2.0 - 1.0; }  // [-1, 1)

 private:
  uint64_t state_;
};

// Smooth noise on a square tile of `period` pixels that wraps at its edges.
class TileNoise {
 public:
  TileNoise(uint64_t seed, int period, int cells, int octaves = 4);
  double at(double x, double y) const;  // about [0, 1]
  // Sum of octaves, each twice as fine; stays tileable.
  double fractal(double x, double y) const;

 private:
  int period_;
  std::vector<std::vector<double>> octaves_;  // lattice values per octave
  int cells_;
  double lattice(int octave, int ix, int iy) const;
  double sample(int octave, double x, double y) const;
};
