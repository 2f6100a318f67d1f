#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/random/RandomGen.h"

namespace zemlin {

/// A generator that gives the listed draws, then the last one for ever, and counts what was taken.
struct LoadedDraws : IRandomGen {
    explicit LoadedDraws(std::vector<std::uint32_t> list) : draws(std::move(list)) {}
    std::uint32_t NextUint() override { return draws[std::min<std::size_t>(taken++, draws.size() - 1)]; }

    std::vector<std::uint32_t> draws;
    int taken = 0;
};

inline Shared<LoadedDraws> Drawing(std::vector<std::uint32_t> draws) {
    return MakeShared<LoadedDraws>(std::move(draws));
}

}  // namespace zemlin
