// The Click Me square, the game's dice: green before play, the current seat's colour after.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/board_geometry.h"
#include "display/photo_set.h"
#include "game/doc.h"

#include <QPainter>

namespace tolvix::paint {

// The square and, during play, the current seat's photo (see DrawPhoto).
void DrawClickMe(QPainter& painter, const CVeskDoc& doc, const BoardGeometry& g,
                 const PhotoSet& photos);

// The bevelled square in the current seat's colour family (square board only; nothing on the
// circle board).
void DrawClickMeFace(QPainter& painter, const CVeskDoc& doc, const BoardGeometry& g);

// The current seat's photo stretched into photoRect, when photos are displayed and loaded.
void DrawPhoto(QPainter& painter, const CVeskDoc& doc, const BoardGeometry& g,
               const PhotoSet& photos);

} // namespace tolvix::paint
