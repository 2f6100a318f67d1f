#pragma once

#include <optional>
#include <vector>

#include "ads/prizes/QuickVideoButtonPrizeIconSetup.h"
#include "ads/prizes/VideoAdPrize.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ClipPlayer;
class Panel;
class Sprite;
class Transform;
class Widget;
}  // namespace engine

namespace zemlin {

/// The front screen's quick video button: one tap shows a rewarded video for the prize it wears. The front screen
/// shows it only while a video is ready for it, and hands it the prize.
class QuickVideoButtonHelper : public Component {
public:
    static void Describe(TypeBuilder<QuickVideoButtonHelper>& type);

    static constexpr char EVENT_QUICKVIDEO_BUTTON_SHOWN[] = "Quick Video Ads Button Shown";
    static constexpr char EVENT_QUICKVIDEO_BUTTON_CLICKED[] = "Quick Video Ads button clicked";
    static constexpr char EVENT_ARG_QUICKVIDEO_VALUE_FORMAT[] = "step{0}|sinceDailyKeys{1}|{2}";
    static constexpr char EVENT_ARG_QUICKVIDEO_SINCE_DAILY_KEYS[] = "SinceDailyKeys";
    static constexpr float FLASH_RISE = 0.2f;  ///< Seconds of real time in which the overlay comes up.
    static constexpr float FLASH_FADE = 0.3f;  ///< And goes again, fast at first.

    /// The parameters of the event that tells that a video button shows a prize. Daily keys restart the count of
    /// videos since them.
    static void LogShownEvent(const std::string& eventName, const VideoAdPrize& prize);

    /// When a tap has asked for a video.
    Event<> onVideoStarted;

    /// Wears the prize's icon, and logs that the button is shown.
    void SetPrize(Shared<VideoAdPrize> prize);
    /// The idle wobble that invites a tap.
    void PlayAnimation();
    void FlashOverlay();
    void DisableFlashOverlay();
    /// For every prize's setup, the button's own sprite, panel and glint where the template left them unset.
    void SetDefaultPrizeIconProperties();
    /// Bound to its button.
    void OnClick();

private:
    void WhenCreated() override;
    void WhenStarted() override;

    void StopAnimation();
    Routine StartVideoAtEndOfFrame();
    Routine Flash();

    Ref<Sprite> _defaultIconSprite;
    Ref<Panel> _defaultMaskPanel;
    Ref<Transform> _defaultRotateGlint;
    std::vector<QuickVideoButtonPrizeIconSetup> _prizeIconSetups;
    Ref<Widget> _flashOverlay;
    Ref<ClipPlayer> _animation;
    std::optional<Shared<VideoAdPrize>> _currentVideoAdPrize;
};

}  // namespace zemlin
