// Cell centres, lanes and start points of both boards, and hit-testing with CellAtPoint.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry_fixture.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

namespace tolvix::test {
namespace {

constexpr BoardKind kSquare5{0, 5, 25};
constexpr BoardKind kSquare7{0, 7, 49};
constexpr BoardKind kCircle5{1, 5, 33};

int RingOfSquareCell(int c) {
    int r = 0;
    while ((2 * r + 1) * (2 * r + 1) <= c) {
        ++r;
    }
    return r;
}

// In cell units from the centre.
Point GridOf(const BoardGeometry& d, int c) {
    const Point& m = d.cellCentre[c];
    return Point{(m.x - d.centreX) / d.cellSize, (m.y - d.centreY) / d.cellSize};
}

TEST_F(GeometryTest, SquareCellsLieWhereTheNumberingPutsThem) {
    const BoardGeometry& d = LayOut(kSquare7);
    const std::pair<int, Point> cases[] = {
        {0, {0, 0}},    {1, {-1, 0}},  {2, {-1, -1}}, {3, {0, -1}},  {4, {1, -1}},
        {5, {1, 0}},    {6, {1, 1}},   {7, {0, 1}},   {8, {-1, 1}},  {9, {-2, 1}},
        {12, {-2, -2}}, {16, {2, -2}}, {20, {2, 2}},  {24, {-2, 2}}, {25, {-3, 2}},
        {30, {-3, -3}}, {36, {3, -3}}, {42, {3, 3}},  {48, {-3, 3}},
    };
    for (const auto& [cell, grid] : cases) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(d.cellCentre[cell], Point(400 + grid.x * 60, 282 + grid.y * 60));
    }
}

// The cells fill the grid once, ring by ring, and each cell neighbours the one before it.
TEST_F(GeometryTest, SquareCellsFormOneSpiralPathOverTheWholeGrid) {
    for (const BoardKind& b : {kAllBoards[0], kAllBoards[1], kAllBoards[2]}) {
        SCOPED_TRACE(BoardName(b));
        const BoardGeometry& d = LayOut(b);
        std::set<std::pair<int, int>> seen;
        for (int c = 0; c < b.cells; ++c) {
            SCOPED_TRACE(c);
            const Point g = GridOf(d, c);
            EXPECT_EQ(d.cellCentre[c].x, d.centreX + g.x * d.cellSize);
            EXPECT_EQ(d.cellCentre[c].y, d.centreY + g.y * d.cellSize);
            EXPECT_EQ(std::max(std::abs(g.x), std::abs(g.y)), RingOfSquareCell(c));
            seen.insert({g.x, g.y});
            if (c > 0) {
                const Point before = GridOf(d, c - 1);
                EXPECT_EQ(std::abs(g.x - before.x) + std::abs(g.y - before.y), 1);
            }
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(b.cells));
    }
}

TEST_F(GeometryTest, SquareLanesAndStartPoints) {
    const BoardGeometry& d = LayOut(kSquare5); // L 80, pieceSize 12, centre (400, 282)
    struct Row {
        int cell;
        std::array<Point, 4> seat;
    };
    const Row rows[] = {
        {0, {{{400, 282}, {400, 282}, {400, 282}, {400, 282}}}},
        {1, {{{338, 282}, {322, 282}, {306, 282}, {290, 282}}}},  // left column
        {3, {{{400, 204}, {400, 188}, {400, 172}, {400, 220}}}},  // top row
        {16, {{{560, 124}, {560, 108}, {560, 92}, {544, 140}}}},  // top-right corner
        {18, {{{562, 282}, {578, 282}, {530, 282}, {546, 282}}}}, // right column
        {20, {{{562, 442}, {578, 442}, {530, 426}, {546, 442}}}}, // bottom-right corner
        {22, {{{400, 460}, {400, 412}, {400, 428}, {400, 444}}}}, // bottom row
        {25, {{{200, 482}, {600, 482}, {600, 82}, {200, 82}}}},   // the starts
    };
    for (const Row& row : rows) {
        for (int p = 0; p < kSeats; ++p) {
            SCOPED_TRACE(testing::Message() << "cell " << row.cell << " seat " << p);
            EXPECT_EQ(d.seatPoint[p][row.cell], row.seat[p]);
        }
    }
}

// Seats share a cell side by side: four separate lanes, each inside the cell.
TEST_F(GeometryTest, SquareLanesSeparateTheSeatsInsideTheCell) {
    for (const BoardKind& b : {kAllBoards[0], kAllBoards[1], kAllBoards[2]}) {
        for (const Point size : {Point{800, 600}, Point{1280, 1000}}) {
            SCOPED_TRACE(testing::Message() << BoardName(b) << " at " << size.x);
            const BoardGeometry& d = LayOut(b, size.x, size.y);
            const int ps = d.pieceSize;
            const int half = d.cellSize / 2;
            for (int c = 1; c < b.cells; ++c) {
                SCOPED_TRACE(c);
                const Point m = d.cellCentre[c];
                std::array<Rect, 4> lane{};
                for (int p = 0; p < kSeats; ++p) {
                    const Point at = d.seatPoint[p][c];
                    lane[p] = Rect{at.x, at.y, at.x + ps, at.y + ps};
                    EXPECT_GT(lane[p].left, m.x - half);
                    EXPECT_LT(lane[p].right, m.x + half);
                    EXPECT_GT(lane[p].top, m.y - half);
                    EXPECT_LT(lane[p].bottom, m.y + half);
                }
                for (int p = 0; p < kSeats; ++p) {
                    for (int q = p + 1; q < kSeats; ++q) {
                        EXPECT_FALSE(Overlap(lane[p], lane[q])) << p << " and " << q;
                    }
                }
            }
            // Each start is the outer corner of the board on its seat's side.
            const int span = d.cellSize * b.size;
            EXPECT_EQ(d.seatPoint[0][b.cells], Point(d.boardLeft, d.boardTop + span));
            EXPECT_EQ(d.seatPoint[1][b.cells], Point(d.boardLeft + span, d.boardTop + span));
            EXPECT_EQ(d.seatPoint[2][b.cells], Point(d.boardLeft + span, d.boardTop));
            EXPECT_EQ(d.seatPoint[3][b.cells], Point(d.boardLeft, d.boardTop));
        }
    }
}

TEST_F(GeometryTest, CircleCellsRadiiAndStartPoints) {
    const BoardGeometry& d = LayOut(kCircle5); // L 90, pieceSize 14, centre (400, 282)
    EXPECT_EQ(d.cellCentre[0], Point(400, 282));
    EXPECT_EQ(d.cellCentre[1], Point(317, 316));
    EXPECT_EQ(d.cellCentre[4], Point(337, 219));
    EXPECT_EQ(d.cellCentre[17], Point(234, 350));
    EXPECT_EQ(d.cellCentre[10], Point(490, 282)); // 360 degrees reduced to 0
    EXPECT_EQ(d.cellAngle[10], 0.0);
    for (int c : {16, 32}) {
        EXPECT_DOUBLE_EQ(d.cellAngle[c], 135 * 3.14159 / 180) << c;
    }
    EXPECT_DOUBLE_EQ(d.cellRadius[16], 90);
    EXPECT_DOUBLE_EQ(d.cellRadius[17], 180);
    EXPECT_NEAR(d.spiralRadius[1], 49.5, 1e-9);
    EXPECT_NEAR(d.spiralRadius[16], 125.4375, 1e-9);
    EXPECT_NEAR(d.spiralRadius[17], 139.5, 1e-9);
    EXPECT_NEAR(d.spiralRadius[32], 215.4375, 1e-9);

    // Seat 0 stands at its own track position's radius; seat 1 counts cell 1 as track 5.
    EXPECT_EQ(d.seatPoint[0][0], Point(400, 282));
    EXPECT_EQ(d.seatPoint[3][0], Point(400, 282));
    EXPECT_EQ(d.seatPoint[0][1], Point(348, 293));
    EXPECT_EQ(d.seatPoint[1][1], Point(329, 301));

    EXPECT_EQ(d.seatPoint[0][33], Point(241, 441));
    EXPECT_EQ(d.seatPoint[1][33], Point(559, 441));
    EXPECT_EQ(d.seatPoint[2][33], Point(559, 123));
    EXPECT_EQ(d.seatPoint[3][33], Point(241, 123));
}

// The safe cells are the rules' table: laying a board out reads it and never writes it.
TEST_F(GeometryTest, LayoutLeavesTheSafeCellsToTheRules) {
    for (const BoardKind& b : kAllBoards) {
        SCOPED_TRACE(BoardName(b));
        UseBoard(b);
        BoardGeometry& d = geo();
        const auto rules = doc().safeCell;
        d.LayoutForResize(800, 600, 18, 18);
        EXPECT_EQ(doc().safeCell, rules);
        doc().safeCell.fill(0); // a table with no safe cell at all stays so
        d.LayoutForResize(640, 480, 18, 18);
        EXPECT_EQ(doc().safeCell, decltype(rules){});
    }
}

// Every seat's piece on a circle cell stands inside that cell, on its own radius.
TEST_F(GeometryTest, CircleSeatPointsStayInTheirCellAtDistinctRadii) {
    for (const BoardKind& b : {kAllBoards[3], kAllBoards[4], kAllBoards[5]}) {
        SCOPED_TRACE(BoardName(b));
        const BoardGeometry& d = LayOut(b);
        const int half = d.pieceSize / 2;
        for (int c = 1; c < b.cells; ++c) {
            std::set<int> radii;
            for (int p = 0; p < kSeats; ++p) {
                const Point at = d.seatPoint[p][c];
                const Point mid{at.x + half, at.y + half};
                EXPECT_EQ(d.CellAtPoint(mid.x, mid.y), c) << "cell " << c << " seat " << p;
                radii.insert(static_cast<int>(std::hypot(mid.x - d.centreX, mid.y - d.centreY)));
            }
            EXPECT_EQ(radii.size(), 4u) << "cell " << c;
        }
    }
}

TEST_F(GeometryTest, EveryCellCentreHitsItsOwnCell) {
    for (const BoardKind& b : kAllBoards) {
        for (const Point size : {Point{640, 480}, Point{800, 600}, Point{1917, 1003}}) {
            SCOPED_TRACE(testing::Message() << BoardName(b) << " at " << size.x);
            const BoardGeometry& d = LayOut(b, size.x, size.y);
            for (int c = 0; c < b.cells; ++c) {
                EXPECT_EQ(d.CellAtPoint(d.cellCentre[c].x, d.cellCentre[c].y), c);
            }
        }
    }
}

struct HitCase {
    Point at;
    int cell;
};

TEST_F(GeometryTest, SquareHitTestOnBordersAndEdges) {
    const BoardGeometry& d =
        LayOut(kSquare5); // board (200, 82)-(600, 482), cell 0 (360, 242)-(440, 322)
    const HitCase cases[] = {
        {{400, 282}, 0},  {{439, 282}, 0},  {{440, 282}, -1},  {{441, 282}, 5},  {{400, 242}, -1},
        {{400, 241}, 3},  {{241, 123}, 12}, {{201, 282}, 10},  {{200, 282}, -1}, {{199, 282}, 25},
        {{600, 282}, -1}, {{601, 282}, 25}, {{400, 482}, -1},  {{400, 483}, 25}, {{400, 81}, 25},
        {{200, 82}, -1},  {{199, 81}, 25},  {{-5000, -5}, 25},
    };
    for (const HitCase& c : cases) {
        EXPECT_EQ(d.CellAtPoint(c.at.x, c.at.y), c.cell) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(GeometryTest, CircleHitTestCentreDiscRingsAndWrap) {
    const BoardGeometry& d = LayOut(kCircle5); // centre (400, 282), L 90, outer edge at 225
    const HitCase cases[] = {
        {{400, 282}, 0},          // the exact centre (dx 0 counts as 1)
        {{400, 327}, 14},         // straight down half a cell: dx 1 puts it just past the disc
        {{445, 282}, 0},          // half a cell out: still Home although it has no sector
        {{446, 282}, 10},         // ring 1 at 0 degrees
        {{400, 236}, 6},          // straight up: 270 degrees
        {{300, 282}, 2},          // straight left: 180 degrees
        {{500, 277}, 10},         // just below 360 degrees: the window shifted by a full turn
        {{500, 287}, 10},         // just above 0 degrees
        {{535, 282}, -1},         // on the border of rings 1 and 2
        {{536, 282}, 26},         // ring 2 from just past the border
        {{624, 282}, 26},         // to just inside the outer edge
        {{625, 282}, 33},         // on the outer edge counts as outside
        {{1 << 30, 1 << 30}, 33}, // far away: no overflow on the way
        {{-(1 << 30), 5}, 33},
    };
    for (const HitCase& c : cases) {
        EXPECT_EQ(d.CellAtPoint(c.at.x, c.at.y), c.cell) << c.at.x << ", " << c.at.y;
    }
}

} // namespace
} // namespace tolvix::test
