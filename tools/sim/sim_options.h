// Command-line options of tolvix-sim: their values, defaults and parser.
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

// Parses the arguments after the program name. The first bad argument sets `error`.
ParsedOptions ParseSimOptions(const std::vector<std::string>& args);

std::string SimUsage();

} // namespace tolvix::sim
