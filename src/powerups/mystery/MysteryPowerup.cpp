#include "powerups/mystery/MysteryPowerup.h"

namespace zemlin {

std::vector<BoardId> MysteryPowerup::GetRandomBoardList() {
    // TODO(powerups): the owned and active boards, less the excluded ones and the player's current board
    return {};
}

}  // namespace zemlin
