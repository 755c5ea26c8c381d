// Command-line options of tolvix-sim: their values, defaults and parser.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvix::sim {

struct SimOptions {
    std::int64_t games = 1000;
    std::int64_t seed = 1; // game g is set up with calendar time seed + g
    int shape = 0;         // 0 square, 1 circle
    int size = 5;
    int players = 2;
    int pieces = 4;
    int maxThrow = 6;
    std::array<Level, 4> levels{Level::Expert, Level::Expert, Level::Expert, Level::Expert};
    // Seats counted as people (nHumans): the simulator still plays them at their level, but
    // a Novice computer seat then gets the Novice handicap on its throws.
    int humans = 0;
    int turnCap = 100000; // a game still going after this many turns is a failure
    // After this many turns (0 = never) the game is saved as text, read back into a new
    // document and played on there, as a game continued at the next start.
    int resumeAfter = 0;
    bool check = false; // verify the invariants after set-up and after every turn
    bool sweep = false; // divide the games over every configuration (SweepConfigurations)
    bool trace = false;
    bool quiet = false;
};

struct ParsedOptions {
    SimOptions options;
    bool help = false;
    std::string error; // empty when every argument was understood
};

inline constexpr int kExitBadOption = 2;
inline constexpr int kExitRunFailed = 1;
inline constexpr int kExitOutputFailed = 3; // the summary, trace or usage could not be written

// The configurations of the sweep, in the order they are played: every board (shape x
// size), 2 to 4 players, 1 to 4 pieces, every largest throw the board allows (2..11, a size 3
// board 2..6), three level settings L = 0..2, and no human or one. Without a human seat s
// plays level (L + s) mod 3; with one, seat 0 is the person, played at Expert as the hint
// would, and the computer seats play L (so the Novice handicap plays too). Games, seed, turn
// cap and the output flags are copied from `base`.
std::vector<SimOptions> SweepConfigurations(const SimOptions& base);

// Parses the arguments after the program name. The first bad argument sets `error`.
ParsedOptions ParseSimOptions(const std::vector<std::string>& args);

std::string SimUsage();

} // namespace tolvix::sim
