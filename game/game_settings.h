// The game's settings as typed values: board, players, level, speeds, switches, photo players.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/types.h"

#include <array>

namespace tolvix {

enum class BoardShape { Square = 0, Circle = 1 };
// The board sizes by their number of cells along a side.
enum class BoardSize { Small = 3, Medium = 5, Large = 7 };

// The numbers TOLVIX.INI and the board's arithmetic use: 3, 5 or 7; 0 square, 1 circle; 0..3.
constexpr int SizeNumber(BoardSize size) {
    return static_cast<int>(size);
}
constexpr int ShapeNumber(BoardShape shape) {
    return static_cast<int>(shape);
}
constexpr int LevelNumber(Level level) {
    return static_cast<int>(level);
}

// The values a TOLVIX.INI number stands for, repaired as at the start: a size outside 3..7,
// or 4 or 6, is Medium; a shape outside 0..1 is the square; a level outside 0..3 is Medium.
constexpr BoardSize BoardSizeOf(int value) {
    return value == 3 ? BoardSize::Small : value == 7 ? BoardSize::Large : BoardSize::Medium;
}
constexpr BoardShape BoardShapeOf(int value) {
    return value == 1 ? BoardShape::Circle : BoardShape::Square;
}
constexpr Level RepairedLevel(int value) {
    return value >= 0 && value < kLevels ? static_cast<Level>(value) : Level::Medium;
}

// The settings a game is set up from: its board and its seats, as the numbers TOLVIX.INI
// gives them. The defaults are those of a fresh TOLVIX.INI.
struct GameBoard {
    int shape = 0; // 0 square, 1 circle
    int size = 5;  // 3, 5 or 7
    int players = 2;
    int pieces = 4;
    int maxThrow = 6;
    int humans = 1; // 0: a demonstration
    friend bool operator==(const GameBoard&, const GameBoard&) = default;
};

// Every setting of TOLVIX.INI and the values derived from them; the document holds one and
// only game/ writes it. The names are those of the keys.
struct Settings {
    BoardSize boardSize = BoardSize::Medium;
    BoardShape boardShape = BoardShape::Square;
    int nPieces = 4;
    int nPlayers = 2;
    int nHumans = 1; // 0 only when a demonstration left it so
    Level PlayLevel = Level::Novice;
    int maxThrow = 6;
    PerSeat<int> color{0, 1, 2, 3}; // keys color0..color3: colour index per seat
    bool Southpaw = false;
    int animationSpeed = 1; // not repaired: a speed outside the table gets the Medium delay
    int NumbersSpeed = 1;
    bool playSound = true;
    // Set when the start found no sound device and turned a playSound of 1 off: the file
    // keeps the player's 1, so sound comes back once a device does. The Sound command
    // clears it (the player's own choice from then on).
    bool playSoundForcedOff = false;
    bool diceSound = true;
    bool DisplayPhotos = true;
    std::array<int, 8> player{1, 0, 0, 0, 0, 0, 0, 0}; // keys player1..player8, 0/1 as read
    PerSeat<int> Image{0, 1, 2, 3};                    // keys Image0..Image3
    PerSeat<int> photoList{0, 1, 2, 3};
    PerSeat<int> seatImage{0, 1, 2, 3};
    PerSeat<Rgb> seatColour{};
    int stepDelay = 20;    // 10 ms units
    int numbersDelay = 20; // 10 ms units; 0 = numbers not displayed

    GameBoard Board() const {
        return {
            ShapeNumber(boardShape), SizeNumber(boardSize), nPlayers, nPieces, maxThrow, nHumans};
    }
    // Takes the board's settings as given, the shape and size repaired as at the start; the
    // counts are NewGame's to judge.
    void SetBoard(const GameBoard& board) {
        boardShape = BoardShapeOf(board.shape);
        boardSize = BoardSizeOf(board.size);
        nPlayers = board.players;
        nPieces = board.pieces;
        maxThrow = board.maxThrow;
        nHumans = board.humans;
    }
    friend bool operator==(const Settings&, const Settings&) = default;
};

} // namespace tolvix
