// Polylines of a round-capped, round-joined solid pen, filled as the shapes their stroke covers.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <vector>

namespace tolvix::paint {

// Draws every polyline as QPainter::drawPolyline would with a pen of the colour, width
// penWidth (logical pixels), SolidLine, RoundCap and RoundJoin, pixel for pixel, where the
// painter maps logical pixels to whole device pixels at a scale of 1 or 2 and is not
// antialiased. A stroke of such a pen covers the rectangles along its segments and a disc
// about every vertex; the rectangles' long sides are the very edges Qt's stroker makes, and
// no pixel centre lies near a disc's rim, so filling those shapes sets the same pixels
// without the stroker and its joins. Other painters, and polylines of one point, are drawn by
// drawPolyline. The painter's pen and brush are left as they were.
void DrawRoundPolylines(QPainter& painter, const std::vector<std::vector<QPoint>>& polylines,
                        const QColor& colour, int penWidth);

} // namespace tolvix::paint
