// Polylines of a round-capped, round-joined solid pen, filled as the shapes their stroke covers.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <vector>

namespace tolvix::paint {

// Draws every polyline as QPainter::drawPolyline would with a solid pen of the colour, width
// penWidth (logical pixels) and round caps and joins, pixel for pixel, but without Qt's
// stroker: the polylines' outlines (each side's offset segments, computed as the stroker
// computes them, so their edges are the stroke's own) are filled in one winding fill, and the
// pixels within half the pen's width of a vertex, which the stroke's caps and joins cover and
// where the outline differs from the stroke's, are set directly (no pixel centre lies near
// such a disc's rim). That holds where the painter draws plainly on an RGB32 image at a whole
// scale of 1 or 2 with a whole-pixel offset and the pen is 2 or 4 device pixels wide;
// anything else is drawn by drawPolyline. The painter's pen and brush are left as they were.
void DrawRoundPolylines(QPainter& painter, const std::vector<std::vector<QPoint>>& polylines,
                        const QColor& colour, int penWidth);

} // namespace tolvix::paint
