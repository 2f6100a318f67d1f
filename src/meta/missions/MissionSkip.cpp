/*
 * Prices a skip linearly by mission set, with the set clamped to 0 through 29.
 */
#include "meta/missions/MissionSkip.h"

#include <algorithm>

#include "save/facades/PlayerSave.h"

namespace zemlin {

int MissionSkip::GetPrice() const {
    return rawPrice + priceIncrease * std::clamp(PlayerSave::currentMissionSet(), 0, missionSetStoryCount);
}

}  // namespace zemlin
