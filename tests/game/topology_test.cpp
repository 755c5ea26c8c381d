// Board topology: each seat's track against hand-computed tables, inverses, safe cells, positions.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/topology.h"
#include "support/board_fixture.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tolvix::test {
namespace {

struct Board {
    int shape;
    int size;
    int cells;
    std::array<int, 4> entry; // cell of track position cells - 1, per seat
    std::vector<int> safe;    // every safe cell number, Home and the start included
};

void PrintTo(const Board& b, std::ostream* os) {
    *os << (b.shape == 1 ? "circle" : "square") << b.size;
}

const Board kBoards[] = {
    {0, 3, 9, {8, 6, 4, 2}, {0, 9}},
    {0, 5, 25, {24, 20, 16, 12}, {0, 12, 16, 20, 24, 25}},
    {0, 7, 49, {48, 42, 36, 30}, {0, 12, 16, 20, 24, 30, 36, 42, 48, 49}},
    {1, 3, 17, {16, 12, 8, 4}, {0, 17}},
    {1, 5, 33, {32, 28, 24, 20}, {0, 20, 24, 28, 32, 33}},
    {1, 7, 49, {48, 44, 40, 36}, {0, 20, 24, 28, 32, 36, 40, 44, 48, 49}},
};

class AllBoardsTest : public BoardTest, public ::testing::WithParamInterface<Board> {
  protected:
    void SetUp() override {
        SetUpBoard({.shape = GetParam().shape, .size = GetParam().size, .players = 4});
    }
};

TEST_P(AllBoardsTest, CellCountAndEntryCells) {
    const Board& b = GetParam();
    EXPECT_EQ(doc().nCells, b.cells);
    EXPECT_EQ(CellCount(b.shape, b.size), b.cells);
    for (int p = 0; p < kSeats; ++p) {
        EXPECT_EQ(doc().ToCell(b.cells - 1, p), b.entry[p]) << "seat " << p;
        EXPECT_EQ(doc().ToCell(0, p), 0);
        EXPECT_EQ(doc().ToCell(b.cells, p), b.cells);
    }
}

// Every seat's track visits every cell once, and ToTrackPos undoes ToCell both ways.
TEST_P(AllBoardsTest, TrackAndCellAreExactInverses) {
    const int n = GetParam().cells;
    for (int p = 0; p < kSeats; ++p) {
        std::set<int> cells;
        for (int t = 0; t <= n; ++t) {
            const int c = doc().ToCell(t, p);
            ASSERT_GE(c, 0);
            ASSERT_LE(c, n);
            cells.insert(c);
            ASSERT_EQ(doc().ToTrackPos(c, p), t) << "seat " << p << " track " << t;
            ASSERT_EQ(doc().ToCell(doc().ToTrackPos(t, p), p), t) << "seat " << p << " cell " << t;
            if (p == 0) {
                ASSERT_EQ(c, t);
            }
        }
        EXPECT_EQ(static_cast<int>(cells.size()), n + 1) << "seat " << p;
    }
}

// Seats differ only by whole quarter turns of each ring.
TEST_P(AllBoardsTest, TracksOfAllSeatsKeepTheirRing) {
    const Board& b = GetParam();
    const int n = b.cells;
    for (int t = 1; t < n; ++t) {
        const int ring = RingOfCell(b.shape, t);
        for (int p = 0; p < kSeats; ++p) {
            EXPECT_EQ(RingOfCell(b.shape, doc().ToCell(t, p)), ring) << "seat " << p << " " << t;
        }
        // Two seats with the same track position never share a ring cell.
        std::set<int> distinct;
        for (int p = 0; p < kSeats; ++p) {
            distinct.insert(doc().ToCell(t, p));
        }
        EXPECT_EQ(distinct.size(), 4u) << "track " << t;
    }
}

TEST_P(AllBoardsTest, SafeCells) {
    const Board& b = GetParam();
    std::vector<int> safe;
    for (int c = 0; c <= b.cells; ++c) {
        if (doc().IsSafe(c)) {
            safe.push_back(c);
        }
    }
    EXPECT_EQ(safe, b.safe);
    // The safe set survives a quarter turn: a track position is safe for every seat alike.
    for (int t = 0; t <= b.cells; ++t) {
        for (int p = 1; p < kSeats; ++p) {
            EXPECT_EQ(doc().safeCell[doc().ToCell(t, p)], doc().safeCell[t]) << t << " " << p;
        }
    }
}

TEST_P(AllBoardsTest, SafeCellsAreRebuiltForEachBoard) {
    // A game on the largest board first leaves flags behind that the next game must clear.
    SetUpBoard({.shape = GetParam().shape, .size = 7});
    SetUpBoard({.shape = GetParam().shape, .size = GetParam().size});
    std::vector<int> safe;
    for (int c = 0; c <= GetParam().cells; ++c) {
        if (doc().safeCell[c] == 1) {
            safe.push_back(c);
        }
    }
    EXPECT_EQ(safe, GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P(AllBoards, AllBoardsTest, ::testing::ValuesIn(kBoards),
                         [](const auto& testInfo) {
                             return std::string(testInfo.param.shape == 1 ? "circle" : "square") +
                                    std::to_string(testInfo.param.size);
                         });

// A size that is no board has no safe cells, yet the layout still finds a table row for it
// (the one with the nearest ring count), so that an odd size is drawn and never read off a table.
TEST(SizeIndexTest, ExactForSafeCellsNearestForTheLayout) {
    struct Case {
        int size;
        int exact;
        int nearest;
    };
    const Case cases[] = {{3, 0, 0},  {5, 1, 1},  {7, 2, 2},   {4, -1, 1}, {6, -1, 2},
                          {1, -1, 0}, {9, -1, 2}, {-3, -1, 0}, {0, -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SizeIndex(c.size), c.exact) << c.size;
        EXPECT_EQ(NearestSizeIndex(c.size), c.nearest) << c.size;
    }
    EXPECT_TRUE(IsSafeCellOn(0, 5, 12));
    EXPECT_FALSE(IsSafeCellOn(0, 4, 12)); // size 4 is no board: only Home and the start are safe
    EXPECT_TRUE(IsSafeCellOn(0, 4, 0));
}

class TrackTableTest : public BoardTest {};

TEST_F(TrackTableTest, SquareFiveHandComputedTable) {
    SetUpBoard({.shape = 0, .size = 5, .players = 4});
    const int rows[][5] = {
        {25, 25, 25, 25, 25}, {24, 24, 20, 16, 12}, {23, 23, 19, 15, 11}, {21, 21, 17, 13, 9},
        {20, 20, 16, 12, 24}, {13, 13, 9, 21, 17},  {12, 12, 24, 20, 16}, {9, 9, 21, 17, 13},
        {8, 8, 6, 4, 2},      {7, 7, 5, 3, 1},      {3, 3, 1, 7, 5},      {2, 2, 8, 6, 4},
        {1, 1, 7, 5, 3},      {0, 0, 0, 0, 0},
    };
    for (const auto& row : rows) {
        for (int p = 0; p < kSeats; ++p) {
            EXPECT_EQ(doc().ToCell(row[0], p), row[p + 1]) << "track " << row[0] << " seat " << p;
            EXPECT_EQ(doc().ToTrackPos(row[p + 1], p), row[0]) << "cell " << row[p + 1];
        }
    }
}

TEST_F(TrackTableTest, CircleFiveHandComputedRows) {
    SetUpBoard({.shape = 1, .size = 5, .players = 4});
    const int rows[][5] = {
        {32, 32, 28, 24, 20}, {17, 17, 29, 25, 21}, {16, 16, 12, 8, 4}, {1, 1, 13, 9, 5}};
    for (const auto& row : rows) {
        for (int p = 0; p < kSeats; ++p) {
            EXPECT_EQ(doc().ToCell(row[0], p), row[p + 1]) << "track " << row[0] << " seat " << p;
        }
    }
}

TEST_F(TrackTableTest, WrapsAndShapes) {
    SetUpBoard({.shape = 0, .size = 5});
    EXPECT_EQ(doc().ToCell(9, 1), 21);
    EXPECT_EQ(doc().ToCell(20, 3), 24);
    SetUpBoard({.shape = 0, .size = 3});
    EXPECT_EQ(doc().ToCell(3, 2), 7);
    SetUpBoard({.shape = 1, .size = 7});
    EXPECT_EQ(doc().ToCell(48, 3), 36);
    EXPECT_EQ(doc().ToCell(33, 3), 37);
    EXPECT_EQ(doc().ToCell(1, 3), 5);
    EXPECT_EQ(doc().ToCell(30, 1), 26);
    SetUpBoard({.shape = 0, .size = 7});
    EXPECT_EQ(doc().ToCell(30, 1), 48);
}

// On the square board every step of every track goes to a neighbouring cell, also from a ring
// to the next inner one and from track position 1 to Home.
TEST_F(TrackTableTest, SquareTracksStepToNeighbouringCells) {
    for (int size : {3, 5, 7}) {
        CVeskDoc& d = SetUpBoard({.size = size, .players = 4});
        for (int p = 0; p < kSeats; ++p) {
            for (int t = 1; t < d.nCells; ++t) {
                const Point from = SquareCellPosition(d.ToCell(t, p));
                const Point to = SquareCellPosition(d.ToCell(t - 1, p));
                EXPECT_EQ(std::abs(from.x - to.x) + std::abs(from.y - to.y), 1)
                    << "size " << size << " seat " << p << " track " << t;
            }
        }
    }
}

TEST(CellPosition, SquareRingsRunClockwiseFromTheLeftSide) {
    const std::pair<int, Point> fixed[] = {
        {0, {0, 0}},   {1, {-1, 0}},   {2, {-1, -1}}, {3, {0, -1}}, {4, {1, -1}},   {5, {1, 0}},
        {6, {1, 1}},   {7, {0, 1}},    {8, {-1, 1}},  {9, {-2, 1}}, {24, {-2, 2}},  {25, {-3, 2}},
        {48, {-3, 3}}, {12, {-2, -2}}, {16, {2, -2}}, {20, {2, 2}}, {30, {-3, -3}}, {42, {3, 3}},
    };
    for (const auto& [cell, at] : fixed) {
        EXPECT_EQ(SquareCellPosition(cell), at) << "cell " << cell;
    }
    // Every cell has its own place on its ring's border, next to the cell before it.
    std::set<std::pair<int, int>> seen;
    for (int c = 0; c <= 48; ++c) {
        const Point at = SquareCellPosition(c);
        EXPECT_EQ(std::max(std::abs(at.x), std::abs(at.y)), RingOfCell(0, c)) << c;
        EXPECT_TRUE(seen.insert({at.x, at.y}).second) << c;
        if (c > 1 && RingOfCell(0, c) == RingOfCell(0, c - 1)) {
            const Point before = SquareCellPosition(c - 1);
            EXPECT_EQ(std::abs(at.x - before.x) + std::abs(at.y - before.y), 1) << c;
        }
    }
}

TEST(CellPosition, CircleCellsOnSixteenthTurns) {
    EXPECT_DOUBLE_EQ(CircleCellAngleDegrees(1), 157.5);
    EXPECT_DOUBLE_EQ(CircleCellAngleDegrees(4), 225.0);
    EXPECT_DOUBLE_EQ(CircleCellAngleDegrees(8), 315.0);
    EXPECT_DOUBLE_EQ(CircleCellAngleDegrees(12), 45.0);
    for (int last : {16, 32, 48}) {
        EXPECT_DOUBLE_EQ(CircleCellAngleDegrees(last), 135.0);
    }
    for (int c = 1; c <= 16; ++c) {
        EXPECT_DOUBLE_EQ(CircleCellAngleDegrees(c), CircleCellAngleDegrees(c + 16));
        EXPECT_DOUBLE_EQ(CircleCellAngleDegrees(c), CircleCellAngleDegrees(c + 32));
        EXPECT_EQ(RingOfCell(1, c), 1);
        EXPECT_EQ(RingOfCell(1, c + 16), 2);
        EXPECT_EQ(RingOfCell(1, c + 32), 3);
    }
}

// Seats 0..3 enter at the bottom-left, bottom-right, top-right and top-left of the board.
TEST(CellPosition, SeatsEnterAtTheirCorners) {
    DocHarness h;
    CVeskDoc& d = h.MakeDoc();
    const std::array<Point, 4> corner{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    const std::array<double, 4> diagonal{135.0, 45.0, 315.0, 225.0};
    for (int size : {3, 5, 7}) {
        d.settings.nPlayers = 4;
        d.settings.boardSize = BoardSizeOf(size);
        d.settings.boardShape = BoardShape::Square;
        d.NewGame();
        const int r = size / 2;
        for (int p = 0; p < kSeats; ++p) {
            const Point at = SquareCellPosition(d.ToCell(d.nCells - 1, p));
            EXPECT_EQ(at, (Point{corner[p].x * r, corner[p].y * r})) << size << " seat " << p;
        }
        d.settings.boardShape = BoardShape::Circle;
        d.NewGame();
        for (int p = 0; p < kSeats; ++p) {
            const int c = d.ToCell(d.nCells - 1, p);
            EXPECT_DOUBLE_EQ(CircleCellAngleDegrees(c), diagonal[p]) << size << " seat " << p;
            EXPECT_EQ(RingOfCell(1, c), r);
        }
    }
}

} // namespace
} // namespace tolvix::test
