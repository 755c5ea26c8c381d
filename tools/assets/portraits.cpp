// The built-in portraits: four players and the computer, assembled from shared face parts.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <cmath>
#include <utility>
#include <vector>

namespace tolvix::assets {

namespace {

// Draws five 128 x 128 pictures, four human faces and a computer, from simple shapes filled on a
// Canvas. Each picture function paints from back to front, so the order of its calls decides what
// covers what. The four faces go through the same helpers for background, shoulders, neck, head,
// eyes, brows, nose and mouth, passing in their own colours, and add hair and extras between those
// calls. The helpers share the head placement constants below, while some parts use fixed
// coordinates that were matched to them, so moving the head means checking those as well.
constexpr int kSide = 128;
// Samples per pixel along each axis, so 16 colours are averaged for each output pixel.
constexpr int kSamples = 4;
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kInk{28, 22, 24};
constexpr Colour kCheek{235, 110, 110};

// Head placement shared by every portrait.
constexpr double kHeadX = 64;
// With a vertical radius of 35 the head spans y 23 to 93; y grows downwards.
constexpr double kHeadY = 58;
constexpr double kHeadRx = 29;
constexpr double kHeadRy = 35;
constexpr double kEyeY = 58;
constexpr double kEyeDx = 12;

using Points = std::vector<std::pair<double, double>>;

// Points of y = baseY + depth * (1 - t^2) across [left, right]: a smile when depth > 0.
Points Arc(double left, double right, double baseY, double depth) {
    Points points;
    for (int i = 0; i <= 16; ++i) {
        // Seventeen points run t from -1 to 1. The ends lie at baseY and the middle at baseY +
        // depth, which is lower on the picture for a positive depth.
        const double t = -1.0 + i / 8.0;
        points.emplace_back((left + right) / 2 + t * (right - left) / 2,
                            baseY + depth * (1 - t * t));
    }
    return points;
}

// Points around an ellipse (for glasses frames).
Points Ring(double cx, double cy, double rx, double ry) {
    Points points;
    // The 33rd point repeats the first, because Stroke does not close a line by itself.
    for (int i = 0; i <= 32; ++i) {
        const double a = i * 3.14159265358979 / 16;
        points.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
    return points;
}

void Background(Canvas& c, Colour top, Colour bottom) {
    c.FillAll(VerticalGradient(0, top, kSide, bottom));
    c.Fill(Ellipse(kHeadX, 54, 56, 52), kWhite, 0.14); // soft light behind the head
}

// The ellipse is centred below the picture, so only its upper part, from y 98 down, shows.
void Shoulders(Canvas& c, Colour shirt) {
    c.Fill(Ellipse(64, 140, 60, 42), ShadedOval(64, 130, 66, 46, shirt));
}

// Goes after Shoulders, so the skin at the collar lies over the shirt, and before HeadAndEars,
// whose head ellipse reaches y 93 and hides the top of the neck.
void Neck(Canvas& c, Colour skin) {
    c.Fill(Rectangle(53, 80, 75, 102),
           VerticalGradient(80, Scale(skin, 0.7), 102, Scale(skin, 0.92)));
    c.Fill(Polygon({{52, 100}, {76, 100}, {64, 115}}), Scale(skin, 0.9)); // open collar
    c.Fill(Ellipse(64, 84, 13, 5), Scale(skin, 0.6), 0.5);                // shadow under the chin
}

void HeadAndEars(Canvas& c, Colour skin) {
    for (const double side : {-1.0, 1.0}) {
        // The ears are centred on the edge of the head and painted before it, so the head covers
        // their inner halves.
        const double x = kHeadX + side * kHeadRx;
        c.Fill(Ellipse(x, 62, 6, 9), ShadedOval(x, 60, 7, 10, skin));
        c.Fill(Ellipse(x, 62, 2.5, 5), Scale(skin, 0.72), 0.6);
    }
    c.Fill(Ellipse(kHeadX, kHeadY, kHeadRx, kHeadRy),
           ShadedOval(kHeadX, kHeadY - 4, kHeadRx + 6, kHeadRy + 6, skin));
}

void Eyes(Canvas& c, Colour iris) {
    for (const double side : {-1.0, 1.0}) {
        const double x = kHeadX + side * kEyeDx;
        c.Fill(Ellipse(x, kEyeY, 6.2, 4.2), Colour{250, 250, 246});
        // Iris and pupil move 0.5 to the right in both eyes instead of being mirrored, so the eyes
        // look the same way. The small white highlight sits at the upper left, where ShadedOval
        // places its light.
        c.Fill(Ellipse(x + 0.5, kEyeY + 0.3, 3.3, 3.3), ShadedOval(x, kEyeY, 3.3, 3.3, iris));
        c.Fill(Ellipse(x + 0.5, kEyeY + 0.3, 1.6, 1.6), kInk);
        c.Fill(Ellipse(x - 0.7, kEyeY - 1.1, 0.9, 0.9), kWhite);
        c.Fill(Stroke(Arc(x - 6.4, x + 6.4, kEyeY - 1.4, -3.0), 1.1), kInk, 0.8); // lid line
    }
}

void Brows(Canvas& c, Colour hair, double thickness, double lift) {
    for (const double side : {-1.0, 1.0}) {
        const double inner = kHeadX + side * 6;
        const double outer = kHeadX + side * 19;
        // A larger lift raises the whole brow, since it is subtracted from y. The middle point is
        // the highest, which gives the arch.
        c.Fill(Stroke({{inner, kEyeY - 7 - lift},
                       {(inner + outer) / 2, kEyeY - 9.5 - lift},
                       {outer, kEyeY - 7.5 - lift}},
                      thickness),
               Scale(hair, 0.75));
    }
}

void NoseAndCheeks(Canvas& c, Colour skin) {
    c.Fill(Stroke({{64.5, 61}, {62, 70}, {65.5, 71.5}}, 1.8), Scale(skin, 0.68), 0.8);
    for (const double side : {-1.0, 1.0}) {
        c.Fill(Ellipse(kHeadX + side * 16, 71, 6, 3.8), kCheek, 0.22);
    }
}

void ClosedSmile(Canvas& c, Colour lips) {
    // The corners sit at y 77 and the middle at 81.
    c.Fill(Stroke(Arc(54, 74, 77, 4.0), 2.6), lips);
}

void OpenSmile(Canvas& c, Colour lips) {
    // Keeps only the lower half of the ellipse, from y 76 to 83.5. The teeth reuse the same
    // ellipse cut off at y 79, so they cannot stick out of the mouth.
    const Shape mouth =
        Intersect(Ellipse(64, 76, 10, 7.5), [](double, double y) { return y >= 76; });
    c.Fill(mouth, Colour{120, 30, 40});
    c.Fill(Intersect(Ellipse(64, 76, 10, 7.5), [](double, double y) { return y >= 76 && y < 79; }),
           Colour{250, 250, 245});
    c.Fill(Stroke(Arc(53.5, 74.5, 76, 0.3), 1.6), lips);
    c.Fill(Stroke(Arc(55, 73, 80.8, 2.9), 1.4), lips, 0.8);
}

RgbImage Finish(const Canvas& c) {
    return c.Resolve();
}

} // namespace

RgbImage PortraitRusty() {
    const Colour skin{243, 201, 168};
    const Colour hair{112, 62, 30};
    Canvas c(kSide, kSide, kSamples);
    Background(c, Colour{250, 150, 60}, Colour{255, 214, 160});
    Shoulders(c, Colour{40, 70, 150});
    Neck(c, skin);
    HeadAndEars(c, skin);
    // Short hair: a cap with a ragged fringe, and sideburns.
    const Shape cap = Intersect(Ellipse(kHeadX, 54, 33, 35), [](double x, double y) {
        // The sine makes teeth about 11 units wide, and the linear term tilts the fringe: its mean
        // edge is near y 41 at x 35 but near y 35 at x 93.
        return y < 38 + 3.5 * std::sin(x * 0.55) - 0.1 * (x - 64);
    });
    c.Fill(cap, ShadedOval(kHeadX, 34, 36, 24, hair));
    c.Fill(Union({Ellipse(36.5, 52, 4, 10), Ellipse(91.5, 52, 4, 10)}), Scale(hair, 0.85));
    Eyes(c, Colour{70, 120, 60});
    Brows(c, hair, 2.4, 0);
    NoseAndCheeks(c, skin);
    OpenSmile(c, Colour{190, 90, 80});
    return Finish(c);
}

RgbImage PortraitSunny() {
    const Colour skin{252, 218, 194};
    const Colour hair{240, 200, 95};
    Canvas c(kSide, kSide, kSamples);
    Background(c, Colour{30, 150, 150}, Colour{170, 235, 210});
    // Long hair falls behind the head onto the shoulders.
    c.Fill(RoundedRectangle(28, 26, 100, 116, 22), ShadedOval(kHeadX, 60, 44, 60, hair));
    // Painted after the long hair, so the shirt covers the hair where they overlap.
    Shoulders(c, Colour{240, 100, 90});
    Neck(c, skin);
    HeadAndEars(c, skin);
    // A fringe swept to one side.
    const Shape fringe = Intersect(Ellipse(kHeadX, 54, 32.5, 35), [](double x, double y) {
        // The edge drops by 0.32 per unit to the right, from about y 36 at x 40 to about y 52 at x
        // 90, with a ripple of 2 either way.
        return y < 36 + 0.32 * (x - 40) + 2.0 * std::sin(x * 0.4);
    });
    c.Fill(fringe, ShadedOval(kHeadX, 36, 36, 26, hair));
    for (const double x : {35.5, 92.5}) { // locks framing the face
        c.Fill(Ellipse(x, 58, 4.5, 20), ShadedOval(x, 56, 6, 24, hair));
    }
    // Painted after the locks, which end at y 78, so the earrings hang just below them.
    for (const double x : {33.0, 95.0}) { // earrings
        c.Fill(Ellipse(x, 80, 2.4, 2.4), ShadedOval(x, 80, 2.4, 2.4, Colour{250, 210, 60}));
    }
    Eyes(c, Colour{60, 110, 190});
    Brows(c, Colour{200, 150, 70}, 1.8, 1);
    NoseAndCheeks(c, skin);
    ClosedSmile(c, Colour{215, 70, 90});
    return Finish(c);
}

RgbImage PortraitCurly() {
    const Colour skin{150, 96, 64};
    const Colour hair{38, 28, 28};
    Canvas c(kSide, kSide, kSamples);
    Background(c, Colour{110, 60, 170}, Colour{215, 190, 240});
    // Full curly hair: a cloud of curls around the top of the head.
    std::vector<Shape> curls{Ellipse(kHeadX, 44, 38, 30)};
    for (int i = 0; i <= 12; ++i) {
        // Angles from pi to two pi have a negative sine, which is up on the picture: the curls run
        // from (28, 50) over (64, 20) to (100, 50).
        const double a = 3.14159265358979 * (1.0 + i / 12.0);
        curls.push_back(Ellipse(kHeadX + 36 * std::cos(a), 50 + 30 * std::sin(a), 10, 10));
    }
    // One union with one paint shades the curls as a single mass. The head is painted later and
    // covers the middle.
    c.Fill(Union(std::move(curls)), ShadedOval(kHeadX, 40, 50, 40, hair));
    Shoulders(c, Colour{225, 175, 40});
    Neck(c, skin);
    HeadAndEars(c, skin);
    // Brings the hairline back over the forehead; limiting it to the head ellipse keeps it from
    // spilling past the face.
    c.Fill(Intersect(Ellipse(kHeadX, kHeadY, kHeadRx, kHeadRy),
                     [](double x, double y) { return y < 33 + 2.5 * std::sin(x * 0.9); }),
           hair);
    Eyes(c, Colour{90, 55, 30});
    Brows(c, hair, 2.2, 2);
    NoseAndCheeks(c, skin);
    // Round glasses.
    const Colour frame{60, 40, 90};
    for (const double side : {-1.0, 1.0}) {
        c.Fill(Ellipse(kHeadX + side * kEyeDx, kEyeY, 8.5, 7.5), kWhite, 0.12);
        c.Fill(Stroke(Ring(kHeadX + side * kEyeDx, kEyeY, 8.5, 7.5), 1.8), frame);
    }
    // The bridge spans x 60 to 68, just overlapping the inner edges of the lenses at 60.5 and
    // 67.5. The negative depth bends it upwards.
    c.Fill(Stroke(Arc(60, 68, 57, -1.5), 1.6), frame);
    OpenSmile(c, Colour{120, 50, 50});
    return Finish(c);
}

RgbImage PortraitGrandpa() {
    const Colour skin{228, 182, 146};
    const Colour hair{200, 200, 205};
    Canvas c(kSide, kSide, kSamples);
    Background(c, Colour{70, 140, 220}, Colour{200, 230, 255});
    Shoulders(c, Colour{50, 130, 70});
    Neck(c, skin);
    c.Fill(Polygon({{50, 100}, {64, 112}, {60, 118}, {46, 104}}), kWhite); // shirt collar
    c.Fill(Polygon({{78, 100}, {64, 112}, {68, 118}, {82, 104}}), kWhite);
    HeadAndEars(c, skin);
    // Bald on top, grey tufts at the sides.
    for (const double side : {-1.0, 1.0}) {
        const double x = kHeadX + side * 26;
        // The lower ellipse moves two units towards the face on both sides, because side flips the
        // sign.
        c.Fill(Union({Ellipse(x, 50, 7, 11), Ellipse(x - side * 2, 60, 6, 8)}),
               ShadedOval(x, 50, 9, 16, hair));
    }
    c.Fill(Ellipse(54, 32, 8, 4), kWhite, 0.25); // shine on the bald head
    Eyes(c, Colour{90, 90, 70});
    Brows(c, hair, 3.2, 0);
    NoseAndCheeks(c, skin);
    ClosedSmile(c, Colour{170, 80, 70});
    // Comes after the nose and mouth so that it lies over the tip of the nose. The two ellipses
    // overlap around x 64 and share one shading.
    c.Fill(Union({Ellipse(58, 72.5, 7.5, 3.2), Ellipse(70, 72.5, 7.5, 3.2)}),
           ShadedOval(64, 71, 15, 5, hair)); // moustache
    return Finish(c);
}

RgbImage ComputerPicture() {
    const Colour body{214, 212, 200};
    const Colour glow{90, 255, 170};
    Canvas c(kSide, kSide, kSamples);
    c.FillAll(VerticalGradient(0, Colour{22, 32, 80}, kSide, Colour{70, 100, 170}));
    c.Fill(Ellipse(64, 60, 58, 52), kWhite, 0.08);
    // Antenna.
    c.Fill(Segment(64, 12, 64, 24, 2.6), Colour{150, 150, 150});
    c.Fill(Ellipse(64, 10, 5, 5), ShadedOval(64, 10, 5, 5, Colour{235, 60, 60}));
    // Ears on the sides, the stand, the base.
    for (const double x : {12.0, 110.0}) {
        c.Fill(RoundedRectangle(x, 46, x + 6, 70, 2.5), ShadedOval(x + 3, 58, 5, 14, body));
    }
    // The stand runs under both the monitor, which ends at y 98, and the base, which starts at y
    // 108, so no gap shows.
    c.Fill(Polygon({{54, 95}, {74, 95}, {82, 110}, {46, 110}}),
           VerticalGradient(95, Scale(body, 0.6), 110, Scale(body, 0.85)));
    c.Fill(RoundedRectangle(32, 108, 96, 120, 5), ShadedOval(64, 112, 40, 12, body));
    // The monitor with its screen.
    c.Fill(RoundedRectangle(16, 22, 112, 98, 11),
           VerticalGradient(22, Mix(body, kWhite, 0.3), 98, Scale(body, 0.72)));
    c.Fill(RoundedRectangle(25, 30, 103, 86, 7),
           VerticalGradient(30, Colour{12, 70, 72}, 86, Colour{6, 34, 40}));
    // The face on the screen: eyes, smile, cheeks.
    for (const double x : {49.0, 79.0}) {
        c.Fill(Ellipse(x, 50, 6, 8), glow);
        c.Fill(Ellipse(x + 1.5, 48, 2, 2.5), Colour{6, 40, 40});
        c.Fill(Ellipse(x - 2, 59, 5, 2.5), Colour{255, 120, 160}, 0.45);
    }
    c.Fill(Stroke(Arc(48, 80, 64, 9), 3.2), glow);
    // Glare across the screen, the power light.
    c.Fill(Polygon({{28, 40}, {42, 32}, {60, 32}, {28, 62}}), kWhite, 0.1);
    c.Fill(Ellipse(100, 92, 2.2, 2.2), Colour{60, 230, 90});
    return Finish(c);
}

} // namespace tolvix::assets
