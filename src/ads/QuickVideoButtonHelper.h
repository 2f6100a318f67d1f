#pragma once

#include "ads/VideoAdPrizeManager.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zemlin {

/// The front screen's quick video button: one tap shows a free rewarded video for the prize it wears.
class QuickVideoButtonHelper : public Component {
public:
    static void Describe(TypeBuilder<QuickVideoButtonHelper>& type);

    /// When a tap has started a video.
    Event<> onVideoStarted;

    /// Wears the prize's icon, and logs that the button is shown.
    void SetPrize(const VideoAdPrize& prize);
    /// The idle wobble that invites a tap.
    void PlayAnimation();
    void FlashOverlay();
    void DisableFlashOverlay();
    /// Bound to its button.
    void Clicked();

private:
    Ref<Sprite> _coinIcon;
    Ref<Sprite> _keyIcon;
    Ref<Sprite> _flashOverlay;
    VideoAdPrize _prize;
};

}  // namespace zemlin
