#pragma once

#include <cstdint>

namespace zemlin::bench {

/// How often this thread has called `new`, since it started. This program replaces the global `new` to count.
std::int64_t AllocationCount();

}  // namespace zemlin::bench
