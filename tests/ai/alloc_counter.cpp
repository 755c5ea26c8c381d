// Replaces the global operator new so that tests and benchmarks can count heap allocations.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// The replaced operator new has no object to hang a counter on, so this one is process-wide.
std::atomic<std::uint64_t> gAllocations{0};

// Counts the request before trying it, so a failed allocation is counted too.
void* Allocate(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a zero size with null, which would be taken here for exhausted memory;
    // operator new owes its caller a non-null pointer.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    // aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become (100 + 63) / 64 *
    // 64 = 128. A size of 0 stays 0, so one whole alignment unit is requested instead.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded)) {
        return p;
    }
    throw std::bad_alloc();
}
} // namespace

namespace tolvix::test {
std::uint64_t AllocationCount() {
    // Relaxed order loses no increments but does not synchronize other memory between threads.
    return gAllocations.load(std::memory_order_relaxed);
}
} // namespace tolvix::test

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Allocate reports failure by throwing; an exception leaving this noexcept function would
// terminate the program, so it becomes null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}

// Deleting leaves the counter alone, so it is a running total, not the number of live blocks.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// Memory from aligned_alloc is released by plain free, which needs no alignment or size.
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
