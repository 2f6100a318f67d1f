#pragma once

#include "ads/AdCacheSlots.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "ui/popups/VideoButtonPayload.h"

namespace zemlin {

/// The watch-video button's rules without a look of its own: its owner switches its look through the three callbacks,
/// which it sets before `Init`. Unlike the button it queues the reward of every watched video, and it does not know
/// `alwaysOn`. Hold it by `Shared`; its subscriptions end with it.
class RewardForVideoButtonController : public Object {
public:
    ENGINE_NESTED_ENUM(VideoState, Ready = 0, Loading = 1, NoFill = 2);

    static constexpr float CHECK_CACHE_STATE_TIMEOUT = 10.0f;  ///< Seconds over all the looks.
    static constexpr int CHECK_CACHE_STATE_COUNT = 3;
    static constexpr char FLURRY_PARAMETER_VALUE_FORMAT[] = "{0};{1}";

    explicit RewardForVideoButtonController(VideoButtonPayload payload);

    void Init();
    void RefreshState();
    void OnClick();
    /// As the button does when it is switched on, and off.
    void Enable();
    void Disable();

    int cachedRewardAmount() const { return _cachedRewardAmount; }
    VideoState state() const { return _state; }

    Callback<> setButtonToActiveState;
    Callback<> setButtonToLoadingState;
    Callback<> setButtonToInactiveState;

private:
    void SetState(VideoState state);
    bool IsVideoLoaded() const;
    void OnVideoWatched();
    void StartPoll();
    static Routine CheckCacheState(Ref<RewardForVideoButtonController> controller);
    void SendButtonEvent(const std::string& what) const;

    void Subscribe();
    void Unsubscribe();
    void OnCachedVideo(const AdCacheSlotInfo& cacheSlot, bool wasAlreadyCached);
    void OnDismissedVideo(const AdCacheSlotInfo& cacheSlot, const AdLocationInfo& location);
    void OnFailedToCacheVideo(const AdCacheSlotInfo& cacheSlot);

    VideoButtonPayload _payload;
    VideoState _state = VideoState::NoFill;
    bool _subscribed = false;
    int _cachedRewardAmount = 0;
    RoutineHandle _cacheCoroutine;
};

}  // namespace zemlin
