#pragma once

#include <vector>

#include "data/catalogues/BoardId.h"

namespace zemlin {

/// The pickup that gives one of several effects at random.
class MysteryPowerup {
public:
    /// Seconds that a board from this pickup lasts.
    static constexpr float GetRandomHoverboardDuration() { return 15; }

    /// The boards that a random board may be, in catalogue order.
    static std::vector<BoardId> GetRandomBoardList();
};

}  // namespace zemlin
