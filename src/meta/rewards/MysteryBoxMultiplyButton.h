#pragma once

// The double-up offer of the celebration popup: after a mystery box's prize is revealed, a watch-video button may
// offer to multiply it. This decides whether the prize gets the offer, shows the button with its factor, and after the
// video has the popup multiply the prize on screen. Every offer that could have been made, and every choice, is
// reported to analytics.

#include <optional>

#include "data/catalogues/CelebrationRewardType.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/popups/VideoButtonPayload.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

namespace zemlin {

class RewardForVideoButton;
struct CelebrationReward;

class MysteryBoxMultiplyButton : public Component {
public:
    static void Describe(TypeBuilder<MysteryBoxMultiplyButton>& type);

    using MultiplyCallbacks = OrderedMap<CelebrationRewardType, Callback<>>;

    static constexpr const char* ONLINESETTINGS_MYSTERY_BOX_DOUBLE_REWARD_CHANCE_KEY =
        "mystery_box_double_reward_chance";
    static constexpr int DEFAULT_MYSTERY_BOX_DOUBLE_REWARD_CHANCE = 100;  ///< Percent.
    static constexpr const char* ONLINESETTINGS_MYSTERY_BOX_DOUBLE_REWARD_ALLOW_KEYS_KEY =
        "mystery_box_double_reward_allow_keys";
    static constexpr bool DEFAULT_MYSTERY_BOX_DOUBLE_REWARD_ALLOW_KEYS = false;
    static constexpr const char* ONLINESETTINGS_ALWAYS_ON_AD_BUTTONS_DOUBLE_UP = "ad_buttons_double_up_always_on";
    static constexpr bool ONLINESETTINGS_ALWAYS_ON_AD_BUTTONS_DEFAULT_VALUE = true;

    /// Percent of eligible prizes that get the offer.
    static int chance();
    static bool ChanceRoll();
    static bool IsVideoAvailable();
    /// The offer may show before a video has loaded.
    static bool IsAdButtonAlwaysOnEnabled();
    static bool IsMultipliable(const CelebrationReward& reward);
    /// Boxes whose prizes may be multiplied; token boxes are not among them.
    static bool IsValidOrigin(const CelebrationReward& reward);

    const VideoButtonPayload& videoButtonPayload();

    /// Opens the offer for a revealed prize, if it gets one. The callbacks multiply a prize of their type on screen.
    bool TryEnable(Shared<CelebrationReward> rewardToMultiply, MultiplyCallbacks doubleRewardCallbacks);
    void DisableButton();
    void OnVideoWatched();

    bool isButtonEnabled() const { return _isButtonEnabled; }

private:
    void WhenEnabled() override;

    Routine AnimateButton();
    Routine AnimateAlpha();
    void ReportChoice(const CelebrationReward& reward, bool multiplied) const;

    Ref<RewardForVideoButton> _multiplyButton;
    Ref<SceneObject> _stickerSceneObject;
    Ref<ClipPlayer> _stickerAnimation;

    Shared<CelebrationReward> _rewardToMultiply;
    bool _wasRewardMultiplied = false;
    bool _isButtonEnabled = false;
    MultiplyCallbacks _multiplyRewardCallbacks;
    RoutineHandle _animateButtonCoroutine;
    RoutineHandle _animateAlphaCoroutine;
    std::optional<VideoButtonPayload> _videoButtonPayload;
};

}  // namespace zemlin
