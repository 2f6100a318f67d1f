#include "bench/CountedNew.h"

#include <cstdlib>
#include <new>

namespace {

// Per thread, so that the mixer's and the loaders' threads don't count against the game's.
thread_local std::int64_t allocations = 0;

[[maybe_unused]] void* Allocate(std::size_t size) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

std::int64_t zemlin::bench::AllocationCount() {
    return allocations;
}

#if __has_feature(thread_sanitizer)

// ThreadSanitizer's runtime brings every form of `new` itself, and they cannot be replaced. It reports each allocation
// here instead: malloc's too, a library's included.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

// Every form that takes memory from malloc is replaced, each with its delete: the standard library lets the array and
// nothrow forms come through the plain one, but AddressSanitizer's runtime brings forms of its own, and one of its
// `new` freed by this `delete` is a mismatch. The aligned forms stay the library's, which pair them itself.
void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

#endif
