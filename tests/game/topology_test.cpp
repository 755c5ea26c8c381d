// Board topology: each seat's track against hand-computed tables, inverses, safe cells.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/topology.h"
#include "support/board_fixture.h"

#include <array>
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

// Two seats with the same track position never share a ring cell (that each keeps its ring
// is the layout's to show: tests/geometry/tracks_test.cpp).
TEST_P(AllBoardsTest, SeatsOnOneTrackPositionStandOnFourCells) {
    const int n = GetParam().cells;
    for (int t = 1; t < n; ++t) {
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

} // namespace
} // namespace tolvix::test
