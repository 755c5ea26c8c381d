// Small value types shared by the model and the display: seats, colours, levels (with the points
// and rectangles of platform/point_rect.h).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/point_rect.h"

#include <array>
#include <cstdint>

namespace tolvix {

inline constexpr int kSeats = 4;
inline constexpr int kPieceSlots = 6; // piece arrays have six slots, only nPieces are used
inline constexpr int kMaxCells = 50;  // cell numbers 0..49 (49 = start of a 49-cell board)

template <class T> using PerSeat = std::array<T, kSeats>;
template <class T> using PerPiece = std::array<std::array<T, kPieceSlots>, kSeats>;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The computer's play level; TOLVIX.INI keeps it as its int (LevelNumber).
// The Master looks ahead over the coming throws (game/master.h); the others judge one move.
enum class Level { Novice = 0, Medium = 1, Expert = 2, Master = 3 };
inline constexpr int kLevels = 4;

// The level a PlayLevel value stands for; a value outside 0..3 plays as the Expert.
constexpr Level LevelOf(int playLevel) {
    return playLevel == 0   ? Level::Novice
           : playLevel == 1 ? Level::Medium
           : playLevel == 3 ? Level::Master
                            : Level::Expert;
}

// What a move would do: whether it is legal, why not (0 throw too high, 1 target occupied,
// -1 no reason), and the opponent piece it captures (-1, -1 for none).
struct MoveVerdict {
    bool legal = false;
    int refusal = -1;
    int bumpPlayer = -1;
    int bumpPiece = -1;
    friend bool operator==(const MoveVerdict&, const MoveVerdict&) = default;
};

} // namespace tolvix

namespace tolvix {

// A logical palette record: version 0x300 and one (red, green, blue, flags) entry per colour.
struct PaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

} // namespace tolvix
