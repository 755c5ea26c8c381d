// The simulator's environment and its stderr notifier.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim_env.h"

#include <iostream>

namespace tolvix::sim {

void StderrNotifier::Message(const std::string& text) {
    std::cerr << "tolvix-sim: " << text << '\n';
}

SimEnvironment::SimEnvironment() : doc_(DocServices{profile_, clock_, sound_, notifier_}) {}

} // namespace tolvix::sim
