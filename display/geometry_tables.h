// Constant tables of the board layout: lanes, corner shifts, start corners, circle constants.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace tolvix::geometry {

// ---- Angles and circle-board constants --------------------------------------------------
// The game's own approximation of pi, the one of the whole display: the layout turns degrees
// into radians as a*kPi/180, the painters multiply by kDegree (the two round differently).
inline constexpr double kPi = 3.14159;
inline constexpr double kDegree = kPi / 180.0;
inline constexpr double kFullTurn = 2 * kPi;         // 6.28318, exactly
inline constexpr double kSectorHalfWidth = kPi / 16; // half of one 22.5 degree sector
static_assert(kFullTurn == 6.28318 && kSectorHalfWidth == 0.196349375);
inline constexpr double kFirstCellDegrees = 135.0; // cell c lies at c*22.5 + 135 degrees
inline constexpr double kCellStepDegrees = 22.5;
inline constexpr int kCircleRingCells = 16;
inline constexpr double kStartDiagonal = 0.7072135785007072; // start corners on the diagonals
inline constexpr double kSpiralStep = 0.05625;               // spiral widening per track step
// Base radius of the spiral, in cells, for track positions 1..16, 17..32 and 33..48.
inline constexpr std::array<double, 3> kSpiralBase{0.55, 0.65, 0.75};
// Fan-out of pieces on a circle safe cell: piece k stands at (kFanStart - kFanStep*k) degrees.
inline constexpr double kFanStartDegrees = 6.75;
inline constexpr double kFanStepDegrees = 4.5;

// ---- Click Me square ----------------------------------------------------------------------
// Side per board size 3, 5, 7: square board k*side, circle board j*side/10.
inline constexpr std::array<int, 3> kSquareClickMeSide{16, 20, 24};
inline constexpr std::array<int, 3> kCircleClickMeSide{32, 40, 48};

// ---- Seats ------------------------------------------------------------------------------
enum class Axis { X, Y };

// Direction of seat p's corner from the board centre; the start block grows the same way.
struct Signs {
    int x;
    int y;
};
inline constexpr std::array<Signs, 4> kSeatCorner{{{-1, +1}, {+1, +1}, {+1, -1}, {-1, -1}}};

// ---- Square board lanes ---------------------------------------------------------------------
// An offset of L*mul/div pixels (L = cell size); negative offsets have a negative divisor.
struct Fraction {
    int mul;
    int div;
};

// One side of a square ring, walked from the ring's last cell (its bottom-left corner):
// each of the side's 2r cells is one step (dx, dy) further. Seats share a cell in lanes
// across the direction of travel.
struct RingSide {
    int dx;
    int dy;
    Axis moved;
    std::array<Fraction, 4> lane;
};
inline constexpr std::array<RingSide, 4> kRingSides{{
    {0, -1, Axis::X, {{{3, 10}, {1, 10}, {1, -10}, {3, -10}}}}, // left column, upward
    {+1, 0, Axis::Y, {{{1, 10}, {1, -10}, {3, -10}, {3, 10}}}}, // top row, rightward
    {0, +1, Axis::X, {{{1, 10}, {3, 10}, {3, -10}, {1, -10}}}}, // right column, downward
    {-1, 0, Axis::Y, {{{3, 10}, {3, -10}, {1, -10}, {1, 10}}}}, // bottom row, leftward
}};
inline constexpr int kTopRow = 1;
inline constexpr int kRightColumn = 2;

// A further nudge of one seat in the corner cell that ends a side.
struct CornerNudge {
    int side;
    int seat;
    Axis axis;
    Fraction offset;
};
inline constexpr std::array<CornerNudge, 2> kCornerNudges{{
    {kTopRow, 3, Axis::X, {2, -10}},      // top-right corner
    {kRightColumn, 2, Axis::Y, {2, -10}}, // bottom-right corner
}};

// ---- Stacks on the square board's safe corners ------------------------------------------------
// Shift factors f for stack rank n = 1, 2, 3; the shift is f*pieceSize*6/5.
enum ShiftName { A, B, C, D, E };
inline constexpr std::array<std::array<int, 3>, 5> kShiftFactors{{
    {1, -1, -2}, // A
    {1, 2, -1},  // B
    {-1, 1, 2},  // C
    {1, -1, 2},  // D
    {-1, -2, 1}, // E
}};

struct SeatShift {
    int sign;
    ShiftName name;
};
struct CornerShift {
    std::array<int, 2> cells; // the corner on ring 2 and on ring 3
    Axis axis;
    std::array<SeatShift, 4> seat;
};
inline constexpr std::array<CornerShift, 4> kCornerShifts{{
    {{12, 30}, Axis::Y, {{{+1, A}, {+1, A}, {+1, A}, {+1, A}}}}, // top-left
    {{16, 36}, Axis::X, {{{-1, B}, {-1, B}, {-1, B}, {-1, A}}}}, // top-right
    {{20, 42}, Axis::Y, {{{-1, B}, {+1, A}, {+1, C}, {+1, E}}}}, // bottom-right
    {{24, 48}, Axis::X, {{{+1, A}, {-1, C}, {-1, D}, {-1, B}}}}, // bottom-left
}};

// ---- Messages -----------------------------------------------------------------------------
inline constexpr const char* kColourDepthWarning =
    "Please reset your monitor to 256 or more colors so that the images can be displayed "
    "clearly";

} // namespace tolvix::geometry
