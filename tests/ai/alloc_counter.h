// Counts heap allocations made through the global operator new of the program that links it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tolvix::test {

// Allocations so far in this process (every form of global operator new).
std::uint64_t AllocationCount();

} // namespace tolvix::test
