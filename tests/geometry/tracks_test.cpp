// Each seat's track on the screen: rings kept, steps between neighbours, entries at the corners.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry_fixture.h"

#include <cmath>
#include <cstdlib>

namespace tolvix::test {
namespace {

// Where a cell's centre lies, in cell pitches from the board's centre (x right, y down).
Point GridOf(const BoardGeometry& g, int cell) {
    const Point& m = g.cellCentre[cell];
    return {(m.x - g.centreX) / g.cellSize, (m.y - g.centreY) / g.cellSize};
}

// The ring of a cell as the screen shows it: the square's grid distance, the circle's radius.
int RingOnScreen(const BoardGeometry& g, int shape, int cell) {
    if (shape == 0) {
        const Point at = GridOf(g, cell);
        return std::max(std::abs(at.x), std::abs(at.y));
    }
    return static_cast<int>(g.cellRadius[cell]) / g.cellSize;
}

// A circle cell's angle in the game's degrees (its pi is 3.14159).
double DegreesOf(const BoardGeometry& g, int cell) {
    return g.cellAngle[cell] * 180 / 3.14159;
}

// Seats differ only by whole quarter turns of each ring: every seat's track position t lies on
// the ring that seat 0's does, and the ring count is the board's.
TEST_F(GeometryTest, EverySeatsTrackKeepsItsRingOnTheScreen) {
    for (const BoardKind& b : kAllBoards) {
        SCOPED_TRACE(BoardName(b));
        const BoardGeometry& g = LayOut(b);
        EXPECT_EQ(RingOnScreen(g, b.shape, b.cells - 1), b.size / 2);
        EXPECT_EQ(RingOnScreen(g, b.shape, 1), 1);
        for (int t = 1; t < b.cells; ++t) {
            const int ring = RingOnScreen(g, b.shape, t);
            for (int p = 1; p < kSeats; ++p) {
                EXPECT_EQ(RingOnScreen(g, b.shape, doc().ToCell(t, p)), ring)
                    << "seat " << p << " track " << t;
            }
        }
    }
}

// On the square board every step of every track goes to a neighbouring cell, also from a ring
// to the next inner one and from track position 1 to Home.
TEST_F(GeometryTest, SquareTracksStepToNeighbouringCells) {
    for (const BoardKind& b : {kAllBoards[0], kAllBoards[1], kAllBoards[2]}) {
        SCOPED_TRACE(BoardName(b));
        const BoardGeometry& g = LayOut(b);
        for (int p = 0; p < kSeats; ++p) {
            for (int t = 1; t < b.cells; ++t) {
                const Point from = GridOf(g, doc().ToCell(t, p));
                const Point to = GridOf(g, doc().ToCell(t - 1, p));
                EXPECT_EQ(std::abs(from.x - to.x) + std::abs(from.y - to.y), 1)
                    << "seat " << p << " track " << t;
            }
        }
    }
}

// The circle's cells lie on sixteenth turns, clockwise on the screen from 157.5 degrees; the
// three rings repeat the same angles.
TEST_F(GeometryTest, CircleCellsOnSixteenthTurns) {
    const BoardGeometry& g = LayOut(kAllBoards[5]);
    const std::pair<int, double> fixed[] = {{1, 157.5},  {4, 225.0},  {8, 315.0}, {12, 45.0},
                                            {16, 135.0}, {32, 135.0}, {48, 135.0}};
    for (const auto& [cell, degrees] : fixed) {
        EXPECT_NEAR(DegreesOf(g, cell), degrees, 1e-9) << "cell " << cell;
    }
    for (int c = 1; c <= 16; ++c) {
        SCOPED_TRACE(c);
        EXPECT_DOUBLE_EQ(g.cellAngle[c], g.cellAngle[c + 16]);
        EXPECT_DOUBLE_EQ(g.cellAngle[c], g.cellAngle[c + 32]);
        EXPECT_EQ(RingOnScreen(g, 1, c), 1);
        EXPECT_EQ(RingOnScreen(g, 1, c + 16), 2);
        EXPECT_EQ(RingOnScreen(g, 1, c + 32), 3);
    }
}

// Seats 0..3 enter at the bottom-left, bottom-right, top-right and top-left of the board.
TEST_F(GeometryTest, SeatsEnterAtTheirCorners) {
    const std::array<Point, 4> corner{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    const std::array<double, 4> diagonal{135.0, 45.0, 315.0, 225.0};
    for (const BoardKind& b : kAllBoards) {
        SCOPED_TRACE(BoardName(b));
        const BoardGeometry& g = LayOut(b);
        const int r = b.size / 2;
        for (int p = 0; p < kSeats; ++p) {
            const int entry = doc().ToCell(b.cells - 1, p);
            if (b.shape == 0) {
                EXPECT_EQ(GridOf(g, entry), (Point{corner[p].x * r, corner[p].y * r}))
                    << "seat " << p;
            } else {
                EXPECT_NEAR(DegreesOf(g, entry), diagonal[p], 1e-9) << "seat " << p;
                EXPECT_EQ(RingOnScreen(g, 1, entry), r) << "seat " << p;
            }
        }
    }
}

} // namespace
} // namespace tolvix::test
