// The game's constant tables: rings, safe cells, colours, delays and profile keys.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/game_settings.h"
#include "game/types.h"

#include <array>
#include <cstddef>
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

// One settings key of TOLVIX.INI: its name, default, and how its number is kept in the
// settings. `set` takes the number as read: the typed values repair it on the way in, the
// switches are on for anything but 0, the other numbers are kept as they are.
struct SettingKey {
    std::string_view name;
    int def;
    LoadStep step;
    int (*get)(const Settings&);
    void (*set)(Settings&, int);
};

namespace keys {
template <auto Field> int Get(const Settings& s) {
    return s.*Field;
}
template <auto Field> void Set(Settings& s, int value) {
    s.*Field = value;
}
template <auto Field> void SetSwitch(Settings& s, int value) {
    s.*Field = value != 0;
}
template <auto Field, std::size_t I> int GetAt(const Settings& s) {
    return (s.*Field)[I];
}
template <auto Field, std::size_t I> void SetAt(Settings& s, int value) {
    (s.*Field)[I] = value;
}
inline int GetSize(const Settings& s) {
    return SizeNumber(s.boardSize);
}
inline void SetSize(Settings& s, int value) {
    s.boardSize = BoardSizeOf(value);
}
inline int GetShape(const Settings& s) {
    return ShapeNumber(s.boardShape);
}
inline void SetShape(Settings& s, int value) {
    s.boardShape = BoardShapeOf(value);
}
inline int GetLevel(const Settings& s) {
    return LevelNumber(s.PlayLevel);
}
inline void SetLevel(Settings& s, int value) {
    s.PlayLevel = RepairedLevel(value);
}
} // namespace keys

// Every settings key, in the order Save writes them.
inline constexpr std::array<SettingKey, 29> kSettingKeys{{
    {"boardSize", 5, LoadStep::Board, keys::GetSize, keys::SetSize},
    {"boardShape", 0, LoadStep::Board, keys::GetShape, keys::SetShape},
    {"nPieces", 4, LoadStep::Board, keys::Get<&Settings::nPieces>, keys::Set<&Settings::nPieces>},
    {"nPlayers", 2, LoadStep::Board, keys::Get<&Settings::nPlayers>,
     keys::Set<&Settings::nPlayers>},
    {"nHumans", 1, LoadStep::Board, keys::Get<&Settings::nHumans>, keys::Set<&Settings::nHumans>},
    {"PlayLevel", 0, LoadStep::Board, keys::GetLevel, keys::SetLevel},
    {"maxThrow", 6, LoadStep::Board, keys::Get<&Settings::maxThrow>,
     keys::Set<&Settings::maxThrow>},
    {"animationSpeed", 1, LoadStep::Display, keys::Get<&Settings::animationSpeed>,
     keys::Set<&Settings::animationSpeed>},
    {"NumbersSpeed", 1, LoadStep::Display, keys::Get<&Settings::NumbersSpeed>,
     keys::Set<&Settings::NumbersSpeed>},
    {"playSound", 1, LoadStep::Display, keys::Get<&Settings::playSound>,
     keys::SetSwitch<&Settings::playSound>},
    {"diceSound", 1, LoadStep::Display, keys::Get<&Settings::diceSound>,
     keys::SetSwitch<&Settings::diceSound>},
    {"Southpaw", 0, LoadStep::Display, keys::Get<&Settings::Southpaw>,
     keys::SetSwitch<&Settings::Southpaw>},
    {"DisplayPhotos", 1, LoadStep::Display, keys::Get<&Settings::DisplayPhotos>,
     keys::SetSwitch<&Settings::DisplayPhotos>},
    {"color0", 0, LoadStep::Board, keys::GetAt<&Settings::color, 0>,
     keys::SetAt<&Settings::color, 0>},
    {"color1", 1, LoadStep::Board, keys::GetAt<&Settings::color, 1>,
     keys::SetAt<&Settings::color, 1>},
    {"color2", 2, LoadStep::Board, keys::GetAt<&Settings::color, 2>,
     keys::SetAt<&Settings::color, 2>},
    {"color3", 3, LoadStep::Board, keys::GetAt<&Settings::color, 3>,
     keys::SetAt<&Settings::color, 3>},
    {"Image0", 0, LoadStep::NotRead, keys::GetAt<&Settings::Image, 0>,
     keys::SetAt<&Settings::Image, 0>},
    {"Image1", 1, LoadStep::NotRead, keys::GetAt<&Settings::Image, 1>,
     keys::SetAt<&Settings::Image, 1>},
    {"Image2", 2, LoadStep::NotRead, keys::GetAt<&Settings::Image, 2>,
     keys::SetAt<&Settings::Image, 2>},
    {"Image3", 3, LoadStep::NotRead, keys::GetAt<&Settings::Image, 3>,
     keys::SetAt<&Settings::Image, 3>},
    {"player1", 1, LoadStep::Photos, keys::GetAt<&Settings::player, 0>,
     keys::SetAt<&Settings::player, 0>},
    {"player2", 0, LoadStep::Photos, keys::GetAt<&Settings::player, 1>,
     keys::SetAt<&Settings::player, 1>},
    {"player3", 0, LoadStep::Photos, keys::GetAt<&Settings::player, 2>,
     keys::SetAt<&Settings::player, 2>},
    {"player4", 0, LoadStep::Photos, keys::GetAt<&Settings::player, 3>,
     keys::SetAt<&Settings::player, 3>},
    {"player5", 0, LoadStep::Photos, keys::GetAt<&Settings::player, 4>,
     keys::SetAt<&Settings::player, 4>},
    {"player6", 0, LoadStep::Photos, keys::GetAt<&Settings::player, 5>,
     keys::SetAt<&Settings::player, 5>},
    {"player7", 0, LoadStep::Photos, keys::GetAt<&Settings::player, 6>,
     keys::SetAt<&Settings::player, 6>},
    {"player8", 0, LoadStep::Photos, keys::GetAt<&Settings::player, 7>,
     keys::SetAt<&Settings::player, 7>},
}};

// Range repairs of the counts, in Load's order: a value outside lo..hi becomes fallback. (The
// size, shape and level are repaired as they are read.)
struct RangeRepair {
    int Settings::*field;
    int lo;
    int hi;
    int fallback;
};

inline constexpr std::array<RangeRepair, 4> kRangeRepairs{{
    {&Settings::nPieces, 1, 4, 2},
    {&Settings::nPlayers, 2, 4, 2},
    {&Settings::nHumans, 1, 4, 1},
    {&Settings::maxThrow, 2, 11, 6},
}};

} // namespace tolvix
