// Piece rectangles: start and Home blocks, track cells, stacks on safe cells, offsets.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry_fixture.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace tolvix::test {
namespace {

constexpr BoardKind kSquare5{0, 5, 25};
constexpr BoardKind kSquare7{0, 7, 49};
constexpr BoardKind kCircle5{1, 5, 33};

TEST_F(GeometryTest, StartSlotsFormABlockTowardTheSeatsCorner) {
    struct Row {
        BoardKind board;
        int seat;
        std::array<Point, 4> topLeft;
    };
    const Row rows[] = {
        // square: corners (200, 482) and (600, 82), pieceSize 12, divisor 2
        {kSquare5, 0, {{{182, 488}, {164, 488}, {182, 506}, {164, 506}}}},
        {kSquare5, 2, {{{606, 64}, {624, 64}, {606, 46}, {624, 46}}}},
        // circle: corner (241, 441), pieceSize 14, divisor 6
        {kCircle5, 0, {{{225, 443}, {209, 443}, {225, 459}, {209, 459}}}},
    };
    for (const Row& row : rows) {
        BoardGeometry& d = LayOut(row.board);
        d.SettleAll(); // every piece at its start
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message()
                         << BoardName(row.board) << " seat " << row.seat << " piece " << k);
            const Point at = row.topLeft[k];
            const Rect expected{at.x, at.y, at.x + d.pieceSize, at.y + d.pieceSize};
            EXPECT_EQ(d.pieceRect[row.seat][k], expected);
            d.pieceRect[row.seat][k] = Rect{};
            d.PlacePiece(row.seat, k, 0); // every piece is at its start
            EXPECT_EQ(d.pieceRect[row.seat][k], expected);
        }
    }
}

// Start blocks lie outside the board, Home blocks inside cell 0, and no two slots overlap.
TEST_F(GeometryTest, StartAndHomeBlocksOnEveryBoard) {
    for (const BoardKind& b : kAllBoards) {
        SCOPED_TRACE(BoardName(b));
        BoardGeometry& d = LayOut(b);
        std::vector<Rect> start;
        std::vector<Rect> home;
        d.SettleAll(); // every piece at its start
        for (int p = 0; p < kSeats; ++p) {
            for (int k = 0; k < 4; ++k) {
                const Rect r = d.pieceRect[p][k];
                const Point m = Centre(r);
                EXPECT_EQ(d.CellAtPoint(m.x, m.y), b.cells) << p << "/" << k;
                // toward the seat's own corner
                EXPECT_EQ(m.x < d.centreX, p == 0 || p == 3) << p << "/" << k;
                EXPECT_EQ(m.y > d.centreY, p == 0 || p == 1) << p << "/" << k;
                start.push_back(r);
                doc().state.piecePos[p][k] = 0;
                d.PlacePiece(p, k, 0);
                const Rect h = d.pieceRect[p][k];
                EXPECT_EQ(d.CellAtPoint(Centre(h).x, Centre(h).y), 0) << p << "/" << k;
                home.push_back(h);
            }
        }
        for (const auto* block : {&start, &home}) {
            for (std::size_t i = 0; i < block->size(); ++i) {
                for (std::size_t j = i + 1; j < block->size(); ++j) {
                    EXPECT_FALSE(Overlap((*block)[i], (*block)[j])) << i << " and " << j;
                }
            }
        }
    }
}

// Is track position t of seat p a square-board corner where stacks are spread?
bool SpreadsStacks(const CVeskDoc& d, int p, int t) {
    return d.settings.boardShape == BoardShape::Square && t > 0 && t < d.nCells &&
           d.safeCell[d.ToCell(t, p)] == 1;
}

TEST_F(GeometryTest, PlacementKeepsThePieceSizeAndHonoursTheOffset) {
    for (const BoardKind& b : kAllBoards) {
        SCOPED_TRACE(BoardName(b));
        BoardGeometry& d = LayOut(b);
        for (int p = 0; p < kSeats; ++p) {
            for (int t = 0; t <= b.cells; ++t) {
                doc().state.piecePos[p][1] = t;
                d.PlacePiece(p, 1, 0);
                const Rect here = d.pieceRect[p][1];
                EXPECT_EQ(here.right, here.left + d.pieceSize);
                EXPECT_EQ(here.bottom, here.top + d.pieceSize);
                d.SettlePiece(p, 1);
                EXPECT_EQ(d.pieceRect[p][1].right, d.pieceRect[p][1].left + d.pieceSize);
                EXPECT_EQ(d.pieceRect[p][1].bottom, d.pieceRect[p][1].top + d.pieceSize);
                if (SpreadsStacks(doc(), p, t)) {
                    continue; // the moving piece's own recorded cell changes the stack
                }
                // Shown 3 steps nearer the centre, or 2 nearer the start, than recorded.
                for (const int offset : {3, -2}) {
                    if (t + offset < 0 || t + offset > b.cells) {
                        continue;
                    }
                    doc().state.piecePos[p][1] = t + offset;
                    d.PlacePiece(p, 1, offset);
                    EXPECT_EQ(d.pieceRect[p][1], here) << "seat " << p << " at " << t;
                }
            }
        }
    }
}

// A position beyond the board (a broken caller) is shown at the start, not read past a table.
TEST_F(GeometryTest, PositionsOutsideTheTrackAreShownAtTheEnds) {
    BoardGeometry& d = LayOut(kAllBoards[5]);
    d.SettleAll(); // every piece at its start
    const Rect start = d.pieceRect[2][0];
    doc().state.piecePos[2][0] = 49 + 7;
    d.PlacePiece(2, 0, 0);
    EXPECT_EQ(d.pieceRect[2][0], start);
    doc().state.piecePos[2][1] = 0;
    d.PlacePiece(2, 1, 0);
    const Rect home = d.pieceRect[2][1];
    doc().state.piecePos[2][1] = 3;
    d.PlacePiece(2, 1, 10);
    EXPECT_EQ(d.pieceRect[2][1], home);
}

struct StackCase {
    BoardKind board;
    int cell;
    int seat;
    bool alongX;
    std::array<int, 3> shift; // for stack ranks 1, 2, 3
};

// pieceSize 12 on the size 5 board (shift unit 14), 10 on size 7 (unit 12).
const StackCase kStacks[] = {
    {kSquare5, 12, 2, false, {14, -14, -28}}, // top-left corner, A down
    {kSquare5, 16, 0, true, {-14, -28, 14}},  // top-right corner, B left
    {kSquare5, 16, 3, true, {-14, 14, 28}},   // top-right corner, seat 3 A left
    {kSquare5, 20, 0, false, {-14, -28, 14}}, // bottom-right corner, B up
    {kSquare5, 20, 1, false, {14, -14, -28}}, // A down
    {kSquare5, 20, 2, false, {-14, 14, 28}},  // C down
    {kSquare5, 20, 3, false, {-14, -28, 14}}, // E down
    {kSquare5, 24, 0, true, {14, -14, -28}},  // bottom-left corner, A right
    {kSquare5, 24, 1, true, {14, -14, -28}},  // C left
    {kSquare5, 24, 2, true, {-14, 14, -28}},  // D left
    {kSquare5, 24, 3, true, {-14, -28, 14}},  // B left
    {kSquare7, 30, 3, false, {12, -12, -24}}, // outer ring's top-left corner
    {kSquare7, 42, 1, false, {12, -12, -24}}, // outer ring's bottom-right corner
    {kSquare7, 16, 2, true, {-12, -24, 12}},  // inner ring's top-right corner on size 7
};

// PlacePiece counts the whole stack on the cell; SettlePiece only the pieces before it.
TEST_F(GeometryTest, StacksOnSafeCornersAreSpreadByRank) {
    for (const StackCase& c : kStacks) {
        BoardGeometry& d = LayOut(c.board);
        const Point lane = d.seatPoint[c.seat][c.cell];
        auto shiftOf = [&](const Rect& r) { return c.alongX ? r.left - lane.x : r.top - lane.y; };
        auto otherOf = [&](const Rect& r) { return c.alongX ? r.top - lane.y : r.left - lane.x; };
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(testing::Message() << BoardName(c.board) << " cell " << c.cell << " seat "
                                            << c.seat << " stack " << n);
            UseBoard(c.board);
            d.LayoutForResize(800, 600, 18, 18);
            for (int k = 0; k < n; ++k) {
                PutOnCell(c.seat, k, c.cell);
            }
            const int top = n - 1;
            d.PlacePiece(c.seat, top, 0);
            EXPECT_EQ(shiftOf(d.pieceRect[c.seat][top]), c.shift[n - 1]);
            EXPECT_EQ(otherOf(d.pieceRect[c.seat][top]), 0);
            d.SettlePiece(c.seat, top);
            EXPECT_EQ(shiftOf(d.pieceRect[c.seat][top]), n == 1 ? 0 : c.shift[n - 2]);
            EXPECT_EQ(otherOf(d.pieceRect[c.seat][top]), 0);
            d.SettlePiece(c.seat, 0);
            EXPECT_EQ(d.pieceRect[c.seat][0].left, lane.x);
            EXPECT_EQ(d.pieceRect[c.seat][0].top, lane.y);
        }
    }
}

TEST_F(GeometryTest, StackRankCountsRecordedPositionsOnly) {
    BoardGeometry& d = LayOut(kSquare5);
    const Point lane = d.seatPoint[0][24];
    PutOnCell(0, 0, 24);
    // Piece 1 is still recorded at its start while it is shown arriving on cell 24.
    d.PlacePiece(0, 1, 1);
    EXPECT_EQ(d.pieceRect[0][1].left, lane.x + 14);
    // Another seat's pieces on the same corner are not part of seat 0's stack.
    PutOnCell(1, 0, 24);
    PutOnCell(1, 1, 24);
    d.PlacePiece(0, 0, 0);
    EXPECT_EQ(d.pieceRect[0][0].left, lane.x + 14);
}

TEST_F(GeometryTest, FourOfASeatOnOneCornerStayCalm) {
    BoardGeometry& d = LayOut(kSquare5);
    const Point lane = d.seatPoint[0][24];
    for (int k = 0; k < 4; ++k) {
        PutOnCell(0, k, 24);
    }
    d.PlacePiece(0, 3, 0); // rank 4 has no factor: the piece stays in its lane
    EXPECT_EQ(d.pieceRect[0][3].left, lane.x);
    d.SettlePiece(0, 3); // three before it
    EXPECT_EQ(d.pieceRect[0][3].left, lane.x - 28);
}

TEST_F(GeometryTest, OrdinaryCellsAndRingOneCornersAreNotSpread) {
    BoardGeometry& d = LayOut(kSquare5);
    for (int cell : {8, 23}) {
        PutOnCell(0, 0, cell);
        PutOnCell(0, 1, cell);
        d.PlacePiece(0, 0, 0);
        d.SettlePiece(0, 1);
        const Point lane = d.seatPoint[0][cell];
        EXPECT_EQ(d.pieceRect[0][0], Rect(lane.x, lane.y, lane.x + 12, lane.y + 12)) << cell;
        EXPECT_EQ(d.pieceRect[0][1], d.pieceRect[0][0]) << cell;
    }
}

double DegreesOf(const BoardGeometry& d, const Rect& r) {
    const Point m = Centre(r);
    double a = std::atan2(m.y - d.centreY, m.x - d.centreX) * 180 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
}

// On a circle safe cell piece k stands at -6.75, -2.25, +2.25, +6.75 degrees, however many
// pieces are there.
TEST_F(GeometryTest, CircleSafeCellsFanPiecesOutByIndex) {
    for (const int seat : {0, 1, 3}) {
        for (const int cell : {20, 32}) {
            SCOPED_TRACE(testing::Message() << "seat " << seat << " cell " << cell);
            BoardGeometry& d = LayOut(kCircle5);
            const double cellDegrees = d.cellAngle[cell] * 180 / 3.14159;
            const double radius = d.spiralRadius[doc().ToTrackPos(cell, seat)];
            std::array<Rect, 4> alone{};
            for (int k = 0; k < 4; ++k) {
                PutOnCell(seat, k, cell);
                d.PlacePiece(seat, k, 0);
                alone[k] = d.pieceRect[seat][k];
                doc().state.piecePos[seat][k] = doc().nCells;
            }
            for (int k = 0; k < 4; ++k) {
                PutOnCell(seat, k, cell);
            }
            for (int k = 0; k < 4; ++k) {
                d.PlacePiece(seat, k, 0);
                const Rect r = d.pieceRect[seat][k];
                EXPECT_EQ(r, alone[k]) << k;
                d.SettlePiece(seat, k);
                EXPECT_EQ(d.pieceRect[seat][k], r) << k;
                EXPECT_NEAR(DegreesOf(d, r), cellDegrees - 6.75 + 4.5 * k, 1.0) << k;
                const Point m = Centre(r);
                EXPECT_NEAR(std::hypot(m.x - d.centreX, m.y - d.centreY), radius, 1.5) << k;
            }
        }
    }
}

TEST_F(GeometryTest, OrdinaryCircleCellsUseTheSeatPoint) {
    BoardGeometry& d = LayOut(kCircle5);
    for (int k = 0; k < 2; ++k) {
        PutOnCell(1, k, 31);
        d.PlacePiece(1, k, 0);
        const Point at = d.seatPoint[1][31];
        EXPECT_EQ(d.pieceRect[1][k], Rect(at.x, at.y, at.x + 14, at.y + 14)) << k;
    }
}

struct CentreCase {
    int seat;
    int piece;
    Rect rect;
    Point centre;
};

// Where the hint and the computer bring the cursor: the middle of the piece's rectangle, and
// nowhere in particular for no piece.
TEST_F(GeometryTest, PieceCentreIsTheMiddleOfItsRectangle) {
    BoardGeometry& d = LayOut(kSquare5);
    d.pieceRect[3][1] = {900, 900, 1000, 1000};
    const CentreCase cases[] = {
        {3, 2, {10, 20, 30, 40}, {20, 30}},
        {3, 2, {10, 20, 31, 41}, {20, 30}}, // odd sums round down
        {3, 2, {-5, -7, 2, 0}, {-1, -3}},   // and toward zero left of and above the client area
        {3, -1, {10, 20, 30, 40}, {0, 0}},  // no chosen piece
        {3, kPieceSlots, {10, 20, 30, 40}, {0, 0}},
        {-1, 2, {10, 20, 30, 40}, {0, 0}},
        {kSeats, 2, {10, 20, 30, 40}, {0, 0}},
    };
    for (const CentreCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << c.seat << " piece " << c.piece);
        d.pieceRect[3][2] = c.rect;
        EXPECT_EQ(d.PieceCentre(c.seat, c.piece), c.centre);
    }
}

} // namespace
} // namespace tolvix::test
