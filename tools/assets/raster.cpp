// A small anti-aliased rasteriser for the generated pictures: shapes, paints and a canvas.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tolvix::assets {

// Shapes are a bounding box with an inside test, and paints are functions from a position to a
// colour. Canvas::Fill visits the samples within a shape's box, asks the test at each sample
// centre and blends the paint into those that pass, so later fills lie over earlier ones. Resolve
// then averages the samples of each pixel, which smooths the edges, and rounds to bytes only at
// that point. A box must therefore enclose its whole shape, because anything outside it is never
// tested. Colours may leave 0..255 until they are resolved.
Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour c, double factor) {
    return {c.r * factor, c.g * factor, c.b * factor};
}

namespace {

// The box starts inside out so that the first point sets all four sides. The margin makes room for
// the half width of a stroke.
Box BoundsOf(const std::vector<std::pair<double, double>>& points, double margin) {
    Box box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
            std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const auto& [x, y] : points) {
        box.left = std::min(box.left, x - margin);
        box.top = std::min(box.top, y - margin);
        box.right = std::max(box.right, x + margin);
        box.bottom = std::max(box.bottom, y + margin);
    }
    return box;
}

double SegmentDistance(double px, double py, double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((px - x0) * dx + (py - y0) * dy) / lengthSquared : 0;
    // Clamping moves projections beyond an end onto that end, which gives round caps. For a
    // segment from (0, 0) to (10, 0) and the point (13, 4), t drops from 1.3 to 1 and the distance
    // is 5. A segment of zero length uses t = 0.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

// Clamps before rounding, since a bright shade can exceed 255 and would wrap in the cast.
std::uint8_t ToByte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

} // namespace

// Both radii are divisors and must not be zero.
Shape Ellipse(double cx, double cy, double rx, double ry) {
    return {{cx - rx, cy - ry, cx + rx, cy + ry}, [=](double x, double y) {
                const double u = (x - cx) / rx;
                const double v = (y - cy) / ry;
                return u * u + v * v <= 1.0;
            }};
}

// The right and bottom edges are excluded, so rectangles that share an edge do not both claim a
// sample on it.
Shape Rectangle(double left, double top, double right, double bottom) {
    return {{left, top, right, bottom},
            [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; }};
}

Shape RoundedRectangle(double left, double top, double right, double bottom, double radius) {
    return {{left, top, right, bottom}, [=](double x, double y) {
                if (x < left || x >= right || y < top || y >= bottom) {
                    return false;
                }
                // Finds the nearest point of the inner rectangle that is radius away from each
                // side; only corners can then fail the distance test. With a 10 x 10 square and
                // radius 3, (1, 1) is 2.83 from (3, 3) and inside, while (0.5, 0.5) is 3.54 away
                // and outside. Width and height must be at least twice the radius, as std::clamp
                // needs ordered limits.
                const double cx = std::clamp(x, left + radius, right - radius);
                const double cy = std::clamp(y, top + radius, bottom - radius);
                return std::hypot(x - cx, y - cy) <= radius;
            }};
}

Shape Polygon(std::vector<std::pair<double, double>> points) {
    // Must be computed before the points are moved into the lambda.
    const Box box = BoundsOf(points, 0);
    return {box, [pts = std::move(points)](double x, double y) {
                bool in = false;
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const auto [xi, yi] = pts[i];
                    const auto [xj, yj] = pts[j];
                    // Flips the state for each edge that crosses the sample's row to its right.
                    // The first test also ensures yi and yj differ, so the division is never by
                    // zero.
                    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
                        in = !in;
                    }
                }
                return in;
            }};
}

Shape Segment(double x0, double y0, double x1, double y1, double width) {
    return Stroke({{x0, y0}, {x1, y1}}, width);
}

Shape Stroke(std::vector<std::pair<double, double>> points, double width) {
    const double half = width / 2;
    const Box box = BoundsOf(points, half);
    // A sample is inside if it lies within half the width of some segment, so joints come out
    // round as well.
    return {box, [pts = std::move(points), half](double x, double y) {
                for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
                    if (SegmentDistance(x, y, pts[i].first, pts[i].second, pts[i + 1].first,
                                        pts[i + 1].second) <= half) {
                        return true;
                    }
                }
                // A single point has no segment and is drawn as a round dot.
                return pts.size() == 1 && std::hypot(x - pts[0].first, y - pts[0].second) <= half;
            }};
}

Shape Intersect(Shape a, std::function<bool(double x, double y)> also) {
    // Keeps the box of the first shape, which is still large enough because the extra test can
    // only remove area.
    return {a.box, [in = std::move(a.inside), also = std::move(also)](double x, double y) {
                return in(x, y) && also(x, y);
            }};
}

Shape Union(std::vector<Shape> parts) {
    Box box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
            std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const Shape& s : parts) {
        box.left = std::min(box.left, s.box.left);
        box.top = std::min(box.top, s.box.top);
        box.right = std::max(box.right, s.box.right);
        box.bottom = std::max(box.bottom, s.box.bottom);
    }
    return {box, [ps = std::move(parts)](double x, double y) {
                return std::any_of(ps.begin(), ps.end(),
                                   [&](const Shape& s) { return s.inside(x, y); });
            }};
}

Paint Solid(Colour c) {
    return [c](double, double) { return c; };
}

// The colours stay constant above top and below bottom, which must differ. From 0 to 128, y = 32
// gives a quarter of the way to the lower colour.
Paint VerticalGradient(double top, Colour atTop, double bottom, Colour atBottom) {
    return [=](double, double y) {
        return Mix(atTop, atBottom, std::clamp((y - top) / (bottom - top), 0.0, 1.0));
    };
}

Paint ShadedOval(double cx, double cy, double rx, double ry, Colour base) {
    return [=](double x, double y) {
        const double u = std::clamp((x - cx) / rx, -1.0, 1.0);
        const double v = std::clamp((y - cy) / ry, -1.0, 1.0);
        // Treats the oval as the front of a ball and gets the height of its surface; outside the
        // oval the height is 0.
        const double z = std::sqrt(std::max(0.0, 1.0 - u * u - v * v));
        // Light from the upper left, slightly in front.
        const double lit = std::clamp(-0.45 * u - 0.5 * v + 0.74 * z, 0.0, 1.0);
        // Brightness runs from 0.55 of the base colour in shade to 1.1 in full light.
        const Colour shaded = Scale(base, 0.55 + 0.55 * lit);
        // The high power confines the white highlight to the brightest spot: 0.74 to the 12th is
        // only about 0.03.
        const double shine = std::pow(lit, 12.0) * 0.35;
        return Mix(shaded, Colour{255, 255, 255}, shine);
    };
}

Canvas::Canvas(int width, int height, int supersample)
    : width_(width), height_(height), s_(supersample),
      samples_(static_cast<std::size_t>(width * supersample) *
               static_cast<std::size_t>(height * supersample)) {}

void Canvas::Fill(const Shape& shape, const Paint& paint, double opacity) {
    const int columns = width_ * s_;
    const int rows = height_ * s_;
    // Turns the box into sample indices and clips it to the canvas, so shapes may reach beyond the
    // picture. The upper limits are exclusive, and the extra sample is harmless because inside
    // still decides.
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.box.left * s_)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.box.top * s_)));
    const int x1 = std::min(columns, static_cast<int>(std::ceil(shape.box.right * s_)) + 1);
    const int y1 = std::min(rows, static_cast<int>(std::ceil(shape.box.bottom * s_)) + 1);
    for (int sy = y0; sy < y1; ++sy) {
        // Tests the centre of the sample, converted back to picture units.
        const double y = (sy + 0.5) / s_;
        for (int sx = x0; sx < x1; ++sx) {
            const double x = (sx + 0.5) / s_;
            if (shape.inside(x, y)) {
                Colour& sample =
                    samples_[static_cast<std::size_t>(sy) * static_cast<std::size_t>(columns) +
                             static_cast<std::size_t>(sx)];
                // Opacity is the blend weight: 1 replaces the sample, 0.5 leaves half of what was
                // there.
                sample = Mix(sample, paint(x, y), opacity);
            }
        }
    }
}

void Canvas::FillAll(const Paint& paint) {
    Fill(Rectangle(0, 0, width_, height_), paint);
}

RgbImage Canvas::Resolve() const {
    RgbImage image{width_, height_, {}};
    image.rgb.reserve(static_cast<std::size_t>(width_ * height_) * 3);
    const int columns = width_ * s_;
    // With s_ = 4 this is 16. A pixel with 8 white and 8 black samples averages 127.5 and is
    // stored as 128.
    const double count = s_ * s_;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Colour sum;
            for (int dy = 0; dy < s_; ++dy) {
                for (int dx = 0; dx < s_; ++dx) {
                    const Colour& c = samples_[static_cast<std::size_t>(y * s_ + dy) *
                                                   static_cast<std::size_t>(columns) +
                                               static_cast<std::size_t>(x * s_ + dx)];
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            }
            image.rgb.push_back(ToByte(sum.r / count));
            image.rgb.push_back(ToByte(sum.g / count));
            image.rgb.push_back(ToByte(sum.b / count));
        }
    }
    return image;
}

} // namespace tolvix::assets
