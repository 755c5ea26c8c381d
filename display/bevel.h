// The bevelled button: the one raised figure of the opening panel, Click Me square and "Sorry!".
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/paint_tables.h"
#include "game/types.h"

#include <QPainter>

namespace tolvix::paint {

// Draws the button over r (right and bottom one past the last pixel): a face filled rectangle
// with a 2-pixel black border inside r, a 4-pixel highlight along the left and top, a 4-pixel
// shadow along the bottom and right, and thin shadow strokes at the top-right and bottom-left
// corners. Leaves the painter's pen and brush as it found them.
void DrawBevel(QPainter& painter, const Rect& r, const ColourFamily& family);

} // namespace tolvix::paint
