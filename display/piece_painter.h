// The pieces: the token tiles, the look of one piece, and all pieces of the seats in play.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/board_geometry.h"
#include "game/doc.h"
#include "game/types.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <array>

namespace tolvix::paint {

// Token tiles by colour index (0 red, 1 cyan, 2 yellow, 3 magenta).
using TokenTiles = std::array<QImage, 4>;

// The four generated tiles; a tile that cannot be loaded is replaced by a plain square of the
// full colour, so a missing resource never shows as a broken piece.
TokenTiles LoadTokenTiles();

// A token tile stretched from its top-left 47 x 47 pixels into target.
void DrawToken(QPainter& painter, const QImage& tile, const QRect& target);

// A disc inscribed in target, filled with colour, no outline.
void DrawDisc(QPainter& painter, const QColor& colour, const QRect& target);

// The look of seat's piece in r wherever it is drawn: a token of the seat's colour stretched
// into the square (r.left, r.top) with side r.bottom - r.top on the square board, a disc in
// the seat's colour inscribed in r on the circle board.
void DrawPieceLook(QPainter& painter, const CVeskDoc& doc, const TokenTiles& tiles, int seat,
                   const Rect& r);

// Repairs track positions outside 0..nCells (moving such a piece to its start or Home slot),
// settles every piece while the game has not started, then draws the pieces of the seats in
// play in seat and piece order.
void DrawAllPieces(QPainter& painter, CVeskDoc& doc, BoardGeometry& g, const TokenTiles& tiles);

} // namespace tolvix::paint
