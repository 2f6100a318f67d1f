#include "meta/missions/Achievements.h"

#include "save/facades/PlayerSave.h"

namespace zemlin {

namespace {

constexpr int HOVERBOARD_ACHIEVEMENT_SLOT = 10;  ///< In the saved progress of the achievements.

}  // namespace

int Achievements::GetNumberOfHoverboardsUsed() {
    // TODO(missions): find the slot of the board-counting achievement in the achievement table
    return PlayerSave::GetAchievementProgress(HOVERBOARD_ACHIEVEMENT_SLOT);
}

}  // namespace zemlin
