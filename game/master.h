// The Master: the computer level that looks ahead over the coming throws before it moves.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"

#include <cstdint>

namespace tolvix {

// How the Master looks ahead. The defaults are the measured choice (docs/STRENGTH.md).
struct MasterSettings {
    enum class Method {
        Expectimax, // every throw of every coming turn, weighted by its probability
        Rollouts,   // sampled games of a few turns, every seat played as the Expert
    };
    Method method = Method::Expectimax;
    // Expectimax: the work one decision may spend, counted in positions judged. The search
    // goes one turn deeper while the last depth's work times the growth it showed fits.
    std::int64_t nodeBudget = 60000;
    // Rollouts: games per candidate and turns per game.
    int rollouts = 48;
    int rolloutTurns = 8;
};

// What the Master found for one decision, for tests and benchmarks.
struct MasterReport {
    int piece = -1;          // the chosen piece, -1 when nothing can move
    int depth = 0;           // turns looked ahead past the move (expectimax)
    std::int64_t nodes = 0;  // positions judged
    PerSeat<double> value{}; // expected value of each candidate at that depth
};

// The Master's decision for curPlayer and curThrow of `doc`. Like DecideMove: the movable
// list is built, the candidate tables are filled as for the Expert, and chosenPiece is set to
// the chosen piece (untouched when nothing can move). The position, the turn and the game's
// generator are left as they were: the look-ahead plays on a document of its own, with the
// opponents answering as the Expert, and draws any randomness from a generator seeded by the
// position. The same position and throw always give the same piece.
MasterReport DecideMasterMove(CVeskDoc& doc, const MasterSettings& settings = {});

} // namespace tolvix
