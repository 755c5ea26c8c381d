// The unfinished game as text: the settings that shape the board and the seats, and GameState.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/game_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace tolvix {

class CVeskDoc;

// The settings a saved game needs to go on: its board and who plays its seats.
struct GameSettings {
    int boardShape = 0;
    int boardSize = 5;
    int nPieces = 4;
    int nPlayers = 2;
    int nHumans = 1;
    int PlayLevel = 0;
    int maxThrow = 6;
    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

struct SavedGame {
    GameSettings settings;
    GameState state;
    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// The format's version, written first; a file of a later version is not read.
inline constexpr int kSavedGameVersion = 1;

// Why a text is not a saved game that can go on.
enum class SaveProblem { None, Damaged, Newer, Inconsistent };

struct SaveReading {
    std::optional<SavedGame> game; // set exactly when problem is None
    SaveProblem problem = SaveProblem::Damaged;
    std::string detail; // what was wrong, for the tests and the log
};

// The text of a saved game: a version line, then one named field a line, then "end". Only
// piece slots below nPieces are written; the reader puts the others at the start, as NewGame
// does. A game that is saved is started, not over and no demonstration, so those fields are
// not written.
std::string WriteSavedGame(const SavedGame& game);

// Reads a text written by WriteSavedGame, and checks that it is a game that can go on: the
// settings in range, every position on the board, no two pieces on one ordinary cell, seats out
// of play at their start, the seat to play and the finishers seats in play, each finisher with
// every piece Home (except the seat of the undo snapshot, which Undo gives its pieces back),
// throws within the largest throw, and the snapshot's position as sound as the game's.
SaveReading ReadSavedGame(std::string_view text);

// A game is in progress, and worth keeping, once started, not over and not a demonstration
// (running or paused).
bool GameInProgress(const CVeskDoc& doc);

SavedGame SavedGameOf(const CVeskDoc& doc);

// Sets the document up for the saved game: its settings, a new game on them (board and
// tables), then the saved state; a throw waiting for its move gets its movable pieces, and the
// standings are evaluated. The screen's layout of the pieces is the caller's to settle.
void RestoreSavedGame(CVeskDoc& doc, const SavedGame& game);

} // namespace tolvix
