#pragma once

// Counts the program's heap allocations, for benchmarks that check a hot path allocates nothing.
// Include it in one source file of a benchmark program only: it replaces operator new and delete.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

inline std::atomic<std::size_t> allocationCount{0};

inline std::size_t allocations() { return allocationCount.load(std::memory_order_relaxed); }

// Out of line, so the compiler does not pair an inlined free with a call of operator new.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
