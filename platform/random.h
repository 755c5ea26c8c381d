// The game's one pseudo-random generator: the classic linear congruential rand/srand pair.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tolvix {

// Advances state and returns the next draw in 0..32767: bits 16..30 of
// state * 214013 + 2531011 (mod 2^32).
constexpr int NextRandom(std::uint32_t& state) {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fffu);
}

class Random {
  public:
    Random() = default;
    explicit Random(std::uint32_t state) : state_(state) {}
    void srand(std::uint32_t seed) { state_ = seed; }
    int rand() { return NextRandom(state_); }
    std::uint32_t state() const { return state_; }

  private:
    std::uint32_t state_ = 1;
};

} // namespace tolvix
