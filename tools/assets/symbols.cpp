// The small pictures: token tiles, the emblem, the program icon and the colours-dialog icons.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <cmath>
#include <utility>
#include <vector>

namespace tolvix::assets {

namespace {

constexpr int kSamples = 4;
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kDialogGrey{192, 192, 192}; // the dialogs' background
// The four colours of the game in their index order: red, cyan, yellow, magenta.
constexpr Colour kRed{255, 0, 0};
constexpr Colour kCyan{0, 255, 255};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kMagenta{255, 0, 255};

// A gem-cut diamond: four facets, lighter towards the upper left.
void Diamond(Canvas& c, double cx, double cy, double r, Colour base) {
    const double w = r * 0.78;
    const std::pair<double, double> top{cx, cy - r}, right{cx + w, cy}, bottom{cx, cy + r},
        left{cx - w, cy}, centre{cx, cy};
    c.Fill(Polygon({top, left, centre}), Mix(base, kWhite, 0.45));
    c.Fill(Polygon({top, right, centre}), base);
    c.Fill(Polygon({bottom, left, centre}), Scale(base, 0.78));
    c.Fill(Polygon({bottom, right, centre}), Scale(base, 0.55));
}

void Piece(Canvas& c, double cx, double cy, double r, Colour colour) {
    c.Fill(Ellipse(cx + r * 0.15, cy + r * 0.2, r, r), Colour{0, 0, 0}, 0.3); // shadow
    c.Fill(Ellipse(cx, cy, r, r), ShadedOval(cx, cy, r, r, colour));
}

} // namespace

RgbImage Emblem() {
    Canvas c(32, 32, kSamples);
    c.FillAll(VerticalGradient(0, Colour{20, 30, 90}, 32, Colour{60, 80, 160}));
    Diamond(c, 16, 10, 8.5, kRed);
    Diamond(c, 9.5, 21.5, 8.5, kCyan);
    Diamond(c, 22.5, 21.5, 8.5, kYellow);
    return c.Resolve();
}

RgbImage TokenTile(Colour full) {
    constexpr double kSide = 48;
    constexpr double kBevel = 5;
    Canvas c(48, 48, 1); // one sample a pixel: crisp bevel edges, few colours
    c.FillAll(Solid(full));
    const Colour shade = Scale(full, 0.5);
    c.Fill(Polygon({{0, 0}, {kSide, 0}, {kSide - kBevel, kBevel}, {kBevel, kBevel}}), kWhite);
    c.Fill(Polygon({{0, 0}, {kBevel, kBevel}, {kBevel, kSide - kBevel}, {0, kSide}}), kWhite);
    c.Fill(Polygon({{0, kSide},
                    {kBevel, kSide - kBevel},
                    {kSide - kBevel, kSide - kBevel},
                    {kSide, kSide}}),
           shade);
    c.Fill(Polygon({{kSide, 0},
                    {kSide, kSide},
                    {kSide - kBevel, kSide - kBevel},
                    {kSide - kBevel, kBevel}}),
           shade);
    return c.Resolve();
}

namespace {

constexpr double kIconGrid = 64; // the icon is designed on a 64 x 64 grid and scaled from it

Paint IconWood(double k) {
    return VerticalGradient(0, Colour{235, 200, 140}, kIconGrid * k, Colour{185, 135, 80});
}

Shape IconOutline(double k) {
    return RoundedRectangle(1 * k, 1 * k, (kIconGrid - 1) * k, (kIconGrid - 1) * k, 9 * k);
}

// The board, its spiral track and four pieces, k canvas pixels per grid unit.
void DrawIcon(Canvas& c, double k) {
    c.Fill(IconOutline(k), IconWood(k));
    // The track winds inward ring by ring to Home.
    std::vector<std::pair<double, double>> spiral{{10, 54}, {54, 54}, {54, 10}, {10, 10}, {10, 46},
                                                  {46, 46}, {46, 18}, {18, 18}, {18, 38}, {38, 38},
                                                  {38, 26}, {26, 26}, {26, 32}, {32, 32}};
    for (auto& [x, y] : spiral) {
        x *= k;
        y *= k;
    }
    c.Fill(Stroke(spiral, 6 * k), Colour{110, 70, 35});
    c.Fill(Stroke(spiral, 3.6 * k), Colour{250, 236, 200});
    c.Fill(Ellipse(32 * k, 32 * k, 5.5 * k, 5.5 * k),
           ShadedOval(32 * k, 32 * k, 5.5 * k, 5.5 * k, Colour{250, 190, 30}));
    Piece(c, 10 * k, 54 * k, 6 * k, kRed);
    Piece(c, 54 * k, 54 * k, 6 * k, kCyan);
    Piece(c, 54 * k, 10 * k, 6 * k, kYellow);
    Piece(c, 10 * k, 10 * k, 6 * k, kMagenta);
}

} // namespace

RgbImage ProgramIcon() {
    Canvas c(64, 64, kSamples);
    c.FillAll(Solid(kDialogGrey));
    DrawIcon(c, 1);
    return c.Resolve();
}

RgbaImage DesktopIcon(int size) {
    const double k = size / kIconGrid;
    Canvas c(size, size, kSamples);
    // Outside the outline the colour is the board's own, so the partly transparent edge pixels
    // blend into any desktop background without a grey fringe.
    c.FillAll(IconWood(k));
    DrawIcon(c, k);
    Canvas mask(size, size, kSamples);
    mask.Fill(IconOutline(k), kWhite);
    return WithAlpha(c.Resolve(), mask.Resolve());
}

RgbImage ColoursIconPalette() {
    Canvas c(32, 32, kSamples);
    c.FillAll(Solid(kDialogGrey));
    c.Fill(Ellipse(16, 17, 14, 11), ShadedOval(16, 17, 14, 11, Colour{215, 170, 110}));
    c.Fill(Ellipse(9.5, 21, 3, 2.4), kDialogGrey); // thumb hole
    const std::pair<double, double> blobs[] = {{11, 12}, {17.5, 10}, {23.5, 13.5}, {23, 20.5}};
    const Colour colours[] = {kRed, kCyan, kYellow, kMagenta};
    for (int i = 0; i < 4; ++i) {
        const auto [x, y] = blobs[i];
        c.Fill(Ellipse(x, y, 3, 2.6), ShadedOval(x, y, 3, 2.6, colours[i]));
    }
    return c.Resolve();
}

RgbImage ColoursIconBrush() {
    Canvas c(32, 32, kSamples);
    c.FillAll(Solid(kDialogGrey));
    c.Fill(Stroke({{4, 27}, {10, 24}, {16, 27}, {22, 24}, {28, 27}}, 3), kRed); // painted stroke
    c.Fill(Segment(27, 4, 16, 15, 3.6), Colour{150, 90, 40});
    c.Fill(Segment(16, 15, 13, 18, 4.2), Colour{200, 200, 210});
    c.Fill(Polygon({{10.5, 17}, {14.5, 21}, {8, 25}, {6, 23}}), Colour{220, 30, 30});
    return c.Resolve();
}

RgbImage ColoursIconPieces() {
    Canvas c(32, 32, kSamples);
    c.FillAll(Solid(kDialogGrey));
    Piece(c, 10, 10, 6.5, kRed);
    Piece(c, 22, 10, 6.5, kCyan);
    Piece(c, 10, 22, 6.5, kYellow);
    Piece(c, 22, 22, 6.5, kMagenta);
    return c.Resolve();
}

RgbImage ColoursIconPaintPot() {
    Canvas c(32, 32, kSamples);
    c.FillAll(Solid(kDialogGrey));
    std::vector<std::pair<double, double>> handle;
    for (int i = 0; i <= 12; ++i) {
        const double a = 3.14159265358979 * (1.0 + i / 12.0);
        handle.emplace_back(16 + 9 * std::cos(a), 12 + 8 * std::sin(a));
    }
    c.Fill(Stroke(handle, 1.5), Colour{80, 80, 90});
    c.Fill(RoundedRectangle(7, 12, 25, 29, 3), [](double x, double) {
        return Mix(Colour{230, 230, 235}, Colour{120, 120, 135}, (x - 7) / 18);
    });
    c.Fill(Ellipse(16, 12, 9, 3), kCyan);
    c.Fill(Stroke({{21, 13}, {21, 19}}, 2.4), kCyan);
    c.Fill(Ellipse(21, 20, 1.8, 2.2), kCyan);
    return c.Resolve();
}

} // namespace tolvix::assets
