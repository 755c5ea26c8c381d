// The one undo snapshot: taken at a human throw, restored by Undo and by a reset.
#include "game/doc.h"

#include <algorithm>

namespace tolvix {

namespace {

int SnapshotPieces(const CVeskDoc& doc) {
    return std::clamp(doc.nPieces, 0, kPieceSlots);
}

} // namespace

void CVeskDoc::SaveUndo() {
    const int pieces = SnapshotPieces(*this);
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int k = 0; k < pieces; ++k) {
            undoPos[seat][k] = piecePos[seat][k];
            undoRect[seat][k] = pieceRect[seat][k];
        }
    }
    undoPlayer = curPlayer;
    undoThrow = curThrow;
}

void CVeskDoc::RestoreUndo() {
    const int pieces = SnapshotPieces(*this);
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int k = 0; k < pieces; ++k) {
            piecePos[seat][k] = undoPos[seat][k];
        }
    }
    // The saved rectangles are not drawn from: the layout may have changed since.
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int k = 0; k < pieces; ++k) {
            SettlePiece(seat, k);
        }
    }
    if (undoThrow != -1) {
        curPlayer = undoPlayer;
        awaitingMove = 1;
        curThrow = undoThrow;
    }
}

bool CVeskDoc::UndoAvailable() const {
    // After the end the result stands: taking a move back would let a finished game play on.
    return awaitingMove != 1 && undoThrow != -1 && gameOver == 0;
}

} // namespace tolvix
