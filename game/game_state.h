// GameState: the game as a plain, copyable value (positions, turn, throw, finishers, undo, dice).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/types.h"

#include <cstdint>

namespace tolvix {

// Whether people play, or the computer plays every seat for the demonstration, which a key
// pauses: while paused, no computer turn starts and the game is played as a normal one.
enum class GameMode : std::uint8_t { Normal = 0, Demonstration = 1, DemonstrationPaused = 2 };

// Where the current turn stands: waiting for its throw, or thrown and waiting for its move.
enum class TurnStage : std::uint8_t { BeforeThrow = 0, Thrown = 1 };

// The one undo snapshot, taken at every human throw.
struct UndoSnapshot {
    PerPiece<int> piecePos{}; // every seat's track positions before the move
    int curThrow = -1;        // the throw to move by again; -1 = nothing to undo
    int curPlayer = -1;       // the seat that threw it
    friend bool operator==(const UndoSnapshot&, const UndoSnapshot&) = default;
};

// Everything that says where a game stands. Only game/'s operations change it; undo, the
// computer's trials and a saved game are copies of it.
struct GameState {
    PerPiece<int> piecePos{}; // track positions: nCells at the start, 0 at Home
    int curPlayer = 0;        // the seat whose turn it is
    TurnStage stage = TurnStage::BeforeThrow;
    int curThrow = 1; // this turn's throw (1 before the first throw)
    int firstPlayer = 0;
    int nFinished = 0;                        // entries of finishOrder in use
    PerSeat<int> finishOrder{-1, -1, -1, -1}; // seats in the order they finished
    int gameStarted = 0;                      // 1 once Start or Demo began the game
    int gameOver = 0;                         // 1 once the round after a finisher is complete
    UndoSnapshot undo{};
    std::uint32_t randomState = 1; // the program's one generator (platform/random.h)
    GameMode mode = GameMode::Normal;
    friend bool operator==(const GameState&, const GameState&) = default;
};

} // namespace tolvix
