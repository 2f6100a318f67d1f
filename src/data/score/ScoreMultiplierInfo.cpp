#include "data/score/ScoreMultiplierInfo.h"

namespace zemlin {

std::int32_t ScoreMultiplierInfo::rawMultiplier() {
    // TODO(data): the saved mission set, clamped
    return 1;
}

}  // namespace zemlin
