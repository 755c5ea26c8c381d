// The seat routes: coloured bars along each seat's lanes (square) or a spiral (circle).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/board_geometry.h"
#include "game/doc.h"

#include <QPainter>
#include <QPoint>
#include <QRect>
#include <vector>

namespace tolvix::paint {

// The bars of seat's route on the square board, outermost ring first, then the bar into Home.
std::vector<QRect> SquareRouteBars(const CVeskDoc& doc, const BoardGeometry& g, int seat);

// The strokes of seat's spiral on the circle board, in drawing order: each arc as its 11
// points, and the radial tick into Home (2 points) before the innermost arc.
std::vector<std::vector<QPoint>> SpiralStrokes(const CVeskDoc& doc, const BoardGeometry& g,
                                               int seat);

// Draws seat's route for the document's board shape in the seat's colour.
void DrawSeatRoute(QPainter& painter, const CVeskDoc& doc, const BoardGeometry& g, int seat);

} // namespace tolvix::paint
