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

#include <QPen>
#include <cmath>

namespace tolvix::paint {

namespace {

constexpr int kLinePen = 2; // circles and spokes

int CellCount(const CVeskDoc& doc) {
    return std::clamp(doc.nCells, 0, kMaxCells - 1);
}

void DrawRoutes(QPainter& painter, const CVeskDoc& doc) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (doc.InPlay(seat)) {
            DrawSeatRoute(painter, doc, seat);
        }
    }
}

void FillCell(QPainter& painter, const CVeskDoc& doc, int cell, Rgb colour) {
    const int L = doc.cellSize;
    const Point c = doc.cellCentre[static_cast<std::size_t>(cell)];
    painter.fillRect(QRect(c.x - L / 2, c.y - L / 2, L, L), ToQColor(colour));
}

void PaintSquare(QImage& surface, const QRect& clip, const CVeskDoc& doc) {
    QPainter painter(&surface);
    painter.setClipRect(clip);
    const int n = CellCount(doc);
    for (int c = 0; c < n; c += 2) {
        if (doc.safeCell[static_cast<std::size_t>(c)] == 1) {
            FillCell(painter, doc, c, kNavy);
        }
    }
    for (int c = 1; c < n; c += 2) {
        FillCell(painter, doc, c, kBlue);
    }
    for (int c = 2; c < n; c += 2) {
        if (doc.safeCell[static_cast<std::size_t>(c)] == 0) {
            FillCell(painter, doc, c, kDarkBlue);
        }
    }
    DrawRoutes(painter, doc);

    const int m = doc.pieceSize / 2;
    const int D = SizeNumber(doc.settings.boardSize) * doc.cellSize;
    const int x = doc.boardLeft;
    const int y = doc.boardTop;
    const QColor olive = ToQColor(kOlive);
    painter.fillRect(NormalisedBar(x - m, y - m, D + 2 * m, m), olive);
    painter.fillRect(NormalisedBar(x - m, y - m, m, D + 2 * m), olive);
    painter.fillRect(NormalisedBar(x + D, y - m, m, D + 2 * m), olive);
    painter.fillRect(NormalisedBar(x - m, y + D, D + 2 * m, m), olive);

    if (LabelsInBackground(doc)) {
        DrawLabels(painter, doc);
    }
}

void DrawRingsAndSpokes(QImage& surface, const QRect& clip, const CVeskDoc& doc) {
    QPainter painter(&surface);
    painter.setClipRect(clip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ToQColor(kWhite), kLinePen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const int L = doc.cellSize;
    const QPoint centre(doc.centreX, doc.centreY);
    for (int ring = 0; ring <= SizeNumber(doc.settings.boardSize) / 2; ++ring) {
        const int r = (2 * ring + 1) * L / 2;
        painter.drawEllipse(centre, r, r);
    }

    int r0 = 0;
    int r1 = 0;
    if (doc.screenHeight > kSpokesLongAbove) {
        r0 = L / 2 - 1;
        r1 = SizeNumber(doc.settings.boardSize) * L / 2 + 1;
    } else if (doc.screenHeight > kSpokesAbove) {
        r0 = L / 2;
        r1 = SizeNumber(doc.settings.boardSize) * L / 2;
    } else {
        return; // too low a screen for spokes: neighbouring cells merge
    }
    for (int i = 0; i < kSpokes; ++i) {
        const double a = (kSpokeStep * i + kSpokeOffset) * kDegree;
        const double cs = std::cos(a);
        const double sn = std::sin(a);
        painter.drawLine(
            static_cast<int>(cs * r0) + centre.x(), static_cast<int>(sn * r0) + centre.y(),
            static_cast<int>(cs * r1) + centre.x(), static_cast<int>(sn * r1) + centre.y());
    }
}

// The fills work on the surface's device pixels, as the rings were drawn into them.
void FillCircleCells(QImage& surface, const QRect& clip, const CVeskDoc& doc) {
    const int n = CellCount(doc);
    const QRgb white = ToQColor(kWhite).rgb();
    FloodFiller filler(surface, DeviceRect(surface, clip));
    const auto fill = [&](int cell, Rgb colour) {
        const Point c = doc.cellCentre[static_cast<std::size_t>(cell)];
        filler.Fill(DevicePoint(surface, QPoint(c.x, c.y)), ToQColor(colour).rgb(), white);
    };
    const auto fillEvery = [&](int first, int last, Rgb colour) {
        for (int c = first; c <= last && c < n; c += 2) {
            if (doc.safeCell[static_cast<std::size_t>(c)] == 0) {
                fill(c, colour);
            }
        }
    };
    for (int c = 0; c < n; ++c) {
        if (doc.safeCell[static_cast<std::size_t>(c)] == 1) {
            fill(c, kNavy);
        }
    }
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

void PaintCircle(QImage& surface, const QRect& clip, const CVeskDoc& doc) {
    DrawRingsAndSpokes(surface, clip, doc);
    FillCircleCells(surface, clip, doc);
    QPainter painter(&surface);
    painter.setClipRect(clip);
    DrawRoutes(painter, doc);
    if (LabelsInBackground(doc)) {
        DrawLabels(painter, doc);
    }
}

} // namespace

void PaintBoard(QImage& surface, const QRect& clip, const CVeskDoc& doc) {
    if (surface.isNull()) {
        return;
    }
    if (doc.settings.boardShape == BoardShape::Square) {
        PaintSquare(surface, clip, doc);
    } else {
        PaintCircle(surface, clip, doc);
    }
}

BoardLayout BoardLayoutOf(const CVeskDoc& doc) {
    BoardLayout layout;
    layout.shape = ShapeNumber(doc.settings.boardShape);
    layout.size = SizeNumber(doc.settings.boardSize);
    layout.cells = doc.nCells;
    layout.cellSize = doc.cellSize;
    layout.pieceSize = doc.pieceSize;
    layout.centre = {doc.centreX, doc.centreY};
    layout.corner = {doc.boardLeft, doc.boardTop};
    layout.screenHeight = doc.screenHeight;
    layout.labels = LabelsInBackground(doc);
    for (int seat = 0; seat < kSeats; ++seat) {
        layout.routeColour[static_cast<std::size_t>(seat)] =
            doc.InPlay(seat) ? ColourIndexOf(doc, seat) : -1;
    }
    layout.safe = doc.safeCell;
    layout.cellCentre = doc.cellCentre;
    return layout;
}

bool LabelsGoAtStart(int playLevel) {
    return playLevel == static_cast<int>(Level::Expert) ||
           playLevel == static_cast<int>(Level::Master);
}

bool LabelsInBackground(const CVeskDoc& doc) {
    return doc.Demonstrating() || !LabelsGoAtStart(LevelNumber(doc.settings.PlayLevel));
}

void DrawLabels(QPainter& painter, const CVeskDoc& doc) {
    painter.save();
    painter.setFont(SystemFont());
    painter.setPen(ToQColor(kWhite));
    const int half = MetricsOf(painter.font()).tmHeight / 2;
    const auto label = [&](int cell, const QString& caption) {
        const Point c = doc.cellCentre[static_cast<std::size_t>(cell)];
        DrawTextTopCentre(painter, c.x, c.y - half, caption);
    };
    label(0, Translated(kBoardContext, text::kHome));
    const int n = CellCount(doc);
    // The square board's safe cells are its even ring corners; the circle's may be any.
    const int step = doc.settings.boardShape == BoardShape::Square ? 2 : 1;
    for (int c = step; c < n; c += step) {
        if (doc.safeCell[static_cast<std::size_t>(c)] == 1) {
            label(c, Translated(kBoardContext, text::kSafe));
        }
    }
    painter.restore();
}

} // namespace tolvix::paint
