// Command numbers of the menu items and accelerators.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tolvix::cmd {

inline constexpr int kNew = 32772;
inline constexpr int kUndo = 32774;
inline constexpr int kRules = 32776;
inline constexpr int kStart = 32777; // in no menu: the Click Me square and the Demo reach it
inline constexpr int kDemo = 32785;
inline constexpr int kHint = 32786;
inline constexpr int kGameSpeed = 32788;
inline constexpr int kSound = 32789;
inline constexpr int kScoreBoard = 32792;
inline constexpr int kOptions = 32793;
inline constexpr int kNumberSpeed = 32794;
inline constexpr int kSouthpaw = 32795;
inline constexpr int kSelectColors = 32796;
inline constexpr int kDisplayPhotos = 32798;
inline constexpr int kDiceSound = 32800;
inline constexpr int kSelectPlayers = 32801;
inline constexpr int kAbout = 57664;
inline constexpr int kExit = 57665;

} // namespace tolvix::cmd
