// The empty board: cell fills of both shapes, spokes, the frame, seat routes, labels, pictures.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/board_painter.h"
#include "display/paint_util.h"
#include "expected_colours.h"
#include "paint_fixture.h"
#include "suites.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTest>
#include <cmath>

namespace tolvix::test {

namespace {

// Paints the empty board through a PaintRig and checks the pixels of the view's background image,
// or of its screen where labels matter. The helpers above the class work out from the geometry
// where a fill, route or spiral must lie and which colour it must have. Most tests probe such
// points, while the later ones compare the whole image with a stored hash, a freshly painted board
// or a reference picture. Each test builds its own rig and must call PaintAll before it reads an
// image.
constexpr double kDeg = 3.14159 / 180.0;

// A ray of points through a circle-board cell at its own angle, across its ring.
std::vector<QPoint> CellRay(const BoardGeometry& g, int cell) {
    // The ray stops 5 pixels short of the ring's edges, so spokes and neighbouring rings stay out
    // of the sample. With cellSize 40, dr runs from -15 to 15 in steps of 2, which gives 16
    // points. A cellSize under 10 gives no points at all.
    std::vector<QPoint> out;
    const double a = g.cellAngle[cell];
    const double r = g.cellRadius[cell];
    for (int dr = -(g.cellSize / 2 - 5); dr <= g.cellSize / 2 - 5; dr += 2) {
        // The cast cuts towards zero before the centre is added, so points on both sides of the
        // centre are rounded inwards alike.
        out.emplace_back(static_cast<int>(std::cos(a) * (r + dr)) + g.centreX,
                         static_cast<int>(std::sin(a) * (r + dr)) + g.centreY);
    }
    return out;
}

// Home has no ring to run a ray across, so it is sampled as a grid of points 3 pixels apart, cut
// to a disc that ends 5 pixels inside its edge. With cellSize 40 the disc has radius 15.
std::vector<QPoint> HomeDisc(const BoardGeometry& g) {
    std::vector<QPoint> out;
    for (int dy = -(g.cellSize / 2 - 5); dy <= g.cellSize / 2 - 5; dy += 3) {
        for (int dx = -(g.cellSize / 2 - 5); dx <= g.cellSize / 2 - 5; dx += 3) {
            if (dx * dx + dy * dy < (g.cellSize / 2 - 5) * (g.cellSize / 2 - 5)) {
                out.emplace_back(g.centreX + dx, g.centreY + dy);
            }
        }
    }
    return out;
}

// The colour rule the fills are held to, written out here independently of the painter. The order
// of the tests matters: on the square board an odd cell is blue even when it is safe, while on the
// circle board a safe cell is navy whatever its number.
QColor ExpectedCellColour(const CVeskDoc& d, int cell) {
    using namespace colours;
    const bool safe = d.safeCell[cell] == 1;
    const bool odd = cell % 2 == 1;
    if (d.settings.boardShape == BoardShape::Square) {
        return odd ? kBlue : (safe ? kNavy : kDarkBlue);
    }
    if (safe) {
        return kNavy;
    }
    // Rings hold 16 cells each, numbered from 1: cells 1 to 16 are ring 1, 17 to 32 ring 2, 33 to
    // 48 ring 3. For cell 0 the division -1 / 16 gives 0, so it counts as an even cell of ring 1
    // and is light grey unless it is safe.
    const int ring = (cell - 1) / 16 + 1;
    if (ring == 2) {
        return odd ? kBlue : kDarkBlue;
    }
    return (ring == 1) == odd ? kDarkGrey : kLightGrey; // ring 1: odd dark; ring 3: even dark
}

// The point in the middle of seat p's lane through cell: for a cell that the seat crosses in a
// straight line (its neighbours on the track line up with it), the route runs there.
struct LaneProbe {
    int cell;
    QPoint point;
};

// Walks the seat's track by countdown and keeps the cells where the step before and the step after
// lie on one line with the cell. Corners are left out, because there the route bends and its
// middle can't be told from the cell centre. The bounds keep t + 1 and t - 1 between 1 and nCells
// - 1, so neither the first cell nor Home is probed.
std::vector<LaneProbe> StraightLaneProbes(const CVeskDoc& d, const BoardGeometry& g, int seat) {
    std::vector<LaneProbe> out;
    const int half = g.pieceSize / 2;
    for (int t = d.nCells - 2; t >= 2; --t) {
        const Point prev = g.cellCentre[d.ToCell(t + 1, seat)];
        const int cell = d.ToCell(t, seat);
        const Point here = g.cellCentre[cell];
        const Point next = g.cellCentre[d.ToCell(t - 1, seat)];
        const Point lane = g.seatPoint[seat][cell];
        // Equal x means the lane runs up or down: its x comes from the seat's own lane point plus
        // half a piece, its y from the cell centre. The other branch swaps the two axes.
        if (prev.x == here.x && here.x == next.x) {
            out.push_back({cell, QPoint(lane.x + half, here.y)});
        } else if (prev.y == here.y && here.y == next.y) {
            out.push_back({cell, QPoint(here.x, lane.y + half)});
        }
    }
    return out;
}

// Searches a square of side 2 * reach + 1 around p, so reach 1 covers 3 by 3 pixels. This allows
// for the rounding of points computed with sine and cosine, which may land a pixel beside a thin
// line.
bool NearColour(const QImage& image, QPoint p, int reach, const QColor& c) {
    return AnyPixel(image, QRect(p.x() - reach, p.y() - reach, 2 * reach + 1, 2 * reach + 1), c);
}

// Each start lies 11.25 degrees, half of a 22.5 degree sector, past the seat's corner angle of 135
// - 90 * seat: seat 0 has 135 + 11.25 = 146.25. The seat must be 0 to 3, as the index is not
// checked.
double SpiralStartDegrees(int seat) {
    static constexpr std::array<double, 4> kStart{146.25, 56.25, -33.75, -123.75};
    return kStart[seat];
}

// A point of seat's spiral as the game describes it: radius grows one cell per turn from
// half a cell at the seat's start angle A.
QPoint SpiralAt(const CVeskDoc& d, const BoardGeometry& g, int seat, double degreesFromA) {
    // Whole turns, one for each ring (size 5 gives 5 / 2 = 2), are added to the start angle. They
    // leave the direction the same but for rounding.
    const double A = (SizeNumber(d.settings.boardSize) / 2) * 360.0 + SpiralStartDegrees(seat);
    // The long factor is 1 / (2 * 3.14159), so together with kDeg it turns degrees into turns: 360
    // degrees add one cellSize. With cellSize 40, 180 degrees from A give 20 + 20 = 40, the middle
    // of ring 1.
    const double r = g.cellSize / 2 + degreesFromA * kDeg * g.cellSize * 0.15915507752443828;
    const double a = (A + degreesFromA) * kDeg;
    return QPoint(static_cast<int>(std::cos(a) * r) + g.centreX,
                  static_cast<int>(std::sin(a) * r) + g.centreY);
}

// The seat number is not the colour number: the settings say which colour a seat has, and the
// highlight shade of that colour is the one expected for routes and spirals.
QColor SeatColourOf(const CVeskDoc& d, int seat) {
    return colours::kSeat[d.settings.color[seat]].highlight;
}

} // namespace

// Qt Test calls each private slot as a test, once for each row its _data partner adds. In the
// rows, shape 0 is the square board and shape 1 the circle. A failed QVERIFY or QCOMPARE returns
// from the slot at once, so later checks may rely on earlier ones.
class BoardPaintTest : public QObject {
    Q_OBJECT

  private slots:
    void cellFills_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("size");
        for (int shape : {0, 1}) {
            for (int size : {3, 5, 7}) {
                QTest::addRow("%s%d", shape == 0 ? "square" : "circle", size) << shape << size;
            }
        }
    }
    // Every cell has the fill of its kind; outside the board the grey stays.
    void cellFills() {
        QFETCH(int, shape);
        QFETCH(int, size);
        // Expert with a human: no labels in the background to get in the way.
        PaintRig rig({.shape = shape, .size = size, .level = 2});
        rig.PaintAll();
        const CVeskDoc& d = rig.doc();
        const BoardGeometry& g = rig.geo();
        const QImage& bg = rig.view().background();
        for (int c = 0; c < d.nCells; ++c) {
            const Point p = g.cellCentre[c];
            // A square cell is read at one pixel, 2 in from its top left corner, clear of the
            // lanes through its middle. A circle cell can be crossed by spirals, so the colour is
            // taken from many points instead of one.
            const QColor got =
                shape == 0 ? bg.pixelColor(p.x - g.cellSize / 2 + 2, p.y - g.cellSize / 2 + 2)
                           : Dominant(bg, c == 0 ? HomeDisc(g) : CellRay(g, c));
            QVERIFY2(got == ExpectedCellColour(d, c),
                     qPrintable(QString("cell %1: got %2").arg(c).arg(Describe(got).c_str())));
        }
        QCOMPARE(bg.pixelColor(3, 3), colours::kGrey128);
        if (shape == 1) {
            // The board's radius is half of size cells, so this lands 4 pixels beyond its lower
            // edge: size 5 with cellSize 40 gives 104 pixels below the centre.
            const int outside = size * g.cellSize / 2 + 4;
            QCOMPARE(bg.pixelColor(g.centreX, g.centreY + outside), colours::kGrey128);
        }
    }

    // The rows 401 and 400 pin the limit: spokes are there at 401 pixels and gone at 400. The
    // window stays the same in all rows, so the screen height alone makes the difference.
    void spokesFollowScreenHeight_data() {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<bool>("spokes");
        QTest::newRow("1080") << 1080 << true;
        QTest::newRow("768") << 768 << true;
        QTest::newRow("401") << 401 << true;
        QTest::newRow("400") << 400 << false;
    }
    // Without spokes the fills of a ring run into each other: the last fill takes the ring.
    void spokesFollowScreenHeight() {
        QFETCH(int, screenHeight);
        QFETCH(bool, spokes);
        PaintRig rig({.shape = 1,
                      .size = 5,
                      .level = 2,
                      .clientWidth = 620,
                      .clientHeight = 380,
                      .screenWidth = 640,
                      .screenHeight = screenHeight});
        rig.PaintAll();
        const BoardGeometry& g = rig.geo();
        const QImage& bg = rig.view().background();
        // The spoke between cells 1 and 2, in the middle of ring 1.
        const double a = (1.5 * 22.5 + 135) * kDeg;
        // Ring 1 reaches from half a cell to one and a half cells from the centre, so a radius of
        // one cellSize is its middle. The angle is 1.5 * 22.5 + 135 = 168.75 degrees.
        const QPoint onSpoke(static_cast<int>(std::cos(a) * g.cellSize) + g.centreX,
                             static_cast<int>(std::sin(a) * g.cellSize) + g.centreY);
        // Compared with the flag and not just verified, so the rows without spokes fail if white
        // does turn up there.
        QCOMPARE(NearColour(bg, onSpoke, 1, colours::kWhite), spokes);
        const QColor one = Dominant(bg, CellRay(g, 1));
        const QColor two = Dominant(bg, CellRay(g, 2));
        if (spokes) {
            QCOMPARE(one, colours::kDarkGrey);
            QCOMPARE(two, colours::kLightGrey);
        } else {
            QCOMPARE(one, colours::kDarkGrey);
            QCOMPARE(two, colours::kDarkGrey);
            // Ring 2 shows the same effect: cell 19 is odd and would be blue by its own fill, yet
            // the ring comes out dark blue.
            QCOMPARE(Dominant(bg, CellRay(g, 19)), colours::kDarkBlue);
        }
    }

    void frame_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("3") << 3;
        QTest::newRow("5") << 5;
        QTest::newRow("7") << 7;
    }
    // An olive frame half a piece thick just outside the board on all four sides.
    void frame() {
        QFETCH(int, size);
        PaintRig rig({.shape = 0, .size = size, .level = 2});
        rig.PaintAll();
        const CVeskDoc& d = rig.doc();
        const BoardGeometry& g = rig.geo();
        const QImage& bg = rig.view().background();
        const int m = g.pieceSize / 2;
        // Below 2 the near and far probes would be the same pixel, and the thickness would not be
        // tested.
        QVERIFY(m >= 2);
        const int D = SizeNumber(d.settings.boardSize) * g.cellSize;
        const int x0 = g.boardLeft;
        const int y0 = g.boardTop;
        const int mid = g.cellSize / 2 + 3; // a little off the centre line of the first cell
        struct Side {
            QPoint inFrameNear, inFrameFar, beyond;
        };
        // The three points of a side are the frame's first pixel next to the board, its last one,
        // and the first pixel beyond it. With x0 = 100 and m = 4 the left side gives 99, 96 and
        // 95. On the right and bottom the board ends at x0 + D - 1, so the frame starts at x0 + D
        // and ends at x0 + D + m - 1.
        const Side sides[] = {
            {{x0 - 1, y0 + mid}, {x0 - m, y0 + mid}, {x0 - m - 1, y0 + mid}},
            {{x0 + D, y0 + mid}, {x0 + D + m - 1, y0 + mid}, {x0 + D + m, y0 + mid}},
            {{x0 + mid, y0 - 1}, {x0 + mid, y0 - m}, {x0 + mid, y0 - m - 1}},
            {{x0 + mid, y0 + D}, {x0 + mid, y0 + D + m - 1}, {x0 + mid, y0 + D + m}},
        };
        for (const Side& s : sides) {
            QCOMPARE(bg.pixelColor(s.inFrameNear), colours::kOlive);
            QCOMPARE(bg.pixelColor(s.inFrameFar), colours::kOlive);
            QCOMPARE(bg.pixelColor(s.beyond), colours::kGrey128);
        }
        // The corners are closed.
        QCOMPARE(bg.pixelColor(x0 - m, y0 - m), colours::kOlive);
        QCOMPARE(bg.pixelColor(x0 + D + m - 1, y0 + D + m - 1), colours::kOlive);
    }

    void squareRoutes_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("players");
        for (int size : {3, 5, 7}) {
            for (int players : {2, 3, 4}) {
                QTest::addRow("size%d-%dplayers", size, players) << size << players;
            }
        }
    }
    // Where a seat's lane runs straight through a cell, its route is there in the seat's
    // colour; the seats not in play have no route.
    void squareRoutes() {
        QFETCH(int, size);
        QFETCH(int, players);
        PaintRig rig({.shape = 0, .size = size, .players = players, .level = 2});
        rig.PaintAll();
        const CVeskDoc& d = rig.doc();
        const BoardGeometry& g = rig.geo();
        const QImage& bg = rig.view().background();
        // Two players sit opposite each other in seats 0 and 2; seat 1 joins with three players
        // and seat 3 with four.
        const bool plays[4] = {true, players >= 3, true, players == 4};
        for (int seat = 0; seat < 4; ++seat) {
            const QColor own = SeatColourOf(d, seat);
            int exact = 0;
            const std::vector<LaneProbe> probes = StraightLaneProbes(d, g, seat);
            // Without this an empty list would let the seat pass with nothing looked at.
            QVERIFY(!probes.empty());
            for (const LaneProbe& probe : probes) {
                const QColor got = bg.pixelColor(probe.point);
                if (!plays[seat]) {
                    // This and the check below tell seats apart by colour alone, so the seats'
                    // colours must differ from each other.
                    QVERIFY2(
                        got != own,
                        qPrintable(
                            QString("seat %1 not in play, cell %2").arg(seat).arg(probe.cell)));
                    continue;
                }
                // A later seat's route may cross here; no other colour may.
                bool allowed = got == own;
                // Routes of later seats lie over those of earlier ones, so a crossing may show a
                // later colour but not an earlier one. For seat 3 the loop has nothing to try, and
                // each of its probes must show its own colour.
                for (int later = seat + 1; later < 4 && !allowed; ++later) {
                    allowed = plays[later] && got == SeatColourOf(d, later);
                }
                QVERIFY2(allowed, qPrintable(QString("seat %1 cell %2 at (%3, %4): %5")
                                                 .arg(seat)
                                                 .arg(probe.cell)
                                                 .arg(probe.point.x())
                                                 .arg(probe.point.y())
                                                 .arg(Describe(got).c_str())));
                exact += got == own ? 1 : 0;
            }
            if (plays[seat]) {
                // At least three quarters of the probes must show the seat's own colour, or a
                // route hidden nearly everywhere by later ones would pass. Multiplying keeps it in
                // whole numbers: of 7 probes 6 are needed, since 5 * 4 = 20 is less than 21.
                QVERIFY2(exact * 4 >= static_cast<int>(probes.size()) * 3,
                         qPrintable(
                             QString("seat %1: %2 of %3").arg(seat).arg(exact).arg(probes.size())));
            }
        }
    }

    void spirals_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("screenHeight");
        QTest::newRow("3-4players") << 3 << 4 << 768;
        QTest::newRow("5-2players") << 5 << 2 << 768;
        QTest::newRow("7-3players") << 7 << 3 << 1080;
    }
    // Each seat's spiral starts by Home, widens by a cell per turn and ends on the outer circle
    // at its own start corner; seats not in play have none.
    void spirals() {
        QFETCH(int, size);
        QFETCH(int, players);
        QFETCH(int, screenHeight);
        PaintRig rig({.shape = 1,
                      .size = size,
                      .players = players,
                      .level = 2,
                      .clientWidth = 1000,
                      .clientHeight = 740,
                      .screenWidth = 1024,
                      .screenHeight = screenHeight});
        rig.PaintAll();
        const CVeskDoc& d = rig.doc();
        const BoardGeometry& g = rig.geo();
        const QImage& bg = rig.view().background();
        const bool plays[4] = {true, players >= 3, true, players == 4};
        const int turns = size / 2;
        for (int seat = 0; seat < 4; ++seat) {
            const QColor own = SeatColourOf(d, seat);
            // Degrees past the start angle at which the line is probed. The line itself begins at
            // 11.25, so the first probe is 5 degrees into it. Size 3 has one turn and gives 16.25,
            // 180 and 346.75; size 7 adds 460 and 820 for its inner turns.
            std::vector<double> along{11.25 + 5, 180.0};
            for (int q = 1; q < turns; ++q) {
                along.push_back(360.0 * q + 100);
            }
            along.push_back(turns * 360.0 - 11.25 - 2); // just before the outer end
            for (double deg : along) {
                const QPoint p = SpiralAt(d, g, seat, deg);
                // The comparison works both ways: a playing seat must have its colour near each
                // point, and a seat not in play must not.
                QVERIFY2(NearColour(bg, p, 2, own) == plays[seat],
                         qPrintable(QString("seat %1 at %2 degrees").arg(seat).arg(deg)));
            }
            if (plays[seat]) {
                // It begins a little past the start angle, with a tick pointing into Home...
                QVERIFY2(!NearColour(bg, SpiralAt(d, g, seat, 4.0), 1, own),
                         qPrintable(QString("seat %1 starts too early").arg(seat)));
                const double a = (turns * 360.0 + SpiralStartDegrees(seat) + 11.25) * kDeg;
                // The radius of the spiral at its first point, less an eighth of a cell, which
                // puts the probe inside Home. With cellSize 40 this is 20 + 1.25 - 5 = 16.25,
                // while Home reaches to 20.
                const double r = g.cellSize / 2 + 11.25 * kDeg * g.cellSize * 0.15915507752443828 -
                                 g.cellSize / 8.0;
                const QPoint tick(static_cast<int>(std::cos(a) * r) + g.centreX,
                                  static_cast<int>(std::sin(a) * r) + g.centreY);
                QVERIFY2(NearColour(bg, tick, 1, own),
                         qPrintable(QString("seat %1 tick").arg(seat)));
                // ...and stops at its corner.
                QVERIFY2(!NearColour(bg, SpiralAt(d, g, seat, turns * 360.0 - 11.25 + 8.0), 1, own),
                         qPrintable(QString("seat %1 runs past its corner").arg(seat)));
            }
            if (plays[seat]) {
                // The outer end lies at the seat's corner angle: 135, 45, -45, -135 degrees.
                const double corner = (135.0 - 90.0 * seat) * kDeg;
                // The line ends 11.25 degrees short of its full turns, so its radius there is
                // slightly less than the board's. The probe sits a fortieth of a cell inside the
                // edge, and reach 3 takes up the small difference.
                const double r = size * g.cellSize / 2.0 - g.cellSize / 40.0;
                const QPoint end(static_cast<int>(std::cos(corner) * r) + g.centreX,
                                 static_cast<int>(std::sin(corner) * r) + g.centreY);
                QVERIFY2(NearColour(bg, end, 3, own), qPrintable(QString("seat %1 end").arg(seat)));
            }
        }
    }

    void labels_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("humans");
        QTest::addColumn<bool>("afterStart");
        for (int shape : {0, 1}) {
            const char* s = shape == 0 ? "square" : "circle";
            // The last column says whether the labels are still there after the start. The
            // expert-demo rows have no human, which keeps the labels at a level that otherwise
            // drops them.
            QTest::addRow("%s-novice", s) << shape << 0 << 1 << true;
            QTest::addRow("%s-medium", s) << shape << 1 << 1 << true;
            QTest::addRow("%s-expert", s) << shape << 2 << 1 << false;
            QTest::addRow("%s-expert-demo", s) << shape << 2 << 0 << true;
            QTest::addRow("%s-master", s) << shape << 3 << 1 << false;
        }
    }
    // "Home" and "Safe" show before the start at every level; at Expert or Master with a human
    // they go at the first paint after the start.
    void labels() {
        QFETCH(int, shape);
        QFETCH(int, level);
        QFETCH(int, humans);
        QFETCH(bool, afterStart);
        PaintRig rig({.shape = shape, .size = 5, .humans = humans, .level = level});
        CVeskDoc& d = rig.doc();
        BoardGeometry& g = rig.geo();
        int safe = -1;
        // Takes the first safe cell after Home, as cell 0 is tested on its own for the other
        // label.
        for (int c = 1; c < d.nCells && safe < 0; ++c) {
            if (d.safeCell[c] == 1) {
                safe = c;
            }
        }
        QVERIFY(safe > 0);
        // A box of 41 by 19 pixels with the cell's centre in its middle, where the text stands.
        // When the labels are gone it must hold no white at all, so anything else drawn in white
        // there would fail the test too.
        const auto box = [&](int cell) {
            const Point p = g.cellCentre[cell];
            return QRect(p.x - 20, p.y - 9, 41, 19);
        };
        rig.PaintAll();
        QVERIFY(AnyPixel(rig.view().screen(), box(0), colours::kWhite));
        QVERIFY(AnyPixel(rig.view().screen(), box(safe), colours::kWhite));
        rig.Start(0);
        // The start alone is not enough: the labels change with the next paint, so the screen is
        // read only after this second one.
        rig.PaintAll();
        QCOMPARE(AnyPixel(rig.view().screen(), box(0), colours::kWhite), afterStart);
        QCOMPARE(AnyPixel(rig.view().screen(), box(safe), colours::kWhite), afterStart);
    }

    void sameBoardPixels_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QByteArray>("hash");
        // The hash is written in lower case hex, as toHex gives it. One changed pixel makes
        // another hash, so a wanted change to the painting needs new values here.
        const auto row = [](const char* tag, int shape, int size, int height, qreal ratio,
                            const char* hash) {
            QTest::newRow(tag) << shape << size << height << ratio << QByteArray(hash);
        };
        // SHA-1 of the empty boards as they were painted before the fills and routes were made
        // faster; a full-HD screen unless told (spokes change at 900 and 400 pixels).
        row("square3", 0, 3, 1080, 1.0, "3e81979d34f321ddfc2fc26d8927e06ce0bb23f0");
        row("square5", 0, 5, 1080, 1.0, "51d148b8dc32f76aeec9c95fb14f06672c8ed754");
        row("square7", 0, 7, 1080, 1.0, "9d212fca1ba08f1e971c3e7c2a4b5e75de37927f");
        row("circle3", 1, 3, 1080, 1.0, "b46242f4b1583e1c8243cd4020268dac58ff4263");
        row("circle5", 1, 5, 1080, 1.0, "3b2e7c6721c97cb8f5c29666207bda388a081782");
        row("circle7", 1, 7, 1080, 1.0, "63bc86d973f011a2e9e1307b071cd5b305907524");
        row("circle7-short-spokes", 1, 7, 768, 1.0, "d0824f4fe69772e4e4e8ddcd47589369bf8482c8");
        row("circle7-no-spokes", 1, 7, 400, 1.0, "5c7746aa5c85ba71cdd344017bb227e6883b0187");
        row("circle5-hidpi", 1, 5, 540, 2.0, "e737933e781d88478665b15ebbbd9bb7f8807a29");
    }
    // Every board, pixel for pixel, against the pictures of before (Expert with a human seat,
    // so no labels: the hashes do not hang on the machine's fonts).
    void sameBoardPixels() {
        QFETCH(int, shape);
        QFETCH(int, size);
        QFETCH(int, screenHeight);
        QFETCH(qreal, ratio);
        QFETCH(QByteArray, hash);
        // A 16:9 screen in whole pixels: 1080 gives 1920, and 768 gives 1365. Width and height
        // both feed the geometry, so changing this formula would change the hashed pictures.
        const int width = screenHeight * 16 / 9;
        PaintRig rig({.shape = shape,
                      .size = size,
                      .players = 4,
                      .level = 2,
                      .clientWidth = width,
                      .clientHeight = screenHeight - 60,
                      .screenWidth = width,
                      .screenHeight = screenHeight,
                      .devicePixelRatio = ratio});
        rig.PaintAll();
        const QImage& board = rig.view().background();
        QCryptographicHash sha(QCryptographicHash::Sha1);
        // The client area is in logical units and the image in device pixels, which differ in the
        // row with ratio 2.
        const QRect device = paint::DeviceRect(board, rig.client());
        for (int y = device.top(); y <= device.bottom(); ++y) {
            const auto* row = reinterpret_cast<const char*>(board.constScanLine(y));
            // Rows are added one by one, 4 bytes to a pixel, so that only pixels inside the client
            // area count and not what lies beside them in the scan line.
            sha.addData(QByteArrayView(row + device.left() * 4, device.width() * 4));
        }
        QCOMPARE(sha.result().toHex(), hash);
    }

    void keptWithinBounds_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("square3") << 0 << 3 << 2 << 800 << 600 << 1.0;
        QTest::newRow("square7") << 0 << 7 << 4 << 1023 << 701 << 1.0;
        QTest::newRow("circle5-three") << 1 << 5 << 3 << 800 << 600 << 1.0;
        QTest::newRow("circle7") << 1 << 7 << 4 << 1017 << 709 << 1.0;
        QTest::newRow("circle7-no-spokes") << 1 << 7 << 4 << 600 << 340 << 1.0;
        // Labels wider than the cells they stand on.
        QTest::newRow("square7-tiny") << 0 << 7 << 4 << 150 << 110 << 1.0;
        QTest::newRow("circle7-tiny") << 1 << 7 << 4 << 150 << 110 << 1.0;
        QTest::newRow("circle5-hidpi") << 1 << 5 << 4 << 479 << 331 << 2.0;
        // At ratio 1.5 these odd sizes give half pixels, 501 * 1.5 = 751.5 and 403 * 1.5 = 604.5,
        // so the rounding of the bounds is tested as well.
        QTest::newRow("square5-ratio-1.5") << 0 << 5 << 4 << 501 << 403 << 1.5;
    }
    // The display keeps the empty board's bounds only: every pixel a board painted over the
    // whole window changes lies inside them (labels at Novice level included), and the
    // background it shows is that whole board, pixel for pixel.
    void keptWithinBounds() {
        QFETCH(int, shape);
        QFETCH(int, size);
        QFETCH(int, players);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(qreal, ratio);
        PaintRig rig({.shape = shape,
                      .size = size,
                      .players = players,
                      .level = 0,
                      .clientWidth = width,
                      .clientHeight = height,
                      .screenWidth = width,
                      .screenHeight = height + 60,
                      .devicePixelRatio = ratio});
        rig.PaintAll();
        const QImage shown = rig.view().background();
        QImage whole(shown.size(), QImage::Format_RGB32);
        // The ratio must be set before painting, so that the board's logical coordinates are
        // scaled as in the view. The grey fill stands for the background around the board, as
        // PaintBoard is compared against a view that shows it.
        whole.setDevicePixelRatio(ratio);
        whole.fill(colours::kGrey128);
        paint::PaintBoard(whole, paint::LogicalRect(whole), rig.doc(), rig.geo());
        QCOMPARE(shown, whole);

        const QRect bounds = paint::DeviceRect(whole, paint::BoardBounds(rig.doc(), rig.geo()));
        // A board that painted nothing and had empty bounds would otherwise pass the count below.
        QVERIFY(!bounds.isEmpty());
        const QRgb grey = QColor(colours::kGrey128).rgb();
        int outside = 0;
        for (int y = 0; y < whole.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
            for (int x = 0; x < whole.width(); ++x) {
                // Counts pixels that are not background grey and lie outside the bounds. Whole
                // 32-bit values are compared, which works because rgb() and Format_RGB32 both hold
                // 0xff in the top byte.
                outside += row[x] != grey && !bounds.contains(x, y) ? 1 : 0;
            }
        }
        QCOMPARE(outside, 0);
    }

    void referencePictures_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("players");
        QTest::newRow("square3") << 0 << 3 << 2;
        QTest::newRow("square7") << 0 << 7 << 4;
        QTest::newRow("circle5") << 1 << 5 << 3;
        QTest::newRow("circle7") << 1 << 7 << 4;
    }
    // The whole empty board against a picture checked by eye once; a few pixels of text
    // rendering may differ.
    void referencePictures() {
        QFETCH(int, shape);
        QFETCH(int, size);
        QFETCH(int, players);
        PaintRig rig({.shape = shape,
                      .size = size,
                      .players = players,
                      .level = 1,
                      .clientWidth = 480,
                      .clientHeight = 400});
        rig.PaintAll();
        const QImage got = rig.view().background().copy(rig.client());
        // The file is named after the data row, so renaming a row means renaming its picture.
        const QString file = QDir(QStringLiteral(TOLVIX_PAINT_REFERENCE_DIR))
                                 .filePath(QString::fromLatin1(QTest::currentDataTag()) + ".png");
        // When the variable is set, to whatever value, the picture is written anew and nothing is
        // compared. Look at the new files before keeping them.
        if (qEnvironmentVariableIsSet("TOLVIX_UPDATE_PAINT_REFERENCES")) {
            QVERIFY(got.save(file));
            return;
        }
        // A file that can't be read gives a null image, which stays null through the conversion
        // and is reported as missing on the next line.
        const QImage want = QImage(file).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!want.isNull(), qPrintable("missing " + file));
        // Must come before the loop, which reads both images with the same coordinates.
        QCOMPARE(want.size(), got.size());
        int differing = 0;
        for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
                const QColor a = got.pixelColor(x, y);
                const QColor b = want.pixelColor(x, y);
                // A pixel counts once if one of its channels is off by more than 8; a difference
                // of exactly 8 is still accepted.
                if (std::abs(a.red() - b.red()) > 8 || std::abs(a.green() - b.green()) > 8 ||
                    std::abs(a.blue() - b.blue()) > 8) {
                    ++differing;
                }
            }
        }
        // For a picture of 480 by 400 this allows 192000 / 500 = 384 pixels.
        const int allowed = got.width() * got.height() / 500; // 0.2 %
        QVERIFY2(differing <= allowed,
                 qPrintable(QString("%1 pixels differ (allowed %2)").arg(differing).arg(allowed)));
    }
};

// The class is local to this source file, so the caller gets it as a plain QObject, which it owns.
// Qt Test finds the slots through the meta-object that the .moc include below supplies.
std::unique_ptr<QObject> MakeBoardPaintTest() {
    return std::make_unique<BoardPaintTest>();
}

} // namespace tolvix::test

#include "board_test.moc"
