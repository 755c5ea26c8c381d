// Drawing the pieces, and keeping their stored positions within the board while doing it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/piece_painter.h"

#include "display/paint_tables.h"
#include "display/paint_util.h"

namespace tolvix::paint {

namespace {

// Draws the pieces and, on the way, corrects the stored positions and rectangles they are drawn
// from. A paint repairs every piece's position, settles the pieces if no game has started, and
// only then draws the seats in play. The token tiles are loaded separately and handed in by the
// caller; the square board stretches them into place, while the circle board uses discs instead.
QImage PlainTile(int colourIndex) {
    QImage tile(kTokenSide, kTokenSide, QImage::Format_RGB32);
    tile.fill(ToQColor(FullColour(colourIndex)));
    return tile;
}

// A position outside 0..nCells is brought back to the nearer end (by the game), and the piece
// is put in its slot beside that end's point (the start corner or the centre).
void RepairPosition(CVeskDoc& doc, BoardGeometry& g, int seat, int piece) {
    // False means nothing was repaired, so the piece keeps the rectangle it has.
    if (!doc.RepairPosition(seat, piece)) {
        return;
    }
    // Read only after the repair, since the position indexes seatPoint below.
    const int pos =
        doc.state.piecePos[static_cast<std::size_t>(seat)][static_cast<std::size_t>(piece)];
    const Point anchor = g.seatPoint[static_cast<std::size_t>(seat)][static_cast<std::size_t>(pos)];
    const int ps = g.pieceSize;
    // Slots lie in two columns left of the anchor, rows going down, half a piece apart. With ps =
    // 20, piece 0 spans x - 30 to x - 10 from y + 10, and piece 3 spans x - 60 to x - 40 from y +
    // 40.
    const int column = piece % 2;
    const int row = piece / 2;
    Rect& r = g.pieceRect[static_cast<std::size_t>(seat)][static_cast<std::size_t>(piece)];
    r.left = anchor.x - ((column + 1) * ps) / 2 - (column + 1) * ps;
    r.top = anchor.y + ((row + 1) * ps) / 2 + row * ps;
    // Keep the rectangle a piece's size, or the piece would be drawn stretched.
    r.right = r.left + ps;
    r.bottom = r.top + ps;
}

// Holds the setting to 0..kPieceSlots, so a negative count gives no pieces.
int PieceCount(const CVeskDoc& doc) {
    return std::clamp(doc.settings.nPieces, 0, kPieceSlots);
}

} // namespace

TokenTiles LoadTokenTiles() {
    TokenTiles tiles;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        QImage loaded(QString::fromLatin1(kTokenTilePaths[static_cast<std::size_t>(i)]), "BMP");
        tiles[static_cast<std::size_t>(i)] =
            loaded.isNull() ? PlainTile(i) : loaded.convertToFormat(QImage::Format_RGB32);
    }
    return tiles;
}

void DrawToken(QPainter& painter, const QImage& tile, const QRect& target) {
    // A tile smaller than the usual source square is cut at its shorter side, so nothing outside
    // it is sampled.
    const int side = std::min({kTokenSourceSide, tile.width(), tile.height()});
    painter.drawImage(target, tile, QRect(0, 0, side, side));
}

void DrawDisc(QPainter& painter, const QColor& colour, const QRect& target) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(target);
    painter.restore();
}

void DrawPieceLook(QPainter& painter, const CVeskDoc& doc, const TokenTiles& tiles, int seat,
                   const Rect& r) {
    if (doc.settings.boardShape == BoardShape::Square) {
        const int side = r.bottom - r.top;
        DrawToken(painter, tiles[static_cast<std::size_t>(ColourIndexOf(doc, seat))],
                  QRect(r.left, r.top, side, side));
    } else {
        DrawDisc(painter, SeatColour(doc, seat), ToQRect(r));
    }
}

void DrawAllPieces(QPainter& painter, CVeskDoc& doc, BoardGeometry& g, const TokenTiles& tiles) {
    const int pieces = PieceCount(doc);
    // Seats out of play are repaired too, although the drawing pass skips them.
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int k = 0; k < pieces; ++k) {
            RepairPosition(doc, g, seat, k);
        }
    }
    if (doc.state.gameStarted == 0) {
        for (int seat = 0; seat < kSeats; ++seat) {
            for (int k = 0; k < pieces; ++k) {
                g.SettlePiece(seat, k);
            }
        }
    }
    // Where pieces overlap, the later seat or higher piece number ends on top.
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!doc.InPlay(seat)) {
            continue;
        }
        for (int k = 0; k < pieces; ++k) {
            DrawPieceLook(painter, doc, tiles, seat,
                          g.pieceRect[static_cast<std::size_t>(seat)][static_cast<std::size_t>(k)]);
        }
    }
}

} // namespace tolvix::paint
