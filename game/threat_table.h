// The threats of a position read from the board's lanes: kept per move, patched per trial, judged.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"

#include <bit>

namespace tolvix {

// Added to every standing, so that a seat that has not moved yet still scores above zero.
inline constexpr double kStandingBase = 0.05;

// Brings the board tables up to date with doc's board; false when the board is outside what
// the tables hold (set by hand: no game has such a board).
bool PrepareEvalBoard(const CVeskDoc& doc, EvalBoard& board);

// The track position the lanes hold for pos: a position no board has (set by hand) waits at the
// start, where nothing is captured.
inline int LanePos(const CVeskDoc& doc, int pos) {
    return pos >= 0 && pos <= doc.nCells ? pos : doc.nCells;
}

// Moves the piece in `lane` to track position newPos (0..nCells) and patches its cell, the
// capturable pieces and its seat's threatening pieces.
void PlaceLane(const EvalBoard& board, LanePosition& p, int lane, int newPos);

// The danger estimate of position p with seat `toThrow` about to throw.
void JudgeLanes(const EvalBoard& board, const LanePosition& p, int toThrow, Judgement& out);

} // namespace tolvix
