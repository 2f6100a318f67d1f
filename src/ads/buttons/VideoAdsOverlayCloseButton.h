#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Keeps the close button of the video-ad overlay out from under the screen's cut-out, by moving it down by the
/// cut-out's height.
class VideoAdsOverlayCloseButton : public Component {
public:
    static void Describe(TypeBuilder<VideoAdsOverlayCloseButton>& type);

private:
    void WhenStarted() override;
};

}  // namespace zemlin
