// A small anti-aliased rasteriser for the generated pictures: shapes, paints and a canvas.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tolvix::assets {

// Colour channels in 0..255 as doubles, so shading can be computed before rounding.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
};

Colour Mix(Colour a, Colour b, double t); // t = 0 gives a, 1 gives b
Colour Scale(Colour c, double factor);    // clamped to 0..255 when resolved

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// A region of the picture: a bounding box and a membership test in picture coordinates.
struct Shape {
    Box box;
    std::function<bool(double x, double y)> inside;
};

using Paint = std::function<Colour(double x, double y)>;

Shape Ellipse(double cx, double cy, double rx, double ry);
Shape Rectangle(double left, double top, double right, double bottom);
Shape RoundedRectangle(double left, double top, double right, double bottom, double radius);
Shape Polygon(std::vector<std::pair<double, double>> points);            // even-odd rule
Shape Segment(double x0, double y0, double x1, double y1, double width); // round caps
// A polyline through points of the given width (for arcs, smiles, spirals).
Shape Stroke(std::vector<std::pair<double, double>> points, double width);
Shape Intersect(Shape a, std::function<bool(double x, double y)> also);
Shape Union(std::vector<Shape> parts);

Paint Solid(Colour c);
Paint VerticalGradient(double top, Colour atTop, double bottom, Colour atBottom);
// Lit from the upper left like a rounded body: highlight towards the light, shade away.
Paint ShadedOval(double cx, double cy, double rx, double ry, Colour base);

// 8-bit RGB pixels, top row first.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // r, g, b per pixel
};

// Drawing surface sampled supersample x supersample times per pixel.
class Canvas {
  public:
    Canvas(int width, int height, int supersample);
    void Fill(const Shape& shape, const Paint& paint, double opacity = 1.0);
    void Fill(const Shape& shape, Colour colour, double opacity = 1.0) {
        Fill(shape, Solid(colour), opacity);
    }
    void FillAll(const Paint& paint);
    RgbImage Resolve() const; // box filter down to width x height
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_;
    int height_;
    int s_;
    std::vector<Colour> samples_;
};

} // namespace tolvix::assets
