#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/MysteryBox.h"
#include "ui/popups/VideoButtonPayload.h"

namespace zemlin {

struct CelebrationReward;

/// A button that offers a reward for watching a rewarded video.
// TODO(popups): the button's looks, states and video
class RewardForVideoButton : public Component {
public:
    void Init(const VideoButtonPayload& payload) { _payload = payload; }
    /// Shows what a multiplied prize becomes; hides the button for a prize that cannot be multiplied.
    void UpdateText(MysteryBox::Multipliers /*multiplier*/, const CelebrationReward& /*reward*/) {
        // TODO(popups): show the multiplied amount, or the plain title for a double
    }

    const VideoButtonPayload& payload() const { return _payload; }

private:
    VideoButtonPayload _payload;
};

}  // namespace zemlin
