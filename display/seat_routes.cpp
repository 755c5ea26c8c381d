// The seat routes of both board shapes, computed from the route tables and drawn.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/seat_routes.h"

#include "display/paint_tables.h"
#include "display/paint_util.h"
#include "display/round_stroke.h"

#include <cmath>

namespace tolvix::paint {

namespace {

// Turns a seat's route into shapes, by one of two paths chosen from the board shape. On the square
// board, table terms are evaluated ring by ring into bars and filled; on the circle board, a
// spiral is sampled into polylines that are stroked together. Both take the cell side from the
// geometry and the number of rings or turns from the document's board size, and nothing is kept
// between calls.
constexpr int kRoutePen = 2;

struct BarScale {
    int E; // board side
    int t; // a tenth of a cell
    int L; // cell side
    int g; // ring, 0 outermost
};

// The two half terms split the ring number into whole steps, rounded down and up: at g = 3 and L =
// 40, each unit of half adds 40 and each unit of halfUp adds 80.
int Evaluate(const BarTerm& term, const BarScale& s) {
    return term.e * s.E + term.t * s.t + term.l * s.L + term.gl * s.g * s.L +
           term.half * s.L * (s.g / 2) + term.halfUp * s.L * ((s.g + 1) / 2) + term.k;
}

QRect BarRect(const RouteBar& bar, const BarScale& s, int x, int y) {
    return NormalisedBar(x + Evaluate(bar.left, s), y + Evaluate(bar.top, s),
                         Evaluate(bar.width, s), Evaluate(bar.height, s));
}

// A point of the spiral: angle in the game's degrees, radius in pixels, truncated to pixels.
QPoint SpiralPoint(const BoardGeometry& geo, double degrees, double radius) {
    const double a = degrees * kDegree;
    // The cast cuts towards zero before the centre is added, so points are pulled inwards on both
    // sides: -10.7 becomes -10 and 10.7 becomes 10.
    return QPoint(static_cast<int>(std::cos(a) * radius) + geo.centreX,
                  static_cast<int>(std::sin(a) * radius) + geo.centreY);
}

} // namespace

std::vector<QRect> SquareRouteBars(const CVeskDoc& doc, const BoardGeometry& geo, int seat) {
    const int s = ClampIndex(seat, kSeats);
    const int L = geo.cellSize;
    const int rings = SizeNumber(doc.settings.boardSize) / 2;
    BarScale scale{SizeNumber(doc.settings.boardSize) * L, L / 10, L, 0};
    std::vector<QRect> bars;
    for (int g = 0; g < rings; ++g) {
        scale.g = g;
        for (const RouteBar& bar : kRingBars[static_cast<std::size_t>(s)]) {
            bars.push_back(BarRect(bar, scale, geo.boardLeft, geo.boardTop));
        }
    }
    // The Home bar is evaluated one ring further in than the loop went: a size number of 7 gives
    // rings 0 to 2, then g = 3 here.
    scale.g = rings;
    bars.push_back(
        BarRect(kHomeBars[static_cast<std::size_t>(s)], scale, geo.boardLeft, geo.boardTop));
    return bars;
}

std::vector<std::vector<QPoint>> SpiralStrokes(const CVeskDoc& doc, const BoardGeometry& geo,
                                               int seat) {
    const int L = geo.cellSize;
    const int turns = SizeNumber(doc.settings.boardSize) / 2;
    const double A =
        turns * 360.0 + kSpiralStart[static_cast<std::size_t>(ClampIndex(seat, kSeats))];
    const double k = L * kSpiralPerRadian;
    // The radius is linear in the angle and equals half a cell at A; L / 2 is an integer division,
    // so a cell of 45 starts at 22.
    const auto radius = [&](double theta) { return L / 2 + (theta - A) * kDegree * k; };

    std::vector<std::vector<QPoint>> strokes;
    for (int q = 0; q < turns; ++q) {
        for (int e = kArcsPerTurn - 1; e >= 0; --e) {
            const double end =
                A + 360.0 * q + kSpokeStep * e + (q == 0 && e == 0 ? kSpokeOffset : 0.0);
            const bool outermost = q == turns - 1 && e == kArcsPerTurn - 1;
            // Within a turn, an arc starts at the angle where the one before it ended. The
            // outermost arc starts only kSpokeOffset past its spoke instead of a full step.
            const double start =
                A + 360.0 * q + kSpokeStep * e + (outermost ? kSpokeOffset : kSpokeStep);
            // The tick runs a quarter cell inwards from the innermost arc's end.
            if (q == 0 && e == 0) {
                const double r = radius(end);
                strokes.push_back({SpiralPoint(geo, end, r), SpiralPoint(geo, end, r - L / 4)});
            }
            const double r0 = radius(start);
            const double r1 = radius(end);
            std::vector<QPoint> arc;
            arc.reserve(kArcSegments + 1);
            // Both ends are included, hence one point more than segments. Angle and radius advance
            // by the same fraction, which keeps each point on the spiral.
            for (int i = 0; i <= kArcSegments; ++i) {
                arc.push_back(SpiralPoint(geo, start + (end - start) * i / kArcSegments,
                                          r0 + (r1 - r0) * i / kArcSegments));
            }
            strokes.push_back(std::move(arc));
        }
    }
    return strokes;
}

void DrawSeatRoute(QPainter& painter, const CVeskDoc& doc, const BoardGeometry& geo, int seat) {
    const QColor colour = SeatColour(doc, seat);
    if (doc.settings.boardShape == BoardShape::Square) {
        for (const QRect& bar : SquareRouteBars(doc, geo, seat)) {
            painter.fillRect(bar, colour);
        }
        return;
    }
    // Passed in one call so that strokes with shared ends can be joined. An odd pen width would
    // send them all to drawPolyline instead of the fill.
    DrawRoundPolylines(painter, SpiralStrokes(doc, geo, seat), colour, kRoutePen);
}

} // namespace tolvix::paint
