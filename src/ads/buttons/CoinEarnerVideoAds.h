#pragma once

#include <optional>
#include <vector>

#include "ads/prizes/QuickVideoButtonPrizeIconSetup.h"
#include "ads/prizes/VideoAdPrize.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

struct AdCacheSlotInfo;
struct AdLocationInfo;
class HorizontalLayout;
class UIButtonOverlayOff;

/// The free-stuff screen's daily video: it waits for a video to load, says when none comes, and otherwise offers the
/// video's prize. A tap goes through the earn-coins offers, which show the video and pay the prize.
class CoinEarnerVideoAds : public Component {
public:
    static void Describe(TypeBuilder<CoinEarnerVideoAds>& type);

    ENGINE_NESTED_ENUM(ButtonState, Loading = 0, NoVideo = 1, VideoReady = 2);

    static constexpr int EARN_CURRENCY_PROFILE_INDEX = 0;   ///< The video's offer among the earn-coins offers.
    static constexpr float CHECK_CACHE_STATE_TIMEOUT = 10;  ///< Seconds of game time that loading may take.
    static constexpr int CHECK_CACHE_STATE_COUNT = 3;       ///< Looks at the video within that time.
    static constexpr float STAR_START_DELAY = 1.6f;         ///< Seconds of game time before the star first plays.
    static constexpr char EVENT_BUTTON_SHOWN[] = "Free Stuff Quick Video Ads Button Shown";
    static constexpr char EVENT_BUTTON_CLICKED[] = "Video Ads button clicked";

    /// Once, by the screen that made it.
    void Init();
    /// Bound to its button.
    void OnClick();
    /// Ready when a video is loaded, else loading again.
    ButtonState RefreshButton();

    ButtonState currentButtonState() const { return _currentButtonState; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void Dress();
    void SetupPrizeIcons();
    void SetButtonState(ButtonState state);
    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    void StopCacheCheck();
    void VideoFinished(const AdCacheSlotInfo& slot, const AdLocationInfo& location);
    void VideoCached(const AdCacheSlotInfo& slot, bool wasAlreadyCached);
    void Refresh() { RefreshButton(); }

    Routine CheckCacheState();
    Routine AnimateStar();

    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _outlineSprite;
    Ref<Sprite> _glowSprite;
    Ref<SceneObject> _loadingSprite;
    Ref<SceneObject> _noConnectionSprite;
    Ref<SceneObject> _tvObject;
    Ref<SceneObject> _starPrefab;
    Ref<UIButtonOverlayOff> _buttonOverlayController;
    Ref<SceneObject> _prizeContent;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _buttonText;
    Ref<HorizontalLayout> _buttonLayout;
    int _prizeIconDepth = 10;
    Ref<SceneObject> _spritePrefab;
    float _starAnimationPause = 3;  ///< Seconds between two plays of the star.
    std::vector<EarnCoinButtonPrizeIconSetup> _prizeIconSetups;

    ButtonState _currentButtonState = ButtonState::Loading;
    std::optional<std::vector<Ref<Sprite>>> _prizeIcons;  ///< Made by `Init`.
    bool _hasSubscribedToEvents = false;
    std::optional<Shared<VideoAdPrize>> _currentVideoAdPrize;
    RoutineHandle _checkCacheState;
    bool _runAnimations = false;
    Ref<SceneObject> _star;
};

}  // namespace zemlin
