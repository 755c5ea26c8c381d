// Hint: the Expert's choice for a human's turn, and where a piece's centre is.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/doc.h"

namespace tolvix {

int CVeskDoc::SuggestMove() {
    return DecideMove(Level::Expert); // the hint always answers as the Expert would
}

Point CVeskDoc::PieceCentre(int seat) const {
    // No piece chosen (or a seat out of range) has no rectangle to point at.
    if (seat < 0 || seat >= kSeats || selPiece < 0 || selPiece >= kPieceSlots) {
        return {};
    }
    const Rect& r = pieceRect[seat][selPiece];
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

} // namespace tolvix
