// The threats of a position read from the board's lanes: kept per move, patched per trial, judged.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"

#include <bit>

namespace tolvix {

// Added to every standing, so that a seat that has not moved yet still scores above zero.
inline constexpr double kStandingBase = 0.05;

// Brings doc.evalBoard up to date with the board; false when the board is outside what the
// tables hold (more than kLanePieces pieces, say): the definitions then do the work.
bool PrepareEvalBoard(CVeskDoc& doc);

// Whether doc.keptPosition shows doc's pieces on today's board tables.
bool PositionKept(const CVeskDoc& doc);

// Prepares the board and brings doc.keptPosition to doc's pieces (made afresh unless it shows
// them already). False when the tables cannot serve or a piece stands on no position of the
// board: the definitions then do the work.
bool KeepPosition(CVeskDoc& doc);

// Moves the piece in `lane` to track position newPos (0..nCells) and patches its cell, the
// capturable pieces and its seat's threatening pieces.
void PlaceLane(const EvalBoard& board, LanePosition& p, int lane, int newPos);

// Follows a move that MovePiece has just made on a position that was kept before it.
void FollowMove(CVeskDoc& doc, int seat, int piece, const MoveVerdict& verdict);

// The rule of a move (JudgeMove) on the kept position; requires PositionKept.
MoveVerdict JudgeOnLanes(const CVeskDoc& doc, int seat, int piece, int throwValue);

inline PositionKey KeyOf(const LanePosition& p) {
    return std::bit_cast<PositionKey>(p.pos);
}

// The danger estimate of position p with seat `toThrow` about to throw: fills the figures,
// marks and marksSet of `out` (safety entries of unused pieces and marks that the estimate
// does not write are taken from `doc`); the key fields are left to the caller.
void JudgeLanes(const EvalBoard& board, const LanePosition& p, const CVeskDoc& doc, int toThrow,
                CVeskDoc::EvalRecord& out);

// Copies a judgement into doc's tables, as a fresh evaluation would leave them.
void TakeJudgement(CVeskDoc& doc, const CVeskDoc::EvalRecord& judgement);

} // namespace tolvix
