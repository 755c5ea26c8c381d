// The threats of one position as a grid of piece pairs: built once, patched per move, summed.
#pragma once

#include "game/doc.h"

#include <cstdint>

namespace tolvix {

// Added to every standing, so that a seat that has not moved yet still scores above zero.
inline constexpr double kStandingBase = 0.05;

// Brings doc.evalBoard up to date with the board; false when the board is outside what the
// tables hold (more than kGridPieces pieces, say): the definitions then do the work.
bool PrepareEvalBoard(CVeskDoc& doc);

// The grid of doc's position; requires PrepareEvalBoard. False when a piece of a seat in play
// stands on no position of the board.
bool BuildThreatGrid(const CVeskDoc& doc, ThreatGrid& grid);

// Whether grid was built (or patched) for doc's position on today's board.
bool GridShowsPosition(const ThreatGrid& grid, const CVeskDoc& doc);

// grid = from, as one block copy (plain assignment copies the struct in a slow string loop).
void CopyThreatGrid(const ThreatGrid& from, ThreatGrid& grid);

// Moves the piece in `slot` to track position newPos (0..nCells) and patches its row, its
// column and its seat's sources; every other entry stays as it was. The caller sets
// grid.positions to the position the grid then shows.
void MoveInGrid(ThreatGrid& grid, int slot, int newPos);

// The danger estimate of the grid's position with seat `toThrow` about to throw: fills the
// figures, marks and marksSet of `out` (safety entries of unused pieces and marks that the
// estimate does not write are taken from `doc`); the key fields are left to the caller.
void JudgeGrid(const ThreatGrid& grid, const CVeskDoc& doc, int toThrow, CVeskDoc::EvalRecord& out);

// Copies a judgement into doc's tables, as a fresh evaluation would leave them.
void TakeJudgement(CVeskDoc& doc, const CVeskDoc::EvalRecord& judgement);

} // namespace tolvix
