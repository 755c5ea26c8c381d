// The game's one pseudo-random generator: the classic linear congruential rand/srand pair.
#pragma once

#include <cstdint>

namespace tolvix {

class Random {
  public:
    void srand(std::uint32_t seed) { state_ = seed; }
    // Next draw in 0..32767: bits 16..30 of state * 214013 + 2531011 (mod 2^32).
    int rand() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7fffu);
    }
    std::uint32_t state() const { return state_; }

  private:
    std::uint32_t state_ = 1;
};

} // namespace tolvix
