// The one undo snapshot: taken at a human throw, restored by Undo and by a reset.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/doc.h"

#include <algorithm>

namespace tolvix {

void CVeskDoc::SaveUndo() {
    state.undo = {
        .piecePos = state.piecePos, .curThrow = state.curThrow, .curPlayer = state.curPlayer};
    undoRect = pieceRect;
}

void CVeskDoc::RestoreUndo() {
    state.piecePos = state.undo.piecePos;
    // The saved rectangles are not drawn from: the layout may have changed since.
    const int pieces = std::clamp(settings.nPieces, 0, kPieceSlots);
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int k = 0; k < pieces; ++k) {
            SettlePiece(seat, k);
        }
    }
    if (state.undo.curThrow != -1) {
        state.curPlayer = state.undo.curPlayer;
        state.stage = TurnStage::Thrown;
        state.curThrow = state.undo.curThrow;
    }
}

bool CVeskDoc::UndoAvailable() const {
    // After the end the result stands: taking a move back would let a finished game play on.
    return state.stage != TurnStage::Thrown && state.undo.curThrow != -1 && state.gameOver == 0;
}

} // namespace tolvix
