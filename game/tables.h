// The game's constant tables: rings, safe cells, colours, delays and profile keys.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"
#include "game/types.h"

#include <array>
#include <span>
#include <string_view>

namespace tolvix {

inline constexpr int kRings = 3; // rings 1..3; a board of size s uses s/2 of them

// First and last cell number of rings 1..3 (index 0 = ring 1), per shape (0 square, 1 circle).
inline constexpr std::array<std::array<int, kRings>, 2> kRingFirst{{{1, 9, 25}, {1, 17, 33}}};
inline constexpr std::array<std::array<int, kRings>, 2> kRingLast{{{8, 24, 48}, {16, 32, 48}}};

// The cells labelled "Safe", per shape and ring count (index 0 = size 3, 1 = size 5, 2 = size 7).
// Home and the start are safe too but are set apart from these lists.
inline constexpr std::array<int, 4> kSafeSquare5{12, 16, 20, 24};
inline constexpr std::array<int, 8> kSafeSquare7{12, 16, 20, 24, 30, 36, 42, 48};
inline constexpr std::array<int, 4> kSafeCircle5{20, 24, 28, 32};
inline constexpr std::array<int, 8> kSafeCircle7{20, 24, 28, 32, 36, 40, 44, 48};
inline constexpr std::array<std::array<std::span<const int>, 3>, 2> kSafeCells{{
    {std::span<const int>{}, kSafeSquare5, kSafeSquare7},
    {std::span<const int>{}, kSafeCircle5, kSafeCircle7},
}};

// Colour index 0..3: red, cyan, yellow, magenta.
inline constexpr std::array<Rgb, 4> colourTable{{
    {255, 0, 0},
    {0, 255, 255},
    {255, 255, 0},
    {255, 0, 255},
}};

// Delays in 10 ms units, indexed by animationSpeed (Slow, Medium, Fast) and NumbersSpeed
// (Slow, Medium, Fast, Do not Display). A speed outside its table gets the Medium delay.
inline constexpr std::array<int, 3> kStepDelays{40, 20, 5};
inline constexpr std::array<int, 4> kNumbersDelays{40, 20, 5, 0};
inline constexpr int kMediumDelay = 20;

// When Load reads a key: with the photo flags, with the board and colour keys, with the
// sound and display keys, or never (Image0..Image3 are written but not read back).
enum class LoadStep { Photos, Board, Display, NotRead };

// One settings key of TOLVIX.INI: its name, default and the field it lives in.
struct SettingKey {
    std::string_view name;
    int def;
    LoadStep step;
    int& (*field)(CVeskDoc&);
};

// Every settings key, in the order Save writes them.
inline constexpr std::array<SettingKey, 29> kSettingKeys{{
    {"boardSize", 5, LoadStep::Board, [](CVeskDoc& d) -> int& { return d.boardSize; }},
    {"boardShape", 0, LoadStep::Board, [](CVeskDoc& d) -> int& { return d.boardShape; }},
    {"nPieces", 4, LoadStep::Board, [](CVeskDoc& d) -> int& { return d.nPieces; }},
    {"nPlayers", 2, LoadStep::Board, [](CVeskDoc& d) -> int& { return d.nPlayers; }},
    {"nHumans", 1, LoadStep::Board, [](CVeskDoc& d) -> int& { return d.nHumans; }},
    {"PlayLevel", 0, LoadStep::Board, [](CVeskDoc& d) -> int& { return d.PlayLevel; }},
    {"maxThrow", 6, LoadStep::Board, [](CVeskDoc& d) -> int& { return d.maxThrow; }},
    {"animationSpeed", 1, LoadStep::Display, [](CVeskDoc& d) -> int& { return d.animationSpeed; }},
    {"NumbersSpeed", 1, LoadStep::Display, [](CVeskDoc& d) -> int& { return d.NumbersSpeed; }},
    {"playSound", 1, LoadStep::Display, [](CVeskDoc& d) -> int& { return d.playSound; }},
    {"diceSound", 1, LoadStep::Display, [](CVeskDoc& d) -> int& { return d.diceSound; }},
    {"Southpaw", 0, LoadStep::Display, [](CVeskDoc& d) -> int& { return d.Southpaw; }},
    {"DisplayPhotos", 1, LoadStep::Display, [](CVeskDoc& d) -> int& { return d.DisplayPhotos; }},
    {"color0", 0, LoadStep::Board, [](CVeskDoc& d) -> int& { return d.color[0]; }},
    {"color1", 1, LoadStep::Board, [](CVeskDoc& d) -> int& { return d.color[1]; }},
    {"color2", 2, LoadStep::Board, [](CVeskDoc& d) -> int& { return d.color[2]; }},
    {"color3", 3, LoadStep::Board, [](CVeskDoc& d) -> int& { return d.color[3]; }},
    {"Image0", 0, LoadStep::NotRead, [](CVeskDoc& d) -> int& { return d.Image[0]; }},
    {"Image1", 1, LoadStep::NotRead, [](CVeskDoc& d) -> int& { return d.Image[1]; }},
    {"Image2", 2, LoadStep::NotRead, [](CVeskDoc& d) -> int& { return d.Image[2]; }},
    {"Image3", 3, LoadStep::NotRead, [](CVeskDoc& d) -> int& { return d.Image[3]; }},
    {"player1", 1, LoadStep::Photos, [](CVeskDoc& d) -> int& { return d.player[0]; }},
    {"player2", 0, LoadStep::Photos, [](CVeskDoc& d) -> int& { return d.player[1]; }},
    {"player3", 0, LoadStep::Photos, [](CVeskDoc& d) -> int& { return d.player[2]; }},
    {"player4", 0, LoadStep::Photos, [](CVeskDoc& d) -> int& { return d.player[3]; }},
    {"player5", 0, LoadStep::Photos, [](CVeskDoc& d) -> int& { return d.player[4]; }},
    {"player6", 0, LoadStep::Photos, [](CVeskDoc& d) -> int& { return d.player[5]; }},
    {"player7", 0, LoadStep::Photos, [](CVeskDoc& d) -> int& { return d.player[6]; }},
    {"player8", 0, LoadStep::Photos, [](CVeskDoc& d) -> int& { return d.player[7]; }},
}};

// Range repairs of Load, in their order: a value outside lo..hi becomes fallback.
struct RangeRepair {
    int& (*field)(CVeskDoc&);
    int lo;
    int hi;
    int fallback;
};

inline constexpr std::array<RangeRepair, 7> kRangeRepairs{{
    {[](CVeskDoc& d) -> int& { return d.boardSize; }, 3, 7, 5},
    {[](CVeskDoc& d) -> int& { return d.boardShape; }, 0, 1, 0},
    {[](CVeskDoc& d) -> int& { return d.nPieces; }, 1, 4, 2},
    {[](CVeskDoc& d) -> int& { return d.nPlayers; }, 2, 4, 2},
    {[](CVeskDoc& d) -> int& { return d.nHumans; }, 1, 4, 1},
    {[](CVeskDoc& d) -> int& { return d.PlayLevel; }, 0, 3, 1},
    {[](CVeskDoc& d) -> int& { return d.maxThrow; }, 2, 11, 6},
}};

} // namespace tolvix
