// The painter's constants in one place: colours, colour families, route bars, spiral starts.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/geometry_tables.h"
#include "game/tables.h"
#include "game/types.h"

#include <array>

namespace tolvix::paint {

// ---- Plain colours -------------------------------------------------------------------------
inline constexpr Rgb kGrey128{128, 128, 128}; // everything not covered by the board
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255}; // circle lines, spokes, labels
inline constexpr Rgb kNavy{0, 0, 30};       // Home and the safe cells
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kDarkBlue{0, 0, 100};
inline constexpr Rgb kLightGrey{192, 192, 192};
inline constexpr Rgb kDarkGrey{64, 64, 64};
inline constexpr Rgb kOlive{192, 192, 0}; // the square board's frame

// ---- Colour families of the bevelled figure --------------------------------------------------
struct ColourFamily {
    Rgb face;
    Rgb highlight;
    Rgb shadow;
};

// The bevel's three shades of a full colour: a full channel is 192 on the face, itself in
// the highlight and 64 in the shadow.
constexpr ColourFamily FamilyFor(Rgb full) {
    const auto shade = [](std::uint8_t c, int level) {
        return static_cast<std::uint8_t>(c * level / 255);
    };
    return {{shade(full.r, 192), shade(full.g, 192), shade(full.b, 192)},
            full,
            {shade(full.r, 64), shade(full.g, 64), shade(full.b, 64)}};
}

// By colour index, from the seat colours of the model (0 red, 1 cyan, 2 yellow, 3 magenta).
inline constexpr std::array<ColourFamily, 4> kSeatFamilies{{
    FamilyFor(colourTable[0]),
    FamilyFor(colourTable[1]),
    FamilyFor(colourTable[2]),
    FamilyFor(colourTable[3]),
}};
inline constexpr ColourFamily kGreenFamily = FamilyFor({0, 255, 0}); // before play
inline constexpr ColourFamily kOpeningFamily = FamilyFor({0, 0, 255});

// Full colour of a colour index; an index outside 0..3 is read as 0 rather than past the table.
constexpr const ColourFamily& FamilyOf(int colourIndex) {
    return kSeatFamilies[static_cast<unsigned>(colourIndex) < kSeatFamilies.size()
                             ? static_cast<unsigned>(colourIndex)
                             : 0u];
}
constexpr Rgb FullColour(int colourIndex) {
    return FamilyOf(colourIndex).highlight;
}

// ---- Token tiles -----------------------------------------------------------------------------
// Generated resources by colour index.
inline constexpr std::array<const char*, 4> kTokenTilePaths{
    ":/assets/token_red.bmp", ":/assets/token_cyan.bmp", ":/assets/token_yellow.bmp",
    ":/assets/token_magenta.bmp"};
inline constexpr int kTokenSide = 48;       // side of a token tile
inline constexpr int kTokenSourceSide = 47; // pieces are stretched from its top-left 47 x 47

// ---- Square board: seat route bars -----------------------------------------------------------
// One coordinate of a bar as a sum of terms. With L = cellSize, t = L/10, E = boardSize*L,
// g = ring (0 outermost; the final bar into Home uses g = number of rings):
// value = e*E + t*t + l*L + gl*g*L + half*L*(g/2) + halfUp*L*((g+1)/2) + k.
struct BarTerm {
    int e = 0;
    int t = 0;
    int l = 0;
    int gl = 0;
    int half = 0;
    int halfUp = 0;
    int k = 0;
};

// left and top are offsets from boardLeft and boardTop; width or height may come out negative,
// which stands for the same pixels as the normalised rectangle.
struct RouteBar {
    BarTerm left;
    BarTerm top;
    BarTerm width;
    BarTerm height;
};

inline constexpr BarTerm kThin{.k = 2}; // bars are 2 pixels thick

// Four bars per ring and seat, following the seat's lane from its corner inward.
inline constexpr std::array<std::array<RouteBar, 4>, 4> kRingBars{{
    {{
        // seat 0: bottom row, right column, top row, left column
        {{.t = 8, .half = 1},
         {.e = 1, .t = -2, .gl = -1},
         {.e = 1, .t = -12, .gl = -2, .halfUp = 1, .k = 2},
         kThin},
        {{.e = 1, .t = -4, .gl = -1}, {.t = 6, .gl = 1}, kThin, {.e = 1, .t = -8, .gl = -2}},
        {{.t = 8, .gl = 1}, {.t = 6, .gl = 1}, {.e = 1, .t = -12, .gl = -2}, kThin},
        {{.t = 8, .gl = 1}, {.t = 6, .gl = 1}, kThin, {.e = 1, .t = -8, .l = -1, .gl = -2}},
    }},
    {{
        // seat 1: right column, top row, left column, bottom row
        {{.e = 1, .t = -2, .gl = -1},
         {.t = 4, .gl = 1},
         kThin,
         {.e = 1, .t = -12, .gl = -2, .halfUp = 1}},
        {{.t = 6, .gl = 1}, {.t = 4, .gl = 1}, {.e = 1, .t = -8, .gl = -2}, kThin},
        {{.t = 6, .gl = 1}, {.t = 4, .gl = 1}, kThin, {.e = 1, .t = -12, .gl = -2}},
        {{.t = 6, .gl = 1},
         {.e = 1, .t = -8, .gl = -1},
         {.e = 1, .t = -8, .l = -1, .gl = -2, .k = 2},
         kThin},
    }},
    {{
        // seat 2: top row, left column, bottom row, right column
        {{.t = 4, .gl = 1}, {.t = 2, .gl = 1}, {.e = 1, .t = -12, .gl = -2, .halfUp = 1}, kThin},
        {{.t = 4, .gl = 1}, {.t = 2, .gl = 1}, kThin, {.e = 1, .t = -8, .gl = -2}},
        {{.t = 4, .gl = 1},
         {.e = 1, .t = -6, .gl = -1},
         {.e = 1, .t = -12, .gl = -2, .k = 2},
         kThin},
        {{.e = 1, .t = -8, .gl = -1},
         {.t = 2, .l = 1, .gl = 1},
         kThin,
         {.e = 1, .t = -8, .l = -1, .gl = -2}},
    }},
    {{
        // seat 3: left column, bottom row, right column, top row
        {{.t = 2, .gl = 1}, {.t = 8, .half = 1}, kThin, {.e = 1, .t = -12, .gl = -2, .halfUp = 1}},
        {{.t = 2, .gl = 1},
         {.e = 1, .t = -4, .gl = -1},
         {.e = 1, .t = -8, .gl = -2, .k = 2},
         kThin},
        {{.e = 1, .t = -6, .gl = -1}, {.t = 8, .gl = 1}, kThin, {.e = 1, .t = -12, .gl = -2}},
        {{.t = 2, .l = 1, .gl = 1}, {.t = 8, .gl = 1}, {.e = 1, .t = -8, .l = -1, .gl = -2}, kThin},
    }},
}};

// The last bar of each seat, from the innermost ring into Home (evaluated with g = rings).
inline constexpr std::array<RouteBar, 4> kHomeBars{{
    {{.t = 8, .l = -1, .gl = 1}, {.e = 1, .t = -2, .gl = -1}, {.t = -12, .l = 2}, kThin},
    {{.e = 1, .t = -2, .gl = -1}, {.t = 4, .gl = 1}, kThin, {.t = -12, .l = 2}},
    {{.t = 4, .gl = 1}, {.t = 2, .gl = 1}, {.t = -12, .l = 2}, kThin},
    {{.t = 2, .gl = 1}, {.t = 8, .l = -1, .gl = 1}, kThin, {.t = -12, .l = 2}},
}};

// ---- Circle board ----------------------------------------------------------------------------
using geometry::kDegree; // the game's own degree, not exact pi/180
inline constexpr int kSpokes = 16;
inline constexpr double kSpokeStep = 22.5;    // degrees between spokes, and between cell angles
inline constexpr double kSpokeOffset = 11.25; // spokes lie halfway between two cell angles
inline constexpr int kSpokesLongAbove = 900;  // screen heights above this: spokes overlap rings
inline constexpr int kSpokesAbove = 400;      // at or below this height: no spokes at all
// Spiral start angles s_p in degrees by seat.
inline constexpr std::array<double, 4> kSpiralStart{146.25, 56.25, -33.75, -123.75};
inline constexpr double kSpiralPerRadian = 0.15915507752443828; // times L: one cell per turn
inline constexpr int kArcsPerTurn = 16;
inline constexpr int kArcSegments = 10; // each arc is cut into tenths

// ---- The opening screen and the "Sorry!" panel ----------------------------------------------
inline constexpr int kScatteredPieces = 60;
inline constexpr int kOpeningWaitMs = 3000;
inline constexpr int kSorryWaitMs = 1000;
inline constexpr int kEmblemSide = 32;

} // namespace tolvix::paint
