// Points and rectangles in window pixels, shared by the services, the model and the display.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tolvix {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Window-style rectangle: right and bottom are one past the last pixel.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    // Whether p lies inside; with edgesIncluded the right and bottom edges count as inside too.
    bool Contains(Point p, bool edgesIncluded = false) const {
        const int edge = edgesIncluded ? 1 : 0;
        return p.x >= left && p.x < right + edge && p.y >= top && p.y < bottom + edge;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace tolvix
