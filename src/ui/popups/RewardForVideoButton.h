#pragma once

// A button that offers a reward for watching a rewarded video at one ad location. It shows one of three states: the
// video is there (`Ready`), it is being looked for (`Loading`, polling the ad facade a few times), or none came
// (`NoFill`, where a tap looks again). A video watched to its end runs the payload's payout once and, when the payload
// names a reward, queues that reward for the celebration popup.
//
// Owners may switch the button on before they bind it, so everything here copes with an empty payload: it counts as a
// location that has no video.

#include <vector>

#include "ads/AdCacheSlots.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/MysteryBox.h"
#include "ui/popups/VideoButtonPayload.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

struct CelebrationReward;
class ButtonPressedColorChange;
class HorizontalLayout;

class RewardForVideoButton : public Component {
public:
    static void Describe(TypeBuilder<RewardForVideoButton>& type);

    ENGINE_NESTED_ENUM(VideoState, Ready = 0, Loading = 1, NoFill = 2);

    /// Seconds, over `CHECK_CACHE_STATE_COUNT` looks, before a video that does not come gives up.
    static constexpr float CHECK_CACHE_STATE_TIMEOUT = 10.0f;
    static constexpr int CHECK_CACHE_STATE_COUNT = 3;
    static constexpr char FLURRY_PARAMETER_VALUE_FORMAT[] = "{0};{1}";

    /// Binds the button to what it offers, dresses it and looks for its video.
    void Init(const VideoButtonPayload& payload);
    void RefreshState();
    void OnClick();
    /// Shows what a multiplied prize becomes; hides the button for a prize that cannot be multiplied.
    void UpdateText(MysteryBox::Multipliers multiplier, const CelebrationReward& reward);

    int cachedRewardAmount() const { return _cachedRewardAmount; }
    const VideoButtonPayload& payload() const { return _payload; }
    VideoState state() const { return _state; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void SetupBasic();
    void SetState(VideoState state);
    void ResetButtonState();
    void PlayVideo();
    void OnVideoWatched();
    bool IsVideoLoaded() const;
    void StartPoll();
    void StopPoll();
    static Routine CheckCacheState(Ref<RewardForVideoButton> button);
    void SendButtonEvent(const std::string& what) const;

    void Subscribe();
    void Unsubscribe();
    void OnCachedVideo(const AdCacheSlotInfo& cacheSlot, bool wasAlreadyCached);
    void OnDismissedVideo(const AdCacheSlotInfo& cacheSlot, const AdLocationInfo& location);
    void OnApplicationResumed();

    Ref<Sprite> _firstFill;
    Ref<Sprite> _firstFillHighlight;
    Ref<Sprite> _secondFill;
    Ref<Sprite> _secondFillHighlight;
    Ref<Sprite> _rewardIcon;
    Ref<Sprite> _rewardIconBackground;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _loadingLabel;
    Ref<Label> _noVideosLabel;
    Ref<Label> _noVideosTryAgainLabel;
    Ref<SceneObject> _activeState;
    Ref<SceneObject> _loadingState;
    Ref<SceneObject> _noFillState;
    Ref<Label> _bonusSticker;
    Ref<HorizontalLayout> _multiplierLayout;
    Ref<Label> _multiplierRewardLabel;
    Ref<Sprite> _rewardSprite;
    int _rewardSpriteWidth = 32;  ///< Units; the height follows the picture's shape.
    Ref<Label> _btnGetLabel;

    VideoButtonPayload _payload;
    VideoState _state = VideoState::NoFill;
    bool _subscribed = false;
    int _cachedRewardAmount = 0;
    std::vector<Ref<ButtonPressedColorChange>> _colorPressedManager;  ///< The first fill's first, then the second's.
    RoutineHandle _cacheCoroutine;
    bool _buttonClicked = false;
    bool _canAutoplay = false;
};

}  // namespace zemlin
