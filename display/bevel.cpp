// The bevelled button figure.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/bevel.h"

#include "display/paint_util.h"

#include <QPen>
#include <QPoint>
#include <array>

namespace tolvix::paint {

namespace {

constexpr int kBorder = 2;  // black outline, inside the rectangle
constexpr int kWidePen = 4; // highlight and shadow strokes
constexpr int kInset = 4;   // where the wide strokes run
constexpr int kShadowFrom = 8;
constexpr int kCornerFan = 6; // corner strokes start this far inside the corner

QPen WidePen(Rgb colour) {
    return QPen(ToQColor(colour), kWidePen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

void DrawBevel(QPainter& painter, const Rect& r, const ColourFamily& family) {
    painter.save();
    const QRect outer = ToQRect(r);
    painter.fillRect(outer, Qt::black);
    painter.fillRect(outer.adjusted(kBorder, kBorder, -kBorder, -kBorder), ToQColor(family.face));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(WidePen(family.highlight));
    const std::array<QPoint, 3> lit{QPoint(r.left + kInset, r.bottom - kInset),
                                    QPoint(r.left + kInset, r.top + kInset),
                                    QPoint(r.right - kInset, r.top + kInset)};
    painter.drawPolyline(lit.data(), static_cast<int>(lit.size()));

    painter.setPen(WidePen(family.shadow));
    const std::array<QPoint, 3> dark{QPoint(r.left + kShadowFrom, r.bottom - kInset),
                                     QPoint(r.right - kInset, r.bottom - kInset),
                                     QPoint(r.right - kInset, r.top + kShadowFrom)};
    painter.drawPolyline(dark.data(), static_cast<int>(dark.size()));

    // Thin fans at the two corners where light and shadow meet; like the old line drawing the
    // end point itself is not set (flat caps). They end on the figure's edge, which on a
    // screen of twice the resolution a one-pixel line would otherwise overshoot.
    painter.setClipRect(outer, Qt::IntersectClip);
    painter.setPen(QPen(ToQColor(family.shadow), 1, Qt::SolidLine, Qt::FlatCap));
    const QPoint topRight(r.right - kCornerFan, r.top + kCornerFan);
    for (const QPoint& end :
         {QPoint(r.right, r.top), QPoint(r.right, r.top + 4), QPoint(r.right, r.top + 2)}) {
        painter.drawLine(topRight, end);
    }
    const QPoint bottomLeft(r.left + kCornerFan, r.bottom - kCornerFan);
    for (const QPoint& end :
         {QPoint(r.left, r.bottom), QPoint(r.left + 2, r.bottom), QPoint(r.left + 4, r.bottom)}) {
        painter.drawLine(bottomLeft, end);
    }
    painter.restore();
}

} // namespace tolvix::paint
