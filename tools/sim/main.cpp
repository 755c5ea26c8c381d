// tolvix-sim: plays whole games between computer seats from the command line.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return tolvix::sim::RunSim(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "tolvix-sim: " << e.what() << '\n';
        return tolvix::sim::kExitRunFailed;
    }
}
