// The threats of one position as a grid of piece pairs: built once, patched per move, summed.
#pragma once

#include "game/doc.h"

#include <cstdint>

namespace tolvix {

// Added to every standing, so that a seat that has not moved yet still scores above zero.
inline constexpr double kStandingBase = 0.05;

inline constexpr int kGridPieces = 4; // pieces a seat the grid and the evaluation tables hold
inline constexpr int kGridSlots = kSeats * kGridPieces; // slot = seat * kGridPieces + piece

// For every capturable piece (the target) the pieces of other seats in play that stand 1 to
// 2 * maxThrow steps behind its cell on their own tracks, and at what distance. Slots count
// seat first, then piece, so walking a mask from its lowest bit meets the threats in the
// order in which the danger estimate's sums add them.
struct ThreatGrid {
    const CVeskDoc::EvalBoard* board = nullptr;
    int pieces = 0;
    int far = 0;                                   // 2 * maxThrow, the end of the exposure window
    std::array<int, kGridSlots> pos{};             // track positions
    std::array<int, kGridSlots> cell{};            // where the piece can be captured; -1: nowhere
    std::uint16_t inPlay = 0;                      // used slots of seats in play
    std::uint16_t targets = 0;                     // slots whose cell >= 0
    std::uint16_t sources = 0;                     // slots that threaten (see RefreshSources)
    std::array<std::uint16_t, kGridSlots> reach{}; // [target]: sources within 2 * maxThrow
    std::array<std::array<std::int8_t, kGridSlots>, kGridSlots> dist{}; // [target][source]
};

// Brings doc.evalBoard up to date with the board; false when the board is outside what the
// tables hold (more than kGridPieces pieces, say): the definitions then do the work.
bool PrepareEvalBoard(CVeskDoc& doc);

// The grid of doc's position; requires PrepareEvalBoard. False when a piece of a seat in play
// stands on no position of the board.
bool BuildThreatGrid(const CVeskDoc& doc, ThreatGrid& grid);

// Moves the piece in `slot` to track position newPos (0..nCells) and patches its row, its
// column and its seat's sources; every other entry stays as it was.
void MoveInGrid(ThreatGrid& grid, int slot, int newPos);

// The danger estimate of the grid's position with seat `toThrow` about to throw: fills the
// figures, marks and marksSet of `out` (safety entries of unused pieces and marks that the
// estimate does not write are taken from `doc`); the key fields are left to the caller.
void JudgeGrid(const ThreatGrid& grid, const CVeskDoc& doc, int toThrow, CVeskDoc::EvalRecord& out);

// Copies a judgement into doc's tables, as a fresh evaluation would leave them.
void TakeJudgement(CVeskDoc& doc, const CVeskDoc::EvalRecord& judgement);

} // namespace tolvix
