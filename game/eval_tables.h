// The evaluation's tables: the board as it sees it, and the threat grid of one position.
#pragma once

#include "game/types.h"

#include <array>
#include <cstdint>

namespace tolvix {

// The board as the evaluation sees it: each seat's cell of every track position and
// track position of every cell, and the one- and two-throw weight of every distance.
// Rebuilt by EvaluateAll whenever the board, the safe cells or the largest throw differ
// from what it was made for.
struct EvalBoard {
    int shape = -1;
    int cells = -1;
    int maxThrow = -1;
    std::array<int, kMaxCells> safe{};
    PerSeat<std::array<int, kMaxCells + 1>> cellOf{};  // [seat][track position]
    PerSeat<std::array<int, kMaxCells + 1>> trackOf{}; // [seat][cell]
    std::array<double, 2 * 11 + 1> near{};             // ThrowProbability(d)
    std::array<double, 2 * 11 + 1> far{};              // ... * (2 * maxThrow - d + 1)
    // The same weights inside their own window only, 0.0 outside it: a threat then adds its
    // weight to the one sum its distance belongs to and 0.0 to the other, which changes no
    // sum (a sum that starts at +0.0 and adds terms of either sign is never -0.0).
    std::array<double, 2 * 11 + 1> nearTerm{}; // near[d] for d in 1..maxThrow
    std::array<double, 2 * 11 + 1> farTerm{};  // far[d] for d in maxThrow+1..2*maxThrow
    std::uint64_t generation = 0;              // counts rebuilds, so that stale results are known
};
inline constexpr int kGridPieces = 4; // pieces a seat the grid and the evaluation tables hold
inline constexpr int kGridSlots = kSeats * kGridPieces; // slot = seat * kGridPieces + piece
inline constexpr int kNoSlot = kGridSlots;              // a column of dist past the slots, always 0

// For every capturable piece (the target) the pieces of other seats in play that stand 1 to
// 2 * maxThrow steps behind its cell on their own tracks, and at what distance. Slots count
// seat first, then piece, so walking a mask from its lowest bit meets the threats in the
// order in which the danger estimate's sums add them.
struct alignas(16) ThreatGrid {
    const EvalBoard* board = nullptr;
    std::uint64_t generation = 0; // board tables it was made on; 0: no grid
    int players = 0;
    PerPiece<int> positions{}; // the document's positions it shows, every slot
    int pieces = 0;
    int maxThrow = 0;
    int far = 0;                                   // 2 * maxThrow, the end of the exposure window
    std::array<int, kGridSlots> pos{};             // track positions
    std::array<int, kGridSlots> cell{};            // where the piece can be captured; -1: nowhere
    std::uint16_t inPlay = 0;                      // used slots of seats in play
    std::uint16_t targets = 0;                     // slots whose cell >= 0
    std::uint16_t sources = 0;                     // slots that threaten (see RefreshSources)
    std::array<std::uint16_t, kGridSlots> reach{}; // [target]: sources within 2 * maxThrow
    std::array<std::uint16_t, kGridSlots> nearReach{}; // [target]: those within maxThrow
    // [target][source]; the source kNoSlot stands at distance 0 from every target
    std::array<std::array<std::int8_t, kGridSlots + 1>, kGridSlots> dist{};
};

} // namespace tolvix
