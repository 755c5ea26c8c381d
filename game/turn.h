// A whole computer turn on the pure model: throw, decide, and move or pass.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"

namespace tolvix {

// What one computer turn did, for traces and tests. The candidate tables of the document
// (candStanding, candExposure) are left as the choice saw them.
struct TurnRecord {
    int seat = -1;                        // the seat that played
    int throwValue = 0;                   // its throw
    int movableCount = 0;                 // the movable list of that throw,
    PerSeat<int> movable{-1, -1, -1, -1}; // in piece order
    int piece = -1;                       // the piece moved, -1 when none could move
    MoveVerdict verdict{};                // what the move did (not legal when none moved)
};

// The turn of curPlayer played at `level`: DrawThrow into curThrow, DecideMove, then either
// NextPlayer (nothing can move) or ApplyMove of the chosen piece.
TurnRecord PlayComputerTurn(CVeskDoc& doc, Level level);

// The same at the level the document gives its computer seats (ComputerLevel).
inline TurnRecord PlayComputerTurn(CVeskDoc& doc) {
    return PlayComputerTurn(doc, doc.ComputerLevel());
}

} // namespace tolvix
