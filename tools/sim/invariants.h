// What must hold of a game after it is set up and after every turn, checked from outside the rules.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"
#include "game/turn.h"

#include <optional>
#include <string>

namespace tolvix::sim {

// A broken invariant: its short name (as printed, e.g. "shared-cell") and what was seen.
struct Violation {
    std::string invariant;
    std::string detail;
};

// The part of the document a turn may change, taken just before the turn.
struct TurnStart {
    int curPlayer = -1;
    int gameOver = 0;
    int nFinished = 0;
    PerSeat<int> finishOrder{};
    PerPiece<int> piecePos{};

    static TurnStart Of(const CVeskDoc& doc);
};

// A game just set up by NewGame: the board's numbering and safe cells, every piece at its
// start, nobody finished, the opening seat in play.
std::optional<Violation> CheckSetUp(const CVeskDoc& doc);

// The position as it stands: positions in range, seats out of play at their starts, at most
// one piece on an ordinary cell, the finish records matching the pieces at Home, the seat to
// move (or the winner) valid, the throw within the largest throw.
std::optional<Violation> CheckState(const CVeskDoc& doc);

// One turn, judged against the position before it with the rules worked out here afresh:
// the movable list, the move by exactly the throw, the capture, the finish record, the turn
// order and the end of the game. Includes CheckState of the position after the turn.
std::optional<Violation> CheckTurn(const TurnStart& before, const TurnRecord& turn,
                                   const CVeskDoc& after);

// The largest value DrawThrow can give for a maxThrow setting (7..10 play as 11).
int LargestThrow(int maxThrow);

} // namespace tolvix::sim
