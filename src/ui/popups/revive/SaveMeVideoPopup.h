#pragma once

#include "ads/AdCacheSlots.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

class RewardForVideoButton;
struct AdLocationInfo;

/// Shown when the player chose the revival video before one had loaded: a single video button that plays the video
/// as soon as it comes. Closing it goes back to the revive offer, with a full clock.
class SaveMeVideoPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<SaveMeVideoPopup>& type);

    void Init() override;
    void Show() override;
    void Hide() override;
    bool ShouldShowTopBar() const override { return false; }
    void BackButtonPressed() override;

    void OnCloseClicked();

private:
    void OnVideoWatched();
    void OnFailedToShowVideo(const AdCacheSlotInfo& cacheSlot, const AdLocationInfo& location);
    void OnDismissedVideo(const AdCacheSlotInfo& cacheSlot, const AdLocationInfo& location);
    void OnOverlayManuallyClosed();

    Ref<Label> _title;
    Ref<RewardForVideoButton> _videoButton;
};

}  // namespace zemlin
