#pragma once

#include <cstdint>

namespace engine {

/// How often this thread has used `new`.
std::int64_t AllocationCount();

template <class Work>
std::int64_t AllocationsDuring(const Work& work) {
    const std::int64_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

}  // namespace engine
