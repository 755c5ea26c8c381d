// Small conversions shared by the painters and the shell: colours and rectangles.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/paint_tables.h"
#include "game/doc.h"
#include "game/types.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tolvix::paint {

inline QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// The image's extent in logical pixels (its device pixels over its device pixel ratio).
inline QRect LogicalRect(const QImage& image) {
    return QRect(QPoint(0, 0), image.deviceIndependentSize().toSize());
}

// The device pixels of image that the logical rectangle covers, clipped to the image.
inline QRect DeviceRect(const QImage& image, const QRect& logical) {
    const qreal dpr = image.devicePixelRatio();
    if (dpr == 1.0) {
        return logical.intersected(image.rect());
    }
    const QRectF scaled(logical.x() * dpr, logical.y() * dpr, logical.width() * dpr,
                        logical.height() * dpr);
    return scaled.toAlignedRect().intersected(image.rect());
}

// The device pixel under the middle of logical pixel p.
inline QPoint DevicePoint(const QImage& image, QPoint p) {
    const qreal dpr = image.devicePixelRatio();
    return QPoint(static_cast<int>(std::floor((p.x() + 0.5) * dpr)),
                  static_cast<int>(std::floor((p.y() + 0.5) * dpr)));
}

// A window-style rectangle (right and bottom one past the last pixel) as a QRect.
inline QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

// The pixels a bar (left, top, width, height) covers; a negative extent is normalised.
inline QRect NormalisedBar(int left, int top, int width, int height) {
    const int x0 = std::min(left, left + width);
    const int y0 = std::min(top, top + height);
    return QRect(x0, y0, std::abs(width), std::abs(height));
}

// The colour index of a seat, always 0..3 (a stray seat number or index reads as 0).
inline int ColourIndexOf(const CVeskDoc& doc, int seat) {
    const int index = doc.settings.color[static_cast<unsigned>(seat) < doc.settings.color.size()
                                             ? static_cast<unsigned>(seat)
                                             : 0u];
    return static_cast<unsigned>(index) < kSeatFamilies.size() ? index : 0;
}

inline const ColourFamily& SeatFamily(const CVeskDoc& doc, int seat) {
    return FamilyOf(ColourIndexOf(doc, seat));
}

inline QColor SeatColour(const CVeskDoc& doc, int seat) {
    return ToQColor(FullColour(ColourIndexOf(doc, seat)));
}

// An index into a table of n entries, clamped so that a stray value never reads past it.
inline int ClampIndex(int i, int n) {
    return std::clamp(i, 0, n - 1);
}

} // namespace tolvix::paint
