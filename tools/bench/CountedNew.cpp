#include "bench/CountedNew.h"

#include <cstdlib>
#include <new>

namespace {

// Per thread, so that the mixer's and the loaders' threads don't count against the game's.
thread_local std::int64_t allocations = 0;

}  // namespace

std::int64_t zemlin::bench::AllocationCount() {
    return allocations;
}

// The array and nothrow forms come through this one.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
