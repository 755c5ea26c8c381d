// Painting the empty board: square cells and frame, or circle rings, spokes and filled cells.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/board_painter.h"

#include "display/board_texts.h"
#include "display/flood_fill.h"
#include "display/fonts.h"
#include "display/paint_tables.h"
#include "display/paint_util.h"
#include "display/seat_routes.h"
#include "platform/qt_translate.h"

#include <QFontMetrics>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tolvix::paint {

namespace {

// Paints the empty board into an image: either a square of filled cells framed by olive bars, or
// white rings and spokes whose cells are then flood filled. PaintBoard picks the branch, and both
// branches put the seat routes over the cells and the labels on top. BoardBounds works out the
// area this painting can touch, and BoardLayoutOf copies the values it depends on, so a change to
// what is drawn or read here usually needs a matching change in those two.
constexpr int kLinePen = 2; // circles and spokes

// The upper limit is the length of the cellCentre table, so loops bounded by this count cannot
// index past its end; a negative nCells gives 0 and the loops do nothing.
int CellCount(const CVeskDoc& doc) {
    return std::clamp(doc.nCells, 0, kMaxCells - 1);
}

// "Home" on the centre and "Safe" on every safe cell: label(centre of the cell, caption).
template <typename Label>
void ForEachLabel(const CVeskDoc& doc, const BoardGeometry& g, Label&& label) {
    const auto centre = [&](int cell) { return g.cellCentre[static_cast<std::size_t>(cell)]; };
    label(centre(0), Translated(kBoardContext, text::kHome));
    const int n = CellCount(doc);
    // The square board's safe cells are its even ring corners; the circle's may be any.
    const int step = doc.settings.boardShape == BoardShape::Square ? 2 : 1;
    const QString safe = Translated(kBoardContext, text::kSafe);
    // Starting at step instead of 0 keeps the centre from getting "Safe" on top of "Home",
    // whatever its own safe flag says.
    for (int c = step; c < n; c += step) {
        if (doc.safeCell[static_cast<std::size_t>(c)] == 1) {
            label(centre(c), safe);
        }
    }
}

void DrawRoutes(QPainter& painter, const CVeskDoc& doc, const BoardGeometry& g) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (doc.InPlay(seat)) {
            DrawSeatRoute(painter, doc, g, seat);
        }
    }
}

// The halves are whole numbers: a cell size of 45 starts 22 pixels before the centre and ends 22
// after it, while 44 starts 22 before and ends 21 after.
void FillCell(QPainter& painter, const BoardGeometry& g, int cell, Rgb colour) {
    const int L = g.cellSize;
    const Point c = g.cellCentre[static_cast<std::size_t>(cell)];
    painter.fillRect(QRect(c.x - L / 2, c.y - L / 2, L, L), ToQColor(colour));
}

// A painter on surface in the window's logical pixels, drawing only within clip.
void Begin(QPainter& painter, const QPoint& origin, const QRect& clip) {
    // The translation comes first because setClipRect takes the painter's current coordinates, and
    // clip is given in the window's. With origin (40, 20), window point (50, 30) lands on (10, 10)
    // of the surface.
    painter.translate(-origin);
    painter.setClipRect(clip);
}

void PaintSquare(QImage& surface, const QRect& clip, const CVeskDoc& doc, const BoardGeometry& g,
                 const QPoint& origin) {
    QPainter painter(&surface);
    Begin(painter, origin, clip);
    const int n = CellCount(doc);
    for (int c = 0; c < n; c += 2) {
        if (doc.safeCell[static_cast<std::size_t>(c)] == 1) {
            FillCell(painter, g, c, kNavy);
        }
    }
    // Odd cells become blue without a look at their safe flag; on this board only even cells can
    // be navy.
    for (int c = 1; c < n; c += 2) {
        FillCell(painter, g, c, kBlue);
    }
    // Starts at 2, so a centre that is not marked safe keeps the background already in the
    // surface.
    for (int c = 2; c < n; c += 2) {
        if (doc.safeCell[static_cast<std::size_t>(c)] == 0) {
            FillCell(painter, g, c, kDarkBlue);
        }
    }
    DrawRoutes(painter, doc, g);

    // m is both the thickness of the frame and how far it reaches outside the cells. With a size
    // number of 5, cells of 60 and pieces of 40, D is 300, m is 20 and the top bar is 340 long,
    // covering both corners.
    const int m = g.pieceSize / 2;
    const int D = SizeNumber(doc.settings.boardSize) * g.cellSize;
    const int x = g.boardLeft;
    const int y = g.boardTop;
    const QColor olive = ToQColor(kOlive);
    painter.fillRect(NormalisedBar(x - m, y - m, D + 2 * m, m), olive);
    painter.fillRect(NormalisedBar(x - m, y - m, m, D + 2 * m), olive);
    painter.fillRect(NormalisedBar(x + D, y - m, m, D + 2 * m), olive);
    painter.fillRect(NormalisedBar(x - m, y + D, D + 2 * m, m), olive);

    if (LabelsInBackground(doc)) {
        DrawLabels(painter, doc, g);
    }
}

void DrawRingsAndSpokes(QImage& surface, const QRect& clip, const CVeskDoc& doc,
                        const BoardGeometry& g, const QPoint& origin) {
    QPainter painter(&surface);
    Begin(painter, origin, clip);
    painter.setBrush(Qt::NoBrush);
    // The painter sets no antialiasing hint, so the lines stay pure white, the colour
    // FillCircleCells passes to the filler as its border.
    painter.setPen(QPen(ToQColor(kWhite), kLinePen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const int L = g.cellSize;
    const QPoint centre(g.centreX, g.centreY);
    for (int ring = 0; ring <= SizeNumber(doc.settings.boardSize) / 2; ++ring) {
        // Multiplying before halving keeps the radii even for odd cell sizes: ring 1 with cells of
        // 45 gets 135 / 2 = 67, not 3 * 22 = 66.
        const int r = (2 * ring + 1) * L / 2;
        painter.drawEllipse(centre, r, r);
    }

    int r0 = 0;
    int r1 = 0;
    // The higher limit has to be tested first. Above it the spokes run one pixel past the inner
    // and outer rings: for cells of 60 and size number 5, from 29 to 151 instead of 30 to 150.
    if (g.screenHeight > kSpokesLongAbove) {
        r0 = L / 2 - 1;
        r1 = SizeNumber(doc.settings.boardSize) * L / 2 + 1;
    } else if (g.screenHeight > kSpokesAbove) {
        r0 = L / 2;
        r1 = SizeNumber(doc.settings.boardSize) * L / 2;
    } else {
        return; // too low a screen for spokes: neighbouring cells merge
    }
    for (int i = 0; i < kSpokes; ++i) {
        const double a = (kSpokeStep * i + kSpokeOffset) * kDegree;
        const double cs = std::cos(a);
        const double sn = std::sin(a);
        // The offsets are cut to whole pixels before the centre is added, so they round towards
        // the centre alike on every side.
        painter.drawLine(
            static_cast<int>(cs * r0) + centre.x(), static_cast<int>(sn * r0) + centre.y(),
            static_cast<int>(cs * r1) + centre.x(), static_cast<int>(sn * r1) + centre.y());
    }
}

// The fills work on the surface's device pixels, as the rings were drawn into them.
void FillCircleCells(QImage& surface, const QRect& clip, const CVeskDoc& doc,
                     const BoardGeometry& g, const QPoint& origin) {
    const int n = CellCount(doc);
    const QRgb white = ToQColor(kWhite).rgb();
    // The clip is moved from window to surface coordinates and then to device pixels; the seed
    // points in fill take the same two steps.
    FloodFiller filler(surface, DeviceRect(surface, clip.translated(-origin)));
    const auto fill = [&](int cell, Rgb colour) {
        const Point c = g.cellCentre[static_cast<std::size_t>(cell)];
        filler.Fill(DevicePoint(surface, QPoint(c.x, c.y) - origin), ToQColor(colour).rgb(), white);
    };
    const auto fillEvery = [&](int first, int last, Rgb colour) {
        // The test against n lets a range name more cells than the board has without reading
        // beyond them.
        for (int c = first; c <= last && c < n; c += 2) {
            if (doc.safeCell[static_cast<std::size_t>(c)] == 0) {
                fill(c, colour);
            }
        }
    };
    // This pass includes cell 0, which no later range covers, so a centre not marked safe is left
    // unfilled.
    for (int c = 0; c < n; ++c) {
        if (doc.safeCell[static_cast<std::size_t>(c)] == 1) {
            fill(c, kNavy);
        }
    }
    // The parity of the shades differs by range: cell 1 is dark grey and cell 2 light, but cell 33
    // is light and cell 34 dark.
    fillEvery(2, 16, kLightGrey);
    fillEvery(1, 15, kDarkGrey);
    if (doc.settings.boardSize == BoardSize::Large) {
        fillEvery(33, 47, kLightGrey);
        fillEvery(34, 48, kDarkGrey);
    }
    if (doc.settings.boardSize == BoardSize::Medium || doc.settings.boardSize == BoardSize::Large) {
        fillEvery(17, 31, kBlue);
        fillEvery(18, 32, kDarkBlue);
    }
}

void PaintCircle(QImage& surface, const QRect& clip, const CVeskDoc& doc, const BoardGeometry& g,
                 const QPoint& origin) {
    // The outlines must be complete before any cell is filled. Their painter ends with this call,
    // so none is active on the image while the filler works on it; a new one is opened afterwards
    // for routes and labels.
    DrawRingsAndSpokes(surface, clip, doc, g, origin);
    FillCircleCells(surface, clip, doc, g, origin);
    QPainter painter(&surface);
    Begin(painter, origin, clip);
    DrawRoutes(painter, doc, g);
    if (LabelsInBackground(doc)) {
        DrawLabels(painter, doc, g);
    }
}

} // namespace

void PaintBoard(QImage& surface, const QRect& clip, const CVeskDoc& doc, const BoardGeometry& g,
                const QPoint& origin) {
    // A QPainter cannot be opened on a null image, so there is nothing to do.
    if (surface.isNull()) {
        return;
    }
    if (doc.settings.boardShape == BoardShape::Square) {
        PaintSquare(surface, clip, doc, g, origin);
    } else {
        PaintCircle(surface, clip, doc, g, origin);
    }
}

QRect BoardBounds(const CVeskDoc& doc, const BoardGeometry& g) {
    const int L = std::max(0, g.cellSize);
    QRect bounds;
    if (doc.settings.boardShape == BoardShape::Square) {
        const int m = std::abs(g.pieceSize / 2);
        const int D = SizeNumber(doc.settings.boardSize) * L;
        bounds = QRect(g.boardLeft - m, g.boardTop - m, D + 2 * m, D + 2 * m);
    } else {
        // The outer ring, the long spokes one pixel past it and the width of their pen.
        const int r = SizeNumber(doc.settings.boardSize) * L / 2 + 1 + kLinePen;
        // The extra 1 counts the centre pixel itself: cells of 60 and size number 5 give r = 153
        // and a width of 307.
        bounds = QRect(g.centreX - r, g.centreY - r, 2 * r + 1, 2 * r + 1);
    }
    if (LabelsInBackground(doc)) {
        const QFontMetrics metrics(SystemFont());
        const int half = MetricsOf(SystemFont()).tmHeight / 2;
        // A caption can be wider than its cell, so its box joins the bounds. boundingRect is
        // relative to the baseline, hence the added ascent; the centring must match DrawLabels.
        ForEachLabel(doc, g, [&](const Point& c, const QString& caption) {
            QRect text = metrics.boundingRect(caption);
            const int width = metrics.horizontalAdvance(caption);
            text.translate(c.x - width / 2, c.y - half + metrics.ascent());
            bounds |= text;
        });
    }
    // A little slack for the pens' rounding, and a corner on a multiple of four logical
    // pixels, which is a whole device pixel at every quarter device pixel ratio.
    bounds.adjust(-kLinePen, -kLinePen, kLinePen, kLinePen);
    // The second remainder is for negative values, as % keeps the sign: -3 gives 1 and moves to
    // -4, while 10 gives 2 and moves to 8. Only the left edge moves, so the rectangle grows and
    // loses nothing.
    bounds.setLeft(bounds.left() - (((bounds.left() % 4) + 4) % 4));
    bounds.setTop(bounds.top() - (((bounds.top() % 4) + 4) % 4));
    return bounds;
}

// Any further value the painting comes to depend on needs a field here; otherwise two layouts
// would compare equal although their boards look different.
BoardLayout BoardLayoutOf(const CVeskDoc& doc, const BoardGeometry& g) {
    BoardLayout layout;
    layout.shape = ShapeNumber(doc.settings.boardShape);
    layout.size = SizeNumber(doc.settings.boardSize);
    layout.cells = doc.nCells;
    layout.cellSize = g.cellSize;
    layout.pieceSize = g.pieceSize;
    layout.centre = {g.centreX, g.centreY};
    layout.corner = {g.boardLeft, g.boardTop};
    layout.screenHeight = g.screenHeight;
    layout.labels = LabelsInBackground(doc);
    for (int seat = 0; seat < kSeats; ++seat) {
        // With -1 for a seat not in play, a change of that seat's colour leaves the layout equal,
        // in line with DrawRoutes, which skips the seat.
        layout.routeColour[static_cast<std::size_t>(seat)] =
            doc.InPlay(seat) ? ColourIndexOf(doc, seat) : -1;
    }
    layout.safe = doc.safeCell;
    layout.cellCentre = g.cellCentre;
    return layout;
}

bool LabelsGoAtStart(int playLevel) {
    return playLevel == static_cast<int>(Level::Expert) ||
           playLevel == static_cast<int>(Level::Master);
}

// Painting, bounds and layout all ask this one function, so they agree on whether the labels are
// part of the background.
bool LabelsInBackground(const CVeskDoc& doc) {
    return doc.Demonstrating() || !LabelsGoAtStart(LevelNumber(doc.settings.PlayLevel));
}

void DrawLabels(QPainter& painter, const CVeskDoc& doc, const BoardGeometry& g) {
    // The font and pen are put back at the end, so a caller can go on drawing with its own.
    painter.save();
    painter.setFont(SystemFont());
    painter.setPen(ToQColor(kWhite));
    const int half = MetricsOf(painter.font()).tmHeight / 2;
    ForEachLabel(doc, g, [&](const Point& c, const QString& caption) {
        DrawTextTopCentre(painter, c.x, c.y - half, caption);
    });
    painter.restore();
}

} // namespace tolvix::paint
