// Sizes of the board and the Click Me square, the metrics each layout reads, resizes, tiny windows.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry_fixture.h"

namespace tolvix::test {
namespace {

struct LayoutCase {
    const char* name;
    int width;
    int height;
    BoardKind board;
    int southpaw;
    Point centre;
    int layoutSize;
    int cellSize;
    int pieceSize;
    int clickMeSide;
    Rect clickMe;
    Rect photo;
    int boardLeft;
    int boardTop;
};

const LayoutCase kLayouts[] = {
    {"square5",
     800,
     600,
     {0, 5, 25},
     0,
     {400, 282},
     560,
     80,
     12,
     160,
     {620, 202, 780, 362},
     {647, 229, 752, 334},
     200,
     82},
    {"square5Southpaw",
     800,
     600,
     {0, 5, 25},
     1,
     {400, 282},
     560,
     80,
     12,
     160,
     {20, 202, 180, 362},
     {47, 229, 152, 334},
     200,
     82},
    // The large Click Me square of the circle board runs past the 800-pixel client area.
    {"circle5",
     800,
     600,
     {1, 5, 33},
     0,
     {400, 282},
     560,
     90,
     14,
     180,
     {648, 192, 828, 372},
     {678, 222, 797, 341},
     175,
     57},
    {"square3At640",
     640,
     480,
     {0, 3, 9},
     0,
     {320, 222},
     440,
     80,
     12,
     128,
     {460, 158, 588, 286},
     {481, 179, 566, 264},
     200,
     102},
    // Width, not height, limits the layout (400 < 560); j = 25 is odd.
    {"circle7Narrow",
     405,
     600,
     {1, 7, 49},
     0,
     {202, 282},
     400,
     50,
     8,
     120,
     {390, 222, 510, 342},
     {410, 242, 489, 321},
     27,
     107},
};

void ExpectLayout(const BoardGeometry& d, const LayoutCase& c) {
    EXPECT_EQ(Point(d.centreX, d.centreY), c.centre);
    EXPECT_EQ(d.layoutSize, c.layoutSize);
    EXPECT_EQ(d.cellSize, c.cellSize);
    EXPECT_EQ(d.pieceSize, c.pieceSize);
    EXPECT_EQ(d.clickMeSide, c.clickMeSide);
    EXPECT_EQ(d.clickMeRect, c.clickMe);
    EXPECT_EQ(d.photoRect, c.photo);
    EXPECT_EQ(d.boardLeft, c.boardLeft);
    EXPECT_EQ(d.boardTop, c.boardTop);
}

// The same numbers come from the first layout (full-screen metrics) and from a resize.
TEST_F(GeometryTest, HandComputedLayoutsByFirstLayoutAndByResize) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        harness.screen.info.fullClientWidth = c.width;
        harness.screen.info.fullClientHeight = c.height;
        UseBoard(c.board);
        doc().settings.Southpaw = c.southpaw;
        BoardGeometry& d = geo();
        d.sized = 0;
        d.ComputeGeometry();
        ExpectLayout(d, c);

        d.LayoutForResize(c.width, c.height, 18, 18);
        ExpectLayout(d, c);
    }
}

// Which metrics a layout takes from the screen service and which from its caller.
struct MetricsCase {
    const char* name;
    bool sizedBefore; // a resize has laid the board out once already
    ScreenInfo info;  // what the screen service reports for the layout measured
    bool byResize;    // the layout measured is a resize to 800 x 600 with 18-pixel bars
    int screenWidth, screenHeight, clientWidth, clientHeight, captionHeight, menuHeight;
    int centreY, layoutSize, sized;
};

const MetricsCase kMetrics[] = {
    // The first layout reads the screen and the full client size.
    {"first",
     false,
     {1280, 1024, 800, 600, 18, 18, 1 << 24},
     false,
     1280,
     1024,
     800,
     600,
     18,
     18,
     282,
     560,
     0},
    // Once sized, a layout re-reads the bar heights and nothing else.
    {"later",
     true,
     {640, 480, 1000, 1000, 30, 20, 1 << 24},
     false,
     1024,
     768,
     800,
     600,
     30,
     20,
     (600 - 30 - 20) / 2,
     550,
     1},
    // A resize uses the bar heights it is given, not the service's.
    {"resize",
     false,
     {1024, 768, 800, 600, 40, 40, 1 << 24},
     true,
     1024,
     768,
     800,
     600,
     18,
     18,
     282,
     560,
     1},
};

TEST_F(GeometryTest, EachLayoutReadsItsOwnMetrics) {
    const ScreenInfo start = harness.screen.info; // 1024 x 768, 800 x 600, 18-pixel bars
    for (const MetricsCase& c : kMetrics) {
        SCOPED_TRACE(c.name);
        harness.screen.info = start;
        UseBoard({0, 5, 25});
        BoardGeometry& d = geo();
        d.sized = 0;
        d.ComputeGeometry();
        if (c.sizedBefore) {
            d.LayoutForResize(800, 600, 18, 18);
        } else {
            d.sized = 0;
        }
        harness.screen.info = c.info;
        if (c.byResize) {
            d.LayoutForResize(800, 600, 18, 18);
        } else {
            d.ComputeGeometry();
        }
        EXPECT_EQ(d.screenWidth, c.screenWidth);
        EXPECT_EQ(d.screenHeight, c.screenHeight);
        EXPECT_EQ(d.clientWidth, c.clientWidth);
        EXPECT_EQ(d.clientHeight, c.clientHeight);
        EXPECT_EQ(d.captionHeight, c.captionHeight);
        EXPECT_EQ(d.menuHeight, c.menuHeight);
        EXPECT_EQ(d.centreY, c.centreY);
        EXPECT_EQ(d.layoutSize, c.layoutSize);
        EXPECT_EQ(d.sized, c.sized);
    }
}

struct DepthCase {
    int colours;
    bool warns;
};

TEST_F(GeometryTest, FirstLayoutWarnsAboutSixteenColoursOrFewerAndCarriesOn) {
    const DepthCase cases[] = {{1, true},    {2, true},  {16, true}, {17, false},
                               {256, false}, {0, false}, {-1, false}};
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.colours);
        harness.screen.info.colourCount = c.colours;
        harness.notifier.messages.clear();
        UseBoard({0, 5, 25});
        BoardGeometry& d = geo();
        d.sized = 0;
        d.ComputeGeometry();
        if (c.warns) {
            ASSERT_EQ(harness.notifier.messages.size(), 1u);
            EXPECT_EQ(harness.notifier.messages[0],
                      "Please reset your monitor to 256 or more colors so that the images can be "
                      "displayed clearly");
        } else {
            EXPECT_TRUE(harness.notifier.messages.empty());
        }
        EXPECT_EQ(d.cellSize, 80);
    }
}

TEST_F(GeometryTest, LayoutsAfterTheFirstNeverWarn) {
    harness.screen.info.colourCount = 16;
    UseBoard({0, 5, 25});
    BoardGeometry& d = geo();
    d.LayoutForResize(800, 600, 18, 18);
    d.ComputeGeometry();
    d.LayoutForResize(640, 480, 18, 18);
    EXPECT_TRUE(harness.notifier.messages.empty());
}

// Everything the layout writes except the Click Me square and the photo inside it.
struct Tables {
    int centreX, centreY, cellSize, pieceSize, boardLeft, boardTop;
    std::array<Point, kMaxCells - 1> cellCentre;
    std::array<std::array<Point, kMaxCells>, kSeats> seatPoint;
    std::array<double, kMaxCells - 1> cellRadius, cellAngle, spiralRadius;
    PerPiece<Rect> pieceRect;
    bool operator==(const Tables&) const = default;
};

Tables TablesOf(const BoardGeometry& d) {
    return Tables{d.centreX,    d.centreY,   d.cellSize,     d.pieceSize,
                  d.boardLeft,  d.boardTop,  d.cellCentre,   d.seatPoint,
                  d.cellRadius, d.cellAngle, d.spiralRadius, d.pieceRect};
}

TEST_F(GeometryTest, SouthpawMirrorsOnlyTheClickMeSquare) {
    for (const BoardKind& b : kAllBoards) {
        SCOPED_TRACE(BoardName(b));
        BoardGeometry& d = LayOut(b);
        doc().state.piecePos[0][0] = 1;
        doc().state.piecePos[1][1] = 0;
        d.PlacePiece(0, 0, 0);
        d.PlacePiece(1, 1, 0);
        const Tables before = TablesOf(d);
        const Rect right = d.clickMeRect;
        const Rect photo = d.photoRect;

        doc().settings.Southpaw = true;
        d.ComputeGeometry();
        EXPECT_EQ(TablesOf(d), before);
        const Rect left = d.clickMeRect;
        EXPECT_EQ(left.top, right.top);
        EXPECT_EQ(left.width(), right.width());
        EXPECT_EQ(left.height(), right.height());
        // The square stands as far clear of the board on the left as it did on the right.
        const int edge = d.cellSize * SizeNumber(doc().settings.boardSize) / 2;
        EXPECT_GT(right.left - (d.centreX + edge), 0);
        EXPECT_EQ(right.left - (d.centreX + edge), (d.centreX - edge) - left.right);
        const int shift = left.left - right.left;
        EXPECT_EQ(d.photoRect,
                  Rect(photo.left + shift, photo.top, photo.right + shift, photo.bottom));

        doc().settings.Southpaw = false;
        d.ComputeGeometry();
        EXPECT_EQ(d.clickMeRect, right);
    }
}

TEST_F(GeometryTest, ResizeInAFourPlayerGamePlacesEverySeat) {
    for (const BoardKind& b : {kAllBoards[1], kAllBoards[4]}) {
        SCOPED_TRACE(BoardName(b));
        BoardGeometry& d = LayOut(b);
        // Per seat: an ordinary ring-2 cell, the start, Home and an ordinary ring-1 cell.
        const std::array<int, 4> track{23, b.cells, 0, 5};
        for (int p = 0; p < kSeats; ++p) {
            for (int k = 0; k < 4; ++k) {
                doc().state.piecePos[p][k] = track[k];
            }
        }
        d.pieceRect[3][4] = Rect{-7, -7, -7, -7}; // slot beyond nPieces: never placed

        d.LayoutForResize(1200, 900, 18, 18);
        EXPECT_EQ(d.sized, 1);
        EXPECT_EQ(d.clientWidth, 1200);
        EXPECT_EQ(d.clientHeight, 900);
        EXPECT_GT(d.pieceSize, 12);
        for (int p = 0; p < kSeats; ++p) {
            for (int k = 0; k < 4; ++k) {
                SCOPED_TRACE(testing::Message() << "seat " << p << " piece " << k);
                const Rect& r = d.pieceRect[p][k];
                EXPECT_EQ(r.width(), d.pieceSize);
                EXPECT_EQ(r.height(), d.pieceSize);
                const int cell = k == 1 ? b.cells : doc().ToCell(track[k], p);
                EXPECT_EQ(d.CellAtPoint(Centre(r).x, Centre(r).y), cell);
            }
        }
        EXPECT_EQ(d.pieceRect[3][4], Rect(-7, -7, -7, -7));
    }
}

// Square boards lose their cells first; the circle keeps a 10-pixel cell. A window lower
// than its two bars gives no negative sizes.
struct TinyCase {
    const char* name;
    BoardKind board;
    int width, height;
    int layoutSize, cellSize, pieceSize;
    int centreCell, besideCentreCell; // what CellAtPoint finds at the centre and one pixel right
};

const TinyCase kTiny[] = {
    // Layout 60 < 9 cells of 10 pixels: no cells at all, and all around is the start.
    {"square7At60x96", {0, 7, 49}, 60, 96, 60, 0, 0, -1, 49},
    {"square5BelowItsBars", {0, 5, 25}, 36, 20, 0, 0, 0, -1, 25},
    {"circle5BelowItsBars", {1, 5, 33}, 36, 20, 0, 10, 0, 0, 0},
};

TEST_F(GeometryTest, TinyWindowsGiveAnEmptyOrMinimalBoard) {
    for (const TinyCase& c : kTiny) {
        SCOPED_TRACE(c.name);
        BoardGeometry& d = LayOut(c.board, c.width, c.height);
        EXPECT_EQ(d.layoutSize, c.layoutSize);
        EXPECT_EQ(d.cellSize, c.cellSize);
        EXPECT_EQ(d.pieceSize, c.pieceSize);
        EXPECT_EQ(d.CellAtPoint(d.centreX, d.centreY), c.centreCell);
        EXPECT_EQ(d.CellAtPoint(d.centreX + 1, d.centreY), c.besideCentreCell);
    }
}

TEST_F(GeometryTest, TinyAndZeroWindowsStayCalmOnEveryBoard) {
    const Point sizes[] = {{0, 0}, {1, 1}, {36, 36}, {100, 10}, {10, 100}, {60, 96}, {90, 80}};
    for (const BoardKind& b : kAllBoards) {
        for (const Point s : sizes) {
            SCOPED_TRACE(testing::Message() << BoardName(b) << " " << s.x << "x" << s.y);
            BoardGeometry& d = LayOut(b, s.x, s.y);
            EXPECT_GE(d.cellSize, 0);
            EXPECT_GE(d.pieceSize, 0);
            for (int p = 0; p < kSeats; ++p) {
                for (int t = 0; t <= b.cells; ++t) {
                    doc().state.piecePos[p][0] = t;
                    doc().state.piecePos[p][1] = t;
                    d.PlacePiece(p, 1, 0);
                    d.SettlePiece(p, 0);
                    EXPECT_EQ(d.pieceRect[p][1].width(), d.pieceSize);
                    EXPECT_EQ(d.pieceRect[p][0].height(), d.pieceSize);
                }
            }
            for (int x = -20; x <= s.x + 20; x += 3) {
                for (int y = -20; y <= s.y + 20; y += 3) {
                    const int cell = d.CellAtPoint(x, y);
                    ASSERT_GE(cell, -1);
                    ASSERT_LE(cell, b.cells);
                }
            }
        }
    }
}

} // namespace
} // namespace tolvix::test
