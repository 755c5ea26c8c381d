// Counts heap allocations made through the global operator new of the program that links it.
#pragma once

#include <cstdint>

namespace tolvix::test {

// Allocations so far in this process (every form of global operator new).
std::uint64_t AllocationCount();

} // namespace tolvix::test
