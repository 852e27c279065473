#pragma once

#include <cstdint>

// A small fixed generator, so that every machine writes the same files:
// the same seed always gives the same numbers.
class FixedRandom {
public:
  explicit FixedRandom(std::uint64_t seed) : m_state(seed) {}
  std::uint64_t next() {
    m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
    return m_state >> 33;
  }
  // A whole number from 0 to `bound` - 1.
  int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
  // A number from 0 to 1, in millionths.
  double uniform() { return static_cast<double>(next() % 1000000) / 1000000.0; }

private:
  std::uint64_t m_state;
};
