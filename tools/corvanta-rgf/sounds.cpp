#include "sounds.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "noise.h"

namespace {
using Samples = std::vector<double>;
constexpr double kTau = 2 * M_PI;

Samples silence(double seconds) { return Samples(static_cast<size_t>(seconds * kSampleRate), 0.0); }

// Adds `part` into `mix` starting at `at` seconds, growing it as needed.
void place(Samples& mix, const Samples& part, double at, double gain = 1.0) {
  const size_t start = static_cast<size_t>(at * kSampleRate);
  if (mix.size() < start + part.size()) mix.resize(start + part.size(), 0.0);
  for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

// Noise through a band-pass whose centre moves from `fromHz` to `toHz`,
// shaped by a quick attack and an exponential fall.
Samples noiseSweep(uint64_t seed, double seconds, double fromHz, double toHz, double q, double decay) {
  Random random(seed);
  Samples out = silence(seconds);
  double low = 0, band = 0;
  const double damping = 1.0 / q;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / out.size();
    const double hz = fromHz * std::pow(toHz / fromHz, t);
    const double f = 2 * std::sin(M_PI * std::min(hz, kSampleRate / 4.0) / kSampleRate);
    const double input = random.symmetric();
    low += f * band;
    const double high = input - low - damping * band;
    band += f * high;
    const double seconds_in = static_cast<double>(i) / kSampleRate;
    const double envelope = std::min(1.0, seconds_in / 0.004) * std::exp(-seconds_in * decay);
    out[i] = band * envelope;
  }
  return out;
}

// A struck tone with a few harmonics, each fading faster than the last.
Samples bell(double hz, double seconds, double decay, std::initializer_list<double> harmonics = {1.0, 0.5, 0.25}) {
  Samples out = silence(seconds);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double v = 0;
    int n = 1;
    for (double weight : harmonics) {
      v += weight * std::sin(kTau * hz * n * t) * std::exp(-t * decay * (1 + 0.6 * (n - 1)));
      ++n;
    }
    out[i] = v * std::min(1.0, t / 0.003);
  }
  return out;
}

// A low knock: a falling sine under a short burst of noise.
Samples thump(uint64_t seed, double hz, double seconds) {
  Samples out = silence(seconds);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    phase += kTau * hz * (1.0 + 1.5 * std::exp(-t * 60)) / kSampleRate;
    out[i] = std::sin(phase) * std::exp(-t * 45);
  }
  place(out, noiseSweep(seed, seconds * 0.5, 3000, 1200, 1.2, 160), 0, 0.6);
  return out;
}

Samples click(uint64_t seed, double hz = 4500) { return noiseSweep(seed, 0.03, hz, hz * 0.7, 2.0, 220); }

Samples slide(uint64_t seed, double seconds, double fromHz = 900, double toHz = 3500) {
  Samples s = noiseSweep(seed, seconds, fromHz, toHz, 1.5, 3.0 / seconds);
  place(s, click(seed + 7), seconds * 0.8, 0.7);
  return s;
}

Samples riffle(uint64_t seed, double seconds, int flicks) {
  Samples mix;
  Random random(seed);
  for (int i = 0; i < flicks; ++i) {
    const double at = seconds * i / flicks + random.uniform() * 0.01;
    place(mix, click(seed + i, 2500 + 3000 * random.uniform()), at, 0.5 + 0.5 * random.uniform());
  }
  return mix;
}

Samples chord(std::initializer_list<double> notes, double spacing, double length, double decay) {
  Samples mix;
  double at = 0;
  for (double hz : notes) {
    place(mix, bell(hz, length, decay), at, 0.35);
    at += spacing;
  }
  return mix;
}

Samples blips(std::initializer_list<double> notes, double spacing) {
  Samples mix;
  double at = 0;
  for (double hz : notes) {
    place(mix, bell(hz, 0.12, 28, {1.0, 0.2}), at, 0.4);
    at += spacing;
  }
  return mix;
}

const std::map<QString, std::function<Samples()>>& recipes() {
  // Note frequencies (equal temperament).
  constexpr double C5 = 523.25, E5 = 659.25, G5 = 783.99, C6 = 1046.5, A4 = 440.0, D5 = 587.33, F5 = 698.46,
                   B5 = 987.77;
  static const std::map<QString, std::function<Samples()>> kRecipes = {
      {"Splash",
       [] {
         return chord({C5, E5, G5, C6}, 0.12, 1.2, 3.0);
       }},
      {"New",
       [] {
         Samples m = riffle(11, 0.35, 6);
         place(m, slide(12, 0.18), 0.38);
         return m;
       }},
      {"Restart",
       [] {
         Samples m = slide(21, 0.25, 3500, 800);
         place(m, thump(22, 140, 0.12), 0.25);
         return m;
       }},
      {"Shuffle", [] { return riffle(31, 0.9, 26); }},
      {"Redeal", [] { return riffle(41, 0.7, 16); }},
      {"Red_no_a", [] { return noiseSweep(51, 0.4, 600, 4000, 1.2, 6); }},
      {"Stock",
       [] {
         Samples m = click(61, 5000);
         place(m, slide(62, 0.12), 0.01);
         return m;
       }},
      {"Tableau", [] { return thump(71, 120, 0.14); }},
      {"Foundation",
       [] {
         Samples m = thump(81, 150, 0.12);
         place(m, bell(G5 * 2, 0.2, 18), 0.02, 0.2);
         return m;
       }},
      {"Autoplay", [] { return slide(91, 0.2, 1200, 5000); }},
      {"Eddy",
       [] {
         Samples m = noiseSweep(101, 0.6, 400, 3000, 4.0, 3);
         for (size_t i = 0; i < m.size(); ++i) m[i] *= 0.6 + 0.4 * std::sin(kTau * 9.0 * i / kSampleRate);
         return m;
       }},
      {"Pairing",
       [] {
         Samples m = click(111);
         place(m, click(112), 0.07);
         place(m, bell(E5 * 2, 0.25, 12), 0.12, 0.3);
         return m;
       }},
      {"Face_up", [] { return noiseSweep(121, 0.09, 2000, 6000, 1.8, 40); }},
      {"card_up", [] { return click(131, 6000); }},
      {"card_down",
       [] {
         Samples m = click(141, 3000);
         place(m, thump(142, 180, 0.07), 0, 0.5);
         return m;
       }},
      {"Undo",
       [] {
         return blips({G5, D5}, 0.08);
       }},
      {"Redo",
       [] {
         return blips({D5, G5}, 0.08);
       }},
      {"Reorder",
       [] {
         Samples m;
         for (int i = 0; i < 4; ++i) place(m, slide(151 + i, 0.1), i * 0.11);
         return m;
       }},
      {"Won",
       [] {
         Samples m = chord({C5, E5, G5, C6}, 0.15, 1.6, 2.2);
         place(m, chord({C5, E5, G5}, 0.0, 1.6, 1.8), 0.65, 0.8);
         return m;
       }},
      {"Hi-Scor",
       [] {
         return chord({C5, D5, E5, G5, C6, E5 * 2}, 0.08, 1.0, 3.5);
       }},
      {"Scores",
       [] {
         return chord({A4, E5}, 0.15, 0.5, 6);
       }},
      {"About",
       [] {
         return chord({F5, A4 * 2, B5}, 0.2, 0.8, 4);
       }},
  };
  return kRecipes;
}
}  // namespace

QByteArray encodeWave(const std::vector<double>& samples) {
  double peak = 1e-9;
  for (double s : samples) peak = std::max(peak, std::abs(s));
  const double gain = 0.8 * 32767.0 / peak;  // every sound at the same loudness
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  QByteArray wave;
  auto u32 = [&](uint32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    wave.append(b, 4);
  };
  auto u16 = [&](uint16_t v) {
    char b[2];
    qToLittleEndian(v, b);
    wave.append(b, 2);
  };
  wave.append("RIFF");
  u32(36 + dataBytes);
  wave.append("WAVE");
  wave.append("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  wave.append("data");
  u32(dataBytes);
  for (size_t i = 0; i < samples.size(); ++i) {
    // A 5 ms fade at the end, so a sound never stops on a click.
    const double tail = std::min(1.0, static_cast<double>(samples.size() - i) / (0.005 * kSampleRate));
    u16(static_cast<uint16_t>(
        static_cast<int16_t>(std::lround(std::clamp(samples[i] * gain * tail, -32767.0, 32767.0)))));
  }
  return wave;
}

QByteArray synthesizeSound(const QString& name) {
  const auto found = recipes().find(name);
  if (found == recipes().end()) throw std::runtime_error("no recipe for sound " + name.toStdString());
  return encodeWave(found->second());
}
