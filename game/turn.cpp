// A whole computer turn on the pure model, shared by the simulator, benchmarks and tests.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/turn.h"

namespace tolvix {

TurnRecord PlayComputerTurn(CVeskDoc& doc, Level level) {
    TurnRecord record;
    record.seat = doc.state.curPlayer;
    doc.state.curThrow = doc.DrawThrow();
    record.throwValue = doc.state.curThrow;
    record.piece = doc.DecideMove(level);
    record.movable = doc.movable;
    record.movableCount = doc.movableCount;
    if (record.piece < 0) {
        doc.PassTurn();
    } else {
        record.verdict = doc.ApplyMove(record.seat, record.piece, record.throwValue);
    }
    return record;
}

} // namespace tolvix
