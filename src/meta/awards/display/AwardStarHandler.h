#pragma once

#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The glitter of a collectible item: each star twinkles on its own random rhythm until the item stops it.
class AwardStarHandler : public Component {
public:
    static void Describe(TypeBuilder<AwardStarHandler>& type);

    void ActivateStars();
    Routine AnimateStar(Ref<ClipPlayer> star);

    std::vector<Ref<ClipPlayer>> _stars;
    float minSecondsToNextAnim = 1;  ///< Scaled seconds. Below about 0.3 the stars flicker rather than twinkle.
    float maxSecondsToNextAnim = 4;  ///< Scaled seconds.
    /// Cleared to let every star finish its last twinkle and stop.
    bool animeStars = false;
};

}  // namespace zemlin
