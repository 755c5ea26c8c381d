// Messages on the board: the Click Me captions and thrown value, status texts, "Sorry!".
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/board_geometry.h"
#include "display/display_host.h"
#include "game/doc.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace tolvix::paint {

// Writes the caption (and the thrown value) on the Click Me square in black and sets the
// first status pane where the situation calls for it.
void DrawClickMeTexts(QPainter& painter, const CVeskDoc& doc, const BoardGeometry& g,
                      DisplayHost& host);

// Where the "Sorry!" panel stands: above the Click Me square, half a side clear of it.
QRect NoMovesPanel(const BoardGeometry& g);

// Draws the "Sorry!" panel into the window image, shows it, waits one second and marks it for
// the next paint, which removes it.
void ShowNoMoves(QImage& screen, const CVeskDoc& doc, const BoardGeometry& g, DisplayHost& host);

} // namespace tolvix::paint
